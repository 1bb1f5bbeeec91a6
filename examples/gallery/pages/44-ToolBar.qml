import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.halvex.torvane

// Action tool bars show as many actions as fit and put the rest in the menu
// behind the "More Actions" button; drag the slider to narrow the first one.
ColumnLayout {
    id: page

    readonly property string title: qsTr("Tool bar")

    spacing: Units.largeSpacing

    // One set of actions for every bar.
    property list<QtObject> barActions: [
        Action {
            text: qsTr("Home")
            icon.name: "go-home-symbolic"
        },
        Action {
            text: qsTr("Favourite")
            icon.name: "bookmark-new-symbolic"
            displayHint: DisplayHint.KeepVisible
        },
        Action {
            text: qsTr("Share")
            icon.name: "document-send-symbolic"
            tooltip: qsTr("Send the page to someone")

            Action { text: qsTr("Mail") }
            Action { text: qsTr("Chat") }
        },
        Action {
            text: qsTr("Mail")
            icon.name: "mail-message-new-symbolic"
            displayHint: DisplayHint.IconOnly
        },
        Action { separator: true },
        Action {
            text: qsTr("Edit")
            icon.name: "document-edit-symbolic"
            checkable: true
        },
        Action {
            text: qsTr("Search")
            icon.name: "edit-find-symbolic"
            displayComponent: QQC2.TextField {
                placeholderText: qsTr("Search…")
            }
        },
        Action {
            text: qsTr("Settings")
            icon.name: "emblem-system-symbolic"
            displayHint: DisplayHint.AlwaysHide
        }
    ]

    RowLayout {
        Layout.fillWidth: true
        spacing: Units.largeSpacing
        QQC2.Label {
            text: qsTr("Width")
        }
        QQC2.Slider {
            id: widthSlider
            Layout.fillWidth: true
            Layout.maximumWidth: 320
            from: 60
            to: 900
            value: 480
        }
        QQC2.Label {
            text: qsTr("%1 px").arg(Math.round(widthSlider.value))
        }
    }

    component Frame: Rectangle {
        default property alias bar: holder.data
        Layout.preferredHeight: holder.childrenRect.height + 2 * Units.smallSpacing
        color: Theme.alternateBackgroundColor
        radius: Units.cornerRadius
        Item {
            id: holder
            anchors.fill: parent
            anchors.margins: Units.smallSpacing
        }
    }

    Frame {
        // No wider than the page: a narrow window shows the bar folded.
        Layout.preferredWidth: Math.min(widthSlider.value, page.width)
        ActionToolBar {
            width: parent.width
            actions: page.barActions
        }
    }

    QQC2.Label {
        text: qsTr("The same actions at widths: \"Favourite\" keeps its place, as an icon when room is short; \"Settings\" always sits in the menu; \"Share\" opens a menu of its own.")
        wrapMode: Text.WordWrap
        Layout.fillWidth: true
    }

    Repeater {
        model: [900, 420, 220]
        delegate: Frame {
            required property int modelData
            Layout.preferredWidth: Math.min(modelData, page.width)
            ActionToolBar {
                width: parent.width
                actions: page.barActions
            }
        }
    }

    QQC2.Label {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: qsTr("Icons under text, centred, raised buttons:")
    }

    Frame {
        Layout.preferredWidth: Math.min(700, page.width)
        ActionToolBar {
            width: parent.width
            flat: false
            display: QQC2.Button.TextUnderIcon
            alignment: Qt.AlignHCenter
            actions: page.barActions
        }
    }
}
