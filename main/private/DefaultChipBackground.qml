import QtQuick
import QtQuick.Templates as T
import org.halvex.torvane.platform

/*!
 * The chip's background: a rounded, framed fill that marks pressed and
 * checked chips. Its colours always come from the Header colour set.
 */
Rectangle {
    id: background

    function _highlightWithAlpha(alpha) {
        const c = Theme.highlightColor;
        return Qt.rgba(c.r, c.g, c.b, alpha);
    }

    property color defaultColor: Theme.backgroundColor
    property color pressedColor: _highlightWithAlpha(0.3)
    property color checkedColor: _highlightWithAlpha(0.2)
    property color defaultBorderColor: ColorUtils.linearInterpolation(Theme.backgroundColor, Theme.textColor, Theme.frameContrast)
    property color checkedBorderColor: _highlightWithAlpha(0.9)
    property color pressedBorderColor: _highlightWithAlpha(0.7)

    Theme.colorSet: Theme.Header
    Theme.inherit: false

    // The chip it is the background of; any other parent shows the default colours.
    readonly property T.AbstractButton __chip: parent as T.AbstractButton
    readonly property bool __down: !!__chip && __chip.down
    readonly property bool __checked: !!__chip && __chip.checked

    color: __down ? pressedColor : __checked ? checkedColor : defaultColor
    border.color: __down ? pressedBorderColor : __checked ? checkedBorderColor : defaultBorderColor
    border.width: 1
    radius: Units.cornerRadius
}
