import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.halvex.torvane

// Swipe list items: on desktops the row actions sit beside the text, in tablet
// mode they hide behind a handle. The frame offers the shared edge strip, so a
// drag in from the list's right edge reveals a row's actions too.
ColumnLayout {
    id: page

    readonly property string title: qsTr("Swipe list items")

    spacing: Units.gridUnit

    QQC2.Label {
        Layout.fillWidth: true
        text: qsTr("Tap or drag a row's handle, or drag in from the right edge of the list, to reveal its actions. Without tablet mode they show beside each row, or on hover when the row asks for it.")
        wrapMode: Text.WordWrap
        color: Theme.textColor
    }

    QQC2.CheckBox {
        id: hoverOnly
        text: qsTr("Actions only on hover (outside tablet mode)")
    }

    QQC2.Label {
        id: status
        Layout.fillWidth: true
        text: qsTr("No action triggered yet.")
        color: Theme.textColor
    }

    ListModel {
        id: mail

        ListElement { subject: "Weekly report" }
        ListElement { subject: "Lunch on Friday?" }
        ListElement { subject: "Invoice 2231" }
        ListElement { subject: "Holiday pictures" }
        ListElement { subject: "Release checklist" }
    }

    // The list's container: it holds the edge strip the rows share.
    Item {
        id: frame

        property QtObject _swipeFilter: null
        property Item flickableItem: list

        Layout.fillWidth: true
        Layout.preferredHeight: Units.gridUnit * 16

        Item {
            anchors.fill: parent

            ListView {
                id: list

                anchors.fill: parent
                clip: true
                model: mail

                delegate: SwipeListItem {
                    id: row

                    required property int index
                    required property string subject

                    alwaysVisibleActions: hoverOnly.checked ? false : !Settings.isMobile

                    contentItem: QQC2.Label {
                        text: row.subject
                        color: row.textColor
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                    }

                    actions: [
                        Action {
                            text: qsTr("Reply")
                            icon.name: "mail-reply-sender-symbolic"
                            tooltip: qsTr("Reply to %1").arg(row.subject)
                            onTriggered: status.text = qsTr("Reply to “%1”").arg(row.subject)
                        },
                        Action {
                            text: qsTr("Delete")
                            icon.name: "edit-delete-symbolic"
                            tooltip: qsTr("Delete %1").arg(row.subject)
                            onTriggered: {
                                status.text = qsTr("Deleted “%1”").arg(row.subject);
                                mail.remove(row.index);
                            }
                        }
                    ]
                }
            }
        }
    }
}
