import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.halvex.torvane

// The ways a sheet closes, with real mouse, touch and key input, and those
// that must not close it.
TestCase {
    id: testCase
    name: "SheetClosing"
    width: 400
    height: 600
    visible: true
    when: windowShown

    Item {
        id: host
        width: 400
        height: 600
    }

    Item {
        id: otherHost
        width: 400
        height: 600
    }

    Component {
        id: plainSheet
        OverlaySheet {
            property alias content: content
            title: "Closing"
            Rectangle {
                id: content
                implicitWidth: 200
                implicitHeight: 200
                color: "tan"
            }
        }
    }

    Component {
        id: tallSheet
        OverlaySheet {
            property alias content: content
            Rectangle {
                id: content
                implicitWidth: 300
                implicitHeight: 2000
            }
        }
    }

    Component {
        id: replacedContent
        OverlaySheet {
            title: "Licence"
            contentItem: QQC2.Label {
                text: "Licence text"
            }
        }
    }

    Component {
        id: hostComponent
        Item {
            width: 400
            height: 600
        }
    }

    function init() {
        failOnWarning(/Binding loop/);
        TestSetup.setMobile(true);
        host.visible = true;
        otherHost.visible = true;
    }

    function cleanupTestCase() {
        TestSetup.setMobile(true);
    }

    function openSheet(component, parentItem, properties) {
        const sheet = createTemporaryObject(component || plainSheet, parentItem || host, properties || {});
        verify(sheet);
        sheet.open();
        tryCompare(sheet, "opened", true);
        return sheet;
    }

    function translationOf(sheet) {
        return sheet.contentItem.parent.transform[0];
    }

    function findItem(item, predicate) {
        if (predicate(item)) {
            return item;
        }
        for (let i = 0; i < item.children.length; ++i) {
            const found = findItem(item.children[i], predicate);
            if (found) {
                return found;
            }
        }
        return null;
    }

    // Scene point of the sheet's content, as the test window sees it.
    function sheetPoint(sheet, x, y) {
        return sheet.contentItem.mapToItem(testCase, x, y);
    }

    function test_escape() {
        const sheet = openSheet();
        keyClick(Qt.Key_Escape);
        tryCompare(sheet, "visible", false);
        // Other keys leave it open.
        sheet.open();
        tryCompare(sheet, "opened", true);
        keyClick(Qt.Key_Space);
        keyClick(Qt.Key_Return);
        keyClick(Qt.Key_Backspace);
        verify(sheet.opened);
        keyClick(Qt.Key_Escape);
        tryCompare(sheet, "visible", false);
    }

    function test_closeButton() {
        TestSetup.setMobile(false);
        const sheet = openSheet();
        verify(sheet.showCloseButton);
        const icon = findItem(sheet.contentItem, item => String(item.source).indexOf("window-close") === 0);
        verify(icon.visible);
        mouseMove(icon, icon.width / 2, icon.height / 2);
        tryCompare(icon, "active", true);
        compare(String(icon.source), "window-close");
        mouseClick(icon);
        tryCompare(sheet, "visible", false);
    }

    function test_outsidePress_data() {
        const distance = Qt.styleHints.startDragDistance;
        return [
            { tag: "tap beside the sheet", dx: 0, dy: 0, closes: true },
            { tag: "moved just under the drag distance", dx: distance - 1, dy: 0, closes: true },
            { tag: "moved the drag distance across", dx: distance, dy: 0, closes: false },
            { tag: "moved the drag distance, split", dx: Math.ceil(distance / 2), dy: Math.ceil(distance / 2), closes: false },
            { tag: "moved far", dx: 0, dy: 4 * distance, closes: false }
        ];
    }

    function test_outsidePress(data) {
        const sheet = openSheet();
        // Left of the sheet, within the parent's area.
        const x = sheet.x / 2;
        const y = sheet.y + 20;
        verify(x > 0 && x + data.dx < sheet.x);
        mousePress(testCase, x, y);
        if (data.dx !== 0 || data.dy !== 0) {
            mouseMove(testCase, x + data.dx, y + data.dy);
        }
        mouseRelease(testCase, x + data.dx, y + data.dy);
        if (data.closes) {
            tryCompare(sheet, "visible", false);
        } else {
            // The release has been handled: it is the last event the sheet got.
            verify(sheet.visible);
            verify(sheet.opened);
        }
    }

    function test_tapOnTheSheetKeepsItOpen_data() {
        return [
            { tag: "content", at: sheet => sheetPoint(sheet, sheet.width / 2, sheet.height / 2) },
            { tag: "header bar", at: sheet => sheetPoint(sheet, 4, 4) }
        ];
    }

    function test_tapOnTheSheetKeepsItOpen(data) {
        const sheet = openSheet();
        const point = data.at(sheet);
        mouseClick(testCase, point.x, point.y);
        const touch = touchEvent(testCase);
        touch.press(0, testCase, point.x, point.y).commit();
        touch.release(0, testCase, point.x, point.y).commit();
        verify(sheet.opened);
        // A tap beside it still closes it afterwards.
        mouseClick(testCase, sheet.x / 2, sheet.y + 20);
        tryCompare(sheet, "visible", false);
    }

    function dragWith(sheet, dy, useTouch) {
        const point = sheetPoint(sheet, sheet.width / 2, 60);
        // Touch points are whole pixels.
        const start = Qt.point(Math.round(point.x), Math.round(point.y));
        const steps = 10;
        if (useTouch) {
            touchEvent(testCase).press(0, testCase, start.x, start.y).commit();
            for (let i = 1; i <= steps; ++i) {
                const target = start.y + Math.round(dy * i / steps);
                touchEvent(testCase).move(0, testCase, start.x, target).commit();
                // Touch moves are delivered with the next frame: wait for this one.
                tryVerify(() => Math.abs(sheet.contentItem.lastY - target) < 0.5, 10000, "move " + i + " delivered");
            }
            return start;
        }
        mousePress(testCase, start.x, start.y);
        for (let i = 1; i <= steps; ++i) {
            mouseMove(testCase, start.x, start.y + dy * i / steps);
        }
        return start;
    }

    function test_touchDrag_data() {
        // More than 5 grid units (90) closes, in the direction of the drag.
        return [
            { tag: "down 100", dy: 100, closes: true },
            { tag: "up 100", dy: -100, closes: true },
            { tag: "down 91", dy: 91, closes: true },
            { tag: "down 90 springs back", dy: 90, closes: false },
            { tag: "up 90 springs back", dy: -90, closes: false },
            { tag: "down 40 springs back", dy: 40, closes: false }
        ];
    }

    function test_touchDrag(data) {
        const sheet = openSheet(plainSheet, host, { y: 0 });
        const translation = translationOf(sheet);
        compare(translation.y, 0);
        const start = dragWith(sheet, data.dy, true);
        // The sheet follows the finger once the drag has started, by the
        // distance moved after the move that crossed the threshold.
        verify(Math.abs(translation.y) > 0);
        verify(Math.abs(translation.y) < Math.abs(data.dy));
        compare(Math.sign(translation.y), Math.sign(data.dy));
        const closedSpy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"closed\" }", testCase);
        closedSpy.target = sheet;
        touchEvent(testCase).release(0, testCase, start.x, start.y + data.dy).commit();
        if (data.closes) {
            // Leaves the way it was dragged.
            if (data.dy > 0) {
                tryVerify(() => translation.y > Math.abs(data.dy) / 2 + 5 * Units.gridUnit / 2);
            } else {
                tryVerify(() => translation.y < -Math.abs(data.dy) / 2 - 5 * Units.gridUnit / 2);
            }
            closedSpy.wait();
            verify(!sheet.visible);
        } else {
            tryCompare(translation, "y", 0);
            verify(sheet.opened);
            compare(closedSpy.count, 0);
        }
    }

    function test_mouseDragNeitherMovesNorCloses() {
        const sheet = openSheet();
        const translation = translationOf(sheet);
        const start = dragWith(sheet, 150, false);
        compare(translation.y, 0);
        mouseRelease(testCase, start.x, start.y + 150);
        compare(translation.y, 0);
        verify(sheet.opened);
        // The same distance with a finger closes it.
        const touchStart = dragWith(sheet, 150, true);
        touchEvent(testCase).release(0, testCase, touchStart.x, touchStart.y + 150).commit();
        tryCompare(sheet, "visible", false);
    }

    function test_hiddenParentCloses_data() {
        return [
            { tag: "own content", component: plainSheet },
            { tag: "replaced content", component: replacedContent }
        ];
    }

    function test_hiddenParentCloses(data) {
        const sheet = openSheet(data.component);
        host.visible = false;
        tryCompare(sheet, "visible", false);
    }

    function test_replacedContentClosesOnEscapeAndButton() {
        TestSetup.setMobile(false);
        const sheet = openSheet(replacedContent);
        keyClick(Qt.Key_Escape);
        tryCompare(sheet, "visible", false);
        sheet.open();
        tryCompare(sheet, "opened", true);
        const icon = findItem(sheet.contentItem.parent, item => String(item.source).indexOf("window-close") === 0);
        verify(icon && icon.visible);
        mouseClick(icon);
        tryCompare(sheet, "visible", false);
    }

    // Only the current parent is watched.
    function test_reparentedSheetWatchesTheNewParent() {
        const sheet = openSheet();
        sheet.parent = otherHost;
        host.visible = false;
        host.visible = true;
        verify(sheet.visible);
        otherHost.visible = false;
        tryCompare(sheet, "visible", false);
    }

    function test_destroyedParentLeavesNothing() {
        failOnWarning(/.+/);
        const parentItem = createTemporaryObject(hostComponent, testCase);
        const sheet = plainSheet.createObject(null, { parent: parentItem });
        sheet.open();
        tryCompare(sheet, "opened", true);
        parentItem.destroy();
        tryCompare(sheet, "parent", null);
        // Still usable: reparented and hidden through its new parent.
        sheet.parent = host;
        sheet.open();
        tryCompare(sheet, "opened", true);
        host.visible = false;
        tryCompare(sheet, "visible", false);
        sheet.destroy();
    }

    function test_reopeningStartsAtTheTop() {
        const sheet = openSheet(tallSheet);
        const flickable = sheet.content.parent.parent;
        verify(flickable.contentHeight > flickable.height);
        flickable.contentY = 300;
        sheet.close();
        tryCompare(sheet, "visible", false);
        flickable.contentY = 300;
        sheet.open();
        compare(flickable.contentY, flickable.originY - flickable.topMargin);
        tryCompare(sheet, "opened", true);
        // And the enter transition starts from five grid units down again.
        const translation = translationOf(sheet);
        compare(translation.y, 0);
    }
}
