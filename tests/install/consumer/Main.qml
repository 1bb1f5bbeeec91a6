import QtQuick
import org.halvex.torvane as Torvane

Torvane.ApplicationWindow {
    width: 360
    height: 480
    visible: true

    pageStack.initialPage: Torvane.Page {
        objectName: "consumerPage"
        title: "Installed"
        // A colour of its own that nothing else in the window shows: a pixel of
        // it proves the page drew its background through its theme.
        Torvane.Theme.inherit: false
        Torvane.Theme.backgroundColor: "#3366cc"
    }
}
