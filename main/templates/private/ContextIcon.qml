import QtQuick
import org.halvex.torvane.platform

/*!
 * Glyph of a context drawer's handle: three dots in a column while closed,
 * turning into a cross around the middle dot as the drawer opens. The pieces
 * are drawn into an inner square a small spacing inside every side.
 */
DrawerGlyph {
    id: root

    property int thickness: 2
    property real position: drawer ? drawer.position : 0

    width: Units.iconSizes.smallMedium

    Item {
        id: square

        // Outer pieces stretch from a dot to the square's diagonal.
        readonly property real outerWidth: (1 - root.position) * root.thickness + root.position * Math.sqrt(2 * width * width)

        anchors.fill: parent
        anchors.margins: Units.smallSpacing

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: (square.height / 2 - root.thickness / 2) * root.position
            antialiasing: root.position !== 0
            transformOrigin: Item.Center
            width: square.outerWidth
            height: root.thickness
            rotation: 45 * root.position
            color: root.color
        }

        Rectangle {
            anchors.centerIn: parent
            width: root.thickness
            height: root.thickness
            color: root.color
        }

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: (square.height / 2 - root.thickness / 2) * root.position
            antialiasing: root.position !== 0
            transformOrigin: Item.Center
            width: square.outerWidth
            height: root.thickness
            rotation: -45 * root.position
            color: root.color
        }
    }
}
