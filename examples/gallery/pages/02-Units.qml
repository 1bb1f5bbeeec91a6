import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.halvex.torvane

// The fixed units drawn at their real size, beside the colour sets laid out
// with them, or above them when the page is too narrow for both.
GridLayout {
    id: page

    readonly property string title: qsTr("Units and icon sizes")

    columns: width >= units.implicitWidth + colorSets.implicitWidth + columnSpacing ? 2 : 1
    columnSpacing: Units.gridUnit * 2
    rowSpacing: Units.gridUnit * 2

    ColumnLayout {
        id: units
        Layout.alignment: Qt.AlignTop
        Layout.fillWidth: true
        spacing: Units.largeSpacing

        Label {
            text: qsTr("Spacings")
            font.bold: true
            color: Theme.textColor
        }
        Repeater {
            model: [
                ["smallSpacing", Units.smallSpacing],
                ["mediumSpacing", Units.mediumSpacing],
                ["largeSpacing", Units.largeSpacing],
                ["gridUnit", Units.gridUnit]
            ]
            delegate: RowLayout {
                required property var modelData
                spacing: Units.largeSpacing

                // Two blocks held apart by the spacing itself.
                Row {
                    Layout.preferredWidth: Units.gridUnit * 5
                    spacing: parent.modelData[1]
                    Repeater {
                        model: 2
                        delegate: Rectangle {
                            width: Units.gridUnit
                            height: Units.gridUnit
                            radius: Units.cornerRadius / 2
                            color: Theme.highlightColor
                        }
                    }
                }
                Label {
                    text: qsTr("%1: %2 px").arg(parent.modelData[0]).arg(parent.modelData[1])
                    color: Theme.textColor
                }
            }
        }

        Label {
            Layout.topMargin: Units.largeSpacing
            text: qsTr("Durations")
            font.bold: true
            color: Theme.textColor
        }
        Repeater {
            model: [
                ["veryShortDuration", Units.veryShortDuration],
                ["shortDuration", Units.shortDuration],
                ["longDuration", Units.longDuration],
                ["veryLongDuration", Units.veryLongDuration],
                ["toolTipDelay", Units.toolTipDelay],
                ["humanMoment", Units.humanMoment]
            ]
            delegate: RowLayout {
                id: duration
                required property var modelData
                Layout.fillWidth: true
                spacing: Units.largeSpacing

                // Drawn as a bar on a scale of two seconds, at most one pixel
                // for every five milliseconds.
                Item {
                    Layout.fillWidth: true
                    Layout.maximumWidth: 400
                    Layout.preferredHeight: Units.smallSpacing * 2
                    Rectangle {
                        width: parent.width * Math.min(1, duration.modelData[1] / 2000)
                        height: parent.height
                        radius: height / 2
                        color: Theme.highlightColor
                    }
                }
                Label {
                    text: qsTr("%1: %2 ms").arg(parent.modelData[0]).arg(parent.modelData[1])
                    color: Theme.textColor
                }
            }
        }

        Label {
            Layout.topMargin: Units.largeSpacing
            text: qsTr("Icon sizes")
            font.bold: true
            color: Theme.textColor
        }
        Flow {
            Layout.fillWidth: true
            spacing: Units.largeSpacing
            Repeater {
                model: [
                    ["small", Units.iconSizes.small],
                    ["smallMedium", Units.iconSizes.smallMedium],
                    ["medium", Units.iconSizes.medium],
                    ["large", Units.iconSizes.large],
                    ["huge", Units.iconSizes.huge],
                    ["enormous", Units.iconSizes.enormous],
                    ["sizeForLabels", Units.iconSizes.sizeForLabels]
                ]
                delegate: Column {
                    id: iconSize
                    required property var modelData
                    spacing: Units.smallSpacing

                    // The boxes stand on one line, the largest one's foot.
                    Item {
                        width: 1
                        height: Math.max(0, Units.iconSizes.enormous - iconSize.modelData[1])
                    }
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: iconSize.modelData[1]
                        height: iconSize.modelData[1]
                        color: Theme.alternateBackgroundColor
                        border.color: Theme.highlightColor
                        border.width: 1
                    }
                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("%1\n%2 px").arg(iconSize.modelData[0]).arg(iconSize.modelData[1])
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.textColor
                    }
                }
            }
        }
        Label {
            text: qsTr("roundedIconSize: 20 → %1, 40 → %2, 100 → %3")
                .arg(Units.iconSizes.roundedIconSize(20))
                .arg(Units.iconSizes.roundedIconSize(40))
                .arg(Units.iconSizes.roundedIconSize(100))
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            color: Theme.textColor
        }
    }

    ColumnLayout {
        id: colorSets
        Layout.alignment: Qt.AlignTop
        spacing: Units.largeSpacing

        Label {
            text: qsTr("Colour sets, with cornerRadius %1 px").arg(Units.cornerRadius)
            font.bold: true
            color: Theme.textColor
        }
        Repeater {
            model: [
                [Theme.View, "View"], [Theme.Window, "Window"], [Theme.Button, "Button"],
                [Theme.Selection, "Selection"], [Theme.Tooltip, "Tooltip"],
                [Theme.Complementary, "Complementary"], [Theme.Header, "Header"]
            ]
            delegate: Rectangle {
                id: colorSetTile
                required property var modelData

                Theme.colorSet: modelData[0]
                Theme.inherit: false
                implicitWidth: Units.gridUnit * 20
                implicitHeight: row.implicitHeight + 2 * Units.largeSpacing
                radius: Units.cornerRadius
                color: Theme.backgroundColor
                border.color: Theme.alternateBackgroundColor

                RowLayout {
                    id: row
                    anchors.fill: parent
                    anchors.margins: Units.largeSpacing
                    spacing: Units.mediumSpacing

                    Repeater {
                        model: [Units.iconSizes.small, Units.iconSizes.smallMedium, Units.iconSizes.medium]
                        delegate: Rectangle {
                            required property int modelData
                            Layout.alignment: Qt.AlignVCenter
                            implicitWidth: modelData
                            implicitHeight: modelData
                            radius: Units.cornerRadius / 2
                            color: Theme.highlightColor
                        }
                    }
                    Label {
                        Layout.fillWidth: true
                        Layout.leftMargin: Units.smallSpacing
                        text: colorSetTile.modelData[1]
                        color: Theme.textColor
                    }
                    Label {
                        text: qsTr("link")
                        color: Theme.linkColor
                    }
                    Rectangle {
                        implicitWidth: Units.iconSizes.smallMedium
                        implicitHeight: Units.iconSizes.smallMedium
                        radius: width / 2
                        color: Theme.positiveTextColor
                    }
                    Rectangle {
                        implicitWidth: Units.iconSizes.smallMedium
                        implicitHeight: Units.iconSizes.smallMedium
                        radius: width / 2
                        color: Theme.negativeTextColor
                    }
                }
            }
        }
    }

}
