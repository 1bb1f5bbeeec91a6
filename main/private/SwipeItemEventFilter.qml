import QtQuick
import org.halvex.torvane.platform

/*!
 * A strip along the trailing edge of a list's container, shared by the swipe
 * list items of the list, that lets a drag in from the edge reveal the actions
 * of the item under the pointer. Its parent (the list view's parent's parent)
 * offers the list view as `flickableItem`.
 */
MouseArea {
    id: filter

    //! The list item under the pointer.
    property Item currentItem
    //! How far the pointer has come in from the right edge, as a fraction of the list's content width.
    property real peek

    anchors {
        right: parent ? parent.right : undefined
        top: parent ? parent.top : undefined
        bottom: parent ? parent.bottom : undefined
    }
    width: Units.gridUnit
    z: 99999
    preventStealing: true

    function __locate(mouse) {
        // The filter's parent offers the list as flickableItem by convention, not by type.
        const view = filter.parent ? filter.parent.flickableItem : null; // qmllint disable type
        if (!view || !view.contentItem || typeof view.itemAt !== "function") {
            console.warn("SwipeItemEventFilter: the container's flickableItem must be a list view");
            return null;
        }
        const mapped = filter.mapToItem(view.contentItem, mouse.x, mouse.y);
        filter.currentItem = view.itemAt(mapped.x, mapped.y);
        return { x: mapped.x, width: view.contentItem.width };
    }

    onPressed: mouse => filter.__locate(mouse)
    onPositionChanged: mouse => {
        const mapped = filter.__locate(mouse);
        // A content item without width gives no fraction: keep the last one.
        if (mapped && mapped.width > 0) {
            filter.peek = 1 - mapped.x / mapped.width;
        }
    }
}
