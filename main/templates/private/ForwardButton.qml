import QtQuick
import org.halvex.torvane.platform
import org.halvex.torvane

/*!
 * Goes forward to the next page of the window's page row, whichever strip
 * holds the button.
 */
NavigationButton {
    id: button

    icon.name: LayoutMirroring.enabled ? "go-next-symbolic-rtl" : "go-next-symbolic"
    text: qsTr("Navigate Forward")

    enabled: !!__pageRow && __pageRow.currentIndex < __pageRow.depth - 1

    // Never while a layer is shown: there is nothing to go forward to.
    visible: {
        if (!__pageRow || !__pageRow.layers || __pageRow.layers.depth !== 1) {
            return false;
        }
        const view = __pageRow.contentItem;
        return !!view && view.contentWidth > __pageRow.width + Units.gridUnit
            && (__navigationButtons & ApplicationHeaderStyle.ShowForwardButton) !== 0;
    }

    onClicked: {
        if (__pageRow) {
            __pageRow.goForward();
        }
    }
}
