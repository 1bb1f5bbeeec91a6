import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.halvex.torvane

// A page shown as a dialog: over the window on a wide phone, as a layer on a
// narrow one, in a window of its own on the desktop.
ColumnLayout {
    id: page

    readonly property string title: qsTr("Dialog layers")
    property string outcome: qsTr("No dialog shown yet")

    spacing: Units.largeSpacing

    Component {
        id: dialogPage

        Page {
            id: dialog
            title: qsTr("Settings")

            ColumnLayout {
                anchors.fill: parent
                spacing: Units.largeSpacing

                QQC2.Label {
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    color: Theme.textColor
                    text: qsTr("This page was pushed with pushDialogLayer. Escape closes it too.")
                }
                QQC2.CheckBox {
                    id: option
                    text: qsTr("An option")
                }
                QQC2.Button {
                    text: qsTr("Done")
                    onClicked: {
                        page.outcome = option.checked ? qsTr("Closed with the option on") : qsTr("Closed with the option off");
                        dialog.closeDialog();
                    }
                }
                Item {
                    Layout.fillHeight: true
                }
            }
        }
    }

    QQC2.Label {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        color: Theme.textColor
        text: qsTr("How the page shows depends on the device: a phone wider than 40 grid units shows a dialog, a narrower one a layer, a desktop a window.")
    }

    QQC2.Button {
        text: qsTr("Show a page as a dialog")
        enabled: typeof applicationWindow === "function"
        onClicked: applicationWindow().pageStack.pushDialogLayer(dialogPage)
    }

    QQC2.Label {
        color: Theme.textColor
        text: page.outcome
    }
}
