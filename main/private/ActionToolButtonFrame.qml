import QtQuick
import QtQuick.Templates as T
import org.halvex.torvane.platform

/*!
 * The frame of a raised tool button. Styles frame a tool button only while it
 * is hovered or pressed (Fusion, Material): a raised one keeps this frame at
 * rest, beneath the style's own.
 */
Rectangle {
    //! The button framed.
    property T.Button button: null

    z: -2
    anchors.fill: parent
    visible: button ? !button.flat : false
    radius: Units.cornerRadius
    color: button ? button.palette.button : "transparent"
    border.width: 1
    border.color: button ? button.palette.mid : "transparent"
}
