// Pointer input of a ColumnView with real synthesized mouse and touch events:
// drag thresholds on the view and over children, touch without mouse
// acceptance, children that keep their grab or prevent stealing, the Back and
// Forward buttons, presses making their column current and scroll intention.

#include "columnviewtest.h"

#include <scrollintentionevent.h>

#include <QGuiApplication>
#include <QPointingDevice>
#include <QSignalSpy>
#include <QStyleHints>
#include <QtGui/qtestsupport_gui.h>

#include <private/qquickwindow_p.h>

namespace
{
// Six 100 wide columns in a 400 wide view (content 600). The top 100 pixels of
// the first columns hold mouse areas; below them is the view's background.
const char s_source[] = R"(import QtQuick
import org.halvex.torvane.layouts
ColumnView {
    width: 400; height: 300
    columnWidth: 100
    scrollDuration: 30
    acceptsMouse: true

    property var intentions: []
    property int intentMoves: 0

    Item {
        objectName: "c0"
        ColumnView.fillWidth: false
        MouseArea { objectName: "area"; width: 100; height: 100; acceptedButtons: Qt.AllButtons }
    }
    Item {
        objectName: "c1"
        ColumnView.fillWidth: false
        MouseArea {
            objectName: "dragArea"
            width: 100; height: 100
            drag.target: dragged
            Rectangle { id: dragged; objectName: "dragged"; width: 10; height: 10 }
        }
        MouseArea { objectName: "stealProof"; y: 100; width: 100; height: 100; preventStealing: true }
    }
    Item {
        objectName: "c2"
        ColumnView.fillWidth: false
        ColumnView.preventStealing: true
        MouseArea { objectName: "guarded"; width: 100; height: 100 }
    }
    Item {
        objectName: "c3"
        ColumnView.fillWidth: false
        ColumnView.onScrollIntention: (event) => {
            intentions.push(event.delta.x)
            event.accepted = true
        }
        MouseArea { objectName: "intent"; width: 100; height: 100; onPositionChanged: intentMoves++ }
    }
    Item { objectName: "c4"; ColumnView.fillWidth: false }
    Item { objectName: "c5"; ColumnView.fillWidth: false }
}
)";

// Read from the platform at run time, so tests that build their steps from it follow the
// platform's setting. Others use fixed steps, which must stay long enough to pass the thresholds.
// The worked numbers below take a distance of 10.
int dragDistance()
{
    return QGuiApplication::styleHints()->startDragDistance();
}

QPointingDevice *touchScreen()
{
    // Created once and shared, since the press, moves and release of one gesture have to come from
    // the same device.
    static QPointingDevice *device = QTest::createTouchDevice();
    return device;
}

enum class Input { Mouse, Touch };

const char *inputName(Input input)
{
    return input == Input::Mouse ? "mouse" : "touch";
}

// One row for each kind of input, for tests that take nothing else.
void addInputRows()
{
    QTest::addColumn<Input>("input");
    for (Input input : {Input::Mouse, Input::Touch}) {
        QTest::newRow(inputName(input)) << input;
    }
}

// Qt Quick holds touch moves back until the next frame; deliver them now so
// that every step is seen on its own.
void flushTouch(QQuickWindow *window)
{
    // Without this, two moves sent in a row could be merged into one, and tests that count events
    // or depend on single steps would see fewer of them.
    QQuickWindowPrivate::get(window)->flushFrameSynchronousEvents();
}
}

// Lets Input be stored in the QTest data tables. The macro has to stand at global scope, so it
// comes after the unnamed namespace closes.
Q_DECLARE_METATYPE(Input)

class TestColumnViewInput : public QObject
{
    Q_OBJECT

    // Presses at from and moves horizontally by each step in turn, leaving the
    // pointer down.
    void pressAndMove(Input input, QQuickWindow *window, QPoint from, const QList<int> &steps)
    {
        // Steps are relative to the previous position, not to the press: from x 350, steps of -10
        // and -60 visit 340 and 280. An empty list makes a plain press.
        QPoint at = from;
        if (input == Input::Mouse) {
            QTest::mousePress(window, Qt::LeftButton, {}, at);
            for (int step : steps) {
                at.rx() += step;
                QTest::mouseMove(window, at);
            }
        } else {
            // The temporary sequence sends its event when it is destroyed at the end of the
            // statement, so each touch step needs a statement of its own, with the flush after it.
            QTest::touchEvent(window, touchScreen()).press(0, at, window);
            flushTouch(window);
            for (int step : steps) {
                at.rx() += step;
                QTest::touchEvent(window, touchScreen()).move(0, at, window);
                flushTouch(window);
            }
        }
        // Kept for release(), which must lift the pointer where it stopped, as a jump there would
        // count as one more movement.
        m_last = at;
    }

    // Ends the gesture begun by the last pressAndMove(), so it must be given the same input and
    // window.
    void release(Input input, QQuickWindow *window)
    {
        if (input == Input::Mouse) {
            QTest::mouseRelease(window, Qt::LeftButton, {}, m_last);
        } else {
            QTest::touchEvent(window, touchScreen()).release(0, m_last, window);
            flushTouch(window);
        }
    }

    // Drags on the background of the fourth column, then over the first
    // column's mouse area, releasing each time; true if neither drag moved
    // the view.
    bool dragsNothing(Input input, QQuickWindow *window, const ColumnView *view)
    {
        // Both drags cover 70 pixels, past the 20 needed on the view and the 30 needed over a
        // child, so a drag that does not start was refused and not merely too short.
        pressAndMove(input, window, QPoint(350, 250), {-10, -60});
        // Read before the release, which ends a drag. The flag is used and not contentX, because
        // the second drag goes right from the start of the content, where the position could not
        // change anyway.
        const bool onBackground = view->dragging();
        release(input, window);
        pressAndMove(input, window, QPoint(50, 50), {10, 60});
        const bool overChild = view->dragging();
        release(input, window);
        return !onBackground && !overChild;
    }

    // Pointer position in window coordinates, shared by pressAndMove() and release().
    QPoint m_last;

private Q_SLOTS:
    // QTest finds this by its _data suffix and runs thresholds() once for each row added here.
    void thresholds_data()
    {
        QTest::addColumn<Input>("input");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<int>("factor");
        QTest::addColumn<int>("extra");
        QTest::addColumn<bool>("dragging");

        // Both points lie in the first column. Its mouse area ends at y 100, so y 250 hits the
        // view itself and y 50 hits the child.
        const QPoint background(50, 250);
        const QPoint child(50, 50);
        for (Input input : {Input::Mouse, Input::Touch}) {
            const char *name = inputName(input);
            // A drag starts only past the threshold, so a movement of exactly that length must not
            // start one: 20 pixels fail and 21 succeed on the view.
            QTest::addRow("%s, view, at twice the distance", name) << input << background << 2 << 0 << false;
            QTest::addRow("%s, view, past twice the distance", name) << input << background << 2 << 1 << true;
            // Tells the two thresholds apart: 21 pixels would drag from the background but are not
            // enough over a child.
            QTest::addRow("%s, child, past twice the distance", name) << input << child << 2 << 1 << false;
            QTest::addRow("%s, child, at three times the distance", name) << input << child << 3 << 0 << false;
            QTest::addRow("%s, child, past three times the distance", name) << input << child << 3 << 1 << true;
        }
    }

    void thresholds()
    {
        QFETCH(Input, input);
        QFETCH(QPoint, from);
        QFETCH(int, factor);
        QFETCH(int, extra);
        QFETCH(bool, dragging);

        ViewHarness h;
        QVERIFY(h.load(s_source, 400, 300));
        ColumnView *view = h.view();
        // For the last child row this is 3 * 10 + 1 = 31. The press lands at x 50 + 31 = 81, still
        // inside the 100 wide area, and steps of -5 and -26 bring the pointer back to x 50.
        const int distance = factor * dragDistance() + extra;
        // One small step first, then the rest: the threshold counts from the
        // press, not from the last event.
        pressAndMove(input, h.window(), from + QPoint(distance, 0), {-5, -(distance - 5)});
        // Has to be compared while the pointer is down, since releasing clears the flag in either
        // case.
        QCOMPARE(view->dragging(), dragging);
        if (dragging) {
            QVERIFY(view->moving());
        }
        release(input, h.window());
        QVERIFY(!view->dragging());
        QVERIFY(h.settleAll());
    }

    void dragMovesAndSnaps_data()
    {
        QTest::addColumn<Input>("input");
        QTest::addColumn<QList<int>>("steps");
        // The rows write 60.0 and not 60 because QTest requires a value of exactly the column's
        // type.
        QTest::addColumn<qreal>("whileDragging");
        QTest::addColumn<qreal>("snapped");

        // Leftwards last: the next column; rightwards last: the one under the
        // left edge.
        const QList<int> leftwards = {-10, -15, -25, -20};
        // The final 5 reverses only the last direction. Content at 55 is nearer to the column at
        // 100, so the expected 0 shows that direction, not distance, picks the column.
        const QList<int> backwards = {-10, -15, -25, -20, 5};
        for (Input input : {Input::Mouse, Input::Touch}) {
            const char *name = inputName(input);
            // The 60 is made up of the steps -15, -25 and -20. The opening -10 comes before the
            // drag has started and does not show in contentX.
            QTest::addRow("%s, leftwards", name) << input << leftwards << 60.0 << 100.0;
            QTest::addRow("%s, turning back", name) << input << backwards << 55.0 << 0.0;
            QTest::addRow("%s, bounded at the start", name) << input << QList<int>{25, 20} << 0.0 << 0.0;
            // The steps add up to 325, but 600 of content in a 400 wide view leaves 600 - 400 =
            // 200 as the furthest position. That is also a column edge, so the release changes
            // nothing.
            QTest::addRow("%s, bounded at the end", name) << input << QList<int>{-25, -150, -150} << 200.0 << 200.0;
        }
    }

    void dragMovesAndSnaps()
    {
        QFETCH(Input, input);
        QFETCH(QList<int>, steps);
        QFETCH(qreal, whileDragging);
        QFETCH(qreal, snapped);

        ViewHarness h;
        QVERIFY(h.load(s_source, 400, 300));
        ColumnView *view = h.view();
        // Collects both signals in one list, because two separate spies could count them but not
        // tell which came first.
        QList<QByteArray> order;
        connect(view, &ColumnView::movingChanged, this, [&order]() {
            order.append("moving");
        });
        connect(view, &ColumnView::draggingChanged, this, [&order]() {
            order.append("dragging");
        });
        // Start on the background of the fourth column, so both directions have
        // room on screen.
        pressAndMove(input, h.window(), QPoint(350, 250), steps);
        QVERIFY(view->dragging());
        // The view must report that it moves before it reports the drag. Only the first two
        // entries are compared, so later signals do not matter.
        QCOMPARE(order.mid(0, 2), (QList<QByteArray>{"moving", "dragging"}));
        // Checked before the release, which lets the content slide to a column edge.
        QCOMPARE(view->contentX(), whileDragging);
        release(input, h.window());
        QVERIFY(!view->dragging());
        QVERIFY(h.settleAll());
        QCOMPARE(view->contentX(), snapped);
        QVERIFY(!view->moving());
    }

    void realMouseNeedsAcceptsMouse()
    {
        ViewHarness h;
        QVERIFY(h.load(s_source, 400, 300));
        ColumnView *view = h.view();
        // Overrides the true set in the QML source, which the other tests rely on for their mouse
        // rows.
        view->setAcceptsMouse(false);

        // The real mouse neither drags the view nor a child's column...
        QVERIFY(dragsNothing(Input::Mouse, h.window(), view));
        QCOMPARE(view->contentX(), 0.0);

        // ...while touch still does, on the view and over a child.
        pressAndMove(Input::Touch, h.window(), QPoint(350, 250), {-10, -60});
        QVERIFY(view->dragging());
        QVERIFY(view->contentX() > 0);
        release(Input::Touch, h.window());
        QVERIFY(h.settleAll());
        // The touch drag left the content snapped further along. Going back to 0 and letting it
        // settle puts the first column's mouse area under x 50 again for the next press.
        view->setContentX(0);
        QVERIFY(h.settleAll());
        // Moves 10 + 50 = 60 pixels, past the 30 needed over a child. It goes right from position
        // 0, so only the dragging flag can show the result.
        pressAndMove(Input::Touch, h.window(), QPoint(50, 50), {10, 3 * dragDistance() + 20});
        QVERIFY(view->dragging());
        release(Input::Touch, h.window());
        QVERIFY(h.settleAll());
    }

    void childKeepsItsGrab_data()
    {
        addInputRows();
    }

    void childKeepsItsGrab()
    {
        QFETCH(Input, input);
        ViewHarness h;
        QVERIFY(h.load(s_source, 400, 300));
        ColumnView *view = h.view();
        // Both items sit in the second column, which spans x 100 to 200, so the press at x 150 and
        // y 50 lands on the area with the drag target.
        QQuickItem *area = h.named(QStringLiteral("dragArea"));
        QQuickItem *dragged = h.named(QStringLiteral("dragged"));

        // The mouse area starts dragging its target first and keeps the grab:
        // the view never takes over and keeps the content snapped.
        pressAndMove(input, h.window(), QPoint(150, 50), {-5, -8, -15, -20, -20, -20});
        QVERIFY(area->property("pressed").toBool());
        // Which of the two is set depends on whether the area received mouse or touch events, so
        // either one counts.
        QVERIFY(area->keepMouseGrab() || area->keepTouchGrab());
        // The steps add up to -88. The area's own threshold of 10 is passed at 13, on the second
        // step, while the view's 30 would be passed only at 48, on the fourth. The target moving
        // proves that the child took the gesture.
        QVERIFY(dragged->x() < -30);
        QVERIFY(!view->dragging());
        QCOMPARE(view->contentX(), 0.0);
        release(input, h.window());
        QVERIFY(h.settleAll());
        QCOMPARE(view->contentX(), 0.0);
    }

    void preventStealing_data()
    {
        QTest::addColumn<Input>("input");
        QTest::addColumn<QPoint>("from");
        // QTest stores a string literal in a row as a QString, so this column has to be declared
        // as one.
        QTest::addColumn<QString>("child");

        for (Input input : {Input::Mouse, Input::Touch}) {
            const char *name = inputName(input);
            // The point is in the second column at y 150, below its drag area and inside the child
            // that sets preventStealing itself. The next row's child does not set it and is
            // covered by its column alone.
            QTest::addRow("%s, the child's own property", name) << input << QPoint(150, 150) << "stealProof";
            QTest::addRow("%s, the column's attached property", name) << input << QPoint(250, 50) << "guarded";
        }
    }

    void preventStealing()
    {
        QFETCH(Input, input);
        QFETCH(QPoint, from);
        QFETCH(QString, child);
        ViewHarness h;
        QVERIFY(h.load(s_source, 400, 300));
        ColumnView *view = h.view();
        QQuickItem *area = h.named(child);

        // Moves 90 pixels, three times what a drag over a child needs. The pointer also leaves the
        // area, which must stay pressed all the same.
        pressAndMove(input, h.window(), from, {-10, -40, -40});
        QVERIFY(area->property("pressed").toBool());
        QVERIFY(!view->dragging());
        QCOMPARE(view->contentX(), 0.0);
        release(input, h.window());
        QVERIFY(!area->property("pressed").toBool());
        QVERIFY(h.settleAll());
    }

    void scrollIntention_data()
    {
        addInputRows();
    }

    void scrollIntention()
    {
        QFETCH(Input, input);
        ViewHarness h;
        QVERIFY(h.load(s_source, 400, 300));
        ColumnView *view = h.view();
        QQuickItem *area = h.named(QStringLiteral("intent"));

        // Makes the second step alone, 31 pixels, long enough to start a drag over a child.
        // Starting at x 390 leaves room for all 56 pixels inside the fourth column.
        const int pastThreshold = 3 * dragDistance() + 1;
        pressAndMove(input, h.window(), QPoint(390, 50), {-5, -pastThreshold, -20});
        // Every movement was offered with its delta...
        QCOMPARE(h.evaluate(QStringLiteral("intentions")).toList().size(), 3);
        // The delta is counted from the previous event. Counted from the press it would be -36,
        // with the first step of -5 included.
        QCOMPARE(h.evaluate(QStringLiteral("intentions[1]")).toReal(), qreal(-pastThreshold));
        QCOMPARE(h.evaluate(QStringLiteral("intentions[2]")).toReal(), -20.0);
        // ...the child kept getting the events, and the view still dragged.
        QVERIFY(area->property("pressed").toBool());
        // One handler call for each step, so starting the drag did not cut the child off. The
        // intention handler accepts its events, and this test expects the view to drag even so.
        QCOMPARE(view->property("intentMoves").toInt(), 3);
        QVERIFY(view->dragging());
        QVERIFY(view->contentX() > 0);
        release(input, h.window());
        QVERIFY(h.settleAll());
    }

    void pressMakesColumnCurrent_data()
    {
        QTest::addColumn<Input>("input");
        QTest::addColumn<bool>("acceptsMouse");
        QTest::newRow("mouse") << Input::Mouse << true;
        // Refusing the mouse stops drags but not this: a press over a child still makes its column
        // current.
        QTest::newRow("mouse, not accepted") << Input::Mouse << false;
        QTest::newRow("touch") << Input::Touch << false;
    }

    void pressMakesColumnCurrent()
    {
        QFETCH(Input, input);
        QFETCH(bool, acceptsMouse);
        ViewHarness h;
        QVERIFY(h.load(s_source, 400, 300));
        ColumnView *view = h.view();
        view->setAcceptsMouse(acceptsMouse);
        // No column is current after loading, so the index seen below can only come from the
        // press.
        QCOMPARE(view->currentIndex(), -1);
        // Without steps this is a press alone. At position 0, x 250 falls in the third column,
        // index 2, and the index must change before the button is released.
        pressAndMove(input, h.window(), QPoint(250, 50), {});
        QCOMPARE(view->currentIndex(), 2);
        QCOMPARE(view->currentItem(), h.column(2));
        release(input, h.window());
        QCOMPARE(view->currentIndex(), 2);
    }

    void backAndForward_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("acceptsMouse");

        QTest::newRow("on the view") << QPoint(50, 250) << true;
        QTest::newRow("over a child") << QPoint(50, 50) << true;
        // A click over a child still navigates when the view refuses the mouse. On the bare view
        // it does not, as backWithoutMouseOnTheView() checks.
        QTest::newRow("over a child, mouse not accepted") << QPoint(50, 50) << false;
    }

    void backAndForward()
    {
        QFETCH(QPoint, at);
        QFETCH(bool, acceptsMouse);
        ViewHarness h;
        QVERIFY(h.load(s_source, 400, 300));
        ColumnView *view = h.view();
        view->setAcceptsMouse(acceptsMouse);
        // Starts in the middle so that Back and Forward both have a column to go to. The clicks
        // then lead from 2 to 1, 2, 1 and 0.
        view->setCurrentIndex(2);
        QVERIFY(h.settleAll());

        QTest::mouseClick(h.window(), Qt::BackButton, {}, at);
        QCOMPARE(view->currentIndex(), 1);
        QTest::mouseClick(h.window(), Qt::ForwardButton, {}, at);
        QCOMPARE(view->currentIndex(), 2);
        QTest::mouseClick(h.window(), Qt::BackButton, {}, at);
        QTest::mouseClick(h.window(), Qt::BackButton, {}, at);
        QCOMPARE(view->currentIndex(), 0);
        // On the first column Back does nothing more.
        QTest::mouseClick(h.window(), Qt::BackButton, {}, at);
        QCOMPARE(view->currentIndex(), 0);
        // Forward stops at the last column.
        for (int i = 0; i < 8; ++i) {
            // Five clicks lead from index 0 to the last column at index 5. The other three must
            // leave it there and not wrap round.
            QTest::mouseClick(h.window(), Qt::ForwardButton, {}, at);
        }
        QCOMPARE(view->currentIndex(), 5);
        QVERIFY(!view->dragging());
    }

    void backWithoutMouseOnTheView()
    {
        ViewHarness h;
        QVERIFY(h.load(s_source, 400, 300));
        ColumnView *view = h.view();
        view->setAcceptsMouse(false);
        view->setCurrentIndex(2);
        // At y 250 there is no mouse area under the pointer, so the click reaches only the view,
        // which ignores it.
        QTest::mouseClick(h.window(), Qt::BackButton, {}, QPoint(50, 250));
        QCOMPARE(view->currentIndex(), 2);
    }

    void switchingOffEndsTheDrag_data()
    {
        // The rows build a QByteArray explicitly, because QTest would store a plain literal as a
        // QString and the type would not match.
        QTest::addColumn<QByteArray>("property");
        QTest::newRow("interactive") << QByteArray("interactive");
        QTest::newRow("acceptsMouse") << QByteArray("acceptsMouse");
    }

    void switchingOffEndsTheDrag()
    {
        QFETCH(QByteArray, property);
        ViewHarness h;
        QVERIFY(h.load(s_source, 400, 300));
        ColumnView *view = h.view();
        pressAndMove(Input::Mouse, h.window(), QPoint(350, 250), {-10, -15, -50});
        QVERIFY(view->dragging());
        // Created once the drag is running, so it counts only the change that ends it.
        QSignalSpy dragging(view, &ColumnView::draggingChanged);
        // The button is still down here: the property change alone has to end the drag, give up
        // the mouse grab and start the snap.
        view->setProperty(property.constData(), false);
        QVERIFY(!view->dragging());
        QCOMPARE(dragging.count(), 1);
        QVERIFY(!view->keepMouseGrab());
        QVERIFY(h.settleAll());
        // The drag had moved the content by 15 + 50 = 65. Its last step went left, so it snaps on
        // to the next column at 100, as after a normal release.
        QCOMPARE(view->contentX(), 100.0);
        // Lifts the button that was held throughout, so that the next test does not begin with it
        // pressed.
        release(Input::Mouse, h.window());
    }

    void notInteractive()
    {
        ViewHarness h;
        QVERIFY(h.load(s_source, 400, 300));
        ColumnView *view = h.view();
        view->setInteractive(false);
        // Leaving interaction snaps, and the end of that slide may make a column
        // current: let it end before the presses, which must not.
        QVERIFY(h.settleAll());
        // Clears whatever the slide made current, so that the check for -1 at the end speaks for
        // the presses alone.
        view->setCurrentIndex(-1);
        for (Input input : {Input::Mouse, Input::Touch}) {
            // Both inputs run in the same view, so the message names the one that failed.
            QVERIFY2(dragsNothing(input, h.window(), view), inputName(input));
        }
        QCOMPARE(view->contentX(), 0.0);
        // With interaction off, a press does not make its column current either, unlike in
        // pressMakesColumnCurrent().
        QCOMPARE(view->currentIndex(), -1);
    }
};

QTEST_MAIN(TestColumnViewInput)

#include "tst_columnview_input.moc"
