import QtQuick
import org.halvex.torvane.platform
import org.halvex.torvane.primitives

/*!
 * The surface behind cards and sheets: rounded, bordered, softly shadowed, with
 * a thin darker line under its bottom edge. Its fill follows the state of the
 * control it decorates (its parent item).
 */
ShadowedRectangle {
    id: background

    //! Pressed or highlighted parents take `pressedColor`; the drop line hides while pressed.
    property bool clickFeedback: false
    //! Hovered parents take `hoverColor`.
    property bool hoverFeedback: false

    property color defaultColor: Theme.backgroundColor
    property color pressedColor: ColorUtils.tintWithAlpha(defaultColor, Theme.highlightColor, 0.3)
    property color hoverColor: ColorUtils.tintWithAlpha(defaultColor, Theme.highlightColor, 0.1)
    property int borderWidth: 1
    property color borderColor: ColorUtils.linearInterpolation(Theme.backgroundColor, Theme.textColor, Theme.frameContrast)

    // Any parent will do: a state it lacks reads as false.
    // The background reads the state of whatever control it sits in (parent is an Item to qmllint).
    readonly property bool _parentChecked: !!(parent && parent.checked) // qmllint disable type
    readonly property bool _parentDown: !!(parent && parent.down) // qmllint disable type
    readonly property bool _parentHighlighted: !!(parent && parent.highlighted) // qmllint disable type
    readonly property bool _parentHovered: !!(parent && parent.hovered) // qmllint disable type

    color: {
        if (_parentChecked || (clickFeedback && (_parentDown || _parentHighlighted))) {
            return pressedColor;
        }
        if (hoverFeedback && _parentHovered) {
            return hoverColor;
        }
        return defaultColor;
    }

    radius: Units.cornerRadius
    border.width: borderWidth
    border.color: borderColor
    shadow.size: Units.gridUnit
    shadow.color: Qt.rgba(0, 0, 0, 0.05)
    shadow.yOffset: 2

    Rectangle {
        // Drawn beneath the fill, so only the strip below the bottom edge shows.
        anchors {
            left: parent.left
            right: parent.right
            top: parent.top
            topMargin: Math.round(Units.smallSpacing / 4)
        }
        height: background.height
        radius: background.radius
        color: Qt.darker(Qt.rgba(background.Theme.backgroundColor.r,
                                 background.Theme.backgroundColor.g,
                                 background.Theme.backgroundColor.b, 0.6), 1.1)
        z: -1
        visible: !background.clickFeedback || !background._parentDown
    }
}
