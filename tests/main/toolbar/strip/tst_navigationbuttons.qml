import QtQuick
import QtTest
import org.halvex.torvane
import org.halvex.torvane.templates.private as TP

// The back and forward buttons against a page row: when they are enabled and
// shown, in both layout directions, and what a click does to the row.
Item {
    id: stage

    width: 400
    height: 300

    // The buttons reach the window through their QML context, as in an
    // application whose window (or item) is the file's root, and navigate
    // its pageStack.
    property Item pageStack: row
    // The buttons find the strip's style group by name: here the row's own.
    readonly property QtObject globalToolBar: row.globalToolBar

    function applicationWindow() {
        return stage;
    }

    Component {
        id: pageComponent
        Page {}
    }

    Component {
        id: layerComponent
        Page {
            title: "Layer"
        }
    }

    // Something else in the window's pageStack place.
    Item {
        id: notARow
        property int depth: 3
        property int currentIndex: 1
    }

    PageRow {
        id: row

        y: 60
        width: 400
        height: 240
    }

    Row {
        id: buttons

        LayoutMirroring.childrenInherit: true

        TP.BackButton {
            id: back
        }
        TP.ForwardButton {
            id: forward
        }
    }

    TestCase {
        name: "NavigationButtons"
        when: windowShown

        readonly property int bothFlags: ApplicationHeaderStyle.ShowBackButton | ApplicationHeaderStyle.ShowForwardButton

        function init() {
            stage.pageStack = row;
            row.layers.clear();
            tryCompare(row.layers, "busy", false);
            row.clear();
            row.width = 400;
            row.defaultColumnWidth = Math.round(Units.gridUnit * 20);
            stage.globalToolBar.showNavigationButtons = bothFlags;
            buttons.LayoutMirroring.enabled = false;
        }

        function cleanupTestCase() {
            stage.pageStack = row;
            row.layers.clear();
            tryCompare(row.layers, "busy", false);
            row.clear();
        }

        // Fills the row with pages, makes one current and waits until the
        // view has scrolled to it.
        function fill(pages, index, layers) {
            for (let i = 0; i < pages; ++i) {
                verify(row.push(pageComponent, { title: "Page " + i }));
            }
            compare(row.depth, pages);
            row.currentIndex = index;
            for (let i = 1; i < layers; ++i) {
                verify(row.layers.push(layerComponent));
            }
            compare(row.layers.depth, layers);
            tryCompare(row.layers, "busy", false);
            settle();
        }

        function settle() {
            const view = row.columnView;
            tryVerify(() => !view.moving && row.currentItem
                      && Math.abs(view.contentX - Math.min(row.currentItem.x, view.contentWidth - view.width)) < 0.5);
        }

        // The mirrored row starts at contentX = contentWidth - width; left of
        // that it has been scrolled away from its start. scroll is the
        // distance from the start in the buttons' reading direction.
        function test_backEnabled_data() {
            return [
                { tag: "layers", layers: 2, depth: 1, index: 0, scroll: 0, mirrored: false, enabled: true },
                { tag: "one page", layers: 1, depth: 1, index: 0, scroll: 0, mirrored: false, enabled: false },
                { tag: "second page current", layers: 1, depth: 3, index: 1, scroll: 0, mirrored: false, enabled: true },
                { tag: "first page, at the start", layers: 1, depth: 3, index: 0, scroll: 0, mirrored: false, enabled: false },
                { tag: "first page, scrolled", layers: 1, depth: 3, index: 0, scroll: 30, mirrored: false, enabled: true },
                { tag: "mirrored, at the start", layers: 1, depth: 3, index: 0, scroll: 0, mirrored: true, enabled: false },
                { tag: "mirrored, scrolled", layers: 1, depth: 3, index: 0, scroll: 30, mirrored: true, enabled: true },
                { tag: "mirrored, second page current", layers: 1, depth: 3, index: 1, scroll: 0, mirrored: true, enabled: true }
            ];
        }

        function test_backEnabled(data) {
            fill(data.depth, data.index, data.layers);
            buttons.LayoutMirroring.enabled = data.mirrored;
            const view = row.columnView;
            const end = view.contentWidth - view.width;
            compare(end, (data.depth - 1) * row.width, "one page per column");
            view.contentX = data.mirrored ? end - data.scroll : data.scroll;
            compare(back.enabled, data.enabled);
            compare(back.icon.name, data.mirrored ? "go-previous-symbolic-rtl" : "go-previous-symbolic");
            compare(forward.icon.name, data.mirrored ? "go-next-symbolic-rtl" : "go-next-symbolic");
        }

        // overflow, where given, is how far the content passes the row's
        // width: the pages then stand side by side in columns that wide, and
        // the last one fills the rest of the row.
        function test_visibility_data() {
            const S = ApplicationHeaderStyle;
            return [
                { tag: "wide content, both flags", flags: S.ShowBackButton | S.ShowForwardButton, layers: 1, back: true, forward: true },
                { tag: "no flags", flags: S.NoNavigationButtons, layers: 1, back: false, forward: false },
                { tag: "no flags, a layer", flags: S.NoNavigationButtons, layers: 2, back: true, forward: false },
                { tag: "both flags, a layer", flags: S.ShowBackButton | S.ShowForwardButton, layers: 2, back: true, forward: false },
                { tag: "back only", flags: S.ShowBackButton, layers: 1, back: true, forward: false },
                // Within a grid unit of the row's width the buttons stay away.
                { tag: "content within a grid unit", flags: S.ShowBackButton | S.ShowForwardButton, layers: 1, overflow: Units.gridUnit, back: false, forward: false },
                { tag: "content past a grid unit", flags: S.ShowBackButton | S.ShowForwardButton, layers: 1, overflow: Units.gridUnit + 1, back: true, forward: true }
            ];
        }

        function test_visibility(data) {
            stage.globalToolBar.showNavigationButtons = data.flags;
            fill(3, 0, data.layers);
            const view = row.columnView;
            if (data.overflow !== undefined) {
                row.defaultColumnWidth = data.overflow;
                verify(row.wideMode);
                tryCompare(view, "contentWidth", row.width + data.overflow);
            } else {
                compare(view.contentWidth, 3 * row.width);
            }
            compare(back.visible, data.back);
            compare(forward.visible, data.forward);
        }

        function test_clicks() {
            fill(3, 1, 1);
            verify(back.enabled && forward.enabled);
            verify(back.visible && forward.visible);
            mouseClick(back);
            compare(row.currentIndex, 0);
            settle();
            mouseClick(forward);
            compare(row.currentIndex, 1);
            settle();
            row.currentIndex = 2;
            verify(!forward.enabled, "nothing after the last page");
            settle();
            // With a layer shown, back takes the layer away and leaves the page.
            verify(row.layers.push(layerComponent));
            tryCompare(row.layers, "busy", false);
            verify(!forward.visible);
            mouseClick(back);
            compare(row.layers.depth, 1);
            compare(row.currentIndex, 2);
            compare(back.text, "Navigate Back");
            compare(forward.text, "Navigate Forward");
        }

        // The tool tip is made on the first hover, below the button, with
        // the button's text; only the back button's times out.
        function test_toolTip_data() {
            return [
                { tag: "back", button: back, layers: 2, text: "Navigate Back", timeout: 5000 },
                { tag: "forward", button: forward, layers: 1, text: "Navigate Forward", timeout: -1 }
            ];
        }

        function test_toolTip(data) {
            fill(3, 0, data.layers);
            const button = data.button;
            verify(button.visible && button.enabled);
            // Offscreen, Controls do not hover by default.
            button.hoverEnabled = true;
            mouseMove(stage, stage.width - 1, stage.height - 1);
            if (button.__toolTip) {
                tryCompare(button.__toolTip, "visible", false);
            }
            mouseMove(button, button.width / 2, button.height / 2);
            tryVerify(() => button.hovered);
            verify(button.__toolTip, "a tool tip once hovered");
            tryCompare(button.__toolTip, "visible", true, 5000);
            compare(button.__toolTip.text, data.text);
            compare(button.__toolTip.y, button.height);
            compare(button.__toolTip.timeout, data.timeout);
            mouseMove(stage, stage.width - 1, stage.height - 1);
            tryCompare(button.__toolTip, "visible", false);
            button.hoverEnabled = false;
        }

        // A pageStack that is not a page row counts as none: nothing to
        // navigate, and no error from reading it.
        function test_notAPageRow() {
            fill(3, 1, 1);
            verify(back.enabled && forward.enabled && back.visible && forward.visible);
            stage.pageStack = notARow;
            compare(back.__pageRow, null);
            compare(forward.__pageRow, null);
            verify(!back.enabled && !forward.enabled);
            verify(!back.visible && !forward.visible);
            stage.pageStack = row;
            compare(back.__pageRow, row);
            verify(back.enabled && forward.enabled);
        }
    }
}
