import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import org.halvex.torvane as Torvane

// The swipe list item as a ListView delegate under real mouse and touch input:
// its three modes and paddings, the handle, the revealed actions, right-to-left,
// the padding check and the edge strip of an application container.
TestCase {
    id: testCase
    name: "SwipeListItem"
    width: 400
    height: 400
    visible: true
    when: windowShown

    readonly property int listWidth: 300
    readonly property string paddingWarning: "Don't override the leftPadding or rightPadding on a SwipeListItem!\n"
        + "This makes it impossible for me to adjust my layout as I need to for various usecases.\n"
        + "I'll try to fix the mistake for you, but you should remove your overrides from your app's code entirely.\n"
        + "If I can't fix the paddings, I'll fall back to a default layout, but it'll be slightly incorrect and lacks\n"
        + "adaptations needed for touch screens and right-to-left languages, among other things."

    // Guarded: turns null once the object it holds is destroyed.
    property QtObject watchedFilter: null

    // An application container offering the shared edge filter: the list
    // view's parent's parent declares `_swipeFilter` and `flickableItem`.
    Component {
        id: hostComponent

        Item {
            id: host

            property QtObject _swipeFilter: null
            property Item flickableItem: view
            property bool rtl: false
            property bool hideAction: false
            property int triggered: 0
            property var rows: 3
            property string actionIcon: "edit-delete"
            property url actionSource
            readonly property alias view: view

            width: testCase.listWidth
            height: 300

            Item {
                anchors.fill: parent

                ListView {
                    id: view

                    anchors.fill: parent
                    model: host.rows
                    LayoutMirroring.enabled: host.rtl
                    LayoutMirroring.childrenInherit: true

                    delegate: Torvane.SwipeListItem {
                        id: delegate

                        required property int index

                        contentItem: Rectangle {
                            implicitHeight: 20
                            color: "red"
                        }
                        actions: [
                            Torvane.Action {
                                text: "Delete"
                                icon.name: host.actionIcon
                                icon.source: host.actionSource
                                visible: !host.hideAction
                                onTriggered: host.triggered++
                            }
                        ]
                    }
                }
            }
        }
    }

    // No container: the list is the test window's child.
    Component {
        id: overriddenComponent

        ListView {
            width: testCase.listWidth
            height: 200
            model: 2
            delegate: Torvane.SwipeListItem {
                rightPadding: 0
                actions: Torvane.Action {
                    text: "Delete"
                }
            }
        }
    }

    Component {
        id: mixedComponent

        ListView {
            property alias framework: frameworkAction
            property alias plain: plainAction

            width: testCase.listWidth
            height: 200
            model: 1

            Torvane.Action {
                id: frameworkAction
                text: "Delete"
                icon.name: "edit-delete"
            }
            T.Action {
                id: plainAction
                text: "Share"
                icon.name: "document-share"
            }

            delegate: Torvane.SwipeListItem {
                actions: [frameworkAction, plainAction]
            }
        }
    }

    function init() {
        TestSetup.setMobile(true);
        TestSetup.setTabletMode(true);
        failOnWarning(/Binding loop/);
        failOnWarning(/TypeError|ReferenceError/);
    }

    function cleanup() {
        TestSetup.setMobile(true);
        TestSetup.setTabletMode(true);
    }

    function findChild(root, test) {
        if (!root) {
            return null;
        }
        for (let i = 0; i < root.children.length; ++i) {
            const child = root.children[i];
            if (test(child)) {
                return child;
            }
            const found = findChild(child, test);
            if (found) {
                return found;
            }
        }
        return null;
    }

    function overlayOf(item) {
        return findChild(item, c => c.paddingOffset !== undefined);
    }

    function handleOf(item) {
        return findChild(item, c => c.openPosition !== undefined);
    }

    function iconOf(handle) {
        return findChild(handle, c => c.selected !== undefined && c.source !== undefined);
    }

    // The free part of the revealed strip, where the action buttons sit.
    function revealedOf(item) {
        const revealed = item.mirrored ? item.swipe.leftItem : item.swipe.rightItem;
        return revealed ? findChild(item.parent, c => c.freeStart !== undefined && c.revealedItem === revealed) : null;
    }

    function buttonOf(root) {
        return findChild(root, c => c.action !== undefined && c.display !== undefined);
    }

    function makeHost(properties) {
        const host = createTemporaryObject(hostComponent, testCase, properties || {});
        verify(host);
        tryVerify(() => host.view.count === 3 && host.view.itemAtIndex(2) !== null);
        waitForItemPolished(host);
        return host;
    }

    function waitForHandle(item) {
        tryVerify(() => handleOf(item) !== null, 10000, "the handle loads");
        const handle = handleOf(item);
        tryVerify(() => handle.width > 0);
        waitForItemPolished(item);
        return handle;
    }

    function fuzzyColor(actual, expected, message) {
        const tolerance = 3 / 255;
        verify(Math.abs(actual.r - expected.r) <= tolerance && Math.abs(actual.g - expected.g) <= tolerance
               && Math.abs(actual.b - expected.b) <= tolerance,
               message + ": " + actual + " is not " + expected);
    }

    function pixelAt(item, x, y) {
        const image = grabImage(testCase);
        const p = item.mapToItem(testCase, x, y);
        return image.pixel(Math.round(p.x), Math.round(p.y));
    }

    // Paddings and what shows in each mode, on both device sides.
    function test_modes_data() {
        return [
            { tag: "desktop", mobile: false, tablet: false, hide: false,
              padding: 4, handle: false, swipe: false, overlay: true },
            { tag: "desktop in tablet mode", mobile: false, tablet: true, hide: false,
              padding: 4, handle: false, swipe: false, overlay: true },
            { tag: "hover, not hovered", mobile: true, tablet: false, hide: false,
              padding: 4, handle: false, swipe: false, overlay: false },
            { tag: "handle", mobile: true, tablet: true, hide: false,
              padding: 8, handle: true, swipe: true, overlay: true },
            { tag: "handle, no visible action", mobile: true, tablet: true, hide: true,
              padding: 8, handle: false, swipe: true, overlay: false },
        ];
    }

    function test_modes(data) {
        TestSetup.setMobile(data.mobile);
        TestSetup.setTabletMode(data.tablet);
        const host = makeHost({ hideAction: data.hide });
        const item = host.view.itemAtIndex(0);
        const overlay = overlayOf(item);
        verify(overlay);

        if (data.handle) {
            const handle = waitForHandle(item);
            compare(handle.width, Torvane.Units.iconSizes.smallMedium);
        }
        tryCompare(overlay, "visible", data.overlay);
        compare(item.actionsVisible, !data.hide);
        compare(item.padding, data.padding);
        compare(item.topPadding, data.padding);
        compare(item.bottomPadding, data.padding);
        compare(item.leftPadding, 2 * data.padding);
        const offset = data.overlay ? Math.trunc(overlay.width + 4) : 4;
        compare(item.rightPadding, 2 * data.padding + offset);
        if (data.hide) {
            // The item's trailing padding without a visible action.
            compare(item.rightPadding, 20);
        }
        compare(item.swipe.right !== null, data.swipe);
        compare(item.swipe.left, null);
        compare(item.implicitHeight, Math.max(36, 20) + 2 * data.padding);

        // The overlay sits in the trailing padding, its right edge at width - 2p.
        if (data.overlay) {
            const overlayRight = overlay.mapToItem(item, overlay.width, 0).x;
            compare(overlayRight, item.width - 2 * data.padding);
            const content = item.contentItem;
            compare(content.x + content.width, item.width - item.rightPadding);
        }
        if (!data.swipe && data.overlay) {
            // The action button is drawn beside the content.
            const button = buttonOf(overlay);
            verify(button && button.visible);
            verify(button.mapToItem(item, 0, 0).x >= item.contentItem.x + item.contentItem.width - 4);
            mouseClick(button);
            compare(host.triggered, 1);
        }
    }

    // Hover mode: the actions and the wider padding only while the pointer is over the item.
    function test_hover() {
        TestSetup.setTabletMode(false);
        const host = makeHost();
        const item = host.view.itemAtIndex(1);
        const overlay = overlayOf(item);
        compare(item.rightPadding, 12);
        compare(overlay.visible, false);

        mouseMove(item, item.width / 2, item.height / 2);
        tryCompare(overlay, "visible", true);
        tryCompare(overlay, "opacity", 1);
        verify(overlay.width > 0);
        tryCompare(item, "rightPadding", 8 + Math.trunc(overlay.width + 4));
        verify(buttonOf(overlay).visible);

        mouseMove(testCase, testCase.width - 10, testCase.height - 10);
        tryCompare(overlay, "visible", false);
        tryCompare(item, "rightPadding", 12);
    }

    // A tap on the handle slides the item open, turning the icon past half way; a second closes.
    function test_handleTap_data() {
        return [
            { tag: "left to right", rtl: false, closedIcon: "overflow-menu-left", openIcon: "overflow-menu-right" },
            { tag: "right to left", rtl: true, closedIcon: "overflow-menu-right", openIcon: "overflow-menu-left" },
        ];
    }

    function test_handleTap(data) {
        const host = makeHost({ rtl: data.rtl });
        const item = host.view.itemAtIndex(0);
        compare(item.mirrored, data.rtl);
        const handle = waitForHandle(item);
        const icon = iconOf(handle);
        verify(icon);
        compare(String(icon.source), data.closedIcon);

        const handleX = handle.mapToItem(item, 0, 0).x;
        if (data.rtl) {
            verify(handleX < item.width / 2, "the handle sits at the left");
            compare(item.swipe.right, null);
            verify(item.swipe.left !== null);
        } else {
            verify(handleX > item.width / 2, "the handle sits at the right");
            verify(item.swipe.right !== null);
            compare(item.swipe.left, null);
        }
        const W = item.width;
        const expectedOpen = (W - Torvane.Units.iconSizes.smallMedium - 2 * item.leftPadding) / W;
        fuzzyCompare(handle.openPosition, expectedOpen, 1e-9);
        const target = data.rtl ? expectedOpen : -expectedOpen;

        const probeX = data.rtl ? W * 0.25 : W * 0.75;
        fuzzyColor(pixelAt(item, probeX, item.height / 2), Qt.color("red"), "closed, the content shows");

        mouseClick(handle);
        // Sample the slide: it passes through intermediate positions, and the
        // icon always matches where the content is.
        const samples = [];
        for (let i = 0; i < 200 && Math.abs(item.swipe.position - target) > 1e-6; ++i) {
            wait(5);
            samples.push({ x: item.background.x, half: item.background.width / 2, icon: String(icon.source) });
        }
        fuzzyCompare(item.swipe.position, target, 1e-6);
        const intermediate = samples.filter(s => Math.abs(s.x) > 1 && Math.abs(s.x / W - target) > 0.02);
        verify(intermediate.length >= 3, "animated: " + intermediate.length + " intermediate frames");
        let sawClosedIcon = false;
        let sawOpenIcon = false;
        for (const s of samples) {
            const expected = s.x < -s.half ? "overflow-menu-right"
                : s.x < s.half ? (data.rtl ? "overflow-menu-right" : "overflow-menu-left") : "overflow-menu-left";
            compare(s.icon, expected, "icon at background x " + s.x);
            sawClosedIcon = sawClosedIcon || s.icon === data.closedIcon;
            sawOpenIcon = sawOpenIcon || s.icon === data.openIcon;
        }
        verify(data.rtl || (sawClosedIcon && sawOpenIcon), "the icon turned during the slide");
        tryCompare(icon, "source", data.openIcon);

        // The content slid aside, the darker actions strip shows in its place.
        waitForItemPolished(item);
        const strip = Qt.darker(item.backgroundColor, 1.05);
        fuzzyColor(pixelAt(item, data.rtl ? W * 0.4 : W * 0.6, item.height / 2), strip, "open, the strip shows");
        const button = buttonOf(revealedOf(item));
        verify(button && button.visible, "the action row is in the revealed item");
        const buttonX = button.mapToItem(item, 0, 0).x;
        verify(data.rtl ? buttonX < W / 2 : buttonX > W / 2, "the row at the trailing side");

        mouseClick(handle);
        tryCompare(item.swipe, "position", 0);
        compare(String(icon.source), data.closedIcon);
        waitForItemPolished(item);
        fuzzyColor(pixelAt(item, probeX, item.height / 2), Qt.color("red"), "closed again");
    }

    // Pixels of the frame in an item's rectangle that differ from the colour at its top left.
    function inkIn(item, rect) {
        const image = grabImage(testCase);
        const origin = item.mapToItem(testCase, rect.x, rect.y);
        const x0 = Math.round(origin.x);
        const y0 = Math.round(origin.y);
        const ground = image.pixel(x0, y0);
        let ink = 0;
        for (let y = y0; y < y0 + rect.height; ++y) {
            for (let x = x0; x < x0 + rect.width; ++x) {
                const p = image.pixel(x, y);
                if (Math.abs(p.r - ground.r) + Math.abs(p.g - ground.g) + Math.abs(p.b - ground.b) > 0.3) {
                    ++ink;
                }
            }
        }
        return ink;
    }

    function openByHandle(item) {
        const handle = waitForHandle(item);
        mouseClick(handle);
        tryCompare(item.swipe, "position", -handle.openPosition);
        waitForItemPolished(item);
        const button = buttonOf(revealedOf(item));
        verify(button && button.visible, "the action button shows");
        waitForItemPolished(button);
        return button;
    }

    // The edge strip lies over the trailing button of an opened item; a tap
    // there reaches the button, which triggers and closes the item.
    function test_filterLetsTapsReachRevealedActions() {
        const host = makeHost();
        const item = host.view.itemAtIndex(0);
        const filter = host._swipeFilter;
        verify(filter, "the container has the edge strip");
        const button = openByHandle(item);
        const middle = button.mapToItem(host, button.width / 2, button.height / 2);
        const tapX = Math.max(middle.x, filter.x + 1);
        verify(tapX < button.mapToItem(host, button.width, 0).x, "the tap lies on the button");
        verify(filter.contains(filter.mapFromItem(host, tapX, middle.y)), "the strip covers the tap");
        mouseClick(host, tapX, middle.y);
        tryCompare(host, "triggered", 1);
        tryCompare(item.swipe, "position", 0);
        // A press on a closed item still starts at the strip.
        const edge = item.mapToItem(host, item.width - 2, item.height / 2);
        mousePress(host, edge.x, edge.y);
        compare(filter.currentItem, item);
        compare(filter.pressed, true);
        mouseRelease(host, edge.x, edge.y);
    }

    readonly property url shippedIcon: "qrc:/qt/qml/org/halvex/torvane/icons/torvane/scalable/edit-copy.svg"

    function test_missingActionIcon_data() {
        return [
            { tag: "a name no theme has", name: "no-such-icon-in-any-theme", source: "", missing: true },
            { tag: "no icon at all", name: "", source: "", missing: true },
            { tag: "a source that does not load", name: "", source: "file:///no/such/icon.svg", missing: true },
            { tag: "a name no theme has, a source that does not load", name: "no-such-icon-in-any-theme",
              source: "file:///no/such/icon.svg", missing: true },
            { tag: "a name no theme has, a source that loads", name: "no-such-icon-in-any-theme",
              source: testCase.shippedIcon, missing: false },
            { tag: "a source that loads", name: "", source: testCase.shippedIcon, missing: false },
        ];
    }

    // An action whose icon resolves to nothing shows its text, one whose name
    // or source resolves shows the icon alone; the handle shows something
    // whether or not a theme has its icons.
    function test_missingActionIcon(data) {
        if (String(data.source).indexOf("no/such") >= 0) {
            ignoreWarning(/Cannot open: file:\/\/\/no\/such\/icon.svg/);
        }
        const host = makeHost({ actionIcon: data.name, actionSource: data.source });
        const item = host.view.itemAtIndex(0);
        const handle = waitForHandle(item);
        const handleInk = inkIn(handle, Qt.rect(0, 0, handle.width, handle.height));
        verify(handleInk > 4, "the handle is drawn: " + handleInk);
        const button = openByHandle(item);
        if (!data.missing) {
            // Give a wrong verdict time to show.
            waitForRendering(button);
            compare(button.display, T.AbstractButton.IconOnly);
            verify(button.implicitWidth <= button.implicitHeight + 1, "as narrow as an icon");
            const iconInk = inkIn(button, Qt.rect(0, 0, button.width, button.height));
            verify(iconInk > 20, "the icon is drawn: " + iconInk);
            return;
        }
        tryCompare(button, "display", T.AbstractButton.TextOnly);
        compare(button.text, "Delete");
        const ink = inkIn(button, Qt.rect(0, 0, button.width, button.height));
        verify(ink > 20, "the text is drawn: " + ink);
        verify(button.implicitWidth > button.implicitHeight, "wide enough for its text");
    }

    // Dragging the handle: the content follows the pointer; the direction at release decides.
    function test_handleDrag_data() {
        return [
            { tag: "mouse, towards open", touch: false, back: false, rtl: false },
            { tag: "mouse, back", touch: false, back: true, rtl: false },
            { tag: "touch, towards open", touch: true, back: false, rtl: false },
            { tag: "touch, back", touch: true, back: true, rtl: false },
            { tag: "right to left, mouse, towards open", touch: false, back: false, rtl: true },
            { tag: "right to left, touch, back", touch: true, back: true, rtl: true },
        ];
    }

    function test_handleDrag(data) {
        const host = makeHost({ rtl: data.rtl });
        const item = host.view.itemAtIndex(1);
        const handle = waitForHandle(item);
        const y = item.height / 2;
        const startX = handle.mapToItem(item, handle.width / 2, 0).x;
        const span = item.width - item.rightPadding;
        // Towards the leading side opens: left, or right when mirrored.
        const sign = data.rtl ? 1 : -1;
        const path = [20, 60, 100, 140].map(d => startX + sign * d);
        if (data.back) {
            path.push(startX + sign * 110);
        }
        const follow = x => data.rtl ? Math.min(handle.openPosition, x / item.width)
                                     : Math.max(-handle.openPosition, x / span - 1);

        let touch = null;
        if (data.touch) {
            touch = touchEvent(item);
            touch.press(0, item, startX, y).commit();
        } else {
            mousePress(item, startX, y);
        }
        for (const x of path) {
            if (touch) {
                touch.move(0, item, x, y).commit();
            } else {
                mouseMove(item, x, y);
            }
            // Touch moves reach the items with the next frame.
            const expected = follow(x);
            // A loaded machine may take a while for that frame.
            tryVerify(() => Math.abs(item.swipe.position - expected) < 1e-6, 10000,
                      "position " + item.swipe.position + " follows the pointer to " + expected);
        }
        const last = path[path.length - 1];
        if (touch) {
            touch.release(0, item, last, y).commit();
        } else {
            mouseRelease(item, last, y);
        }
        tryCompare(item.swipe, "position", data.back ? 0 : sign * handle.openPosition);
        // The others stay closed.
        compare(host.view.itemAtIndex(0).swipe.position, 0);
    }

    // A click on the revealed strip or on an action button closes the item; the button still triggers.
    function test_closing_data() {
        return [
            { tag: "revealed background", button: false },
            { tag: "action button", button: true },
        ];
    }

    function test_closing(data) {
        const host = makeHost();
        const item = host.view.itemAtIndex(0);
        const handle = waitForHandle(item);
        mouseClick(handle);
        tryCompare(item.swipe, "position", -handle.openPosition);
        waitForItemPolished(item);

        if (data.button) {
            const button = buttonOf(revealedOf(item));
            verify(button);
            verify(button.visible);
            // Its leading part: the container's edge strip lies over the trailing one.
            mouseClick(button, 3, button.height / 2);
            compare(host.triggered, 1);
        } else {
            mouseClick(item, item.width / 2, item.height / 2);
            compare(host.triggered, 0);
        }
        tryCompare(item.swipe, "position", 0);
    }

    // Tablet mode going off closes every item and takes the shared filter away.
    function test_tabletModeOff() {
        const host = makeHost();
        verify(host._swipeFilter, "an item put the filter in its container");
        testCase.watchedFilter = host._swipeFilter;
        compare(host._swipeFilter.parent, host);

        const first = host.view.itemAtIndex(0);
        const last = host.view.itemAtIndex(2);
        mouseClick(waitForHandle(first));
        mouseClick(waitForHandle(last));
        tryVerify(() => first.swipe.position < -0.5 && last.swipe.position < -0.5);

        TestSetup.setTabletMode(false);
        compare(host._swipeFilter, null);
        tryCompare(testCase, "watchedFilter", null);
        tryCompare(first.swipe, "position", 0);
        tryCompare(last.swipe, "position", 0);
        compare(first.swipe.right, null);
        // Where the strip was, the list gets the pointer again; nobody touches the old filter.
        mousePress(host, host.width - 5, last.y + last.height / 2);
        mouseMove(host, host.width - 80, last.y + last.height / 2);
        mouseRelease(host, host.width - 80, last.y + last.height / 2);
        compare(last.swipe.position, 0);

        TestSetup.setTabletMode(true);
        verify(host._swipeFilter, "tablet mode back on: a new filter");
        compare(host._swipeFilter.parent, host);
    }

    // Switching modes while the list shows: the buttons go from the revealed
    // strip to beside the content and back, and trigger wherever they are.
    function test_modeSwitchMovesActions() {
        TestSetup.setMobile(false);
        const host = makeHost();
        const item = host.view.itemAtIndex(0);
        const overlay = overlayOf(item);
        tryCompare(overlay, "visible", true);
        verify(handleOf(item) === null, "no handle beside the content");
        let button = buttonOf(overlay);
        verify(button && button.visible, "the button shows beside the content");
        mouseClick(button);
        compare(host.triggered, 1);

        item.alwaysVisibleActions = false;
        compare(item.padding, 8);
        waitForHandle(item);
        verify(buttonOf(overlay) === null, "no button left beside the content");
        button = openByHandle(item);
        mouseClick(button, 3, button.height / 2);
        compare(host.triggered, 2);
        tryCompare(item.swipe, "position", 0);

        item.alwaysVisibleActions = true;
        tryVerify(() => buttonOf(overlay) !== null && buttonOf(overlay).visible, 10000, "the button is back beside the content");
        verify(handleOf(item) === null, "the handle is gone");
        compare(item.swipe.right, null);
        tryCompare(item, "rightPadding", 8 + Math.trunc(overlay.width + 4));
        mouseClick(buttonOf(overlay));
        compare(host.triggered, 3);
    }

    // The container's edge strip drags the item under the pointer open.
    function test_peek() {
        const host = makeHost();
        const row0 = host.view.itemAtIndex(0);
        const row1 = host.view.itemAtIndex(1);
        const handle = waitForHandle(row1);
        waitForHandle(row0);
        const filter = host._swipeFilter;
        verify(filter);
        compare(filter.width, Torvane.Units.gridUnit);

        const y = row1.y + row1.height / 2;
        const contentWidth = host.view.contentItem.width;
        verify(contentWidth > 0);
        mousePress(host, host.width - 4, y);
        compare(filter.currentItem, row1);
        for (const x of [host.width - 30, host.width - 70, host.width - 110]) {
            mouseMove(host, x, y);
            const peek = 1 - x / contentWidth;
            fuzzyCompare(filter.peek, peek, 1e-6);
            fuzzyCompare(row1.swipe.position, -peek, 1e-6);
        }
        compare(row0.swipe.position, 0);
        mouseRelease(host, host.width - 110, y);
        tryCompare(row1.swipe, "position", -handle.openPosition);

        // Another row taken by the strip: the open one closes; a tap on the edge opens the new one.
        const y0 = row0.y + row0.height / 2;
        mouseClick(host, host.width - 4, y0);
        compare(filter.currentItem, row0);
        tryCompare(row1.swipe, "position", 0);
        tryCompare(row0.swipe, "position", -handleOf(row0).openPosition);
    }

    ListModel {
        id: removableRows

        ListElement { name: "a" }
        ListElement { name: "b" }
        ListElement { name: "c" }
    }

    // The filter belongs to the container: the row that made it may go, the strip keeps working.
    function test_filterOutlivesItems() {
        const host = makeHost({ rows: removableRows });
        const filter = host._swipeFilter;
        verify(filter);
        testCase.watchedFilter = filter;
        removableRows.remove(0);
        removableRows.remove(0);
        tryCompare(host.view, "count", 1);
        tryVerify(() => host.view.itemAtIndex(0) !== null);
        wait(0); // lets the removed rows' deferred deletion run
        compare(testCase.watchedFilter, filter);
        compare(host._swipeFilter, filter);

        waitForItemPolished(host.view);
        const row = host.view.itemAtIndex(0);
        const handle = waitForHandle(row);
        // The remaining row has moved up to the top.
        tryCompare(row, "y", 0);
        const y = row.mapToItem(host, 0, row.height / 2).y;
        mousePress(host, host.width - 4, y);
        compare(filter.currentItem, row);
        mouseMove(host, host.width - 60, y);
        mouseMove(host, host.width - 120, y);
        verify(row.swipe.position < -0.3, "position " + row.swipe.position);
        mouseRelease(host, host.width - 120, y);
        tryCompare(row.swipe, "position", -handle.openPosition);
        compare(host._swipeFilter, filter);
        removableRows.append({ name: "a" });
        removableRows.append({ name: "b" });
    }

    // An application's padding override: one warning per item, the paddings come back, no loops.
    function test_paddingOverride() {
        ignoreWarning(testCase.paddingWarning);
        ignoreWarning(testCase.paddingWarning);
        failOnWarning(/Don't override/);
        const view = createTemporaryObject(overriddenComponent, testCase);
        verify(view);
        tryVerify(() => view.itemAtIndex(1) !== null);
        const items = [view.itemAtIndex(0), view.itemAtIndex(1)];
        for (const item of items) {
            waitForHandle(item);
            tryCompare(item, "rightPadding", 16 + 26);
            compare(item.leftPadding, 16);
            compare(overlayOf(item).mapToItem(item, overlayOf(item).width, 0).x, item.width - 16);
        }

        // Later changes still come through, and a second override is put right silently.
        TestSetup.setTabletMode(false);
        for (const item of items) {
            tryCompare(item, "rightPadding", 12);
        }
        items[0].leftPadding = 1;
        tryCompare(items[0], "leftPadding", 8);
    }

    // Visibility of the actions follows the current list of actions.
    function test_actionsVisible() {
        const view = createTemporaryObject(mixedComponent, testCase);
        tryVerify(() => view.itemAtIndex(0) !== null);
        const item = view.itemAtIndex(0);
        const handle = waitForHandle(item);
        verify(item.actionsVisible);

        view.framework.visible = false;
        verify(item.actionsVisible, "a plain action counts as visible");
        item.actions = [view.framework];
        compare(item.actionsVisible, false);
        tryCompare(overlayOf(item), "visible", false);
        compare(item.rightPadding, 20);
        view.framework.visible = true;
        compare(item.actionsVisible, true);
        tryCompare(item, "rightPadding", 16 + 26);

        // Emptied while the row shows.
        mouseClick(handle);
        tryCompare(item.swipe, "position", -handle.openPosition);
        verify(buttonOf(revealedOf(item)).visible);
        item.actions = [];
        compare(item.actionsVisible, false);
        tryCompare(item, "rightPadding", 20);
    }

    // Tool tips: a framework action's own tool tip, even when empty; a plain action's text.
    function test_toolTips() {
        TestSetup.setMobile(false);
        TestSetup.setTabletMode(false);
        const view = createTemporaryObject(mixedComponent, testCase);
        tryVerify(() => view.itemAtIndex(0) !== null);
        const item = view.itemAtIndex(0);
        const overlay = overlayOf(item);
        tryCompare(overlay, "visible", true);
        const row = findChild(overlay, c => c.hasVisibleActions !== undefined);
        const buttons = [];
        for (let i = 0; i < row.children.length; ++i) {
            if (row.children[i].action !== undefined) {
                buttons.push(row.children[i]);
            }
        }
        compare(buttons.length, 2);
        const [frameworkButton, plainButton] = buttons[0].action === view.framework ? buttons : [buttons[1], buttons[0]];
        compare(frameworkButton.Accessible.name, "Delete");
        compare(frameworkButton.Accessible.description, "");
        compare(plainButton.Accessible.name, "Share");

        mouseMove(frameworkButton);
        tryCompare(frameworkButton, "hovered", true);
        compare(frameworkButton.ToolTip.visible, false);

        mouseMove(plainButton);
        tryCompare(plainButton.ToolTip, "visible", true, 10000);
        compare(plainButton.ToolTip.text, "Share");

        view.framework.tooltip = "Remove the row";
        mouseMove(frameworkButton);
        tryCompare(frameworkButton.ToolTip, "visible", true, 10000);
        compare(frameworkButton.ToolTip.text, "Remove the row");
        compare(frameworkButton.Accessible.description, "Remove the row");
    }

    // An item without width has no open position to divide by.
    function test_zeroWidth() {
        const host = makeHost();
        const item = host.view.itemAtIndex(0);
        const handle = waitForHandle(item);
        host.width = 0;
        tryCompare(item, "width", 0);
        compare(handle.openPosition, 0);
    }
}
