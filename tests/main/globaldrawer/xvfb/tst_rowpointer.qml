import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.halvex.torvane as T
import org.halvex.torvane.platform as P
import "../qml/DrawerTools.js" as Tools

// Rows under a real pointer: tool tips, the collapsed drawer's popup menus
// moving from row to row, and the drawn label of a disabled row.
Item {
    id: top
    width: 100
    height: 100

    Component {
        id: windowComponent
        T.ApplicationWindow {
            property alias drawer: drawer
            property alias files: files
            property alias edit: edit

            width: 800
            height: 600
            visible: true
            color: "white"

            globalDrawer: T.GlobalDrawer {
                id: drawer
                modal: false
                collapsible: true
                actions: [
                    T.Action {
                        id: files
                        text: "Files"
                        icon.name: "document-open"
                        T.Action {
                            text: "Open file"
                        }
                        T.Action {
                            text: "Save file"
                        }
                    },
                    T.Action {
                        id: edit
                        text: "Edit"
                        icon.name: "edit-copy"
                        T.Action {
                            text: "Copy text"
                        }
                    },
                    T.Action {
                        text: "Helpful"
                        icon.name: "help-about"
                        tooltip: "Some help"
                    },
                    T.Action {
                        text: "Leaf"
                        icon.name: "edit-cut"
                    },
                    T.Action {
                        text: "Same words"
                        icon.name: "edit-paste"
                    },
                    T.Action {
                        text: "Same words"
                        icon.name: "edit-paste"
                        enabled: false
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
        name: "RowPointer"
        when: windowShown

        property var window: null

        function init() {
            TestSetup.setMobile(false);
            TestSetup.setTabletMode(false);
        }

        function cleanup() {
            if (window) {
                window.destroy();
                window = null;
            }
            TestSetup.setMobile(true);
            TestSetup.setTabletMode(true);
        }

        function settlePolish(item) {
            tryVerify(() => !isPolishScheduled(item));
        }

        function makeWindow() {
            window = windowComponent.createObject(top);
            verify(window);
            tryVerify(() => window.visible);
            waitForRendering(window.contentItem);
            const drawer = window.drawer;
            tryCompare(drawer, "position", 1);
            tryVerify(() => !drawer.animating);
            verify(drawer.collapsible);
            // The drawer widens to its content once it knows the window.
            tryCompare(drawer, "width", Math.min(P.Units.gridUnit * 20, Math.round(window.width * 0.8)));
            settlePolish(drawer.contentItem);
            return drawer;
        }

        function collapse(drawer) {
            drawer.collapsed = true;
            tryCompare(drawer, "width", drawer.collapsedSize + drawer.leftPadding + drawer.rightPadding);
            settlePolish(drawer.contentItem);
            const rows = Tools.rows(drawer);
            tryVerify(() => rows.every(r => r.opacity === 1 && r.height === r.implicitHeight));
        }

        function spy(target, signalName) {
            return createTemporaryObject(spyComponent, test, { target: target, signalName: signalName });
        }

        // Hovering a row shows its own tool tip after the delay; a row
        // without one shows none until the drawer is collapsed.
        function test_toolTips() {
            const drawer = makeWindow();
            const plain = Tools.row(drawer, "Leaf");
            const helpful = Tools.row(drawer, "Helpful");
            mouseMove(plain);
            tryVerify(() => plain.hovered);
            mouseMove(helpful);
            tryVerify(() => Tools.toolTipOf(helpful) && Tools.toolTipOf(helpful).visible);
            const helpfulTip = Tools.toolTipOf(helpful);
            compare(helpfulTip.text, "Some help");
            compare(helpfulTip.delay, P.Units.toolTipDelay);
            // Beside the row, centred on it.
            const tipPos = helpfulTip.contentItem.mapToItem(helpful, 0, 0);
            verify(tipPos.x >= helpful.width - 1, "tool tip at " + tipPos.x);
            // The plain row never made one.
            compare(Tools.toolTipOf(plain), null);

            collapse(drawer);
            mouseMove(plain);
            tryVerify(() => Tools.toolTipOf(plain) && Tools.toolTipOf(plain).visible);
            compare(Tools.toolTipOf(plain).text, "Leaf");
        }

        // Collapsed: a row with children opens its children beside it; while
        // one is open, the pointer moves it from row to row, and a leaf closes it.
        function test_popupMenus() {
            const drawer = makeWindow();
            collapse(drawer);
            const stack = Tools.stack(drawer);
            const files = Tools.row(drawer, "Files");
            const edit = Tools.row(drawer, "Edit");
            const leaf = Tools.row(drawer, "Leaf");
            const triggered = spy(window.files, "triggered");

            // Hovering alone opens nothing: the collapsed row shows its tool tip instead.
            mouseMove(edit);
            tryVerify(() => Tools.toolTipOf(edit) && Tools.toolTipOf(edit).visible);
            verify(!edit.hasVisibleMenu);
            compare(stack.openSubMenu, null);

            mouseMove(files);
            tryVerify(() => files.hovered && !edit.hovered);
            mouseClick(files);
            compare(triggered.count, 1);
            compare(stack.depth, 1);
            const menu = files.actionsMenu;
            tryCompare(menu, "opened", true);
            compare(stack.openSubMenu, menu);
            verify(files.hasVisibleMenu);
            verify(files.checked);
            verify(files.highlighted);
            compare(menu.parent, files);
            compare(menu.x, files.width);
            compare(menu.y, 0);
            compare(menu.count, 2);
            verify(!Tools.toolTipOf(files) || !Tools.toolTipOf(files).visible);

            // Over another row with children, the popup moves there.
            mouseMove(edit);
            tryCompare(edit.actionsMenu, "visible", true);
            tryCompare(menu, "visible", false);
            compare(stack.openSubMenu, edit.actionsMenu);
            verify(!files.checked);
            verify(edit.checked);

            // Over a leaf it closes, and nothing opens.
            mouseMove(leaf);
            tryCompare(edit.actionsMenu, "visible", false);
            compare(stack.openSubMenu, null);
            verify(!edit.checked);

            // A second click on an open row keeps its popup.
            mouseMove(files);
            mouseClick(files);
            tryCompare(menu, "opened", true);
            files.trigger();
            verify(menu.visible);
            compare(stack.openSubMenu, menu);
            menu.dismiss();
            tryCompare(stack, "openSubMenu", null);
        }

        // The label of a disabled row is drawn at 0.6 opacity.
        function test_disabledLabelDrawn() {
            const drawer = makeWindow();
            const rows = Tools.rows(drawer).filter(r => r.tAction.text === "Same words");
            compare(rows.length, 2);
            const enabled = rows[0];
            const disabled = rows[1];
            verify(enabled.enabled && !disabled.enabled);
            tryCompare(Tools.parts(disabled).label, "opacity", 0.6);
            // The docked drawer lies beside the window content: grab the root.
            let root = window.contentItem;
            while (root.parent) {
                root = root.parent;
            }
            waitForRendering(root);
            const image = grabImage(root);
            // The darkest pixel of each label, and the background beside them.
            const darkest = row => {
                const label = Tools.parts(row).label;
                const origin = label.mapToItem(root, 0, 0);
                let min = 255;
                for (let x = Math.ceil(origin.x); x < origin.x + label.contentWidth; ++x) {
                    for (let y = Math.ceil(origin.y); y < origin.y + label.height - 1; ++y) {
                        const c = image.pixel(x, y);
                        min = Math.min(min, Math.round((c.r + c.g + c.b) / 3 * 255));
                    }
                }
                return min;
            };
            const labelOrigin = Tools.parts(enabled).label.mapToItem(root, 0, 0);
            const bg = image.pixel(Math.round(labelOrigin.x + Tools.parts(enabled).label.width - 2), Math.round(labelOrigin.y + 1));
            const background = Math.round((bg.r + bg.g + bg.b) / 3 * 255);
            const full = darkest(enabled);
            const faded = darkest(disabled);
            verify(background - full > 80, "text contrast " + full + " on " + background);
            // Blending at 0.6: background + 0.6 × (text − background).
            const expected = background + 0.6 * (full - background);
            verify(Math.abs(faded - expected) <= 12, "disabled text " + faded + ", expected about " + expected);
        }
    }
}
