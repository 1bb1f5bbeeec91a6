import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.halvex.torvane as Torvane
import org.halvex.torvane.platform
import org.halvex.torvane.primitives

/*!
 * The row of one action in a context drawer. A leaf action closes the drawer
 * before it runs; an action with children opens a menu of them on press. An
 * expandible action is a section title: larger, not dimmed, taking no clicks.
 *
 * Made only by the context drawer: `root` names that drawer.
 */
QQC2.ItemDelegate {
    id: listItem

    required property T.Action tAction
    readonly property Torvane.Action kAction: tAction instanceof Torvane.Action ? tAction : null
    readonly property bool isSeparator: kAction ? kAction.separator : false
    readonly property bool isExpandable: kAction ? kAction.expandible : false

    readonly property bool __hasChildren: !!kAction && kAction.children.length > 0

    // The loaded display item stands in for the row's own look.
    function __applyDisplay() {
        const shown = displayLoader.status === Loader.Ready;
        displayLoader.visible = shown;
        if (contentItem) {
            contentItem.visible = !shown;
        }
        if (background) {
            background.visible = !shown;
        }
    }

    checked: (tAction ? tAction.checked : false) || actionsMenu.visible
    highlighted: checked
    // Only a theme name: rows show no icon given by source alone.
    icon.name: tAction ? tAction.icon.name : ""
    text: {
        if (!tAction) {
            return "";
        }
        if (tAction.text !== "") {
            return tAction.text;
        }
        return kAction ? kAction.tooltip : "";
    }
    hoverEnabled: (!isExpandable || root.collapsed) && !Settings.tabletMode && !isSeparator
    font.pointSize: Theme.defaultFont.pointSize * (isExpandable ? 1.30 : 1)
    // A section title takes no clicks.
    enabled: !isExpandable && (tAction ? tAction.enabled : false)
    visible: kAction ? kAction.visible : true
    opacity: enabled || isExpandable ? 1.0 : 0.6

    onPressed: {
        if (__hasChildren) {
            actionsMenu.open();
        }
    }
    // Also reached by the accessibility press action, which clicks the button.
    onClicked: {
        if (!__hasChildren) {
            root.drawerOpen = false;
        }
        if (tAction) {
            tAction.trigger();
        }
    }

    Component.onCompleted: __applyDisplay()

    Separator {
        id: separatorLine

        anchors {
            left: parent.left
            right: parent.right
            verticalCenter: parent.verticalCenter
        }
        visible: listItem.isSeparator && displayLoader.status !== Loader.Ready
    }

    ActionsMenu {
        id: actionsMenu

        // Above the drawer that holds the row: a popup of z 0 would stay hidden behind it.
        z: Torvane.OverlayZStacking.z
        // Above the row on mobile, where the finger would cover a menu below it.
        y: Settings.isMobile ? -height : listItem.height
        actions: listItem.kAction ? listItem.kAction.children : []
        submenuComponent: ActionsMenu {}
    }

    Loader {
        id: displayLoader

        anchors.fill: parent
        visible: false
        sourceComponent: listItem.kAction ? listItem.kAction.displayComponent : null
        onStatusChanged: listItem.__applyDisplay()
    }
}
