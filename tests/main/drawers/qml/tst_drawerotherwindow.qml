import QtQuick
import QtTest
import org.halvex.torvane as T

// An application item in a window of its own, declared in a file whose
// applicationWindow() is another window: its docked drawer stays in the item's
// window when it opens, rather than moving into the other window's content.
Item {
    id: top
    width: 100
    height: 100

    // What the drawers declared in this file reach through applicationWindow().
    function applicationWindow() {
        return mainWindow;
    }

    T.ApplicationWindow {
        id: mainWindow
        width: 400
        height: 400
        visible: true
        color: "white"
    }

    Window {
        id: itemWindow
        width: 300
        height: 300
        visible: true
        color: "white"

        T.ApplicationItem {
            id: app
            anchors.fill: parent

            globalDrawer: T.OverlayDrawer {
                id: sidebar
                modal: false
                contentItem: Rectangle {
                    implicitWidth: 100
                    color: "red"
                }
            }
        }
    }

    TestCase {
        name: "DrawerOtherWindow"
        when: windowShown

        function redPixels(image, width, height) {
            let count = 0;
            for (let x = 5; x < width; x += 10) {
                for (let y = 5; y < height; y += 10) {
                    const pixel = image.pixel(x, y);
                    if (pixel.r > 0.8 && pixel.g < 0.2 && pixel.b < 0.2) {
                        ++count;
                    }
                }
            }
            return count;
        }

        function test_dockedDrawerStaysInItsWindow() {
            tryVerify(() => mainWindow.visible && itemWindow.visible);
            tryVerify(() => !sidebar.animating);
            // Closed and opened again through its transition, which takes a
            // docked drawer out of the popup overlay.
            sidebar.drawerOpen = false;
            tryVerify(() => !sidebar.visible);
            sidebar.drawerOpen = true;
            tryCompare(sidebar, "position", 1);
            tryVerify(() => !sidebar.animating);

            const popupItem = sidebar.contentItem.parent;
            verify(popupItem);
            compare(popupItem.Window.window, itemWindow);

            waitForRendering(itemWindow.contentItem);
            const inItsWindow = grabImage(itemWindow.contentItem);
            verify(redPixels(inItsWindow, 300, 300) > 0, "the drawer is drawn in its own window");
            // The whole of the other window: its root item holds the overlay.
            const otherRoot = mainWindow.overlay.parent;
            waitForRendering(otherRoot);
            const inTheOther = grabImage(otherRoot);
            compare(redPixels(inTheOther, 400, 400), 0, "nothing of the drawer in the other window");
        }
    }
}
