import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.halvex.torvane.layouts
import org.halvex.torvane.private as TorvanePrivate

/*!
 * The framework's action: a Controls action with visibility, a tool tip,
 * separators, a tree of child actions, tool-bar display preferences, a custom
 * display component, and a bridge that mirrors a QAction.
 */
QQC2.Action {
    id: root

    // fromQAction is a native QAction, whose type the QML module does not describe.
    //! Whether representations should show the action.
    property bool visible: fromQAction ? fromQAction.visible : true // qmllint disable type
    property string tooltip
    //! The action stands for a separator line in menus.
    property bool separator: false
    //! In drawers the action becomes a title with its children listed under it.
    property bool expandible: false
    //! The parent action in a tree; set by the parent when this action is its child.
    property T.Action parent
    //! DisplayHint flags for tool bars.
    property int displayHint: DisplayHint.NoPreference
    //! Shown instead of the default button or menu item in tool bars and menus.
    property Component displayComponent: null
    default property list<T.Action> children
    //! A QAction to mirror.
    property QtObject fromQAction

    //! The children in order, without this framework's actions that are hidden.
    readonly property list<T.Action> visibleChildren: {
        const shown = [];
        for (let i = 0; i < children.length; ++i) {
            const child = children[i];
            if (!(child instanceof Action) || child.visible) {
                shown.push(child);
            }
        }
        return shown;
    }

    //! Fires the action for the second and further shortcuts of fromQAction.
    readonly property Shortcut alternateShortcut: Shortcut {
        sequences: TorvanePrivate.ActionHelper.alternateShortcuts(root.fromQAction)
        onActivated: root.trigger()
    }

    shortcut: fromQAction ? fromQAction.shortcut : undefined // qmllint disable type
    text: fromQAction && fromQAction.text !== undefined ? fromQAction.text : "" // qmllint disable type
    icon.name: fromQAction ? TorvanePrivate.ActionHelper.iconName(fromQAction.icon) : "" // qmllint disable type
    checkable: fromQAction ? fromQAction.checkable : false // qmllint disable type
    checked: fromQAction ? fromQAction.checked : false // qmllint disable type
    enabled: fromQAction ? fromQAction.enabled : true // qmllint disable type

    onTriggered: {
        if (fromQAction) {
            fromQAction.trigger(); // qmllint disable type
        }
    }

    // Every framework action among the children points back at this one; the
    // whole list is walked on each change, not only the new entries.
    onChildrenChanged: {
        for (let i = 0; i < children.length; ++i) {
            const child = children[i];
            if (child instanceof Action) {
                child.parent = root;
            }
        }
    }
}
