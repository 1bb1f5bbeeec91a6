import QtQuick
import org.halvex.torvane.platform

/*!
 * The shell's fade: an animation of opacity over the long duration, in-out
 * cubic unless a use says otherwise; each use gives from and to. The page
 * row's layers and edge stacks and the passive notifications fade with it.
 */
NumberAnimation {
    property: "opacity"
    duration: Units.longDuration
    easing.type: Easing.InOutCubic
}
