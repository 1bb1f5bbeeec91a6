import QtQuick
import QtQuick.Templates as T
import org.halvex.torvane

/*!
 * The drawer of the current page's actions. Stand-in until the drawers are
 * built: members only.
 */
OverlayDrawer {
    id: root

    property list<T.Action> actions

    readonly property bool __hasVisibleAction: {
        for (let i = 0; i < actions.length; ++i) {
            const action = actions[i];
            if (!(action instanceof Action) || action.visible) {
                return true;
            }
        }
        return false;
    }

    enabled: {
        if (!__hasVisibleAction) {
            return false;
        }
        const window = typeof applicationWindow === "function" ? applicationWindow() : null;
        const row = window ? window.pageStack : null;
        if (!row || !row.globalToolBar) {
            return true;
        }
        if (row.layers && row.layers.depth > 1 && row.layers.currentItem
                && row.layers.currentItem.globalToolBarStyle !== ApplicationHeaderStyle.ToolBar) {
            return true;
        }
        const trailing = row.trailingVisibleItem;
        return !!trailing && trailing.globalToolBarStyle !== ApplicationHeaderStyle.ToolBar;
    }
    handleVisible: {
        const window = typeof applicationWindow === "function" ? applicationWindow() : null;
        return window ? window.controlsVisible : false;
    }
    edge: Qt.application.layoutDirection === Qt.RightToLeft ? Qt.LeftEdge : Qt.RightEdge
}
