import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.halvex.torvane as T

// A left sidebar drawer docks its content beside the pages while it is not
// modal and gets it back when it turns modal, is replaced, cleared or destroyed.
Item {
    id: top
    width: 800
    height: 400

    T.PageRow {
        id: row
        width: top.width
        height: top.height
    }

    Component {
        id: pageComponent
        T.Page {
            background: Rectangle {
                color: "#ffffff"
            }
        }
    }

    Component {
        id: drawerComponent
        QQC2.Drawer {
            property color fill: "red"
            modal: false
            interactive: false
            height: top.height
            contentItem: Rectangle {
                implicitWidth: 100
                color: fill
            }
            background: Rectangle {
                color: "black"
            }
        }
    }

    TestCase {
        id: test
        name: "Sidebar"
        when: windowShown

        property var drawers: []

        function init() {
            row.width = top.width;
            row.clear();
            row.push(pageComponent);
        }

        function cleanup() {
            row.leftSidebar = null;
            for (const drawer of drawers) {
                if (drawer && drawer.objectName !== undefined) {
                    drawer.destroy();
                }
            }
            drawers = [];
        }

        function sidebarColor() {
            return grabImage(top).pixel(50, 200);
        }

        // Whether a grabbed pixel shows color. After a layer has faded out
        // over the row on a busy machine, Qt 6.4's software renderer can keep
        // drawing a trace of it, one level in 255, on frames rendered long
        // after every item has settled; the colours told apart here (the
        // sidebar's fill, a white page, the drawer) are far from each other.
        function shows(pixel, color) {
            const expected = Qt.darker(color, 1.0);
            const slack = 2 / 255;
            return Math.abs(pixel.r - expected.r) <= slack && Math.abs(pixel.g - expected.g) <= slack
                && Math.abs(pixel.b - expected.b) <= slack && Math.abs(pixel.a - expected.a) <= slack;
        }

        function makeDrawer(properties) {
            const drawer = drawerComponent.createObject(top, properties || {});
            drawers.push(drawer);
            return drawer;
        }

        // The sidebar's width: the content's, with the drawer's paddings.
        function sidebarWidth(drawer) {
            return 100 + drawer.leftPadding + drawer.rightPadding;
        }

        function checkDocked(drawer, fill) {
            // The column view sits after the sidebar and its one-pixel spacing.
            const x = sidebarWidth(drawer) + 1;
            tryCompare(row.columnView, "x", x);
            compare(row.columnView.width, row.width - x);
            waitForRendering(row);
            verify(shows(sidebarColor(), fill), "sidebar shows " + sidebarColor());
            const image = grabImage(top);
            verify(shows(image.pixel(400, 200), "#ffffff"), "page shows " + image.pixel(400, 200));
        }

        function checkUndocked() {
            tryCompare(row.columnView, "x", 0);
            compare(row.columnView.width, row.width);
            waitForRendering(row);
            verify(shows(sidebarColor(), "#ffffff"), "page shows " + sidebarColor());
        }

        function test_docksBothWays() {
            const drawer = makeDrawer();
            const content = drawer.contentItem;
            const background = drawer.background;
            row.leftSidebar = drawer;
            verify(drawer.contentItem !== content);
            compare(drawer.background, null);
            checkDocked(drawer, "red");

            // The row places the column view again after it is resized.
            row.width = 700;
            tryCompare(row.columnView, "width", 700 - sidebarWidth(drawer) - 1);
            compare(row.columnView.x, sidebarWidth(drawer) + 1);

            drawer.modal = true;
            compare(drawer.contentItem, content);
            compare(drawer.background, background);
            checkUndocked();
            // The drawer shows its content again when it opens.
            drawer.open();
            tryCompare(drawer, "opened", true);
            waitForRendering(row);
            verify(shows(sidebarColor(), "red"), "drawer shows " + sidebarColor());
            drawer.close();
            tryCompare(drawer, "visible", false);

            drawer.modal = false;
            verify(drawer.contentItem !== content);
            checkDocked(drawer, "red");
        }

        function test_modalDrawerStaysADrawer() {
            const drawer = makeDrawer({modal: true});
            const content = drawer.contentItem;
            row.leftSidebar = drawer;
            compare(drawer.contentItem, content);
            checkUndocked();
        }

        function test_paddingsFollowTheDrawer() {
            const drawer = makeDrawer({leftPadding: 10, rightPadding: 6});
            row.leftSidebar = drawer;
            compare(sidebarWidth(drawer), 116);
            tryCompare(row.columnView, "x", 117);
        }

        function test_replacedWhileDocked() {
            const first = makeDrawer();
            const firstContent = first.contentItem;
            row.leftSidebar = first;
            checkDocked(first, "red");

            const second = makeDrawer({fill: "blue"});
            row.leftSidebar = second;
            compare(first.contentItem, firstContent);
            verify(second.contentItem === null || second.contentItem.color === undefined);
            checkDocked(second, "blue");
        }

        function test_clearedWhileDocked() {
            const drawer = makeDrawer();
            const content = drawer.contentItem;
            row.leftSidebar = drawer;
            checkDocked(drawer, "red");
            row.leftSidebar = null;
            compare(drawer.contentItem, content);
            checkUndocked();
        }

        function test_destroyedWhileDocked() {
            failOnWarning(/.*/);
            const drawer = makeDrawer();
            row.leftSidebar = drawer;
            checkDocked(drawer, "red");
            drawer.destroy();
            tryCompare(row, "leftSidebar", null);
            checkUndocked();
        }

        function test_layerCoversTheSidebar() {
            const drawer = makeDrawer();
            row.leftSidebar = drawer;
            checkDocked(drawer, "red");
            row.layers.push(pageComponent);
            tryCompare(row.layers, "busy", false);
            waitForRendering(row);
            verify(shows(sidebarColor(), "#ffffff"), "layer shows " + sidebarColor());
            row.layers.clear();
            tryCompare(row.layers, "busy", false);
            checkDocked(drawer, "red");
        }
    }
}
