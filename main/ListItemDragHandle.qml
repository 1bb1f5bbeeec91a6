import QtQuick
import QtQuick.Templates as T
import org.halvex.torvane.platform
import org.halvex.torvane.primitives

/*!
 * The grip of a list delegate. Dragging it moves `listItem` over the list,
 * asks the application to move the model row as it passes other rows, and
 * scrolls the list at its edges.
 */
Item {
    id: root

    //! The dragged item: a child of the list view's delegate, not the delegate itself.
    property Item listItem
    property ListView listView

    //! The dragged row should move from oldIndex to newIndex; the application moves it.
    signal moveRequested(int oldIndex, int newIndex)
    //! The drag has ended; the item is returning to its place.
    signal dropped()

    property int mouseDownY
    property Item originalParent
    property int listItemLastY
    property bool draggingUp
    // The delegate's own stacking, given back once the item is home.
    property real __originalZ: 0

    implicitWidth: Units.iconSizes.smallMedium
    implicitHeight: Units.iconSizes.smallMedium

    function __arrange() {
        const mapped = listView.contentItem.mapFromItem(mouseArea, 0, mouseDownY);
        const newIndex = listView.indexAt(1, mapped.y);
        if (newIndex > -1 && ((draggingUp && newIndex < index) || (!draggingUp && newIndex > index))) {
            root.moveRequested(index, newIndex);
        }
    }

    function __release() {
        scrollTimer.stop();
        if (!listItem) {
            return;
        }
        // The row may have been removed while it was dragged: the item goes with it.
        if (!originalParent) {
            listItem.destroy();
            return;
        }
        const home = listItem.mapToItem(originalParent, 0, 0);
        listItem.y = home.y;
        listItem.parent = originalParent;
        dropAnimation.restart();
        root.dropped();
    }

    // A drop still running when the list goes away has nothing left to do.
    Component.onDestruction: dropAnimation.stop()

    MouseArea {
        id: mouseArea

        anchors.fill: parent
        drag {
            target: root.listItem
            axis: Drag.YAxis
            minimumY: 0
        }
        preventStealing: true
        cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor

        onPressed: mouse => {
            if (!root.listItem || !root.listView) {
                return;
            }
            dropAnimation.stop();
            root.originalParent = root.listItem.parent;
            root.__originalZ = root.originalParent.z;
            const mapped = root.listView.mapFromItem(root.originalParent, root.listItem.x, root.listItem.y);
            root.listItem.parent = root.listView;
            root.listItem.y = mapped.y;
            root.originalParent.z = 99;
            root.listItemLastY = root.listItem.y;
            root.mouseDownY = mouse.y;
            // Fixed for the whole drag, and never above the list's top.
            drag.maximumY = Math.max(0, root.listView.height - root.listItem.height);
        }

        onPositionChanged: {
            if (!pressed || !root.listItem || !root.listView || root.listItem.y === root.listItemLastY) {
                return;
            }
            root.draggingUp = root.listItem.y < root.listItemLastY;
            root.listItemLastY = root.listItem.y;
            root.__arrange();
            const list = root.listView;
            const atTop = root.listItem.y === 0 && !list.atYBeginning;
            const atBottom = root.listItem.y === drag.maximumY && !list.atYEnd;
            scrollTimer.running = list.contentHeight > list.height && (atTop || atBottom);
        }

        onReleased: root.__release()
        onCanceled: root.__release()

        Icon {
            anchors.fill: parent
            source: "handle-sort"
            // A list delegate, a control, shows its hover state; any other item counts as not hovered.
            opacity: mouseArea.pressed || (!Settings.tabletMode && !!(root.listItem as T.Control)?.hovered) ? 1 : 0.6
        }
    }

    SequentialAnimation {
        id: dropAnimation

        YAnimator {
            target: root.listItem
            to: 0
            duration: Units.longDuration
            easing.type: Easing.InOutQuad
        }
        ScriptAction {
            script: {
                // Qt 6.4's qmllint checks this script value (state change) as a plain binding.
                if (root.originalParent) { // qmllint disable type
                    root.originalParent.z = root.__originalZ;
                }
            }
        }
    }

    Timer {
        id: scrollTimer

        interval: 50
        repeat: true
        onTriggered: {
            const list = root.listView;
            if (!list) {
                stop();
                return;
            }
            if (root.draggingUp) {
                list.contentY -= Units.gridUnit;
                if (list.atYBeginning) {
                    list.positionViewAtBeginning();
                    stop();
                }
            } else {
                list.contentY += Units.gridUnit;
                if (list.atYEnd) {
                    list.positionViewAtEnd();
                    stop();
                }
            }
            root.__arrange();
        }
    }
}
