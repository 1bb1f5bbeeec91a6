import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.halvex.torvane.platform
import org.halvex.torvane.layouts

/*!
 * A tool bar of actions: as many as fit are shown as tool buttons, some
 * collapse to icon-only buttons by their display hints, and the rest go into
 * an overflow menu behind a "More Actions" button.
 */
QQC2.Control {
    id: root

    //! The actions to show.
    readonly property alias actions: layout.actions
    //! Flat look of every button.
    property bool flat: true
    //! Display mode of the full buttons.
    property int display: QQC2.Button.TextBesideIcon
    //! Where the buttons go when there is width to spare.
    property alias alignment: layout.alignment
    //! Header or footer placement.
    property int position: parent instanceof T.ToolBar ? parent.position : QQC2.ToolBar.Header
    //! The width needed to show every action.
    readonly property real maximumContentWidth: layout.implicitWidth
    property string overflowIconName: "overflow-menu"
    //! The combined width of the shown buttons.
    readonly property alias visibleWidth: layout.visibleWidth
    property alias heightMode: layout.heightMode

    // Whether the overflow menu lists action: the layout left it out and it
    // is not a hidden framework action.
    function __inOverflow(action) {
        if (!action || (action instanceof Action && !action.visible)) {
            return false;
        }
        const hidden = layout.hiddenActions;
        for (let i = 0; i < hidden.length; ++i) {
            if (hidden[i] === action) {
                return true;
            }
        }
        return false;
    }

    implicitWidth: layout.implicitWidth
    implicitHeight: layout.implicitHeight

    Layout.minimumWidth: layout.minimumWidth
    Layout.preferredWidth: 0
    Layout.fillWidth: true

    leftPadding: 0
    rightPadding: 0
    topPadding: 0
    bottomPadding: 0

    contentItem: ToolBarLayout {
        id: layout

        spacing: Units.smallSpacing
        layoutDirection: root.mirrored ? Qt.RightToLeft : Qt.LeftToRight

        // The layout alone shows and hides the buttons, the action's own
        // visibility included. A visibility binding would show a button that
        // is still being made, unplaced, when its creation is spread over
        // several frames.
        fullDelegate: PrivateActionToolButton {
            visible: false
            flat: root.flat
            // Nothing that can be triggered may show as an empty square.
            display: root.display === QQC2.Button.IconOnly && __iconMissing ? QQC2.Button.TextOnly : root.display
            // Only an icon-only bar needs to know whether a full button's icon resolves.
            __probeIcon: root.display === QQC2.Button.IconOnly
            // The layout's attached action is any QObject; the bar's buttons show Actions.
            action: ToolBarLayout.action as T.Action
        }

        iconDelegate: PrivateActionToolButton {
            visible: false
            flat: root.flat
            // Without an icon to show, the action's text stands in for it.
            display: __iconMissing ? QQC2.Button.TextOnly : QQC2.Button.IconOnly
            // The layout's attached action is any QObject; the bar's buttons show Actions.
            action: ToolBarLayout.action as T.Action
            showMenuArrow: false
            menuActions: {
                const shown = ToolBarLayout.action;
                if (shown instanceof Action && shown.displayComponent) {
                    return [shown];
                }
                if (shown instanceof Action) {
                    return shown.children;
                }
                return [];
            }
        }

        moreButton: PrivateActionToolButton {
            visible: false
            flat: root.flat

            display: __iconMissing ? QQC2.Button.TextOnly : QQC2.Button.IconOnly

            action: Action {
                id: moreAction

                // Shown only when the overflow icon is missing.
                text: qsTr("More Actions")
                tooltip: qsTr("More Actions")
                icon.name: root.overflowIconName
                displayHint: DisplayHint.IconOnly | DisplayHint.HideChildIndicator
            }

            Accessible.name: moreAction.tooltip

            menuActions: root.actions
            // Every bar has one, most never show it.
            __menuOnDemand: true

            menuComponent: ActionsMenu {
                id: overflowMenu

                // The heights follow the overflow rule, not visible, which
                // also turns false each time the menu closes.
                itemDelegate: ActionMenuItem {
                    __entryShown: root.__inOverflow(action)
                }

                separatorDelegate: QQC2.MenuSeparator {
                    property T.Action action
                    readonly property bool __entryShown: root.__inOverflow(action)

                    visible: __entryShown
                    height: __entryShown ? implicitHeight : 0
                }

                loaderDelegate: Loader {
                    property T.Action action
                    readonly property bool __entryShown: root.__inOverflow(action)

                    visible: __entryShown
                    height: __entryShown ? implicitHeight : 0
                }

                submenuComponent: ActionsMenu {
                    id: overflowSubmenu

                    // The item that opens the submenu follows the same rule as
                    // the overflow entries; it also gives up its place in the
                    // menu's list while hidden.
                    Binding {
                        target: overflowSubmenu.parentItem
                        property: "visible"
                        value: root.__inOverflow(overflowSubmenu.parentAction)
                        restoreMode: Binding.RestoreBinding
                    }
                    Binding {
                        target: overflowSubmenu.parentItem
                        property: "height"
                        value: 0
                        when: !root.__inOverflow(overflowSubmenu.parentAction)
                        restoreMode: Binding.RestoreBinding
                    }
                    Binding {
                        target: overflowSubmenu.parentItem
                        property: "activeFocusOnTab"
                        value: false
                        when: !root.__inOverflow(overflowSubmenu.parentAction)
                        restoreMode: Binding.RestoreBinding
                    }
                }
            }
        }
    }
}
