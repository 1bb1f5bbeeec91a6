import QtQuick
import org.halvex.torvane.platform

/*!
 * A soft shadow along one edge of a piece of content. `edge` names the edge of
 * the content the shadow falls on: the gradient is darkest along that side of
 * this item and fades towards the opposite side.
 */
Item {
    id: shadow

    property int edge: Qt.LeftEdge
    property int radius: Math.trunc(Units.cornerRadius)

    implicitWidth: radius
    implicitHeight: radius

    Rectangle {
        // Drawn as a top-edge gradient and rotated into place, so a side shadow
        // swaps its width and height before turning.
        readonly property bool sideways: shadow.edge === Qt.LeftEdge || shadow.edge === Qt.RightEdge

        x: (shadow.width - width) / 2
        y: (shadow.height - height) / 2
        width: sideways ? shadow.height : shadow.width
        height: sideways ? shadow.width : shadow.height
        rotation: {
            switch (shadow.edge) {
            case Qt.LeftEdge:
                return 270;
            case Qt.RightEdge:
                return 90;
            case Qt.BottomEdge:
                return 180;
            default:
                return 0;
            }
        }
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.rgba(0, 0, 0, 0.25) }
            GradientStop { position: 0.20; color: Qt.rgba(0, 0, 0, 0.1) }
            GradientStop { position: 0.35; color: Qt.rgba(0, 0, 0, 0.02) }
            GradientStop { position: 1.0; color: "transparent" }
        }
    }
}
