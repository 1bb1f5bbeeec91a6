import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.halvex.torvane as T

// Drawers where the window is missing or not their own: a drawer without a
// window waits for one, silently; the drawer of an application item shown
// inside another window's page draws no handle over that window's chrome.
Item {
    id: top
    width: 100
    height: 100

    Item {
        id: overlayFinder
        readonly property Item overlay: QQC2.Overlay.overlay
    }

    Component {
        id: looseDrawer
        T.OverlayDrawer {
            contentItem: Item {
                implicitWidth: 200
            }
        }
    }

    // Its root is the application item, so the drawers reach it through
    // applicationWindow().
    Component {
        id: appComponent
        T.ApplicationItem {
            property alias drawer: drawer
            globalDrawer: T.GlobalDrawer {
                id: drawer
                actions: [
                    T.Action {
                        text: "Alpha"
                    }
                ]
            }
        }
    }

    Component {
        id: dockedAppComponent
        T.ApplicationItem {
            property alias drawer: drawer
            globalDrawer: T.OverlayDrawer {
                id: drawer
                modal: false
                contentItem: Item {
                    implicitWidth: 200
                }
            }
        }
    }

    T.ApplicationWindow {
        id: window
        width: 600
        height: 400
        visible: true
        pageStack.initialPage: T.Page {
            id: page
            title: "Host"
        }
    }

    Window {
        id: plainWindow
        width: 600
        height: 400
        visible: true
        color: "white"
    }

    TestCase {
        name: "DrawerHost"
        when: windowShown

        function init() {
            failOnWarning(/cannot find any window/);
        }

        function test_withoutWindow_data() {
            return [
                { tag: "declared open", declared: true },
                { tag: "opened later", declared: false }
            ];
        }
        function test_withoutWindow(data) {
            const drawer = createTemporaryObject(looseDrawer, null, { drawerOpen: data.declared });
            verify(drawer);
            drawer.drawerOpen = true;
            // Nothing opens, nothing is placed, nothing is said.
            verify(!drawer.visible);
            compare(drawer.position, 0);
            verify(drawer.drawerOpen);
            // Given a window, it shows fully open.
            drawer.parent = overlayFinder.overlay;
            tryVerify(() => drawer.visible);
            tryCompare(drawer, "position", 1);
        }

        // The handle's place: just outside the left edge of the window,
        // near its bottom.
        function handleSpot(drawer) {
            const handle = drawer.handle;
            return handle.parent.mapFromItem(handle, handle.width / 2, handle.height / 2);
        }

        function test_embeddedApplicationItem_data() {
            return [
                { tag: "modal", modal: true },
                { tag: "docked, closed", modal: false }
            ];
        }
        function test_embeddedApplicationItem(data) {
            const app = createTemporaryObject(appComponent, page);
            verify(app);
            app.anchors.fill = page;
            const drawer = app.drawer;
            drawer.modal = data.modal;
            drawer.drawerOpen = false;
            tryCompare(drawer, "visible", false);
            tryVerify(() => drawer.handle !== null);
            compare(drawer.handleVisible, true);
            compare(drawer.handle.visible, false, "the window's edges are the host's");
            waitForRendering(window.contentItem);
            // Nothing drawn where the handle would be: the spot has the
            // colour of the page beside it.
            const spot = handleSpot(drawer);
            const image = grabImage(window.contentItem.parent);
            compare(String(image.pixel(spot.x, spot.y)), String(image.pixel(spot.x + drawer.handle.width * 2, spot.y)));
        }

        // A docked drawer is open from the first frame it shows in: it does
        // not slide in from nothing.
        function test_dockedShowsOpen() {
            const app = createTemporaryObject(dockedAppComponent, plainWindow.contentItem);
            verify(app);
            const drawer = app.drawer;
            tryVerify(() => drawer.visible);
            compare(drawer.position, 1);
            verify(!drawer.animating);
            compare(app.contentItem.anchors.leftMargin, drawer.contentItem.width);
        }

        // An application item that is the window's content keeps its handle.
        function test_ownWindow() {
            const app = createTemporaryObject(appComponent, plainWindow.contentItem);
            verify(app);
            app.anchors.fill = plainWindow.contentItem;
            const drawer = app.drawer;
            tryVerify(() => drawer.handle !== null);
            tryCompare(drawer.handle, "visible", true);
        }
    }
}
