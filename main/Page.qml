import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.halvex.torvane
import org.halvex.torvane.platform
import org.halvex.torvane.layouts

/*!
 * A screen of the application, shown as a column of the page row or as one of
 * its layers. It carries its actions, title delegate, icon and progress, and
 * loads its own global header and footer (the files chosen by the global
 * toolbar style), which it hands to the column view.
 */
QQC2.Page {
    id: root

    //! The page's main flickable, when its content is one.
    property Flickable flickable: null
    property list<T.Action> actions
    //! Whether this is the active page of its row or stack.
    readonly property bool isCurrentPage: {
        const view = ColumnView.view;
        if (view) {
            // The view tells its old and its new current column, so a change
            // of the current page re-evaluates two pages, not every page.
            if (!ColumnView.__current) {
                return false;
            }
            // In a page row: the row's layer must be the top layer too. A column
            // view outside a stack view goes by the index alone.
            const layer = view.parent;
            const stack = layer ? layer.parent : null;
            if (stack instanceof T.StackView) {
                return stack.currentItem === layer;
            }
            return true;
        }
        if (parent instanceof T.StackView) {
            return parent.currentItem === root;
        }
        return true;
    }
    //! Items parented here stay above the whole page content.
    readonly property alias overlay: overlayItem
    property ActionIconGroup icon: ActionIconGroup {}
    //! Progress of a task the page runs; undefined while there is none.
    property var progress: undefined
    property Component titleDelegate: defaultTitleDelegate
    //! The header item loaded for this page, null while there is none.
    readonly property Item globalToolBarItem: globalToolBar.item as Item
    property int globalToolBarStyle: {
        if (globalToolBar.row && !globalToolBar.stack) {
            return globalToolBar.row.globalToolBar.actualStyle;
        }
        if (globalToolBar.stack) {
            return Settings.isMobile ? ApplicationHeaderStyle.Titles : ApplicationHeaderStyle.ToolBar;
        }
        return ApplicationHeaderStyle.None;
    }

    //! Sent by the page row and the application item before they navigate
    //! back; a handler that sets event.accepted keeps them where they are.
    signal backRequested(var event)

    padding: Units.gridUnit
    clip: header !== null
    Layout.fillWidth: true

    background: Rectangle {
        // The page's own theme, which the background would inherit anyway:
        // a page that sets its colours (a scrollable page) has one, and the
        // background needs no second one.
        color: root.Theme.backgroundColor
    }

    // Owned by the page but outside its content.
    data: [
        Item {
            id: overlayItem
            parent: root
            z: 9997
            anchors {
                fill: parent
                topMargin: globalToolBar.height
            }
        },
        Component {
            id: defaultTitleDelegate
            DefaultPageTitleDelegate {
                text: root.title
            }
        }
    ]

    ColumnView.globalHeader: Loader {
        id: globalToolBar

        //! The page row the page belongs to.
        property PageRow row: null
        //! The stack view when the page is a layer.
        property T.StackView stack: null

        // What the last load was made of.
        property url __loadedUrl
        property Component __loadedTitle: null

        function wantsHeader() {
            return root.titleDelegate !== defaultTitleDelegate
                    || root.globalToolBarStyle === ApplicationHeaderStyle.ToolBar
                    || root.globalToolBarStyle === ApplicationHeaderStyle.Titles;
        }

        //! Chooses the header from the style and the title delegate, and loads
        //! it unless that very header is already there.
        function syncSource() {
            const style = root.globalToolBarStyle;
            const custom = root.titleDelegate !== defaultTitleDelegate;
            if (style !== ApplicationHeaderStyle.ToolBar && style !== ApplicationHeaderStyle.Titles && custom) {
                if (sourceComponent !== root.titleDelegate) {
                    __loadedUrl = "";
                    __loadedTitle = null;
                    sourceComponent = root.titleDelegate;
                }
                return;
            }
            // The rule itself, not `active`: at completion the binding may
            // not have run yet.
            if (!wantsHeader()) {
                return;
            }
            const file = style === ApplicationHeaderStyle.ToolBar ? "private/globaltoolbar/ToolBarPageHeader.qml"
                                                                 : "private/globaltoolbar/TitlesPageHeader.qml";
            const url = String(Qt.resolvedUrl(file));
            const loaded = item as AbstractPageHeader;
            if (loaded && url === String(__loadedUrl) && __loadedTitle === root.titleDelegate && loaded.page === root) {
                return;
            }
            __loadedUrl = url;
            __loadedTitle = root.titleDelegate;
            setSource(url, {
                pageRow: Qt.binding(() => globalToolBar.row),
                page: root
            });
        }

        z: 9999
        width: root.width
        // Without a height of its own the loader takes its item's implicit
        // height, and 0 without an item.
        // At once, so that the page content does not change height as a header arrives.
        asynchronous: false
        visible: active
        active: wantsHeader()

        onActiveChanged: {
            if (active) {
                syncSource();
            }
        }
    }

    ColumnView.globalFooter: Loader {
        id: bottomToolBar

        property T.Page page: root
        //! The footer is decided only once the page, and so its style, is complete.
        property bool pageComplete: false

        visible: active
        source: Qt.resolvedUrl("./private/globaltoolbar/ToolBarPageFooter.qml")
        active: {
            if (!pageComplete) {
                return false;
            }
            const row = globalToolBar.row;
            if ((row && row.globalToolBar.actualStyle === ApplicationHeaderStyle.ToolBar)
                    || root.globalToolBarStyle === ApplicationHeaderStyle.ToolBar
                    || root.globalToolBarStyle === ApplicationHeaderStyle.None) {
                return false;
            }
            if (root.actions.length === 0) {
                return false;
            }
            if (typeof applicationWindow !== "function") {
                return true;
            }
            // A usable context drawer shows the actions instead.
            const window = applicationWindow();
            const drawer = window ? window.contextDrawer : null;
            return !(drawer && drawer.enabled && drawer.handleVisible);
        }
    }

    onTitleDelegateChanged: globalToolBar.syncSource()
    onGlobalToolBarStyleChanged: {
        if (globalToolBar.row) {
            globalToolBar.syncSource();
        }
    }

    // Where the page lives: a null parent keeps what was found before.
    onParentChanged: {
        if (!parent) {
            return;
        }
        let row = null;
        let stack = null;
        const view = ColumnView.view;
        if (view) {
            row = view.__pageRow || null;
        }
        // Only an item whose parent is a stack view has one as its
        // StackView.view: other pages make no attached object for it.
        if (parent instanceof T.StackView && T.StackView.view) {
            stack = T.StackView.view;
            row = stack.parent instanceof PageRow ? stack.parent : null;
        }
        // Both at once, and only when they change: a passing null would unload
        // the header and load it again.
        if (globalToolBar.stack !== stack) {
            globalToolBar.stack = stack;
        }
        if (globalToolBar.row !== row) {
            globalToolBar.row = row;
        }
        if (row) {
            globalToolBar.syncSource();
        }
    }

    Component.onCompleted: {
        // Bindings on header, such as clip, see the final header.
        headerChanged();
        parentChanged(parent);
        globalToolBar.syncSource();
        bottomToolBar.pageComplete = true;
    }
}
