import QtQuick
import org.halvex.torvane.platform
import org.halvex.torvane

/*!
 * Goes back in the window's page row: pops a layer, or moves to the previous
 * page. It acts on the window's page row whichever strip holds it.
 */
NavigationButton {
    id: button

    readonly property bool __hasLayers: !!__pageRow && !!__pageRow.layers && __pageRow.layers.depth > 1

    icon.name: LayoutMirroring.enabled ? "go-previous-symbolic-rtl" : "go-previous-symbolic"
    text: qsTr("Navigate Back")

    enabled: {
        if (!__pageRow) {
            return false;
        }
        if (__hasLayers) {
            return true;
        }
        if (__pageRow.depth > 1) {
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
            __pageRow.goBack();
        }
    }

    __toolTipTimeout: 5000
}
