// The basic theme: its definition, loaded once per process from the style's
// Theme.qml, the choice of colours by colour set and their tint by colour group.
//
// The definition is a process-wide cache: each CTest entry runs the functions
// of one scenario (named on the command line) in a process of its own, with the
// Qt Quick Controls style choosing which of the test's style files applies.

#include "basictheme.h"
#include "basicthemedefinition_p.h"
#include "logcatcher.h"
#include "platformtheme.h"
#include "qmlfixture.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickStyle>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Torvane::Platform;

namespace
{
// The logging category whose messages the tests compare; initTestCase() turns on debug output for
// the same name.
const QString category = QStringLiteral("vesk.torvane.platform");
const QByteArray imports = QByteArrayLiteral("import QtQuick\nimport org.halvex.torvane.platform\n");

// Returns the theme attached to an object and by default creates it if there is none yet, so
// merely asking can bring a theme into being. objectWithoutEngine() relies on that.
PlatformTheme *themeOf(QObject *object, bool create = true)
{
    return qobject_cast<PlatformTheme *>(qmlAttachedPropertiesObject<PlatformTheme>(object, create));
}

// Searches all levels below the root by objectName and returns null if nothing has that name.
QQuickItem *child(QObject *root, const char *name)
{
    return root->findChild<QQuickItem *>(QString::fromLatin1(name));
}

// The warning expected along with the process's first theme, as no plugin matches the style. The
// style name is read at the time of the call, so the text follows the style chosen for this
// process.
QString pluginMiss()
{
    return QStringLiteral("Failed to find a Torvane platform plugin for style \"%1\"").arg(QQuickStyle::name());
}

// The five colours a theme takes from its colour set, in the order they are set.
QList<QColor> setColors(const PlatformTheme *theme)
{
    return {theme->textColor(), theme->backgroundColor(), theme->alternateBackgroundColor(), theme->hoverColor(), theme->focusColor()};
}

// The names must be given in the order of setColors(), since the two lists are compared element by
// element.
QList<QColor> colors(std::initializer_list<const char *> names)
{
    QList<QColor> result;
    for (const char *name : names) {
        result.append(QColor(QString::fromLatin1(name)));
    }
    return result;
}

// Flattens messages to "category: text" in their order, so that a whole log can be compared with a
// string list. An empty list means that nothing at all was logged.
QStringList describe(const QList<LogCatcher::Message> &messages)
{
    QStringList result;
    for (const LogCatcher::Message &message : messages) {
        result.append(message.category + QLatin1String(": ") + message.text);
    }
    return result;
}

// Allows one and a half steps of an 8-bit channel, about 0.006, for rounding in colour
// conversions: 0.504 passes for 0.5, 0.51 does not. The distance is plain and does not wrap
// around, which matters for hues near 1.
bool fuzzyEqual(qreal a, qreal b)
{
    return qAbs(a - b) <= 1.5 / 255;
}
}

// The functions of one run share the engine in m_qml and the definition loaded through it. Loading
// is logged only once, so a function that calls checkFirstLoad() must be the first in its scenario
// to create a theme.
class TestBasicTheme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    // Scenario: no style file in the chain (the Qt Quick Controls style forced).
    void nativeDefaults_data();
    void nativeDefaults();
    void smallFontOfApplicationFont_data();
    void smallFontOfApplicationFont();

    // Scenario: the chain finds styles/TestSimple/Theme.qml.
    void colorSetSelection_data();
    void colorSetSelection();
    void colorGroupTint_data();
    void colorGroupTint();
    void definitionChangeRefreshesThemes();

    // Scenario: an object outside any engine asks first (TestSimple in the chain).
    void objectWithoutEngine();

    // Scenario: the engine that loaded the definition goes away (TestSimple).
    void definitionFollowsItsEngine();

    // Scenarios: the two style files of the framework.
    void materialStyleFile();
    void syncOncePerRefresh_data();
    void syncOncePerRefresh();
    void desktopStyleFile();

    // Scenarios: style files that cannot serve.
    void fileNotADefinition();
    void fileFailsToCreate();
    void fileFailsToCompile();

private:
    std::unique_ptr<QObject> create(const QByteArray &body);
    void checkFirstLoad(const QStringList &warnings, const QStringList &debugMessages);

    // Created in initTestCase(), after the logging rules are set, and kept until the test object
    // goes. Roots returned by create() belong to the caller and are released at the end of each
    // test.
    std::unique_ptr<QmlFixture> m_qml;
};

// Debug output has to be on before the first theme is created, because checkFirstLoad() also
// compares debug messages. The extra import path is likewise added before any document is loaded,
// so that the test's own modules can be found.
void TestBasicTheme::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("vesk.torvane.platform.debug=true"));
    m_qml = std::make_unique<QmlFixture>();
    m_qml->engine()->addImportPath(QStringLiteral(TST_STUB_IMPORT_DIR));
}

// Prepends the common imports and passes ownership of the root to the caller. The body may begin
// with further import lines, as in materialStyleFile().
std::unique_ptr<QObject> TestBasicTheme::create(const QByteArray &body)
{
    return std::unique_ptr<QObject>(m_qml->create(imports + body));
}

// Creates the process's first theme and checks what loading the definition logged.
void TestBasicTheme::checkFirstLoad(const QStringList &warnings, const QStringList &debugMessages)
{
    // Catching starts before the item is created, since the definition is loaded while its theme
    // is being set up.
    LogCatcher log;
    auto root = create("Item { Theme.inherit: false }");
    QVERIFY(root);
    // The plugin warning must come first, followed by exactly the given warnings; one message more
    // or less fails. A failed check returns from this helper only, and the calling test goes on.
    QCOMPARE(log.messages(category), QStringList{pluginMiss()} + warnings);
    QCOMPARE(log.messages(category, QtDebugMsg), debugMessages);
}

// The tags are more than labels: nativeDefaults() pastes them into QML as enum names, so each must
// be spelled exactly like its colour set. The View row must stay first, because it also checks the
// loading messages.
void TestBasicTheme::nativeDefaults_data()
{
    QTest::addColumn<int>("colorSet");
    QTest::addColumn<QList<QColor>>("expected");

    QTest::newRow("View") << int(PlatformTheme::View) << colors({"#31363b", "#fcfcfc", "#eff0f1", "#2196f3", "#2196f3"});
    QTest::newRow("Window") << int(PlatformTheme::Window) << colors({"#31363b", "#eff0f1", "#bdc3c7", "#2196f3", "#2196f3"});
    QTest::newRow("Button") << int(PlatformTheme::Button) << colors({"#31363b", "#eff0f1", "#bdc3c7", "#2196f3", "#2196f3"});
    QTest::newRow("Selection") << int(PlatformTheme::Selection) << colors({"#eff0fa", "#2196f3", "#1d99f3", "#2196f3", "#2196f3"});
    QTest::newRow("Tooltip") << int(PlatformTheme::Tooltip) << colors({"#eff0f1", "#31363b", "#4d4d4d", "#2196f3", "#2196f3"});
    QTest::newRow("Complementary") << int(PlatformTheme::Complementary) << colors({"#eff0f1", "#31363b", "#3b4045", "#2196f3", "#2196f3"});
    // The header colours of the definition are read by no theme.
    QTest::newRow("Header") << int(PlatformTheme::Header) << colors({"#31363b", "#eff0f1", "#bdc3c7", "#2196f3", "#2196f3"});
}

// Each row builds an item with its own colour set and compares the whole theme with the built-in
// defaults. The disabled text colour is expected to be the normal text colour #31363b with alpha
// 0x99, which is 153 / 255 = 0.6.
void TestBasicTheme::nativeDefaults()
{
    QFETCH(int, colorSet);
    QFETCH(QList<QColor>, expected);

    // Only the first row can see the loading messages; by the next row the definition is already
    // there.
    if (QTest::currentDataTag() == QLatin1String("View")) {
        checkFirstLoad({QStringLiteral("Requested an unexisting component \"Theme.qml\"")},
                       {QStringLiteral("No Theme file found, using default Basic theme")});
    }

    // For the Tooltip row this gives "Item { Theme.inherit: false; Theme.colorSet: Theme.Tooltip
    // }". Without inherit: false the item would look to its ancestors instead of its own colour
    // set.
    auto root = create("Item { Theme.inherit: false; Theme.colorSet: Theme." + QByteArray(QTest::currentDataTag()) + " }");
    QVERIFY(root);
    PlatformTheme *theme = themeOf(root.get());
    QCOMPARE(int(theme->colorSet()), colorSet);
    QCOMPARE(setColors(theme), expected);
    // The same for every colour set.
    QCOMPARE(theme->highlightColor(), QColor(QStringLiteral("#2196f3")));
    QCOMPARE(theme->highlightedTextColor(), QColor(QStringLiteral("#eff0fa")));
    QCOMPARE(theme->activeTextColor(), QColor(QStringLiteral("#0176d3")));
    QCOMPARE(theme->negativeBackgroundColor(), QColor(QStringLiteral("#da4453")));
    QCOMPARE(theme->positiveTextColor(), QColor(QStringLiteral("#27ae60")));
    // Active leaves the alpha of the disabled text colour alone.
    QCOMPARE(theme->disabledTextColor(), QColor::fromRgba(0x9931363b));
    QCOMPARE(theme->defaultFont(), QGuiApplication::font());
}

// The small font is expected two units below the application font, but not below 1: 16 pixels give
// 14, while 2 pixels would give 0 and are raised to 1. Likewise 10 points give 8, and 1.5 give 1.
// QFont reports -1 for whichever unit is not in use, hence the -1 in each row.
void TestBasicTheme::smallFontOfApplicationFont_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<qreal>("pointSize");
    QTest::addColumn<int>("pixelSize");

    QFont pixels;
    pixels.setPixelSize(16);
    QTest::newRow("pixels") << pixels << qreal(-1) << 14;
    // Reusing the variable is fine, as the row above holds its own copy of the font.
    pixels.setPixelSize(2);
    QTest::newRow("tiny pixels") << pixels << qreal(-1) << 1;
    QFont points;
    points.setPointSizeF(10);
    QTest::newRow("points") << points << qreal(8) << -1;
    points.setPointSizeF(1.5);
    QTest::newRow("tiny points") << points << qreal(1) << -1;
}

void TestBasicTheme::smallFontOfApplicationFont()
{
    QFETCH(QFont, font);
    QFETCH(qreal, pointSize);
    QFETCH(int, pixelSize);

    const QFont applicationFont = QGuiApplication::font();
    QGuiApplication::setFont(font);
    LogCatcher log;
    // Built directly, without an engine or style file; it takes up the application font that is
    // set at this moment.
    const BasicThemeDefinition definition;
    // Put back before the first comparison, because a failing one returns at once and would leave
    // the odd font to later tests.
    QGuiApplication::setFont(applicationFont);

    // The application font has changed back by now, so this holds only if the definition kept the
    // font it was built with.
    QCOMPARE(definition.m_defaultFont, font);
    QCOMPARE(definition.m_smallFont.pointSizeF(), pointSize);
    QCOMPARE(definition.m_smallFont.pixelSize(), pixelSize);
    // No "point size <= 0" complaint from QFont.
    QCOMPARE(describe(log.all()), QStringList());
}

// The expected colours are numbered so that a mix-up can be read off a failure: the first digit
// stands for the set and the last for the place in setColors(). For example, #300004 is View's
// hover colour. Header expects the numbers of Window, as it has no colours of its own in a theme.
void TestBasicTheme::colorSetSelection_data()
{
    QTest::addColumn<int>("colorSet");
    QTest::addColumn<QList<QColor>>("expected");

    QTest::newRow("View") << int(PlatformTheme::View) << colors({"#300001", "#300002", "#300003", "#300004", "#300005"});
    QTest::newRow("Window") << int(PlatformTheme::Window) << colors({"#100001", "#100002", "#100003", "#100004", "#100005"});
    QTest::newRow("Button") << int(PlatformTheme::Button) << colors({"#200001", "#200002", "#200003", "#200004", "#200005"});
    QTest::newRow("Selection") << int(PlatformTheme::Selection) << colors({"#400001", "#400002", "#400003", "#400004", "#400005"});
    QTest::newRow("Tooltip") << int(PlatformTheme::Tooltip) << colors({"#500001", "#500002", "#500003", "#500004", "#500005"});
    QTest::newRow("Complementary") << int(PlatformTheme::Complementary) << colors({"#600001", "#600002", "#600003", "#600004", "#600005"});
    QTest::newRow("Header") << int(PlatformTheme::Header) << colors({"#100001", "#100002", "#100003", "#100004", "#100005"});
}

void TestBasicTheme::colorSetSelection()
{
    QFETCH(int, colorSet);
    QFETCH(QList<QColor>, expected);

    if (QTest::currentDataTag() == QLatin1String("View")) {
        // With a usable style file, nothing beyond the plugin warning is logged.
        checkFirstLoad({}, {});
    }

    auto root = create("Item { Theme.inherit: false; Item { objectName: \"child\" } }");
    QVERIFY(root);
    PlatformTheme *theme = themeOf(root.get());
    PlatformTheme *childTheme = themeOf(child(root.get(), "child"));
    // Set after both themes exist, so the child has to follow a change and not just pick up a
    // starting value.
    theme->setColorSet(PlatformTheme::ColorSet(colorSet));
    QCOMPARE(setColors(theme), expected);
    QCOMPARE(setColors(childTheme), expected);
    // This colour is not part of a set, so it must be the same in every row.
    QCOMPARE(theme->negativeTextColor(), QColor(Qt::red));

    // A theme that inherits changes nothing with its own colour set.
    childTheme->setColorSet(colorSet == PlatformTheme::View ? PlatformTheme::Button : PlatformTheme::View);
    // The set given to the child always differs from the row's: Button in the View row, View in
    // the others. If it took effect, the View row would show #200001 as text instead of #300001.
    QCOMPARE(setColors(childTheme), expected);
}

// Disabled halves the saturation and takes the value to 0.8; Inactive only halves the saturation.
// Both are expected to give an opaque colour even from the half-transparent red. Active leaves the
// colour as it is, including its alpha of 128 / 255, about 0.5.
void TestBasicTheme::colorGroupTint_data()
{
    QTest::addColumn<int>("colorGroup");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<qreal>("saturation");
    QTest::addColumn<qreal>("value");
    QTest::addColumn<qreal>("alpha");

    // Pure red (hue 0, saturation 1, value 1), and half-transparent red.
    QTest::newRow("disabled") << int(PlatformTheme::Disabled) << QByteArray("negativeTextColor") << 0.5 << 0.8 << 1.0;
    QTest::newRow("disabled, translucent") << int(PlatformTheme::Disabled) << QByteArray("disabledTextColor") << 0.5 << 0.8 << 1.0;
    QTest::newRow("inactive") << int(PlatformTheme::Inactive) << QByteArray("negativeTextColor") << 0.5 << 1.0 << 1.0;
    QTest::newRow("inactive, translucent") << int(PlatformTheme::Inactive) << QByteArray("disabledTextColor") << 0.5 << 1.0 << 1.0;
    QTest::newRow("active") << int(PlatformTheme::Active) << QByteArray("negativeTextColor") << 1.0 << 1.0 << 1.0;
    QTest::newRow("active, translucent") << int(PlatformTheme::Active) << QByteArray("disabledTextColor") << 1.0 << 1.0 << 128 / 255.0;
}

void TestBasicTheme::colorGroupTint()
{
    QFETCH(int, colorGroup);
    QFETCH(QByteArray, property);
    QFETCH(qreal, saturation);
    QFETCH(qreal, value);
    QFETCH(qreal, alpha);

    auto root = create("Item { Theme.inherit: false; Item { objectName: \"child\" } }");
    QVERIFY(root);
    PlatformTheme *theme = themeOf(root.get());
    PlatformTheme *childTheme = themeOf(child(root.get(), "child"));
    // The spy watches the child while the group is set on the parent, so it counts the change as
    // it arrives by inheritance.
    QSignalSpy groupSpy(childTheme, &PlatformTheme::colorGroupChanged);
    theme->setColorGroup(PlatformTheme::ColorGroup(colorGroup));
    QCOMPARE(int(childTheme->colorGroup()), colorGroup);
    // Active is what a theme starts with, so setting it again is no change and must not be
    // signalled.
    QCOMPARE(groupSpy.count(), colorGroup == PlatformTheme::Active ? 0 : 1);
    // The cast relies on the theme's colour groups having the same numeric values as those of
    // QPalette.
    QCOMPARE(theme->palette().currentColorGroup(), QPalette::ColorGroup(colorGroup));

    for (PlatformTheme *t : {theme, childTheme}) {
        // Read by name, so that one set of checks serves whichever colour the row picks.
        const QColor color = t->property(property.constData()).value<QColor>();
        QVERIFY2(fuzzyEqual(color.hsvHueF(), 0), qPrintable(color.name(QColor::HexArgb)));
        QVERIFY2(fuzzyEqual(color.hsvSaturationF(), saturation), qPrintable(color.name(QColor::HexArgb)));
        QVERIFY2(fuzzyEqual(color.valueF(), value), qPrintable(color.name(QColor::HexArgb)));
        QVERIFY2(fuzzyEqual(color.alphaF(), alpha), qPrintable(color.name(QColor::HexArgb)));
    }
    // Every colour is tinted, the colour set's too.
    const QColor background = theme->backgroundColor();
    if (colorGroup == PlatformTheme::Active) {
        QCOMPARE(background, QColor(QStringLiteral("#100002")));
    } else {
        // #100002 has the channels 16, 0 and 2, so its saturation is (16 - 0) / 16 = 1, and the
        // tinted background should be near 0.5.
        QVERIFY(fuzzyEqual(background.hsvSaturationF(), QColor(QStringLiteral("#100002")).hsvSaturationF() * 0.5));
    }
}

// Changes a value that the style file reads and expects four kinds of theme to follow or resist
// it: a plain one, an inheriting child, a tinted one and one with a custom colour. The new value
// stays set on the shared engine, so this must run after the tests that expect #100001.
void TestBasicTheme::definitionChangeRefreshesThemes()
{
    auto first = create("Item { Theme.inherit: false; Item { objectName: \"child\" } }");
    auto second = create("Item { Theme.inherit: false; Theme.colorGroup: Theme.Inactive }");
    auto customized = create("Item { Theme.inherit: false; Theme.textColor: \"#0000ff\" }");
    QVERIFY(first && second && customized);
    PlatformTheme *childTheme = themeOf(child(first.get(), "child"));
    // Checked first, to show that the colour below comes from the change and not from the start.
    QCOMPARE(themeOf(first.get())->textColor(), QColor(QStringLiteral("#100001")));

    // The style file's binding re-evaluates: every basic theme refreshes.
    m_qml->engine()->rootContext()->setContextProperty(QStringLiteral("themeTextColor"), QStringLiteral("#008000"));
    QCOMPARE(themeOf(first.get())->textColor(), QColor(QStringLiteral("#008000")));
    QCOMPARE(childTheme->textColor(), QColor(QStringLiteral("#008000")));
    // The refreshed colour must pass through the tint again: #008000 is fully saturated, so
    // Inactive keeps its hue and brings the saturation to 0.5.
    const QColor inactive = themeOf(second.get())->textColor();
    QCOMPARE(inactive.hsvHue(), QColor(QStringLiteral("#008000")).hsvHue());
    QVERIFY(fuzzyEqual(inactive.hsvSaturationF(), 0.5));
    // A custom colour still wins.
    QCOMPARE(themeOf(customized.get())->textColor(), QColor(QStringLiteral("#0000ff")));
}

void TestBasicTheme::objectWithoutEngine()
{
    // Registers the module's types, without creating any theme.
    QVERIFY(create("QtObject {}"));

    LogCatcher log;
    // The theme is created as a child of this object and is destroyed along with it at the end of
    // the test.
    QObject plain;
    PlatformTheme *theme = themeOf(&plain);
    QVERIFY(qobject_cast<BasicTheme *>(theme));
    QCOMPARE(theme->parent(), &plain);
    // The native defaults, without looking for a style file.
    QCOMPARE(theme->textColor(), QColor(QStringLiteral("#31363b")));
    QCOMPARE(theme->backgroundColor(), QColor(QStringLiteral("#eff0f1")));
    QCOMPARE(log.messages(category), QStringList{pluginMiss()});
    // A search for a style file that found nothing would have logged a debug message, so silence
    // here shows that there was no search.
    QCOMPARE(log.messages(category, QtDebugMsg), QStringList());

    // The first object of an engine still loads the style's definition.
    auto root = create("Item { Theme.inherit: false }");
    QVERIFY(root);
    // The style's colour and not the native #31363b: the defaults handed out above must not have
    // been kept as the definition for the whole process.
    QCOMPARE(themeOf(root.get())->textColor(), QColor(QStringLiteral("#100001")));
    // The engine-less theme keeps working.
    theme->setColorSet(PlatformTheme::Complementary);
    // Asks only for some valid colour; which definition serves this theme from now on is left
    // open.
    QVERIFY(theme->textColor().isValid());
}

// Uses engines of its own instead of m_qml, because it has to destroy one in the middle of the
// test. Each engine gets a different text colour, so a colour tells which engine's definition it
// came from.
void TestBasicTheme::definitionFollowsItsEngine()
{
    const auto makeEngine = [](const char *textColor) {
        auto engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral(TORVANE_QML_IMPORT_DIR));
        // Must be set before the engine's first item, because creating that item loads the style
        // file, which reads this property.
        engine->rootContext()->setContextProperty(QStringLiteral("themeTextColor"), QString::fromLatin1(textColor));
        return engine;
    };
    const auto makeItem = [](QQmlEngine *engine) {
        QQmlComponent component(engine);
        component.setData(imports + "Item { Theme.inherit: false }", QUrl(QStringLiteral("qrc:/test/Item.qml")));
        std::unique_ptr<QObject> item(component.create());
        if (item) {
            // Keeps the item out of the engine's garbage collection. The unique_ptr alone decides
            // when it goes, which may be after the engine.
            QQmlEngine::setObjectOwnership(item.get(), QQmlEngine::CppOwnership);
        }
        return item;
    };

    auto first = makeEngine("#aa0000");
    auto firstItem = makeItem(first.get());
    // Kept on purpose beyond the life of its engine.
    auto outliving = makeItem(first.get());
    QVERIFY(firstItem && outliving);
    QCOMPARE(themeOf(firstItem.get())->textColor(), QColor(QStringLiteral("#aa0000")));
    firstItem.reset();
    // The definition goes with the engine that created it.
    first.reset();

    // An item that outlives its engine falls back to the native defaults.
    PlatformTheme *outlivingTheme = themeOf(outliving.get());
    // Changing the colour set makes the theme fetch its colours again, now that the old definition
    // is gone.
    outlivingTheme->setColorSet(PlatformTheme::View);
    QCOMPARE(outlivingTheme->textColor(), QColor(QStringLiteral("#31363b")));
    // Among the native defaults only View has this background, so it shows that the new colour set
    // took effect as well.
    QCOMPARE(outlivingTheme->backgroundColor(), QColor(QStringLiteral("#fcfcfc")));

    // The next engine loads a fresh definition, whose changes refresh the themes.
    auto second = makeEngine("#0000bb");
    auto secondItem = makeItem(second.get());
    QVERIFY(secondItem);
    PlatformTheme *secondTheme = themeOf(secondItem.get());
    QCOMPARE(secondTheme->textColor(), QColor(QStringLiteral("#0000bb")));
    // Changed after the load, to prove that the fresh definition is connected to the themes and
    // not merely read once.
    second->rootContext()->setContextProperty(QStringLiteral("themeTextColor"), QStringLiteral("#00bb00"));
    QCOMPARE(secondTheme->textColor(), QColor(QStringLiteral("#00bb00")));

    secondItem.reset();
    second.reset();
    // Released last, when both engines are already gone.
    outliving.reset();
}

// Reads the expected colours from Material itself, in the same document as the themes, so the test
// holds whatever palette Material uses. The light and dark objects are the references; the items
// are the themes compared with them.
void TestBasicTheme::materialStyleFile()
{
    checkFirstLoad({}, {});

    auto root = create(R"(
import QtQuick.Controls.Material
Item {
    property QtObject light: QtObject {
        property color foreground: Material.foreground
        property color background: Material.backgroundColor
        property color dialog: Material.dialogColor
        property color highlightedButton: Material.highlightedButtonColor
        property color button: Material.buttonColor
        property color accent: Material.accentColor
    }
    property QtObject dark: QtObject {
        Material.theme: Material.Dark
        property color foreground: Material.foreground
        property color tooltip: Material.tooltipColor
        property color background: Material.backgroundColor
    }
    Item { objectName: "window"; Theme.inherit: false }
    Item { objectName: "view"; Theme.inherit: false; Theme.colorSet: Theme.View }
    Item { objectName: "button"; Theme.inherit: false; Theme.colorSet: Theme.Button }
    Item { objectName: "tooltip"; Theme.inherit: false; Theme.colorSet: Theme.Tooltip }
    Item {
        objectName: "synced"
        Theme.inherit: false
        Theme.colorSet: Theme.Complementary
        property color materialForeground: Material.foreground
        property color materialBackground: Material.background
        property color materialAccent: Material.accent
        property int materialTheme: Material.theme
    }
})");
    QVERIFY(root);
    const auto light = root->property("light").value<QObject *>();
    const auto dark = root->property("dark").value<QObject *>();
    const auto lightColor = [light](const char *name) {
        return light->property(name).value<QColor>();
    };

    const PlatformTheme *window = themeOf(child(root.get(), "window"));
    QCOMPARE(window->textColor(), lightColor("foreground"));
    QCOMPARE(window->backgroundColor(), lightColor("background"));
    QCOMPARE(window->hoverColor(), lightColor("highlightedButton"));
    QCOMPARE(window->highlightColor(), lightColor("accent"));
    QCOMPARE(window->linkColor(), QColor(QStringLiteral("#2980B9")));
    QVERIFY(fuzzyEqual(window->disabledTextColor().alphaF(), 0.6));
    // rgb() leaves out the alpha, which the line above has checked on its own.
    QCOMPARE(window->disabledTextColor().rgb(), lightColor("foreground").rgb());

    const PlatformTheme *view = themeOf(child(root.get(), "view"));
    QCOMPARE(view->backgroundColor(), lightColor("dialog"));
    // A factor of 105 divides the brightness by 1.05, a little under 5 percent darker.
    QCOMPARE(view->alternateBackgroundColor(), lightColor("dialog").darker(105));

    const PlatformTheme *button = themeOf(child(root.get(), "button"));
    QCOMPARE(button->backgroundColor(), lightColor("button"));
    QCOMPARE(button->hoverColor(), lightColor("highlightedButton"));

    // The tooltip colours come from the dark-theme source.
    const PlatformTheme *tooltip = themeOf(child(root.get(), "tooltip"));
    QCOMPARE(tooltip->textColor(), dark->property("foreground").value<QColor>());
    QCOMPARE(tooltip->backgroundColor(), dark->property("tooltip").value<QColor>());

    // An item whose own theme changes colours gets them as its Material colours.
    QQuickItem *syncedItem = child(root.get(), "synced");
    PlatformTheme *synced = themeOf(syncedItem);
    // Complementary takes its background from the dark reference, so the item starts out with dark
    // Material colours.
    QCOMPARE(synced->backgroundColor(), dark->property("background").value<QColor>());
    // Catches only what the changes below log, not the loading of the document.
    LogCatcher log;
    synced->setCustomTextColor(QColor(QStringLiteral("#123456")));
    synced->setCustomHighlightColor(QColor(QStringLiteral("#654321")));
    QCOMPARE(syncedItem->property("materialForeground").value<QColor>(), QColor(QStringLiteral("#123456")));
    QCOMPARE(syncedItem->property("materialBackground").value<QColor>(), synced->backgroundColor());
    QCOMPARE(syncedItem->property("materialAccent").value<QColor>(), QColor(QStringLiteral("#654321")));
    QCOMPARE(syncedItem->property("materialTheme").toInt(), 1); // Material.Dark
    // Back to a light colour set: the Material theme must switch along with the colours.
    synced->setColorSet(PlatformTheme::Window);
    QCOMPARE(syncedItem->property("materialTheme").toInt(), 0); // Material.Light
    QCOMPARE(describe(log.all()), QStringList());
}

void TestBasicTheme::syncOncePerRefresh_data()
{
    QTest::addColumn<bool>("changeGroup");
    // Window to View changes four of the five colours of the set.
    QTest::newRow("colour set") << false;
    // Disabled tints every colour.
    QTest::newRow("colour group") << true;
}

// A refresh changes many colours of the shared data, one colour event each;
// every theme sharing it runs the style's sync handler once, when the refresh
// is over, with the final colours.
void TestBasicTheme::syncOncePerRefresh()
{
    QFETCH(bool, changeGroup);
    // Each of the four items uses Theme, so each has a theme of its own to be counted. Only the
    // owner and the leaf expose their Material colours for the final comparison.
    auto root = create(R"(
import QtQuick.Controls.Material
Item {
    objectName: "owner"
    Theme.inherit: false
    property color materialForeground: Material.foreground
    property color materialBackground: Material.background
    Item {
        objectName: "middle"
        property color text: Theme.textColor
        Item {
            objectName: "leaf"
            property color text: Theme.textColor
            property color materialForeground: Material.foreground
            property color materialBackground: Material.background
        }
    }
    Item { objectName: "sibling"; property color text: Theme.textColor }
})");
    QVERIFY(root);
    const QList<QQuickItem *> items = {qobject_cast<QQuickItem *>(root.get()), child(root.get(), "middle"), child(root.get(), "leaf"),
                                       child(root.get(), "sibling")};
    PlatformTheme *owner = themeOf(items.constFirst());
    // Every theme shares the owner's data once the custom colour reaches it.
    const QColor custom(QStringLiteral("#123456"));
    owner->setCustomTextColor(custom);
    for (QQuickItem *item : items) {
        // Waits, because the inherited data may reach the other themes only after some events have
        // been processed.
        QTRY_COMPARE(themeOf(item)->textColor(), custom);
    }

    // The loaded definition belongs to the engine.
    auto definition = m_qml->engine()->findChild<BasicThemeDefinition *>(QString(), Qt::FindDirectChildrenOnly);
    // Without a sync handler in the style file, the count below would say nothing about this
    // behaviour.
    QVERIFY(definition && definition->hasSyncHandler());
    // Starts after the custom colour has settled, so the syncs it caused are not counted.
    QSignalSpy syncs(definition, &BasicThemeDefinition::sync);
    const QColor background = owner->backgroundColor();
    if (changeGroup) {
        owner->setColorGroup(PlatformTheme::Disabled);
    } else {
        owner->setColorSet(PlatformTheme::View);
    }
    // Makes sure that there was a refresh at all. No events are processed between the change and
    // the count, so the syncs must have run by the time the setter returned.
    QVERIFY(owner->backgroundColor() != background);

    QHash<QQuickItem *, int> counts;
    for (const QList<QVariant> &arguments : std::as_const(syncs)) {
        // The signal's first argument is the item to be synced, which gives a count per item.
        ++counts[arguments.constFirst().value<QQuickItem *>()];
    }
    for (QQuickItem *item : items) {
        // An item that was never synced counts as 0 and fails too.
        QCOMPARE(counts.value(item), 1);
    }
    // Together with the counts of 1, a total of 4 rules out syncs for other items.
    QCOMPARE(syncs.size(), items.size());
    // The owner and the leaf, the two items with Material properties to read.
    for (QQuickItem *item : {items.constFirst(), items.at(2)}) {
        QCOMPARE(item->property("materialBackground").value<QColor>(), owner->backgroundColor());
        // The custom text colour must survive both changes, untinted even in the Disabled group.
        QCOMPARE(item->property("materialForeground").value<QColor>(), custom);
    }
}

// Takes the expected colours from SystemPalette objects in the same document, so it does not
// depend on the desktop's actual palette.
void TestBasicTheme::desktopStyleFile()
{
    checkFirstLoad({}, {});

    auto root = create(R"(Item {
    property SystemPalette active: SystemPalette { colorGroup: SystemPalette.Active }
    property SystemPalette disabled: SystemPalette { colorGroup: SystemPalette.Disabled }
    Item { objectName: "window"; Theme.inherit: false }
    Item { objectName: "view"; Theme.inherit: false; Theme.colorSet: Theme.View }
    Item { objectName: "button"; Theme.inherit: false; Theme.colorSet: Theme.Button }
    Item { objectName: "complementary"; Theme.inherit: false; Theme.colorSet: Theme.Complementary }
})");
    QVERIFY(root);
    const auto active = root->property("active").value<QObject *>();
    // Looks up a role of the active palette by its QML name; a misspelled role gives an invalid
    // colour.
    const auto color = [active](const char *name) {
        return active->property(name).value<QColor>();
    };

    const PlatformTheme *window = themeOf(child(root.get(), "window"));
    QCOMPARE(window->textColor(), color("windowText"));
    QCOMPARE(window->backgroundColor(), color("window"));
    QCOMPARE(window->alternateBackgroundColor(), color("window").darker(105));
    QCOMPARE(window->highlightColor(), color("highlight"));
    QCOMPARE(window->highlightedTextColor(), color("highlightedText"));
    QCOMPARE(window->disabledTextColor(), root->property("disabled").value<QObject *>()->property("windowText").value<QColor>());
    QCOMPARE(window->defaultFont(), QGuiApplication::font());

    const PlatformTheme *view = themeOf(child(root.get(), "view"));
    QCOMPARE(view->textColor(), color("text"));
    QCOMPARE(view->backgroundColor(), color("base"));
    QCOMPARE(view->alternateBackgroundColor(), color("alternateBase"));

    const PlatformTheme *button = themeOf(child(root.get(), "button"));
    QCOMPARE(button->textColor(), color("buttonText"));
    QCOMPARE(button->backgroundColor(), color("button"));

    const PlatformTheme *complementary = themeOf(child(root.get(), "complementary"));
    // Complementary is View turned around: the palette's base colour becomes the text and its text
    // colour the background.
    QCOMPARE(complementary->textColor(), color("base"));
    QCOMPARE(complementary->backgroundColor(), color("text"));
}

// The file loads but its root is of the wrong type: one warning, then the native defaults. The
// second item shows that the fallback also serves themes created later, as do the second items of
// the next two tests.
void TestBasicTheme::fileNotADefinition()
{
    checkFirstLoad({QStringLiteral("Invalid Theme file, using default Basic theme.")}, {});
    auto root = create("Item { Theme.inherit: false }");
    QCOMPARE(themeOf(root.get())->textColor(), QColor(QStringLiteral("#31363b")));
}

// The file compiles but its object can't be created, so the QML error comes before the general
// warning. The error contains the line and column in the style file, so an edit to that file may
// need a change here.
void TestBasicTheme::fileFailsToCreate()
{
    checkFirstLoad({QStringLiteral("qrc:/qt/qml/org/halvex/torvane/styles/TestCreateError/Theme.qml:6:5: Required property level was not initialized"),
                    QStringLiteral("Invalid Theme file, using default Basic theme.")},
                   {});
    auto root = create("Item { Theme.inherit: false }");
    QCOMPARE(themeOf(root.get())->textColor(), QColor(QStringLiteral("#31363b")));
}

// A file that doesn't compile is treated as if there were none: no warning beyond the plugin's,
// only the debug message.
void TestBasicTheme::fileFailsToCompile()
{
    checkFirstLoad({}, {QStringLiteral("No Theme file found, using default Basic theme")});
    auto root = create("Item { Theme.inherit: false }");
    QCOMPARE(themeOf(root.get())->textColor(), QColor(QStringLiteral("#31363b")));
}

QTEST_MAIN(TestBasicTheme)

#include "tst_basictheme.moc"
