import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.halvex.torvane as T
import org.halvex.torvane.platform as P
import "DrawerTools.js" as Tools

// The rows of a global drawer: checked state around a trigger, separators,
// disabled rows, collapsing rows and keyboard mnemonics.
Item {
    id: top
    width: 100
    height: 100

    Component {
        id: windowComponent
        T.ApplicationWindow {
            property alias drawer: drawer
            property alias check: check
            property alias line: line
            property alias off: off
            property alias noIcon: noIcon
            property alias parentAction: parentAction

            width: 800
            height: 600
            visible: true

            globalDrawer: T.GlobalDrawer {
                id: drawer
                actions: [
                    T.Action {
                        id: check
                        text: "Check"
                        icon.name: "document-open"
                        checkable: true
                    },
                    T.Action {
                        id: parentAction
                        text: "Parent"
                        icon.name: "folder"
                        T.Action {
                            text: "Kid"
                            icon.name: "edit-copy"
                        }
                        T.Action {
                            id: line
                            separator: true
                        }
                    },
                    T.Action {
                        id: off
                        text: "Off"
                        icon.name: "edit-cut"
                        enabled: false
                    },
                    T.Action {
                        id: noIcon
                        text: "No icon"
                    }
                ]
            }
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        id: test
        name: "GlobalDrawerActionItem"
        when: windowShown

        property var window: null

        // Layouts and item positioners lay out on their next polish.
        function settlePolish(item) {
            tryVerify(() => !isPolishScheduled(item));
        }

        function init() {
            TestSetup.setMobile(true);
            TestSetup.setTabletMode(true);
        }

        function cleanup() {
            if (window) {
                window.destroy();
                window = null;
            }
            TestSetup.setMobile(true);
            TestSetup.setTabletMode(true);
        }

        function makeWindow(mobile) {
            TestSetup.setMobile(mobile);
            TestSetup.setTabletMode(mobile);
            window = windowComponent.createObject(top);
            verify(window);
            tryVerify(() => window.visible);
            waitForRendering(window.contentItem);
            const drawer = window.drawer;
            if (mobile) {
                drawer.drawerOpen = true;
            } else {
                drawer.modal = false;
                drawer.collapsible = true;
                verify(drawer.collapsible);
            }
            tryCompare(drawer, "position", 1);
            tryVerify(() => !drawer.animating);
            settlePolish(drawer.contentItem);
            return drawer;
        }

        function spy(target, signalName) {
            return createTemporaryObject(spyComponent, test, { target: target, signalName: signalName });
        }

        // After a trigger the row follows the action again, whatever set it meanwhile.
        function test_checkedFollowsAction_data() {
            return [
                { tag: "mobile", mobile: true },
                { tag: "desktop", mobile: false }
            ];
        }
        function test_checkedFollowsAction(data) {
            const drawer = makeWindow(data.mobile);
            drawer.resetMenuOnTriggered = false;
            const row = Tools.row(drawer, "Check");
            verify(!row.checked);
            mouseClick(row);
            verify(window.check.checked);
            verify(row.checked);
            verify(row.highlighted);
            window.check.checked = false;
            verify(!row.checked);
            // A plain write on the row is undone by the next trigger.
            row.checked = true;
            mouseClick(row);
            verify(window.check.checked);
            verify(row.checked);
            window.check.checked = false;
            verify(!row.checked);
            verify(!row.highlighted);
        }

        function test_separatorRow() {
            const drawer = makeWindow(false);
            const stack = Tools.stack(drawer);
            mouseClick(Tools.row(drawer, "Parent"));
            tryCompare(stack, "busy", false);
            const row = Tools.rows(drawer).find(r => r.tAction === window.line);
            verify(row);
            settlePolish(row);
            const parts = Tools.parts(row);
            verify(!parts.icon.visible);
            verify(!parts.label.visible);
            verify(parts.line.visible);
            verify(parts.line.width > row.width / 2);
            verify(!parts.arrow || !parts.arrow.visible);
            verify(!row.hoverEnabled);
            // Still a leaf that triggers and resets the menu.
            const triggered = spy(window.line, "triggered");
            mouseClick(row);
            compare(triggered.count, 1);
            compare(stack.depth, 1);
            verify(drawer.drawerOpen);
        }

        function test_disabledRow() {
            const drawer = makeWindow(true);
            const row = Tools.row(drawer, "Off");
            verify(!row.enabled);
            tryCompare(Tools.parts(row).label, "opacity", 0.6);
            compare(Tools.parts(Tools.row(drawer, "Check")).label.opacity, 1);
            const triggered = spy(window.off, "triggered");
            mouseClick(row);
            keyClick(Qt.Key_Return);
            compare(triggered.count, 0);
            verify(drawer.drawerOpen);
            // Enabled again, it takes the click.
            window.off.enabled = true;
            tryCompare(Tools.parts(row).label, "opacity", 1);
            mouseClick(row);
            compare(triggered.count, 1);
        }

        // Collapsing fades out rows without an icon, which shrink to no height,
        // and every label; expanding brings them back.
        function test_collapsingRows() {
            const drawer = makeWindow(false);
            const iconless = Tools.row(drawer, "No icon");
            const withIcon = Tools.row(drawer, "Check");
            // An icon that loads: one no theme has would give way to the text.
            window.check.icon.name = "";
            window.check.icon.source = Qt.resolvedUrl("../../drawers/glyphs/closed-red.png");
            tryCompare(Tools.parts(withIcon).icon, "status", 1);
            const fullHeight = iconless.implicitHeight;
            compare(iconless.height, fullHeight);
            verify(Tools.parts(iconless).icon.visible);
            const heights = [];
            const record = () => heights.push(iconless.height);
            iconless.heightChanged.connect(record);
            const timer = new Date();
            drawer.collapsed = true;
            tryCompare(iconless, "height", 0);
            const elapsed = new Date() - timer;
            iconless.heightChanged.disconnect(record);
            compare(iconless.opacity, 0);
            // It shrank through intermediate heights, over half the long duration.
            verify(heights.some(h => h > 0 && h < fullHeight), JSON.stringify(heights));
            verify(elapsed >= P.Units.longDuration / 2 - 10, "took " + elapsed + " ms");
            // Rows with an icon stay, with their labels transparent and empty.
            verify(withIcon.visible);
            compare(withIcon.opacity, 1);
            tryCompare(Tools.parts(withIcon).label, "opacity", 0);
            tryCompare(drawer, "width", drawer.collapsedSize + drawer.leftPadding + drawer.rightPadding);
            settlePolish(withIcon);
            compare(Tools.parts(withIcon).label.text, "");

            drawer.collapsed = false;
            tryCompare(iconless, "height", fullHeight);
            compare(iconless.opacity, 1);
            tryCompare(Tools.parts(withIcon).label, "opacity", 1);
            tryVerify(() => Tools.parts(withIcon).label.text.replace("&", "") === "Check");
        }

        // Alt and the row's letter trigger it, only while its level shows.
        function test_mnemonics() {
            const drawer = makeWindow(true);
            drawer.resetMenuOnTriggered = false;
            const stack = Tools.stack(drawer);
            const row = Tools.row(drawer, "Check");
            tryVerify(() => row.T.MnemonicData.sequence.toString() !== "", 1000, "the row has a letter");
            const letter = row.T.MnemonicData.sequence.toString().slice(-1).toLowerCase();
            const triggered = spy(window.check, "triggered");
            keyClick(letter, Qt.AltModifier);
            compare(triggered.count, 1);
            verify(window.check.checked);

            // On a pushed level, the first level's rows are hidden and keep still.
            const parentRow = Tools.row(drawer, "Parent");
            const parentLetter = parentRow.T.MnemonicData.sequence.toString().slice(-1).toLowerCase();
            verify(parentLetter !== "");
            keyClick(parentLetter, Qt.AltModifier);
            compare(stack.depth, 2);
            tryCompare(stack, "busy", false);
            verify(!row.visible);
            tryCompare(row.T.MnemonicData, "enabled", false);
            keyClick(letter, Qt.AltModifier);
            compare(triggered.count, 1);
            const kid = Tools.row(drawer, "Kid");
            tryVerify(() => kid.T.MnemonicData.sequence.toString() !== "", 1000, "the pushed row has a letter");
            const kidTriggered = spy(kid.tAction, "triggered");
            keyClick(kid.T.MnemonicData.sequence.toString().slice(-1).toLowerCase(), Qt.AltModifier);
            compare(kidTriggered.count, 1);

            // A closed drawer's rows keep still.
            drawer.drawerOpen = false;
            tryCompare(drawer, "visible", false);
            keyClick(kid.T.MnemonicData.sequence.toString().slice(-1).toLowerCase() || "k", Qt.AltModifier);
            compare(kidTriggered.count, 1);
        }

        function test_focusChain() {
            const drawer = makeWindow(true);
            const first = Tools.row(drawer, "Check");
            first.forceActiveFocus();
            keyClick(Qt.Key_Down);
            verify(Tools.row(drawer, "Parent").activeFocus);
            keyClick(Qt.Key_Up);
            verify(first.activeFocus);
        }

        // A row without an action is disabled and empty.
        function test_noAction() {
            const drawer = makeWindow(true);
            const row = Tools.row(drawer, "Check");
            row.tAction = null;
            verify(!row.enabled);
            compare(Tools.parts(row).label.text, "");
            compare(row.Accessible.name, "");
            verify(!row.checkedBinding());
            row.trigger();
            verify(drawer.drawerOpen);
        }
    }
}
