import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import org.halvex.torvane

// The inline header of a view: title and tool bar sharing the width, pinned
// over a scrolling grid, and its footer form.
TestCase {
    id: testCase
    name: "InlineViewHeader"
    width: 400
    height: 400
    visible: true
    when: windowShown

    Component {
        id: headerComponent

        InlineViewHeader {
            width: 400
            text: "A title long enough to be elided when the tool bar needs its room, and then some more"
        }
    }

    Component {
        id: actionComponent

        Action {
            icon.name: "document-save"
        }
    }

    Component {
        id: gridComponent

        GridView {
            width: 400
            height: 200
            cellWidth: 100
            cellHeight: 100
            model: 40
            delegate: Rectangle {
                width: 100
                height: 100
                color: "steelblue"
            }
            header: InlineViewHeader {
                width: 400
                text: "Grid"
            }
        }
    }

    function loaderOf(header) {
        return header.contentItem.children[1];
    }

    function titleOf(header) {
        return header.contentItem.children[0];
    }

    function test_withoutActionsTheTitleTakesTheWidth() {
        const header = createTemporaryObject(headerComponent, testCase);
        waitForRendering(header);
        compare(loaderOf(header).active, false);
        compare(loaderOf(header).item, null);
        compare(titleOf(header).width, header.availableWidth);
        verify(titleOf(header).truncated);
    }

    function test_withActionsTheToolBarKeepsItsMinimum() {
        const actions = [];
        for (let i = 0; i < 3; ++i) {
            actions.push(createTemporaryObject(actionComponent, testCase, { text: "Action " + i }));
        }
        const header = createTemporaryObject(headerComponent, testCase);
        header.actions = actions;
        waitForRendering(header);
        const loader = loaderOf(header);
        verify(loader.item);
        compare(loader.item.actions.length, 3);
        // The tool bar creates its buttons asynchronously.
        tryVerify(() => loader.Layout.minimumWidth > 0);
        waitForRendering(header);
        compare(loader.Layout.minimumWidth, loader.item.Layout.minimumWidth);
        const title = titleOf(header);
        verify(title.truncated);
        verify(title.width <= header.availableWidth - loader.Layout.minimumWidth);
        verify(loader.width >= loader.Layout.minimumWidth);
    }

    function test_paddingsAndSeparatorFollowThePosition_data() {
        return [
            { tag: "header", position: T.ToolBar.Header, separatorAtTop: false },
            { tag: "footer", position: T.ToolBar.Footer, separatorAtTop: true },
        ];
    }

    function test_paddingsAndSeparatorFollowThePosition(data) {
        const header = createTemporaryObject(headerComponent, testCase, { position: data.position });
        waitForRendering(header);
        const separator = header.background.children[0];
        verify(separator.implicitHeight > 0);
        compare(header.topPadding, Units.smallSpacing + (data.separatorAtTop ? separator.implicitHeight : 0));
        compare(header.bottomPadding, Units.smallSpacing + (data.separatorAtTop ? 0 : separator.implicitHeight));
        compare(separator.y, data.separatorAtTop ? 0 : header.height - separator.height);
        compare(header.leftPadding, Units.largeSpacing);
        compare(header.rightPadding, Units.smallSpacing);
        compare(header.z, 999);
    }

    function test_pinnedOverAScrollingGrid() {
        const grid = createTemporaryObject(gridComponent, testCase);
        waitForRendering(grid);
        const header = grid.headerItem;
        verify(header);
        const before = header.mapToItem(grid, 0, 0).y;
        compare(before, 0);
        grid.contentY = grid.contentY + 250;
        waitForRendering(grid);
        compare(header.mapToItem(grid, 0, 0).y, before);
    }
}
