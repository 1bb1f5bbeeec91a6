import QtQuick
import org.halvex.torvane.platform

/*!
 * An application item whose page stack is a PageRow. Back navigation asks the
 * current page first and, on a phone's first page, ends the application.
 */
AbstractApplicationItem {
    id: root

    readonly property alias pageStack: pageRow

    __pageStackItem: pageRow
    wideScreen: width >= pageRow.defaultColumnWidth * 2

    PageRow {
        id: pageRow

        anchors.fill: parent
        focus: true
        background: Rectangle {
            color: root.color
        }

        // Replace the row's own navigation: the row's Back key, Back and
        // Forward shortcuts call these, once per press or activation.
        function goBack() {
            const event = { accepted: false };
            // A layer takes the back first, as on the row: no page moves under it.
            if (layers.depth > 1) {
                const top = layers.currentItem;
                if (top && typeof top.backRequested === "function") {
                    top.backRequested(event);
                }
                if (!event.accepted) {
                    layers.pop();
                }
                return;
            }
            if (currentIndex >= 1) {
                // A page of another kind has no back request to answer.
                const page = currentItem as Page;
                if (page) {
                    page.backRequested(event);
                }
                if (!event.accepted) {
                    flickBack();
                    event.accepted = true;
                }
            }
            if (Settings.isMobile && !event.accepted && Qt.platform.os !== "ios") {
                Qt.quit();
            }
        }

        function goForward() {
            currentIndex = Math.min(depth - 1, currentIndex + 1);
        }
    }

    Component.onCompleted: {
        if (pageRow.currentItem) {
            pageRow.currentItem.forceActiveFocus();
        }
    }
}
