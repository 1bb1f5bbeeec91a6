// Layout of a ColumnView: column widths, placement, pinned columns, global
// headers and footers, scrolling (bounded moves, slides, snapping), the
// viewport and the attached properties that follow the view.

#include "columnviewtest.h"

#include <units.h>

#include <QEasingCurve>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QSignalSpy>

#include <cmath>

using Torvane::Platform::Units;

namespace
{
// A view of the given size holding one plain Item per entry of columns, each
// entry being that column's extra QML.
QByteArray viewSource(const QByteArray &viewProperties, const QList<QByteArray> &columns)
{
    // viewProperties and the column entries go into the source verbatim, so they must be valid
    // QML, with properties on one line separated by semicolons. Column i gets the objectName c
    // followed by i, which is how tests find it by name. An empty list gives a view without
    // columns.
    QByteArray source = "import QtQuick\nimport org.halvex.torvane.layouts\nColumnView {\n    id: view\n" + viewProperties + "\n";
    for (int i = 0; i < columns.size(); ++i) {
        source += "    Item { objectName: \"c" + QByteArray::number(i) + "\"; " + columns.at(i) + " }\n";
    }
    return source + "}\n";
}

// Repeats extra once per column. Tests that need one column to differ append to its entry
// afterwards, starting with a semicolon because viewSource() puts the whole entry on a single
// line.
QList<QByteArray> plainColumns(int count, const QByteArray &extra = QByteArray())
{
    QList<QByteArray> columns;
    for (int i = 0; i < count; ++i) {
        columns.append(extra);
    }
    return columns;
}

// Gives access to the Units singleton of this engine, so that a test can write its values and
// watch the view react. qmlTypeId() returns a negative number when the type is not registered;
// that becomes a null pointer here, which the caller has to check before use.
Units *unitsOf(QQmlEngine *engine)
{
    const int id = qmlTypeId("org.halvex.torvane.platform", 2, 0, "Units");
    return id < 0 ? nullptr : engine->singletonInstance<Units *>(id);
}

// A marker rather than a width: columnWidths() leaves the reserved space unwritten when it meets
// this value. A row therefore cannot use -1 as a real reserved space, while 0 remains an ordinary
// value that gets written.
constexpr qreal Follow = -1;
}

// Each test builds its own ViewHarness, so views and columns are not shared between tests; the
// layout direction is application-wide and is the state that has to be put back. A function ending
// in _data supplies the rows for the test of the same name, and the order of its addColumn() calls
// must match the order of the values streamed into each row.
class TestColumnViewLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Qt Test calls init() before each test function and each data row, so a test starts left
        // to right whatever ran before it.
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }

    // A filling column is expected to be max(column width, min(view width - reserved space, view
    // width)) wide. Other columns take the column width or, in dynamic mode, their implicit width,
    // limited to the view width. In single column mode each column is as wide as the view.
    void columnWidths_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<qreal>("viewWidth");
        QTest::addColumn<qreal>("columnWidth");
        QTest::addColumn<QList<qreal>>("implicitWidths");
        // -1 follows the view, 0 and 1 write false and true.
        QTest::addColumn<QList<int>>("fill");
        // Follow keeps the view's column width.
        QTest::addColumn<QList<qreal>>("reserved");
        QTest::addColumn<QList<qreal>>("expected");

        const QList<int> follow3 = {-1, -1, -1};
        const QList<qreal> reserved3 = {Follow, Follow, Follow};
        // Nobody writes a fill flag here, so only the last column fills. Its reserved space
        // follows the column width of 300, which leaves 800 - 300 = 500. The amount does not
        // depend on how many columns stand before it, and the row of columns ends up 1100 wide.
        QTest::newRow("fixed, the last column fills") << int(ColumnView::FixedColumns) << 800.0 << 300.0 << QList<qreal>{0, 0, 0} << follow3 << reserved3
                                                     << QList<qreal>{300, 300, 500};
        QTest::newRow("fixed, no fill") << int(ColumnView::FixedColumns) << 800.0 << 300.0 << QList<qreal>{0, 0, 0} << QList<int>{0, 0, 0} << reserved3
                                        << QList<qreal>{300, 300, 300};
        // The two limits differ. The first column does not fill and is cut to the view's 300. The
        // last one fills: 300 - 400 is negative, so its lower bound, the column width of 400,
        // wins, and that bound is not cut to the view.
        QTest::newRow("fixed, columns wider than the view") << int(ColumnView::FixedColumns) << 300.0 << 400.0 << QList<qreal>{0, 0} << QList<int>{-1, -1}
                                                           << QList<qreal>{Follow, Follow} << QList<qreal>{300, 400};
        QTest::newRow("fixed, rounded half away from zero") << int(ColumnView::FixedColumns) << 800.0 << 250.5 << QList<qreal>{0, 0} << QList<int>{0, 0}
                                                            << QList<qreal>{Follow, Follow} << QList<qreal>{251, 251};
        // Covers the three dynamic cases: 200 is used as it is, 0.5 counts as having no implicit
        // width and falls back to the column width of 300, and 900 is cut to the view's 800.
        QTest::newRow("dynamic") << int(ColumnView::DynamicColumns) << 800.0 << 300.0 << QList<qreal>{200, 0.5, 900} << QList<int>{0, 0, 0} << reserved3
                                 << QList<qreal>{200, 300, 800};
        // Filling takes precedence over the implicit width: the last column asks for 100 but gets
        // 800 - 300 = 500.
        QTest::newRow("dynamic, the last column fills") << int(ColumnView::DynamicColumns) << 800.0 << 300.0 << QList<qreal>{200, 0.5, 100} << follow3
                                                       << reserved3 << QList<qreal>{200, 300, 500};
        // Fill flags of 1, 0 and -1 are mixed on purpose, to show that neither they nor the
        // implicit width of 100 matter in this mode.
        QTest::newRow("single column") << int(ColumnView::SingleColumn) << 800.0 << 300.0 << QList<qreal>{100, 0, 0} << QList<int>{1, 0, -1} << reserved3
                                       << QList<qreal>{800, 800, 800};
        // The middle column gets 800 - 100 = 700 even though its neighbours take 600 together.
        // Reserved space is a promise about how much to leave free, not a measurement of the other
        // columns, so the content becomes 1300 wide and scrolls.
        QTest::newRow("fill with reserved space") << int(ColumnView::FixedColumns) << 800.0 << 300.0 << QList<qreal>{0, 0, 0} << QList<int>{0, 1, 0}
                                                  << QList<qreal>{Follow, 100, Follow} << QList<qreal>{300, 700, 300};
        // Here 800 - 700 leaves 100, which is less than a column, so the width stays at the column
        // width of 300.
        QTest::newRow("reserved space beyond the free room") << int(ColumnView::FixedColumns) << 800.0 << 300.0 << QList<qreal>{0, 0} << QList<int>{0, 1}
                                                             << QList<qreal>{Follow, 700} << QList<qreal>{300, 300};
        // The reserved space of 0 is really written, since it differs from Follow. The free room
        // is then the whole view, 250, and the lower bound of 300 still applies, so the column is
        // wider than its view.
        QTest::newRow("fill in a view narrower than a column") << int(ColumnView::FixedColumns) << 250.0 << 300.0 << QList<qreal>{0} << QList<int>{1}
                                                               << QList<qreal>{0} << QList<qreal>{300};
    }

    void columnWidths()
    {
        QFETCH(int, mode);
        QFETCH(qreal, viewWidth);
        QFETCH(qreal, columnWidth);
        QFETCH(QList<qreal>, implicitWidths);
        QFETCH(QList<int>, fill);
        QFETCH(QList<qreal>, reserved);
        QFETCH(QList<qreal>, expected);

        ViewHarness h;
        QVERIFY(h.load(viewSource("    width: 100; height: 300", plainColumns(int(implicitWidths.size())))));
        ColumnView *view = h.view();
        // The view is loaded 100 wide and gets its real size, column width and mode through the
        // setters, so the expected widths also depend on the layout reacting to changes made after
        // loading.
        view->setWidth(viewWidth);
        view->setColumnWidth(columnWidth);
        view->setColumnResizeMode(ColumnView::ColumnResizeMode(mode));
        for (int i = 0; i < implicitWidths.size(); ++i) {
            QQuickItem *column = h.column(i);
            column->setImplicitWidth(implicitWidths.at(i));
            // A negative entry must skip the setter altogether. Writing even the default value
            // would stop the column from following its place in the list, as
            // fillWidthFollowsUntilWritten() shows.
            if (fill.at(i) >= 0) {
                h.attached(column)->setFillWidth(fill.at(i) == 1);
            }
            if (reserved.at(i) != Follow) {
                h.attached(column)->setReservedSpace(reserved.at(i));
            }
        }
        view->polish();
        QVERIFY(h.settle());

        // Adds up the expected widths, so each column has to start exactly where the previous one
        // ends, and the final sum has to be the content width. A rounding gap between columns
        // would show up here.
        qreal x = 0;
        for (int i = 0; i < expected.size(); ++i) {
            QQuickItem *column = h.column(i);
            QCOMPARE(column->width(), expected.at(i));
            QCOMPARE(column->x(), x);
            QCOMPARE(column->y(), 0.0);
            QCOMPARE(column->height(), 300.0);
            QCOMPARE(h.attached(column)->index(), i);
            x += expected.at(i);
        }
        QCOMPARE(view->contentWidth(), x);
    }

    void rightToLeft()
    {
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        // QVERIFY and QCOMPARE return from the function when they fail. The guard restores the
        // direction on those paths too, which a plain call at the end of the test would miss.
        const auto restore = qScopeGuard([]() {
            QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        });
        ViewHarness h;
        QVERIFY(h.load(viewSource("    width: 800; height: 300; columnWidth: 200", plainColumns(3, "ColumnView.fillWidth: false"))));

        // The last column of the list is leftmost, the first rightmost, and the
        // index still follows the list.
        QCOMPARE(h.named("c2")->x(), 0.0);
        QCOMPARE(h.named("c1")->x(), 200.0);
        QCOMPARE(h.named("c0")->x(), 400.0);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(h.attached(h.column(i))->index(), i);
        }
    }

    void invisibleColumn()
    {
        ViewHarness h;
        QVERIFY(h.load(viewSource("    width: 800; height: 300; columnWidth: 200",
                                  {"implicitWidth: 10; implicitHeight: 20", "implicitWidth: 30; implicitHeight: 90", "implicitWidth: 50; implicitHeight: 40"})));
        ColumnView *view = h.view();
        h.column(1)->setVisible(false);
        view->polish();
        QVERIFY(h.settle());

        // No horizontal space, but an index and its share of the implicit size.
        QCOMPARE(h.column(2)->x(), h.column(0)->width());
        QCOMPARE(h.attached(h.column(1))->index(), 1);
        QCOMPARE(h.attached(h.column(2))->index(), 2);
        QCOMPARE(view->implicitWidth(), 90.0);
        QCOMPARE(view->implicitHeight(), 90.0);
        QCOMPARE(view->contentWidth(), h.column(0)->width() + h.column(2)->width());
    }

    void implicitSizeAndPadding()
    {
        ViewHarness h;
        QVERIFY(h.load(viewSource("    width: 800; height: 300; topPadding: 10; bottomPadding: 5", {})));
        ColumnView *view = h.view();
        // Without columns the implicit height is just the padding, 10 + 5 = 15, and the content
        // item gets what the padding leaves of the view, 300 - 15 = 285. An empty view must still
        // report a content position of 0.
        QCOMPARE(view->contentWidth(), 0.0);
        QCOMPARE(view->contentX(), 0.0);
        QCOMPARE(view->implicitWidth(), 0.0);
        QCOMPARE(view->implicitHeight(), 15.0);
        QCOMPARE(view->contentItem()->y(), 10.0);
        QCOMPARE(view->contentItem()->height(), 285.0);

        // This column is made in C++ and has no parent object, so the test owns it. It is taken
        // out of the view before being deleted at the end.
        auto column = new QQuickItem;
        column->setImplicitWidth(120);
        column->setImplicitHeight(70);
        view->addItem(column);
        QVERIFY(h.settle());
        QCOMPARE(view->implicitWidth(), 120.0);
        // The column's 70 plus the padding of 15. The view's own height stays 300, so the column
        // is stretched to 285 instead of keeping its implicit height.
        QCOMPARE(view->implicitHeight(), 85.0);
        QCOMPARE(column->height(), 285.0);

        view->setTopPadding(20);
        QVERIFY(h.settle());
        QCOMPARE(view->contentItem()->y(), 20.0);
        QCOMPARE(column->height(), 275.0);
        view->removeItem(QVariant::fromValue(column));
        delete column;
    }

    void globalHeaderAndFooter()
    {
        ViewHarness h;
        QVERIFY(h.load(R"(import QtQuick
import org.halvex.torvane.layouts
ColumnView {
    width: 800; height: 300; columnWidth: 200
    Item { objectName: "c0"; ColumnView.fillWidth: false }
    Item {
        objectName: "c1"
        ColumnView.fillWidth: false
        ColumnView.globalHeader: Rectangle { objectName: "header"; height: 30 }
        ColumnView.globalFooter: Rectangle { objectName: "footer"; height: 20 }
    }
}
)"));
        ColumnView *view = h.view();
        QQuickItem *column = h.named("c1");
        auto header = h.attached(column)->globalHeader();
        auto footer = h.attached(column)->globalFooter();
        QVERIFY(header && footer);

        // The header is not a direct child of the content item: one item lies between them. Its
        // position is still the same as the column's, 200, because it is the second of two 200
        // wide columns.
        QCOMPARE(header->parentItem()->parentItem(), view->contentItem());
        QCOMPARE(header->position(), QPointF(200, 0));
        QCOMPARE(header->width(), 200.0);
        QCOMPARE(header->z(), 1.0);
        QCOMPARE(footer->position(), QPointF(200, 280));
        QCOMPARE(footer->width(), 200.0);
        // The column fills what header and footer leave between them: it starts at 30 and is 300 -
        // 30 - 20 = 250 high, ending where the footer begins at 280.
        QCOMPARE(column->y(), 30.0);
        QCOMPARE(column->height(), 250.0);

        // Header visibility and height relayout the column at once.
        header->setVisible(false);
        QVERIFY(h.settle());
        // A hidden header takes no room although it keeps its height, so only the footer's 20 is
        // subtracted. Shown again at a height of 40, it leaves 300 - 40 - 20 = 240.
        QCOMPARE(column->y(), 0.0);
        QCOMPARE(column->height(), 280.0);
        header->setVisible(true);
        header->setHeight(40);
        QVERIFY(h.settle());
        QCOMPARE(column->y(), 40.0);
        QCOMPARE(column->height(), 240.0);

        // A removed column takes its header and footer back, hidden.
        QCOMPARE(view->removeItem(QVariant::fromValue(column)), column);
        QCOMPARE(header->parentItem(), column);
        QCOMPARE(footer->parentItem(), column);
        QVERIFY(!header->isVisible());
        QVERIFY(!footer->isVisible());
    }

    void headerSetLater()
    {
        ViewHarness h;
        QVERIFY(h.load(viewSource("    width: 800; height: 300; columnWidth: 200", plainColumns(2))));
        QQuickItem *column = h.column(1);
        // The header lives on the stack and is declared after the harness, so it is destroyed
        // before the view. It is detached with setGlobalHeader(nullptr) before that happens.
        QQuickItem header;
        header.setHeight(25);
        QSignalSpy changed(h.attached(column), &ColumnViewAttached::globalHeaderChanged);
        h.attached(column)->setGlobalHeader(&header);
        QCOMPARE(changed.count(), 1);
        // The signal carries the old header first and the new one second. A swapped pair would
        // still pass a check that only counts signals.
        QCOMPARE(changed.at(0).at(0).value<QQuickItem *>(), nullptr);
        QCOMPARE(changed.at(0).at(1).value<QQuickItem *>(), &header);
        QVERIFY(h.settle());
        QCOMPARE(header.parentItem()->parentItem(), h.view()->contentItem());
        QCOMPARE(column->y(), 25.0);

        h.attached(column)->setGlobalHeader(nullptr);
        QVERIFY(h.settle());
        // A header replaced by nothing is left without a visual parent. That differs from removing
        // the column, where header and footer go back to the column, as globalHeaderAndFooter()
        // checks.
        QCOMPARE(header.parentItem(), nullptr);
        QCOMPARE(column->y(), 0.0);
    }

    void pinnedColumns_data()
    {
        QTest::addColumn<int>("pinnedPosition");
        QTest::addColumn<QList<qreal>>("contentXs");
        QTest::addColumn<QList<qreal>>("pinnedXs");

        // Five 200 wide columns in a 600 wide view; content 1000 wide.
        QTest::newRow("leading, stuck to the left edge") << 0 << QList<qreal>{0, 150, 400} << QList<qreal>{0, 150, 400};
        // The column's own place is 400. At contentX 0 the allowed range is 0 to 400 and at
        // contentX 400 it is 400 to 800, so 400 is in range for all the positions and the column
        // does not move.
        QTest::newRow("middle, free while it fits") << 2 << QList<qreal>{0, 150, 300, 400} << QList<qreal>{400, 400, 400, 400};
        // The column's own place is 800, beyond the right limit until the view reaches the end: at
        // contentX 0 it is held at 0 + 400, at 200 it is held at 600, and at 400 it rests in its
        // own place.
        QTest::newRow("trailing, held inside the right edge") << 4 << QList<qreal>{0, 200, 400} << QList<qreal>{400, 600, 800};
    }

    void pinnedColumns()
    {
        QFETCH(int, pinnedPosition);
        QFETCH(QList<qreal>, contentXs);
        QFETCH(QList<qreal>, pinnedXs);

        QList<QByteArray> columns = plainColumns(5, "ColumnView.fillWidth: false");
        columns[pinnedPosition] += "; ColumnView.pinned: true";
        ViewHarness h;
        QVERIFY(h.load(viewSource("    width: 600; height: 300; columnWidth: 200; separatorVisible: false; scrollDuration: 0", columns)));
        ColumnView *view = h.view();
        QQuickItem *pinned = h.column(pinnedPosition);
        // A held column overlaps its neighbours while they scroll past, so it has to be stacked
        // above them; the others are checked to stay at 0 further down.
        QCOMPARE(pinned->z(), 1.0);
        QCOMPARE(view->contentWidth(), 1000.0);

        for (int i = 0; i < contentXs.size(); ++i) {
            // Scrolling re-places the pinned column.
            view->setContentX(contentXs.at(i));
            QCOMPARE(pinned->x(), pinnedXs.at(i));
            QCOMPARE(pinned->width(), 200.0);
        }
        // Other columns keep their places.
        for (int i = 0; i < 5; ++i) {
            if (i != pinnedPosition) {
                QCOMPARE(h.column(i)->x(), 200.0 * i);
                QCOMPARE(h.column(i)->z(), 0.0);
            }
        }
    }

    void pinnedLayoutPassKeepsTheAnchor()
    {
        QList<QByteArray> columns = plainColumns(5, "ColumnView.fillWidth: false");
        columns[0] += "; ColumnView.pinned: true";
        ViewHarness h;
        QVERIFY(h.load(viewSource("    width: 600; height: 300; columnWidth: 200; separatorVisible: false; scrollDuration: 0", columns)));
        ColumnView *view = h.view();
        QQuickItem *pinned = h.column(0);

        // Column 3 starts at 600, and the pinned column covers the first 200 of the view, so
        // contentX is 600 - 200 = 400. That puts column 3 directly beside the pinned one.
        view->setCurrentIndex(3);
        QVERIFY(h.settleAll());
        QCOMPARE(view->contentX(), 400.0);
        QCOMPARE(pinned->x(), 400.0);

        // The current column slides in beside the pinned one, and a later
        // layout pass leaves it there rather than underneath.
        view->setCurrentIndex(1);
        QVERIFY(h.settleAll());
        QCOMPARE(view->contentX(), 0.0);
        view->polish();
        QVERIFY(h.settleAll());
        QCOMPARE(view->contentX(), 0.0);
        QCOMPARE(pinned->x(), 0.0);
        // Measured in the view's coordinates, so it confirms what is seen on screen: column 1
        // begins where the 200 wide pinned column ends.
        QCOMPARE(h.column(1)->mapToItem(view, QPointF(0, 0)).x(), 200.0);
    }

    void pinnedColumnRightToLeft()
    {
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        const auto restore = qScopeGuard([]() {
            QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        });
        QList<QByteArray> columns = plainColumns(5, "ColumnView.fillWidth: false");
        columns[0] += "; ColumnView.pinned: true";
        ViewHarness h;
        QVERIFY(h.load(viewSource("    width: 600; height: 300; columnWidth: 200; separatorVisible: false; scrollDuration: 0", columns)));
        ColumnView *view = h.view();
        QQuickItem *pinned = h.column(0);

        // The first column sits rightmost; at contentX 0 it is held inside
        // the right edge, and scrolling keeps the same sums.
        QCOMPARE(view->contentX(), 0.0);
        QCOMPARE(pinned->x(), 400.0);
        // Moving away and back makes scrolling compute the place again at contentX 0, where the
        // layout pass had set it before. Both ways must agree on 0 + 600 - 200 = 400.
        view->setContentX(1);
        QCOMPARE(pinned->x(), 401.0);
        view->setContentX(0);
        QCOMPARE(pinned->x(), 400.0);
        view->setContentX(400);
        // At contentX 400 the column has reached its own mirrored place, 1000 - 200 = 800, so it
        // is no longer held.
        QCOMPARE(pinned->x(), 800.0);
        QCOMPARE(h.column(4)->x(), 0.0);
    }

    void pinnedInSingleColumnMode()
    {
        QList<QByteArray> columns = plainColumns(3, "ColumnView.fillWidth: false");
        columns[0] += "; ColumnView.pinned: true";
        ViewHarness h;
        QVERIFY(h.load(viewSource("    width: 600; height: 300; columnWidth: 200; separatorVisible: false; columnResizeMode: ColumnView.SingleColumn", columns)));
        // A pinned column is an ordinary one there.
        QCOMPARE(h.column(0)->width(), 600.0);
        QCOMPARE(h.column(1)->x(), 600.0);
        // A held column would have moved to 300 with the view's left edge. Staying at 0, without a
        // raised z, shows that pinning has no effect in this mode.
        h.view()->setContentX(300);
        QCOMPARE(h.column(0)->x(), 0.0);
        QCOMPARE(h.column(0)->z(), 0.0);
    }

    void contentXWrite()
    {
        ViewHarness h;
        QVERIFY(h.load(viewSource("    width: 400; height: 300; columnWidth: 200", plainColumns(5, "ColumnView.fillWidth: false"))));
        ColumnView *view = h.view();
        QSignalSpy changed(view, &ColumnView::contentXChanged);
        // At once, rounded and unclamped; the next layout pass brings it back.
        view->setContentX(-100);
        // contentX is the content item's x with the sign turned round. Slides animate that x,
        // which is why their end values are negative elsewhere in these tests.
        QCOMPARE(view->contentItem()->x(), 100.0);
        QCOMPARE(view->contentX(), -100.0);
        QCOMPARE(changed.count(), 1);
        // Rounding goes away from zero at exactly one half, on both sides: 0.5 becomes 1 and -0.5
        // becomes -1. Rounding half up would turn -0.5 into 0.
        view->setContentX(0.5);
        QCOMPARE(view->contentX(), 1.0);
        view->setContentX(-0.5);
        QCOMPARE(view->contentX(), -1.0);
        view->setContentX(10000);
        QCOMPARE(view->contentX(), 10000.0);
        // The content is 1000 wide, so merely limiting 10000 to the range would give 600. The
        // result of 0 shows that the layout pass goes by its anchor column and not by the nearest
        // allowed position.
        view->polish();
        QVERIFY(h.settleAll());
        QCOMPARE(view->contentX(), 0.0);
    }

    void slide()
    {
        ViewHarness h;
        QVERIFY(h.load(viewSource("    width: 400; height: 300; columnWidth: 200; scrollDuration: 1000", plainColumns(5, "ColumnView.fillWidth: false"))));
        ColumnView *view = h.view();
        QVERIFY(h.settleAll());
        // The spy and the timer start after the first layout has settled, so neither picks up
        // activity from loading.
        QSignalSpy moving(view, &ColumnView::movingChanged);
        QElapsedTimer timer;
        timer.start();

        view->setCurrentIndex(3);
        QPropertyAnimation *slide = h.slide();
        QCOMPARE(slide->state(), QAbstractAnimation::Running);
        QCOMPARE(slide->duration(), 1000);
        QCOMPARE(slide->easingCurve().type(), QEasingCurve::OutExpo);
        QCOMPARE(slide->endValue().toReal(), -600.0);

        // Out-exponential: most of the way after half the time.
        slide->pause();
        const qreal start = slide->startValue().toReal();
        slide->setCurrentTime(500);
        // The curve is at about 0.97 at half time, so from a start of 0 the content should be near
        // -582. A linear slide would be at -300, far outside the tolerance of one pixel.
        const qreal expected = start + (-600.0 - start) * QEasingCurve(QEasingCurve::OutExpo).valueForProgress(0.5);
        QVERIFY(qAbs(view->contentItem()->x() - expected) < 1.0);
        // Rewinding before resuming makes the slide run its full 1000 ms again, which the elapsed
        // time check below depends on. Its limit of 900 leaves some slack for timer accuracy.
        slide->setCurrentTime(0);
        slide->resume();

        QTRY_COMPARE_WITH_TIMEOUT(view->contentX(), 600.0, 5000);
        QVERIFY(timer.elapsed() >= 900);
        QTRY_VERIFY(moving.count() >= 1);
        QVERIFY(!view->moving());
    }

    void slideClampsAtTheEnd()
    {
        ViewHarness h;
        QVERIFY(h.load(viewSource("    width: 400; height: 300; columnWidth: 200; scrollDuration: 50", plainColumns(5, "ColumnView.fillWidth: false"))));
        ColumnView *view = h.view();
        view->setCurrentIndex(4);
        // Column 4 starts at 800, but the content can only go to 1000 - 400 = 600. The end value
        // is limited before the slide starts, so the content does not overshoot and come back.
        QCOMPARE(h.slide()->endValue().toReal(), -600.0);
        QVERIFY(h.settleAll());
        QCOMPARE(view->contentX(), 600.0);
        QCOMPARE(view->currentIndex(), 4);

        // Back to a column already in the free area: only a re-snap.
        view->setCurrentIndex(3);
        QVERIFY(h.settleAll());
        QCOMPARE(view->contentX(), 600.0);
    }

    void currentIndexDuringSlide()
    {
        ViewHarness h;
        QVERIFY(h.load(viewSource("    width: 400; height: 300; columnWidth: 200; scrollDuration: 5000", plainColumns(6, "ColumnView.fillWidth: false"))));
        ColumnView *view = h.view();
        view->setCurrentIndex(4);
        QPropertyAnimation *slide = h.slide();
        QCOMPARE(slide->endValue().toReal(), -800.0);
        // Halfway there.
        slide->pause();
        // 500 of 5000 ms is a progress of 0.1, and the out-exponential curve gives 1 - 2^(-10 *
        // 0.1) = 0.5 there. A tenth of the time is thus half of the way to -800, hence -400.
        slide->setCurrentTime(500);
        QVERIFY(qAbs(view->contentItem()->x() + 400) < 2);

        // Column 5 will be in view when the slide ends: the slide keeps its
        // destination rather than snapping from halfway.
        view->setCurrentIndex(5);
        QCOMPARE(view->currentIndex(), 5);
        QCOMPARE(slide->endValue().toReal(), -800.0);
        // The slide was paused above, so its state may be paused or running. Only being stopped
        // would mean that it had been dropped.
        QVERIFY(slide->state() != QAbstractAnimation::Stopped);

        // Column 2 will not be: the content slides to it instead.
        view->setCurrentIndex(2);
        QCOMPARE(slide->endValue().toReal(), -400.0);
        // Jumps to the end instead of waiting, since the full slide would take five seconds.
        slide->setCurrentTime(slide->duration());
        QVERIFY(h.settleAll());
        QCOMPARE(view->contentX(), 400.0);
        QCOMPARE(view->currentIndex(), 2);
    }

    void snap_data()
    {
        QTest::addColumn<qreal>("startX");
        QTest::addColumn<qreal>("expected");

        // Four 300 wide columns in a 400 wide view: content 1200, end at 800.
        QTest::newRow("under half keeps the column") << 100.0 << 0.0;
        QTest::newRow("exactly half keeps the column") << 150.0 << 0.0;
        QTest::newRow("over half takes the next") << 151.0 << 300.0;
        // The last column starts at 900 but can only be reached at 800, so the distance from
        // column 2 to the next stop is 200 instead of 300. 700 is 100 away from both 600 and 800,
        // and a tie keeps the column.
        QTest::newRow("even remainder near the end keeps") << 700.0 << 600.0;
        // 720 is 120 past column 2, less than half of its 300, but only 80 short of the end, so
        // the end wins. Comparing with half the column width would wrongly give 600 here.
        QTest::newRow("at the end the next wins under half") << 720.0 << 800.0;
    }

    void snap()
    {
        QFETCH(qreal, startX);
        QFETCH(qreal, expected);
        ViewHarness h;
        QVERIFY(h.load(viewSource("    width: 400; height: 300; columnWidth: 300; scrollDuration: 20", plainColumns(4, "ColumnView.fillWidth: false"))));
        ColumnView *view = h.view();
        view->setContentX(startX);
        // Switching interaction off snaps.
        view->setInteractive(false);
        QVERIFY(h.settleAll());
        QCOMPARE(view->contentX(), expected);
        // The snapped column is the anchor of later layout passes.
        view->polish();
        QVERIFY(h.settleAll());
        QCOMPARE(view->contentX(), expected);
    }

    void slideEndMovesCurrentIndex()
    {
        ViewHarness h;
        QVERIFY(h.load(viewSource("    width: 400; height: 300; columnWidth: 200; scrollDuration: 20", plainColumns(5, "ColumnView.fillWidth: false"))));
        ColumnView *view = h.view();
        view->setCurrentIndex(0);
        QVERIFY(h.settleAll());
        // The current column leaves the view: the anchor becomes current.
        view->setContentX(590);
        view->setInteractive(false);
        QVERIFY(h.settleAll());
        QCOMPARE(view->contentX(), 600.0);
        QCOMPARE(view->currentIndex(), 3);
    }

    void viewport()
    {
        ViewHarness h;
        QVERIFY(h.load(viewSource("    width: 400; height: 300; columnWidth: 200", plainColumns(5, "ColumnView.fillWidth: false"))));
        ColumnView *view = h.view();
        auto column = [&](int i) {
            return h.column(i);
        };
        QCOMPARE(view->visibleItems(), (QList<QObject *>{column(0), column(1)}));
        QCOMPARE(view->leadingVisibleItem(), column(0));
        QCOMPARE(view->trailingVisibleItem(), column(1));
        // Exactly at the right edge is outside, and disabled.
        QVERIFY(!h.attached(column(2))->inViewport());
        QVERIFY(!column(2)->isEnabled());
        QVERIFY(column(1)->isEnabled());

        // The spies are created after the first layout, so their counts describe just the writes
        // below. Those writes are checked without settling in between, so the viewport has to be
        // updated by the write itself.
        QSignalSpy visible(view, &ColumnView::visibleItemsChanged);
        QSignalSpy leading(view, &ColumnView::leadingVisibleItemChanged);
        QSignalSpy trailing(view, &ColumnView::trailingVisibleItemChanged);
        QSignalSpy firstIn(h.attached(column(0)), &ColumnViewAttached::inViewportChanged);
        view->setContentX(200);
        // Exactly at the left edge is outside too.
        QCOMPARE(view->visibleItems(), (QList<QObject *>{column(1), column(2)}));
        QVERIFY(!column(0)->isEnabled());
        QVERIFY(!h.attached(column(0))->inViewport());
        QCOMPARE(firstIn.count(), 1);
        QCOMPARE(visible.count(), 1);
        QCOMPARE(leading.count(), 1);
        QCOMPARE(trailing.count(), 1);

        // The view now covers 150 to 550. Column 0 shows its last 50 pixels and becomes leading
        // again, while column 2 stays trailing, so only the leading signal is sent a second time.
        view->setContentX(150);
        QCOMPARE(view->visibleItems(), (QList<QObject *>{column(0), column(1), column(2)}));
        QCOMPARE(visible.count(), 2);
        QCOMPARE(leading.count(), 2);
        QCOMPARE(trailing.count(), 1);

        // Same membership: no signal.
        view->setContentX(140);
        QCOMPARE(visible.count(), 2);

        // itemAt() counts from the content's own left edge.
        QCOMPARE(view->itemAt(250, 10), column(1));
        QCOMPARE(view->itemAt(850, 10), column(4));
        QCOMPARE(view->itemAt(-5, 10), nullptr);
        QCOMPARE(view->itemAt(1005, 10), nullptr);
    }

    void placesAfterEachChange_data()
    {
        QTest::addColumn<QByteArray>("mode");
        QTest::addColumn<QString>("change");
        // These names also drive the test: placesAfterEachChange() picks its action by comparing
        // the name or its first word. A renamed entry that no longer matches would quietly run as
        // a plain append.
        const QStringList changes{QStringLiteral("append"), QStringLiteral("insert at 0"), QStringLiteral("insert in the middle"),
                                  QStringLiteral("hide a column, then append"), QStringLiteral("implicit width, then append"),
                                  QStringLiteral("header grows, then append"), QStringLiteral("fill width written, then append"),
                                  QStringLiteral("remove, then append"), QStringLiteral("move, then append")};
        for (const QByteArray &mode : {QByteArray("FixedColumns"), QByteArray("DynamicColumns")}) {
            for (const QString &change : changes) {
                QTest::newRow(qPrintable(QString::fromLatin1(mode) + QStringLiteral(": ") + change)) << mode << change;
            }
        }
    }

    // Whatever the last pass left, each column ends where a pass over the
    // whole row puts it: after the visible columns before it, at its width
    // (the last one filling), under its header, with its index, its
    // viewport state and its share of the implicit size.
    void placesAfterEachChange()
    {
        QFETCH(QByteArray, mode);
        QFETCH(QString, change);
        QList<QByteArray> columns = plainColumns(4, "implicitWidth: 120; implicitHeight: 50");
        columns[1] += "; ColumnView.globalHeader: Rectangle { height: 20 }";
        ViewHarness h;
        QVERIFY(h.load(viewSource("    width: 700; height: 300; columnWidth: 200; scrollDuration: 0; columnResizeMode: ColumnView." + mode, columns)));
        ColumnView *view = h.view();
        QQmlComponent component(h.engine());
        component.setData("import QtQuick\nItem { implicitWidth: 150; implicitHeight: 70 }\n", QUrl());
        const auto make = [&]() {
            auto item = qobject_cast<QQuickItem *>(component.create());
            // An object made by component.create() belongs to C++ by default. Handing it to the
            // engine means the test does not have to delete it, even in the case where a column is
            // removed.
            QQmlEngine::setObjectOwnership(item, QQmlEngine::JavaScriptOwnership);
            return item;
        };

        if (change == QLatin1String("insert at 0")) {
            view->insertItem(0, make());
        } else if (change == QLatin1String("insert in the middle")) {
            view->insertItem(2, make());
        } else {
            // The first change is followed by the append without settling in between, so the
            // layout cannot rely on the append being the only thing that happened since the last
            // settled state.
            if (change.startsWith(QLatin1String("hide"))) {
                h.column(1)->setVisible(false);
            } else if (change.startsWith(QLatin1String("implicit"))) {
                h.column(0)->setImplicitWidth(90);
            } else if (change.startsWith(QLatin1String("header"))) {
                h.attached(h.column(1))->globalHeader()->setHeight(45);
            } else if (change.startsWith(QLatin1String("fill"))) {
                h.attached(h.column(0))->setFillWidth(true);
            } else if (change.startsWith(QLatin1String("remove"))) {
                // An integer in the variant names a position, where the other tests pass the item
                // itself. Position 1 is the column with the header, so the remaining columns all
                // start at the top.
                view->removeItem(QVariant::fromValue(1));
            } else if (change.startsWith(QLatin1String("move"))) {
                view->moveItem(3, 0);
            }
            view->addItem(make());
        }
        QVERIFY(h.settleAll());

        // From here the test computes the places on its own. After a plain append in fixed mode it
        // expects four columns of 200 and a last one of max(200, min(700 - 200, 700)) = 500, so
        // 1300 in all. In dynamic mode the first four are 120 each, giving 980.
        const bool dynamic = mode == "DynamicColumns";
        qreal sum = 0;
        qreal implicitSum = 0;
        for (int i = 0; i < view->count(); ++i) {
            QQuickItem *column = h.column(i);
            ColumnViewAttached *attached = h.attached(column);
            QCOMPARE(attached->index(), i);
            // Added before the visibility check, because a hidden column keeps its share of the
            // implicit width although it takes no room in the row.
            implicitSum += column->implicitWidth();
            if (!column->isVisible()) {
                continue;
            }
            qreal width = dynamic ? std::min(700.0, column->implicitWidth()) : 200.0;
            if (attached->fillWidth()) {
                width = std::max(200.0, std::min(700.0 - attached->reservedSpace(), 700.0));
            }
            // Guards the calculation above: the flag must be set on the last column and nowhere
            // else. The row that writes it on column 0 is exempt, as two columns fill there.
            QVERIFY(attached->fillWidth() == (i == view->count() - 1) || change.startsWith(QLatin1String("fill")));
            QCOMPARE(column->x(), sum);
            QCOMPARE(column->width(), width);
            const qreal headerHeight = attached->globalHeader() ? attached->globalHeader()->height() : 0.0;
            QCOMPARE(column->y(), headerHeight);
            QCOMPARE(column->height(), 300.0 - headerHeight);
            if (QQuickItem *header = attached->globalHeader()) {
                QCOMPARE(header->x(), sum);
                QCOMPARE(header->width(), width);
            }
            // Both comparisons are strict, so a column that only touches an edge of the view
            // counts as outside. contentX is read from the view because the content may not be at
            // 0 after the change.
            const bool inViewport = column->x() - view->contentX() < 700 && column->x() + column->width() - view->contentX() > 0;
            QCOMPARE(attached->inViewport(), inViewport);
            QCOMPARE(column->isEnabled(), inViewport);
            sum += width;
        }
        QCOMPARE(view->contentWidth(), sum);
        QCOMPARE(view->implicitWidth(), implicitSum);
    }

    // Columns outside the viewport are not drawn, which the clip hides; one
    // that leaves the view is drawn again wherever it goes, and one scrolled
    // back in is drawn again.
    void columnsOutsideTheViewport()
    {
        ViewHarness h;
        QVERIFY(h.load(R"(
import QtQuick
import org.halvex.torvane.layouts
Item {
    width: 800; height: 300
    Item { objectName: "holder"; x: 600; width: 200; height: 300 }
    ColumnView {
        objectName: "view"
        width: 400; height: 300; columnWidth: 200; scrollDuration: 0; separatorVisible: false
        Rectangle { color: "blue"; ColumnView.fillWidth: false }
        Rectangle { color: "blue"; ColumnView.fillWidth: false }
    }
}
)", 800, 300));
        ColumnView *view = h.view();
        h.window()->setColor(Qt::white);
        QQuickItem *holder = h.named(QStringLiteral("holder"));
        QQmlComponent component(h.engine());
        component.setData("import QtQuick\nimport org.halvex.torvane.layouts\nRectangle { color: \"red\"; ColumnView.fillWidth: false }\n", QUrl());
        auto red = qobject_cast<QQuickItem *>(component.create());
        auto last = qobject_cast<QQuickItem *>(component.create());
        QVERIFY(red && last);
        // Gives both items an owner that destroys them with the scene. This is separate from the
        // visual parent, which the view changes when it takes an item.
        red->setParent(h.root());
        last->setParent(h.root());
        // The red item gets a visual parent before it joins the view, so the test can check that
        // removal returns it there. The holder lies at 600 to 800, outside the 400 wide view, so
        // the view's clip cannot affect what is drawn in it.
        red->setParentItem(holder);
        view->addItem(red);
        view->addItem(last);
        QVERIFY(h.settleAll());
        // Scrolled back to the start: the red column lies beyond the edge.
        view->setContentX(0);
        QVERIFY(h.settle());
        QVERIFY(!h.attached(red)->inViewport());
        QCOMPARE(h.window()->grabWindow().pixelColor(100, 150), QColor(Qt::blue));
        // The red column starts at 400 in the content, so it covers 100 to 300 of the view at this
        // position. The pixel at 150 is therefore inside it, whereas before it lay completely
        // beyond the right edge.
        view->setContentX(300);
        QVERIFY(h.settle());
        QCOMPARE(h.window()->grabWindow().pixelColor(150, 150), QColor(Qt::red));
        view->setContentX(0);
        QVERIFY(h.settle());

        QCOMPARE(view->removeItem(QVariant::fromValue(red)), red);
        QCOMPARE(red->parentItem(), holder);
        red->setVisible(true);
        // Visibility, position and size are set by hand so that the last pixel check depends only
        // on whether the item is drawn again. At the holder's origin it covers 600 to 800 of the
        // window, which includes 700.
        red->setPosition(QPointF(0, 0));
        red->setSize(QSizeF(200, 300));
        QCOMPARE(h.window()->grabWindow().pixelColor(700, 150), QColor(Qt::red));
    }

    // Only the columns that stop or start being the last one hear of it.
    void fillWidthSignalsItsChanges()
    {
        ViewHarness h;
        QVERIFY(h.load(viewSource("    width: 800; height: 300; columnWidth: 200", plainColumns(3))));
        ColumnView *view = h.view();
        // QSignalSpy cannot be copied, so the list holds shared pointers to the spies instead of
        // the spies themselves.
        QList<std::shared_ptr<QSignalSpy>> spies;
        for (int i = 0; i < 3; ++i) {
            spies.append(std::make_shared<QSignalSpy>(h.attached(h.column(i)), &ColumnViewAttached::fillWidthChanged));
        }
        QQuickItem fourth;
        view->addItem(&fourth);
        QVERIFY(h.settle());
        QCOMPARE(spies.at(0)->count(), 0);
        QCOMPARE(spies.at(1)->count(), 0);
        // Column 2 stops being last when the fourth arrives and becomes last again when it leaves,
        // one signal each way. The first two columns are not last at either time and must stay
        // silent.
        QCOMPARE(spies.at(2)->count(), 1);
        QVERIFY(!h.attached(h.column(2))->fillWidth());
        view->removeItem(QVariant::fromValue(&fourth));
        QVERIFY(h.settle());
        QCOMPARE(spies.at(0)->count(), 0);
        QCOMPARE(spies.at(2)->count(), 2);
        QVERIFY(h.attached(h.column(2))->fillWidth());
    }

    void fillWidthFollowsUntilWritten()
    {
        ViewHarness h;
        QVERIFY(h.load(viewSource("    width: 800; height: 300; columnWidth: 200", plainColumns(2))));
        ColumnView *view = h.view();
        ColumnViewAttached *first = h.attached(h.column(0));
        ColumnViewAttached *second = h.attached(h.column(1));
        QVERIFY(!first->fillWidth());
        QVERIFY(second->fillWidth());
        // The last column fills 800 - 200 = 600. Once a third column has taken over that role it
        // drops back to the plain column width of 200.
        QCOMPARE(h.column(1)->width(), 600.0);

        QSignalSpy secondFill(second, &ColumnViewAttached::fillWidthChanged);
        QQuickItem third;
        view->addItem(&third);
        QVERIFY(h.settle());
        QVERIFY(!second->fillWidth());
        QVERIFY(h.attached(&third)->fillWidth());
        QVERIFY(secondFill.count() >= 1);
        QCOMPARE(h.column(1)->width(), 200.0);

        // Written once, it no longer follows the count.
        first->setFillWidth(true);
        QQuickItem fourth;
        view->addItem(&fourth);
        QVERIFY(h.settle());
        QVERIFY(first->fillWidth());
        QVERIFY(!h.attached(&third)->fillWidth());
        // The third and fourth columns live on the stack and are destroyed before the harness, so
        // they are taken out of the view first.
        view->clear();
    }

    void reservedSpaceFollowsUntilWritten()
    {
        ViewHarness h;
        QVERIFY(h.load(viewSource("    width: 800; height: 300; columnWidth: 300", plainColumns(2))));
        ColumnView *view = h.view();
        ColumnViewAttached *first = h.attached(h.column(0));
        ColumnViewAttached *second = h.attached(h.column(1));
        QCOMPARE(first->reservedSpace(), 300.0);

        QSignalSpy reserved(first, &ColumnViewAttached::reservedSpaceChanged);
        view->setColumnWidth(250);
        // The default follows the column width at once, before any layout pass. After settling,
        // the last column, whose reserved space has not been written either, is 800 - 250 = 550
        // wide.
        QCOMPARE(first->reservedSpace(), 250.0);
        QCOMPARE(reserved.count(), 1);
        QVERIFY(h.settle());
        QCOMPARE(h.column(1)->width(), 550.0);

        second->setReservedSpace(100);
        view->setColumnWidth(200);
        // A written value stays when the column width changes, while the first column still
        // follows. The second is then 800 - 100 = 700 wide, where following would have given 600.
        QCOMPARE(second->reservedSpace(), 100.0);
        QCOMPARE(first->reservedSpace(), 200.0);
        QVERIFY(h.settle());
        QCOMPARE(h.column(1)->width(), 700.0);

        // A fuzzily equal write changes nothing.
        QSignalSpy secondReserved(second, &ColumnViewAttached::reservedSpaceChanged);
        // The added amount is larger than the spacing of doubles near 100, about 1.4e-14, so the
        // argument really differs from the stored value. A plain inequality test in the setter
        // would send a signal here.
        second->setReservedSpace(100.0 + 1e-13);
        QCOMPARE(secondReserved.count(), 0);
    }

    void attachedView()
    {
        ViewHarness h;
        QVERIFY(h.load(viewSource("    width: 800; height: 300", plainColumns(2))));
        ColumnView *view = h.view();
        // The attached object finds its view from the view itself and from the content item as
        // well as from a column, so code on any of them can use the same property.
        QCOMPARE(h.attached(view)->view(), view);
        QCOMPARE(h.attached(view->contentItem())->view(), view);
        QQuickItem *column = h.column(1);
        QCOMPARE(h.attached(column)->view(), view);
        QSignalSpy viewChanged(h.attached(column), &ColumnViewAttached::viewChanged);
        view->removeItem(QVariant::fromValue(column));
        QCOMPARE(h.attached(column)->view(), nullptr);
        QCOMPARE(h.attached(column)->index(), -1);
        QCOMPARE(viewChanged.count(), 1);
    }

    void unitsFollow()
    {
        ViewHarness h;
        QVERIFY(h.load(viewSource("    width: 800; height: 300", plainColumns(2))));
        ColumnView *view = h.view();
        Units *units = unitsOf(h.engine());
        QVERIFY(units);
        QCOMPARE(view->columnWidth(), units->gridUnit() * 20.0);
        QCOMPARE(view->scrollDuration(), units->veryLongDuration());

        QSignalSpy width(view, &ColumnView::columnWidthChanged);
        QSignalSpy duration(view, &ColumnView::scrollDurationChanged);
        units->setGridUnit(units->gridUnit() + 2);
        QCOMPARE(view->columnWidth(), units->gridUnit() * 20.0);
        QCOMPARE(width.count(), 1);
        QVERIFY(h.settle());
        // Only the first column is compared, since the last one fills and its width would not be
        // the column width itself.
        QCOMPARE(h.column(0)->width(), units->gridUnit() * 20.0);

        // The slide length is veryLongDuration's and follows its own signal.
        units->setVeryLongDuration(units->veryLongDuration() + 100);
        QCOMPARE(view->scrollDuration(), units->veryLongDuration());
        QCOMPARE(duration.count(), 1);
        const int slideLength = view->scrollDuration();
        units->setLongDuration(units->longDuration() + 50);
        QCOMPARE(view->scrollDuration(), slideLength);
        QCOMPARE(duration.count(), 1);

        // Any write, even of the same value, ends the following.
        view->setColumnWidth(view->columnWidth());
        view->setScrollDuration(123);
        QCOMPARE(duration.count(), 2);
        // Clearing the spies here makes the final counts of 0 refer only to the unit changes that
        // come after the writes.
        width.clear();
        duration.clear();
        const qreal written = view->columnWidth();
        units->setGridUnit(units->gridUnit() + 3);
        units->setVeryLongDuration(units->veryLongDuration() + 100);
        QCOMPARE(view->columnWidth(), written);
        QCOMPARE(view->scrollDuration(), 123);
        QCOMPARE(width.count(), 0);
        QCOMPARE(duration.count(), 0);
    }

    void singleColumnModeAnchorsCurrent()
    {
        ViewHarness h;
        QVERIFY(h.load(viewSource("    width: 400; height: 300; columnWidth: 200; scrollDuration: 0", plainColumns(3, "ColumnView.fillWidth: false"))));
        ColumnView *view = h.view();
        view->setCurrentIndex(2);
        QVERIFY(h.settleAll());
        QSignalSpy mode(view, &ColumnView::columnResizeModeChanged);
        view->setColumnResizeMode(ColumnView::SingleColumn);
        QCOMPARE(mode.count(), 1);
        QVERIFY(h.settleAll());
        QCOMPARE(h.column(2)->width(), 400.0);
        // Before the switch contentX is 200, the end of 600 wide content. In the new mode the
        // columns are 400 wide and column 2 starts at 800. Keeping the old position would show
        // parts of columns 0 and 1 instead of the current column.
        QCOMPARE(view->contentX(), 800.0);
    }
};

// Creates the application object that the layout direction calls and windows need, then runs the
// tests. As the class with Q_OBJECT is declared in a .cpp, its moc output has to be included after
// it.
QTEST_MAIN(TestColumnViewLayout)

#include "tst_columnview_layout.moc"
