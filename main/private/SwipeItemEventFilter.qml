import QtQuick
import QtQuick.Templates as T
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

    // The swipe item at a point of the list's content: the list's item itself,
    // or one that a delegate of the list wraps.
    function __swipeItemAt(item, point) {
        let node = item;
        let at = point;
        while (node && !(node instanceof T.SwipeDelegate)) {
            const child = node.childAt(at.x, at.y);
            if (child) {
                at = node.mapToItem(child, at.x, at.y);
            }
            node = child;
        }
        return node;
    }

    onPressed: mouse => {
        const mapped = filter.__locate(mouse);
        if (!mapped || !filter.currentItem) {
            return;
        }
        // An item slid open shows its actions under the strip: the press is
        // theirs (or the revealed area's, which closes the item).
        const point = filter.mapToItem(filter.currentItem, mouse.x, mouse.y);
        const swipeItem = filter.__swipeItemAt(filter.currentItem, point);
        const contentX = swipeItem && swipeItem.background ? swipeItem.background.x : 0;
        if (Math.abs(contentX) >= Units.gridUnit) {
            mouse.accepted = false;
        }
    }
    onPositionChanged: mouse => {
        const mapped = filter.__locate(mouse);
        // A content item without width gives no fraction: keep the last one.
        if (mapped && mapped.width > 0) {
            filter.peek = 1 - mapped.x / mapped.width;
        }
    }
}
