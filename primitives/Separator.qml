import QtQuick
import org.halvex.torvane.platform as Platform

/*
 * A thin rule in the frame colour of its theme: stretch it in a layout or
 * anchor its sides to make a horizontal or vertical line.
 */
Rectangle {
    id: separator

    enum Weight {
        Light,
        Normal
    }

    property int weight: Separator.Weight.Normal

    implicitWidth: 1
    implicitHeight: 1

    Accessible.role: Accessible.Separator

    color: Platform.ColorUtils.linearInterpolation(Platform.Theme.backgroundColor,
                                                   Platform.Theme.textColor,
                                                   weight === Separator.Weight.Light ? Platform.Theme.lightFrameContrast : Platform.Theme.frameContrast)
}
