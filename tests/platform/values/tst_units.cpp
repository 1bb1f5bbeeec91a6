/*
 * Checks Units, which holds spacings, durations and a corner radius, and the IconSizes object it
 * owns, whose label size follows the application font. Setters are reached through a table by
 * property name, so that one test body can serve many rows. Font changes act on the whole
 * application, and cleanup() restores the font after each test. The last group of tests goes
 * through Units::create() and the QML singleton, where a theme name set on the engine decides
 * between plain units and those of a test plugin.
 */
#include <iconsizes.h>
#include <units.h>

#include "logcatcher.h"
#include "qmlfixture.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <map>
#include <memory>

using Torvane::Platform::IconSizes;
using Torvane::Platform::Units;

namespace
{
// The standard size a label height falls to, written out independently of the library.
int expectedRounding(int size)
{
    // Each band falls to its lower end: 21 gives 16, 22 stays 22, and 47 gives 32.
    if (size >= 16 && size <= 21) {
        return 16;
    }
    if (size >= 22 && size <= 31) {
        return 22;
    }
    if (size >= 32 && size <= 47) {
        return 32;
    }
    if (size >= 48 && size <= 63) {
        return 48;
    }
    // Below 16 and from 64 up nothing is rounded: 15 stays 15 and 100 stays 100.
    return size;
}

using Setter = std::function<void(Units *, const QVariant &)>;

// Maps a property name to its C++ setter. The properties are read-only to the meta-object system,
// so QObject::setProperty() could not change them. The table is built on the first call and shared
// afterwards. The tests look names up with at(), which throws for a name without an entry, so a
// new row needs an entry here too.
const std::map<QString, Setter> &setters()
{
    static const std::map<QString, Setter> table = {
        {QStringLiteral("gridUnit"), [](Units *u, const QVariant &v) { u->setGridUnit(v.toInt()); }},
        {QStringLiteral("smallSpacing"), [](Units *u, const QVariant &v) { u->setSmallSpacing(v.toInt()); }},
        {QStringLiteral("mediumSpacing"), [](Units *u, const QVariant &v) { u->setMediumSpacing(v.toInt()); }},
        {QStringLiteral("largeSpacing"), [](Units *u, const QVariant &v) { u->setLargeSpacing(v.toInt()); }},
        {QStringLiteral("veryLongDuration"), [](Units *u, const QVariant &v) { u->setVeryLongDuration(v.toInt()); }},
        {QStringLiteral("longDuration"), [](Units *u, const QVariant &v) { u->setLongDuration(v.toInt()); }},
        {QStringLiteral("shortDuration"), [](Units *u, const QVariant &v) { u->setShortDuration(v.toInt()); }},
        {QStringLiteral("veryShortDuration"), [](Units *u, const QVariant &v) { u->setVeryShortDuration(v.toInt()); }},
        {QStringLiteral("humanMoment"), [](Units *u, const QVariant &v) { u->setHumanMoment(v.toInt()); }},
        {QStringLiteral("toolTipDelay"), [](Units *u, const QVariant &v) { u->setToolTipDelay(v.toInt()); }},
        {QStringLiteral("cornerRadius"), [](Units *u, const QVariant &v) { u->setcornerRadius(v.toReal()); }},
    };
    return table;
}

// Changes the application font so that its metrics differ from the current ones.
void changeApplicationFont()
{
    QFont font = QGuiApplication::font();
    // pixelSize() is -1 for a font whose size was given in points; 12 is then taken as the
    // starting value.
    const int size = font.pixelSize() > 0 ? font.pixelSize() : 12;
    // Always gives a pixel size other than the one before: 12 becomes 19, and 40 goes back to 12.
    // The font is restored by cleanup(), not here.
    font.setPixelSize(size == 40 ? 12 : size + 7);
    QGuiApplication::setFont(font);
}

// Records whether an event reached it after every filter installed later.
class EventProbe : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ApplicationFontChange) {
            ++fontChanges;
        }
        // The probe only watches; returning true would stop the font change from reaching the
        // application object.
        return false;
    }
    int fontChanges = 0;
};

// Fetches the engine's own instance of a QML singleton. qmlTypeId() gives a negative id when no
// such type is registered, and the result is then null, which the caller has to check. The
// instance is not the caller's to delete.
template<typename T>
T *platformSingleton(QQmlEngine *engine, const char *name)
{
    const int id = qmlTypeId("org.halvex.torvane.platform", 2, 0, name);
    return id < 0 ? nullptr : engine->singletonInstance<T *>(id);
}
}

// Tests with a table run once per row, and initTestCase() runs once before them all. Units objects
// made on the stack take the application font as they find it, so the font must be back in place
// before the next row.
class tst_Units : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The plugin directory comes from the build. It has to be on the library path before a
        // test calls Units::create() with a theme that the test plugin serves.
        QCoreApplication::addLibraryPath(QStringLiteral(TESTUNITS_PLUGIN_DIR));
        m_originalFont = QGuiApplication::font();
    }

    void cleanup()
    {
        // Runs after failures too. Without it, later tests would measure their labels with a font
        // left behind by an earlier one.
        QGuiApplication::setFont(m_originalFont);
    }

    // The expected values are QVariants so that each row also fixes the property's type. A name
    // beginning with "iconSizes." is looked up on the IconSizes object instead of on Units.
    void defaults_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("gridUnit") << "gridUnit" << QVariant(18);
        QTest::newRow("smallSpacing") << "smallSpacing" << QVariant(4);
        QTest::newRow("mediumSpacing") << "mediumSpacing" << QVariant(6);
        QTest::newRow("largeSpacing") << "largeSpacing" << QVariant(8);
        QTest::newRow("veryLongDuration") << "veryLongDuration" << QVariant(400);
        QTest::newRow("longDuration") << "longDuration" << QVariant(200);
        QTest::newRow("shortDuration") << "shortDuration" << QVariant(100);
        QTest::newRow("veryShortDuration") << "veryShortDuration" << QVariant(50);
        QTest::newRow("humanMoment") << "humanMoment" << QVariant(2000);
        QTest::newRow("toolTipDelay") << "toolTipDelay" << QVariant(700);
        // Written as 5.0 to make it a double; an int 5 would fail the type check in defaults().
        QTest::newRow("cornerRadius") << "cornerRadius" << QVariant(5.0);
        QTest::newRow("iconSizes.small") << "iconSizes.small" << QVariant(16);
        QTest::newRow("iconSizes.smallMedium") << "iconSizes.smallMedium" << QVariant(22);
        QTest::newRow("iconSizes.medium") << "iconSizes.medium" << QVariant(32);
        QTest::newRow("iconSizes.large") << "iconSizes.large" << QVariant(48);
        QTest::newRow("iconSizes.huge") << "iconSizes.huge" << QVariant(64);
        QTest::newRow("iconSizes.enormous") << "iconSizes.enormous" << QVariant(128);
    }

    void defaults()
    {
        QFETCH(QString, property);
        QFETCH(QVariant, expected);
        Units units(nullptr);
        QObject *object = &units;
        QString name = property;
        if (name.startsWith(QLatin1String("iconSizes."))) {
            object = units.iconSizes();
            // "iconSizes." is 10 characters long, so "iconSizes.small" becomes "small".
            name = name.mid(10);
        }
        const QVariant value = object->property(name.toLatin1().constData());
        QVERIFY2(value.isValid(), qPrintable(property));
        // Types are compared on their own because QVariant converts between number types when
        // comparing: an int 5 and a double 5.0 count as equal.
        QCOMPARE(value.metaType(), expected.metaType());
        QCOMPARE(value, expected);
    }

    void iconSizesBelongToUnits()
    {
        // Made on the heap so that the test can delete it and then look at what became of the
        // child.
        auto units = new Units(nullptr);
        QPointer<IconSizes> sizes = units->iconSizes();
        QVERIFY(sizes);
        QCOMPARE(sizes->parent(), units);
        QCOMPARE(units->property("iconSizes").value<IconSizes *>(), sizes.data());
        delete units;
        // QPointer turns null when its object is destroyed, so this shows that the icon sizes go
        // together with their Units. Code that keeps the pointer must not outlive the Units.
        QVERIFY(!sizes);
    }

    // The rows sit on both sides of each step: 15 and 16, 21 and 22, 31 and 32, 47 and 48, 63 and
    // 64. Zero, negative numbers and the two ends of the int range come back unchanged, and so do
    // 100, 127, 128 and 200.
    void roundedIconSize_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("expected");
        QTest::newRow("most negative") << std::numeric_limits<int>::min() << std::numeric_limits<int>::min();
        QTest::newRow("-5") << -5 << -5;
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("15") << 15 << 15;
        QTest::newRow("16") << 16 << 16;
        QTest::newRow("21") << 21 << 16;
        QTest::newRow("22") << 22 << 22;
        QTest::newRow("31") << 31 << 22;
        QTest::newRow("32") << 32 << 32;
        QTest::newRow("47") << 47 << 32;
        QTest::newRow("48") << 48 << 48;
        QTest::newRow("63") << 63 << 48;
        QTest::newRow("64") << 64 << 64;
        QTest::newRow("100") << 100 << 100;
        QTest::newRow("127") << 127 << 127;
        QTest::newRow("128") << 128 << 128;
        QTest::newRow("200") << 200 << 200;
        QTest::newRow("largest") << std::numeric_limits<int>::max() << std::numeric_limits<int>::max();
    }

    void roundedIconSize()
    {
        QFETCH(int, size);
        QFETCH(int, expected);
        Units units(nullptr);
        QCOMPARE(units.iconSizes()->roundedIconSize(size), expected);

        // The same through the meta-object system, as QML calls it.
        int viaMeta = -1;
        // viaMeta starts at -1, which no row expects, so a call that left the return value
        // unwritten would be noticed.
        QVERIFY(QMetaObject::invokeMethod(units.iconSizes(), "roundedIconSize", Q_RETURN_ARG(int, viaMeta), Q_ARG(int, size)));
        QCOMPARE(viaMeta, expected);
    }

    void sizeForLabelsFollowsTheFont_data()
    {
        QTest::addColumn<int>("pixelSize");
        for (int pixelSize : {6, 11, 14, 17, 20, 26, 33, 45, 60}) {
            QTest::addRow("%dpx", pixelSize) << pixelSize;
        }
    }

    // Builds the Units under the original font and then changes the font, so the size has to be
    // updated through the change and cannot just come from construction.
    void sizeForLabelsFollowsTheFont()
    {
        QFETCH(int, pixelSize);
        Units units(nullptr);
        QSignalSpy spy(units.iconSizes(), &IconSizes::sizeForLabelsChanged);

        QFont font = m_originalFont;
        font.setPixelSize(pixelSize);
        QGuiApplication::setFont(font);
        // The count is checked right after setFont() without running an event loop, so the signal
        // has to arrive within that call.
        QCOMPARE(spy.count(), 1);

        const qreal height = QFontMetricsF(QGuiApplication::font()).height();
        // The height is a fraction and is cut, not rounded, before the lookup: 21.9 counts as 21
        // and gives 16, where rounding would give 22.
        QCOMPARE(units.iconSizes()->sizeForLabels(), expectedRounding(int(height)));
        QCOMPARE(units.iconSizes()->property("sizeForLabels").toInt(), expectedRounding(int(height)));
    }

    // Here the font is set before the Units exists, so no font change reaches it and the size has
    // to be right without one.
    void sizeForLabelsFromConstructionFont()
    {
        QFont font = m_originalFont;
        font.setPixelSize(29);
        QGuiApplication::setFont(font);
        Units units(nullptr);
        const qreal height = QFontMetricsF(font).height();
        QCOMPARE(units.iconSizes()->sizeForLabels(), expectedRounding(int(height)));
    }

    // Changing the grid unit or one of the three spacings makes the units custom, and a later font
    // change is then no longer announced by the icon sizes. Durations, delays and the corner
    // radius do not have this effect.
    void customUnitsStopLabelSizeSignal_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("stillAnnounced");
        // An empty name means that no setter is called, which gives the plain behaviour to compare
        // with.
        QTest::newRow("nothing set") << QString() << QVariant() << true;
        QTest::newRow("gridUnit") << "gridUnit" << QVariant(20) << false;
        QTest::newRow("smallSpacing") << "smallSpacing" << QVariant(3) << false;
        QTest::newRow("mediumSpacing") << "mediumSpacing" << QVariant(7) << false;
        QTest::newRow("largeSpacing") << "largeSpacing" << QVariant(12) << false;
        QTest::newRow("veryLongDuration") << "veryLongDuration" << QVariant(500) << true;
        QTest::newRow("longDuration") << "longDuration" << QVariant(250) << true;
        QTest::newRow("shortDuration") << "shortDuration" << QVariant(120) << true;
        QTest::newRow("veryShortDuration") << "veryShortDuration" << QVariant(60) << true;
        QTest::newRow("humanMoment") << "humanMoment" << QVariant(3000) << true;
        QTest::newRow("toolTipDelay") << "toolTipDelay" << QVariant(900) << true;
        QTest::newRow("cornerRadius") << "cornerRadius" << QVariant(8.5) << true;
        // Only a real change makes the units custom.
        QTest::newRow("gridUnit unchanged") << "gridUnit" << QVariant(18) << true;
    }

    void customUnitsStopLabelSizeSignal()
    {
        QFETCH(QString, property);
        QFETCH(QVariant, value);
        QFETCH(bool, stillAnnounced);

        Units units(nullptr);
        if (!property.isEmpty()) {
            setters().at(property)(&units, value);
        }
        // Held by value, so it keeps the old metrics when the font changes below.
        const QFontMetricsF before = units.fontMetrics();
        // Made after the setter ran, so it counts only what the font change causes.
        QSignalSpy spy(units.iconSizes(), &IconSizes::sizeForLabelsChanged);
        changeApplicationFont();
        QCOMPARE(spy.count(), stillAnnounced ? 1 : 0);
        // The metrics follow the font either way.
        QVERIFY(units.fontMetrics().height() != before.height());
        // For custom units only the signal is held back; fontMetrics() still describes the new
        // font. With gridUnit set to 20 the count above is 0, yet this height has changed.
        QCOMPARE(units.fontMetrics().height(), QFontMetricsF(QGuiApplication::font()).height());
    }

    // Each value differs from the default, or the second step of the test would see no change.
    // Zero is among them, for longDuration and toolTipDelay, and has to be stored as it is.
    void settersEmitOnlyOnChange_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("gridUnit") << "gridUnit" << QVariant(24);
        QTest::newRow("smallSpacing") << "smallSpacing" << QVariant(2);
        QTest::newRow("mediumSpacing") << "mediumSpacing" << QVariant(10);
        QTest::newRow("largeSpacing") << "largeSpacing" << QVariant(12);
        QTest::newRow("veryLongDuration") << "veryLongDuration" << QVariant(800);
        QTest::newRow("longDuration") << "longDuration" << QVariant(0);
        QTest::newRow("shortDuration") << "shortDuration" << QVariant(1);
        QTest::newRow("veryShortDuration") << "veryShortDuration" << QVariant(25);
        QTest::newRow("humanMoment") << "humanMoment" << QVariant(1500);
        QTest::newRow("toolTipDelay") << "toolTipDelay" << QVariant(0);
        QTest::newRow("cornerRadius") << "cornerRadius" << QVariant(2.25);
    }

    // Sets the property to its present value, then to a new one, then to that new one again. Only
    // the middle step may emit, and only the property's own signal.
    void settersEmitOnlyOnChange()
    {
        QFETCH(QString, property);
        QFETCH(QVariant, value);

        Units units(nullptr);
        const QMetaObject *meta = units.metaObject();

        // A spy on every change signal, to see that a setter announces its own property only.
        std::map<QString, std::unique_ptr<QSignalSpy>> spies;
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty p = meta->property(i);
            // Properties without a notify signal, such as iconSizes, get no spy.
            if (p.hasNotifySignal()) {
                spies[QString::fromLatin1(p.name())] = std::make_unique<QSignalSpy>(&units, p.notifySignal());
            }
        }
        // Watched apart from the map, which is filled from the notify signals of properties only.
        QSignalSpy wheelSpy(&units, &Units::wheelScrollLinesChanged);
        // Guards the lookups further down: spies.at() would throw for a property that is missing
        // or has no notify signal.
        QVERIFY(spies.count(property));

        const QVariant initial = units.property(property.toLatin1().constData());
        // Going through the value just read keeps this step independent of the defaults listed in
        // defaults_data().
        setters().at(property)(&units, initial);
        for (const auto &[name, spy] : spies) {
            QVERIFY2(spy->isEmpty(), qPrintable(name));
        }

        setters().at(property)(&units, value);
        QCOMPARE(units.property(property.toLatin1().constData()), value);
        for (const auto &[name, spy] : spies) {
            // For the gridUnit row, going from 18 to 24 gives one signal from gridUnit and none
            // from the spacings, so a new grid unit does not announce new spacings.
            QCOMPARE(spy->count(), name == property ? 1 : 0);
        }

        setters().at(property)(&units, value);
        QCOMPARE(spies.at(property)->count(), 1);
        QVERIFY(wheelSpy.isEmpty());
    }

    void largeSpacingEdgeCase()
    {
        Units units(nullptr);
        QSignalSpy spy(&units, &Units::largeSpacingChanged);
        units.setLargeSpacing(12);
        QCOMPARE(units.largeSpacing(), 12);
        QCOMPARE(spy.count(), 1);
        units.setLargeSpacing(12);
        QCOMPARE(spy.count(), 1);

        QSignalSpy radiusSpy(&units, &Units::cornerRadiusChanged);
        // 5.0 is already the default radius, so even the first call must stay silent.
        units.setcornerRadius(5.0);
        QVERIFY(radiusSpy.isEmpty());
    }

    // Guards the shape of the two classes as seen by the meta-object system: order of signals,
    // read-only and final properties. No object is needed, since the static meta-objects hold
    // this.
    void propertiesAreReadOnlyAndFinal()
    {
        const QMetaObject *meta = &Units::staticMetaObject;
        QStringList signalNames;
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            if (meta->method(i).methodType() == QMetaMethod::Signal) {
                signalNames.append(QString::fromLatin1(meta->method(i).name()));
            }
        }
        // The unused wheel signal keeps its place in the order the platform plugins build against.
        QCOMPARE(signalNames,
                 QStringList({"gridUnitChanged",
                              "smallSpacingChanged",
                              "mediumSpacingChanged",
                              "largeSpacingChanged",
                              "veryLongDurationChanged",
                              "longDurationChanged",
                              "shortDurationChanged",
                              "veryShortDurationChanged",
                              "humanMomentChanged",
                              "toolTipDelayChanged",
                              "wheelScrollLinesChanged",
                              "cornerRadiusChanged"}));
        QVERIFY(!meta->property(meta->indexOfProperty("iconSizes")).hasNotifySignal());
        // Constant tells QML that the pointer stays the same, so a binding can do without a notify
        // signal. The sizes inside the object may still change.
        QVERIFY(meta->property(meta->indexOfProperty("iconSizes")).isConstant());

        // From propertyOffset() on, so that the writable objectName of QObject is left out.
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty p = meta->property(i);
            QVERIFY2(!p.isWritable(), p.name());
            QVERIFY2(p.isFinal(), p.name());
        }
        const QMetaObject *sizes = &IconSizes::staticMetaObject;
        for (int i = sizes->propertyOffset(); i < sizes->propertyCount(); ++i) {
            const QMetaProperty p = sizes->property(i);
            QVERIFY2(!p.isWritable(), p.name());
            QVERIFY2(p.isFinal(), p.name());
        }
    }

    void eventFilterNeverConsumes()
    {
        // Filters run newest first: the probe, installed before the units, sees
        // only what the units' filter lets through.
        EventProbe probe;
        qApp->installEventFilter(&probe);
        Units units(nullptr);
        QSignalSpy spy(units.iconSizes(), &IconSizes::sizeForLabelsChanged);

        changeApplicationFont();
        // One font change must give one signal, and the probe's count of one shows that the same
        // event was also let through.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(probe.fontChanges, 1);

        QObject *filter = &units;
        QEvent fontChange(QEvent::ApplicationFontChange);
        // Calling the filter by hand skips the application's own delivery, so the probe is not
        // involved. The font itself has not changed this time, yet the event alone raises the
        // count to 2.
        QVERIFY(!filter->eventFilter(qApp, &fontChange));
        QCOMPARE(spy.count(), 2);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QVERIFY(!filter->eventFilter(qApp, &press));
        QEvent user(QEvent::User);
        QVERIFY(!filter->eventFilter(qApp, &user));
        // Still 2: the mouse press and the user event were passed on without touching the label
        // size.
        QCOMPARE(spy.count(), 2);
        qApp->removeEventFilter(&probe);
    }

    void createGivesPlainUnitsWithoutPlugin_data()
    {
        QTest::addColumn<QVariant>("themeName");
        // An invalid QVariant means that the property is not set on the engine at all, which
        // differs from a name that no plugin serves.
        QTest::newRow("no theme property") << QVariant();
        QTest::newRow("unknown theme") << QVariant(QStringLiteral("NoSuchPlatform"));
    }

    void createGivesPlainUnitsWithoutPlugin()
    {
        QFETCH(QVariant, themeName);
        LogCatcher log;
        QQmlEngine engine;
        if (themeName.isValid()) {
            engine.setProperty("_torvaneTheme", themeName);
        }
        // The engine serves both as QML and as script engine, since QQmlEngine derives from
        // QJSEngine.
        Units *units = Units::create(&engine, &engine);
        QVERIFY(units);
        // The engine is the parent and deletes the units, so the test must not.
        QCOMPARE(units->parent(), &engine);
        QCOMPARE(units->gridUnit(), 18);
        // The test plugin leaves this property on the engine when asked; an invalid value means it
        // was not consulted.
        QVERIFY(!engine.property("_testUnitsPluginAsked").isValid());
    }

    void createFromPlugin()
    {
        LogCatcher log;
        QQmlEngine engine;
        engine.setProperty("_torvaneTheme", QStringLiteral("unitsgrid"));
        Units *units = Units::create(&engine, &engine);
        QVERIFY(units);
        // 30 is the plugin's grid unit and 18 the plain default, so the value tells where the
        // units came from.
        QCOMPARE(units->gridUnit(), 30);
        QCOMPARE(engine.property("_testUnitsPluginAsked").toInt(), 1);
    }

    void createFallsBackWhenPluginDeclines()
    {
        LogCatcher log;
        QQmlEngine engine;
        engine.setProperty("_torvaneTheme", QStringLiteral("unitsdecline"));
        Units *units = Units::create(&engine, &engine);
        QVERIFY(units);
        // Taken together with the 18 below, this tells a plugin that was asked and gave nothing
        // from one that was never found.
        QCOMPARE(engine.property("_testUnitsPluginAsked").toInt(), 1);
        QCOMPARE(units->parent(), &engine);
        QCOMPARE(units->gridUnit(), 18);
    }

    void createFallsBackToStylePlugin()
    {
        // The style is read from the environment, so this needs a process started with that
        // variable. In other runs the test is skipped and not failed.
        if (qEnvironmentVariable("QT_QUICK_CONTROLS_STYLE") != QLatin1String("unitsgrid")) {
            QSKIP("runs as its own scenario, with the style from the environment");
        }
        LogCatcher log;
        QQmlEngine engine;
        engine.setProperty("_torvaneTheme", QStringLiteral("NoSuchPlatformForStyle"));
        Units *units = Units::create(&engine, &engine);
        QVERIFY(units);
        // The theme name matches no plugin, so the one request must have come by way of the style
        // name.
        QCOMPARE(engine.property("_testUnitsPluginAsked").toInt(), 1);
        QCOMPARE(units->gridUnit(), 30);
    }

    void qmlSingletonComesFromFactory_data()
    {
        QTest::addColumn<QString>("themeName");
        QTest::addColumn<int>("gridUnit");
        QTest::newRow("plain") << QString() << 18;
        QTest::newRow("plugin") << QStringLiteral("unitsgrid") << 30;
        QTest::newRow("plugin declines") << QStringLiteral("unitsdecline") << 18;
    }

    // Reads the singleton first from QML and then from C++, to show that both reach the same
    // object and that it was made according to the engine's theme name.
    void qmlSingletonComesFromFactory()
    {
        QFETCH(QString, themeName);
        QFETCH(int, gridUnit);

        LogCatcher log;
        QmlFixture fixture;
        if (!themeName.isEmpty()) {
            // Has to be set before the QML below is created, since that is where the singleton is
            // first used and the theme name is read.
            fixture.engine()->setProperty("_torvaneTheme", themeName);
        }
        std::unique_ptr<QObject> root(fixture.create(
            "import QtQml\nimport org.halvex.torvane.platform 2.0\n"
            "QtObject { property QtObject units: Units; property int grid: Units.gridUnit; property int label: Units.iconSizes.sizeForLabels }"));
        QVERIFY(root);
        QCOMPARE(root->property("grid").toInt(), gridUnit);
        auto units = platformSingleton<Units>(fixture.engine(), "Units");
        QVERIFY(units);
        // Both sides must see the same instance. A second one could have equal values and still
        // miss later changes.
        QCOMPARE(root->property("units").value<QObject *>(), units);
        // Parented to the engine, as with a direct call to create(), so the units live as long as
        // the engine does.
        QCOMPARE(units->parent(), fixture.engine());
        QCOMPARE(root->property("label").toInt(), units->iconSizes()->sizeForLabels());
    }

private:
    // Taken once in initTestCase() and not changed after that. The font tests derive their fonts
    // from it, so that only the pixel size differs between rows.
    QFont m_originalFont;
};

// Creates the application object first; the fonts, their metrics and qApp in the tests depend on
// it.
QTEST_MAIN(tst_Units)
#include "tst_units.moc"
