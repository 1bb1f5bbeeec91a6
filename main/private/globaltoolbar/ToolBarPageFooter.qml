import QtQuick
import QtQuick.Controls as QQC2
import org.halvex.torvane
import org.halvex.torvane.platform

/*!
 * The footer tool bar of a page's actions, shown in the titles and breadcrumb
 * styles. It slides away with the window's controls.
 */
QQC2.ToolBar {
    id: footer

    // Any window: its controlsVisible is optional.
    readonly property var __window: typeof applicationWindow === "function" ? applicationWindow() : null
    //! The page whose actions the footer shows: the one of the loader that holds it.
    // parent is an Item to qmllint; it is the page's footer loader, which has a page.
    readonly property Page page: parent && parent.page instanceof Page ? parent.page : null // qmllint disable type

    position: QQC2.ToolBar.Footer

    NumberAnimation {
        id: appearAnim

        target: footer
        property: "height"
        duration: Units.longDuration
        easing.type: Easing.InOutQuad

        // Once shown again, the footer follows its implicit height as before.
        onFinished: {
            if (to > 0) {
                footer.height = Qt.binding(() => footer.implicitHeight);
            }
        }
    }

    Connections {
        target: footer.__window
        ignoreUnknownSignals: true
        function onControlsVisibleChanged() {
            const shown = footer.__window.controlsVisible;
            appearAnim.from = shown ? 0 : footer.implicitHeight;
            appearAnim.to = shown ? footer.implicitHeight : 0;
            appearAnim.restart();
        }
    }

    contentItem: ActionToolBar {
        display: QQC2.Button.TextUnderIcon
        alignment: Qt.AlignCenter
        actions: footer.page ? footer.page.actions : []
    }
}
