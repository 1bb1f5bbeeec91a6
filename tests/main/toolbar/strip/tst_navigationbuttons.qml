import QtQuick
import QtTest
import org.halvex.torvane
import org.halvex.torvane.templates.private as TP

// The back and forward buttons against a page row stand-in: when they are
// enabled and shown, in both layout directions, and what a click does.
Item {
    id: stage

    width: 400
    height: 300

    // The buttons reach the window through their QML context, as in an
    // application whose window is the file's root.
    function applicationWindow() {
        return fakeWindow;
    }

    QtObject {
        id: fakeWindow
        readonly property Item pageStack: fakeRow
    }

    Item {
        id: fakeRow

        property int depth: 3
        property int currentIndex: 0
        property int backs: 0
        property int forwards: 0
        readonly property QtObject layers: QtObject {
            property int depth: 1
        }
        readonly property Flickable contentItem: Flickable {
            width: 400
            contentWidth: 1200
        }

        width: 400

        function goBack() {
            ++backs;
        }
        function goForward() {
            ++forwards;
        }
    }

    // The strip's style group, which the buttons find by name.
    QtObject {
        id: globalToolBar
        property int showNavigationButtons: ApplicationHeaderStyle.ShowBackButton | ApplicationHeaderStyle.ShowForwardButton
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

        function init() {
            fakeRow.depth = 3;
            fakeRow.currentIndex = 0;
            fakeRow.layers.depth = 1;
            fakeRow.contentItem.contentX = 0;
            fakeRow.contentItem.contentWidth = 1200;
            fakeRow.backs = 0;
            fakeRow.forwards = 0;
            globalToolBar.showNavigationButtons = ApplicationHeaderStyle.ShowBackButton | ApplicationHeaderStyle.ShowForwardButton;
            buttons.LayoutMirroring.enabled = false;
        }

        // The mirrored row starts at contentX = contentWidth - width; left of
        // that it has been scrolled away from its start.
        function test_backEnabled_data() {
            return [
                { tag: "layers", layers: 2, depth: 1, index: 0, x: 0, mirrored: false, enabled: true },
                { tag: "one page", layers: 1, depth: 1, index: 0, x: 0, mirrored: false, enabled: false },
                { tag: "second page current", layers: 1, depth: 3, index: 1, x: 0, mirrored: false, enabled: true },
                { tag: "first page, at the start", layers: 1, depth: 3, index: 0, x: 0, mirrored: false, enabled: false },
                { tag: "first page, scrolled", layers: 1, depth: 3, index: 0, x: 30, mirrored: false, enabled: true },
                { tag: "mirrored, at the start", layers: 1, depth: 3, index: 0, x: 800, mirrored: true, enabled: false },
                { tag: "mirrored, scrolled", layers: 1, depth: 3, index: 0, x: 770, mirrored: true, enabled: true },
                { tag: "mirrored, second page current", layers: 1, depth: 3, index: 1, x: 800, mirrored: true, enabled: true }
            ];
        }

        function test_backEnabled(data) {
            buttons.LayoutMirroring.enabled = data.mirrored;
            fakeRow.layers.depth = data.layers;
            fakeRow.depth = data.depth;
            fakeRow.currentIndex = data.index;
            fakeRow.contentItem.contentX = data.x;
            compare(back.enabled, data.enabled);
            compare(back.icon.name, data.mirrored ? "go-previous-symbolic-rtl" : "go-previous-symbolic");
            compare(forward.icon.name, data.mirrored ? "go-next-symbolic-rtl" : "go-next-symbolic");
        }

        function test_visibility_data() {
            const S = ApplicationHeaderStyle;
            return [
                { tag: "wide content, both flags", flags: S.ShowBackButton | S.ShowForwardButton, layers: 1, content: 1200, back: true, forward: true },
                { tag: "no flags", flags: S.NoNavigationButtons, layers: 1, content: 1200, back: false, forward: false },
                { tag: "no flags, a layer", flags: S.NoNavigationButtons, layers: 2, content: 1200, back: true, forward: false },
                { tag: "both flags, a layer", flags: S.ShowBackButton | S.ShowForwardButton, layers: 2, content: 1200, back: true, forward: false },
                { tag: "back only", flags: S.ShowBackButton, layers: 1, content: 1200, back: true, forward: false },
                // Within a grid unit of the row's width the buttons stay away.
                { tag: "content within a grid unit", flags: S.ShowBackButton | S.ShowForwardButton, layers: 1, content: 400 + Units.gridUnit, back: false, forward: false },
                { tag: "content past a grid unit", flags: S.ShowBackButton | S.ShowForwardButton, layers: 1, content: 401 + Units.gridUnit, back: true, forward: true }
            ];
        }

        function test_visibility(data) {
            globalToolBar.showNavigationButtons = data.flags;
            fakeRow.layers.depth = data.layers;
            fakeRow.contentItem.contentWidth = data.content;
            compare(back.visible, data.back);
            compare(forward.visible, data.forward);
        }

        function test_clicks() {
            fakeRow.currentIndex = 1;
            verify(back.enabled && forward.enabled);
            mouseClick(back);
            compare(fakeRow.backs, 1);
            mouseClick(forward);
            compare(fakeRow.forwards, 1);
            fakeRow.currentIndex = 2;
            verify(!forward.enabled, "nothing after the last page");
            compare(back.text, "Navigate Back");
            compare(forward.text, "Navigate Forward");
        }
    }
}
