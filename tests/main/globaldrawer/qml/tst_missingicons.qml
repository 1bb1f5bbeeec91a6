import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.halvex.torvane as T
import "DrawerTools.js" as Tools

// A collapsed sidebar whose icons no theme has: each row and the expand
// button show their text where the icon would have been an empty square.
Item {
    id: top
    width: 100
    height: 100

    Component {
        id: windowComponent
        T.ApplicationWindow {
            property alias drawer: drawer
            width: 800
            height: 600
            visible: true

            globalDrawer: T.GlobalDrawer {
                id: drawer
                actions: [
                    T.Action {
                        text: "Alpha"
                        icon.name: "no-theme-has-this-icon"
                    },
                    T.Action {
                        text: "Bravo"
                        icon.name: "nor-this-one-either"
                    }
                ]
            }
        }
    }

    TestCase {
        name: "GlobalDrawerMissingIcons"
        when: windowShown

        property var window: null

        function cleanup() {
            TestSetup.setMobile(true);
            TestSetup.setTabletMode(true);
        }

        function collapseButton(drawer) {
            return Tools.descendants(drawer.contentItem, item => item instanceof QQC2.ToolButton)[0] || null;
        }

        // Whether the area holds pixels of the text colour.
        function hasInk(image, rect, background) {
            for (let y = Math.ceil(rect.y); y < rect.y + rect.height; ++y) {
                for (let x = Math.ceil(rect.x); x < rect.x + rect.width; ++x) {
                    if (String(image.pixel(x, y)) !== background) {
                        return true;
                    }
                }
            }
            return false;
        }

        function test_collapsedShowsText_data() {
            return [
                { tag: "collapsed", collapsed: true },
                { tag: "expanded", collapsed: false }
            ];
        }
        function test_collapsedShowsText(data) {
            TestSetup.setMobile(false);
            TestSetup.setTabletMode(false);
            window = createTemporaryObject(windowComponent, top);
            verify(window);
            const drawer = window.drawer;
            drawer.modal = false;
            drawer.collapsible = true;
            tryCompare(drawer, "position", 1);
            drawer.collapsed = data.collapsed;
            tryVerify(() => !drawer.animating);
            const row = Tools.row(drawer, "Alpha");
            const parts = Tools.parts(row);
            tryVerify(() => parts.icon.status === 3 || !parts.icon.visible, 5000, "the icon is found nowhere");
            // Either way the row shows its text, not an empty icon.
            tryVerify(() => row.visible && row.height > 0);
            // The mnemonic marker aside.
            tryVerify(() => parts.label.text.replace("&", "") === "Alpha", 5000, parts.label.text);
            tryCompare(parts.label, "opacity", 1);
            compare(parts.icon.visible, !data.collapsed);
            const button = collapseButton(drawer);
            verify(button);
            // The framework's own icon set has the collapsed button's icon, so
            // it stays icon-only; without that icon it would read "Open Sidebar".
            tryCompare(button, "text", data.collapsed ? "" : "Close Sidebar");
            // The text is drawn inside the row.
            waitForRendering(window.contentItem);
            const image = grabImage(window.contentItem.parent);
            const rect = parts.label.mapToItem(null, 0, 0, parts.label.width, parts.label.height);
            const corner = row.mapToItem(null, 1, 1);
            verify(hasInk(image, rect, String(image.pixel(corner.x, corner.y))), "label drawn at " + rect);
        }
    }
}
