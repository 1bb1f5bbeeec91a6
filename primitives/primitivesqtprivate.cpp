#include "primitivesqtprivate_p.h"

#include <QtGlobal>

// Checked against the private headers of Qt 6.4. Private API carries no
// compatibility promise between minor versions: on another Qt, re-check each
// function below against its headers, then widen this range.
#if QT_VERSION < QT_VERSION_CHECK(6, 4, 0) || QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
#error "The primitives library's use of Qt private API was written for Qt 6.4: re-check primitivesqtprivate.cpp for this Qt version."
#endif

#include <QImage>
#include <QtQuick/private/qsgplaintexture_p.h>

std::unique_ptr<QSGTexture> PrimitivesQtPrivate::createPlainTexture(const QImage &image)
{
    auto texture = std::make_unique<QSGPlainTexture>();
    texture->setImage(image);
    return texture;
}
