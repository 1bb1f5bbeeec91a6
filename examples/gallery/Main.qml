import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Layouts
import org.halvex.torvane

Controls.ApplicationWindow {
    id: window

    width: 1100
    // A screenshot shows every page at once.
    height: galleryScreenshot ? Math.min(content.implicitHeight + 2 * Units.largeSpacing, 8000) : 800
    visible: true
    title: qsTr("Torvane Gallery")
    color: Theme.backgroundColor

    Flickable {
        anchors.fill: parent
        contentHeight: content.implicitHeight + 2 * Units.largeSpacing
        clip: true
        Controls.ScrollBar.vertical: Controls.ScrollBar {}

        ColumnLayout {
            id: content

            x: Units.largeSpacing
            y: Units.largeSpacing
            width: parent.width - 2 * Units.largeSpacing
            spacing: Units.gridUnit

            Controls.Label {
                text: window.title
                font.pointSize: Theme.defaultFont.pointSize * 1.6
                font.bold: true
                color: Theme.textColor
            }
            Controls.Label {
                text: qsTr("Style chain: %1").arg(galleryStyleChain.join(" → "))
                color: Theme.textColor
            }

            Repeater {
                model: galleryPages

                delegate: ColumnLayout {
                    required property string modelData

                    Layout.fillWidth: true
                    spacing: Units.smallSpacing

                    Controls.Label {
                        text: loader.item ? loader.item.title : ""
                        font.pointSize: Theme.defaultFont.pointSize * 1.25
                        font.bold: true
                        color: Theme.textColor
                    }
                    Loader {
                        id: loader
                        Layout.fillWidth: true
                        source: parent.modelData
                    }
                }
            }
        }
    }
}
