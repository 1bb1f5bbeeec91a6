import QtQuick
import org.halvex.torvane.platform

/*!
 * Glyph of a menu drawer's handle: three bars while closed, morphing into a
 * cross as the drawer opens. The bars are drawn into an inner square a small
 * spacing inside every side.
 */
DrawerGlyph {
    id: root

    Item {
        id: square

        readonly property int thickness: 2
        readonly property real drawerPosition: root.drawer ? root.drawer.position : 0
        // Outer bars grow to the square's diagonal.
        readonly property real outerWidth: (1 - drawerPosition) * width + drawerPosition * Math.sqrt(2 * width * width)

        anchors.fill: parent
        anchors.margins: Units.smallSpacing

        Rectangle {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: -square.thickness / 2 * square.drawerPosition
            antialiasing: square.drawerPosition !== 0
            transformOrigin: Item.Right
            width: square.outerWidth
            height: square.thickness
            rotation: -45 * square.drawerPosition
            color: root.color
        }

        Rectangle {
            anchors.centerIn: parent
            width: square.width - square.width * square.drawerPosition
            height: square.thickness
            color: root.color
        }

        Rectangle {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: -square.thickness / 2 * square.drawerPosition
            antialiasing: square.drawerPosition !== 0
            transformOrigin: Item.Right
            width: square.outerWidth
            height: square.thickness
            rotation: 45 * square.drawerPosition
            color: root.color
        }
    }
}
