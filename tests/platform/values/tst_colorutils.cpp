/*
 * Checks colour arithmetic: perceived brightness, blending, interpolation, adjusting and scaling
 * by a JavaScript object, tinting, and the conversions to XYZ and Lab. In the table-driven tests a
 * slot ending in _data lists inputs and expected results, and the slot of the same name fetches
 * one row at a time and compares. Two helpers do the shared work: one runs a computation that must
 * log nothing and allows a step of rounding per channel, the other demands the exact colour and
 * the exact list of critical messages. The last test repeats the static functions on a thread pool
 * and compares with results computed beforehand on the main thread.
 */
#include <colorutils.h>

#include "logcatcher.h"

#include <QJSEngine>
#include <QRandomGenerator>
#include <QRunnable>
#include <QTest>
#include <QThreadPool>

#include <atomic>
#include <cmath>
#include <vector>

namespace
{
// The filter for expected messages, so those of other categories do not disturb the exact lists.
const QString category = QStringLiteral("vesk.torvane.platform");
// Expected from adjusting and from scaling alike when an object names both kinds of channels.
const QString mixedMessage = QStringLiteral("It is an error to have both RGB and HSV values in an adjustment.");

// Compares the 8-bit RGB and alpha values, whatever form the colours are stored in. The step of 1
// absorbs rounding on the way through HSV or fractions: 127 passes for 128, 126 does not.
bool channelsClose(const QColor &actual, const QColor &expected, int tolerance = 1)
{
    return std::abs(actual.red() - expected.red()) <= tolerance && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance && std::abs(actual.alpha() - expected.alpha()) <= tolerance;
}

// Gives both the RGB and the HSV view, because two colours can have equal RGB values and different
// hues. A colour without a hue shows -1.
QByteArray describe(const QColor &c)
{
    return QStringLiteral("rgba(%1, %2, %3, %4) hsv(%5, %6, %7)")
        .arg(c.red())
        .arg(c.green())
        .arg(c.blue())
        .arg(c.alpha())
        .arg(c.hsvHue())
        .arg(c.hsvSaturation())
        .arg(c.value())
        .toLatin1();
}

// Checks the colour made by compute(): valid, within a step per channel of
// expected, and made without a message logged.
template<typename Compute>
void checkCloseAndQuiet(Compute compute, const QColor &expected)
{
    // The computation is passed in as a callable so that it runs after the catcher is in place.
    // With a ready-made colour as the argument its messages would be missed.
    LogCatcher log;
    const QColor result = compute();
    QVERIFY2(result.isValid(), describe(result));
    QVERIFY2(channelsClose(result, expected), describe(result) + " expected " + describe(expected));
    // Asks for messages of every category, so even a warning from elsewhere during the computation
    // fails the check.
    QVERIFY(log.all().isEmpty());
}

// adjustColor() and scaleColor() take the same tables and are checked alike:
// the colour, the hue kept for colours given in HSV, and the exact criticals.
void addAdjustmentColumns()
{
    QTest::addColumn<QColor>("color");
    // Holds the source text of a JavaScript object such as "{red: 300}", which checkAdjustment()
    // evaluates.
    QTest::addColumn<QString>("adjustments");
    QTest::addColumn<QColor>("expected");
    QTest::addColumn<QStringList>("criticals");
}

// Takes the operation as a pointer to a member function, which works because both have the same
// signature. The rows come from the calling slot's _data function, which has to use the columns
// above.
void checkAdjustment(QColor (ColorUtils::*operation)(const QColor &, const QJSValue &))
{
    QFETCH(QColor, color);
    QFETCH(QString, adjustments);
    QFETCH(QColor, expected);
    QFETCH(QStringList, criticals);

    QJSEngine engine;
    // The parentheses make the braces an object literal; without them JavaScript would read a
    // block. The text "undefined" passes through as the value undefined.
    const QJSValue object = engine.evaluate(QStringLiteral("(%1)").arg(adjustments));
    QVERIFY(!object.isError());
    ColorUtils utils;
    // Made after the evaluation, so it catches what the operation logs and nothing from setting up
    // the engine.
    LogCatcher log;
    const QColor result = (utils.*operation)(color, object);
    // Compares texts and order. The next check compares the number of messages of all severities,
    // so an additional warning is noticed too.
    QCOMPARE(log.messages(category, QtCriticalMsg), criticals);
    QCOMPARE(log.all(category).size(), criticals.size());
    QVERIFY2(result.isValid(), describe(result));
    QVERIFY2(result.rgba() == expected.rgba(), describe(result) + " expected " + describe(expected));
    // Equal RGB values can hide a lost hue. The row expecting hue 200 with saturation 0 and value
    // 255 is plain white in RGB, and only this comparison sees whether the 200 was kept.
    if (expected.spec() == QColor::Hsv) {
        QCOMPARE(result.hsvHue(), expected.hsvHue());
    }
}
}

class tst_ColorUtils : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void brightnessForColor_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<double>("gray");
        QTest::addColumn<ColorUtils::Brightness>("brightness");
        // This row and the next enclose the threshold: 128 / 255 is about 0.502 and counts as
        // light, 127 / 255 is about 0.498 and counts as dark.
        QTest::newRow("#808080") << QColor(0x80, 0x80, 0x80) << 128 / 255.0 << ColorUtils::Light;
        QTest::newRow("#7f7f7f") << QColor(0x7f, 0x7f, 0x7f) << 127 / 255.0 << ColorUtils::Dark;
        QTest::newRow("black") << QColor(Qt::black) << 0.0 << ColorUtils::Dark;
        QTest::newRow("white") << QColor(Qt::white) << 1.0 << ColorUtils::Light;
        // A pure primary shows its own weight as the grey value: 0.299 for red, 0.587 for green,
        // 0.114 for blue. Green alone is enough to be light.
        QTest::newRow("red") << QColor(255, 0, 0) << 0.299 << ColorUtils::Dark;
        QTest::newRow("green") << QColor(0, 255, 0) << 0.587 << ColorUtils::Light;
        QTest::newRow("blue") << QColor(0, 0, 255) << 0.114 << ColorUtils::Dark;
        // Alpha plays no part.
        QTest::newRow("transparent white") << QColor(255, 255, 255, 0) << 1.0 << ColorUtils::Light;
        // Full red and green add up to 0.886. The colour is stored as HSV, so it has to be
        // converted before the weights apply.
        QTest::newRow("yellow, given in HSV") << QColor::fromHsv(60, 255, 255) << (0.299 + 0.587) << ColorUtils::Light;
    }

    void brightnessForColor()
    {
        QFETCH(QColor, color);
        QFETCH(double, gray);
        QFETCH(ColorUtils::Brightness, brightness);
        ColorUtils utils;
        // Compares fractions and not 8-bit steps. The tiny tolerance covers floating-point sums
        // only, so a grey value rounded to a whole step would fail in the rows of the primaries.
        QVERIFY(std::abs(utils.grayForColor(color) - gray) < 1e-9);
        QCOMPARE(utils.brightnessForColor(color), brightness);
    }

    void brightnessEnumeration()
    {
        // Pins the numbers as well as the names, because code that stores or compares the values
        // as integers depends on them.
        QCOMPARE(int(ColorUtils::Dark), 0);
        QCOMPARE(int(ColorUtils::Light), 1);
        // Checks that the enumeration is registered with the meta-object system, through which QML
        // finds its names. A new enumerator changes the key count.
        const QMetaEnum e = QMetaEnum::fromType<ColorUtils::Brightness>();
        QCOMPARE(e.keyCount(), 2);
        QCOMPARE(e.keyToValue("Light"), 1);
    }

    void alphaBlend_data()
    {
        QTest::addColumn<QColor>("foreground");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("opaque over opaque") << QColor(255, 0, 0) << QColor(0, 0, 255) << QColor(255, 0, 0, 255);
        QTest::newRow("transparent over opaque") << QColor(255, 0, 0, 0) << QColor(0, 0, 255) << QColor(0, 0, 255);
        // The background comes back exactly, with its small alpha. Nothing may be lost to rounding
        // when the foreground adds nothing.
        QTest::newRow("transparent over translucent") << QColor(255, 0, 0, 0) << QColor(1, 2, 3, 4) << QColor(1, 2, 3, 4);
        // Red is 255·128 / 255 = 128 and blue 255·127 / 255 = 127. An opaque background keeps the
        // result opaque.
        QTest::newRow("half red over opaque blue") << QColor(255, 0, 0, 128) << QColor(0, 0, 255) << QColor(128, 0, 127, 255);
        // 51·100 / 255 = 20; (51·150 + 204·50) / 255 = 70; (51·200 + 204·250) / 255 = 240.
        QTest::newRow("faint over opaque") << QColor(100, 150, 200, 51) << QColor(0, 50, 250) << QColor(20, 70, 240, 255);
        // w = 128·127 / 255 = 63, A = 191: 128·255 / 191 = 170, 63·255 / 191 = 84.
        QTest::newRow("half over half") << QColor(255, 0, 0, 128) << QColor(0, 0, 255, 128) << QColor(170, 0, 84, 191);
        // With nothing behind it the foreground comes back unchanged, its alpha of 200 included,
        // and the background's colour leaves no trace.
        QTest::newRow("over fully transparent") << QColor(10, 20, 30, 200) << QColor(200, 100, 50, 0) << QColor(10, 20, 30, 200);
        // w = 254·254 / 255 = 253, A = 254: 255 / 254 = 1.
        QTest::newRow("almost nothing over almost opaque") << QColor(255, 255, 255, 1) << QColor(0, 0, 0, 254) << QColor(1, 1, 1, 254);
    }

    void alphaBlend()
    {
        QFETCH(QColor, foreground);
        QFETCH(QColor, background);
        QFETCH(QColor, expected);
        const QColor result = ColorUtils::alphaBlend(foreground, background);
        QVERIFY2(result.isValid(), describe(result));
        // The channels are compared one by one because QColor's own comparison also looks at the
        // stored form and the finer 16-bit values. There is no tolerance, since the expected
        // values follow from whole-number division.
        QCOMPARE(result.red(), expected.red());
        QCOMPARE(result.green(), expected.green());
        QCOMPARE(result.blue(), expected.blue());
        QCOMPARE(result.alpha(), expected.alpha());
    }

    void linearInterpolation_data()
    {
        QTest::addColumn<QColor>("one");
        QTest::addColumn<QColor>("two");
        QTest::addColumn<double>("balance");
        QTest::addColumn<QColor>("expected");
        const QColor red(255, 0, 0);
        const QColor green(0, 255, 0);
        const QColor blue(0, 0, 255);
        // Red's hue of 0 counts as none: both hues are blue's.
        QTest::newRow("red to blue, half") << red << blue << 0.5 << blue;
        // The same pair in the other order, because the rule for the missing hue has to work for
        // either colour.
        QTest::newRow("blue to red, half") << blue << red << 0.5 << blue;
        // Halfway between the hues 120 and 240 is 180, which is cyan. Mixing the RGB channels
        // would give a dark teal instead.
        QTest::newRow("green to blue, half") << green << blue << 0.5 << QColor(0, 255, 255);
        QTest::newRow("green to blue, start") << green << blue << 0.0 << green;
        QTest::newRow("green to blue, end") << green << blue << 1.0 << blue;
        QTest::newRow("black to white, half") << QColor(Qt::black) << QColor(Qt::white) << 0.5 << QColor(128, 128, 128);
        // Grey has no hue, so blue's hue of 2/3 is used for both. The saturation is halfway from 0
        // to 1, and the value halfway from 128 / 255 to 1, which is 0.75098.
        QTest::newRow("grey takes the other hue") << QColor(128, 128, 128) << blue << 0.5 << QColor::fromHsvF(2.0 / 3.0, 0.5, 0.75098);
        // Red again has no hue that counts, so the result is green's hue throughout, and the alpha
        // goes a quarter of the way from 0 to 1.
        QTest::newRow("alpha interpolated") << QColor(255, 0, 0, 0) << green << 0.25 << QColor::fromHsvF(1.0 / 3.0, 1.0, 1.0, 0.25);
        // The balance is not clamped; the hue wraps and the rest is clamped.
        QTest::newRow("past the end wraps the hue") << green << blue << 2.0 << QColor(255, 0, 0);
        // The hues are 1/3 and 2/3. A balance of 2 gives 1/3 + 2/3 = 1, which wraps to red, and
        // -1.5 gives 1/3 - 1/2 = -1/6, which wraps to 5/6.
        QTest::newRow("before the start wraps the hue") << green << blue << -1.5 << QColor::fromHsvF(5.0 / 6.0, 1.0, 1.0);
        // The value becomes 0.2 - 0.6 = -0.4 and is held at 0, while the hue, equal in both
        // colours, stays at 0.5.
        QTest::newRow("before the start clamps value") << QColor::fromHsvF(0.5, 1.0, 0.2) << QColor::fromHsvF(0.5, 1.0, 0.8) << -1.0
                                                       << QColor::fromHsvF(0.5, 1.0, 0.0);
    }

    void linearInterpolation()
    {
        QFETCH(QColor, one);
        QFETCH(QColor, two);
        QFETCH(double, balance);
        QFETCH(QColor, expected);
        checkCloseAndQuiet([&]() { return ColorUtils::linearInterpolation(one, two, balance); }, expected);
    }

    void linearInterpolationRejectsNonFiniteBalance()
    {
        LogCatcher log;
        const QColor one(10, 20, 30);
        // Without a usable balance the first colour is returned as it is, and the reason is logged
        // as a warning.
        QCOMPARE(ColorUtils::linearInterpolation(one, Qt::blue, std::nan("")), one);
        QCOMPARE(ColorUtils::linearInterpolation(one, Qt::blue, HUGE_VAL), one);
        const QStringList warnings = log.messages(category, QtWarningMsg);
        // Also protects the two accesses by index below, since a failing comparison leaves the
        // function.
        QCOMPARE(warnings.size(), 2);
        QCOMPARE(warnings.at(0), QStringLiteral("linearInterpolation: the balance is not a finite number: nan"));
        QCOMPARE(warnings.at(1), QStringLiteral("linearInterpolation: the balance is not a finite number: inf"));
    }

    void adjustColor_data()
    {
        addAdjustmentColumns();

        const QColor base(50, 60, 70);
        // A channel out of bounds is reported but still applied: 50 + 300 is held at 255, and the
        // channels not named keep their values.
        QTest::newRow("red out of bounds") << base << "{red: 300}" << QColor(255, 60, 70) << QStringList{"Red is out of bounds"};
        // When both kinds are given, RGB wins: red becomes 50 + 10 = 60 and the hue is dropped,
        // with one message for the mixture.
        QTest::newRow("red and hue") << base << "{red: 10, hue: 10}" << QColor(60, 60, 70) << QStringList{mixedMessage};
        QTest::newRow("rgb clamped") << base << "{red: -300, green: 20}" << QColor(0, 80, 70) << QStringList{"Red is out of bounds"};
        // 2.9 is cut to 2 before it is added, so blue becomes 72, where rounding would give 73.
        QTest::newRow("fractions truncated") << base << "{blue: 2.9}" << QColor(50, 60, 72) << QStringList();
        QTest::newRow("alpha down") << QColor(1, 2, 3) << "{alpha: -100}" << QColor(1, 2, 3, 155) << QStringList();
        QTest::newRow("alpha up, out of bounds") << QColor(1, 2, 3, 10) << "{alpha: 300}" << QColor(1, 2, 3, 255) << QStringList{"Alpha is out of bounds"};
        // Alpha is adjusted along with the HSV channels: 100 + 20 = 120, with the value going from
        // 150 to 160. A conversion that dropped the alpha would show up here.
        QTest::newRow("alpha kept through hsv") << QColor::fromHsv(100, 200, 150, 100) << "{alpha: 20, value: 10}" << QColor::fromHsv(100, 200, 160, 120)
                                               << QStringList();
        QTest::newRow("hue") << QColor::fromHsv(100, 200, 150) << "{hue: 30}" << QColor::fromHsv(130, 200, 150) << QStringList();
        // The hue is an angle, so it wraps where the other channels are held: 10 - 20 = -10
        // becomes 350. The step is within bounds, so nothing is logged.
        QTest::newRow("hue below zero wraps") << QColor::fromHsv(10, 200, 150) << "{hue: -20}" << QColor::fromHsv(350, 200, 150) << QStringList();
        // 10 + 400 = 410 wraps to 50. The step itself exceeds a full turn, so it is reported
        // although it is applied.
        QTest::newRow("hue past 360 wraps") << QColor::fromHsv(10, 200, 150) << "{hue: 400}" << QColor::fromHsv(50, 200, 150)
                                            << QStringList{"Hue is out of bounds"};
        // 5 - 370 = -365, which needs two turns added to reach 355. Adding 360 once would leave
        // -5, which is not a valid hue.
        QTest::newRow("hue far below zero") << QColor::fromHsv(5, 200, 150) << "{hue: -370}" << QColor::fromHsv(355, 200, 150)
                                            << QStringList{"Hue is out of bounds"};
        // An infinite step cannot be wrapped, so the hue is left alone. The message is the same as
        // for a finite step that is too large.
        QTest::newRow("infinite hue keeps the hue") << QColor::fromHsv(5, 200, 150) << "{hue: Infinity}" << QColor::fromHsv(5, 200, 150)
                                                    << QStringList{"Hue is out of bounds"};
        // A colour without a hue has nothing to turn, so it stays grey and nothing is logged.
        QTest::newRow("grey keeps no hue") << QColor(90, 90, 90) << "{hue: 40}" << QColor(90, 90, 90) << QStringList();
        // 100 - 300 is held at 0 and 100 + 300 at 255. The hue of 200 has to survive a saturation
        // of 0.
        QTest::newRow("saturation and value clamped") << QColor::fromHsv(200, 100, 100) << "{saturation: -300, value: 300}"
                                                      << QColor::fromHsv(200, 0, 255) << QStringList{"Saturation is out of bounds", "Value is out of bounds"};
        // A value that is not a number does not spoil the rest: red stays at 50 while green still
        // becomes 65.
        QTest::newRow("a text counts as 0") << base << "{red: 'abc', green: 5}" << QColor(50, 65, 70) << QStringList();
        QTest::newRow("NaN counts as 0") << base << "{red: NaN}" << base << QStringList();
        QTest::newRow("nothing") << base << "{}" << base << QStringList();
        QTest::newRow("not an object") << base << "undefined" << base << QStringList();
        // Fixes the order of the messages: the mixture first, then hue, the RGB channels,
        // saturation, value and alpha. The ignored HSV channels are still checked against their
        // bounds.
        QTest::newRow("every bound, in order") << base << "{hue: -400, red: -256, green: 256, blue: 999, saturation: 256, value: -256, alpha: 256}"
                                               << QColor(0, 255, 255, 255)
                                               << QStringList{mixedMessage,
                                                              "Hue is out of bounds",
                                                              "Red is out of bounds",
                                                              "Green is out of bounds",
                                                              "Blue is out of bounds",
                                                              "Saturation is out of bounds",
                                                              "Value is out of bounds",
                                                              "Alpha is out of bounds"};
        // Steps of exactly 255 either way are accepted without a message, although the results,
        // 305 and -195, are held at 255 and 0.
        QTest::newRow("bounds are inclusive") << base << "{red: 255, green: -255}" << QColor(255, 0, 70) << QStringList();
    }

    void adjustColor()
    {
        checkAdjustment(&ColorUtils::adjustColor);
    }

    void scaleColor_data()
    {
        addAdjustmentColumns();

        // Scaling down takes a share of the current value, so -50 leaves half of 200. Scaling up
        // takes a share of the distance still left to 255, as the next row shows.
        QTest::newRow("value halved") << QColor::fromHsv(120, 200, 200) << "{value: -50}" << QColor::fromHsv(120, 200, 100) << QStringList();
        // 100 + 0.5·155 = 177.5, truncated.
        QTest::newRow("value halfway up") << QColor::fromHsv(120, 200, 100) << "{value: 50}" << QColor::fromHsv(120, 200, 177) << QStringList();
        QTest::newRow("hue cannot be scaled") << QColor::fromHsv(120, 200, 100) << "{hue: 10}" << QColor::fromHsv(120, 200, 100)
                                              << QStringList{"Hue cannot be scaled"};
        // Red goes up by half of 155 to 177.5, cut to 177; green loses half of 100; blue covers
        // the whole distance and reaches 255.
        QTest::newRow("rgb") << QColor(100, 100, 100) << "{red: 50, green: -50, blue: 100}" << QColor(177, 50, 255) << QStringList();
        // Percentages beyond 100 are reported and applied as far as the channel goes, so red ends
        // at 255.
        QTest::newRow("red out of bounds") << QColor(100, 100, 100) << "{red: 150}" << QColor(255, 100, 100) << QStringList{"Red is out of bounds"};
        QTest::newRow("alpha") << QColor(10, 20, 30, 200) << "{alpha: -25}" << QColor(10, 20, 30, 150) << QStringList();
        QTest::newRow("saturation and value out of bounds") << QColor::fromHsv(30, 100, 100) << "{saturation: 200, value: -200}"
                                                            << QColor::fromHsv(30, 255, 0) << QStringList{"Saturation is out of bounds", "Value is out of bounds"};
        // An empty object must not send the colour through a conversion that changes it, so hue
        // and alpha are expected back as well.
        QTest::newRow("nothing keeps the colour") << QColor::fromHsv(30, 100, 100, 90) << "{}" << QColor::fromHsv(30, 100, 100, 90) << QStringList();
        // 100 + 0.1·155 = 115.5 is cut to 115. The value step is dropped as in adjustColor(), with
        // the same message.
        QTest::newRow("rgb wins over hsv") << QColor(100, 100, 100) << "{red: 10, value: 10}" << QColor(115, 100, 100) << QStringList{mixedMessage};
        // Here the message about the hue comes last, while adjustColor() reports the hue right
        // after the mixture. The bounds are percentages, so 101 is already too much.
        QTest::newRow("every bound, in order") << QColor(100, 100, 100, 100) << "{hue: 5, red: 101, green: -101, blue: 101, saturation: 101, value: 101, alpha: -101}"
                                               << QColor(255, 0, 255, 0)
                                               << QStringList{mixedMessage,
                                                              "Red is out of bounds",
                                                              "Green is out of bounds",
                                                              "Blue is out of bounds",
                                                              "Saturation is out of bounds",
                                                              "Value is out of bounds",
                                                              "Alpha is out of bounds",
                                                              "Hue cannot be scaled"};
        // Red is left alone, and green still becomes 100 + 0.2·155 = 131.
        QTest::newRow("NaN counts as 0") << QColor(100, 100, 100) << "{red: NaN, green: 20}" << QColor(100, 131, 100) << QStringList();
    }

    void scaleColor()
    {
        checkAdjustment(&ColorUtils::scaleColor);
    }

    void tintWithAlpha_data()
    {
        QTest::addColumn<QColor>("target");
        QTest::addColumn<QColor>("tint");
        QTest::addColumn<double>("alpha");
        QTest::addColumn<QColor>("expected");
        const QColor white(Qt::white);
        const QColor red(Qt::red);
        QTest::newRow("full tint") << white << red << 1.0 << red;
        QTest::newRow("no tint") << white << red << 0.0 << white;
        // Amounts a hair away from 1 or 0 are treated as the full tint or none.
        QTest::newRow("within tolerance of full") << white << red << 1.0 - 1e-13 << red;
        QTest::newRow("within tolerance of none") << white << red << 1e-13 << white;
        // Each channel is 0.75 of white plus 0.25 of red, so red stays at 1 and the other two drop
        // to 0.75.
        QTest::newRow("quarter") << white << red << 0.25 << QColor::fromRgbF(1.0, 0.75, 0.75, 1.0);
        // The channels are mixed without weighting them by alpha, so the transparent black pulls
        // blue down to 0.5, and the alpha goes from 0 to 0.5.
        QTest::newRow("over transparent") << QColor(0, 0, 0, 0) << QColor(Qt::blue) << 0.5 << QColor::fromRgbF(0.0, 0.0, 0.5, 0.5);
        // The tint's own alpha scales the amount; at a product of 1 the tint comes back as it is.
        QTest::newRow("translucent tint doubled") << white << QColor::fromRgbF(0, 1, 0, 0.5) << 2.0 << QColor::fromRgbF(0, 1, 0, 0.5);
        // The amount is 0.5·0.5 = 0.25. Each channel gets a quarter of white, and the alpha is
        // three quarters of the target's plus 0.25.
        QTest::newRow("translucent tint") << QColor(0, 0, 0, 128) << QColor::fromRgbF(1, 1, 1, 0.5) << 0.5
                                          << QColor::fromRgbF(0.25, 0.25, 0.25, 128 / 255.0 * 0.75 + 0.25);
        // Beyond 0..1 the amount is held at full tint or none.
        QTest::newRow("more than full") << QColor(0, 0, 0, 0) << red << 1.5 << red;
        QTest::newRow("less than none") << white << red << -0.5 << white;
    }

    void tintWithAlpha()
    {
        QFETCH(QColor, target);
        QFETCH(QColor, tint);
        QFETCH(double, alpha);
        QFETCH(QColor, expected);
        checkCloseAndQuiet([&]() { return ColorUtils::tintWithAlpha(target, tint, alpha); }, expected);
    }

    void tintWithAlphaReturnsTheColoursThemselves()
    {
        const QColor target = QColor::fromHsv(10, 20, 30, 40);
        const QColor tint = QColor::fromHsv(200, 100, 50, 255);
        // Both colours are HSV, and QColor's comparison includes the stored form, so a result that
        // was turned into RGB on the way would fail even with the same look.
        QCOMPARE(ColorUtils::tintWithAlpha(target, tint, 1.0), tint);
        QCOMPARE(ColorUtils::tintWithAlpha(target, tint, 0.0), target);
    }

    void tintWithAlphaRejectsNonFiniteAlpha()
    {
        LogCatcher log;
        const QColor target(1, 2, 3);
        // The target is returned untouched, so a bad amount means no tint.
        QCOMPARE(ColorUtils::tintWithAlpha(target, Qt::red, std::nan("")), target);
        QCOMPARE(log.messages(category, QtWarningMsg), QStringList{QStringLiteral("tintWithAlpha: the alpha is not a finite number: nan")});
    }

    void conversions_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("z");
        QTest::addColumn<double>("l");
        QTest::addColumn<double>("chroma");
        // Reference values from the sRGB and CIE L*a*b* definitions.
        QTest::newRow("white") << QColor(Qt::white) << 0.9505 << 1.0 << 1.089 << 100.0 << 0.0117;
        // Black is the lower end, where the lightness must come out as 0 and not below.
        QTest::newRow("black") << QColor(Qt::black) << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("grey") << QColor(128, 128, 128) << 0.205175 << 0.215861 << 0.235072 << 53.585 << 0.007;
        // 10 / 255 is about 0.039, under the sRGB limit of 0.04045, so the channel is divided by
        // 12.92 instead of going through the power curve: 0.0392 / 12.92 gives the expected
        // 0.003035.
        QTest::newRow("near black, linear part") << QColor(10, 10, 10) << 0.002885 << 0.003035 << 0.003305 << 2.7417 << 0.0008;
        QTest::newRow("red") << QColor(Qt::red) << 0.4124 << 0.2126 << 0.0193 << 53.2329 << 104.5755;
        QTest::newRow("green") << QColor(0, 255, 0) << 0.3576 << 0.7152 << 0.1192 << 87.737 << 119.7785;
        QTest::newRow("blue") << QColor(Qt::blue) << 0.1805 << 0.0722 << 0.9505 << 32.3026 << 133.8159;
        QTest::newRow("amber") << QColor(255, 200, 0) << 0.618943 << 0.625686 << 0.088148 << 83.2149 << 84.735;
        QTest::newRow("denim") << QColor(40, 90, 200) << 0.149566 << 0.119336 << 0.561587 << 41.1104 << 66.3329;
    }

    void conversions()
    {
        QFETCH(QColor, color);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, z);
        QFETCH(double, l);
        QFETCH(double, chroma);

        const ColorUtils::XyzTriple xyz = ColorUtils::colorToXYZ(color);
        QVERIFY2(std::abs(xyz.x - x) < 1e-4, qPrintable(QString::number(xyz.x)));
        QVERIFY2(std::abs(xyz.y - y) < 1e-4, qPrintable(QString::number(xyz.y)));
        QVERIFY2(std::abs(xyz.z - z) < 1e-4, qPrintable(QString::number(xyz.z)));
        // Luminance is the Y of the XYZ triple, so it is held to the same expected number.
        QVERIFY(std::abs(ColorUtils::luminance(color) - y) < 1e-4);

        const ColorUtils::LabTriple lab = ColorUtils::colorToLab(color);
        QVERIFY2(std::abs(lab.l - l) < 1e-2, qPrintable(QString::number(lab.l)));
        // The tolerance above would accept a lightness slightly below zero for black, so the sign
        // is checked separately.
        QVERIFY(lab.l >= 0);
        QVERIFY2(std::abs(ColorUtils::chroma(color) - chroma) < 1e-2, qPrintable(QString::number(ColorUtils::chroma(color))));
        // Ties the two functions together: chroma is the distance of a and b from the grey axis,
        // and it must agree with colorToLab() almost to the last digit.
        QVERIFY(std::abs(std::hypot(lab.a, lab.b) - ColorUtils::chroma(color)) < 1e-12);
    }

    void staticConversionsFromThePool()
    {
        // The palette extraction calls these from its workers: many threads at once
        // must agree with the main thread on every colour.
        std::vector<QColor> colors;
        // The fixed seed gives the same colours in each run, so a mismatch can be reproduced.
        QRandomGenerator random(20240611);
        for (int i = 0; i < 4096; ++i) {
            // The colour is built opaque, as QColor ignores the alpha of a QRgb in this
            // constructor. The random alpha from 0 to 255 is set in the next step.
            colors.emplace_back(QRgb(random.generate() | 0xff000000u));
            colors.back().setAlpha(int(random.bounded(256)));
        }
        // The order of the fields has to match the braced list in the loop below, which fills them
        // by position.
        struct Expected {
            double chroma;
            double luminance;
            double l;
            QRgb blend;
            QRgb mix;
            QRgb tint;
        };
        std::vector<Expected> expected;
        for (std::size_t i = 0; i < colors.size(); ++i) {
            const QColor &c = colors[i];
            // Each colour is paired with its successor, and the remainder pairs the last with the
            // first. The workers have to form the same pairs.
            const QColor &d = colors[(i + 1) % colors.size()];
            expected.push_back({ColorUtils::chroma(c),
                                ColorUtils::luminance(c),
                                ColorUtils::colorToLab(c).l,
                                ColorUtils::alphaBlend(c, d).rgba(),
                                ColorUtils::linearInterpolation(c, d, 0.3).rgba(),
                                ColorUtils::tintWithAlpha(d, c, 0.6).rgba()});
        }

        // Many workers count at once, so the counters are atomic. The colours and expected results
        // are only read from here on and need no lock.
        std::atomic<int> mismatches{0};
        std::atomic<int> checked{0};
        QThreadPool *pool = QThreadPool::globalInstance();
        // Four tasks for each thread of the pool, and at least 8, keep its threads busy together
        // even on a machine with few cores.
        const int tasks = std::max(8, pool->maxThreadCount() * 4);
        for (int t = 0; t < tasks; ++t) {
            // The task number is captured by value, because the loop variable changes while tasks
            // wait in the queue. The rest is captured by reference and has to outlive the tasks,
            // which is what the wait below is for.
            pool->start([&, t]() {
                for (std::size_t k = 0; k < colors.size(); ++k) {
                    // Each task starts 97 colours further on than the one before, task 2 at index
                    // 194 for example, so the threads work on different colours at the same moment
                    // and still visit all of them.
                    const std::size_t i = (k + std::size_t(t) * 97) % colors.size();
                    const QColor &c = colors[i];
                    const QColor &d = colors[(i + 1) % colors.size()];
                    const Expected &e = expected[i];
                    // The floating-point results are compared exactly: the same code on the same
                    // input must give the same bits on any thread.
                    const bool same = ColorUtils::chroma(c) == e.chroma && ColorUtils::luminance(c) == e.luminance && ColorUtils::colorToLab(c).l == e.l
                        && ColorUtils::alphaBlend(c, d).rgba() == e.blend && ColorUtils::linearInterpolation(c, d, 0.3).rgba() == e.mix
                        && ColorUtils::tintWithAlpha(d, c, 0.6).rgba() == e.tint;
                    if (!same) {
                        // The workers only count. The check macros stay on the main thread, where
                        // a failure can end the test.
                        ++mismatches;
                    }
                    ++checked;
                }
            });
        }
        QVERIFY(pool->waitForDone(60000));
        // Shows that each task went through the whole list; with 8 tasks that is 32768 checks.
        // Without it, no mismatches could also mean that nothing was compared.
        QCOMPARE(checked.load(), tasks * int(colors.size()));
        QCOMPARE(mismatches.load(), 0);
    }
};

QTEST_MAIN(tst_ColorUtils)
#include "tst_colorutils.moc"
