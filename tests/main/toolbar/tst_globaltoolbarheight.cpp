#include "qmlfixture.h"

#include <iconsizes.h>
#include <settings.h>
#include <units.h>

#include <QQmlComponent>
#include <QQmlContext>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using Torvane::Platform::Settings;
using Torvane::Platform::Units;

// The height a page row's global toolbar settings prefer: an icon-sized bar in
// the ToolBar style, a grid-unit-sized one in the others. With the default
// units both come to 40, so the styles are told apart here with custom units
// set through the platform layer, as a platform plugin would.
class tst_GlobalToolBarHeight : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void preferredHeight_data();
    void preferredHeight();
    void followsStyleAndUnits();
    void pageRowGroup();

private:
    // A style group made the way the page row makes it: in a scope where
    // `root` names the row, whose wide mode the automatic style reads.
    struct Group {
        std::unique_ptr<QObject> row;
        std::unique_ptr<QQmlContext> context;
        std::unique_ptr<QObject> group;
    };
    Group makeGroup();

    std::unique_ptr<QmlFixture> m_fixture;
    Units *m_units = nullptr;
    Settings *m_settings = nullptr;
};

namespace
{
const QUrl groupUrl(QStringLiteral("qrc:/qt/qml/org/halvex/torvane/private/globaltoolbar/PageRowGlobalToolBarStyleGroup.qml"));

// ApplicationHeaderStyle values, as QML sees them.
enum Style { Auto = 0, Breadcrumb = 1, Titles = 2, ToolBar = 3, None = 4 };

Settings *settingsOf(QQmlEngine *engine)
{
    const int id = qmlTypeId("org.halvex.torvane.platform", 2, 0, "Settings");
    return id < 0 ? nullptr : engine->singletonInstance<Settings *>(id);
}
}

void tst_GlobalToolBarHeight::init()
{
    m_fixture = std::make_unique<QmlFixture>();
    // Importing the main module registers the platform types and the style enum.
    std::unique_ptr<QObject> importer(m_fixture->create("import QtQml\nimport org.halvex.torvane\nQtObject {}\n"));
    QVERIFY(importer);
    m_units = Units::forEngine(m_fixture->engine());
    QVERIFY(m_units);
    m_settings = settingsOf(m_fixture->engine());
    QVERIFY(m_settings);
    // The style values above are the enum's own.
    std::unique_ptr<QObject> styles(m_fixture->create(
        "import QtQml\nimport org.halvex.torvane\n"
        "QtObject { property var values: [ApplicationHeaderStyle.None, ApplicationHeaderStyle.Breadcrumb,"
        " ApplicationHeaderStyle.Titles, ApplicationHeaderStyle.ToolBar, ApplicationHeaderStyle.Auto] }\n"));
    QVERIFY(styles);
    QCOMPARE(styles->property("values").toList(), (QVariantList{None, Breadcrumb, Titles, ToolBar, Auto}));
}

void tst_GlobalToolBarHeight::cleanup()
{
    m_units = nullptr;
    m_settings = nullptr;
    m_fixture.reset();
}

tst_GlobalToolBarHeight::Group tst_GlobalToolBarHeight::makeGroup()
{
    Group made;
    made.row.reset(m_fixture->create("import QtQml\nQtObject { property bool wideMode: false }\n"));
    if (!made.row) {
        return made;
    }
    made.context = std::make_unique<QQmlContext>(m_fixture->engine()->rootContext());
    made.context->setContextProperty(QStringLiteral("root"), made.row.get());
    QQmlComponent component(m_fixture->engine(), groupUrl);
    made.group.reset(component.create(made.context.get()));
    if (!made.group) {
        QTest::qFail(qPrintable(component.errorString()), __FILE__, __LINE__);
    }
    return made;
}

void tst_GlobalToolBarHeight::preferredHeight_data()
{
    QTest::addColumn<int>("gridUnit");
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("mobile");
    QTest::addColumn<bool>("wideMode");
    QTest::addColumn<int>("actualStyle");
    QTest::addColumn<int>("height");

    // Icon size 32 and spacing 4 throughout: ToolBar is 32 + 8, the others
    // trunc(gridUnit * 1.8 + 8).
    QTest::newRow("grid 20, ToolBar") << 20 << int(ToolBar) << false << false << int(ToolBar) << 40;
    QTest::newRow("grid 20, Titles") << 20 << int(Titles) << false << false << int(Titles) << 44;
    QTest::newRow("grid 20, Breadcrumb") << 20 << int(Breadcrumb) << true << false << int(Breadcrumb) << 44;
    QTest::newRow("grid 20, None") << 20 << int(None) << false << false << int(None) << 44;
    QTest::newRow("grid 20, Auto on the desktop") << 20 << int(Auto) << false << false << int(ToolBar) << 40;
    QTest::newRow("grid 20, Auto on the desktop, wide") << 20 << int(Auto) << false << true << int(ToolBar) << 40;
    QTest::newRow("grid 20, Auto on a phone") << 20 << int(Auto) << true << false << int(Breadcrumb) << 44;
    QTest::newRow("grid 20, Auto on a wide phone") << 20 << int(Auto) << true << true << int(Titles) << 44;
    // 34.2 + 8 is cut to 42; the default 18 gives 40 either way.
    QTest::newRow("grid 19, Titles") << 19 << int(Titles) << false << false << int(Titles) << 42;
    QTest::newRow("grid 19, ToolBar") << 19 << int(ToolBar) << false << false << int(ToolBar) << 40;
    QTest::newRow("grid 18, Titles") << 18 << int(Titles) << false << false << int(Titles) << 40;
    QTest::newRow("grid 18, ToolBar") << 18 << int(ToolBar) << false << false << int(ToolBar) << 40;
}

void tst_GlobalToolBarHeight::preferredHeight()
{
    QFETCH(int, gridUnit);
    QFETCH(int, style);
    QFETCH(bool, mobile);
    QFETCH(bool, wideMode);
    QFETCH(int, actualStyle);
    QFETCH(int, height);

    m_units->setGridUnit(gridUnit);
    m_units->setSmallSpacing(4);
    QCOMPARE(m_units->iconSizes()->medium(), 32);
    m_settings->setIsMobile(mobile);

    Group made = makeGroup();
    QVERIFY(made.group);
    made.row->setProperty("wideMode", wideMode);
    QVERIFY(made.group->setProperty("style", style));

    QCOMPARE(made.group->property("actualStyle").toInt(), actualStyle);
    QCOMPARE(made.group->property("preferredHeight").toInt(), height);
    QCOMPARE(made.group->property("maximumHeight").toInt(), height);
    QCOMPARE(made.group->property("minimumHeight").toInt(), 0);
}

// The height is a live binding: it follows the style, the resolution of Auto
// and the units after the group exists.
void tst_GlobalToolBarHeight::followsStyleAndUnits()
{
    m_units->setGridUnit(20);
    m_settings->setIsMobile(false);
    Group made = makeGroup();
    QVERIFY(made.group);
    QObject *group = made.group.get();
    QSignalSpy heightChanged(group, SIGNAL(preferredHeightChanged()));
    QVERIFY(heightChanged.isValid());

    QVERIFY(group->setProperty("style", int(ToolBar)));
    QCOMPARE(group->property("preferredHeight").toInt(), 40);
    QVERIFY(group->setProperty("style", int(Titles)));
    QCOMPARE(group->property("preferredHeight").toInt(), 44);
    QCOMPARE(group->property("maximumHeight").toInt(), 44);

    // Auto: ToolBar on the desktop; the switch to a phone makes it Breadcrumb.
    QVERIFY(group->setProperty("style", int(Auto)));
    QCOMPARE(group->property("preferredHeight").toInt(), 40);
    m_settings->setIsMobile(true);
    QCOMPARE(group->property("actualStyle").toInt(), int(Breadcrumb));
    QCOMPARE(group->property("preferredHeight").toInt(), 44);
    made.row->setProperty("wideMode", true);
    QCOMPARE(group->property("actualStyle").toInt(), int(Titles));
    QCOMPARE(group->property("preferredHeight").toInt(), 44);

    // A platform that changes its units later: only the grid-unit style moves
    // with the grid unit, both with the spacing.
    m_units->setGridUnit(30);
    QCOMPARE(group->property("preferredHeight").toInt(), 62);
    m_units->setSmallSpacing(6);
    QCOMPARE(group->property("preferredHeight").toInt(), 66);
    m_settings->setIsMobile(false);
    QCOMPARE(group->property("preferredHeight").toInt(), 44);
    QVERIFY(heightChanged.count() >= 6);
}

// The group a real page row makes in its own file, where `root` is the row.
void tst_GlobalToolBarHeight::pageRowGroup()
{
    m_units->setGridUnit(20);
    m_settings->setIsMobile(false);
    std::unique_ptr<QObject> scene(m_fixture->create(R"(
import QtQuick
import org.halvex.torvane

PageRow {
    width: 600
    height: 400
}
)"));
    QVERIFY(scene);
    auto group = scene->property("globalToolBar").value<QObject *>();
    QVERIFY(group);
    QCOMPARE(group->property("style").toInt(), int(None));
    QCOMPARE(group->property("preferredHeight").toInt(), 44);
    QVERIFY(group->setProperty("style", int(ToolBar)));
    QCOMPARE(group->property("preferredHeight").toInt(), 40);
    QVERIFY(group->setProperty("style", int(Auto)));
    QCOMPARE(group->property("preferredHeight").toInt(), 40);
    m_settings->setIsMobile(true);
    QCOMPARE(group->property("actualStyle").toInt(), scene->property("wideMode").toBool() ? int(Titles) : int(Breadcrumb));
    QCOMPARE(group->property("preferredHeight").toInt(), 44);
}

QTEST_MAIN(tst_GlobalToolBarHeight)
#include "tst_globaltoolbarheight.moc"
