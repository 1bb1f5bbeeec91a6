import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import org.halvex.torvane.platform
import org.halvex.torvane.templates as TT
import org.halvex.torvane.templates.private as TP

/*!
 * The features of an application window inside a plain Item, so that the
 * whole interface can be embedded in a larger scene: page stack, drawers,
 * menu bar, header, footer, background, overlay and passive notifications.
 * Components reach it through applicationWindow(), as they reach a window.
 */
Item {
    id: root

    //! The container of the pages; it is moved into contentItem.
    property Item pageStack
    property font font: Theme.defaultFont
    property var locale
    //! Placed above the header.
    property T.MenuBar menuBar
    property TT.AbstractApplicationHeader header
    property Item footer
    //! Whether the chrome (header, menu bar, footer, drawer handles) shows.
    property bool controlsVisible: true
    property TT.OverlayDrawer globalDrawer
    property TT.OverlayDrawer contextDrawer
    property bool wideScreen: width >= Units.gridUnit * 60
    //! The main part of the interface, between the chrome and beside docked drawers.
    readonly property Item contentItem: contentItemHolder
    property color color: Theme.backgroundColor
    property Item background
    //! The layer above all content, over the whole area of the item's parent.
    property alias overlay: overlayRoot

    //! Objects declared inside an application item go into its contentItem.
    default property alias __data: contentItemHolder.data

    readonly property Item __windowOverlay: T.Overlay.overlay

    // The page stack this file's rules follow. An item type that fixes its
    // page stack through a read-only alias binds this to the same item: the
    // alias hides the pageStack property above from this file's bindings.
    property Item __pageStackItem: pageStack

    LayoutMirroring.enabled: TP.ApplicationDirection.rightToLeft
    LayoutMirroring.childrenInherit: true

    implicitWidth: Settings.isMobile ? Units.gridUnit * 30 : Units.gridUnit * 55
    implicitHeight: Settings.isMobile ? Units.gridUnit * 45 : Units.gridUnit * 40
    visible: true

    function applicationWindow() {
        return root;
    }

    function showPassiveNotification(message, timeout, actionText, callBack) {
        notificationsObject.showNotification(message, timeout, actionText, callBack);
    }

    function hidePassiveNotification(index = 0) {
        notificationsObject.hideNotification(index);
    }

    function __drawerMargin(drawer) {
        const content = drawer && !drawer.modal ? drawer.contentItem : null;
        if (!content) {
            return 0;
        }
        // A drawer docked as the page row's sidebar shows its content inside
        // the row, which already makes room for it; what the drawer holds in
        // the meantime is the empty item a popup makes in place of none.
        const row = root.__pageStackItem as PageRow;
        if (row && row.leftSidebar === drawer) {
            return 0;
        }
        return content.width * drawer.position;
    }

    function __attachDrawer(drawer) {
        if (drawer) {
            drawer.parent = Qt.binding(() => root.visible ? root.__windowOverlay : null);
        }
    }

    onHeaderChanged: {
        const header = root.header;
        if (header) {
            header.parent = contentItemHolder;
            header.width = Qt.binding(() => contentItemHolder.width);
            header.y = Qt.binding(() => -header.height);
        }
    }

    onMenuBarChanged: {
        const menuBar = root.menuBar;
        if (menuBar) {
            menuBar.parent = contentItemHolder;
            menuBar.width = Qt.binding(() => contentItemHolder.width);
            menuBar.y = Qt.binding(() => -menuBar.height - (root.header ? root.header.height : 0));
        }
    }

    onFooterChanged: {
        const footer = root.footer;
        if (footer) {
            footer.parent = contentItemHolder;
            if (footer instanceof T.ToolBar) {
                footer.position = T.ToolBar.Footer;
            } else if (footer instanceof T.DialogButtonBox) {
                footer.position = T.DialogButtonBox.Footer;
            }
            footer.width = Qt.binding(() => contentItemHolder.width);
            footer.y = Qt.binding(() => contentItemHolder.height);
        }
    }

    onBackgroundChanged: {
        if (background) {
            background.parent = contentItemHolder;
            background.anchors.fill = contentItemHolder;
        }
    }

    on__PageStackItemChanged: {
        if (__pageStackItem) {
            __pageStackItem.parent = contentItemHolder;
        }
    }

    onGlobalDrawerChanged: __attachDrawer(globalDrawer)
    onContextDrawerChanged: __attachDrawer(contextDrawer)

    // A drawer that has no window yet opens by itself once it gets one.
    Window.onWindowChanged: {
        if (globalDrawer && globalDrawer.T.Overlay.overlay) {
            globalDrawer.visible = globalDrawer.drawerOpen;
        }
        if (contextDrawer && contextDrawer.T.Overlay.overlay) {
            contextDrawer.visible = contextDrawer.drawerOpen;
        }
    }

    Item {
        id: contentItemHolder

        anchors {
            fill: parent
            topMargin: root.controlsVisible ? (root.header ? root.header.height : 0) + (root.menuBar ? root.menuBar.height : 0) : 0
            bottomMargin: root.controlsVisible && root.footer ? root.footer.height : 0
            leftMargin: root.__drawerMargin(root.globalDrawer)
            rightMargin: root.__drawerMargin(root.contextDrawer)
        }
    }

    // Over the whole area of the item's parent, above the item. A layout
    // would give the overlay a cell of its own: there it covers the item.
    Item {
        id: overlayContainer

        parent: root.parent && !(root.parent instanceof Layout) ? root.parent : root
        anchors.fill: parent
        z: 999999

        Item {
            id: overlayRoot
            z: -1
            anchors.fill: parent
        }
    }

    TP.PassiveNotificationsManager {
        id: notificationsObject
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        z: 1
    }
}
