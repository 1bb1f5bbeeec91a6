import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.halvex.torvane
import org.halvex.torvane.platform
import org.halvex.torvane.templates as TT
import org.halvex.torvane.templates.private as TP

/*!
 * The strip across the top of a page row: navigation buttons, the menu button
 * of a global drawer used as a menu, the places where the drawer handles dock
 * and, in the breadcrumb style, the breadcrumb of the page titles.
 *
 * Created inside PageRow.qml, where `root` names the page row and
 * `globalToolBar` its style group.
 */
AbstractApplicationHeader {
    id: header

    //! Room the strip's buttons and left handle take from the page headers.
    readonly property int leftReservedSpace: (buttonsLayout.visible && buttonsLayout.__hasVisibleButton
                                              ? buttonsLayout.width + Units.smallSpacing : 0)
        + (leftHandleAnchor.visible ? leftHandleAnchor.width : 0)
        + (menuButton.visible ? menuButton.width : 0)
    //! Room the right handle takes from the page headers.
    readonly property int rightReservedSpace: rightHandleAnchor.visible ? rightHandleAnchor.width + Units.smallSpacing : 0
    readonly property alias leftHandleAnchor: leftHandleAnchor
    readonly property alias rightHandleAnchor: rightHandleAnchor

    //! Whether the page row shows its own row of pages rather than a layer.
    readonly property bool layerIsMainRow: {
        const current = root.layers ? root.layers.currentItem : null;
        return !!current && current.columnView !== undefined && current.columnView === root.columnView;
    }
    readonly property Item currentItem: layerIsMainRow ? root.columnView : (root.layers ? root.layers.currentItem : null)
    readonly property bool breadcrumbVisible: layerIsMainRow && breadcrumbLoader.active

    // The window, its page row and that row's toolbar; any of them may be
    // missing. Any window and any item as its page stack; any drawer, which is
    // used as a menu only when it has isMenu.
    readonly property var __window: typeof applicationWindow === "function" ? applicationWindow() : null
    readonly property var __windowPageRow: __window && __window.pageStack ? __window.pageStack : null
    readonly property var __globalDrawer: __window && __window.globalDrawer ? __window.globalDrawer : null
    // Compiled the first time the breadcrumb style is in use, then kept.
    property Component __breadcrumbComponent: null
    readonly property bool __breadcrumbStyle: globalToolBar.actualStyle === ApplicationHeaderStyle.Breadcrumb

    // The window's page row shows its back or forward button only while it
    // has a layer pushed or its columns are wider than it; until then the
    // buttons are not made. The handle anchors and the menu button take
    // their size from the back button, so they have it made too.
    readonly property bool __navigationWanted: {
        if (leftHandleAnchor.visible || rightHandleAnchor.visible || menuButton.visible) {
            return true;
        }
        if (!buttonsLayout.visible) {
            return false;
        }
        const row = __windowPageRow;
        if (!row) {
            return false;
        }
        if (row.layers && row.layers.depth > 1) {
            return true;
        }
        const view = row.contentItem;
        return !!view && view.contentWidth > row.width + Units.gridUnit;
    }
    // Once made, the buttons stay: they come and go with every column push.
    property bool __navigationMade: false
    readonly property Item __backButton: navigationLoader.item ? navigationLoader.item.backButton : null // qmllint disable type
    readonly property Item __forwardButton: navigationLoader.item ? navigationLoader.item.forwardButton : null // qmllint disable type
    // The height the anchors and the menu button follow: the back button's.
    readonly property real __buttonHeight: __backButton ? __backButton.implicitHeight : 0

    on__BreadcrumbStyleChanged: __makeBreadcrumbComponent()
    on__NavigationWantedChanged: __navigationMade = __navigationMade || __navigationWanted
    Component.onCompleted: {
        __makeBreadcrumbComponent();
        __navigationMade = __navigationWanted;
    }

    function __makeBreadcrumbComponent() {
        if (__breadcrumbStyle && !__breadcrumbComponent) {
            __breadcrumbComponent = Qt.createComponent(Qt.resolvedUrl("BreadcrumbControl.qml"));
        }
    }

    function __shouldHandleAnchorBeVisible(handleAnchor, drawerProperty, itemProperty) {
        if (typeof applicationWindow !== "function") {
            return false;
        }
        const window = applicationWindow();
        if (!window) {
            return false;
        }
        const drawer = window[drawerProperty];
        if (!(drawer instanceof TT.OverlayDrawer) || !drawer.enabled || !drawer.handleVisible
                || !drawer.handle || drawer.handle.handleAnchor !== handleAnchor) {
            return false;
        }
        const item = root[itemProperty];
        const style = item && item.globalToolBarStyle !== undefined ? item.globalToolBarStyle : ApplicationHeaderStyle.None;
        return globalToolBar.canContainHandles || style === ApplicationHeaderStyle.ToolBar;
    }

    height: visible ? implicitHeight : 0
    minimumHeight: globalToolBar.minimumHeight
    preferredHeight: globalToolBar.preferredHeight
    maximumHeight: globalToolBar.maximumHeight
    separatorVisible: globalToolBar.separatorVisible
    Theme.colorSet: globalToolBar.colorSet

    // In the tool-bar and titles styles the page headers draw the bar: the
    // strip stays transparent over them.
    Binding {
        target: header.background
        property: "opacity"
        value: breadcrumbLoader.active ? 1 : 0
    }

    RowLayout {
        id: layout

        anchors {
            left: parent.left
            right: parent.right
        }
        height: parent.height
        spacing: 0

        // A nested page row's strip starts after the buttons of the window's strip.
        Item {
            visible: header.__windowPageRow !== root
            Layout.preferredWidth: header.__windowPageRow && header.__windowPageRow.globalToolBar
                ? header.__windowPageRow.globalToolBar.leftReservedSpace || 0 : 0
        }

        Item {
            id: leftHandleAnchor

            visible: header.__shouldHandleAnchorBeVisible(leftHandleAnchor, "globalDrawer", "leadingVisibleItem")
            Layout.preferredHeight: Math.max(header.__buttonHeight, layout.height)
            Layout.preferredWidth: height
        }

        // The private directory holds another module's qmldir, so the tool
        // button is loaded by its file rather than imported from there. It is
        // made the first time it shows, and then kept: its menu, made from
        // its context, must not outlive it.
        Loader {
            id: menuButton

            // Loader.item is a QtObject to qmllint; the loaded tool button has a menu.
            readonly property QtObject menu: item ? item.menu : null // qmllint disable type

            visible: !Settings.isMobile && !!header.__globalDrawer
                && header.__globalDrawer.isMenu !== undefined && header.__globalDrawer.isMenu === true
            active: visible || __made
            Layout.preferredHeight: Math.min(header.__buttonHeight, layout.height)
            Layout.preferredWidth: height
            Layout.leftMargin: Units.smallSpacing

            source: Qt.resolvedUrl("../PrivateActionToolButton.qml")

            property bool __made: false

            onVisibleChanged: __made = __made || visible
            onLoaded: {
                item.action = menuAction;
                item.showMenuArrow = false;
                item.icon.name = "open-menu-symbolic";
                item.Accessible.name = Qt.binding(() => menuAction.tooltip);
            }

            Action {
                id: menuAction

                children: header.__globalDrawer && header.__globalDrawer.actions ? header.__globalDrawer.actions : []
                // The button's state: a tool button leaves its action's own checked state alone.
                tooltip: menuButton.item && (menuButton.item as T.AbstractButton).checked ? qsTr("Close menu") : qsTr("Open menu")
            }

            // A drawer that leaves menu mode takes its menu along.
            Connections {
                target: menuButton.item && header.__globalDrawer && header.__globalDrawer.isMenu !== undefined ? header.__globalDrawer : null
                ignoreUnknownSignals: true
                function onIsMenuChanged() {
                    if (!header.__globalDrawer.isMenu && menuButton.menu) {
                        menuButton.menu.dismiss();
                    }
                }
            }
        }

        RowLayout {
            id: buttonsLayout

            readonly property bool __hasVisibleButton: !!header.__backButton && (header.__backButton.visible || header.__forwardButton.visible)

            visible: globalToolBar.actualStyle !== ApplicationHeaderStyle.None
                && (globalToolBar.showNavigationButtons !== ApplicationHeaderStyle.NoNavigationButtons
                    || (!!header.__windowPageRow && !!header.__windowPageRow.layers
                        && header.__windowPageRow.layers.depth > 1
                        && !(header.__windowPageRow.layers.currentItem instanceof PageRow)
                        && !header.layerIsMainRow))
            spacing: 0
            // As wide as its buttons: a nested layout would fill the width by default.
            Layout.fillWidth: false
            Layout.fillHeight: true
            Layout.preferredHeight: !header.__backButton ? 0
                : Math.max(header.__backButton.visible ? header.__backButton.implicitHeight : 0,
                           header.__forwardButton.visible ? header.__forwardButton.implicitHeight : 0)
            Layout.leftMargin: leftHandleAnchor.visible ? Units.smallSpacing : 0
            Layout.maximumWidth: __hasVisibleButton ? Infinity : 0

            Loader {
                id: navigationLoader

                Layout.fillHeight: true
                Layout.preferredWidth: item ? (item as Item).implicitWidth : 0
                Layout.preferredHeight: item ? (item as Item).implicitHeight : 0
                active: header.__navigationMade
                sourceComponent: RowLayout {
                    readonly property alias backButton: backButton
                    readonly property alias forwardButton: forwardButton

                    spacing: 0

                    TP.BackButton {
                        id: backButton

                        Layout.leftMargin: leftHandleAnchor.visible ? 0 : Units.smallSpacing
                        Layout.minimumWidth: implicitHeight
                        Layout.minimumHeight: implicitHeight
                        Layout.maximumHeight: buttonsLayout.height
                    }

                    TP.ForwardButton {
                        id: forwardButton

                        Layout.minimumWidth: implicitHeight
                        Layout.minimumHeight: implicitHeight
                        Layout.maximumHeight: buttonsLayout.height
                    }
                }
            }
        }

        // Made while shown. The strip's own row: in a row nested in a page,
        // the window's page stack is another row with a depth of its own.
        Loader {
            visible: (menuButton.visible || (buttonsLayout.visible && buttonsLayout.__hasVisibleButton))
                && header.breadcrumbVisible && root.depth > 1
            active: visible
            sourceComponent: QQC2.ToolSeparator {}
        }

        Loader {
            id: breadcrumbLoader

            property PageRow pageRow: root

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: -1
            Layout.preferredHeight: -1

            // The breadcrumb is made by incubation; its component is compiled
            // at once and kept. A component still compiling when the loader
            // turns inactive again would start an incubation nothing owns,
            // left unfinished until the engine goes.
            asynchronous: true
            sourceComponent: header.__breadcrumbComponent
            active: globalToolBar.actualStyle === ApplicationHeaderStyle.Breadcrumb
                && !!header.currentItem
                && (header.currentItem.globalToolBarStyle === undefined
                    || header.currentItem.globalToolBarStyle !== ApplicationHeaderStyle.None)
        }

        Item {
            id: rightHandleAnchor

            visible: header.__shouldHandleAnchorBeVisible(rightHandleAnchor, "contextDrawer", "trailingVisibleItem")
            Layout.preferredHeight: Math.max(header.__buttonHeight, layout.height)
            Layout.preferredWidth: height
        }
    }
}
