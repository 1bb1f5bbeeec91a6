import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.halvex.torvane as T
import org.halvex.torvane.layouts

// The layers above the row: their global headers and footers mirrored in the
// row's two edge stacks, clear(), and when the global toolbar strip loads.
Item {
    id: layersTest
    width: 800
    height: 600

    T.PageRow {
        id: row
        width: layersTest.width
        height: layersTest.height
    }

    Component {
        id: pageComponent
        T.Page {}
    }

    Component {
        id: plainLayer
        Rectangle {
            color: "green"
        }
    }

    // A layer with a global footer and no header.
    Component {
        id: footerOnlyLayer
        Item {
            ColumnView.globalFooter: Rectangle {
                implicitHeight: 30
                color: "blue"
            }
        }
    }

    // A layer with a global header and no footer, of a known height.
    Component {
        id: headerOnlyLayer
        Item {
            ColumnView.globalHeader: Rectangle {
                implicitHeight: 50
                color: "red"
            }
        }
    }

    property var statusLog: []

    // A layer that logs its stack statuses once it is fully shown.
    Component {
        id: trackedLayer
        T.Page {
            property bool shown: false
            QQC2.StackView.onStatusChanged: {
                if (QQC2.StackView.status === QQC2.StackView.Active) {
                    shown = true;
                }
                if (shown) {
                    layersTest.statusLog.push(title + " " + QQC2.StackView.status);
                }
            }
        }
    }

    Component {
        id: freshRowComponent
        T.PageRow {
            width: 400
            height: 300
        }
    }

    // The row's own children besides the layers: the header stack, then the
    // footer stack, once a layer has been pushed.
    function toolbarStack() {
        return edgeStacksOf(row)[0] || null;
    }
    function footerStack() {
        return edgeStacksOf(row)[1] || null;
    }
    function edgeStacksOf(pageRow) {
        const stacks = [];
        for (let i = 0; i < pageRow.children.length; ++i) {
            const child = pageRow.children[i];
            if (child instanceof QQC2.StackView && child !== pageRow.layers) {
                stacks.push(child);
            }
        }
        return stacks;
    }

    TestCase {
        name: "Layers"
        when: windowShown

        function init() {
            TestSetup.setMobile(true);
            row.globalToolBar.style = T.ApplicationHeaderStyle.None;
            row.layers.clear();
            tryCompare(row.layers, "busy", false);
            row.clear();
            row.push(pageComponent);
        }

        function cleanupTestCase() {
            TestSetup.setMobile(true);
        }

        function checkMirrored() {
            compare(toolbarStack().depth, row.layers.depth);
            compare(footerStack().depth, row.layers.depth);
        }

        // A row makes its edge stacks and the layers' transitions with its
        // first layer; that first push is animated like any later one.
        function test_firstLayerOfANewRow() {
            const fresh = createTemporaryObject(freshRowComponent, layersTest);
            compare(edgeStacksOf(fresh).length, 0);
            compare(fresh.layers.y, 0);
            const base = fresh.layers.get(0);
            const layer = fresh.layers.push(headerOnlyLayer);
            verify(fresh.layers.busy);
            verify(layer.opacity < 1);
            const stacks = edgeStacksOf(fresh);
            compare(stacks.length, 2);
            compare(stacks[0].currentItem, layer.ColumnView.globalHeader);
            compare(stacks[0].depth, 2);
            compare(stacks[1].depth, 2);
            compare(base.mapToItem(fresh, 0, 0).y, 0);
            tryCompare(fresh.layers, "busy", false);
            compare(layer.opacity, 1);
            compare(stacks[0].height, 50);
            compare(fresh.layers.y, 50);
            compare(layer.mapToItem(fresh, 0, 0).y, 50);

            fresh.layers.pop();
            verify(fresh.layers.busy);
            tryCompare(fresh.layers, "busy", false);
            tryCompare(stacks[0], "busy", false);
            compare(stacks[0].depth, 1);
            compare(stacks[0].height, 0);
            compare(fresh.layers.y, 0);
            compare(base.mapToItem(fresh, 0, 0).y, 0);
            verify(base.visible);
        }

        function test_pushedPageHeaderShowsInTheHeaderStack() {
            const base = row.layers.get(0);
            const layer = row.layers.push(pageComponent);
            const header = layer.ColumnView.globalHeader;
            verify(header.item);
            compare(toolbarStack().currentItem, header);
            checkMirrored();
            // While it fades out, the base layer's top stays at the row's top.
            verify(toolbarStack().height > 0);
            compare(base.mapToItem(row, 0, 0).y, 0);
            tryCompare(row.layers, "busy", false);
            tryCompare(toolbarStack(), "busy", false);
            compare(header.opacity, 1);
            compare(toolbarStack().height, header.implicitHeight);
            // The layer starts below the header.
            compare(row.layers.y, toolbarStack().height);
            compare(layer.mapToItem(row, 0, 0).y, toolbarStack().height);
            verify(!base.visible);

            row.layers.pop();
            tryCompare(row.layers, "busy", false);
            tryCompare(toolbarStack(), "busy", false);
            checkMirrored();
            compare(toolbarStack().currentItem.implicitHeight, 0);
            compare(toolbarStack().height, 0);
            compare(row.layers.y, 0);
            compare(base.mapToItem(row, 0, 0).y, 0);
        }

        function test_placeholders_data() {
            return [
                {tag: "plain item", layer: plainLayer, header: false, footer: false},
                {tag: "footer only", layer: footerOnlyLayer, header: false, footer: true},
                {tag: "header only", layer: headerOnlyLayer, header: true, footer: false}
            ];
        }

        function test_placeholders(data) {
            const layer = row.layers.push(data.layer);
            tryCompare(row.layers, "busy", false);
            checkMirrored();
            const header = toolbarStack().currentItem;
            const footer = footerStack().currentItem;
            compare(header === layer.ColumnView.globalHeader, data.header);
            compare(footer === layer.ColumnView.globalFooter, data.footer);
            compare(toolbarStack().height, data.header ? 50 : 0);
            compare(footerStack().height, data.footer ? 30 : 0);
            // The layer spans what the edge stacks leave.
            compare(row.layers.height, row.height - toolbarStack().height - footerStack().height);
            tryCompare(toolbarStack(), "busy", false);
            tryCompare(footerStack(), "busy", false);
            compare(toolbarStack().currentItem.opacity, 1);
            compare(footerStack().currentItem.opacity, 1);
        }

        function test_layerShowsOnTop() {
            row.layers.push(headerOnlyLayer);
            row.layers.push(plainLayer);
            tryCompare(row.layers, "busy", false);
            waitForRendering(row);
            const image = grabImage(layersTest);
            verify(Qt.colorEqual(image.pixel(400, 300), "green"), "layer shows " + image.pixel(400, 300));
            // The header of the layer below is not shown over the top layer.
            verify(Qt.colorEqual(image.pixel(400, 10), "green"), "top shows " + image.pixel(400, 10));
        }

        function test_replaceIsMirrored() {
            row.layers.push(plainLayer);
            tryCompare(row.layers, "busy", false);
            const replacement = row.layers.replace(headerOnlyLayer);
            tryCompare(row.layers, "busy", false);
            compare(row.layers.depth, 2);
            checkMirrored();
            compare(toolbarStack().currentItem, replacement.ColumnView.globalHeader);
            compare(toolbarStack().height, 50);
            row.layers.replace(plainLayer);
            tryCompare(row.layers, "busy", false);
            checkMirrored();
            compare(toolbarStack().height, 0);
        }

        function test_clearPopsEachLayerWithItsTransition() {
            row.layers.push(trackedLayer, {title: "first"});
            tryCompare(row.layers, "busy", false);
            row.layers.push(trackedLayer, {title: "second"});
            tryCompare(row.layers, "busy", false);
            compare(row.layers.depth, 3);
            checkMirrored();

            layersTest.statusLog = [];
            row.layers.clear();
            tryCompare(row.layers, "busy", false);
            compare(row.layers.depth, 1);
            compare(row.layers.currentItem, row.layers.get(0));
            checkMirrored();
            // Each layer left through the pop transition (deactivating); a pop
            // without one goes straight to inactive.
            const S = QQC2.StackView;
            for (const name of ["first", "second"]) {
                const statuses = layersTest.statusLog.filter(entry => entry.startsWith(name + " "));
                verify(statuses.indexOf(name + " " + S.Deactivating) >= 0, statuses);
                compare(statuses[statuses.length - 1], name + " " + S.Inactive);
            }
            compare(toolbarStack().height, 0);
            compare(footerStack().height, 0);
            row.layers.clear();
            compare(row.layers.depth, 1);
        }

        function test_toolbarStrip_data() {
            const S = T.ApplicationHeaderStyle;
            return [
                {tag: "None row", row: S.None, page: undefined, loaded: false},
                {tag: "None row, tool-bar page", row: S.None, page: S.ToolBar, loaded: true},
                {tag: "None row, titles page", row: S.None, page: S.Titles, loaded: false},
                {tag: "ToolBar row", row: S.ToolBar, page: undefined, loaded: true},
                {tag: "Titles row", row: S.Titles, page: undefined, loaded: true},
                {tag: "Breadcrumb row", row: S.Breadcrumb, page: undefined, loaded: true},
                {tag: "ToolBar row, page without style", row: S.ToolBar, page: S.None, loaded: false}
            ];
        }

        function test_toolbarStrip(data) {
            row.clear();
            row.globalToolBar.style = data.row;
            row.push(pageComponent, data.page === undefined ? {} : {globalToolBarStyle: data.page});
            tryCompare(row, "leadingVisibleItem", row.get(0));
            if (data.loaded) {
                verify(row.globalToolBar.height > 0);
                compare(row.globalToolBar.height, row.globalToolBar.preferredHeight);
            } else {
                compare(row.globalToolBar.height, 0);
            }
            // No drawer shows a handle here, so nothing is reserved; the
            // anchors exist exactly while the strip is loaded.
            compare(row.globalToolBar.leftReservedSpace, 0);
            compare(row.globalToolBar.rightReservedSpace, 0);
            compare(row.globalToolBar.leftHandleAnchor !== null, data.loaded);
            compare(row.globalToolBar.rightHandleAnchor !== null, data.loaded);
        }

        function test_actualStyle_data() {
            const S = T.ApplicationHeaderStyle;
            return [
                {tag: "Auto, desktop", style: S.Auto, mobile: false, width: 800, pages: 2, actual: S.ToolBar},
                {tag: "Auto, desktop, narrow", style: S.Auto, mobile: false, width: 300, pages: 1, actual: S.ToolBar},
                {tag: "Auto, mobile, wide", style: S.Auto, mobile: true, width: 800, pages: 2, actual: S.Titles},
                {tag: "Auto, mobile, one page", style: S.Auto, mobile: true, width: 800, pages: 1, actual: S.Breadcrumb},
                {tag: "Auto, mobile, narrow", style: S.Auto, mobile: true, width: 700, pages: 2, actual: S.Breadcrumb},
                {tag: "Titles stays", style: S.Titles, mobile: false, width: 300, pages: 1, actual: S.Titles},
                {tag: "None stays", style: S.None, mobile: true, width: 800, pages: 2, actual: S.None}
            ];
        }

        function test_actualStyle(data) {
            TestSetup.setMobile(data.mobile);
            row.width = data.width;
            if (data.pages > 1) {
                row.push(pageComponent);
            }
            row.globalToolBar.style = data.style;
            compare(row.globalToolBar.actualStyle, data.actual);
            const S = T.ApplicationHeaderStyle;
            const expectedHeight = Math.trunc((data.actual === S.ToolBar ? T.Units.iconSizes.medium : T.Units.gridUnit * 1.8)
                                              + T.Units.smallSpacing * 2);
            compare(row.globalToolBar.preferredHeight, expectedHeight);
            compare(row.globalToolBar.maximumHeight, expectedHeight);
            compare(row.globalToolBar.showNavigationButtons,
                    data.mobile ? S.NoNavigationButtons : (S.ShowBackButton | S.ShowForwardButton));
            row.width = layersTest.width;
        }
    }
}
