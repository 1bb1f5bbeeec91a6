import QtQuick
import QtQuick.Templates as T
import org.halvex.torvane.templates.private as P

/*!
 * Drawer base: the open state the application writes, the handle and its
 * visibility. Stand-in until the drawer templates are built: members only.
 */
T.Drawer {
    id: root

    //! Open state; once the drawer has completed, writing it opens or closes the drawer.
    property bool drawerOpen: false
    property bool handleVisible: {
        const window = typeof applicationWindow === "function" ? applicationWindow() : null;
        return window ? window.controlsVisible : true;
    }
    readonly property Item handle: P.DrawerHandle {
        drawer: root
    }

    property bool __completed: false

    onDrawerOpenChanged: {
        if (!__completed) {
            return;
        }
        if (drawerOpen && !visible) {
            open();
        } else if (!drawerOpen && visible) {
            close();
        }
    }
    onClosed: drawerOpen = false
    onOpened: drawerOpen = true

    Component.onCompleted: {
        __completed = true;
        if (drawerOpen) {
            open();
        }
    }
}
