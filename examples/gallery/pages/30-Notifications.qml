import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.halvex.torvane

// Passive notifications of the application window: timed messages at the
// bottom, stacked from the bottom up, at most three at rest.
ColumnLayout {
    id: page

    readonly property string title: qsTr("Passive notifications")
    property int undone: 0
    property list<QtObject> actions: [
        Action {
            text: qsTr("Notify")
            icon.name: "dialog-information-symbolic"
            onTriggered: page.notify(qsTr("Sent from the page's action"), "short")
        }
    ]

    function notify(message, timeout, actionText, callBack) {
        if (typeof applicationWindow === "function") {
            applicationWindow().showPassiveNotification(message, timeout, actionText, callBack);
        }
    }

    spacing: Units.largeSpacing

    QQC2.Label {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        color: Theme.textColor
        text: qsTr("A notification stays 4 seconds (short), 12 seconds (long) or 7 seconds by default; the pointer resting on one keeps it. Tap one to close it. A fourth notification pushes out the oldest one the pointer is not on.")
    }

    Flow {
        Layout.fillWidth: true
        spacing: Units.smallSpacing

        QQC2.Button {
            text: qsTr("Short message")
            onClicked: page.notify(qsTr("Saved"), "short")
        }
        QQC2.Button {
            text: qsTr("Long, with an action")
            onClicked: page.notify(qsTr("The message was deleted"), "long", qsTr("Undo"), () => ++page.undone)
        }
        QQC2.Button {
            text: qsTr("Four in a row")
            onClicked: {
                for (let i = 1; i <= 4; ++i) {
                    page.notify(qsTr("Notification %1 of 4").arg(i), "long");
                }
            }
        }
        QQC2.Button {
            text: qsTr("Hide the oldest")
            onClicked: {
                if (typeof applicationWindow === "function") {
                    applicationWindow().hidePassiveNotification();
                }
            }
        }
    }

    QQC2.Label {
        color: Theme.textColor
        text: qsTr("Undone: %1").arg(page.undone)
    }
}
