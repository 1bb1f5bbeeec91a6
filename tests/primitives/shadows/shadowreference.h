#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVector4D>

/*
 * An independent evaluation of the shadowed-rectangle drawing: the
 * normalisation of the nodes and the distance functions of the shaders,
 * computed in double precision per pixel centre. Used as the oracle for
 * grabbed frames.
 */
struct ShadowShape {
    enum Kind {
        Rectangle,
        TextureFromImage, // ShadowedTexture sampling an Image
        TextureFromLayer, // ShadowedTexture sampling a ShaderEffectSource
    };

    Kind kind = Rectangle;
    QRectF rect;
    qreal radius = 0;
    qreal topLeft = -1;
    qreal topRight = -1;
    qreal bottomLeft = -1;
    qreal bottomRight = -1;
    QColor color = Qt::white;
    qreal borderWidth = 0;
    QColor borderColor = Qt::black;
    qreal shadowSize = 0;
    QPointF shadowOffset;
    QColor shadowColor = Qt::black;
    qreal opacity = 1;
    // Draws with the low-power shaders (renderType LowQuality for rectangles).
    bool lowPower = false;
    // Written as renderType when set (rectangles only).
    QByteArray renderType;
    // The texture of the texture kinds, in premultiplied ARGB.
    QImage texture;

    // QML declaration of the item; textureSourceId names the source item.
    QByteArray qml(const QByteArray &imageUrl = QByteArray()) const;
};

struct ReferencePixel {
    QVector4D color; // premultiplied RGBA, 0..1
    bool edge = false; // within about a pixel of an anti-aliased edge
};

namespace ShadowReference
{
// The colour one item gives to the pixel whose centre is p, before blending.
ReferencePixel evaluate(const ShadowShape &shape, const QPointF &p);

// The quadrant texture used by the texture tests: top-left red, top-right
// green, bottom-left blue, bottom-right transparent; side texels per quadrant.
QImage quadrantTexture(int side);

// Compares frame with the items of shapes drawn in order over background.
// Returns an empty string on success, else a description of the worst pixels.
QString compare(const QImage &frame, const QList<ShadowShape> &shapes, const QColor &background, int tolerance, int edgeTolerance);
}
