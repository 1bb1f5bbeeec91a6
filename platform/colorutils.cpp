/*
 * Derives new colours from given ones by blending, mixing, adjusting, scaling and tinting, and
 * measures them as grey level, CIE XYZ and Lab. Amounts for adjusting and scaling arrive as script
 * objects, are read into one struct, checked, then applied with each channel clamped to its range.
 * Amounts that are out of bounds or contradictory are logged, and the call still returns a colour.
 * Lab values are built from XYZ, which in turn starts from linearised RGB; chroma and luminance
 * read their results off those two conversions.
 */
#include "colorutils.h"
#include "platformlogging_p.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

namespace
{
// Amounts read from a script object; 0 stands for "not given", so an explicit 0 and a missing
// property act alike.
struct Adjustments {
    double red = 0;
    double green = 0;
    double blue = 0;
    double hue = 0;
    double saturation = 0;
    double value = 0;
    double alpha = 0;

    bool hasRgb() const
    {
        return red != 0 || green != 0 || blue != 0;
    }
    bool hasHsv() const
    {
        return hue != 0 || saturation != 0 || value != 0;
    }
};

// A property that is missing or not a number, such as the string "10", counts as 0 and so changes
// nothing.
double numberProperty(const QJSValue &object, const QString &name)
{
    if (!object.hasProperty(name)) {
        return 0;
    }
    const QJSValue value = object.property(name);
    if (!value.isNumber()) {
        return 0;
    }
    // NaN is a number to the script engine, but no amount to adjust by.
    const double number = value.toNumber();
    return std::isnan(number) ? 0 : number;
}

Adjustments readAdjustments(const QJSValue &object)
{
    Adjustments result;
    result.red = numberProperty(object, QStringLiteral("red"));
    result.green = numberProperty(object, QStringLiteral("green"));
    result.blue = numberProperty(object, QStringLiteral("blue"));
    result.hue = numberProperty(object, QStringLiteral("hue"));
    result.saturation = numberProperty(object, QStringLiteral("saturation"));
    result.value = numberProperty(object, QStringLiteral("value"));
    result.alpha = numberProperty(object, QStringLiteral("alpha"));
    // This only reports the mix. Both callers test hasRgb() first, so the RGB amounts are applied
    // and the HSV ones are dropped.
    if (result.hasRgb() && result.hasHsv()) {
        qCCritical(lcTorvanePlatform) << "It is an error to have both RGB and HSV values in an adjustment.";
    }
    return result;
}

// Only logs; the value goes on unchanged and is limited where it is applied. The limit itself is
// allowed, so 255 passes and 256 is reported.
void checkBound(double value, double limit, const char *message)
{
    if (value < -limit || value > limit) {
        qCCritical(lcTorvanePlatform) << message;
    }
}

int clampChannel(double value)
{
    // Clamping comes before the cast because converting an out-of-range or infinite double to int
    // is undefined. The fraction is cut off, not rounded.
    return int(std::clamp(value, 0.0, 255.0));
}

// Moves a 0..255 component by a percentage of the room left in that direction: up towards 255,
// down towards 0. For 100, +50 gives 100 + 0.5 * 155 = 177.5, stored as 177, and -50 gives 100 -
// 0.5 * 100 = 50.
int scaleComponent(int component, double percent)
{
    const double factor = std::clamp(percent, -100.0, 100.0) / 100.0;
    const double scaled = factor > 0 ? component + factor * (255 - component) : component + factor * component;
    return clampChannel(scaled);
}

// A hue sum can leave 0..359 on either side; keep -1 for achromatic colours.
int wrapHue(int currentHue, double adjustment)
{
    if (currentHue < 0) {
        return -1;
    }
    // An infinite adjustment has no remainder; the hue stays.
    if (!std::isfinite(adjustment)) {
        return currentHue;
    }
    // fmod keeps the sign of the sum: 350 + 20 gives 10 directly, while 10 - 30 gives -20, which
    // the next step lifts to 340.
    int hue = int(std::fmod(currentHue + adjustment, 360.0));
    if (hue < 0) {
        hue += 360;
    }
    return hue;
}

double linearise(double v)
{
    return v > 0.04045 ? std::pow((v + 0.055) / 1.055, 2.4) : v / 12.92;
}

// The CIE Lab companding function: a cube root, replaced by a straight line near zero, where the
// root's slope would grow without bound.
double labF(double t)
{
    return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0;
}
}

ColorUtils::ColorUtils(QObject *parent)
    : QObject(parent)
{
}

ColorUtils::Brightness ColorUtils::brightnessForColor(const QColor &color)
{
    // Exactly 0.5 counts as Dark. For greys the switch lies between 127 (0.498, Dark) and 128
    // (0.502, Light).
    return grayForColor(color) > 0.5 ? Light : Dark;
}

qreal ColorUtils::grayForColor(const QColor &color)
{
    // The weights add up to 1, so white gives 1 and black 0. They apply to the encoded channels,
    // unlike luminance(), which works in linear light; alpha is ignored.
    return (0.299 * color.red() + 0.587 * color.green() + 0.114 * color.blue()) / 255.0;
}

QColor ColorUtils::alphaBlend(const QColor &foreground, const QColor &background)
{
    const int fa = foreground.alpha();
    // Besides being a shortcut, this keeps the divisor a below from being 0 when both colours are
    // fully transparent.
    if (fa == 0) {
        return background;
    }
    const int k = 255 - fa;
    if (background.alpha() == 255) {
        return QColor((fa * foreground.red() + k * background.red()) / 255,
                      (fa * foreground.green() + k * background.green()) / 255,
                      (fa * foreground.blue() + k * background.blue()) / 255,
                      255);
    }
    // The background counts only as far as the foreground lets it through. With both alphas at
    // 128, k is 127, w is 128 * 127 / 255 = 63 and the resulting alpha is 191; dividing by that
    // alpha keeps the colour from darkening.
    const int w = background.alpha() * k / 255;
    const int a = fa + w;
    return QColor((fa * foreground.red() + w * background.red()) / a,
                  (fa * foreground.green() + w * background.green()) / a,
                  (fa * foreground.blue() + w * background.blue()) / a,
                  a);
}

// Balance 0 stands for one and 1 for two; values outside that range extrapolate. A colour without
// a hue borrows the other's, so fading from grey to blue does not pass through unrelated hues.
QColor ColorUtils::linearInterpolation(const QColor &one, const QColor &two, double balance)
{
    if (!std::isfinite(balance)) {
        qCWarning(lcTorvanePlatform) << "linearInterpolation: the balance is not a finite number:" << balance;
        return one;
    }
    // A hue of exactly 0 counts as no hue here, like the achromatic -1.
    const double h1 = std::max<double>(0.0, one.hueF() > 0 ? one.hueF() : two.hueF());
    const double h2 = std::max<double>(0.0, two.hueF() > 0 ? two.hueF() : one.hueF());
    // Saturation, value and alpha stop at their ends when the balance extrapolates, while the hue
    // below wraps round: hues 0.2 and 0.6 at balance -1 give -0.2, which becomes 0.8.
    const auto mix = [balance](double a, double b) {
        return std::clamp(a + (b - a) * balance, 0.0, 1.0);
    };
    // A balance outside 0..1 can take the hue below 0; wrap it back into [0, 1).
    double hue = std::fmod(h1 + (h2 - h1) * balance, 1.0);
    if (hue < 0) {
        hue += 1.0;
    }
    return QColor::fromHsvF(hue,
                            mix(one.saturationF(), two.saturationF()),
                            mix(one.valueF(), two.valueF()),
                            mix(one.alphaF(), two.alphaF()));
}

// Adds absolute amounts: steps of the 0..255 range for the channels, degrees for the hue. Results
// stop at 0 and 255, so red 200 with +100 gives 255.
QColor ColorUtils::adjustColor(const QColor &color, const QJSValue &adjustments)
{
    const Adjustments adj = readAdjustments(adjustments);
    checkBound(adj.hue, 360, "Hue is out of bounds");
    checkBound(adj.red, 255, "Red is out of bounds");
    checkBound(adj.green, 255, "Green is out of bounds");
    checkBound(adj.blue, 255, "Blue is out of bounds");
    checkBound(adj.saturation, 255, "Saturation is out of bounds");
    checkBound(adj.value, 255, "Value is out of bounds");
    checkBound(adj.alpha, 255, "Alpha is out of bounds");

    QColor result = color;
    // Alpha goes first because the setters below replace the whole colour and are handed
    // result.alpha(), which must already hold the new value.
    if (adj.alpha != 0) {
        result.setAlpha(clampChannel(result.alpha() + adj.alpha));
    }
    if (adj.hasRgb()) {
        result.setRgb(clampChannel(result.red() + adj.red),
                      clampChannel(result.green() + adj.green),
                      clampChannel(result.blue() + adj.blue),
                      result.alpha());
    } else if (adj.hasHsv()) {
        result.setHsv(wrapHue(result.hsvHue(), adj.hue),
                      clampChannel(result.hsvSaturation() + adj.saturation),
                      clampChannel(result.value() + adj.value),
                      result.alpha());
    }
    return result;
}

// Like adjustColor(), but the amounts are percentages of the distance to the channel's end, as
// scaleComponent() computes them. A hue is circular and has no such end, so it is reported and
// left out.
QColor ColorUtils::scaleColor(const QColor &color, const QJSValue &adjustments)
{
    const Adjustments adj = readAdjustments(adjustments);
    checkBound(adj.red, 100, "Red is out of bounds");
    checkBound(adj.green, 100, "Green is out of bounds");
    checkBound(adj.blue, 100, "Blue is out of bounds");
    checkBound(adj.saturation, 100, "Saturation is out of bounds");
    checkBound(adj.value, 100, "Value is out of bounds");
    checkBound(adj.alpha, 100, "Alpha is out of bounds");
    if (adj.hue != 0) {
        qCCritical(lcTorvanePlatform) << "Hue cannot be scaled";
    }

    QColor result = color;
    if (adj.alpha != 0) {
        result.setAlpha(scaleComponent(result.alpha(), adj.alpha));
    }
    if (adj.hasRgb()) {
        result.setRgb(scaleComponent(result.red(), adj.red),
                      scaleComponent(result.green(), adj.green),
                      scaleComponent(result.blue(), adj.blue),
                      result.alpha());
    } else {
        // Reached also when no RGB or HSV amount is given; 0 percent then returns each component
        // as it was. The hue is handed back as read, including -1 for achromatic colours.
        result.setHsv(result.hsvHue(),
                      scaleComponent(result.hsvSaturation(), adj.saturation),
                      scaleComponent(result.value(), adj.value),
                      result.alpha());
    }
    return result;
}

QColor ColorUtils::tintWithAlpha(const QColor &targetColor, const QColor &tintColor, double alpha)
{
    if (!std::isfinite(alpha)) {
        qCWarning(lcTorvanePlatform) << "tintWithAlpha: the alpha is not a finite number:" << alpha;
        return targetColor;
    }
    // Beyond 0..1 the blend would leave the colour range: full tint or none.
    const double x = std::clamp(tintColor.alphaF() * alpha, 0.0, 1.0);
    // A strength within rounding noise of 1, or of 0 below, returns the input colour itself
    // instead of a recomputed one.
    if (std::abs(x - 1.0) * 1e12 <= std::min(std::abs(x), 1.0)) {
        return tintColor;
    }
    if (std::abs(x) <= 1e-12) {
        return targetColor;
    }
    // For an opaque black target, an opaque red tint and alpha 0.25, x is 0.25: red becomes 0.25
    // and the opacity 1 * 0.75 + 0.25 = 1.
    const double inverse = 1.0 - x;
    return QColor::fromRgbF(tintColor.redF() * x + targetColor.redF() * inverse,
                            tintColor.greenF() * x + targetColor.greenF() * inverse,
                            tintColor.blueF() * x + targetColor.blueF() * inverse,
                            targetColor.alphaF() * inverse + x);
}

ColorUtils::XyzTriple ColorUtils::colorToXYZ(const QColor &color)
{
    const double r = linearise(color.redF());
    const double g = linearise(color.greenF());
    const double b = linearise(color.blueF());
    // The linear sRGB to XYZ matrix for the D65 white point. The middle row adds up to 1, so white
    // has y = 1; alpha plays no part.
    return {0.4124 * r + 0.3576 * g + 0.1805 * b, 0.2126 * r + 0.7152 * g + 0.0722 * b, 0.0193 * r + 0.1192 * g + 0.9505 * b};
}

ColorUtils::LabTriple ColorUtils::colorToLab(const QColor &color)
{
    const XyzTriple xyz = colorToXYZ(color);
    // Dividing by the D65 white point makes white reach 1 on each axis, leaving a and b near 0 for
    // greys; y needs no division, as its white is already 1.
    const double fx = labF(xyz.x / 0.95047);
    const double fy = labF(xyz.y);
    const double fz = labF(xyz.z / 1.08883);
    // For black, 116 * (16 / 116) - 16 may come out a hair below 0 through rounding; the max()
    // keeps lightness from going negative.
    return {std::max(0.0, 116.0 * fy - 16.0), 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

qreal ColorUtils::chroma(const QColor &color)
{
    const LabTriple lab = colorToLab(color);
    // The distance from the neutral axis in Lab: close to 0 for greys, growing with colourfulness
    // whatever the lightness.
    return std::sqrt(lab.a * lab.a + lab.b * lab.b);
}

qreal ColorUtils::luminance(const QColor &color)
{
    return colorToXYZ(color).y;
}
