import QtQuick
import QtTest
import org.halvex.torvane as T

// Rows inside rows: the Back and Forward keys go to the row nearest the focus,
// and without focus in any row to the outer row, instead of cancelling out.
Item {
    id: nestedTest
    width: 800
    height: 600

    T.PageRow {
        id: outer
        anchors.fill: parent
    }

    Component {
        id: pageComponent
        T.Page {}
    }

    // A page holding a row of its own.
    Component {
        id: rowPage
        T.Page {
            property alias innerRow: inner
            property alias probe: probe
            T.PageRow {
                id: inner
                anchors.fill: parent
            }
            // Somewhere on the page outside the inner row.
            Item {
                id: probe
            }
        }
    }

    Item {
        id: outside
        focus: false
        activeFocusOnTab: true
    }

    TestCase {
        name: "NestedRows"
        when: windowShown

        function test_keysGoToTheRowNearestTheFocus_data() {
            return [
                {tag: "Alt+Left", key: Qt.Key_Left, modifiers: Qt.AltModifier},
                {tag: "Backspace", key: Qt.Key_Backspace, modifiers: Qt.NoModifier}
            ];
        }

        function test_keysGoToTheRowNearestTheFocus(data) {
            outer.clear();
            outer.push(pageComponent);
            const holder = outer.push(rowPage);
            const inner = holder.innerRow;
            inner.push(pageComponent);
            inner.push(pageComponent);
            inner.push(pageComponent);
            compare(outer.currentIndex, 1);
            compare(inner.currentIndex, 2);

            inner.currentItem.forceActiveFocus();
            keyClick(data.key, data.modifiers);
            compare(inner.currentIndex, 1);
            compare(outer.currentIndex, 1);

            // Focus in the outer row's own page: the outer row goes back.
            holder.probe.forceActiveFocus();
            verify(holder.probe.activeFocus);
            keyClick(data.key, data.modifiers);
            compare(outer.currentIndex, 0);
            compare(inner.currentIndex, 1);

            // Focus outside every row: the outer row answers.
            outer.currentIndex = 1;
            outside.forceActiveFocus();
            verify(outside.activeFocus);
            keyClick(data.key, data.modifiers);
            compare(outer.currentIndex, 0);
            compare(inner.currentIndex, 1);
        }

        function test_forwardKeyToo() {
            outer.clear();
            const holder = outer.push(rowPage);
            const inner = holder.innerRow;
            inner.push(pageComponent);
            inner.push(pageComponent);
            inner.currentIndex = 0;
            inner.currentItem.forceActiveFocus();
            keyClick(Qt.Key_Right, Qt.AltModifier);
            compare(inner.currentIndex, 1);
        }
    }
}
