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

    // Whether the entry is there to see; an entry that shows its action under
    // another rule sets this in place of visible. The height follows it rather
    // than visible, which also turns false each time the menu closes: the
    // entries keep their height while the menu is closed and its list has
    // nothing to lay out again when it opens.
    property bool __entryShown: !(action instanceof Torvane.Action) || action.visible

    visible: __entryShown
    height: __entryShown ? implicitHeight : 0
    // The menu's keyboard navigation passes over entries that take no focus.
    activeFocusOnTab: __entryShown

    QQC2.ToolTip.text: action instanceof Torvane.Action ? action.tooltip : ""
    QQC2.ToolTip.visible: hovered && QQC2.ToolTip.text.length > 0
    QQC2.ToolTip.delay: Units.toolTipDelay
}
