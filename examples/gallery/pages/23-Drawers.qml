import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.halvex.torvane

// Drawers of an application item, in a window of its own: a docked sidebar
// that collapses to its icons (desktop only: on phones and tablets it stays
// expanded), a modal drawer from the left that dims the content, and a modal
// drawer from the right. Each opens by its handle, by a drag or by the buttons.
// An application item puts its drawers on the window's overlay, so it is the
// root of the window it lives in.
ColumnLayout {
    id: demo

    readonly property string title: qsTr("Drawers")

    spacing: Units.largeSpacing

    Label {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: qsTr("An application item fills a window of its own and puts its drawers on that window: a sidebar that collapses to icons on the desktop, a modal drawer from the left and one from the right.")
    }

    Button {
        text: drawerWindow.visible ? qsTr("Close the window") : qsTr("Open the window")
        icon.name: "window-new-symbolic"
        onClicked: drawerWindow.visible = !drawerWindow.visible
    }

    Component {
        id: contentPage
        Page {
            title: qsTr("Content")
            ColumnLayout {
                anchors.fill: parent
                spacing: Units.smallSpacing
                Flow {
                    Layout.fillWidth: true
                    spacing: Units.smallSpacing
                    Button {
                        text: qsTr("Left drawer")
                        onClicked: leftDrawer.drawerOpen = !leftDrawer.drawerOpen
                    }
                    Switch {
                        text: qsTr("Collapse sidebar")
                        enabled: sidebar.collapsible
                        checked: sidebar.collapsed
                        onToggled: sidebar.collapsed = checked
                    }
                    Button {
                        text: qsTr("Right drawer")
                        onClicked: rightDrawer.drawerOpen = !rightDrawer.drawerOpen
                    }
                }
                Label {
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: sidebar.collapsible ? qsTr("Drag a handle, or use the buttons above.") : qsTr("Drag a handle, or use the buttons above. Sidebars do not collapse on this device.")
                }
                Item {
                    Layout.fillHeight: true
                }
            }
        }
    }

    Window {
        id: drawerWindow

        title: qsTr("Drawers")
        width: Units.gridUnit * 40
        height: Units.gridUnit * 25
        visible: false

        ApplicationItem {
            id: app

            anchors.fill: parent

            globalDrawer: OverlayDrawer {
                id: sidebar
                modal: false
                collapsible: true
                contentItem: ColumnLayout {
                    implicitWidth: sidebar.collapsed ? Units.iconSizes.medium : Units.gridUnit * 10
                    spacing: Units.smallSpacing
                    Repeater {
                        model: [["go-home-symbolic", qsTr("Home")], ["folder-symbolic", qsTr("Files")], ["emblem-system-symbolic", qsTr("Settings")]]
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

            Component.onCompleted: (pageStack as PageRow).push(contentPage)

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
}
