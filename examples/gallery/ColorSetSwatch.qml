import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.halvex.torvane

// The colours of one colour set, as an item of that set shows them.
Rectangle {
    id: swatch

    property int colorSet: Theme.View
    property string name

    Theme.colorSet: colorSet
    Theme.inherit: false
    color: Theme.backgroundColor
    implicitWidth: column.implicitWidth + 2 * Units.largeSpacing
    implicitHeight: column.implicitHeight + 2 * Units.largeSpacing
    radius: Units.cornerRadius
    border.color: Theme.alternateBackgroundColor

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Units.largeSpacing
        spacing: Units.smallSpacing

        Label {
            text: swatch.name
            color: Theme.textColor
            font.bold: true
        }
        Repeater {
            model: [
                ["text", Theme.textColor],
                ["background", Theme.backgroundColor],
                ["alternate", Theme.alternateBackgroundColor],
                ["highlight", Theme.highlightColor],
                ["highlighted text", Theme.highlightedTextColor],
                ["link", Theme.linkColor],
                ["positive", Theme.positiveTextColor],
                ["neutral", Theme.neutralTextColor],
                ["negative", Theme.negativeTextColor],
                ["hover", Theme.hoverColor],
                ["focus", Theme.focusColor]
            ]
            delegate: RowLayout {
                required property var modelData
                spacing: Units.smallSpacing
                Rectangle {
                    implicitWidth: Units.iconSizes.small
                    implicitHeight: Units.iconSizes.small
                    color: parent.modelData[1]
                    border.color: Theme.textColor
                    border.width: 1
                }
                Label {
                    text: parent.modelData[0]
                    color: Theme.textColor
                    font: Theme.smallFont
                }
            }
        }
    }
}
