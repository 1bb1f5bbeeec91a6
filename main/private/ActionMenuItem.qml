import QtQuick
import QtQuick.Controls as QQC2
import org.halvex.torvane.platform
import org.halvex.torvane as Torvane

/*!
 * The default entry of an ActionsMenu. A hidden framework action collapses the
 * item to height 0, since the menu's list keeps the place of invisible items.
 */
QQC2.MenuItem {
    id: menuItem

    visible: !(action instanceof Torvane.Action) || action.visible
    height: visible ? implicitHeight : 0
    // The menu's keyboard navigation passes over entries that take no focus.
    activeFocusOnTab: visible

    QQC2.ToolTip.text: action instanceof Torvane.Action ? action.tooltip : ""
    QQC2.ToolTip.visible: hovered && QQC2.ToolTip.text.length > 0
    QQC2.ToolTip.delay: Units.toolTipDelay
}
