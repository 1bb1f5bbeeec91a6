import QtQuick
import QtTest
import org.halvex.torvane as T

Item {
    id: top
    width: 800
    height: 600

    T.PageRow {
        id: row
        anchors.fill: parent
    }
    Component {
        id: pageComponent
        T.Page {
            title: "p"
        }
    }

    TestCase {
        name: "Smoke"
        when: windowShown
        function test_push() {
            const p = row.push(pageComponent);
            verify(p);
            compare(row.depth, 1);
            row.push(pageComponent);
            compare(row.depth, 2);
            compare(row.currentIndex, 1);
            row.pop();
            compare(row.depth, 1);
        }
    }
}
