import QtQuick
import QtQuick.Controls as QQC2
import org.halvex.torvane.platform
import org.halvex.torvane

/*!
 * Goes forward to the next page of the window's page row, whichever strip
 * holds the button.
 */
QQC2.ToolButton {
    id: button

    // The window's page row, null outside an application window.
    readonly property Item __pageRow: {
        const window = typeof applicationWindow === "function" ? applicationWindow() : null;
        return window && window.pageStack ? window.pageStack : null;
    }
    // Navigation-button flags of the style group of the strip that holds the button.
    readonly property int __navigationButtons: typeof globalToolBar !== "undefined" && globalToolBar
        && globalToolBar.showNavigationButtons !== undefined
        ? globalToolBar.showNavigationButtons : ApplicationHeaderStyle.NoNavigationButtons

    icon.name: LayoutMirroring.enabled ? "go-next-symbolic-rtl" : "go-next-symbolic"
    text: qsTr("Navigate Forward")
    display: QQC2.ToolButton.IconOnly

    // __pageRow is an Item to qmllint; it is the PageRow the button navigates.
    enabled: !!__pageRow && __pageRow.currentIndex < __pageRow.depth - 1 // qmllint disable type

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
            __pageRow.goForward(); // qmllint disable type
        }
    }

    QQC2.ToolTip {
        visible: button.hovered
        text: button.text
        delay: Units.toolTipDelay
        y: button.height
    }
}
