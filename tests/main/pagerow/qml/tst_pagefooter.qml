import QtQuick
import QtTest
import org.halvex.torvane as T
import org.halvex.torvane.layouts

// Page's footer tool bar with an application window in reach: the footer
// shows the page's actions unless the style puts them in the header or a
// usable context drawer shows them.
Item {
    id: top
    width: 800
    height: 600

    // What a page reads of the window: its context drawer.
    QtObject {
        id: windowFixture
        property QtObject contextDrawer: null
    }

    function applicationWindow() {
        return windowFixture;
    }

    QtObject {
        id: drawerFixture
        property bool enabled: true
        property bool handleVisible: true
    }

    T.PageRow {
        id: row
        width: top.width
        height: top.height
    }

    Component {
        id: actionsPage
        T.Page {
            actions: [
                T.Action {
                    text: "one"
                },
                T.Action {
                    text: "two"
                }
            ]
        }
    }

    Component {
        id: plainPage
        T.Page {}
    }

    TestCase {
        name: "PageFooter"
        when: windowShown

        function init() {
            row.clear();
            windowFixture.contextDrawer = null;
            drawerFixture.enabled = true;
            drawerFixture.handleVisible = true;
        }

        function test_footer_data() {
            const S = T.ApplicationHeaderStyle;
            return [
                {tag: "titles row", row: S.Titles, page: undefined, actions: true, drawer: "none", footer: true},
                {tag: "breadcrumb row", row: S.Breadcrumb, page: undefined, actions: true, drawer: "none", footer: true},
                {tag: "tool-bar row", row: S.ToolBar, page: undefined, actions: true, drawer: "none", footer: false},
                {tag: "tool-bar row, titles page", row: S.ToolBar, page: S.Titles, actions: true, drawer: "none", footer: false},
                {tag: "titles row, tool-bar page", row: S.Titles, page: S.ToolBar, actions: true, drawer: "none", footer: false},
                {tag: "titles row, page without style", row: S.Titles, page: S.None, actions: true, drawer: "none", footer: false},
                {tag: "no actions", row: S.Titles, page: undefined, actions: false, drawer: "none", footer: false},
                {tag: "usable context drawer", row: S.Titles, page: undefined, actions: true, drawer: "usable", footer: false},
                {tag: "context drawer without handle", row: S.Titles, page: undefined, actions: true, drawer: "hidden handle", footer: true},
                {tag: "disabled context drawer", row: S.Titles, page: undefined, actions: true, drawer: "disabled", footer: true}
            ];
        }

        function test_footer(data) {
            row.globalToolBar.style = data.row;
            if (data.drawer !== "none") {
                drawerFixture.enabled = data.drawer !== "disabled";
                drawerFixture.handleVisible = data.drawer !== "hidden handle";
                windowFixture.contextDrawer = drawerFixture;
            }
            const properties = data.page === undefined ? {} : {globalToolBarStyle: data.page};
            const page = row.push(data.actions ? actionsPage : plainPage, properties);
            const footer = page.ColumnView.globalFooter;
            compare(footer.active, data.footer);
            compare(footer.visible, data.footer);
            compare(!!footer.item, data.footer);
            if (data.footer) {
                compare(footer.item.page, page);
                compare(String(footer.source), String(Qt.resolvedUrl("qrc:/qt/qml/org/halvex/torvane/private/globaltoolbar/ToolBarPageFooter.qml")));
            }
        }

        function test_footerFollowsTheDrawer() {
            row.globalToolBar.style = T.ApplicationHeaderStyle.Titles;
            const page = row.push(actionsPage);
            const footer = page.ColumnView.globalFooter;
            verify(footer.active);
            windowFixture.contextDrawer = drawerFixture;
            verify(!footer.active);
            drawerFixture.handleVisible = false;
            verify(footer.active);
        }

        function test_layerInTitlesStyleHasAFooter() {
            TestSetup.setMobile(true);
            row.globalToolBar.style = T.ApplicationHeaderStyle.None;
            row.push(plainPage);
            const layer = row.layers.push(actionsPage);
            tryCompare(row.layers, "busy", false);
            compare(layer.globalToolBarStyle, T.ApplicationHeaderStyle.Titles);
            verify(layer.ColumnView.globalFooter.active);
            // The layer's footer shows in the row's footer stack.
            compare(row.layers.depth, 2);
            row.layers.clear();
            tryCompare(row.layers, "busy", false);
        }
    }
}
