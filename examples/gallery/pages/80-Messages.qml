import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.halvex.torvane

// Inline messages of every type with actions, a group of chips, and a tab bar
// that switches the views below it.
ColumnLayout {
    id: page

    readonly property string title: qsTr("Messages, chips and tabs")
    property string lastEvent: qsTr("none yet")

    spacing: Units.largeSpacing

    Repeater {
        model: [
            [MessageType.Information, qsTr("A new version is available. <a href=\"https://example.org/notes\">Release notes</a>")],
            [MessageType.Positive, qsTr("The document was saved.")],
            [MessageType.Warning, qsTr("The disk is almost full; old backups may be removed.")],
            [MessageType.Error, qsTr("The connection failed. Check the network and try again.")]
        ]
        delegate: InlineMessage {
            required property var modelData

            Layout.fillWidth: true
            type: modelData[0]
            text: modelData[1]
            showCloseButton: true
            visible: true
            actions: [
                Action {
                    text: qsTr("Details")
                    icon.name: "help-about-symbolic"
                    onTriggered: page.lastEvent = qsTr("details asked")
                },
                Action {
                    text: qsTr("Dismiss")
                    onTriggered: page.lastEvent = qsTr("dismissed")
                }
            ]
            onLinkActivated: link => page.lastEvent = link
        }
    }

    Button {
        text: qsTr("Show the messages again")
        onClicked: {
            for (let i = 0; i < page.children.length; ++i) {
                if (page.children[i] instanceof InlineMessage) {
                    page.children[i].visible = true;
                }
            }
        }
    }

    Label {
        text: qsTr("Last event: %1").arg(page.lastEvent)
    }

    Heading {
        level: 2
        text: qsTr("Chips")
    }

    Flow {
        Layout.fillWidth: true
        spacing: Units.smallSpacing

        Repeater {
            id: tags
            model: ListModel {
                ListElement { name: "Holiday" }
                ListElement { name: "Family" }
                ListElement { name: "Beach" }
                ListElement { name: "2024" }
            }
            delegate: Chip {
                required property string name
                required property int index
                text: name
                icon.name: "tag"
                onRemoved: tags.model.remove(index)
            }
        }

        Repeater {
            model: [qsTr("Photos"), qsTr("Videos"), qsTr("Documents")]
            delegate: Chip {
                required property string modelData
                text: modelData
                closable: false
                checked: modelData === qsTr("Photos")
            }
        }
    }

    Heading {
        level: 2
        text: qsTr("Tabs")
    }

    Frame {
        Layout.fillWidth: true
        Layout.preferredHeight: 260
        padding: 0

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            StackLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                currentIndex: Math.max(0, tabBar.currentIndex)

                Repeater {
                    model: [qsTr("Recent files"), qsTr("Your music"), qsTr("Settings")]
                    delegate: Label {
                        required property string modelData
                        text: modelData
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }

            NavigationTabBar {
                id: tabBar
                Layout.fillWidth: true
                actions: [
                    Action {
                        text: qsTr("Recent")
                        icon.name: "document-open-recent-symbolic"
                        checked: true
                    },
                    Action {
                        text: qsTr("Music")
                        icon.name: "media-playback-start-symbolic"
                    },
                    Action {
                        text: qsTr("Settings")
                        icon.name: "configure"
                    }
                ]
            }
        }
    }
}
