import QtQuick
import QtQuick.Templates as T
import org.halvex.torvane.platform

/*!
 * The handle of a drawer. Stand-in until the drawers are built: it only tells
 * which anchor of the global toolbar it belongs to, and takes that anchor's size.
 */
Item {
    id: handle

    property T.Drawer drawer

    readonly property Item handleAnchor: {
        const window = typeof applicationWindow === "function" ? applicationWindow() : null;
        if (!window || !window.pageStack || !window.pageStack.globalToolBar || !drawer) {
            return null;
        }
        const toolBar = window.pageStack.globalToolBar;
        const mirrored = drawer.mirrored === true;
        const leading = (drawer.edge === Qt.LeftEdge && !mirrored) || (drawer.edge === Qt.RightEdge && mirrored);
        return leading ? toolBar.leftHandleAnchor : toolBar.rightHandleAnchor;
    }

    parent: drawer ? drawer.parent : null
    visible: false
    width: handleAnchor && handleAnchor.visible ? handleAnchor.width : Units.iconSizes.smallMedium + 2 * Units.smallSpacing
    height: handleAnchor && handleAnchor.visible ? handleAnchor.height : width
}
