/*
 * Computes on the CPU what shadowed rectangles and textures should look like and compares that
 * with a grabbed frame. A ShadowShape is the common input: qml() writes it out as the item to be
 * rendered, while evaluate() works out its colour at one point from signed distances, layer by
 * layer from shadow to texture. compare() runs evaluate() for every pixel and shape, blends the
 * results over the background and reports the worst mismatch. Colours are premultiplied
 * throughout, and a change to a shape's meaning has to be made in both qml() and evaluate().
 */
#include "shadowreference.h"

#include <QVector2D>

#include <algorithm>
#include <cmath>

namespace
{
struct Vec2 {
    double x = 0;
    double y = 0;
};

Vec2 operator-(Vec2 a, Vec2 b)
{
    return {a.x - b.x, a.y - b.y};
}

Vec2 operator*(Vec2 a, double s)
{
    return {a.x * s, a.y * s};
}

double length(Vec2 a)
{
    return std::hypot(a.x, a.y);
}

struct Vec4 {
    double v[4] = {0, 0, 0, 0};
};

Vec4 premultiplied(const QColor &c)
{
    const double a = c.alphaF();
    return {{c.redF() * a, c.greenF() * a, c.blueF() * a, a}};
}

// Weights run from a at t = 0 to b at t = 1. Because the colours are premultiplied, fading towards
// a transparent one does not darken the rim.
Vec4 mix(const Vec4 &a, const Vec4 &b, double t)
{
    Vec4 r;
    for (int i = 0; i < 4; ++i) {
        r.v[i] = a.v[i] * (1 - t) + b.v[i] * t;
    }
    return r;
}

// e0 must be less than e1, since equal edges would divide by zero; callers ensure it with a
// minimum width or a test for size > 0. Halfway between the edges the result is 0.5.
double smoothstep(double e0, double e1, double x)
{
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// radii: bottom-right, top-right, bottom-left, top-left; y grows downwards.
double roundedRectangle(Vec2 p, Vec2 e, const double r[4])
{
    // The signs of p choose the corner. A point exactly on an axis counts as left or top.
    const double rho = p.x > 0 ? (p.y > 0 ? r[0] : r[1]) : (p.y > 0 ? r[2] : r[3]);
    const Vec2 q{std::abs(p.x) - e.x + rho, std::abs(p.y) - e.y + rho};
    // Negative inside, zero on the outline, positive outside. With e = (1, 1) and a radius of 0.5,
    // the centre gives -0.5 - 0.5 = -1, the point (1, 0) gives 0, and the corner (1, 1) gives
    // 0.707 - 0.5 = 0.207, as the rounding cuts it off.
    return std::min(std::max(q.x, q.y), 0.0) + std::hypot(std::max(q.x, 0.0), std::max(q.y, 0.0)) - rho;
}

Vec4 sampleBilinear(const QImage &image, Vec2 tuv)
{
    // Linear filtering with clamp-to-edge addressing.
    const double x = tuv.x * image.width() - 0.5;
    const double y = tuv.y * image.height() - 0.5;
    // floor() and not a plain cast, because x is negative near the left edge: tuv.x = 0 gives
    // -0.5, hence texel -1 with a fraction of 0.5, and clamping turns both neighbours into texel
    // 0.
    const int x0 = int(std::floor(x));
    const int y0 = int(std::floor(y));
    const double fx = x - x0;
    const double fy = y - y0;
    auto texel = [&image](int tx, int ty) {
        tx = std::clamp(tx, 0, image.width() - 1);
        ty = std::clamp(ty, 0, image.height() - 1);
        const QRgb c = image.pixel(tx, ty);
        return Vec4{{qRed(c) / 255.0, qGreen(c) / 255.0, qBlue(c) / 255.0, qAlpha(c) / 255.0}};
    };
    return mix(mix(texel(x0, y0), texel(x0 + 1, y0), fx), mix(texel(x0, y0 + 1), texel(x0 + 1, y0 + 1), fx), fy);
}

QByteArray number(qreal value)
{
    return QByteArray::number(value, 'g', 10);
}

QByteArray colorLiteral(const QColor &c)
{
    return "Qt.rgba(" + number(c.redF()) + ", " + number(c.greenF()) + ", " + number(c.blueF()) + ", " + number(c.alphaF()) + ")";
}
}

// The text is one item to be placed in a larger QML document. For the layer kind that document
// must have an object with the id root, and imageUrl matters only for TextureFromImage.
QByteArray ShadowShape::qml(const QByteArray &imageUrl) const
{
    QByteArray out;
    const QByteArray type = kind == Rectangle ? "ShadowedRectangle" : "ShadowedTexture";
    out += type + " {\n";
    out += "    x: " + number(rect.x()) + "; y: " + number(rect.y()) + "; width: " + number(rect.width()) + "; height: " + number(rect.height()) + "\n";
    out += "    radius: " + number(radius) + "\n";
    out += "    corners.topLeftRadius: " + number(topLeft) + "; corners.topRightRadius: " + number(topRight) + "\n";
    out += "    corners.bottomLeftRadius: " + number(bottomLeft) + "; corners.bottomRightRadius: " + number(bottomRight) + "\n";
    out += "    color: " + colorLiteral(color) + "\n";
    out += "    border.width: " + number(borderWidth) + "; border.color: " + colorLiteral(borderColor) + "\n";
    out += "    shadow.size: " + number(shadowSize) + "; shadow.xOffset: " + number(shadowOffset.x()) + "; shadow.yOffset: " + number(shadowOffset.y())
        + "; shadow.color: " + colorLiteral(shadowColor) + "\n";
    out += "    opacity: " + number(opacity) + "\n";
    // A named render type takes precedence over lowPower here, but evaluate() looks at lowPower
    // alone, so the two have to agree in a shape.
    if (!renderType.isEmpty()) {
        out += "    renderType: ShadowedRectangle." + renderType + "\n";
    } else if (lowPower && kind == Rectangle) {
        out += "    renderType: ShadowedRectangle.LowQuality\n";
    }
    if (kind == TextureFromImage) {
        // Hidden so that the picture reaches the frame through the textured item and not by
        // itself.
        out += "    source: Image { visible: false; source: \"" + imageUrl + "\" }\n";
    } else if (kind == TextureFromLayer) {
        // The layer of a live item: four quadrants of texture.width() / 2 pixels.
        const QByteArray side = number(texture.width() / 2);
        // hideSource keeps the live item out of the frame. Three rectangles cover three quadrants
        // and the fourth stays transparent, the same pattern as quadrantTexture().
        out += "    source: ShaderEffectSource { width: 0; height: 0; hideSource: true\n";
        out += "        sourceItem: Item { width: 2 * " + side + "; height: 2 * " + side + "; parent: root\n";
        out += "            Rectangle { width: " + side + "; height: " + side + "; color: \"#ff0000\" }\n";
        out += "            Rectangle { x: " + side + "; width: " + side + "; height: " + side + "; color: \"#00ff00\" }\n";
        out += "            Rectangle { y: " + side + "; width: " + side + "; height: " + side + "; color: \"#0000ff\" }\n";
        out += "        }\n";
        out += "    }\n";
    }
    out += "}\n";
    return out;
}

QImage ShadowReference::quadrantTexture(int side)
{
    QImage image(2 * side, 2 * side, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Transparent is the start value and remains for the bottom right quadrant, where the
            // shape's own colour has to show through.
            QRgb c = qRgba(0, 0, 0, 0);
            if (y < side) {
                c = x < side ? qRgba(255, 0, 0, 255) : qRgba(0, 255, 0, 255);
            } else if (x < side) {
                c = qRgba(0, 0, 255, 255);
            }
            image.setPixel(x, y, c);
        }
    }
    return image;
}

ReferencePixel ShadowReference::evaluate(const ShadowShape &shape, const QPointF &point)
{
    ReferencePixel result;
    const QRectF rect = shape.rect;
    // An empty shape contributes a default pixel, and leaving here also avoids dividing by a zero
    // side below.
    if (rect.width() <= 0 || rect.height() <= 0) {
        return result;
    }

    // The node: lengths normalised so that the shorter side counts 2.
    const double m = std::min(rect.width(), rect.height());
    // A 200 × 100 rectangle has m = 100 and aspect (2, 1), so coordinates run from -2 to 2 across
    // and one pixel is 0.02 units long.
    const Vec2 aspect = rect.width() >= rect.height() ? Vec2{rect.width() / rect.height(), 1} : Vec2{1, rect.height() / rect.width()};
    const double shadow = std::max(shape.shadowSize, 0.0);
    const double size = 2 * shadow / m;
    const qreal corners[4] = {shape.bottomRight, shape.topRight, shape.bottomLeft, shape.topLeft};
    double radius[4];
    for (int i = 0; i < 4; ++i) {
        // A negative corner means "use the common radius", while 0 is a real value and gives a
        // square corner.
        const double r = corners[i] < 0 ? shape.radius : corners[i];
        // Capped at 1, half the shorter side: a radius of 80 on a side of 100 would be 1.6 and
        // becomes 1.
        radius[i] = std::min(2 * std::max(r, 0.0) / m, 1.0);
    }
    // Divided by m without the factor 2 that size and radius have; the factor follows where the
    // offset is used. The border width is treated the same way.
    const Vec2 offset{shape.shadowOffset.x() / m, shape.shadowOffset.y() / m};
    const double borderWidth = std::max(shape.borderWidth, 0.0);
    const bool bordered = borderWidth > 1e-12;
    const double border = borderWidth / m;

    // The quad, grown for the shadow unless low-power.
    const double grow = shape.lowPower ? 0.0 : shadow + std::hypot(shape.shadowOffset.x(), shape.shadowOffset.y());
    // Growth is multiplied by the aspect so that the quad keeps the shape's proportions: 200 × 100
    // with a growth of 10 becomes 240 × 120.
    const QRectF quad(rect.x() - aspect.x * grow, rect.y() - aspect.y * grow, rect.width() + 2 * aspect.x * grow, rect.height() + 2 * aspect.y * grow);
    if (!quad.contains(point)) {
        return result;
    }
    // A pixel centre on the quad's edge may go either way.
    const double margin = std::min({point.x() - quad.left(), quad.right() - point.x(), point.y() - quad.top(), quad.bottom() - point.y()});
    if (margin < 0.01) {
        result.edge = true;
    }

    // Vertex shader. Screen-space derivatives are taken as the rasteriser
    // does: differences across the 2 x 2 pixel quad that holds the pixel.
    auto uvAt = [&](double px, double py) {
        return Vec2{(2 * (px - quad.x()) / quad.width() - 1) * aspect.x, (2 * (py - quad.y()) / quad.height() - 1) * aspect.y};
    };
    const Vec2 uv = uvAt(point.x(), point.y());
    // Finds the pair of pixel centres that holds the point: x = 7.5 gives 6.5, and with 7.5 that
    // forms the pair.
    const double quadLeft = std::floor(point.x() / 2) * 2 + 0.5;
    const double quadTop = std::floor(point.y() / 2) * 2 + 0.5;
    const Vec2 left = uvAt(quadLeft, point.y());
    const Vec2 right = uvAt(quadLeft + 1, point.y());
    const Vec2 top = uvAt(point.x(), quadTop);
    const Vec2 bottom = uvAt(point.x(), quadTop + 1);

    // Shrinks the shape to its place in the grown quad. With a side of 100, a shadow of 10 and no
    // offset, size is 0.2 and k is 1 / 1.2, which is 100 of the quad's 120 pixels.
    const double k = shape.lowPower ? 1.0 : 1.0 / (1 + size + 2 * length(offset));
    const Vec2 extents = aspect * k;
    double scaledRadius[4];
    for (int i = 0; i < 4; ++i) {
        scaledRadius[i] = radius[i] * k;
    }

    auto fwidth = [&](auto distance) {
        return std::abs(distance(right) - distance(left)) + std::abs(distance(bottom) - distance(top));
    };
    auto coverageOf = [&](double d, double width) {
        // Also marks the pixel as an edge as a side effect, so each outline that is drawn can
        // switch compare() to the looser tolerance.
        if (std::abs(d) < 1.5 * width) {
            result.edge = true;
        }
        if (shape.lowPower) {
            // Low power keeps full coverage up to the outline and fades only outside it, while the
            // other branch is centred and gives 0.5 on the outline. The minimum prevents a
            // division by zero.
            const double g = std::max(0.625 * width, 1e-6);
            return 1 - std::clamp(d / g, 0.0, 1.0);
        }
        const double g = std::max(width, 1e-6);
        return 1 - smoothstep(-0.625 * g, 0.625 * g, d);
    };
    // Flat colours replace what lies under them.
    auto render = [&](double d, double width, const Vec4 &under, const Vec4 &over) {
        return mix(under, over, coverageOf(d, width));
    };
    // Premultiplied texels are composed over what lies under them.
    auto renderTexel = [&](double d, double width, const Vec4 &under, const Vec4 &t) {
        const double c = coverageOf(d, width);
        Vec4 r;
        for (int i = 0; i < 4; ++i) {
            r.v[i] = t.v[i] * c + under.v[i] * (1 - t.v[3] * c);
        }
        return r;
    };

    Vec4 color;
    if (!shape.lowPower && size > 0) {
        double shadowRadius[4];
        for (int i = 0; i < 4; ++i) {
            // Sharp corners are rounded most. With size 0.2, a radius of 0 grows by 0.1 to 0.1,
            // but one of 0.5 only by 0.01 to 0.51, both before scaling by k.
            shadowRadius[i] = (radius[i] + (0.05 / std::max(radius[i], 0.05)) * 0.5 * size) * k;
        }
        // Subtracting the offset from the point moves the shadow in the direction of the offset.
        const double ds = roundedRectangle(uv - offset * (2 * k), extents, shadowRadius);
        color = mix(color, premultiplied(shape.shadowColor), 1 - smoothstep(-size / 2, size / 2, ds));
    }

    auto outerAt = [&](Vec2 p) {
        return roundedRectangle(p, extents, scaledRadius);
    };
    const double outer = outerAt(uv);
    const double outerWidth = fwidth(outerAt);
    double inner = outer;
    if (bordered) {
        // The border colour first fills the whole shape and the fill then covers all but the rim.
        color = render(outer, outerWidth, color, premultiplied(shape.borderColor));
        // Raising the distance moves the outline inwards: a border of 5 on a side of 100 adds 0.1
        // before scaling, which is 5 pixels. A constant shift leaves the derivatives alone, so
        // outerWidth still applies.
        inner = outer + 2 * border * k;
        color = render(inner, outerWidth, color, premultiplied(shape.color));
    } else {
        color = render(outer, outerWidth, color, premultiplied(shape.color));
    }

    if (shape.kind != ShadowShape::Rectangle) {
        // Maps the shape, which spans -k to k after dividing by the aspect, to 0 to 1, so the
        // texture covers the rectangle and not the grown quad.
        const Vec2 tuv{(uv.x / aspect.x + k) / (2 * k), (uv.y / aspect.y + k) / (2 * k)};
        const Vec4 t = sampleBilinear(shape.texture, tuv);
        color = renderTexel(inner, outerWidth, color, t);
    }

    for (int i = 0; i < 4; ++i) {
        // All four channels are scaled, as premultiplied colours require.
        result.color[i] = float(color.v[i] * shape.opacity);
    }
    return result;
}

// An empty string means that the frame matches. Shapes have to be listed in paint order, because
// each is blended over the ones before it.
QString ShadowReference::compare(const QImage &frame, const QList<ShadowShape> &shapes, const QColor &background, int tolerance, int edgeTolerance)
{
    const QImage image = frame.convertToFormat(QImage::Format_ARGB32);
    int failures = 0;
    int worst = -1;
    QString report;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The background counts as opaque, and the frame's alpha is not compared.
            double dst[4] = {background.redF(), background.greenF(), background.blueF(), 1.0};
            bool edge = false;
            for (const ShadowShape &shape : shapes) {
                const ReferencePixel src = ShadowReference::evaluate(shape, QPointF(x + 0.5, y + 0.5));
                edge = edge || src.edge;
                // Premultiplied blending: one, one minus source alpha.
                for (int i = 0; i < 4; ++i) {
                    dst[i] = src.color[i] + (1 - src.color[3]) * dst[i];
                }
            }
            const QRgb actual = image.pixel(x, y);
            const int channels[3] = {qRed(actual), qGreen(actual), qBlue(actual)};
            int error = 0;
            for (int i = 0; i < 3; ++i) {
                error = std::max(error, std::abs(channels[i] - int(std::lround(std::clamp(dst[i], 0.0, 1.0) * 255))));
            }
            // One shape with an edge at this pixel is enough to apply edgeTolerance.
            if (error > (edge ? edgeTolerance : tolerance)) {
                ++failures;
                // Strictly greater, so among equally bad pixels the first in reading order is
                // reported.
                if (error > worst) {
                    worst = error;
                    report = QStringLiteral("pixel (%1, %2)%3: got rgb(%4, %5, %6), expected rgb(%7, %8, %9)")
                                 .arg(x)
                                 .arg(y)
                                 .arg(edge ? QStringLiteral(" at an edge") : QString())
                                 .arg(channels[0])
                                 .arg(channels[1])
                                 .arg(channels[2])
                                 .arg(std::lround(dst[0] * 255))
                                 .arg(std::lround(dst[1] * 255))
                                 .arg(std::lround(dst[2] * 255));
                }
            }
        }
    }
    if (failures == 0) {
        return QString();
    }
    return QStringLiteral("%1 pixels differ; worst %2").arg(failures).arg(report);
}
