import QtQuick
import QtQuick.Templates as T
import org.halvex.torvane.platform

/*!
 * The chip's background: a rounded, framed fill that marks pressed and
 * checked chips. Its colours always come from the Header colour set.
 */
Rectangle {
    id: background

    // Qt.alpha sets the alpha, whatever the highlight colour's own.
    property color defaultColor: Theme.backgroundColor
    property color pressedColor: Qt.alpha(Theme.highlightColor, 0.3)
    property color checkedColor: Qt.alpha(Theme.highlightColor, 0.2)
    property color defaultBorderColor: ColorUtils.linearInterpolation(Theme.backgroundColor, Theme.textColor, Theme.frameContrast)
    property color checkedBorderColor: Qt.alpha(Theme.highlightColor, 0.9)
    property color pressedBorderColor: Qt.alpha(Theme.highlightColor, 0.7)

    Theme.colorSet: Theme.Header
    Theme.inherit: false

    // The chip it is the background of; any other parent shows the default colours.
    readonly property T.AbstractButton __chip: parent as T.AbstractButton

    color: !__chip ? defaultColor : __chip.down ? pressedColor : __chip.checked ? checkedColor : defaultColor
    border.color: !__chip ? defaultBorderColor
        : __chip.down ? pressedBorderColor : __chip.checked ? checkedBorderColor : defaultBorderColor
    border.width: 1
    radius: Units.cornerRadius
}
