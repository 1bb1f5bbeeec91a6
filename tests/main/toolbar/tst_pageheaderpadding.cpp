/*
 * Checks the left and right paddings of a page header against numbers worked out by hand. A table
 * of geometries is run once per layout direction: each row builds the QML scene, pushes the
 * numbers in as root properties and reads the paddings back from the loaded header. The layout
 * direction is application-wide state, so it is set before the scene is built and put back after
 * each row. A separate test loads the header without a page row and checks its fallback values.
 */
#include "qmlfixture.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlProperty>
#include <QTest>
#include <memory>

// The paddings by which a page header keeps clear of the room the global
// toolbar strip reserves at its page row's edges, in both layout directions.
class tst_PageHeaderPadding : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void paddings_data();
    void paddings();
    void fallbacksWithoutPageRow();
};

namespace
{
// A page row whose style group is replaced by one with the strip's reserved
// room, and a page over it; the header under test is the module's own file.
const QByteArray scene = R"(
import QtQuick
import org.halvex.torvane
import org.halvex.torvane.platform

Item {
    id: scene

    property int rowX
    property int rowWidth
    property int pageX
    property int pageWidth
    property int headerWidth
    property string title
    property int reservedLeft
    property int reservedRight
    readonly property Item header: headerLoader.item
    readonly property int smallSpacing: Units.smallSpacing

    width: 2000
    height: 200

    PageRow {
        id: row
        x: scene.rowX
        width: scene.rowWidth
        height: 100

        readonly property QtObject globalToolBar: QtObject {
            readonly property int leftReservedSpace: scene.reservedLeft
            readonly property int rightReservedSpace: scene.reservedRight
            readonly property int titleLeftPadding: 18
            readonly property int minimumHeight: 0
            readonly property int maximumHeight: 40
            readonly property int preferredHeight: 40
            readonly property bool separatorVisible: true
            readonly property int colorSet: Theme.Header
            readonly property bool hideWhenTouchScrolling: false
            readonly property int actualStyle: ApplicationHeaderStyle.ToolBar
        }
    }

    Page {
        id: page
        x: scene.pageX
        width: scene.pageWidth
        height: 100
        title: scene.title
    }

    Loader {
        id: headerLoader
        width: scene.headerWidth
        Component.onCompleted: setSource("qrc:/qt/qml/org/halvex/torvane/private/globaltoolbar/AbstractPageHeader.qml",
                                         { pageRow: row, page: page })
    }
}
)";
}

// Runs after every data row, also when a failed check has left the test function early, so a
// right-to-left row can't leak into the next one.
void tst_PageHeaderPadding::cleanup()
{
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

void tst_PageHeaderPadding::paddings_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    // Measured from the side where reading starts, so one number serves both directions;
    // paddings() turns it into an x position.
    QTest::addColumn<int>("pageOffset"); // from the row's leading edge to the page's leading edge
    QTest::addColumn<int>("pageWidth");
    QTest::addColumn<int>("headerWidth");
    QTest::addColumn<QString>("title");
    // Expected paddings: a fixed part plus that many small spacings.
    QTest::addColumn<int>("left");
    // Kept apart from the fixed part because the spacing comes from Units and is known only at run
    // time.
    QTest::addColumn<int>("leftSpacings");
    QTest::addColumn<int>("right");

    // R = 50, Q = 30, title padding 18; the row is 800 wide.
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        const char *name = direction == Qt::LeftToRight ? "ltr" : "rtl";
        // Starts a row with its direction already filled in, so the values that follow begin at
        // pageOffset. They must match the column types in order.
        const auto row = [&](const char *tag) -> QTestData & {
            return QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(name), QLatin1String(tag)))) << direction;
        };
        row("at the leading edge") << 0 << 400 << 400 << QStringLiteral("A") << 50 << 1 << 0;
        // The header is 80 wide, so the reserved 50 plus a spacing is cut to 80 / 2 = 40, with no
        // spacing on top.
        row("at the leading edge, capped at half the width") << 0 << 400 << 80 << QStringLiteral("A") << 40 << 0 << 0;
        // The page starts 40 into the reserved 50, which leaves 10 to clear, plus one spacing.
        row("partly under the reserved room") << 40 << 300 << 300 << QString() << 10 << 1 << 0;
        row("beyond the reserved room, untitled") << 300 << 300 << 300 << QString() << 0 << 0 << 0;
        row("beyond the reserved room, titled") << 300 << 300 << 300 << QStringLiteral("A") << 18 << 0 << 0;
        row("at the trailing edge") << 400 << 400 << 400 << QString() << 0 << 0 << 30;
        // The page ends at 390 + 400 = 790, 10 short of the row's end, so 30 - 10 = 20 remain to
        // clear.
        row("ending inside the trailing room") << 390 << 400 << 400 << QString() << 0 << 0 << 20;
        row("whole row") << 0 << 800 << 800 << QString() << 50 << 1 << 30;
    }
}

void tst_PageHeaderPadding::paddings()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(int, pageOffset);
    QFETCH(int, pageWidth);
    QFETCH(int, headerWidth);
    QFETCH(QString, title);
    QFETCH(int, left);
    QFETCH(int, leftSpacings);
    QFETCH(int, right);

    QGuiApplication::setLayoutDirection(direction);
    // Declared before the root so that the root is destroyed first, while the fixture still
    // exists.
    QmlFixture fixture;
    std::unique_ptr<QObject> root(fixture.create(scene));
    QVERIFY(root);
    const int rowX = 100;
    const int rowWidth = 800;
    // The same geometry seen from the other side in a right-to-left layout.
    const int pageX = direction == Qt::LeftToRight ? rowX + pageOffset : rowX + rowWidth - pageOffset - pageWidth;
    // With offset 40 and width 300, pageX is 140 left to right, and 100 + 800 - 40 - 300 = 560
    // right to left. The page then ends at 860, again 40 from the row's edge at 900.
    root->setProperty("rowX", rowX);
    root->setProperty("rowWidth", rowWidth);
    root->setProperty("pageX", pageX);
    root->setProperty("pageWidth", pageWidth);
    root->setProperty("headerWidth", headerWidth);
    root->setProperty("title", title);
    root->setProperty("reservedLeft", 50);
    root->setProperty("reservedRight", 30);

    auto *header = root->property("header").value<QObject *>();
    QVERIFY(header);
    const int s = root->property("smallSpacing").toInt();
    // With a spacing of 0 the rows could not tell a padding with the spacing from one without it.
    QVERIFY(s > 0);
    // The expected numbers don't depend on the direction, so leftPadding is checked as the padding
    // at the leading edge.
    QCOMPARE(header->property("leftPadding").toInt(), left + leftSpacings * s);
    QCOMPARE(header->property("rightPadding").toInt(), right);
}

void tst_PageHeaderPadding::fallbacksWithoutPageRow()
{
    QmlFixture fixture;
    std::unique_ptr<QObject> header(fixture.create(R"(
import QtQuick
Loader {
    Component.onCompleted: setSource("qrc:/qt/qml/org/halvex/torvane/private/globaltoolbar/AbstractPageHeader.qml")
}
)"));
    QVERIFY(header);
    // The root here is the Loader; the header is the item it loaded.
    auto *item = header->property("item").value<QObject *>();
    QVERIFY(item);
    // Uses the header's own engine, so that the expected sizes are read from the same Units as the
    // header sees.
    QQmlComponent units(fixture.engine());
    units.setData("import QtQuick\nimport org.halvex.torvane.platform\nQtObject { property int s: Units.smallSpacing; property int medium: Units.iconSizes.medium }",
                  QUrl(QStringLiteral("qrc:/test/Units.qml")));
    std::unique_ptr<QObject> values(units.create());
    QVERIFY(values);
    const int s = values->property("s").toInt();
    QCOMPARE(item->property("leftPadding").toInt(), s);
    QCOMPARE(item->property("rightPadding").toInt(), 0);
    QCOMPARE(item->property("minimumHeight").toInt(), values->property("medium").toInt() + 2 * s);
    QCOMPARE(item->property("preferredHeight").toInt(), item->property("minimumHeight").toInt());
    QCOMPARE(item->property("separatorVisible").toBool(), true);
}

QTEST_MAIN(tst_PageHeaderPadding)
#include "tst_pageheaderpadding.moc"
