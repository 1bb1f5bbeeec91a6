import QtQuick
import org.halvex.torvane

// An application window whose components create sheets without a parent.
ApplicationWindow {
    id: window

    property Component sheetComponent: Component {
        OverlaySheet {
            title: "From the window"
        }
    }

    width: 400
    height: 500
    visible: true

    function createSheet(properties) {
        return sheetComponent.createObject(null, properties || {});
    }
}
