import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.halvex.torvane as T

// Drawers in a bare window, where no applicationWindow() can be reached: the
// base size rules, the parent's height, the overlay, and a handle that hangs
// at the window's bottom.
Item {
    id: root
    width: 600
    height: 400

    Item {
        id: overlayFinder
        readonly property Item overlay: QQC2.Overlay.overlay
    }

    Component {
        id: drawerComponent
        T.OverlayDrawer {
            contentItem: Item {
                implicitWidth: 5000
                implicitHeight: 60
            }
        }
    }

    TestCase {
        name: "DrawerBare"
        when: windowShown

        function test_noWindow_data() {
            return [
                { tag: "modal", modal: true },
                { tag: "docked", modal: false }
            ];
        }
        function test_noWindow(data) {
            const drawer = createTemporaryObject(drawerComponent, root, { modal: data.modal });
            verify(drawer);
            tryVerify(() => drawer.parent !== null);
            // Content plus paddings, uncapped; the overlay's height.
            compare(drawer.implicitWidth, 5000 + 2 * T.Units.smallSpacing);
            compare(drawer.height, drawer.parent.height);
            compare(drawer.handleVisible, data.modal || !drawer.drawerOpen);
            compare(drawer.drawerOpen, !data.modal);
            // The open docked drawer needs no handle, so none is made.
            const handle = drawer.handle;
            compare(handle !== null, data.modal);
            if (data.modal) {
                compare(handle.handleAnchor, null);
                compare(handle.anchors.bottomMargin, 0);
                compare(handle.y, handle.parent.height - handle.height);
            }
            // A docked drawer opened without a window stays in the overlay.
            if (!data.modal) {
                tryCompare(drawer, "position", 1);
                compare(drawer.background.parent.parent, drawer.parent);
            }
        }

        // Declared open before it had a window: shown fully open once it has one.
        function test_declaredOpenGetsWindowLater() {
            const drawer = createTemporaryObject(drawerComponent, null, { drawerOpen: true });
            verify(drawer);
            verify(!drawer.visible);
            drawer.parent = overlayFinder.overlay;
            verify(drawer.visible);
            compare(drawer.position, 1);
            verify(!drawer.animating);
        }

        // The drawer's colour set reaches its content and background at
        // completion, and again whenever it changes.
        function test_colorSetReachesContentAndBackground_data() {
            return [
                { tag: "modal", modal: true, set: T.Theme.View, other: T.Theme.Window },
                { tag: "docked", modal: false, set: T.Theme.Window, other: T.Theme.View }
            ];
        }
        function test_colorSetReachesContentAndBackground(data) {
            const drawer = createTemporaryObject(drawerComponent, root, { modal: data.modal });
            verify(drawer);
            compare(drawer.T.Theme.colorSet, data.set);
            compare(drawer.contentItem.T.Theme.colorSet, data.set);
            compare(drawer.background.T.Theme.colorSet, data.set);
            drawer.modal = !data.modal;
            compare(drawer.T.Theme.colorSet, data.other);
            compare(drawer.contentItem.T.Theme.colorSet, data.other);
            compare(drawer.background.T.Theme.colorSet, data.other);
        }
    }
}
