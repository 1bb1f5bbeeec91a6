import QtQuick
import org.halvex.torvane.platform

/*!
 * The shell's slide: an animation of y over the long duration, in-out cubic
 * unless a use says otherwise. The page row's layers and the passive
 * notifications move with it as they fade.
 */
NumberAnimation {
    property: "y"
    duration: Units.longDuration
    easing.type: Easing.InOutCubic
}
