import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.halvex.torvane

// A page's background takes the page's own colours: the colour set it is
// given, or the one a scrollable page picks for its content.
TestCase {
    id: testCase
    name: "PageBackground"
    width: 300
    height: 300
    visible: true
    when: windowShown

    Component {
        id: plainPage
        Page {
            anchors.fill: parent
        }
    }

    Component {
        id: viewPage
        Page {
            anchors.fill: parent
            Theme.colorSet: Theme.View
            Theme.inherit: false
        }
    }

    Component {
        id: scrollableList
        ScrollablePage {
            anchors.fill: parent
            ListView {
                model: 0
            }
        }
    }

    Component {
        id: scrollableItems
        ScrollablePage {
            anchors.fill: parent
            Item {
                implicitHeight: 10
            }
        }
    }

    function test_background_data() {
        return [
            {tag: "page", component: plainPage, colorSet: Theme.Window},
            {tag: "page with the View colours", component: viewPage, colorSet: Theme.View},
            {tag: "scrollable page of a list", component: scrollableList, colorSet: Theme.View},
            {tag: "scrollable page of items", component: scrollableItems, colorSet: Theme.Window}
        ];
    }

    function test_background(data) {
        const page = createTemporaryObject(data.component, testCase);
        compare(page.Theme.colorSet, data.colorSet);
        // A copy: a colour read from a property follows the property.
        const expected = String(page.Theme.backgroundColor);
        tryVerify(() => Qt.colorEqual(page.background.color, expected));
        // A later change of the page's colours reaches the background.
        const other = data.colorSet === Theme.View ? Theme.Window : Theme.View;
        waitForRendering(page);
        verify(Qt.colorEqual(grabImage(testCase).pixel(width - 3, height - 3), expected), "drawn in the page's colour");
        page.Theme.inherit = false;
        page.Theme.colorSet = other;
        verify(!Qt.colorEqual(page.Theme.backgroundColor, expected), "the two colour sets differ");
        tryVerify(() => Qt.colorEqual(page.background.color, page.Theme.backgroundColor));
        waitForRendering(page);
        verify(Qt.colorEqual(grabImage(testCase).pixel(width - 3, height - 3), page.Theme.backgroundColor), "drawn in the new colour");
    }
}
