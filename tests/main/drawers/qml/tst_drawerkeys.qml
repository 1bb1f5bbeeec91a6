import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.halvex.torvane as T

// Key input inside a real application window: Escape on an open modal drawer
// and on the handle's desktop button. The test case lives in that window, so
// its key events go there.
Item {
    width: 100
    height: 100

    T.ApplicationWindow {
        id: window
        width: 600
        height: 400
        visible: true

        T.OverlayDrawer {
            id: drawer
            contentItem: Item {
                implicitWidth: 200
            }
        }

        TestCase {
            name: "DrawerKeys"
            when: windowShown

            function init() {
                window.requestActivate();
                tryVerify(() => window.active);
                drawer.closePolicy = Qt.binding(() => drawer.modal ? QQC2.Popup.CloseOnEscape | QQC2.Popup.CloseOnReleaseOutside : QQC2.Popup.NoAutoClose);
            }

            function cleanup() {
                drawer.drawerOpen = false;
                tryCompare(drawer, "visible", false);
                TestSetup.setTabletMode(true);
                TestSetup.setTransientTouchInput(true);
            }

            function test_escapeClosesModal() {
                drawer.drawerOpen = true;
                tryCompare(drawer, "position", 1);
                tryVerify(() => !drawer.animating);
                keyClick(Qt.Key_Escape);
                tryCompare(drawer, "drawerOpen", false);
                tryCompare(drawer, "visible", false);
            }

            function button() {
                return Array.from(drawer.handle.children).find(child => child instanceof QQC2.ToolButton) || null;
            }

            // The button exists for a mouse desktop only; in tablet mode the
            // whole handle takes the presses.
            function test_buttonOnlyOnDesktop() {
                TestSetup.setTabletMode(true);
                TestSetup.setTransientTouchInput(true);
                verify(!button() || !button().visible);
                TestSetup.setTabletMode(false);
                TestSetup.setTransientTouchInput(false);
                verify(button());
                verify(button().visible);
                TestSetup.setTabletMode(true);
                verify(!button().visible);
            }

            function test_desktopButton_data() {
                return [
                    { tag: "close on escape", policy: QQC2.Popup.CloseOnEscape, closes: true },
                    { tag: "no auto close", policy: QQC2.Popup.NoAutoClose, closes: false }
                ];
            }
            function test_desktopButton(data) {
                TestSetup.setTabletMode(false);
                TestSetup.setTransientTouchInput(false);
                drawer.closePolicy = data.policy;
                // Made once the handle is on a desktop with a mouse.
                const button = Array.from(drawer.handle.children).find(child => child instanceof QQC2.ToolButton);
                verify(button);
                tryVerify(() => button.visible);
                mouseClick(button);
                // The toggle waits for a later turn of the event loop.
                verify(!drawer.drawerOpen);
                verify(!drawer.handle.displayToolTip);
                tryVerify(() => drawer.drawerOpen);
                tryVerify(() => drawer.handle.displayToolTip);
                tryVerify(() => !drawer.animating);
                button.forceActiveFocus();
                verify(button.activeFocus);
                keyClick(Qt.Key_Escape);
                compare(drawer.drawerOpen, !data.closes);
            }
        }
    }
}
