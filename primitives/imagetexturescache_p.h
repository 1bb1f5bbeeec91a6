#pragma once

#include "torvaneprimitives_export.h"

#include <QQuickWindow>

#include <memory>

class QImage;
class QSGTexture;

/*!
 * The process-wide table of the textures that icons show: one texture per
 * image and window, shared by everyone who shows those pixels there.
 *
 * Images are matched by what would be uploaded: the same image data, or other
 * images with equal pixels (icons tinted alike from one image). The cache owns
 * no texture; a texture lives as long as someone holds the returned reference,
 * and its entry goes with it. Scene-graph render threads (one per window with
 * the threaded render loop) use it concurrently, so every access is locked.
 */
class TORVANEPRIMITIVES_AUTOTEST_EXPORT ImageTexturesCache
{
public:
    static ImageTexturesCache *instance();

    ImageTexturesCache(const ImageTexturesCache &) = delete;
    ImageTexturesCache &operator=(const ImageTexturesCache &) = delete;

    // A texture of image for window; call from window's render thread. Null when
    // the window cannot create textures (no scene graph yet) or image is null.
    std::shared_ptr<QSGTexture> loadTexture(QQuickWindow *window, const QImage &image, QQuickWindow::CreateTextureOptions options = {});

    // Cached textures alive for window, or for all windows when window is null.
    int textureCount(const QQuickWindow *window = nullptr) const;

private:
    ImageTexturesCache();
    ~ImageTexturesCache();

    struct State;
    std::shared_ptr<State> d;
};
