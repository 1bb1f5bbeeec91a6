/*
 * Paints a filled or outlined circle into a new image for each request, keeps nothing between
 * calls, and answers an unknown shape or colour with a null image.
 */
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QQuickImageProvider>

/*
 * Images for "image://gallery/<shape>/<rrggbb>": a "dot" or a "ring" in the
 * colour (hexadecimal, without "#", which would start a URL fragment), drawn
 * at the requested size (48 × 48 when none is asked for).
 */
class GalleryIconProvider : public QQuickImageProvider
{
public:
    GalleryIconProvider()
        : QQuickImageProvider(QQuickImageProvider::Image)
    {
    }

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override
    {
        const QString shape = id.section(QLatin1Char('/'), 0, 0);
        /* Takes all that follows the first slash: "ring/ff8800" gives "#ff8800", while a further
           slash makes the colour invalid. */
        const QColor color(QLatin1Char('#') + id.section(QLatin1Char('/'), 1));
        if (!color.isValid() || (shape != QLatin1String("dot") && shape != QLatin1String("ring"))) {
            return QImage();
        }
        /* A size with only one side set counts as empty and also gets 48 × 48. */
        const QSize extent = requestedSize.isValid() && !requestedSize.isEmpty() ? requestedSize : QSize(48, 48);
        QImage image(extent, QImage::Format_ARGB32_Premultiplied);
        /* A new QImage holds uninitialised pixels. */
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal side = std::min(extent.width(), extent.height());
        /* Centres a square with a tenth of the side as margin: 100 × 60 gives side 60 and a 48 ×
           48 box at (26, 6). */
        const QRectF box((extent.width() - side) / 2 + side * 0.1, (extent.height() - side) / 2 + side * 0.1, side * 0.8, side * 0.8);
        if (shape == QLatin1String("dot")) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(color);
        } else {
            /* Half the pen, 0.06 of the side, falls outside the box and still fits the margin. */
            painter.setPen(QPen(color, side * 0.12));
            painter.setBrush(Qt::NoBrush);
        }
        painter.drawEllipse(box);
        painter.end();
        if (size) {
            *size = extent;
        }
        return image;
    }
};
