import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.halvex.torvane as Torvane
import org.halvex.torvane.platform
import org.halvex.torvane.primitives
import org.halvex.torvane.layouts
import org.halvex.torvane.templates.private as TP

/*!
 * The drawer of an application's always-available actions, the phone
 * counterpart of a desktop menu bar. The action tree is browsed one level at a
 * time with a "Back" row; expandible actions can show as sections with their
 * children under them; a collapsed drawer is an icon-only sidebar whose
 * submenus open as popup menus; in menu mode on the desktop the drawer turns
 * itself off and the global toolbar offers the actions as a menu.
 */
// Qualified: the module also lists the drawer template under this name.
Torvane.OverlayDrawer {
    id: root

    property string title
    //! Any icon source Icon accepts, shown before the title.
    property var titleIcon
    //! The action tree; a framework Action carries its sub-actions in `children`.
    property list<T.Action> actions
    //! Fixed at the top, outside the scrolled area; by default the title row.
    property alias header: mainLayout.header
    //! Fixed at the bottom, outside the scrolled area.
    property alias footer: mainLayout.footer
    //! Items above the actions, scrolled with them.
    property alias topContent: topContent.data
    //! Items below the actions, scrolled with them.
    default property alias content: mainContent.data
    property bool showTopContentWhenCollapsed: false
    property bool showContentWhenCollapsed: false
    property bool showHeaderWhenCollapsed: false
    //! Triggering a leaf action calls resetMenu().
    property bool resetMenuOnTriggered: true
    //! The action whose children the current level lists; null on the first level.
    // A level's item is typed Item; current is the level's own member.
    readonly property T.Action currentSubMenu: stackView.currentItem ? stackView.currentItem.current : null // qmllint disable type
    //! Desktop menu mode: the drawer switches itself off and the global toolbar shows the actions as a menu.
    property bool isMenu: false
    property bool collapseButtonVisible: true

    // The first level lists a copy of `actions` taken once the list settles:
    // assigning a whole list appends its entries one by one, each a change,
    // and rebuilding the rows on each would cost the square of their number.
    property var __listedActions: []
    property bool __drawerCompleted: false
    property Timer __listTimer: Timer {
        interval: 0
        onTriggered: root.__listActions()
    }

    function __listActions() {
        const copy = [];
        for (let i = 0; i < actions.length; ++i) {
            copy.push(actions[i]);
        }
        __listedActions = copy;
    }

    onActionsChanged: {
        if (__drawerCompleted) {
            __listTimer.restart();
        }
    }
    Component.onCompleted: {
        __listActions();
        __drawerCompleted = true;
    }

    //! Back to the first level; a modal drawer also closes.
    function resetMenu() {
        if (stackView.depth > 1) {
            stackView.pop(stackView.get(0, T.StackView.DontLoad));
        }
        if (root.modal) {
            root.drawerOpen = false;
        }
    }

    edge: TP.ApplicationDirection.rightToLeft ? Qt.RightEdge : Qt.LeftEdge
    // No custom handle icon: the handle shows the menu glyph.
    handleClosedIcon.source: null
    handleOpenIcon.source: null
    handleVisible: {
        if (!modal && drawerOpen) {
            return false;
        }
        const window = typeof applicationWindow === "function" ? applicationWindow() : null;
        if (window && !window.controlsVisible) {
            return false;
        }
        return !isMenu || Settings.isMobile;
    }
    enabled: !isMenu || Settings.isMobile
    Theme.colorSet: modal ? Theme.Window : Theme.View

    onIsMenuChanged: drawerOpen = false

    contentItem: HeaderFooterLayout {
        id: mainLayout

        // The layout spans the whole drawer; the paddings are margins of its parts.
        anchors {
            fill: parent
            topMargin: root.collapsed && !root.showHeaderWhenCollapsed ? -mainLayout.contentItem.y : 0
        }

        Behavior on anchors.topMargin {
            NumberAnimation {
                duration: Units.longDuration
                easing.type: Easing.InOutQuad
            }
        }

        header: RowLayout {
            visible: root.title.length > 0 || !!root.titleIcon
            spacing: Units.largeSpacing

            Icon {
                id: titleIconItem
                source: root.titleIcon
                visible: !!root.titleIcon
                Layout.leftMargin: root.leftPadding
                Layout.topMargin: root.topPadding
            }

            Heading {
                level: 1
                text: root.title
                elide: Text.ElideRight
                visible: !root.collapsed
                Layout.fillWidth: true
                Layout.leftMargin: titleIconItem.visible ? 0 : root.leftPadding
                Layout.rightMargin: root.rightPadding
                Layout.topMargin: root.topPadding
            }
        }

        contentItem: QQC2.ScrollView {
            id: scrollView

            QQC2.ScrollBar.horizontal.policy: QQC2.ScrollBar.AlwaysOff
            Theme.inherit: true
            // Without a parent yet, the width it would have in a wide window.
            implicitWidth: root.parent ? Math.min(Units.gridUnit * 20, root.parent.width * 0.8) : Units.gridUnit * 20

            Flickable {
                id: mainFlickable

                contentWidth: width
                contentHeight: mainColumn.Layout.minimumHeight
                clip: (!!root.header && root.header.visible) || (!!root.footer && root.footer.visible)

                ColumnLayout {
                    id: mainColumn

                    width: mainFlickable.width
                    height: Math.max(scrollView.height, Layout.minimumHeight)
                    spacing: 0

                    ColumnLayout {
                        id: topContent

                        spacing: 0
                        opacity: !root.collapsed || root.showTopContentWhenCollapsed ? 1 : 0
                        visible: children.length > 0 && childrenRect.height > 0 && opacity > 0
                        Layout.alignment: Qt.AlignHCenter
                        Layout.leftMargin: root.leftPadding
                        Layout.rightMargin: root.rightPadding
                        Layout.topMargin: root.topPadding
                        Layout.bottomMargin: Units.smallSpacing
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredHeight: implicitHeight * opacity
                        // Its items come after the column is made, so the width is set here.
                        Layout.minimumWidth: mainColumn.width - root.leftPadding - root.rightPadding

                        // A number animation: the value is a binding.
                        Behavior on opacity {
                            NumberAnimation {
                                duration: Units.longDuration
                                easing.type: Easing.InOutQuad
                            }
                        }
                    }

                    T.StackView {
                        id: stackView

                        //! The collapsed drawer's popup menu that is open, set and cleared by the rows.
                        property ActionsMenu openSubMenu: null

                        clip: true
                        Layout.fillWidth: true
                        Layout.minimumHeight: currentItem ? currentItem.implicitHeight : 0
                        Layout.maximumHeight: Layout.minimumHeight
                        initialItem: menuComponent

                        // One menu level: a back row on the levels above the first, then a row
                        // per action.
                        Component {
                            id: menuComponent

                            Column {
                                //! The actions this level lists.
                                property alias model: actionsRepeater.model
                                //! The action whose children this level lists.
                                property T.Action current: null
                                //! Depth of the level; the first is 0.
                                property int level: 0

                                spacing: 0

                                // Qt 6.4's stack view keeps the items it pops, so
                                // the levels above the first are pushed as items
                                // (see the rows) and destroyed once they leave.
                                T.StackView.onRemoved: {
                                    if (level > 0) {
                                        destroy();
                                    }
                                }

                                QQC2.ItemDelegate {
                                    id: backItem

                                    visible: level > 0
                                    width: parent.width
                                    icon.name: mirrored ? "go-previous-symbolic-rtl" : "go-previous-symbolic"
                                    activeFocusOnTab: true
                                    text: Torvane.MnemonicData.richTextLabel

                                    Torvane.MnemonicData.label: qsTr("Back")
                                    Torvane.MnemonicData.controlType: Torvane.MnemonicData.MenuItem
                                    Torvane.MnemonicData.enabled: enabled && visible

                                    onClicked: stackView.pop()
                                    Keys.onEnterPressed: stackView.pop()
                                    Keys.onReturnPressed: stackView.pop()
                                    Keys.onDownPressed: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)
                                    Keys.onUpPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
                                }

                                Shortcut {
                                    sequence: backItem.Torvane.MnemonicData.sequence
                                    // Hidden levels and closed drawers never fire.
                                    enabled: backItem.enabled && backItem.visible
                                    onActivated: backItem.clicked()
                                }

                                Repeater {
                                    id: actionsRepeater

                                    //! Section mode: one of the drawer's top-level actions is expandible.
                                    readonly property bool withSections: {
                                        for (let i = 0; i < root.actions.length; ++i) {
                                            const action = root.actions[i];
                                            if (action && action.hasOwnProperty("expandible") && action.expandible) {
                                                return true;
                                            }
                                        }
                                        return false;
                                    }

                                    model: root.__listedActions
                                    delegate: ActionDelegate {
                                        required property var modelData
                                        tAction: modelData
                                        withSections: actionsRepeater.withSections
                                    }
                                }
                            }
                        }

                        // Number animations rather than animators: the drawer may
                        // close while one runs, and an animator stops with nothing drawn.
                        pushEnter: Transition {
                            id: levelPushEnter
                            NumberAnimation {
                                property: "x"
                                from: stackView.mirrored ? -stackView.width : stackView.width
                                to: 0
                                duration: Units.veryLongDuration
                                easing.type: Easing.OutCubic
                            }
                        }
                        pushExit: Transition {
                            id: levelPushExit
                            NumberAnimation {
                                property: "x"
                                from: 0
                                to: stackView.mirrored ? stackView.width : -stackView.width
                                duration: Units.veryLongDuration
                                easing.type: Easing.OutCubic
                            }
                        }
                        popEnter: Transition {
                            NumberAnimation {
                                property: "x"
                                from: stackView.mirrored ? stackView.width : -stackView.width
                                to: 0
                                duration: Units.veryLongDuration
                                easing.type: Easing.OutCubic
                            }
                        }
                        popExit: Transition {
                            NumberAnimation {
                                property: "x"
                                from: 0
                                to: stackView.mirrored ? -stackView.width : stackView.width
                                duration: Units.veryLongDuration
                                easing.type: Easing.OutCubic
                            }
                        }
                        // A replace moves levels as a push does.
                        replaceEnter: levelPushEnter
                        replaceExit: levelPushExit
                    }

                    Item {
                        Layout.fillWidth: true
                        Layout.fillHeight: root.actions.length > 0
                        Layout.minimumHeight: Units.smallSpacing
                    }

                    ColumnLayout {
                        id: mainContent

                        opacity: !root.collapsed || root.showContentWhenCollapsed ? 1 : 0
                        visible: children.length > 0 && (opacity > 0 || mainContentAnimator.running)
                        Layout.alignment: Qt.AlignHCenter
                        Layout.leftMargin: root.leftPadding
                        Layout.rightMargin: root.rightPadding
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.minimumWidth: mainColumn.width - root.leftPadding - root.rightPadding

                        Behavior on opacity {
                            OpacityAnimator {
                                id: mainContentAnimator
                                duration: Units.longDuration
                                easing.type: Easing.InOutQuad
                            }
                        }
                    }

                    Item {
                        Layout.minimumWidth: Units.smallSpacing
                        Layout.minimumHeight: root.bottomPadding
                    }

                    QQC2.ToolButton {
                        id: collapseButton

                        visible: root.collapsible && root.collapseButtonVisible
                        // By the drawer's own edge, whatever the layout direction.
                        icon.name: {
                            if (!visible) {
                                return "";
                            }
                            const side = root.edge === Qt.RightEdge ? "right" : "left";
                            return (root.collapsed ? "sidebar-expand-" : "sidebar-collapse-") + side;
                        }
                        // Collapsed, the button shows only its icon; one found
                        // nowhere gives way to the text.
                        text: !root.collapsed ? qsTr("Close Sidebar") : (collapseIconProbe.status === Icon.Error ? qsTr("Open Sidebar") : "")
                        Layout.fillWidth: true

                        // Resolves the button's icon the way the rows do, to tell
                        // whether any theme has it; never drawn.
                        Icon {
                            id: collapseIconProbe
                            width: Units.iconSizes.small
                            height: width
                            opacity: 0
                            source: collapseButton.icon.name !== "" ? collapseButton.icon.name : undefined
                        }

                        QQC2.ToolTip.text: qsTr("Open Sidebar")
                        QQC2.ToolTip.delay: Units.toolTipDelay
                        QQC2.ToolTip.visible: root.collapsed && (Settings.tabletMode ? pressed : hovered)

                        onClicked: root.collapsed = !root.collapsed
                    }
                }
            }
        }
    }

    // An entry of a level: a row, or in section mode a heading followed by
    // one indented row per child.
    component ActionDelegate: Column {
        id: entry

        required property int index
        required property T.Action tAction
        required property bool withSections
        readonly property Torvane.Action kAction: tAction instanceof Torvane.Action ? tAction : null
        readonly property bool isExpanded: !root.collapsed && !!kAction && kAction.expandible && kAction.children.length > 0

        // One row's step down when a checked row lies below the view.
        function __revealRow(row) {
            const bottom = topContent.height + backItem.height + (index + 1) * row.height - mainFlickable.contentY;
            if (bottom > mainFlickable.height) {
                mainFlickable.contentY += row.height;
            }
        }

        visible: kAction ? kAction.visible : true
        width: parent ? parent.width : 0

        GlobalDrawerActionItem {
            id: actionItem

            tAction: entry.tAction
            width: parent.width
            // The delegate hides invisible actions; the row shrinks away by itself while collapsed.
            visible: !entry.isExpanded
            // A colour set takes effect only on a theme that does not inherit.
            Theme.inherit: !__sectionRow
            Theme.colorSet: __sectionRow ? Theme.Window : entry.Theme.colorSet

            readonly property bool __sectionRow: !root.modal && !root.collapsed && entry.withSections

            onCheckedChanged: {
                if (checked) {
                    entry.__revealRow(actionItem);
                }
            }
        }

        // Made while the entry is a section, heading and children: most
        // entries are plain rows and never need one.
        property Item __section: null

        function __makeSection() {
            if (isExpanded && !__section) {
                __section = sectionFactory.createObject(entry);
            } else if (!isExpanded && __section) {
                // Out of the entry at once; destroyed once the current event is done.
                __section.visible = false;
                __section.parent = null;
                __section.destroy();
                __section = null;
            }
        }

        onIsExpandedChanged: __makeSection()
        Component.onCompleted: __makeSection()

        Component {
            id: sectionFactory

            Column {
                width: parent ? parent.width : 0

                ListSectionHeader {
                    id: sectionHeader

                    width: parent.width
                    Theme.inherit: false
                    Theme.colorSet: root.modal ? Theme.View : Theme.Window

                    contentItem: RowLayout {
                        spacing: sectionHeader.spacing

                        Icon {
                            source: entry.tAction.icon.name !== "" ? entry.tAction.icon.name : (String(entry.tAction.icon.source) !== "" ? entry.tAction.icon.source : undefined)
                            Layout.minimumWidth: Units.iconSizes.smallMedium
                            Layout.maximumWidth: Units.iconSizes.smallMedium
                            Layout.minimumHeight: Units.iconSizes.smallMedium
                            Layout.maximumHeight: Units.iconSizes.smallMedium
                        }

                        Heading {
                            level: 4
                            text: entry.tAction.text
                            elide: Text.ElideRight
                            Layout.fillWidth: true
                        }
                    }
                }

                Repeater {
                    model: entry.kAction ? entry.kAction.children : null
                    delegate: NestedActionDelegate {
                        required property var modelData
                        tAction: modelData
                        withSections: entry.withSections
                    }
                }
            }
        }
    }

    // A child of a section, indented under its heading.
    component NestedActionDelegate: GlobalDrawerActionItem {
        required property bool withSections

        width: parent ? parent.width : 0
        opacity: root.collapsed ? 0 : 1
        leftPadding: withSections && !root.collapsed && !root.modal ? padding * 2 : padding * 4
    }
}
