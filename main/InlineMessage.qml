import QtQuick
import org.halvex.torvane
import org.halvex.torvane.templates as T

/*!
 * An inline message framed and tinted in its type's colour. Inside the content
 * it is framed on all sides; in a header or footer only a line separates it
 * from the content.
 */
T.InlineMessage {
    id: root

    leftPadding: bgFillRect.anchors.leftMargin + Units.smallSpacing
    topPadding: bgFillRect.anchors.topMargin + Units.smallSpacing
    rightPadding: bgFillRect.anchors.rightMargin + Units.smallSpacing
    bottomPadding: bgFillRect.anchors.bottomMargin + Units.smallSpacing

    background: Rectangle {
        id: bgBorderRect

        color: root._typeColor
        radius: root.position === T.InlineMessage.Position.Inline ? Units.cornerRadius : 0

        Rectangle {
            id: bgFillRect

            anchors.fill: parent
            anchors.leftMargin: root.position === T.InlineMessage.Position.Inline ? 1 : 0
            anchors.topMargin: root.position === T.InlineMessage.Position.Header ? 0 : 1
            anchors.rightMargin: root.position === T.InlineMessage.Position.Inline ? 1 : 0
            anchors.bottomMargin: root.position === T.InlineMessage.Position.Footer ? 0 : 1

            color: Theme.backgroundColor
            radius: bgBorderRect.radius * 0.60

            Rectangle {
                anchors.fill: parent
                color: root._typeColor
                opacity: 0.20
                radius: bgFillRect.radius
            }
        }
    }
}
