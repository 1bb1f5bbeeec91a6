import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.halvex.torvane
import gallery

ColumnLayout {
    readonly property string title: qsTr("Theme colour sets")
    spacing: Units.largeSpacing

    Flow {
        Layout.fillWidth: true
        spacing: Units.largeSpacing

        Repeater {
            model: [
                [Theme.View, "View"], [Theme.Window, "Window"], [Theme.Button, "Button"],
                [Theme.Selection, "Selection"], [Theme.Tooltip, "Tooltip"],
                [Theme.Complementary, "Complementary"], [Theme.Header, "Header"]
            ]
            delegate: ColorSetSwatch {
                required property var modelData
                colorSet: modelData[0]
                name: modelData[1]
            }
        }
    }

    // Inheritance: the inner item sets nothing and follows the Complementary
    // colours of its ancestor, except for the one colour it overrides.
    Rectangle {
        Layout.fillWidth: true
        Layout.maximumWidth: 420
        Layout.preferredHeight: 110
        Theme.colorSet: Theme.Complementary
        Theme.inherit: false
        color: Theme.backgroundColor
        radius: Units.cornerRadius

        Label {
            x: Units.largeSpacing
            y: Units.largeSpacing
            text: qsTr("Complementary set, inherited below")
            color: Theme.textColor
        }
        Rectangle {
            x: Units.largeSpacing
            y: 40
            width: parent.width - 2 * Units.largeSpacing
            height: 56
            color: Theme.alternateBackgroundColor
            radius: Units.cornerRadius
            Label {
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 2 * Units.smallSpacing)
                elide: Text.ElideRight
                text: qsTr("Nested item: inherited text, custom highlight")
                color: parent.Theme.textColor
                Theme.highlightColor: "#e91e63"
                Rectangle {
                    anchors.top: parent.bottom
                    width: parent.width
                    height: 3
                    color: parent.Theme.highlightColor
                }
            }
        }
    }
}
