import QtQuick
import QtTest
import org.halvex.torvane
import org.halvex.torvane.templates.private as TP

// Passive notifications: display times, eviction with and without the pointer
// on the oldest, hovering, taps, the action button and its callback, and the
// width rules. Mouse input is real.
TestCase {
    id: testCase

    name: "PassiveNotifications"
    width: 900
    height: 600
    visible: true
    when: windowShown

    // The manager reads the window's size through this, as in an application window.
    property QtObject fakeWindow: QtObject {
        property int width: 900
        property int height: 600
    }
    function applicationWindow() {
        return fakeWindow;
    }

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    Component {
        id: managerComponent
        TP.PassiveNotificationsManager {
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }

    SignalSpy {
        id: timerSpy
        signalName: "triggered"
    }

    function init() {
        TestSetup.setMobile(true);
        fakeWindow.width = 900;
        fakeWindow.height = 600;
        mouseMove(testCase, 1, 1);
        timerSpy.clear();
        timerSpy.target = null;
    }

    function cleanup() {
        TestSetup.setMobile(true);
    }

    function createManager() {
        const manager = createTemporaryObject(managerComponent, testCase);
        verify(manager);
        return manager;
    }

    function viewOf(manager) {
        for (let i = 0; i < manager.children.length; ++i) {
            if (manager.children[i].verticalLayoutDirection !== undefined) {
                return manager.children[i];
            }
        }
        fail("no list view in the manager");
    }

    function texts(manager) {
        const model = viewOf(manager).model;
        const result = [];
        for (let i = 0; i < model.count; ++i) {
            result.push(model.get(i).text);
        }
        return result;
    }

    function wrapperAt(manager, index) {
        return viewOf(manager).model.get(index).callBackWrapper;
    }

    // A destroyed object's members read as undefined.
    function isDestroyed(object) {
        return object.objectName === undefined;
    }

    // The delegate of row index, once its entry animation has finished.
    function settledDelegate(manager, index) {
        const view = viewOf(manager);
        // Rows shown or removed just before are still moving in or out.
        wait(Units.longDuration + 50);
        let delegate = null;
        tryVerify(() => {
            delegate = view.itemAtIndex(index);
            return delegate !== null && delegate.index === index && delegate.opacity === 1 && delegate.width > 0;
        });
        return delegate;
    }

    function timerOf(delegate) {
        const data = delegate.contentItem.data;
        for (let i = 0; i < data.length; ++i) {
            if (data[i].interval !== undefined && data[i].triggeredOnStart !== undefined) {
                return data[i];
            }
        }
        fail("no timer in the notification");
    }

    function buttonOf(delegate) {
        const children = delegate.contentItem.children;
        for (let i = 0; i < children.length; ++i) {
            if (children[i].clicked !== undefined && children[i].flat !== undefined) {
                return children[i];
            }
        }
        fail("no button in the notification");
    }

    function centreOf(item) {
        return item.mapToItem(testCase, item.width / 2, item.height / 2);
    }

    // The vertical runs of rows of a grabbed frame that a notification's body
    // covers: rows with many dark pixels (the stage is white, the bubbles
    // dark), as [top, bottom) pairs from the top down.
    function bubbleRuns(image) {
        const runs = [];
        let top = -1;
        for (let y = 0; y <= image.height; ++y) {
            let dark = 0;
            if (y < image.height) {
                for (let x = 0; x < image.width; x += 2) {
                    const pixel = image.pixel(x, y);
                    if (pixel.r + pixel.g + pixel.b < 1.2) {
                        ++dark;
                    }
                }
            }
            const inside = dark >= 20;
            if (inside && top < 0) {
                top = y;
            } else if (!inside && top >= 0) {
                runs.push([top, y]);
                top = -1;
            }
        }
        return runs;
    }

    function test_wrappedNotificationsStayApart_data() {
        return [
            { tag: "desktop, two", mobile: false, messages: 2 },
            { tag: "desktop, one long", mobile: false, messages: 1 },
            { tag: "phone, two", mobile: true, messages: 2 },
            { tag: "phone, one long", mobile: true, messages: 1 }
        ];
    }

    // Every bubble lies inside the window, whatever its text: smallSpacing
    // between bubbles, largeSpacing above the window's bottom edge.
    function test_wrappedNotificationsStayApart(data) {
        TestSetup.setMobile(data.mobile);
        fakeWindow.width = 800;
        const manager = createManager();
        const wrapping = "Your changes could not be saved because the folder is read-only; "
            + "choose another folder, ask for write access to this one, or keep working and try again later, "
            + "and nothing you typed so far will be lost in the meantime.";
        if (data.messages === 2) {
            manager.showNotification("Message moved to Archive", 20000, "Undo", () => {});
        }
        manager.showNotification(wrapping, 20000);
        const view = viewOf(manager);
        tryVerify(() => view.count === data.messages && view.itemAtIndex(data.messages - 1) !== null);
        const newest = view.itemAtIndex(data.messages - 1);
        verify(newest.height > newest.implicitBackgroundHeight + 10, "the long message wraps");
        tryVerify(() => !view.add.running && !view.displaced.running && newest.opacity === 1, 5000, "the notifications settle");

        const runs = bubbleRuns(grabImage(testCase));
        compare(runs.length, data.messages, JSON.stringify(runs));
        // The oldest is the lowest.
        verify(runs[runs.length - 1][1] <= testCase.height - Units.largeSpacing + 1,
               "the lowest ends " + (testCase.height - runs[runs.length - 1][1]) + " px above the bottom");
        for (let i = 0; i + 1 < runs.length; ++i) {
            verify(runs[i + 1][0] - runs[i][1] >= Units.smallSpacing - 1, "gap " + (runs[i + 1][0] - runs[i][1]));
        }
        // Each bubble is drawn at its own full height.
        fuzzyCompare(runs[0][1] - runs[0][0], newest.height, 2);
        verify(runs[0][0] >= 0);
    }

    function test_displayTimes_data() {
        return [
            { tag: "short", timeout: "short", interval: 4000 },
            { tag: "long", timeout: "long", interval: 12000 },
            { tag: "given", timeout: 2500, interval: 2500 },
            { tag: "given as text", timeout: "2500", interval: 2500 },
            { tag: "zero", timeout: 0, interval: 7000 },
            { tag: "negative", timeout: -300, interval: 7000 },
            { tag: "none", timeout: undefined, interval: 7000 },
            { tag: "unknown word", timeout: "soon", interval: 7000 },
        ];
    }

    function test_displayTimes(data) {
        const manager = createManager();
        manager.showNotification("Saved", data.timeout);
        compare(viewOf(manager).model.get(0).closeInterval, data.interval);
        const delegate = settledDelegate(manager, 0);
        const timer = timerOf(delegate);
        compare(timer.interval, data.interval);
        verify(timer.running);
    }

    function test_emptyMessageAddsNothing_data() {
        return [
            { tag: "empty", message: "" },
            { tag: "undefined", message: undefined },
            { tag: "null", message: null },
        ];
    }

    function test_emptyMessageAddsNothing(data) {
        const manager = createManager();
        manager.showNotification(data.message, 1000);
        compare(viewOf(manager).model.count, 0);
        compare(viewOf(manager).count, 0);
    }

    function test_timerRemovesNotification() {
        const manager = createManager();
        manager.showNotification("Brief", 1000);
        const delegate = settledDelegate(manager, 0);
        const wrapper = wrapperAt(manager, 0);
        timerSpy.target = timerOf(delegate);
        timerSpy.wait(2000);
        compare(texts(manager), []);
        tryVerify(() => isDestroyed(wrapper));
    }

    function test_eviction_data() {
        return [
            { tag: "nothing hovered", hover: false, remaining: ["B", "C", "D"] },
            { tag: "oldest hovered", hover: true, remaining: ["A", "C", "D"] },
        ];
    }

    function test_eviction(data) {
        const manager = createManager();
        for (const text of ["A", "B", "C"]) {
            manager.showNotification(text, "long");
        }
        const oldest = settledDelegate(manager, 0);
        if (data.hover) {
            const at = centreOf(oldest);
            mouseMove(testCase, at.x, at.y);
            tryVerify(() => oldest.hovered);
        }
        const evicted = wrapperAt(manager, data.hover ? 1 : 0);
        manager.showNotification("D", "long");
        compare(texts(manager), data.remaining);
        tryVerify(() => isDestroyed(evicted));
        // At rest three show.
        tryCompare(viewOf(manager), "count", 3);
    }

    // The timer stops while the pointer rests on the notification, and the whole
    // interval runs again once it leaves.
    function test_hoverRestartsTime() {
        const manager = createManager();
        const interval = 1500;
        manager.showNotification("Hover me", interval);
        const delegate = settledDelegate(manager, 0);
        const timer = timerOf(delegate);
        timerSpy.target = timer;
        const at = centreOf(delegate);
        mouseMove(testCase, at.x, at.y);
        tryVerify(() => delegate.hovered);
        verify(!timer.running);
        // Longer than the interval, with the timer stopped.
        wait(interval + 200);
        compare(timerSpy.count, 0);
        compare(texts(manager), ["Hover me"]);

        const left = Date.now();
        mouseMove(testCase, 1, 1);
        tryVerify(() => !delegate.hovered);
        verify(timer.running);
        timerSpy.wait(3000);
        verify(Date.now() - left >= interval - 20, "removed after " + (Date.now() - left) + " ms");
        compare(texts(manager), []);
    }

    function test_tapRemoves() {
        const manager = createManager();
        manager.showNotification("Tap me", "long");
        const delegate = settledDelegate(manager, 0);
        const wrapper = wrapperAt(manager, 0);
        const at = centreOf(delegate);
        mouseClick(testCase, at.x, at.y);
        compare(texts(manager), []);
        tryVerify(() => isDestroyed(wrapper));
    }

    // Rows shift down as older ones go: taps and timers remove their own row.
    function test_removesOwnRowAfterShift_data() {
        return [
            { tag: "tap", byTimer: false },
            { tag: "timer", byTimer: true },
        ];
    }

    function test_removesOwnRowAfterShift(data) {
        const manager = createManager();
        manager.showNotification("A", "long");
        manager.showNotification("B", data.byTimer ? 2000 : "long");
        manager.showNotification("C", "long");
        settledDelegate(manager, 2);
        manager.hideNotification(0);
        compare(texts(manager), ["B", "C"]);
        const b = settledDelegate(manager, 0);
        if (data.byTimer) {
            timerSpy.target = timerOf(b);
            timerSpy.wait(3000);
        } else {
            const at = centreOf(b);
            mouseClick(testCase, at.x, at.y);
        }
        compare(texts(manager), ["C"]);
    }

    function test_actionButton_data() {
        return [
            { tag: "function", callBack: "function", calls: 1 },
            { tag: "not a function", callBack: "text", calls: 0 },
            { tag: "no callback", callBack: undefined, calls: 0 },
        ];
    }

    function test_actionButton(data) {
        const manager = createManager();
        let calls = 0;
        let rowsWhenCalled = -1;
        const callBack = data.callBack === "function" ? () => {
            ++calls;
            rowsWhenCalled = viewOf(manager).model.count;
        } : data.callBack;
        manager.showNotification("Other", "long");
        manager.showNotification("Deleted", "long", "Undo", callBack);
        const delegate = settledDelegate(manager, 1);
        const wrapper = wrapperAt(manager, 1);
        const button = buttonOf(delegate);
        verify(button.visible);
        compare(button.text, "Undo");
        const at = centreOf(button);
        mouseClick(testCase, at.x, at.y);
        compare(calls, data.calls);
        if (data.calls > 0) {
            // The row has gone before the callback runs.
            compare(rowsWhenCalled, 1);
        }
        // Only this notification closed; the click was no tap on another one.
        compare(texts(manager), ["Other"]);
        tryVerify(() => isDestroyed(wrapper));
    }

    function test_noButtonWithoutText() {
        const manager = createManager();
        manager.showNotification("Plain", "long");
        const delegate = settledDelegate(manager, 0);
        verify(!buttonOf(delegate).visible);
    }

    function test_hideNotification_data() {
        return [
            { tag: "past the end", index: 5, remaining: ["A", "B"] },
            { tag: "negative", index: -1, remaining: ["A", "B"] },
            { tag: "fraction", index: 0.5, remaining: ["A", "B"] },
            { tag: "text", index: "0", remaining: ["A", "B"] },
            { tag: "newest", index: 1, remaining: ["A"] },
            { tag: "default", index: undefined, remaining: ["B"] },
        ];
    }

    function test_hideNotification(data) {
        const manager = createManager();
        manager.showNotification("A", "long");
        manager.showNotification("B", "long");
        const wrappers = [wrapperAt(manager, 0), wrapperAt(manager, 1)];
        if (data.index === undefined) {
            manager.hideNotification();
        } else {
            manager.hideNotification(data.index);
        }
        compare(texts(manager), data.remaining);
        wait(0);
        for (let i = 0; i < 2; ++i) {
            const kept = data.remaining.indexOf(["A", "B"][i]) !== -1;
            compare(isDestroyed(wrappers[i]), !kept);
        }
    }

    function test_widths_data() {
        return [
            { tag: "desktop 900", mobile: false, window: 900, maximum: 450 },
            { tag: "desktop 600", mobile: false, window: 600, maximum: 400 },
            { tag: "desktop 601", mobile: false, window: 601, maximum: 400 },
            { tag: "mobile 900", mobile: true, window: 900, maximum: 900 - Units.largeSpacing * 4 },
        ];
    }

    function test_widths(data) {
        TestSetup.setMobile(data.mobile);
        fakeWindow.width = data.window;
        const manager = createManager();
        compare(Units.gridUnit, 18);
        compare(manager.maximumNotificationWidth, data.maximum);
        compare(manager.width, data.maximum);
        compare(manager.height, Units.gridUnit * 10);
        fakeWindow.height = 100;
        compare(manager.height, 100);

        // A long message is held to the maximum width, a short one is narrower.
        manager.showNotification("A message long enough to need more than the widest notification allows. ".repeat(4), "long");
        manager.showNotification("Short", "long");
        const wide = settledDelegate(manager, 0);
        const narrow = settledDelegate(manager, 1);
        compare(wide.width, data.maximum);
        verify(narrow.width < data.maximum);
    }

    // The window narrows while a notification is shown: it stays centred in
    // the manager, also when that happens during its entry animation.
    function test_centredAfterResize_data() {
        return [
            { tag: "during entry", settleFirst: false },
            { tag: "at rest", settleFirst: true },
        ];
    }

    function test_centredAfterResize(data) {
        const manager = createManager();
        manager.showNotification("Centred", "long");
        if (data.settleFirst) {
            settledDelegate(manager, 0);
        }
        fakeWindow.width = 400;
        const delegate = settledDelegate(manager, 0);
        compare(manager.width, 400 - Units.largeSpacing * 4);
        verify(delegate.width < manager.width);
        const left = delegate.mapToItem(manager, 0, 0).x;
        compare(left, Math.round((manager.width - delegate.width) / 2));
    }

    // The notification paints its complementary background over the content.
    function test_rendersOverContent() {
        const manager = createManager();
        manager.showNotification("Drawn", "long");
        const delegate = settledDelegate(manager, 0);
        waitForRendering(testCase);
        const image = grabImage(testCase);
        const corner = delegate.mapToItem(testCase, Units.largeSpacing / 2, delegate.height / 2);
        const inside = image.pixel(Math.round(corner.x), Math.round(corner.y));
        const outside = image.pixel(Math.round(corner.x) - Units.largeSpacing * 2, Math.round(corner.y));
        compare(outside.r, 1);
        verify(inside.r < 0.5 && inside.g < 0.5 && inside.b < 0.5, "background " + inside);
    }
}
