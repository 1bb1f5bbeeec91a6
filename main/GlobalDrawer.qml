import QtQuick
import QtQuick.Templates as T
import org.halvex.torvane.platform

/*!
 * The application's drawer of top-level actions. Stand-in until the drawers are
 * built: members only.
 */
OverlayDrawer {
    id: root

    //! On desktop platforms the drawer is then disabled and the global toolbar shows its actions as a menu.
    property bool isMenu: false
    property list<T.Action> actions

    enabled: !isMenu || Settings.isMobile
    handleVisible: {
        const window = typeof applicationWindow === "function" ? applicationWindow() : null;
        if ((!modal && drawerOpen) || (window && !window.controlsVisible)) {
            return false;
        }
        return !isMenu || Settings.isMobile;
    }
}
