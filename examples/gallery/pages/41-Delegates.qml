import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.halvex.torvane

ColumnLayout {
    id: page

    readonly property string title: qsTr("List delegates")

    spacing: Units.gridUnit

    Label {
        Layout.fillWidth: true
        text: qsTr("A title with a subtitle, an icon before them, and the four delegates built on them. Narrow the window: an elided row offers its full text in a tool tip, on hover or, in tablet mode, while pressed.")
        wrapMode: Text.WordWrap
        color: Theme.textColor
    }

    // A narrow window wraps the three onto more lines.
    Flow {
        Layout.fillWidth: true
        spacing: Units.gridUnit * 2

        TitleSubtitle {
            width: Units.gridUnit * 12
            title: qsTr("TitleSubtitle")
            subtitle: qsTr("A smaller second line")
        }
        IconTitleSubtitle {
            width: Units.gridUnit * 12
            title: qsTr("IconTitleSubtitle")
            subtitle: qsTr("With a <a href=\"https://example.org\">link</a>")
            icon.name: "gallery-star"
            onLinkActivated: link => linkLabel.text = qsTr("Link clicked: %1").arg(link)
        }
        IconTitleSubtitle {
            width: Units.gridUnit * 12
            title: qsTr("Selected, no subtitle")
            icon.name: "gallery-heart"
            selected: true
            Rectangle {
                anchors.fill: parent
                z: -1
                color: Theme.highlightColor
            }
        }
    }

    Label {
        id: linkLabel
        Layout.fillWidth: true
        elide: Text.ElideRight
        text: qsTr("Click the link or a row.")
        color: Theme.textColor
    }

    GridLayout {
        Layout.fillWidth: true
        // Two lists side by side while each gets 15 grid units.
        columns: page.width >= Units.gridUnit * 31 ? 2 : 1
        columnSpacing: Units.gridUnit
        rowSpacing: Units.gridUnit

        ListView {
            id: plainList
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.preferredHeight: contentHeight
            interactive: false
            model: [
                { name: "gallery-home", text: qsTr("Home"), subtitle: qsTr("Where everything starts") },
                { name: "gallery-bell", text: qsTr("Notifications"), subtitle: "" },
                { name: "gallery-star", text: qsTr("A rather long title that will not fit in a narrow list"), subtitle: qsTr("And a subtitle that is longer still, so it elides") },
            ]
            delegate: SubtitleDelegate {
                required property var modelData
                width: ListView.view.width
                text: modelData.text
                subtitle: modelData.subtitle
                icon.name: modelData.name
                onClicked: linkLabel.text = qsTr("Clicked: %1").arg(text)
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            spacing: 0

            CheckSubtitleDelegate {
                Layout.fillWidth: true
                text: qsTr("Check")
                subtitle: qsTr("Toggles as a check delegate")
                icon.name: "gallery-heart"
                checked: true
            }
            ButtonGroup { id: radios }
            Repeater {
                model: [qsTr("First choice"), qsTr("Second choice")]
                RadioSubtitleDelegate {
                    required property string modelData
                    required property int index
                    Layout.fillWidth: true
                    text: modelData
                    subtitle: qsTr("One of a group")
                    checked: index === 0
                    ButtonGroup.group: radios
                }
            }
            SwitchSubtitleDelegate {
                Layout.fillWidth: true
                text: qsTr("Switch")
                subtitle: qsTr("No icon, no space for one")
                icon.width: 0
            }
        }
    }
}
