import QtQuick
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

    // The background reads the state of whatever control it sits in (parent is an Item to qmllint).
    color: parent.down ? pressedColor : parent.checked ? checkedColor : defaultColor // qmllint disable type
    border.color: parent.down ? pressedBorderColor : parent.checked ? checkedBorderColor : defaultBorderColor // qmllint disable type
    border.width: 1
    radius: Units.cornerRadius
}
