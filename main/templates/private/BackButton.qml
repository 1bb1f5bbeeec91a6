import QtQuick
import QtQuick.Controls as QQC2
import org.halvex.torvane.platform
import org.halvex.torvane

/*!
 * Goes back in the window's page row: pops a layer, or moves to the previous
 * page. It acts on the window's page row whichever strip holds it.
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
    // __pageRow is an Item to qmllint; it is the PageRow the button navigates.
    readonly property bool __hasLayers: !!__pageRow && !!__pageRow.layers && __pageRow.layers.depth > 1 // qmllint disable type

    icon.name: LayoutMirroring.enabled ? "go-previous-symbolic-rtl" : "go-previous-symbolic"
    text: qsTr("Navigate Back")
    display: QQC2.ToolButton.IconOnly

    enabled: {
        if (!__pageRow) {
            return false;
        }
        if (__hasLayers) {
            return true;
        }
        if (__pageRow.depth > 1) { // qmllint disable type
            if (__pageRow.currentIndex > 0) {
                return true;
            }
            const view = __pageRow.contentItem;
            if (!view) {
                return false;
            }
            // Away from the start of the row: in a mirrored row the start lies
            // at the end of the content.
            return LayoutMirroring.enabled ? view.contentX < view.contentWidth - view.width : view.contentX > 0;
        }
        return false;
    }

    // The extra grid unit keeps the button from flickering during animated resizes.
    visible: {
        if (!__pageRow) {
            return false;
        }
        if (__hasLayers) {
            return true;
        }
        const view = __pageRow.contentItem;
        return !!view && view.contentWidth > __pageRow.width + Units.gridUnit
            && (__navigationButtons & ApplicationHeaderStyle.ShowBackButton) !== 0;
    }

    onClicked: {
        if (__pageRow) {
            __pageRow.goBack(); // qmllint disable type
        }
    }

    QQC2.ToolTip {
        visible: button.hovered
        text: button.text
        delay: Units.toolTipDelay
        timeout: 5000
        y: button.height
    }
}
