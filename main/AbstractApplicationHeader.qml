import QtQuick
import org.halvex.torvane
import org.halvex.torvane.templates as T

/*!
 * The application header as drawn: the header colours, a background and a
 * shadow over the content below it. The shadow gives way while the current page
 * shows a tool bar of its own, which draws its own edge.
 */
T.AbstractApplicationHeader {
    id: header

    Theme.inherit: false
    Theme.colorSet: Theme.Header

    background: Rectangle {
        color: Theme.backgroundColor

        Behavior on opacity {
            OpacityAnimator {
                duration: Units.longDuration
                easing.type: Easing.InOutQuad
            }
        }

        EdgeShadow {
            id: shadow

            visible: header.separatorVisible
            anchors {
                left: parent.left
                right: parent.right
                top: parent.bottom
            }
            edge: Qt.TopEdge
            opacity: !header.page || !header.page.header || header.page.header.toString().indexOf("ToolBar") === -1 ? 1 : 0

            Behavior on opacity {
                OpacityAnimator {
                    duration: Units.longDuration
                    easing.type: Easing.InOutQuad
                }
            }
        }
    }
}
