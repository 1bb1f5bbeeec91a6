import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.halvex.torvane

// Dragging a row by its grip with the real mouse: the moves asked of the
// application, the bounds, auto-scrolling at the edges and the drop.
TestCase {
    id: testCase
    name: "ListItemDragHandle"
    width: 300
    height: 400
    visible: true
    when: windowShown

    readonly property int rowHeight: 40

    ListModel {
        id: rows
    }

    Component {
        id: listComponent

        ListView {
            id: view

            property var moves: []
            property int drops: 0

            width: 300
            height: 200
            model: rows
            interactive: false

            delegate: Item {
                id: delegate

                // The handle reads the delegate's index from its context, so
                // model roles stay context properties here.
                width: ListView.view.width
                height: testCase.rowHeight
                z: 3

                QQC2.ItemDelegate {
                    id: content

                    // Not bound to the delegate: the item leaves it while dragged.
                    width: view.width
                    height: testCase.rowHeight
                    text: model.name
                    hoverEnabled: true

                    ListItemDragHandle {
                        objectName: "handle" + model.name
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        listItem: content
                        listView: view
                        onMoveRequested: (oldIndex, newIndex) => {
                            view.moves.push([oldIndex, newIndex]);
                            rows.move(oldIndex, newIndex, 1);
                        }
                        onDropped: view.drops++
                    }
                }
            }
        }
    }

    function makeList(count) {
        rows.clear();
        for (let i = 0; i < count; ++i) {
            rows.append({ name: "row" + i });
        }
        const view = createTemporaryObject(listComponent, testCase);
        verify(view);
        waitForRendering(view);
        return view;
    }

    function handleOf(view, name) {
        const handle = findChild(view, "handle" + name);
        verify(handle, "no handle for " + name);
        return handle;
    }

    // The grip moves with the item it drags, so the pointer is driven in the
    // test's own coordinates from where the grip was pressed.
    function press(handle) {
        const point = handle.mapToItem(testCase, handle.width / 2, handle.height / 2);
        mousePress(testCase, point.x, point.y);
        return point;
    }

    function moveBy(point, dy) {
        mouseMove(testCase, point.x, point.y + dy);
    }

    function releaseAt(point, dy) {
        mouseRelease(testCase, point.x, point.y + dy);
    }

    function cleanup() {
        TestSetup.setTabletMode(true);
    }

    function test_movesDownAndBackUp() {
        const view = makeList(4);
        const point = press(handleOf(view, "row1"));
        // Over the next row: one move down.
        for (let dy = 5; dy <= rowHeight + 5; dy += 5) {
            moveBy(point, dy);
        }
        compare(view.moves, [[1, 2]]);
        // Back over its former place: one move up.
        for (let dy = rowHeight; dy >= 0; dy -= 5) {
            moveBy(point, dy);
        }
        compare(view.moves, [[1, 2], [2, 1]]);
        releaseAt(point, 0);
        compare(view.drops, 1);
        compare(rows.get(1).name, "row1");
    }

    function test_itemStaysWithinTheList() {
        const view = makeList(4);
        const handle = handleOf(view, "row0");
        const item = handle.parent;
        const point = press(handle);
        compare(item.parent, view);
        for (let dy = 0; dy <= 400; dy += 20) {
            moveBy(point, dy);
        }
        compare(item.y, view.height - item.height);
        for (let dy = 400; dy >= -400; dy -= 20) {
            moveBy(point, dy);
        }
        compare(item.y, 0);
        releaseAt(point, -400);
    }

    function test_dropReturnsTheItemAndRestoresTheDelegate() {
        const view = makeList(3);
        const handle = handleOf(view, "row0");
        const item = handle.parent;
        const delegate = item.parent;
        const point = press(handle);
        compare(delegate.z, 99);
        for (let dy = 5; dy <= 30; dy += 5) {
            moveBy(point, dy);
        }
        verify(item.y > 0);
        releaseAt(point, 30);
        compare(view.drops, 1);
        compare(item.parent, delegate);
        // Animated home, then the delegate's own z is given back.
        tryCompare(item, "y", 0);
        tryCompare(delegate, "z", 3);
    }

    function test_autoScrollsAtTheTopOfALongList() {
        const view = makeList(20);
        view.positionViewAtIndex(8, ListView.Beginning);
        waitForRendering(view);
        const startY = view.contentY;
        verify(startY > 0);
        const handle = handleOf(view, "row10");
        const point = press(handle);
        for (let dy = -5; dy >= -120; dy -= 5) {
            moveBy(point, dy);
        }
        compare(handle.parent.y, 0);
        // Held at the top: the list scrolls to its start, moving the row up as it goes.
        tryVerify(() => view.atYBeginning, 5000);
        verify(view.moves.length > 0);
        verify(view.moves.every(move => move[1] < move[0]));
        releaseAt(point, -120);
        compare(rows.get(0).name, "row10");
    }

    function test_rowRemovedWhileDraggedTakesItsItem() {
        const view = makeList(4);
        const handle = handleOf(view, "row1");
        const point = press(handle);
        for (let dy = 5; dy <= 20; dy += 5) {
            moveBy(point, dy);
        }
        const dragged = handle.parent;
        compare(dragged.parent, view);
        rows.remove(1);
        // The delegate goes, and the item it owned with it: nothing is left in the list.
        tryVerify(() => Array.from(view.children).every(child => child.text !== "row1"));
        releaseAt(point, 20);
        compare(view.drops, 0);
        compare(rows.count, 3);
    }

    function test_opacityFollowsHoverOnlyOffTablets_data() {
        return [
            { tag: "tablet", tablet: true, hovered: 0.6 },
            { tag: "desktop", tablet: false, hovered: 1 },
        ];
    }

    function test_opacityFollowsHoverOnlyOffTablets(data) {
        TestSetup.setTabletModeAvailable(true);
        TestSetup.setTabletMode(data.tablet);
        const view = makeList(2);
        const handle = handleOf(view, "row0");
        const icon = handle.children[0].children[0];
        mouseMove(testCase, testCase.width - 1, testCase.height - 1);
        tryCompare(handle.parent, "hovered", false);
        compare(icon.opacity, 0.6);
        mouseMove(handle.parent, 10, 10);
        tryCompare(handle.parent, "hovered", true);
        compare(icon.opacity, data.hovered);
        const point = press(handle);
        compare(icon.opacity, 1);
        releaseAt(point, 0);
    }
}
