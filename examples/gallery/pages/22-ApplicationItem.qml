import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.halvex.torvane

// An application inside an item, as the root of a window of its own: its own
// page row and footer. The buttons are page pool actions: each shows its page
// on the item's row and stays checked while that page is shown.
ColumnLayout {
    id: demo

    readonly property string title: qsTr("Application item")

    spacing: Units.largeSpacing

    Label {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: qsTr("An application item gives a plain item what an application window has: a page row, a header and a footer, drawers and notifications. It fills the window it is the root of.")
    }

    Button {
        text: appWindow.visible ? qsTr("Close the window") : qsTr("Open the window")
        icon.name: "window-new-symbolic"
        onClicked: appWindow.visible = !appWindow.visible
    }

    PagePool {
        id: pool
    }

    PagePoolAction {
        id: listAction
        text: qsTr("List")
        icon.name: "view-list-symbolic"
        page: "20-Refreshing.qml"
        pagePool: pool
        pageStack: app.pageStack
    }

    PagePoolAction {
        id: formAction
        text: qsTr("Form")
        icon.name: "document-edit-symbolic"
        page: "21-ScrollingForm.qml"
        pagePool: pool
        pageStack: app.pageStack
    }

    Window {
        id: appWindow

        title: qsTr("Application item")
        width: Units.gridUnit * 30
        height: Units.gridUnit * 30
        visible: false

        ApplicationItem {
            id: app

            anchors.fill: parent

            footer: ToolBar {
                RowLayout {
                    anchors.fill: parent
                    Repeater {
                        model: [listAction, formAction]
                        ToolButton {
                            required property Action modelData
                            action: modelData
                            checkable: true
                            display: AbstractButton.TextBesideIcon
                        }
                    }
                    Label {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignRight
                        elide: Text.ElideRight
                        text: qsTr("%1 page(s), %2").arg((app.pageStack as PageRow).depth)
                            .arg(app.wideScreen ? qsTr("wide screen") : qsTr("narrow screen"))
                    }
                }
            }

            Component.onCompleted: listAction.trigger()
        }
    }
}
