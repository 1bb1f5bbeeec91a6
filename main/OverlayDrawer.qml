import QtQuick
import org.halvex.torvane.templates as T

/*!
 * The framework's drawer. Stand-in until the drawers are built: members only.
 */
T.OverlayDrawer {
    id: root

    drawerOpen: !modal
    handleVisible: {
        const window = typeof applicationWindow === "function" ? applicationWindow() : null;
        return interactive && (modal || !drawerOpen) && (window ? window.controlsVisible : true);
    }
}
