import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.halvex.torvane

// Labels and link buttons: text that acts as a button, addresses that open and
// copy, a pinnable help tip, selectable rich text and list section headers.
ColumnLayout {
    id: page

    readonly property string title: qsTr("Labels and link buttons")
    property string lastEvent: qsTr("none yet")

    spacing: Units.gridUnit

    Flow {
        Layout.fillWidth: true
        spacing: Units.gridUnit

        LinkButton {
            text: qsTr("A link button")
            onClicked: page.lastEvent = qsTr("link button clicked")
        }
        LinkButton {
            action: Action {
                text: qsTr("Driven by an action")
                onTriggered: page.lastEvent = qsTr("action triggered")
            }
        }
        LinkButton {
            action: Action {
                text: qsTr("Disabled action")
                enabled: false
            }
        }
    }

    Flow {
        Layout.fillWidth: true
        spacing: Units.gridUnit

        UrlButton {
            url: "https://example.org/torvane"
        }
        UrlButton {
            url: "www.example.org"
            text: qsTr("Homepage (hover for the address)")
        }
        UrlButton {
            url: "someone@example.org"
        }
    }

    RowLayout {
        spacing: Units.smallSpacing

        Label {
            text: qsTr("Contextual help:")
        }
        ContextualHelpButton {
            toolTipText: qsTr("Hover to read this; click to keep it open until the next click.")
        }
    }

    SelectableLabel {
        Layout.fillWidth: true
        text: qsTr("Selectable text with a <a href=\"https://example.org/docs\">link</a>: drag to select, click the link to hear of it.")
        onLinkActivated: link => page.lastEvent = qsTr("link activated: %1").arg(link)
    }

    Label {
        Layout.fillWidth: true
        elide: Text.ElideRight
        text: qsTr("Last event: %1").arg(page.lastEvent)
    }

    ListView {
        Layout.fillWidth: true
        Layout.preferredHeight: Units.gridUnit * 12
        clip: true
        model: ListModel {
            ListElement { name: "Apples"; kind: "Fruit" }
            ListElement { name: "Pears"; kind: "Fruit" }
            ListElement { name: "Carrots"; kind: "Vegetables" }
            ListElement { name: "Leeks"; kind: "Vegetables" }
        }
        section.property: "kind"
        section.delegate: ListSectionHeader {
            required property string section
            width: ListView.view.width
            text: section
            Button {
                text: qsTr("More")
                flat: true
            }
        }
        delegate: ItemDelegate {
            required property string name
            width: ListView.view.width
            text: name
        }
    }
}
