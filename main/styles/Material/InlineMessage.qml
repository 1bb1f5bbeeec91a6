import QtQuick
import org.halvex.torvane
import org.halvex.torvane.templates as T

/*!
 * An inline message on a rounded, shadowed card in its type's colour, the same
 * wherever it stands.
 */
T.InlineMessage {
    id: root

    padding: 1 + Units.smallSpacing

    background: ShadowedRectangle {
        color: root._typeColor
        radius: Units.cornerRadius
        shadow.size: 12
        shadow.xOffset: 0
        shadow.yOffset: 1
        shadow.color: Qt.rgba(0, 0, 0, 0.5)

        Rectangle {
            id: bgFillRect

            anchors.fill: parent
            anchors.margins: 1
            color: Theme.backgroundColor
            radius: parent.radius

            Rectangle {
                anchors.fill: parent
                color: root._typeColor
                opacity: 0.20
                radius: bgFillRect.radius
            }
        }
    }
}
