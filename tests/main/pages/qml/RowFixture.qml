import QtQuick
import QtQuick.Controls

// The members of a page row that page pool actions use: a row of pages with
// a column view that tells which pages it holds, and a stack of layers whose
// clear() keeps the base layer. Pages are kept in a StackView.
Item {
    id: row

    readonly property alias layers: layersStack
    readonly property alias columnView: pages
    readonly property Item currentItem: pages.currentItem
    readonly property int depth: pages.depth

    function push(page) {
        return pages.push(page);
    }
    function pop(page) {
        return page ? pages.pop(page) : pages.pop();
    }
    function clear() {
        pages.clear();
    }
    function get(index) {
        return pages.get(index);
    }

    StackView {
        id: layersStack
        anchors.fill: parent
        initialItem: pages

        function clear() {
            pop(get(0));
        }
    }

    StackView {
        id: pages

        function containsItem(item) {
            return !!find(candidate => candidate === item);
        }
    }
}
