import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.halvex.torvane

// Drawers inside an application item: a docked sidebar that collapses to its
// icons (desktop only: on phones and tablets it stays expanded), a modal drawer
// from the left that dims the content, and a modal drawer from the right. Each
// opens by its handle, by a drag or by the buttons.
ColumnLayout {
    id: demo

    readonly property string title: qsTr("Drawers")

    spacing: Units.smallSpacing

    RowLayout {
        Button {
            text: qsTr("Left drawer")
            onClicked: leftDrawer.drawerOpen = !leftDrawer.drawerOpen
        }
        Switch {
            id: collapseSwitch
            text: qsTr("Collapse sidebar")
            enabled: sidebar.collapsible
            onToggled: sidebar.collapsed = checked
        }
        Button {
            text: qsTr("Right drawer")
            onClicked: rightDrawer.drawerOpen = !rightDrawer.drawerOpen
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignRight
            text: sidebar.collapsible ? "" : qsTr("Sidebars do not collapse on this device")
        }
    }

    Component {
        id: contentPage
        Page {
            title: qsTr("Content")
            Label {
                anchors.centerIn: parent
                text: qsTr("Drag a handle, or use the buttons above.")
            }
        }
    }

    ApplicationItem {
        id: app

        Layout.fillWidth: true
        Layout.preferredHeight: Units.gridUnit * 20

        globalDrawer: OverlayDrawer {
            id: sidebar
            modal: false
            collapsible: true
            contentItem: ColumnLayout {
                implicitWidth: sidebar.collapsed ? Units.iconSizes.medium : Units.gridUnit * 10
                spacing: Units.smallSpacing
                Repeater {
                    model: [["go-home", qsTr("Home")], ["folder", qsTr("Files")], ["configure", qsTr("Settings")]]
                    ItemDelegate {
                        required property var modelData
                        Layout.fillWidth: true
                        icon.name: modelData[0]
                        text: sidebar.collapsed ? "" : modelData[1]
                    }
                }
                Item {
                    Layout.fillHeight: true
                }
            }
        }

        contextDrawer: OverlayDrawer {
            id: rightDrawer
            edge: Qt.RightEdge
            contentItem: Item {
                implicitWidth: Units.gridUnit * 12
                Label {
                    anchors.fill: parent
                    padding: Units.largeSpacing
                    wrapMode: Text.WordWrap
                    verticalAlignment: Text.AlignTop
                    text: qsTr("A modal drawer from the right: Escape or a click outside closes it.")
                }
            }
        }

        clip: true

        // pageStack is an Item to qmllint; it holds the item's PageRow.
        Component.onCompleted: pageStack.push(contentPage) // qmllint disable type

        OverlayDrawer {
            id: leftDrawer
            parent: app.overlay
            contentItem: Item {
                implicitWidth: Units.gridUnit * 12
                Label {
                    anchors.fill: parent
                    padding: Units.largeSpacing
                    wrapMode: Text.WordWrap
                    verticalAlignment: Text.AlignTop
                    text: qsTr("A modal drawer from the left: it dims the content and closes on Escape or a click outside.")
                }
            }
        }
    }
}
