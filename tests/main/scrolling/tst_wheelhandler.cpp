/*
 * Drives a WheelHandler attached to a Flickable with synthetic wheel, key, mouse and touch events,
 * and checks where the content comes to rest and who consumed the input. Each test builds its own
 * scene from QML text through show(), which returns a Scene owning the root object and its window.
 * Wheel events enter through sendWheel(), which is synchronous, so a test can check the state
 * right after it, while settlesAt() polls for positions that are reached by animation. The number
 * of wheel scroll lines belongs to the whole application, so init() puts it back to 3 before every
 * run, and the expected 60 pixels per notch rest on that.
 */
#include "logcatcher.h"
#include "qmlfixture.h"

#include <wheelhandler_p.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointingDevice>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>
#include <memory>

namespace
{
// A 200 × 200 flickable over 1000 × 2000 of content at (50, 40) in the window,
// with both scroll bars, handled by a WheelHandler that logs its wheel signal.
const QByteArray DefaultScene = R"(
import QtQuick
import QtQuick.Controls
import org.halvex.torvane

Item {
    id: root
    width: 320
    height: 320
    property alias flick: flick
    property alias handler: handler
    property alias verticalBar: verticalBar
    property alias horizontalBar: horizontalBar
    property bool acceptWheel: false
    property real contentYAtWheel: -1
    property var lastWheel: null
    property int wheelCount: 0
    property bool keyReachedParent: false
    Keys.onPressed: (event) => { keyReachedParent = true }

    Flickable {
        id: flick
        x: 50
        y: 40
        width: 200
        height: 200
        contentWidth: 1000
        contentHeight: 2000
        focus: true
        ScrollBar.vertical: ScrollBar { id: verticalBar; interactive: false }
        ScrollBar.horizontal: ScrollBar { id: horizontalBar; interactive: false }
        Rectangle { width: 1000; height: 2000; color: "white" }
    }

    WheelHandler {
        id: handler
        target: flick
        onWheel: (wheel) => {
            root.contentYAtWheel = flick.contentY
            root.wheelCount++
            root.lastWheel = {
                x: wheel.x, y: wheel.y, angleDelta: wheel.angleDelta, pixelDelta: wheel.pixelDelta,
                buttons: wheel.buttons, modifiers: wheel.modifiers, inverted: wheel.inverted
            }
            wheel.accepted = root.acceptWheel
        }
    }
}
)";

// In window coordinates: the middle of the flickable, which spans 50 to 250 across and 40 to 240
// down. The flickable itself sees this point as (100, 100).
const QPointF InsideFlick(150, 140);

// Two flickables side by side, each with its own handler. The second one's
// animation, started together with the first's, tells when the first's would
// have ended too.
const QByteArray TwinScene = R"(
import QtQuick
import org.halvex.torvane

Item {
    property alias flick: first
    property alias handler: firstHandler
    property alias twin: second
    Flickable { id: first; width: 150; height: 200; contentHeight: 2000 }
    Flickable { id: second; x: 160; width: 150; height: 200; contentHeight: 2000 }
    WheelHandler { id: firstHandler; target: first }
    WheelHandler { target: second }
}
)";
// The first flickable spans 0 to 150 across, the second 160 to 310, so each of these points lies
// in exactly one of them.
const QPointF InsideFirst(50, 50);
const QPointF InsideTwin(200, 50);

// Owns a test's objects. Members are destroyed in reverse order, so the window goes before the
// root. The two raw pointers are borrowed from the root's object tree: a test that deletes one of
// these objects must null the pointer here and must not use the position helpers after losing the
// flickable, since they dereference it unchecked.
struct Scene {
    std::unique_ptr<QObject> root;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem *flick = nullptr;
    WheelHandler *handler = nullptr;

    // Goes through the property system because the test only holds the flickable as a QQuickItem,
    // which has no content position.
    qreal contentX() const
    {
        return flick->property("contentX").toReal();
    }
    qreal contentY() const
    {
        return flick->property("contentY").toReal();
    }
    // Writes the position directly, so the content jumps there without an animation. It can be
    // const because it changes the flickable and not the struct.
    void setContent(qreal x, qreal y) const
    {
        flick->setProperty("contentX", x);
        flick->setProperty("contentY", y);
    }
};

// Sends a wheel event to the window as the platform would; returns whether it was consumed.
bool sendWheel(QQuickWindow *window,
               QPoint angleDelta,
               QPoint pixelDelta = QPoint(),
               Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               Qt::MouseEventSource source = Qt::MouseEventNotSynthesized,
               QPointF position = InsideFlick)
{
    // The event takes the pixel delta before the angle delta, the reverse of this function's
    // parameters. Both are QPoint, so swapping them would compile silently.
    QWheelEvent event(position, window->mapToGlobal(position), pixelDelta, angleDelta, Qt::NoButton, modifiers, Qt::NoScrollPhase, false, source);
    // Events are constructed as accepted. Clearing the flag first makes a true result mean that
    // something on the way took the event.
    event.setAccepted(false);
    // Sent and not posted: the handler has run by the time this returns, which lets callers look
    // at the position before the event loop has moved any animation on.
    QGuiApplication::sendEvent(window, &event);
    return event.isAccepted();
}

// Finds the item that the handler places inside its flickable while attached. Null therefore means
// that no handler is attached, and tests use it in both senses.
QQuickItem *filterItemOf(QQuickItem *flick)
{
    for (QQuickItem *child : flick->childItems()) {
        // The comparison is by exact class name, so renaming the class or deriving from it makes
        // the lookup return null.
        if (qstrcmp(child->metaObject()->className(), "WheelFilterItem") == 0) {
            return child;
        }
    }
    return nullptr;
}

// Gives the nearest position that falls on a whole device pixel. At ratio 1.5, 99.5 becomes
// 149.25, rounds to 149 and comes back as 99.33; at ratio 1 it rounds to 100, as std::round takes
// halves away from zero.
qreal alignedToPixels(qreal value, qreal ratio)
{
    return std::round(value * ratio) / ratio;
}
}

// Qt Test runs each private slot as a test, except that init() runs before every test function and
// every data row, and a slot ending in _data fills the table for its namesake.
class TestWheelHandler : public QObject
{
    Q_OBJECT

private:
    QmlFixture m_fixture;

    // Builds the scene and puts it in a window. The QML root must offer "flick" and "handler"
    // properties, because the pointers are read from those names and are null if one is absent.
    Scene show(const QByteArray &source = DefaultScene)
    {
        Scene scene;
        scene.root.reset(m_fixture.create(source));
        // If the QML could not be created, the window and both pointers stay null, so callers
        // check the window or the handler before doing anything else.
        if (!scene.root) {
            return scene;
        }
        scene.flick = scene.root->property("flick").value<QQuickItem *>();
        scene.handler = scene.root->property("handler").value<WheelHandler *>();
        // Only a plain pointer is handed over; the root stays owned by the Scene.
        scene.window.reset(showInWindow(scene.root.get(), 320, 320));
        return scene;
    }

    // Waits until the content rests at (x, y) and stays there.
    static bool settlesAt(const Scene &scene, qreal x, qreal y)
    {
        // Polls every 10 ms for at most 5 seconds, letting the event loop run in between so that
        // animations can advance.
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 5000) {
            // qFuzzyCompare works relative to the size of its operands, so a tiny remainder such
            // as 1e-15 would never equal 0. Adding 1 to both sides gives the comparison a usable
            // scale at zero.
            if (qFuzzyCompare(scene.contentX() + 1, x + 1) && qFuzzyCompare(scene.contentY() + 1, y + 1)) {
                // An animation may merely pass through the target. The second look after 50 ms
                // rejects that case, and it decides the result: a position that does not hold
                // fails without further polling.
                QTest::qWait(50);
                return qFuzzyCompare(scene.contentX() + 1, x + 1) && qFuzzyCompare(scene.contentY() + 1, y + 1);
            }
            QTest::qWait(10);
        }
        // Reached only on timeout; a caller's failed check shows no numbers, so the position is
        // logged here.
        qWarning() << "content rests at" << scene.contentX() << scene.contentY() << "instead of" << x << y;
        return false;
    }

private Q_SLOTS:
    void init()
    {
        // The setting outlives a single test, and several tests change it. Without this reset a
        // row with five lines would turn the 60 pixels expected by a later test into 100.
        QGuiApplication::styleHints()->setWheelScrollLines(3);
    }

    // Steps are listed vertical first while points are x first, so steps of 25 and 33 end at (33,
    // 25). A step of 0 means that the handler keeps its default.
    void stepSizes_data()
    {
        QTest::addColumn<QPointF>("start");
        QTest::addColumn<QPoint>("angleDelta");
        QTest::addColumn<QPoint>("pixelDelta");
        QTest::addColumn<int>("lines");
        QTest::addColumn<qreal>("verticalStep");
        QTest::addColumn<qreal>("horizontalStep");
        QTest::addColumn<QPointF>("expected");

        // Three lines of 20 pixels per notch; a positive angle scrolls toward the top.
        QTest::newRow("notch down") << QPointF(0, 0) << QPoint(0, -120) << QPoint() << 3 << 0.0 << 0.0 << QPointF(0, 60);
        // One notch is an angle of 120, so 500 - 60 leaves 440.
        QTest::newRow("notch up") << QPointF(0, 500) << QPoint(0, 120) << QPoint() << 3 << 0.0 << 0.0 << QPointF(0, 440);
        QTest::newRow("two notches at once") << QPointF(0, 0) << QPoint(0, -240) << QPoint() << 3 << 0.0 << 0.0 << QPointF(0, 120);
        // The signs work alike on both axes: a negative horizontal angle increases contentX.
        QTest::newRow("horizontal notch") << QPointF(0, 0) << QPoint(-120, 0) << QPoint() << 3 << 0.0 << 0.0 << QPointF(60, 0);
        QTest::newRow("five lines") << QPointF(0, 0) << QPoint(-120, -120) << QPoint() << 5 << 0.0 << 0.0 << QPointF(100, 100);
        // Different values per axis reveal a mix-up of the two step sizes, which equal steps would
        // hide.
        QTest::newRow("explicit steps") << QPointF(0, 0) << QPoint(-120, -120) << QPoint() << 3 << 25.0 << 33.0 << QPointF(33, 25);
        // The five lines alone would give 100 on each axis, so ending at (33, 25) shows that
        // explicit steps take precedence.
        QTest::newRow("explicit steps outlast lines") << QPointF(0, 0) << QPoint(-120, -120) << QPoint() << 5 << 25.0 << 33.0 << QPointF(33, 25);
        QTest::newRow("pixels when no angle") << QPointF(0, 0) << QPoint() << QPoint(-9, -7) << 3 << 0.0 << 0.0 << QPointF(9, 7);
        QTest::newRow("angle before pixels") << QPointF(0, 0) << QPoint(0, -120) << QPoint(0, -7) << 3 << 0.0 << 0.0 << QPointF(0, 60);
        // Only the angle counts: adding the 120 pixels would give 180, and using them in place of
        // the angle would give 120.
        QTest::newRow("pixels equal to angle") << QPointF(0, 0) << QPoint(0, -120) << QPoint(0, -120) << 3 << 0.0 << 0.0 << QPointF(0, 60);
        // Three notches are 180 pixels, which would lead to (970, 1970). The content ends at 1000
        // - 200 = 800 across and 2000 - 200 = 1800 down.
        QTest::newRow("clamped at the end") << QPointF(790, 1790) << QPoint(-360, -360) << QPoint() << 3 << 0.0 << 0.0 << QPointF(800, 1800);
    }

    void stepSizes()
    {
        QFETCH(QPointF, start);
        QFETCH(QPoint, angleDelta);
        QFETCH(QPoint, pixelDelta);
        QFETCH(int, lines);
        QFETCH(qreal, verticalStep);
        QFETCH(qreal, horizontalStep);
        QFETCH(QPointF, expected);

        Scene scene = show();
        QVERIFY(scene.window);
        // Skipped for rows with step 0, so that those use the default derived from the scroll
        // lines.
        if (verticalStep > 0) {
            scene.handler->setVerticalStepSize(verticalStep);
            scene.handler->setHorizontalStepSize(horizontalStep);
        }
        // Set after the explicit steps, so the row with five lines also proves that a later change
        // of the setting does not overwrite them.
        QGuiApplication::styleHints()->setWheelScrollLines(lines);
        scene.setContent(start.x(), start.y());

        QVERIFY(sendWheel(scene.window.get(), angleDelta, pixelDelta));
        QVERIFY(settlesAt(scene, expected.x(), expected.y()));
    }

    void stepSizeProperties()
    {
        // Follows one handler through a chain of changes. The spies count from the start, so each
        // expected count includes the earlier signals, and inserting a step shifts the counts
        // after it.
        Scene scene = show();
        QVERIFY(scene.handler);
        WheelHandler *handler = scene.handler;
        QSignalSpy verticalSpy(handler, &WheelHandler::verticalStepSizeChanged);
        QSignalSpy horizontalSpy(handler, &WheelHandler::horizontalStepSizeChanged);
        QCOMPARE(handler->verticalStepSize(), 60.0);

        QGuiApplication::styleHints()->setWheelScrollLines(4);
        QCOMPARE(handler->verticalStepSize(), 80.0);
        QCOMPARE(handler->horizontalStepSize(), 80.0);
        // One change of the setting, from 60 to 80 pixels, must give one signal and not several.
        QCOMPARE(verticalSpy.count(), 1);

        // Writing the current value still makes it explicit.
        handler->setVerticalStepSize(80);
        QCOMPARE(verticalSpy.count(), 1);
        QGuiApplication::styleHints()->setWheelScrollLines(2);
        QCOMPARE(handler->verticalStepSize(), 80.0);
        QCOMPARE(handler->horizontalStepSize(), 40.0);
        // The horizontal step was never set and has followed both changes, 60 to 80 and 80 to 40,
        // while the vertical one stayed at its explicit 80.
        QCOMPARE(horizontalSpy.count(), 2);

        // Zero resets to the default and follows the setting again.
        handler->setVerticalStepSize(0);
        QCOMPARE(handler->verticalStepSize(), 40.0);
        // Going from the explicit 80 back to the default of 2 × 20 = 40 is a real change, hence
        // the second signal.
        QCOMPARE(verticalSpy.count(), 2);
        QGuiApplication::styleHints()->setWheelScrollLines(6);
        QCOMPARE(handler->verticalStepSize(), 120.0);

        handler->setHorizontalStepSize(15);
        const int reset = handler->metaObject()->indexOfProperty("horizontalStepSize");
        // Resets through the meta-object, the way QML does when undefined is assigned. This fails
        // if the property is declared without a RESET function, which a direct call would not
        // reveal.
        QVERIFY(handler->metaObject()->property(reset).reset(handler));
        QCOMPARE(handler->horizontalStepSize(), 120.0);

        QSignalSpy modifiersSpy(handler, &WheelHandler::pageScrollModifiersChanged);
        QCOMPARE(handler->pageScrollModifiers(), Qt::ControlModifier | Qt::ShiftModifier);
        handler->setPageScrollModifiers(Qt::MetaModifier);
        // Writing the same value again must stay silent, so the two calls together count as one
        // change.
        handler->setPageScrollModifiers(Qt::MetaModifier);
        QCOMPARE(modifiersSpy.count(), 1);
        handler->resetPageScrollModifiers();
        QCOMPARE(handler->pageScrollModifiers(), Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(modifiersSpy.count(), 2);
    }

    void pageScrolling_data()
    {
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("pageModifiers");
        QTest::addColumn<QPoint>("angleDelta");
        QTest::addColumn<QPointF>("expected");

        // Margins 10 and 15 (vertical), 5 and 20 (horizontal) leave 175 × 175 visible.
        const int standard = int(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("ctrl") << Qt::KeyboardModifiers(Qt::ControlModifier) << standard << QPoint(0, -120) << QPointF(0, 175);
        QTest::newRow("shift") << Qt::KeyboardModifiers(Qt::ShiftModifier) << standard << QPoint(0, -120) << QPointF(0, 175);
        // Four notches at once still move by one page of 175, not by 700, so no content is skipped
        // unseen.
        QTest::newRow("at most a page") << Qt::KeyboardModifiers(Qt::ControlModifier) << standard << QPoint(0, -480) << QPointF(0, 175);
        // 87.5, on the pixel grid.
        QTest::newRow("half a page") << Qt::KeyboardModifiers(Qt::ControlModifier) << standard << QPoint(0, -60) << QPointF(0, 88);
        // A page step keeps the direction of the wheel: Shift selects pages here and does not swap
        // the axes.
        QTest::newRow("horizontal") << Qt::KeyboardModifiers(Qt::ShiftModifier) << standard << QPoint(-120, 0) << QPointF(175, 0);
        // With Meta as the page modifier, Control has no meaning and the notch scrolls the usual
        // three lines.
        QTest::newRow("other modifiers") << Qt::KeyboardModifiers(Qt::ControlModifier) << int(Qt::MetaModifier) << QPoint(0, -120) << QPointF(0, 60);
        QTest::newRow("own modifiers") << Qt::KeyboardModifiers(Qt::MetaModifier) << int(Qt::MetaModifier) << QPoint(0, -120) << QPointF(0, 175);
    }

    void pageScrolling()
    {
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, pageModifiers);
        QFETCH(QPoint, angleDelta);
        QFETCH(QPointF, expected);

        Scene scene = show();
        QVERIFY(scene.window);
        // The two margins on each axis add up to 25, which leaves 200 - 25 = 175 as the page size.
        scene.flick->setProperty("topMargin", 10);
        scene.flick->setProperty("bottomMargin", 15);
        scene.flick->setProperty("leftMargin", 5);
        scene.flick->setProperty("rightMargin", 20);
        // Done after the margins are set. With a top margin of 10 the upper bound is -10, so 0 is
        // a position inside the range and has to be set explicitly as the start.
        scene.setContent(0, 0);
        scene.handler->setPageScrollModifiers(Qt::KeyboardModifiers(pageModifiers));
        QVERIFY(sendWheel(scene.window.get(), angleDelta, QPoint(), modifiers));
        QVERIFY(settlesAt(scene, expected.x(), expected.y()));
    }

    // Bounds take margins and the origin into account, and positions land on
    // device pixels; run once at ratio 1 and once at 1.5.
    void clampingAtDevicePixelRatio()
    {
        // The sizes and margins are fractional on purpose, so the bounds do not fall on whole
        // pixels and both the clamping and the rounding show in the result.
        Scene scene = show(R"(
            import QtQuick
            import org.halvex.torvane
            Item {
                property alias flick: list
                property alias handler: handler
                ListView {
                    id: list
                    y: 10
                    width: 200
                    height: 200.4
                    topMargin: 10.3
                    bottomMargin: 7.6
                    leftMargin: 3.3
                    model: 60
                    delegate: Rectangle { width: 180; height: 40; color: index % 2 ? "white" : "grey" }
                    header: Rectangle { width: 180; height: 33.3; color: "red" }
                }
                WheelHandler { id: handler; target: list }
            }
        )");
        QVERIFY(scene.window);
        const qreal ratio = scene.window->effectiveDevicePixelRatio();
        // The environment variable names the ratio this run must have. Without it 1.0 is required,
        // so a display with another scale fails here and not in a confusing way further down.
        QCOMPARE(ratio, qEnvironmentVariableIsSet("TST_DEVICE_PIXEL_RATIO") ? qgetenv("TST_DEVICE_PIXEL_RATIO").toDouble() : 1.0);

        const qreal originY = scene.flick->property("originY").toReal();
        // Guards the premise: with an origin of 0 the rest would pass even if the handler ignored
        // the origin.
        QVERIFY2(originY < 0, "the header places the origin above zero");
        // The top margin lies above the origin. With a header of 33.3 placing the origin at -33.3,
        // this gives -43.6.
        const qreal top = originY - 10.3;
        // The lowest position is the end of the content, counted from the origin, plus the bottom
        // margin, minus the height of the view.
        const qreal bottom = scene.flick->property("contentHeight").toReal() + 7.6 + originY - 200.4;
        const QPointF position(150, 120);

        // Far beyond either end: the bound, on the pixel grid.
        QVERIFY(sendWheel(scene.window.get(), QPoint(0, -120 * 100), QPoint(), Qt::NoModifier, Qt::MouseEventNotSynthesized, position));
        // A hundred notches ask for 6000 pixels, well past the 60 rows of 40, so the bound alone
        // decides where the content stops.
        QVERIFY(settlesAt(scene, scene.contentX(), alignedToPixels(bottom, ratio)));
        // Compares with the raw bound as well, independent of the rounding helper: the nearest
        // device pixel is at most half a device pixel away, 0.33 at ratio 1.5. The tiny addend
        // absorbs floating-point error.
        QVERIFY(std::abs(scene.contentY() - bottom) <= 0.5 / ratio + 1e-9);
        QVERIFY(sendWheel(scene.window.get(), QPoint(0, 120 * 100), QPoint(), Qt::NoModifier, Qt::MouseEventNotSynthesized, position));
        QVERIFY(settlesAt(scene, scene.contentX(), alignedToPixels(top, ratio)));
        // At the top nothing scrolls, and the event is still consumed.
        QVERIFY(sendWheel(scene.window.get(), QPoint(0, 120), QPoint(), Qt::NoModifier, Qt::MouseEventNotSynthesized, position));
        // The return value tells whether the content moves, so at the bound it must be false.
        QVERIFY(!scene.handler->scrollUp());

        // Half a pixel is kept on a grid that has it and lost where it has not.
        scene.setContent(scene.contentX(), 100);
        // Starting from 100, half a pixel up is 99.5. That rounds back to 100 at ratio 1 and to
        // 149 / 1.5 = 99.33 at ratio 1.5.
        const qreal halfUp = alignedToPixels(99.5, ratio);
        // A step that rounds back to the current position counts as no scrolling, so the expected
        // result follows from the ratio.
        QCOMPARE(scene.handler->scrollUp(0.5), halfUp != 100.0);
        QVERIFY(settlesAt(scene, scene.contentX(), halfUp));
        if (ratio == 1.5) {
            QCOMPARE(scene.contentY(), 149.0 / 1.5);
        }
        // Horizontal steps are whole pixels: half a pixel is nothing.
        QVERIFY(!scene.handler->scrollLeft(0.5));
    }

    void notchesAddUpInOneAnimation()
    {
        Scene scene = show();
        QVERIFY(scene.window);
        // Sample the position while it moves: it must never pass the sum.
        qreal highest = 0;
        // Counts how often the position was looked at, because a maximum over no samples would
        // prove nothing.
        int samples = 0;
        QTimer sampler;
        connect(&sampler, &QTimer::timeout, this, [&]() {
            highest = std::max(highest, scene.contentY());
            ++samples;
        });
        // The timer fires only while the event loop runs, that is, during the waits below.
        sampler.start(1);

        QVERIFY(sendWheel(scene.window.get(), QPoint(0, -120)));
        // Animated: not there at once.
        QVERIFY(scene.contentY() < 60);
        // Lets the first animation get under way, so the next two notches arrive in the middle of
        // it.
        QTest::qWait(40);
        QVERIFY(sendWheel(scene.window.get(), QPoint(0, -120)));
        QVERIFY(sendWheel(scene.window.get(), QPoint(0, -120)));
        // The three notches add up to 3 × 60 = 180. A handler that started each one from the
        // current position would fall short of that.
        QVERIFY(scene.contentY() < 180);
        QVERIFY(settlesAt(scene, 0, 180));
        // No tolerance is given: an easing that overshoots and comes back would settle correctly
        // but fail here.
        QVERIFY(highest <= 180);
        // Makes sure that the check of the maximum rests on real samples taken during the
        // movement.
        QVERIFY(samples > 3);
    }

    void touchLikeInput_data()
    {
        QTest::addColumn<QPoint>("angleDelta");
        QTest::addColumn<QPoint>("pixelDelta");
        // An immediate row must already be at its target when the event returns; the others must
        // get there by animation.
        QTest::addColumn<bool>("immediate");
        QTest::addColumn<qreal>("expected");
        // Not a whole notch: a touchpad or a free-spinning wheel.
        QTest::newRow("half notch") << QPoint(0, -60) << QPoint() << true << 30.0;
        // The angle wins over pixels; 22.5 lands on the pixel grid at 23.
        QTest::newRow("odd angle") << QPoint(0, -45) << QPoint(0, -12) << true << 23.0;
        // The counterpart to the rows above: exactly 120 is a notch of an ordinary wheel, so the
        // 60 pixels are animated.
        QTest::newRow("whole notch") << QPoint(0, -120) << QPoint() << false << 60.0;
        // No angle at all is no touch: pixels are animated.
        QTest::newRow("pixels only") << QPoint() << QPoint(0, -7) << false << 7.0;
    }

    void touchLikeInput()
    {
        QFETCH(QPoint, angleDelta);
        QFETCH(QPoint, pixelDelta);
        QFETCH(bool, immediate);
        QFETCH(qreal, expected);

        Scene scene = show();
        QVERIFY(scene.window);
        QVERIFY(sendWheel(scene.window.get(), angleDelta, pixelDelta));
        if (immediate) {
            // No event loop runs between sending and this check, so the move must have happened
            // within the event itself.
            QCOMPARE(scene.contentY(), expected);
        } else {
            // Being short of the target right after the event is what shows that an animation is
            // used.
            QVERIFY(scene.contentY() < expected);
            QVERIFY(settlesAt(scene, 0, expected));
        }
    }

    // Alt turns a vertical wheel into horizontal scrolling; on xcb the
    // platform has done so already and the handler leaves the event alone.
    void altSwapsAxes()
    {
        Scene scene = show();
        QVERIFY(scene.window);
        // The platform decides which axis is expected below: vertical on xcb, horizontal
        // elsewhere.
        const bool xcb = QGuiApplication::platformName() == QLatin1String("xcb");
        // QT_QPA_PLATFORM has to be set and name the plugin in use; the test fails if it is unset.
        QCOMPARE(QGuiApplication::platformName(), qEnvironmentVariable("QT_QPA_PLATFORM"));

        QVERIFY(sendWheel(scene.window.get(), QPoint(0, -120), QPoint(), Qt::AltModifier));
        QVERIFY(settlesAt(scene, xcb ? 0 : 60, xcb ? 60 : 0));
        // With both deltas present the angle still wins after the swap, so the step is 60 and not
        // 9: 60 + 60 = 120.
        QVERIFY(sendWheel(scene.window.get(), QPoint(0, -120), QPoint(0, -9), Qt::AltModifier));
        QVERIFY(settlesAt(scene, xcb ? 0 : 120, xcb ? 120 : 0));
        // Without an angle the pixel delta has to be swapped too, which adds 9 and leads to 129.
        QVERIFY(sendWheel(scene.window.get(), QPoint(), QPoint(0, -9), Qt::AltModifier));
        QVERIFY(settlesAt(scene, xcb ? 0 : 129, xcb ? 129 : 0));
    }

    void wheelSignalComesFirst()
    {
        Scene scene = show();
        QVERIFY(scene.window);
        QObject *root = scene.root.get();
        scene.setContent(0, 300);

        // Built by hand because sendWheel() offers neither buttons nor the inverted flag. Every
        // value differs from the default, so a field that is not passed on to QML shows up.
        QWheelEvent event(InsideFlick, scene.window->mapToGlobal(InsideFlick), QPoint(0, -120), QPoint(0, -120), Qt::MiddleButton,
                          Qt::KeyboardModifiers(Qt::ControlModifier), Qt::NoScrollPhase, true);
        QGuiApplication::sendEvent(scene.window.get(), &event);
        QVERIFY(event.isAccepted());
        QCOMPARE(root->property("wheelCount").toInt(), 1);
        // Emitted before anything moved.
        QCOMPARE(root->property("contentYAtWheel").toReal(), 300.0);
        // The QML side copied the fields into an object of its own during the signal, so they can
        // be read after the event is gone.
        const QVariantMap wheel = root->property("lastWheel").toMap();
        // Position within the flickable, which sits at (50, 40).
        QCOMPARE(wheel.value(QStringLiteral("x")).toReal(), 100.0);
        QCOMPARE(wheel.value(QStringLiteral("y")).toReal(), 100.0);
        QCOMPARE(wheel.value(QStringLiteral("angleDelta")).toPointF(), QPointF(0, -120));
        // Pixels equal to the angle are no pixels.
        QCOMPARE(wheel.value(QStringLiteral("pixelDelta")).toPointF(), QPointF(0, 0));
        QCOMPARE(wheel.value(QStringLiteral("buttons")).toInt(), int(Qt::MiddleButton));
        QCOMPARE(wheel.value(QStringLiteral("modifiers")).toInt(), int(Qt::ControlModifier));
        QCOMPARE(wheel.value(QStringLiteral("inverted")).toBool(), true);
        // Control is a page modifier by default, so the notch moves a full page of 200, from 300
        // to 500.
        QVERIFY(settlesAt(scene, 0, 500));

        // A handler that accepts takes the event: nothing scrolls, nothing else sees it.
        root->setProperty("acceptWheel", true);
        // With blocking off, the flickable would be next to receive the event. That it stays still
        // can then only be due to the acceptance in QML.
        scene.handler->setBlockTargetWheel(false);
        QVERIFY(sendWheel(scene.window.get(), QPoint(0, -120)));
        QCOMPARE(root->property("wheelCount").toInt(), 2);
        QVERIFY(!scene.flick->property("moving").toBool());
        // The next notch scrolls one step from there: had the accepted one been
        // scrolled too, the notches would add up to two steps.
        root->setProperty("acceptWheel", false);
        scene.handler->setBlockTargetWheel(true);
        QVERIFY(sendWheel(scene.window.get(), QPoint(0, -120)));
        // One step from 500 gives 560; two would give 620.
        QVERIFY(settlesAt(scene, 0, 560));

        // Uncreatable from QML, and with an empty reason.
        const QString errors = m_fixture.errorsOf("import QtQuick\nimport org.halvex.torvane\nItem { TorvaneWheelEvent {} }");
        // Qt words the refusal itself when the type gives no reason.
        QCOMPARE(errors, QStringLiteral("qrc:/test/Inline.qml:3 Type cannot be created in QML.\n"));
    }

    // Whether the flickable's own wheel handling gets the event.
    void targetWheelBlocking_data()
    {
        // This column is false in every row: the handler's own scrolling is off, so a movement can
        // only come from the flickable.
        QTest::addColumn<bool>("scrollTarget");
        QTest::addColumn<bool>("block");
        QTest::addColumn<Qt::MouseEventSource>("source");
        QTest::addColumn<QPoint>("pixelDelta");
        QTest::addColumn<bool>("targetScrollsItself");

        QTest::newRow("blocked") << false << true << Qt::MouseEventNotSynthesized << QPoint() << false;
        QTest::newRow("passed on") << false << false << Qt::MouseEventNotSynthesized << QPoint() << true;
        // A synthesized event that carries pixels is kept from the flickable even with blocking
        // off; the next row shows that the source alone is not enough for that.
        QTest::newRow("synthesized pixels") << false << false << Qt::MouseEventSynthesizedBySystem << QPoint(0, -30) << false;
        QTest::newRow("synthesized without pixels") << false << false << Qt::MouseEventSynthesizedBySystem << QPoint() << true;
    }

    void targetWheelBlocking()
    {
        QFETCH(bool, scrollTarget);
        QFETCH(bool, block);
        QFETCH(Qt::MouseEventSource, source);
        QFETCH(QPoint, pixelDelta);
        QFETCH(bool, targetScrollsItself);

        Scene scene = show();
        QVERIFY(scene.window);
        scene.handler->setScrollFlickableTarget(scrollTarget);
        scene.handler->setBlockTargetWheel(block);
        scene.setContent(0, 300);
        // The result of sending is not checked, as the rows are judged by the signal count and by
        // the movement.
        for (int i = 0; i < 3; ++i) {
            sendWheel(scene.window.get(), QPoint(0, -120), pixelDelta, Qt::NoModifier, source);
        }
        // The signal is emitted for every event, whether or not the handler scrolls or lets the
        // event through.
        QCOMPARE(scene.root->property("wheelCount").toInt(), 3);
        // A flickable that takes a wheel event starts its own movement at once.
        QCOMPARE(scene.flick->property("moving").toBool(), targetScrollsItself);
        if (targetScrollsItself) {
            // The flickable moves over time, so the position needs a retry, unlike the moving
            // flag.
            QTRY_VERIFY(scene.contentY() > 300);
        } else {
            // Checked at once without waiting; the false moving flag above is what shows that no
            // movement is pending.
            QCOMPARE(scene.contentY(), 300.0);
        }
    }

    void scrollingState()
    {
        Scene scene = show();
        QVERIFY(scene.window);
        // The filter item is enabled exactly while the scrolling state lasts, which makes it the
        // test's window onto that state.
        QQuickItem *filter = filterItemOf(scene.flick);
        QVERIFY(filter);
        // Stacked right above the content, at the flickable's size.
        const QList<QQuickItem *> children = scene.flick->childItems();
        QCOMPARE(children.indexOf(filter), children.indexOf(scene.flick->property("contentItem").value<QQuickItem *>()) + 1);
        QCOMPARE(filter->size(), QSizeF(200, 200));
        // A resize after attaching shows that the size is tracked and not just copied once.
        scene.flick->setSize(QSizeF(180, 190));
        QCOMPARE(filter->size(), QSizeF(180, 190));
        QVERIFY(!filter->isEnabled());

        // One notch enters the state, and the state ends by itself after 400 ms,
        // which a coarse timer may shorten by up to 5 %.
        QElapsedTimer timer;
        // Started before the event is sent, so the measured time can only be longer than the state
        // itself, never shorter.
        timer.start();
        QVERIFY(sendWheel(scene.window.get(), QPoint(0, -120)));
        QVERIFY(filter->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!filter->isEnabled(), 3000);
        QVERIFY2(timer.elapsed() >= 380, qPrintable(QString::number(timer.elapsed())));

        // Each scrolling notch restarts the timer. The second notch comes from a
        // timer due before the state's own, so it is sent first however late the
        // event loop wakes up; the state then lasts its full time from there.
        QVERIFY(sendWheel(scene.window.get(), QPoint(0, -120)));
        bool enabledAtSecondNotch = false;
        bool secondNotchTaken = false;
        QTimer::singleShot(200, Qt::PreciseTimer, this, [&]() {
            enabledAtSecondNotch = filter->isEnabled();
            // Now over the filter item, which takes the wheel from the content.
            secondNotchTaken = sendWheel(scene.window.get(), QPoint(0, -120));
            timer.restart();
        });
        // Runs the event loop until the timer has sent its notch. The lambda writes to local
        // variables by reference, so it has to have run before they go out of scope.
        QTRY_VERIFY(secondNotchTaken);
        QVERIFY(enabledAtSecondNotch);
        QVERIFY(filter->isEnabled());
        // One notch from the first part and two from this one. The notch over the filter item is
        // reported exactly once, neither lost nor doubled.
        QCOMPARE(scene.root->property("wheelCount").toInt(), 3);
        QTRY_VERIFY_WITH_TIMEOUT(!filter->isEnabled(), 3000);
        // Measured from the second notch. Had that notch not restarted the timer, the state would
        // have ended about 200 ms after it.
        QVERIFY2(timer.elapsed() >= 380, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(settlesAt(scene, 0, 180));

        // A notch that scrolls nothing ends it at once.
        QVERIFY(sendWheel(scene.window.get(), QPoint(0, -120)));
        QVERIFY(filter->isEnabled());
        QVERIFY(settlesAt(scene, 0, 240));
        scene.handler->setScrollFlickableTarget(false);
        QVERIFY(sendWheel(scene.window.get(), QPoint(0, -120)));
        // Needs no waiting: the state ends within the event and not through the timer.
        QVERIFY(!filter->isEnabled());
        // Turned on again because the next notch has to enter the state before the mouse can end
        // it.
        scene.handler->setScrollFlickableTarget(true);

        // So does the mouse.
        QVERIFY(sendWheel(scene.window.get(), QPoint(0, 120)));
        QVERIFY(filter->isEnabled());
        QTest::mousePress(scene.window.get(), Qt::LeftButton, Qt::NoModifier, InsideFlick.toPoint());
        QTest::mouseRelease(scene.window.get(), Qt::LeftButton, Qt::NoModifier, InsideFlick.toPoint());
        QVERIFY(!filter->isEnabled());
    }

    void keyNavigation_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QPointF>("start");
        QTest::addColumn<QPointF>("expected");
        // A key counts as consumed only if the content moves; otherwise it goes on to the parent
        // item.
        QTest::addColumn<bool>("consumed");

        const Qt::KeyboardModifiers none = Qt::NoModifier;
        const Qt::KeyboardModifiers alt = Qt::AltModifier;
        // Visible area 200 × 200 over 1000 × 2000.
        QTest::newRow("down") << true << int(Qt::Key_Down) << none << QPointF(0, 0) << QPointF(0, 60) << true;
        QTest::newRow("up") << true << int(Qt::Key_Up) << none << QPointF(0, 100) << QPointF(0, 40) << true;
        // The key is one the handler knows, but with nothing left to scroll it has to pass.
        QTest::newRow("up at the top") << true << int(Qt::Key_Up) << none << QPointF(0, 0) << QPointF(0, 0) << false;
        QTest::newRow("right") << true << int(Qt::Key_Right) << none << QPointF(0, 0) << QPointF(60, 0) << true;
        QTest::newRow("left") << true << int(Qt::Key_Left) << none << QPointF(100, 0) << QPointF(40, 0) << true;
        // Alt changes nothing for the arrow keys; it turns only the page, Home and End keys to the
        // horizontal axis.
        QTest::newRow("alt up") << true << int(Qt::Key_Up) << alt << QPointF(0, 100) << QPointF(0, 40) << true;
        QTest::newRow("page down") << true << int(Qt::Key_PageDown) << none << QPointF(0, 0) << QPointF(0, 200) << true;
        QTest::newRow("page up") << true << int(Qt::Key_PageUp) << none << QPointF(0, 500) << QPointF(0, 300) << true;
        QTest::newRow("alt page down") << true << int(Qt::Key_PageDown) << alt << QPointF(0, 0) << QPointF(200, 0) << true;
        QTest::newRow("alt page up") << true << int(Qt::Key_PageUp) << alt << QPointF(500, 0) << QPointF(300, 0) << true;
        // The end is the last position and not the content height: 2000 - 200 = 1800, and 1000 -
        // 200 = 800 for the horizontal row below.
        QTest::newRow("end") << true << int(Qt::Key_End) << none << QPointF(0, 0) << QPointF(0, 1800) << true;
        QTest::newRow("home") << true << int(Qt::Key_Home) << none << QPointF(0, 900) << QPointF(0, 0) << true;
        QTest::newRow("alt end") << true << int(Qt::Key_End) << alt << QPointF(0, 0) << QPointF(800, 0) << true;
        QTest::newRow("alt home") << true << int(Qt::Key_Home) << alt << QPointF(500, 0) << QPointF(0, 0) << true;
        QTest::newRow("other key") << true << int(Qt::Key_A) << none << QPointF(0, 0) << QPointF(0, 0) << false;
        QTest::newRow("disabled") << false << int(Qt::Key_Down) << none << QPointF(0, 0) << QPointF(0, 0) << false;
    }

    void keyNavigation()
    {
        QFETCH(bool, enabled);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QPointF, start);
        QFETCH(QPointF, expected);
        QFETCH(bool, consumed);

        Scene scene = show();
        QVERIFY(scene.window);
        scene.window->requestActivate();
        // An item gets active focus only in an active window, and key events go to the item that
        // has it, so activation must come first.
        QVERIFY(QTest::qWaitForWindowActive(scene.window.get()));
        scene.flick->forceActiveFocus();
        QVERIFY(scene.flick->hasActiveFocus());
        scene.handler->setKeyNavigationEnabled(enabled);
        scene.setContent(start.x(), start.y());

        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QGuiApplication::sendEvent(scene.window.get(), &press);
        // The root sets this flag when a key press travels up to it unaccepted, so it is the exact
        // opposite of consumed. It can be read at once, as the event was sent synchronously.
        QCOMPARE(scene.root->property("keyReachedParent").toBool(), !consumed);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers);
        QGuiApplication::sendEvent(scene.window.get(), &release);
        // For rows that pass the key on, this checks that the content has stayed where it was.
        QVERIFY(settlesAt(scene, expected.x(), expected.y()));
    }

    // Content that fits is never scrolled, and the keys pass.
    void contentThatFits()
    {
        Scene scene = show();
        QVERIFY(scene.window);
        // Covers both kinds of fitting: 150 is narrower than the view of 200, while the height
        // equals it exactly and leaves a range of zero.
        scene.flick->setProperty("contentWidth", 150);
        scene.flick->setProperty("contentHeight", 200);
        scene.handler->setKeyNavigationEnabled(true);
        scene.window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(scene.window.get()));
        scene.flick->forceActiveFocus();
        for (const Qt::Key key : {Qt::Key_End, Qt::Key_Home, Qt::Key_PageDown, Qt::Key_Down}) {
            // The flag stays true once set, so it is cleared for each key to keep one key from
            // vouching for the next.
            scene.root->setProperty("keyReachedParent", false);
            QTest::keyClick(scene.window.get(), key);
            QVERIFY(scene.root->property("keyReachedParent").toBool());
        }
        QVERIFY(!scene.handler->scrollDown());
        // An explicit distance must be clamped as well, not only the default step.
        QVERIFY(!scene.handler->scrollRight(50));
        QCOMPARE(scene.contentX(), 0.0);
        QCOMPARE(scene.contentY(), 0.0);
    }

    void nonFlickableTarget()
    {
        Scene scene = show();
        QVERIFY(scene.handler);
        // An item inside the flickable: valid as a QQuickItem pointer, yet not a Flickable, so the
        // refusal has to happen at run time.
        QQuickItem *rectangle = scene.flick->childItems().constFirst();
        LogCatcher log;
        QSignalSpy targetSpy(scene.handler, &WheelHandler::targetChanged);
        scene.handler->setTarget(scene.root->property("verticalBar").value<QQuickItem *>());
        scene.handler->setTarget(rectangle);
        // A refused target leaves the previous one in place and emits no change signal.
        QCOMPARE(scene.handler->target(), scene.flick);
        QCOMPARE(targetSpy.count(), 0);
        QStringList warnings;
        for (const LogCatcher::Message &message : log.all()) {
            // Other messages may be logged as well, so only warnings are counted, one for each
            // refused call.
            if (message.type == QtWarningMsg) {
                warnings.append(message.text);
            }
        }
        QCOMPARE(warnings.size(), 2);
        for (const QString &warning : std::as_const(warnings)) {
            // Only the end is compared, since the text may begin with the object's place in its
            // QML file, as the check below shows.
            QVERIFY2(warning.endsWith(QStringLiteral("WheelHandler: target must be a QQuickFlickable")), qPrintable(warning));
        }

        // From QML, too, at the handler's place in the file.
        log.clear();
        std::unique_ptr<QObject> refused(
            m_fixture.create("import QtQuick\nimport org.halvex.torvane\nItem {\n Rectangle { id: r }\n WheelHandler { target: r }\n}"));
        // The bad target costs only the assignment; the object is still created.
        QVERIFY(refused);
        const QList<LogCatcher::Message> messages = log.all();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first().type, QtWarningMsg);
        // The handler begins on the fifth line of the inline source after one space, hence 5:2.
        // Reformatting that string changes the expected text.
        QCOMPARE(messages.first().text, QStringLiteral("qrc:/test/Inline.qml:5:2: QML WheelHandler: target must be a QQuickFlickable"));
    }

    void scrollBarsFollowInput()
    {
        Scene scene = show();
        QVERIFY(scene.window);
        auto vertical = scene.root->property("verticalBar").value<QQuickItem *>();
        auto horizontal = scene.root->property("horizontalBar").value<QQuickItem *>();
        QVERIFY(vertical && horizontal);

        // Without filterMouseEvents the bars are left alone.
        QVERIFY(sendWheel(scene.window.get(), QPoint(0, -120)));
        // The scene declares both bars as not interactive, so they change only if something sets
        // them.
        QVERIFY(!vertical->property("interactive").toBool());

        scene.handler->setFilterMouseEvents(true);
        QVERIFY(sendWheel(scene.window.get(), QPoint(0, -120)));
        // A single vertical notch switches both bars, because what counts is the kind of device
        // and not the direction.
        QVERIFY(vertical->property("interactive").toBool());
        QVERIFY(horizontal->property("interactive").toBool());

        // Touch makes them non-interactive.
        const std::unique_ptr<QPointingDevice> touchscreen(QTest::createTouchDevice());
        // The touch sequence is sent when the temporary is destroyed at the end of the statement,
        // so the checks below already see its effect.
        QTest::touchEvent(scene.window.get(), touchscreen.get()).press(0, InsideFlick.toPoint());
        QVERIFY(!vertical->property("interactive").toBool());
        QVERIFY(!horizontal->property("interactive").toBool());
        // Ends the touch before the mouse takes over, so the press below is not mixed with an open
        // touch point.
        QTest::touchEvent(scene.window.get(), touchscreen.get()).release(0, InsideFlick.toPoint());

        // A real mouse press makes them interactive again; the drag does not flick.
        QTest::mousePress(scene.window.get(), Qt::LeftButton, Qt::NoModifier, InsideFlick.toPoint());
        QVERIFY(vertical->property("interactive").toBool());
        const qreal contentY = scene.contentY();
        // Ten moves of 8 pixels take the pointer from y 140 to 60. That is far more than a drag
        // needs and still inside the flickable, which begins at 40.
        for (int i = 1; i <= 10; ++i) {
            QTest::mouseMove(scene.window.get(), (InsideFlick - QPointF(0, 8 * i)).toPoint());
        }
        QTest::mouseRelease(scene.window.get(), Qt::LeftButton, Qt::NoModifier, (InsideFlick - QPointF(0, 80)).toPoint());
        // A flickable that saw the drag would have moved with it and would flick now.
        QCOMPARE(scene.contentY(), contentY);
        QVERIFY(!scene.flick->property("moving").toBool());

        // A replaced bar is followed.
        std::unique_ptr<QObject> replacement(m_fixture.create("import QtQuick.Controls\nScrollBar { interactive: false }"));
        QVERIFY(replacement);
        QObject *attached = nullptr;
        // The attached object that holds the bars is a child of the flickable. It is recognised by
        // class name, as its type is not part of the public API.
        for (QObject *child : scene.flick->children()) {
            if (child->inherits("QQuickScrollBarAttached")) {
                attached = child;
            }
        }
        QVERIFY(attached);
        QVERIFY(attached->setProperty("vertical", QVariant::fromValue(replacement.get())));
        QVERIFY(sendWheel(scene.window.get(), QPoint(0, -120)));
        // The replacement begins as not interactive, so true means that the handler has picked up
        // the new bar.
        QVERIFY(replacement->property("interactive").toBool());
    }

    // Bars of an enclosing ScrollView count where the flickable has none.
    void scrollViewBars()
    {
        Scene scene = show(R"(
            import QtQuick
            import QtQuick.Controls
            import org.halvex.torvane
            Item {
                property alias flick: flick
                property alias handler: handler
                property alias view: view
                ScrollView {
                    id: view
                    width: 200
                    height: 200
                    Flickable {
                        id: flick
                        contentWidth: 1000
                        contentHeight: 2000
                        Rectangle { width: 1000; height: 2000; color: "white" }
                    }
                }
                WheelHandler { id: handler; target: flick; filterMouseEvents: true }
            }
        )");
        QVERIFY(scene.window);
        QQuickItem *view = scene.root->property("view").value<QQuickItem *>();
        // States the precondition: the handler can reach the view's bars because the view is the
        // flickable's direct parent.
        QCOMPARE(scene.flick->parentItem(), view);
        QObject *attached = nullptr;
        // Here the bars are attached to the view and not to the flickable, which is why the search
        // starts there.
        for (QObject *child : view->children()) {
            if (child->inherits("QQuickScrollBarAttached")) {
                attached = child;
            }
        }
        QVERIFY(attached);
        auto vertical = attached->property("vertical").value<QQuickItem *>();
        QVERIFY(vertical);
        // Makes a true value afterwards attributable to the handler.
        vertical->setProperty("interactive", false);
        QVERIFY(sendWheel(scene.window.get(), QPoint(0, -120), QPoint(), Qt::NoModifier, Qt::MouseEventNotSynthesized, QPointF(100, 100)));
        QVERIFY(vertical->property("interactive").toBool());
        QTRY_COMPARE(scene.contentY(), 60.0);
    }

    void targetDestroyedDuringAnimation()
    {
        Scene scene = show(TwinScene);
        QVERIFY(scene.window);
        auto twin = scene.root->property("twin").value<QQuickItem *>();
        QSignalSpy targetSpy(scene.handler, &WheelHandler::targetChanged);
        QVERIFY(sendWheel(scene.window.get(), QPoint(0, -120), QPoint(), Qt::NoModifier, Qt::MouseEventNotSynthesized, InsideFirst));
        // Sent right after the first, so both animations start nearly together and the twin's end
        // can serve as a clock for the first.
        QVERIFY(sendWheel(scene.window.get(), QPoint(0, -120), QPoint(), Qt::NoModifier, Qt::MouseEventNotSynthesized, InsideTwin));
        // Confirms that the animation is still running when its target is deleted.
        QVERIFY(scene.contentY() < 60);
        delete scene.flick;
        scene.flick = nullptr;
        // The twin's animation has run its course, and so would the first one's.
        QTRY_COMPARE(twin->property("contentY").toReal(), 60.0);
        // The handler must notice the deletion by itself: its target becomes null, with one change
        // signal, and no dangling pointer is left for the calls below.
        QCOMPARE(scene.handler->target(), nullptr);
        QCOMPARE(targetSpy.count(), 1);
        // Without a target the scroll calls return false and do nothing.
        QVERIFY(!scene.handler->scrollDown());
        QVERIFY(!scene.handler->scrollRight());
    }

    void handlerDestroyedFirst()
    {
        Scene scene = show(TwinScene);
        QVERIFY(scene.window);
        auto twin = scene.root->property("twin").value<QQuickItem *>();
        QVERIFY(sendWheel(scene.window.get(), QPoint(0, -120), QPoint(), Qt::NoModifier, Qt::MouseEventNotSynthesized, InsideFirst));
        QVERIFY(sendWheel(scene.window.get(), QPoint(0, -120), QPoint(), Qt::NoModifier, Qt::MouseEventNotSynthesized, InsideTwin));
        QVERIFY(filterItemOf(scene.flick));
        // A QObject leaves its parent when it is deleted, so the root will not delete the handler
        // a second time.
        delete scene.handler;
        scene.handler = nullptr;
        // The handler has to take its filter item along, because here the flickable outlives it.
        QVERIFY(!filterItemOf(scene.flick));
        const qreal stopped = scene.contentY();
        QVERIFY(stopped < 60);
        // The animation stopped with its handler: by the time the twin's has
        // ended, the content has not moved.
        QTRY_COMPARE(twin->property("contentY").toReal(), 60.0);
        QCOMPARE(scene.contentY(), stopped);
        // The flickable scrolls on its own again.
        sendWheel(scene.window.get(), QPoint(0, -120), QPoint(), Qt::NoModifier, Qt::MouseEventNotSynthesized, InsideFirst);
        // The flickable's own wheel handling sets this flag at once, which shows that nothing
        // intercepts its events any more.
        QVERIFY(scene.flick->property("moving").toBool());
        QTRY_VERIFY(scene.contentY() > stopped);
    }

    void targetChange()
    {
        Scene scene = show(R"(
            import QtQuick
            import org.halvex.torvane
            Item {
                property alias flick: first
                property alias second: second
                property alias handler: handler
                property int wheelCount: 0
                Flickable { id: first; width: 150; height: 200; contentHeight: 2000 }
                Flickable { id: second; x: 160; width: 150; height: 200; contentHeight: 2000 }
                WheelHandler { id: handler; target: first; onWheel: wheelCount++ }
            }
        )");
        QVERIFY(scene.window);
        auto second = scene.root->property("second").value<QQuickItem *>();
        QVERIFY(sendWheel(scene.window.get(), QPoint(0, -120), QPoint(), Qt::NoModifier, Qt::MouseEventNotSynthesized, QPointF(50, 50)));
        QVERIFY(scene.contentY() < 60);

        QSignalSpy targetSpy(scene.handler, &WheelHandler::targetChanged);
        // Switches in the middle of the animation, so detaching has to stop that as well as move
        // the filter item over.
        scene.handler->setTarget(second);
        QCOMPARE(targetSpy.count(), 1);
        const qreal stopped = scene.contentY();
        QVERIFY(!filterItemOf(scene.flick));
        QVERIFY(filterItemOf(second));

        // The new target is watched.
        QVERIFY(sendWheel(scene.window.get(), QPoint(0, -120), QPoint(), Qt::NoModifier, Qt::MouseEventNotSynthesized, QPointF(200, 50)));
        // One event on the old target and one on the new.
        QCOMPARE(scene.root->property("wheelCount").toInt(), 2);
        QTRY_COMPARE(second->property("contentY").toReal(), 60.0);
        // The animation of the old target stopped where it was: the new target's,
        // started later, has ended, and the old content has not moved.
        QCOMPARE(scene.contentY(), stopped);
        // The old target is no longer watched.
        sendWheel(scene.window.get(), QPoint(0, -120), QPoint(), Qt::NoModifier, Qt::MouseEventNotSynthesized, QPointF(50, 50));
        // Still 2: an event on the old target no longer reaches the handler.
        QCOMPARE(scene.root->property("wheelCount").toInt(), 2);

        // Null is a valid target, unlike an item that is not a Flickable: it detaches the handler
        // and leaves it idle.
        scene.handler->setTarget(nullptr);
        QVERIFY(!filterItemOf(second));
        QVERIFY(!scene.handler->scrollDown());
    }
};

// Generates main(), which creates the application object and runs the slots. The moc output has to
// be included below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestWheelHandler)
#include "tst_wheelhandler.moc"
