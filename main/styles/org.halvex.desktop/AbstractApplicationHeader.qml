import QtQuick
import org.halvex.torvane
import org.halvex.torvane.templates as T

/*!
 * The application header of the desktop style: a flat bar with a separator line
 * towards the content in place of a shadow.
 */
T.AbstractApplicationHeader {
    id: header

    Theme.inherit: false
    Theme.colorSet: Theme.Header

    background: Rectangle {
        color: Theme.backgroundColor

        Separator {
            // Along the edge that meets the content: the bottom of a header at
            // the top, the top of one that has moved down. Placed by y rather
            // than by switching anchors, which would stretch it over the bar
            // for an instant and keep that height.
            anchors {
                left: parent.left
                right: parent.right
            }
            y: header.y <= 0 ? parent.height - height : 0
            visible: header.separatorVisible
                     && (!header.page || !header.page.header || !header.page.header.visible
                         || header.page.header.toString().indexOf("ToolBar") === -1)
        }
    }
}
