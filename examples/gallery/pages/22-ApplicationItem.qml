import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.halvex.torvane

// An application inside an item: its own page row, header and footer. The
// buttons are page pool actions: each shows its page on the embedded row and
// stays checked while that page is shown.
ColumnLayout {
    id: demo

    readonly property string title: qsTr("Application item")
    property list<QtObject> actions: [listAction, formAction]

    spacing: Units.smallSpacing

    PagePool {
        id: pool
    }

    PagePoolAction {
        id: listAction
        text: qsTr("List")
        icon.name: "view-list-details"
        page: "20-Refreshing.qml"
        pagePool: pool
        pageStack: app.pageStack
    }

    PagePoolAction {
        id: formAction
        text: qsTr("Form")
        icon.name: "document-edit"
        page: "21-ScrollingForm.qml"
        pagePool: pool
        pageStack: app.pageStack
    }

    RowLayout {
        Repeater {
            model: [listAction, formAction]
            ToolButton {
                required property QtObject modelData
                // modelData is a QtObject to qmllint; the model holds actions.
                action: modelData // qmllint disable type
                checkable: true
                display: AbstractButton.TextBesideIcon
            }
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignRight
            text: app.wideScreen ? qsTr("wide screen") : qsTr("narrow screen")
        }
    }

    ApplicationItem {
        id: app

        Layout.fillWidth: true
        Layout.preferredHeight: Units.gridUnit * 22
        clip: true

        footer: ToolBar {
            Label {
                anchors.centerIn: parent
                // pageStack is an Item to qmllint; it holds the item's PageRow.
                text: qsTr("%1 page(s) in the embedded row").arg(app.pageStack.depth) // qmllint disable type
            }
        }

        Component.onCompleted: listAction.trigger()
    }
}
