import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.halvex.torvane as T
import org.halvex.torvane.dialogs as D

// Escape in a real application window with a focused field on the page: a
// modal drawer closes, a docked one does not, and with a dialog, a sheet and
// a drawer open each press closes the topmost of them. The test case lives in
// the window, so its key events go there.
Item {
    width: 100
    height: 100

    T.ApplicationWindow {
        id: window
        width: 600
        height: 400
        visible: true

        pageStack.initialPage: T.Page {
            QQC2.TextField {
                id: field
                focus: true
            }
        }

        T.OverlayDrawer {
            id: drawer
            contentItem: Item {
                implicitWidth: 200
            }
        }

        T.GlobalDrawer {
            id: globalDrawer
            actions: [
                T.Action {
                    text: "Alpha"
                }
            ]
        }

        D.Dialog {
            id: dialog
            title: "Dialog"
            QQC2.Label {
                text: "Dialog content"
            }
        }

        T.OverlaySheet {
            id: sheet
            QQC2.Label {
                text: "Sheet content"
            }
        }

        TestCase {
            name: "DrawerEscape"
            when: windowShown

            function init() {
                window.requestActivate();
                tryVerify(() => window.active);
                field.forceActiveFocus();
                verify(field.activeFocus);
            }

            function cleanup() {
                for (const popup of [dialog, sheet]) {
                    popup.close();
                    tryCompare(popup, "visible", false);
                }
                for (const d of [drawer, globalDrawer]) {
                    d.modal = true;
                    d.drawerOpen = false;
                    tryCompare(d, "visible", false);
                    d.closePolicy = Qt.binding(() => d.modal ? QQC2.Popup.CloseOnEscape | QQC2.Popup.CloseOnReleaseOutside : QQC2.Popup.NoAutoClose);
                }
            }

            function openDrawer(d) {
                d.drawerOpen = true;
                tryCompare(d, "position", 1);
                tryVerify(() => !d.animating);
            }

            function test_modalClosesOnEscape_data() {
                return [
                    { tag: "overlay drawer", drawer: drawer },
                    { tag: "global drawer", drawer: globalDrawer }
                ];
            }
            function test_modalClosesOnEscape(data) {
                // Closed, the drawer leaves the focus on the page.
                verify(field.activeFocus);
                openDrawer(data.drawer);
                keyClick(Qt.Key_Escape);
                tryCompare(data.drawer, "drawerOpen", false);
                tryCompare(data.drawer, "visible", false);
                // Closed again, the page has its focus back.
                tryVerify(() => field.activeFocus);
            }

            function test_noEscapeWithoutPolicy() {
                drawer.closePolicy = QQC2.Popup.CloseOnReleaseOutside;
                openDrawer(drawer);
                keyClick(Qt.Key_Escape);
                verify(drawer.drawerOpen);
                // A second key proves the first was handled, not queued.
                keyClick(Qt.Key_A);
                verify(drawer.drawerOpen);
                verify(drawer.visible);
            }

            function test_dockedIgnoresEscape() {
                drawer.modal = false;
                tryCompare(drawer, "drawerOpen", true);
                tryCompare(drawer, "position", 1);
                // A docked drawer never takes the focus from the page.
                verify(field.activeFocus);
                keyClick(Qt.Key_Escape);
                verify(drawer.drawerOpen);
                verify(drawer.visible);
                verify(field.activeFocus);
            }

            // Whatever the drawer's turn in opening, Escape closes the topmost
            // popup: the dialog, then the sheet, then the drawer, one per press.
            function test_topmostFirst_data() {
                return [
                    { tag: "drawer opened first", order: ["drawer", "sheet", "dialog"] },
                    { tag: "drawer opened last", order: ["sheet", "dialog", "drawer"] }
                ];
            }
            function test_topmostFirst(data) {
                const popups = { drawer: drawer, sheet: sheet, dialog: dialog };
                for (const name of data.order) {
                    if (name === "drawer") {
                        openDrawer(drawer);
                    } else {
                        popups[name].open();
                        tryCompare(popups[name], "opened", true);
                    }
                }
                verify(dialog.z > sheet.z && sheet.z > drawer.z);
                const shown = () => [dialog.visible, sheet.visible, drawer.drawerOpen];
                compare(shown(), [true, true, true]);
                keyClick(Qt.Key_Escape);
                tryCompare(dialog, "visible", false);
                compare(shown(), [false, true, true]);
                tryVerify(() => sheet.activeFocus);
                keyClick(Qt.Key_Escape);
                tryCompare(sheet, "visible", false);
                compare(shown(), [false, false, true]);
                tryVerify(() => drawer.activeFocus);
                keyClick(Qt.Key_Escape);
                tryCompare(drawer, "visible", false);
                compare(shown(), [false, false, false]);
                tryVerify(() => field.activeFocus);
            }
        }
    }
}
