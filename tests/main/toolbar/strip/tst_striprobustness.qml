import QtQuick
import QtQuick.Layouts
import QtTest
import org.halvex.torvane

// The strip in a page row outside any application window, and a drawer
// without a handle: no script errors, nothing reserved, no menu button.
Item {
    id: stage

    width: 600
    height: 400

    PageRow {
        id: row
        anchors.fill: parent
        globalToolBar.style: ApplicationHeaderStyle.ToolBar
    }

    Component {
        id: pageComponent
        Page {
            title: "Page"
        }
    }

    TestCase {
        name: "GlobalToolBarWithoutWindow"
        when: windowShown

        function findItem(item, test) {
            if (!item) {
                return null;
            }
            if (test(item)) {
                return item;
            }
            const children = item.children || [];
            for (let i = 0; i < children.length; ++i) {
                const found = findItem(children[i], test);
                if (found) {
                    return found;
                }
            }
            return null;
        }

        function test_withoutWindow() {
            failOnWarning(/TypeError/);
            row.push(pageComponent);
            row.push(pageComponent);
            let strip = null;
            tryVerify(() => {
                strip = findItem(row, item => item.breadcrumbVisible !== undefined && item.layerIsMainRow !== undefined);
                return strip !== null;
            }, 5000, "the strip loads without a window");
            const layout = strip.leftHandleAnchor.parent;
            const spacer = layout.children[0];
            const menuButton = layout.children[2];
            compare(spacer.Layout.preferredWidth, 0);
            compare(menuButton.visible, false);
            compare(strip.leftHandleAnchor.visible, false);
            compare(strip.rightHandleAnchor.visible, false);
            compare(strip.leftReservedSpace, 0);
            compare(strip.rightReservedSpace, 0);
            compare(strip.__shouldHandleAnchorBeVisible(strip.leftHandleAnchor, "globalDrawer", "leadingVisibleItem"), false);
        }
    }
}
