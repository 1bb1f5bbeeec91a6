.pragma library

// Makes the edge strip that the swipe list items of one list share. It is
// made here, outside any item's context, because it belongs to the list's
// container and must keep working after the item that asked for it is gone
// (an object made from an item's own component dies with that item's context).
let component = null;

function create(host) {
    if (!component) {
        component = Qt.createComponent(Qt.resolvedUrl("SwipeItemEventFilter.qml"));
    }
    if (component.status !== 1 /* Component.Ready */) {
        console.warn("SwipeListItem: cannot make the edge filter:", component.errorString());
        return null;
    }
    return component.createObject(host);
}
