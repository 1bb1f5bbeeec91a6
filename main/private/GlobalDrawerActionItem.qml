import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import QtQuick.Controls.impl as QQC2Impl
import QtQuick.Templates as T
import org.halvex.torvane as Torvane
import org.halvex.torvane.platform
import org.halvex.torvane.primitives
import org.halvex.torvane.templates.private as TP

/*!
 * One action of a global drawer's menu level. Triggering it triggers the
 * action, then opens the next level (or, in a collapsed drawer, a popup menu)
 * for an action with children, or sends the drawer back to its first level
 * for a leaf.
 *
 * Made only by GlobalDrawer: `root` (the drawer), `stackView` (its stack of
 * levels), `menuComponent` (the level component) and `level` (the depth of
 * the level holding the row) come from the context that creates the row.
 */
QQC2.ItemDelegate {
    id: listItem

    required property T.Action tAction
    readonly property Torvane.Action kAction: tAction instanceof Torvane.Action ? tAction : null
    readonly property bool actionVisible: kAction ? kAction.visible : true
    readonly property bool isSeparator: kAction ? kAction.separator : false
    //! A section: larger font, no hover highlight.
    readonly property bool isExpandable: kAction ? kAction.expandible : false
    readonly property bool hasChildren: kAction ? kAction.children.length > 0 : false
    readonly property bool hasVisibleMenu: actionsMenu ? actionsMenu.visible : false
    readonly property bool hasToolTip: kAction ? kAction.tooltip !== "" : false

    //! The children of the action as a popup menu, used while the drawer is
    //! collapsed. Made the first time it is needed: most rows never show one.
    property ActionsMenu actionsMenu: null

    Component {
        id: menuFactory

        ActionsMenu {
            actions: listItem.kAction ? listItem.kAction.children : []
            submenuComponent: ActionsMenu {}
            x: TP.ApplicationDirection.rightToLeft ? -width : listItem.width

            onVisibleChanged: {
                if (visible) {
                    stackView.openSubMenu = this;
                } else if (stackView.openSubMenu === this) {
                    stackView.openSubMenu = null;
                }
            }
        }
    }

    // Made on the first hover that can show it.
    property QQC2.ToolTip __toolTip: null
    readonly property bool __wantsToolTip: !isSeparator && (hasToolTip || __collapsed) && hovered

    Component {
        id: toolTipFactory

        QQC2.ToolTip {
            text: listItem.kAction && listItem.kAction.tooltip !== "" ? listItem.kAction.tooltip : (listItem.tAction ? listItem.tAction.text : "")
            delay: Units.toolTipDelay
            x: TP.ApplicationDirection.rightToLeft ? -width : listItem.width
            y: (listItem.height - height) / 2
            visible: listItem.__wantsToolTip && !listItem.hasVisibleMenu && text.length > 0
        }
    }

    on__WantsToolTipChanged: {
        if (__wantsToolTip && !__toolTip) {
            __toolTip = toolTipFactory.createObject(listItem);
        }
    }

    readonly property bool __collapsed: root.collapsed
    readonly property bool __hasIcon: {
        const source = iconItem.source;
        return source !== undefined && source !== null && String(source) !== "";
    }
    // An icon named but found nowhere would leave the collapsed sidebar an
    // empty square: the row shows its text in the icon's place then.
    readonly property bool __textForIcon: __collapsed && __hasIcon && iconItem.status === Icon.Error

    // Bound as a property, not through the function: bindings re-evaluated
    // while the row is torn down must not call into its gone context.
    readonly property bool __checkedRule: (!!tAction && tAction.checked) || (!!actionsMenu && actionsMenu.visible)

    function checkedBinding() {
        return __checkedRule;
    }

    function __popupMenu() {
        if (!actionsMenu) {
            actionsMenu = menuFactory.createObject(listItem);
        }
        stackView.openSubMenu = actionsMenu;
        actionsMenu.popup(listItem, listItem.width, 0);
    }

    function trigger() {
        // A row without an action does nothing.
        if (!tAction) {
            checked = Qt.binding(() => listItem.__checkedRule);
            return;
        }
        tAction.trigger();
        if (hasChildren) {
            if (root.collapsed) {
                if (!hasVisibleMenu) {
                    __popupMenu();
                }
            } else {
                // Made here rather than by the stack view, which would keep
                // it after popping it; the level destroys itself then.
                stackView.push(menuComponent.createObject(stackView, {
                    model: kAction ? kAction.children : [],
                    level: level + 1,
                    current: tAction
                }));
            }
        } else if (root.resetMenuOnTriggered) {
            root.resetMenu();
        }
        checked = Qt.binding(() => listItem.__checkedRule);
    }

    checked: __checkedRule
    highlighted: checked
    activeFocusOnTab: true
    width: parent ? parent.width : implicitWidth
    enabled: tAction ? tAction.enabled : false

    opacity: !__collapsed || __hasIcon ? 1 : 0
    visible: actionVisible && opacity > 0
    height: implicitHeight * opacity

    hoverEnabled: (!isExpandable || __collapsed) && !Settings.tabletMode && !isSeparator
    font.pointSize: isExpandable ? Theme.defaultFont.pointSize * 1.30 : Theme.defaultFont.pointSize

    Accessible.name: tAction ? tAction.text : ""

    Torvane.MnemonicData.label: tAction ? tAction.text : ""
    Torvane.MnemonicData.controlType: Torvane.MnemonicData.MenuItem
    Torvane.MnemonicData.enabled: enabled && visible

    Behavior on opacity {
        NumberAnimation {
            duration: Units.longDuration / 2
            easing.type: Easing.InOutQuad
        }
    }

    contentItem: RowLayout {
        spacing: Units.largeSpacing

        Icon {
            id: iconItem

            // No source rather than an empty one for an action without an icon:
            // an empty source never leaves the loading status.
            source: {
                const icon = listItem.tAction ? listItem.tAction.icon : null;
                if (!icon) {
                    return undefined;
                }
                if (icon.name !== "") {
                    return icon.name;
                }
                return String(icon.source) !== "" ? icon.source : undefined;
            }
            color: listItem.tAction ? listItem.tAction.icon.color : "transparent"
            selected: listItem.highlighted || listItem.checked || listItem.down
            // An action without an icon still keeps the icon's place; an icon
            // found nowhere gives it to the text.
            visible: !!listItem.tAction && !listItem.isSeparator && !listItem.__textForIcon
            Layout.minimumWidth: Units.iconSizes.smallMedium
            Layout.maximumWidth: Units.iconSizes.smallMedium
            Layout.minimumHeight: Units.iconSizes.smallMedium
            Layout.maximumHeight: Units.iconSizes.smallMedium
        }

        QQC2Impl.MnemonicLabel {
            id: labelItem

            visible: !listItem.isSeparator
            // A collapsed, narrow drawer shows no text.
            text: listItem.__textForIcon || width > height * 2 ? listItem.Torvane.MnemonicData.mnemonicLabel : ""
            mnemonicVisible: listItem.Torvane.MnemonicData.active
            // The row's theme: one attached theme per row rather than per label.
            color: listItem.highlighted || listItem.checked || listItem.down ? listItem.Theme.highlightedTextColor : listItem.Theme.textColor
            elide: Text.ElideRight
            font: listItem.font
            // Only an explicit alignment follows right-to-left mirroring.
            horizontalAlignment: Text.AlignLeft
            opacity: listItem.__collapsed && !listItem.__textForIcon ? 0 : (listItem.enabled ? 1.0 : 0.6)
            Layout.fillWidth: true

            Behavior on opacity {
                NumberAnimation {
                    duration: Units.longDuration / 2
                    easing.type: Easing.InOutQuad
                }
            }
        }
    }

    // Made on demand: most rows are neither separators nor have children,
    // and show neither the line nor the arrow.
    property Item __line: null
    property Icon __arrow: null

    Component {
        id: lineFactory

        Separator {
            visible: listItem.isSeparator
            Layout.fillWidth: true
        }
    }

    Component {
        id: arrowFactory

        Icon {
            isMask: true
            opacity: 0.7
            selected: listItem.checked || listItem.down
            // No source while hidden: a hidden icon is never sized, so it would never finish loading.
            source: visible ? (listItem.mirrored ? "go-next-symbolic-rtl" : "go-next-symbolic") : undefined
            visible: (!listItem.isExpandable || listItem.__collapsed) && !listItem.isSeparator && listItem.hasChildren
            Layout.alignment: Qt.AlignVCenter
            Layout.preferredHeight: listItem.__collapsed ? Units.iconSizes.small / 2 : Units.iconSizes.small
            Layout.preferredWidth: Layout.preferredHeight
            Layout.leftMargin: listItem.__collapsed ? -width : 0
        }
    }

    function __makeParts() {
        if (isSeparator && !__line) {
            __line = lineFactory.createObject(contentItem);
        }
        if (hasChildren && !isSeparator && !__arrow) {
            __arrow = arrowFactory.createObject(contentItem);
        }
    }

    onIsSeparatorChanged: __makeParts()
    onHasChildrenChanged: __makeParts()

    onClicked: trigger()
    Keys.onEnterPressed: trigger()
    Keys.onReturnPressed: trigger()
    Keys.onDownPressed: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)
    Keys.onUpPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)

    // While a row's popup is open, the pointer moves it from row to row as in
    // a menu bar; without one, hovering opens nothing.
    onHoveredChanged: {
        if (!hovered) {
            return;
        }
        const open = stackView.openSubMenu;
        if (!open || open === actionsMenu) {
            return;
        }
        open.dismiss();
        if (hasChildren) {
            __popupMenu();
        }
    }

    // The mnemonic's shortcut, made once the row gets a letter: in a long
    // list most rows never get one.
    property Shortcut __shortcut: null
    // Qt 6.4's qmllint does not know QKeySequence's toString().
    readonly property string __mnemonicSequence: Torvane.MnemonicData.sequence.toString() // qmllint disable type

    Component {
        id: shortcutFactory

        Shortcut {
            sequence: listItem.Torvane.MnemonicData.sequence
            // Hidden levels and closed drawers never fire.
            enabled: listItem.enabled && listItem.visible
            onActivated: listItem.clicked()
        }
    }

    function __makeShortcut() {
        if (!__shortcut && __mnemonicSequence !== "") {
            __shortcut = shortcutFactory.createObject(listItem);
        }
    }

    on__MnemonicSequenceChanged: __makeShortcut()
    Component.onCompleted: {
        __makeParts();
        __makeShortcut();
    }

}
