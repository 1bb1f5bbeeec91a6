import QtQuick
import org.halvex.torvane as Torvane
import org.halvex.torvane.platform
import org.halvex.torvane.primitives

/*!
 * Glyph of a drawer with its own handle icons: the closed-handle icon
 * cross-fades into the open-handle icon as the drawer opens. Without a drawer
 * it shows nothing.
 */
Item {
    id: root

    property Torvane.OverlayDrawer drawer
    // Accepted like the other glyphs; the icons keep their groups' own colours.
    property color color: Theme.textColor

    readonly property real __position: drawer ? drawer.position : 0
    readonly property DrawerHandle __handle: drawer ? drawer.handle as DrawerHandle : null
    readonly property bool __pressed: !!__handle && __handle.pressed

    function __iconSource(group) {
        if (!group) {
            return "";
        }
        return group.name ? group.name : (group.source !== undefined ? group.source : "");
    }

    height: Units.iconSizes.smallMedium
    width: height
    opacity: 0.8
    // One layer, so that the two icons do not deepen where they overlap; at
    // rest only one icon shows, which looks the same without the layer's
    // offscreen texture and render pass.
    layer.enabled: __position > 0 && __position < 1

    Icon {
        anchors.fill: parent
        source: root.__iconSource(root.drawer ? root.drawer.handleClosedIcon : null)
        color: root.drawer && root.drawer.handleClosedIcon ? root.drawer.handleClosedIcon.color : "transparent"
        opacity: 1 - root.__position
        selected: root.__pressed
    }

    Icon {
        anchors.fill: parent
        source: root.__iconSource(root.drawer ? root.drawer.handleOpenIcon : null)
        color: root.drawer && root.drawer.handleOpenIcon ? root.drawer.handleOpenIcon.color : "transparent"
        opacity: root.__position
        selected: root.__pressed
    }
}
