import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.halvex.torvane as T

// Drawer sizes in an application window: a drawer whose content is one plain
// child, sizes that are not numbers, infinite or negative, and a drawer turned
// modal while it is open.
Item {
    id: top
    width: 100
    height: 100

    // Its root is the window, so the drawer reaches it through applicationWindow().
    Component {
        id: windowComponent
        T.ApplicationWindow {
            property alias drawer: drawer
            width: 600
            height: 400
            visible: true

            T.OverlayDrawer {
                id: drawer
                Rectangle {
                    implicitWidth: 150
                    implicitHeight: 40
                    color: "red"
                }
            }
        }
    }

    // Its root is the application item, so the drawer reaches it through
    // applicationWindow(); the item's size can be anything.
    Component {
        id: appComponent
        T.ApplicationItem {
            property alias drawer: drawer
            width: 500
            height: 300
            globalDrawer: T.OverlayDrawer {
                id: drawer
                contentItem: Item {
                    implicitWidth: 200
                }
            }
        }
    }

    Window {
        id: host
        width: 600
        height: 400
        visible: true
    }

    TestCase {
        name: "DrawerSizes"
        when: windowShown

        property var window: null
        property var plainChild: null

        function init() {
            failOnWarning(/polish|Binding loop|stackBefore/);
            window = createTemporaryObject(windowComponent, top);
            verify(window);
            plainChild = window.drawer;
            tryVerify(() => window.visible);
        }

        function test_singlePlainChild() {
            compare(plainChild.contentWidth, 150);
            compare(plainChild.implicitWidth, 150);
            compare(plainChild.width, 150);
            plainChild.drawerOpen = true;
            tryCompare(plainChild, "position", 1);
            tryVerify(() => !plainChild.animating);
            waitForRendering(window.contentItem);
            // The child is drawn inside the open drawer.
            const child = plainChild.contentChildren[0];
            const centre = child.mapToItem(null, child.width / 2, child.height / 2);
            const image = grabImage(window.contentItem.parent);
            compare(String(image.pixel(centre.x, centre.y)), String(Qt.color("red")));
        }

        function test_badSizes_data() {
            const rows = [];
            const values = [{ name: "infinite", value: Infinity }, { name: "not a number", value: NaN }, { name: "negative", value: -50 }];
            for (const v of values) {
                rows.push({ tag: "window width " + v.name, target: "window", prop: "width", value: v.value });
                rows.push({ tag: "window height " + v.name, target: "window", prop: "height", value: v.value });
                rows.push({ tag: "drawer width " + v.name, target: "drawer", prop: "width", value: v.value });
                rows.push({ tag: "left padding " + v.name, target: "drawer", prop: "leftPadding", value: v.value });
                rows.push({ tag: "bottom padding " + v.name, target: "drawer", prop: "bottomPadding", value: v.value });
            }
            return rows;
        }
        function test_badSizes(data) {
            const app = createTemporaryObject(appComponent, host.contentItem);
            verify(app);
            const drawer = app.drawer;
            drawer.drawerOpen = true;
            tryCompare(drawer, "position", 1);
            tryVerify(() => !drawer.animating);
            // Qt itself drops a width that is not a number.
            if (data.target === "drawer" && !(data.prop === "width" && isNaN(data.value))) {
                ignoreWarning(new RegExp("OverlayDrawer: " + data.prop + " of .* is not a valid size"));
            }
            (data.target === "window" ? app : drawer)[data.prop] = data.value;
            // The window settles: no polish pass is left pending.
            waitForRendering(host.contentItem);
            tryVerify(() => !isPolishScheduled(drawer.background.parent));
            const sane = v => isFinite(v) && v >= 0;
            for (const name of ["width", "height", "implicitWidth", "implicitHeight", "leftPadding", "rightPadding", "topPadding", "bottomPadding", "x", "y"]) {
                verify(isFinite(drawer[name]), name + " is " + drawer[name]);
            }
            verify(sane(drawer.width) && sane(drawer.height));
            verify(drawer.width <= host.width, "width " + drawer.width);
            verify(drawer.height <= host.height, "height " + drawer.height);
            if (data.target === "drawer" && data.prop !== "width") {
                compare(drawer[data.prop], 0);
            }
            if (data.target === "drawer" && data.prop === "width") {
                compare(drawer.width, data.value === Infinity ? drawer.parent.width : (data.value < 0 ? 0 : drawer.implicitWidth));
            }
        }

        // Made modal while open, a docked drawer goes back into the overlay
        // before its dimmer is stacked below it.
        function test_turnModalWhileOpen() {
            plainChild.modal = false;
            plainChild.drawerOpen = true;
            tryCompare(plainChild, "position", 1);
            tryVerify(() => !plainChild.animating);
            const popupItem = plainChild.background.parent;
            verify(popupItem.parent !== plainChild.parent, "a docked drawer lives beside the content");
            plainChild.modal = true;
            compare(popupItem.parent, plainChild.parent);
            verify(plainChild.dim);
            compare(plainChild.position, 1);
        }
    }
}
