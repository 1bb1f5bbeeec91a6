import QtQuick
import org.halvex.torvane

/*!
 * The window applications normally use: an application window whose page
 * stack is a page row with the global toolbar style chosen by the platform.
 */
AbstractApplicationWindow {
    id: root

    readonly property alias pageStack: pageRow

    __pageStackItem: pageRow
    // Wide once a page column fits beside the drawers that take room of their
    // own; the framework's context drawer gives way to the page's tool bar.
    wideScreen: {
        const context = contextDrawer && !(contextDrawer instanceof ContextDrawer) ? contextDrawer.width : 0;
        const global = globalDrawer ? globalDrawer.width : 0;
        return width >= pageRow.defaultColumnWidth + context + global;
    }

    Component.onCompleted: {
        if (pageRow.currentItem) {
            pageRow.currentItem.forceActiveFocus();
        }
    }

    PageRow {
        id: pageRow
        anchors.fill: parent
        focus: true
        globalToolBar.style: ApplicationHeaderStyle.Auto
    }
}
