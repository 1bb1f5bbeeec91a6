import QtQuick
import org.halvex.torvane as Torvane

Torvane.ApplicationWindow {
    width: 360
    height: 480
    visible: true

    pageStack.initialPage: Torvane.Page {
        id: page
        objectName: "consumerPage"
        title: "Installed"
        // A colour of its own that nothing else in the window shows: a pixel of
        // it proves the page drew its background through its theme.
        Torvane.Theme.inherit: false
        Torvane.Theme.backgroundColor: "#3366cc"

        // What the native side reads back through the installed headers.
        readonly property string iconName: "go-home"
        readonly property bool mobile: Torvane.Settings.isMobile

        Torvane.Icon {
            objectName: "consumerIcon"
            anchors.left: parent.left
            anchors.top: parent.top
            width: 16
            height: 16
            source: page.iconName
        }
    }
}
