import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.halvex.torvane

// Cards drawn with shadowed rectangles: one quad each, corners, border and
// shadow computed on the GPU.
Flow {
    id: page

    readonly property string title: qsTr("Cards")

    spacing: Units.gridUnit
    padding: Units.largeSpacing

    component CardText: ColumnLayout {
        property alias heading: headingLabel.text
        property alias body: bodyLabel.text

        anchors.fill: parent
        anchors.margins: Units.largeSpacing
        spacing: Units.smallSpacing

        Label {
            id: headingLabel
            font.bold: true
            color: Theme.textColor
        }
        Label {
            id: bodyLabel
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            color: Theme.textColor
            opacity: 0.7
        }
        Item {
            Layout.fillHeight: true
        }
    }

    ShadowedRectangle {
        width: Units.gridUnit * 13
        height: Units.gridUnit * 8
        Theme.colorSet: Theme.View
        Theme.inherit: false
        color: Theme.backgroundColor
        radius: Units.cornerRadius
        border.width: 1
        border.color: ColorUtils.linearInterpolation(Theme.backgroundColor, Theme.textColor, Theme.frameContrast)
        shadow.size: Units.largeSpacing
        shadow.yOffset: 2
        shadow.color: Qt.rgba(0, 0, 0, 0.2)

        CardText {
            heading: qsTr("Plain card")
            body: qsTr("A frame-coloured border and a soft shadow below.")
        }
    }

    ShadowedRectangle {
        width: Units.gridUnit * 13
        height: Units.gridUnit * 8
        Theme.colorSet: Theme.View
        Theme.inherit: false
        color: Theme.backgroundColor
        radius: Units.cornerRadius * 2
        border.width: 2
        border.color: Theme.highlightColor
        shadow.size: Units.gridUnit
        shadow.yOffset: 4
        shadow.color: Qt.rgba(Theme.highlightColor.r, Theme.highlightColor.g, Theme.highlightColor.b, 0.45)

        CardText {
            heading: qsTr("Selected card")
            body: qsTr("A highlight border with a shadow in the highlight colour.")
        }
    }

    ShadowedRectangle {
        width: Units.gridUnit * 13
        height: Units.gridUnit * 8
        Theme.colorSet: Theme.Complementary
        Theme.inherit: false
        color: Theme.backgroundColor
        radius: Units.gridUnit
        corners.topLeftRadius: 0
        corners.bottomRightRadius: Units.gridUnit * 2
        shadow.size: Units.largeSpacing
        shadow.xOffset: 3
        shadow.yOffset: 3
        shadow.color: Qt.rgba(0, 0, 0, 0.35)

        CardText {
            heading: qsTr("Per-corner radii")
            body: qsTr("A sharp top-left corner, a wide bottom-right one.")
        }
    }

    // A textured card: the picture is a live item, drawn through the card's
    // rounded shape instead of on its own.
    Item {
        width: Units.gridUnit * 13
        height: Units.gridUnit * 8

        Item {
            id: picture
            anchors.fill: parent

            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0.0; color: "#1e88e5" }
                    GradientStop { position: 1.0; color: "#8e24aa" }
                }
            }
            Repeater {
                model: 6
                delegate: Rectangle {
                    required property int index
                    x: parent.width * (0.08 + 0.15 * index)
                    y: parent.height * (index % 2 === 0 ? 0.15 : 0.4)
                    width: parent.height * 0.3
                    height: width
                    radius: width / 2
                    color: Qt.rgba(1, 1, 1, 0.2 + 0.1 * index)
                }
            }
        }

        ShadowedTexture {
            anchors.fill: parent
            radius: Units.gridUnit
            corners.topRightRadius: 0
            border.width: 1
            border.color: Qt.rgba(0, 0, 0, 0.3)
            shadow.size: Units.largeSpacing
            shadow.yOffset: 2
            shadow.color: Qt.rgba(0, 0, 0, 0.3)
            source: ShaderEffectSource {
                sourceItem: picture
                hideSource: true
            }

            Label {
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                anchors.margins: Units.largeSpacing
                text: qsTr("Textured card")
                color: "white"
                font.bold: true
            }
        }
    }

    ShadowedRectangle {
        width: Units.gridUnit * 13
        height: Units.gridUnit * 8
        Theme.colorSet: Theme.Window
        Theme.inherit: false
        color: Theme.alternateBackgroundColor
        radius: Units.cornerRadius
        border.width: 1
        border.color: ColorUtils.linearInterpolation(Theme.backgroundColor, Theme.textColor, Theme.frameContrast)
        shadow.size: Units.gridUnit
        renderType: ShadowedRectangle.LowQuality

        CardText {
            heading: qsTr("Low-power card")
            body: qsTr("Render type LowQuality: the same shape without the shadow, for slow GPUs.")
        }
    }

    ColumnLayout {
        width: Units.gridUnit * 13
        spacing: Units.largeSpacing

        Label {
            text: qsTr("Separators")
            font.bold: true
            color: Theme.textColor
        }
        Separator {
            Layout.fillWidth: true
        }
        Separator {
            Layout.fillWidth: true
            weight: Separator.Weight.Light
        }
        Label {
            text: qsTr("Normal and light weight")
            color: Theme.disabledTextColor
        }
    }
}
