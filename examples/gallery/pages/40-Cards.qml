import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.halvex.torvane

// Cards with banner images in a cards layout, which picks one to two columns
// from the width, and the same kind of cards in a cards list view.
ColumnLayout {
    id: page

    readonly property string title: qsTr("Cards")
    property string lastAction: qsTr("none yet")

    spacing: Units.gridUnit

    CardsLayout {
        Card {
            banner.source: "qrc:/gallery/images/banner-hills.svg"
            banner.title: qsTr("Hills at noon")
            actions: [
                Action {
                    text: qsTr("Share")
                    icon.name: "document-send-symbolic"
                    onTriggered: page.lastAction = text
                },
                Action {
                    text: qsTr("Save")
                    icon.name: "document-save-symbolic"
                    onTriggered: page.lastAction = text
                }
            ]
            contentItem: Label {
                wrapMode: Text.WordWrap
                text: qsTr("A banner with its title at the top left, over a dark backdrop. The actions below sit in the card's tool bar.")
            }
        }

        Card {
            checkable: true
            banner.source: "qrc:/gallery/images/banner-dunes.svg"
            banner.title: qsTr("Dunes at dusk")
            banner.titleAlignment: Qt.AlignBottom | Qt.AlignHCenter
            contentItem: Label {
                wrapMode: Text.WordWrap
                text: qsTr("Checkable: the box in the banner's corner checks the card.")
            }
            onToggled: page.lastAction = checked ? qsTr("checked the dunes") : qsTr("unchecked the dunes")
        }

        Card {
            banner.titleIcon: "gallery-star"
            banner.title: qsTr("No picture")
            banner.titleLevel: 2
            contentItem: Label {
                wrapMode: Text.WordWrap
                text: qsTr("Without an image the title keeps the text colour and needs no backdrop.")
            }
        }

        Card {
            // A title icon like the card beside it, so both banners are as high.
            banner.titleIcon: "gallery-bell"
            banner.title: qsTr("A sheet from a card")
            banner.titleLevel: 2
            actions: [
                Action {
                    text: qsTr("Details")
                    icon.name: "document-properties-symbolic"
                    onTriggered: {
                        // The gallery's window offers no applicationWindow():
                        // the sheet goes to the window's overlay by hand.
                        detailsSheet.parent = page.Overlay.overlay;
                        detailsSheet.open();
                    }
                }
            ]
            contentItem: Label {
                wrapMode: Text.WordWrap
                text: qsTr("The action opens an overlay sheet over the window: drag it away with a finger, tap beside it or press Escape.")
            }
        }

        AbstractCard {
            showClickFeedback: true
            onClicked: page.lastAction = qsTr("clicked the plain card")
            contentItem: ColumnLayout {
                spacing: Units.smallSpacing
                Heading {
                    level: 3
                    text: qsTr("A plain card")
                }
                Label {
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    text: qsTr("An abstract card with a layout of its own. It answers to clicks, and to hovering outside tablet mode.")
                }
            }
        }
    }

    Label {
        text: qsTr("Last action: %1").arg(page.lastAction)
        color: Theme.textColor
    }

    OverlaySheet {
        id: detailsSheet

        // Kept out of the page's layout until it is opened.
        parent: null
        title: qsTr("Details of the card")
        footer: Button {
            text: qsTr("Done")
            onClicked: detailsSheet.close()
        }

        Label {
            wrapMode: Text.WordWrap
            text: qsTr("A sheet is as wide as its content asks, centred on what it belongs to, and dims only that area. Its footer stays on screen while the content scrolls.")
        }
    }

    CardsListView {
        Layout.fillWidth: true
        Layout.maximumWidth: Units.gridUnit * 30
        Layout.preferredHeight: Units.gridUnit * 24
        clip: true
        model: 6
        delegate: Card {
            required property int index
            banner.source: index % 2 === 0 ? "qrc:/gallery/images/banner-hills.svg" : "qrc:/gallery/images/banner-dunes.svg"
            banner.title: qsTr("Card %1 of the list").arg(index + 1)
            banner.titleAlignment: Qt.AlignVCenter | Qt.AlignLeft
            contentItem: Label {
                wrapMode: Text.WordWrap
                text: qsTr("Each card spans the list between its side margins; Home and End jump to the first and the last.")
            }
        }
    }
}
