#pragma once

#include <memory>

class QImage;
class QSGTexture;

/*!
 * Every use of Qt's private API in the primitives library, in one place: these
 * calls may change in any Qt release, so the build stops on a Qt version they
 * were not checked against (see the .cpp).
 */
class PrimitivesQtPrivate
{
public:
    // A texture holding image, uploaded when a material shader commits its
    // texture operations. Public API creates textures only through a window,
    // which a shader's render state does not give; the scene graph's plain
    // texture class does it on its own.
    static std::unique_ptr<QSGTexture> createPlainTexture(const QImage &image);
};
