import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.halvex.torvane

// The actions of a page: on the desktop they sit in the page's header, on a
// phone in a footer tool bar under a breadcrumb of the page titles. What does
// not fit goes into the "More Actions" menu.
ColumnLayout {
    id: page

    readonly property string title: qsTr("Page actions")
    readonly property ApplicationWindow window: typeof applicationWindow === "function" ? applicationWindow() as ApplicationWindow : null
    readonly property GlobalDrawer drawer: window ? window.globalDrawer as GlobalDrawer : null

    property int saves: 0

    property list<QtObject> actions: [
        Action {
            text: qsTr("Save")
            icon.name: "document-save-symbolic"
            tooltip: qsTr("Save the document")
            displayHint: DisplayHint.KeepVisible
            onTriggered: ++page.saves
        },
        Action {
            text: qsTr("Share")
            icon.name: "document-share"

            Action { text: qsTr("By mail") }
            Action { text: qsTr("By chat") }
            Action {
                text: qsTr("Elsewhere")
                Action { text: qsTr("Printer") }
            }
        },
        Action {
            text: qsTr("Favourite")
            icon.name: "bookmark-new-symbolic"
            checkable: true
            displayHint: DisplayHint.IconOnly
        },
        Action {
            text: qsTr("Undo")
            icon.name: "edit-undo-symbolic"
        },
        Action {
            text: qsTr("Settings")
            icon.name: "configure"
            displayHint: DisplayHint.AlwaysHide
        }
    ]

    spacing: Units.largeSpacing

    QQC2.Label {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        color: Theme.textColor
        text: qsTr("This page has five actions. \"Save\" stays on the bar, \"Favourite\" shows as an icon, \"Share\" opens a menu of its own and \"Settings\" is always in the overflow menu. Saved %n time(s).", "", page.saves)
    }

    QQC2.Switch {
        text: qsTr("Use the global drawer as a menu (desktop)")
        enabled: page.drawer !== null
        checked: page.drawer ? page.drawer.isMenu : false
        onToggled: page.drawer.isMenu = checked
    }

    QQC2.Label {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        color: Theme.textColor
        text: qsTr("In menu mode the drawer switches itself off on the desktop and the global toolbar shows a menu button with the drawer's actions instead.")
    }
}
