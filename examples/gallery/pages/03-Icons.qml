import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.halvex.torvane

ColumnLayout {
    id: page

    readonly property string title: qsTr("Icons")
    readonly property string iconFiles: "qrc:/gallery/icons/torvane-gallery/scalable/"

    spacing: Units.largeSpacing

    component Sample: ColumnLayout {
        id: sample

        property alias source: sampleIcon.source
        property alias fallback: sampleIcon.fallback
        property alias isMask: sampleIcon.isMask
        property alias selected: sampleIcon.selected
        property alias active: sampleIcon.active
        property alias color: sampleIcon.color
        property alias animated: sampleIcon.animated
        readonly property alias status: sampleIcon.status
        property string caption

        spacing: Units.smallSpacing

        Icon {
            id: sampleIcon
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Units.iconSizes.large
            Layout.preferredHeight: Units.iconSizes.large
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: Units.gridUnit * 7
            text: sample.caption
            color: Theme.textColor
            elide: Text.ElideMiddle
        }
    }

    Label {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: qsTr("By name from the icon theme, from files, and from an image provider")
        color: Theme.textColor
    }
    Flow {
        Layout.fillWidth: true
        spacing: Units.largeSpacing * 2

        Sample { source: "gallery-star"; caption: "gallery-star" }
        Sample { source: "gallery-heart"; caption: "gallery-heart" }
        Sample { source: "gallery-home"; caption: "gallery-home" }
        Sample { source: page.iconFiles + "gallery-bell.svg"; caption: qsTr("qrc:/…/gallery-bell.svg") }
        Sample { source: "image://gallery/dot/8e24aa"; caption: "image://gallery/dot" }
        Sample { source: "image://gallery/ring/00897b"; caption: "image://gallery/ring" }
        Sample {
            source: "no-such-icon"
            caption: status === Icon.Error ? qsTr("unknown name: fallback") : qsTr("unknown name")
            fallback: "gallery-star"
        }
    }

    Label {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: qsTr("Standard sizes, rounded down from the item's size")
        color: Theme.textColor
    }
    Row {
        spacing: Units.largeSpacing
        Repeater {
            model: [Units.iconSizes.small, Units.iconSizes.smallMedium, Units.iconSizes.medium, Units.iconSizes.large, Units.iconSizes.huge]
            delegate: Icon {
                required property int modelData
                anchors.bottom: parent.bottom
                width: modelData
                height: modelData
                source: "gallery-heart"
            }
        }
        // 40 px of room shows the 32 px icon, centred on whole pixels.
        Rectangle {
            anchors.bottom: parent.bottom
            width: 40
            height: 40
            color: "transparent"
            border.color: Theme.disabledTextColor
            Icon {
                anchors.fill: parent
                source: "gallery-heart"
            }
        }
    }

    Label {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: qsTr("Masks: recoloured with the theme, the selection or a colour of their own")
        color: Theme.textColor
    }
    // Flows: a narrow window wraps the samples onto more lines.
    Flow {
        Layout.fillWidth: true
        spacing: Units.largeSpacing * 2

        Sample { source: "gallery-mask-gear"; isMask: true; caption: qsTr("text colour") }
        Rectangle {
            width: selectedSample.implicitWidth + Units.largeSpacing * 2
            height: selectedSample.implicitHeight + Units.largeSpacing
            color: Theme.highlightColor
            radius: Units.cornerRadius
            Sample {
                id: selectedSample
                anchors.centerIn: parent
                source: "gallery-mask-gear"
                isMask: true
                selected: true
                caption: qsTr("selected")
                // The caption follows the selection too.
                Theme.textColor: Theme.highlightedTextColor
            }
        }
        Sample { source: "gallery-mask-pin"; isMask: true; color: "#e91e63"; caption: qsTr("own colour") }
        Sample { source: "image://gallery/ring/000000"; isMask: true; color: Theme.positiveTextColor; caption: qsTr("provider image") }
    }

    Label {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: qsTr("Cross-fading from one source to the next")
        color: Theme.textColor
    }
    Flow {
        Layout.fillWidth: true
        spacing: Units.largeSpacing * 2

        Sample {
            id: fading
            property int step: 0
            readonly property var sources: ["gallery-star", "gallery-heart", "gallery-home", "image://gallery/dot/fb8c00"]
            source: sources[step % sources.length]
            animated: true
            caption: qsTr("animated")
        }
        Sample {
            source: fading.step % 2 === 0 ? "gallery-mask-gear" : "gallery-mask-pin"
            animated: true
            isMask: true
            color: fading.step % 2 === 0 ? Theme.linkColor : Theme.negativeTextColor
            caption: qsTr("animated mask")
        }
        Sample {
            source: "gallery-bell"
            active: hover.hovered
            caption: qsTr("hover: active")
            HoverHandler { id: hover }
        }
        Timer {
            interval: 1500
            running: true
            repeat: true
            onTriggered: fading.step += 1
        }
    }
}
