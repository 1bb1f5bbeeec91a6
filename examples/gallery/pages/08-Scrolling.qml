import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.halvex.torvane

// Side by side while there is room, else one above the other.
GridLayout {
    id: page

    readonly property string title: qsTr("Colours and scrolling")

    columns: width >= Units.gridUnit * 34 ? 3 : 1
    columnSpacing: Units.gridUnit
    rowSpacing: Units.gridUnit

    // A palette taken from the rendered look of an item.
    ColumnLayout {
        Layout.alignment: Qt.AlignTop
        spacing: Units.smallSpacing

        Rectangle {
            id: artwork
            Layout.preferredWidth: 240
            Layout.preferredHeight: 160
            radius: Units.cornerRadius
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: "#1d5fa8" }
                GradientStop { position: 0.6; color: "#3aa0c8" }
                GradientStop { position: 1.0; color: "#f0c43c" }
            }
            Rectangle {
                x: 30; y: 70
                width: 70; height: 70
                radius: 35
                color: "#d8432c"
            }
            Rectangle {
                x: 150; y: 20
                width: 60; height: 40
                radius: Units.cornerRadius
                color: "#6a2d8c"
            }
        }

        ImageColors {
            id: colors
            source: artwork
        }

        Label {
            text: colors.palette.length > 0 ? qsTr("%n colours found", "", colors.palette.length) : qsTr("Analysing…")
            color: Theme.textColor
        }

        Flow {
            Layout.preferredWidth: 240
            spacing: Units.smallSpacing

            Repeater {
                model: colors.palette
                delegate: Rectangle {
                    id: swatch
                    required property var modelData
                    width: 56
                    height: 40
                    radius: Units.cornerRadius
                    color: modelData.color
                    Label {
                        anchors.centerIn: parent
                        text: Math.round(swatch.modelData.ratio * 100) + "%"
                        color: swatch.modelData.contrastColor
                    }
                }
            }
        }

        Rectangle {
            Layout.preferredWidth: 240
            Layout.preferredHeight: 36
            radius: Units.cornerRadius
            color: colors.background
            border.color: colors.highlight
            border.width: 2
            Label {
                anchors.centerIn: parent
                text: qsTr("Foreground on background")
                color: colors.foreground
            }
        }
    }

    // A list scrolled by the wheel and the keyboard in fixed steps.
    Rectangle {
        Layout.alignment: Qt.AlignTop
        Layout.preferredWidth: 320
        Layout.maximumWidth: page.width
        Layout.preferredHeight: 260
        color: Theme.alternateBackgroundColor
        radius: Units.cornerRadius
        clip: true

        Flickable {
            id: flick
            anchors.fill: parent
            anchors.margins: Units.smallSpacing
            contentWidth: width
            contentHeight: lines.implicitHeight
            focus: true
            ScrollBar.vertical: ScrollBar {}

            Rectangle {
                width: Units.smallSpacing
                height: lines.height
                color: colors.highlight
            }
            Label {
                id: lines
                x: Units.largeSpacing
                width: flick.width - x
                wrapMode: Text.WordWrap
                lineHeight: 1.4
                color: Theme.textColor
                text: Array.from({ length: 40 }, (_, index) => qsTr("Line %1 of 40: a notch scrolls three lines").arg(index + 1)).join("\n")
            }
        }

        WheelHandler {
            target: flick
            keyNavigationEnabled: true
            filterMouseEvents: true
        }
    }

    Item {
        Layout.fillWidth: true
    }
}
