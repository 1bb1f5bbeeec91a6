import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.halvex.torvane
import org.halvex.torvane.templates.private as TP

/*!
 * The top-level window of an application: it holds the page stack (any item),
 * the global and context drawers, the chrome flag, the wide-screen flag, the
 * standard quit action and the passive notifications, and it shifts its
 * content beside drawers that are docked rather than modal.
 *
 * Components reach the window through the function applicationWindow().
 */
QQC2.ApplicationWindow {
    id: root

    //! The container of the pages; it is moved into the window's content item.
    property Item pageStack
    //! Whether the standard chrome shows: drawer handles, application header, footer tool bars.
    property bool controlsVisible: true
    // Typed by the Controls drawer every framework drawer derives from: a
    // drawer file that reaches its base through its own directory rather than
    // the module import has a type of its own, which a property of the
    // framework type would refuse.
    property T.Drawer globalDrawer
    property T.Drawer contextDrawer
    //! Whether the window counts as wide (a desktop, or a tablet in landscape).
    property bool wideScreen: width >= Units.gridUnit * 60
    //! The layer above all content, where popups live.
    readonly property Item overlay: T.Overlay.overlay
    //! Closes the window; its shortcut, the platform's quit key, works also
    //! while the action is shown in no control.
    // The action's own shortcut is the only grab of the key: a second one (a
    // Shortcut of the window) would make every press ambiguous, and one with
    // application context would also match in hidden and in other windows.
    readonly property Action quitAction: Action {
        text: qsTr("Quit")
        icon.name: "application-exit"
        shortcut: StandardKey.Quit
        onTriggered: root.close()
    }

    // The page stack this file's rules follow. A window type that fixes its
    // page stack through a read-only alias binds this to the same item: the
    // alias hides the pageStack property above from this file's bindings.
    property Item __pageStackItem: pageStack

    function applicationWindow() {
        return root;
    }

    //! Shows a passive notification; timeout is "short", "long" or milliseconds.
    function showPassiveNotification(message, timeout, actionText, callBack) {
        notificationsManager.showNotification(message, timeout, actionText, callBack);
    }

    //! Removes the notification at index, 0 being the oldest.
    function hidePassiveNotification(index = 0) {
        notificationsManager.hideNotification(index);
    }

    function __followContent(chrome) {
        // The chrome lies in the content item: it keeps its place in the window
        // while the content moves aside.
        if (chrome) {
            chrome.x = Qt.binding(() => -root.contentItem.x);
        }
    }

    function __adoptDrawer(drawer) {
        if (drawer) {
            drawer.parent = Qt.binding(() => root.overlay);
        }
    }

    function __globalDrawerMargin() {
        const drawer = globalDrawer;
        if (!drawer || drawer.modal) {
            return 0;
        }
        // A drawer docked as the page row's sidebar already has its room there.
        const row = __pageStackItem as PageRow;
        if (row && row.leftSidebar === drawer) {
            return 0;
        }
        return drawer.width * drawer.position;
    }

    color: Theme.backgroundColor
    visible: true
    // Bindings only until completion: a size the window system or the user
    // gives later stays.
    width: Settings.isMobile ? Units.gridUnit * 30 : Units.gridUnit * 55
    height: Settings.isMobile ? Units.gridUnit * 45 : Units.gridUnit * 40

    LayoutMirroring.enabled: TP.ApplicationDirection.rightToLeft
    LayoutMirroring.childrenInherit: true

    contentItem.z: 1
    contentItem.anchors.left: contentItem.parent.left
    contentItem.anchors.right: contentItem.parent.right
    contentItem.anchors.leftMargin: __globalDrawerMargin()
    contentItem.anchors.rightMargin: contextDrawer && !contextDrawer.modal ? contextDrawer.width * contextDrawer.position : 0

    onMenuBarChanged: __followContent(menuBar)
    onHeaderChanged: __followContent(header)
    onFooterChanged: __followContent(footer)
    onGlobalDrawerChanged: __adoptDrawer(globalDrawer)
    onContextDrawerChanged: __adoptDrawer(contextDrawer)
    onPageStackChanged: {
        if (pageStack) {
            pageStack.parent = contentItem;
        }
    }

    Component.onCompleted: {
        width = width;
        height = height;
        __followContent(menuBar);
        __followContent(header);
        __followContent(footer);
        __adoptDrawer(globalDrawer);
        __adoptDrawer(contextDrawer);
        if (pageStack) {
            pageStack.parent = contentItem;
        }
    }

    TP.PassiveNotificationsManager {
        id: notificationsManager
        anchors {
            bottom: parent.bottom
            horizontalCenter: parent.horizontalCenter
        }
        z: 1
    }
}
