import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.halvex.torvane

// The window's chrome comes and goes together: the application header, the
// drawer handles and the footer tool bars.
ColumnLayout {
    id: page

    readonly property string title: qsTr("Window controls")
    readonly property ApplicationWindow window: typeof applicationWindow === "function" ? applicationWindow() as ApplicationWindow : null

    spacing: Units.largeSpacing

    QQC2.Label {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        color: Theme.textColor
        text: qsTr("Hide the controls for a full-screen view: the header slides away and stays away while you move between pages, until the controls show again.")
    }

    QQC2.Switch {
        text: qsTr("Show the window's controls")
        enabled: page.window !== null
        checked: page.window ? page.window.controlsVisible : true
        onToggled: page.window.controlsVisible = checked
    }

    QQC2.Label {
        color: Theme.textColor
        text: page.window && page.window.wideScreen ? qsTr("The window is wide") : qsTr("The window is narrow")
    }
}
