import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.halvex.torvane
import org.halvex.torvane.platform
import org.halvex.torvane.templates.private as TP

/*!
 * A drawer on the trailing window edge that lists the actions of what the user
 * is looking at. The application gives it its actions; it switches itself off
 * while it has nothing to show and while the page in view shows its actions in
 * a tool bar of its own.
 *
 * An expandible action is listed as a section: a title row followed by one
 * row per child. An action with children opens a menu of them.
 */
OverlayDrawer {
    id: root

    //! Text of the default header.
    property string title: qsTr("Actions")
    //! The actions listed, in order.
    property list<T.Action> actions
    //! Content above the rows; by default a tool bar with the title.
    property alias header: menu.header
    //! Content below the rows.
    property alias footer: menu.footer
    // Without an application window there is nowhere to dock the handle: it
    // stays hidden. Bound on the inherited property, so that the template,
    // which makes the handle only when it can show, reads this rule too.
    handleVisible: {
        const window = __window();
        return window ? window.controlsVisible : false;
    }

    //! The actions without the framework's actions that are hidden. A new
    //! array each time: the list's model is the only holder.
    function visibleActions() {
        const shown = [];
        for (let i = 0; i < actions.length; ++i) {
            const action = actions[i];
            // A destroyed action stays in the list as an empty entry.
            if (!action) {
                continue;
            }
            if (!(action instanceof Action) || action.visible) {
                shown.push(action);
            }
        }
        return shown;
    }

    function __window() {
        if (typeof applicationWindow !== "function") {
            return null;
        }
        return applicationWindow() || null;
    }

    // No icon of its own, so the handle shows the overflow glyph.
    handleClosedIcon.source: null
    handleOpenIcon.source: null
    edge: TP.ApplicationDirection.rightToLeft ? Qt.LeftEdge : Qt.RightEdge
    drawerOpen: false

    topPadding: 0
    leftPadding: 0
    rightPadding: 0
    bottomPadding: 0

    enabled: {
        if (menu.count === 0) {
            return false;
        }
        const window = __window();
        const row = window ? window.pageStack : null;
        if (!row || !row.globalToolBar) {
            return true;
        }
        // A layer of another style above the row shows no tool bar of the row's pages.
        const layers = row.layers;
        if (layers && layers.depth > 1 && layers.currentItem
                && layers.currentItem.globalToolBarStyle !== ApplicationHeaderStyle.ToolBar) {
            return true;
        }
        const trailing = row.trailingVisibleItem;
        return !!trailing && trailing.globalToolBarStyle !== ApplicationHeaderStyle.ToolBar;
    }

    contentItem: QQC2.ScrollView {
        implicitWidth: Units.gridUnit * 20
        Theme.inherit: true

        ListView {
            id: menu

            model: root.visibleActions()
            interactive: contentHeight > height
            // Rows sit at the bottom, near a handle that floats low in the
            // window; taller content starts at the top.
            topMargin: root.handle && root.handle.y > 0 ? Math.max(0, height - contentHeight) : 0

            header: QQC2.ToolBar {
                width: ListView.view ? ListView.view.width : 0
                // The height of the global toolbar beside the drawer, when there is one.
                height: {
                    const window = root.__window();
                    const row = window ? window.pageStack : null;
                    return row && row.globalToolBar ? row.globalToolBar.preferredHeight : implicitHeight;
                }

                Heading {
                    text: root.title
                    elide: Text.ElideRight
                    anchors {
                        verticalCenter: parent.verticalCenter
                        left: parent.left
                        right: parent.right
                        leftMargin: Units.largeSpacing
                        rightMargin: Units.largeSpacing
                    }
                }
            }

            delegate: Column {
                id: delegate

                required property var modelData

                width: ListView.view ? ListView.view.width : 0

                ContextDrawerActionItem {
                    width: parent.width
                    tAction: delegate.modelData
                }

                Repeater {
                    model: delegate.modelData instanceof Action && delegate.modelData.expandible ? delegate.modelData.children : null

                    delegate: ContextDrawerActionItem {
                        required property var modelData

                        width: parent ? parent.width : 0
                        tAction: modelData
                        leftPadding: Units.gridUnit
                        // Hidden in a collapsed drawer; a disabled child stays dimmed.
                        opacity: root.collapsed ? 0 : (enabled ? 1 : 0.6)
                    }
                }
            }
        }
    }
}
