import QtQuick
import QtTest
import org.halvex.torvane

TestCase {
    id: testCase
    name: "CardsListView"
    width: 400
    height: 400
    visible: true
    when: windowShown

    Component {
        id: viewComponent
        Item {
            property alias view: view
            property int unhandled: 0
            anchors.fill: parent
            Keys.onPressed: event => ++unhandled
            CardsListView {
                id: view
                anchors.fill: parent
                model: 10
                delegate: AbstractCard {
                    contentItem: Item { implicitHeight: 80 }
                }
            }
        }
    }

    function test_settings() {
        const root = createTemporaryObject(viewComponent, testCase);
        const view = root.view;
        compare(view.spacing, 16);
        compare(view.leftMargin, 16);
        compare(view.rightMargin, 16);
        compare(view.headerPositioning, ListView.OverlayHeader);
        compare(view.topMargin, 16);
        verify(view.reuseItems);
        tryVerify(() => view.itemAtIndex(0) !== null);
        compare(view.itemAtIndex(0).width, 400 - 32);
        view.headerPositioning = ListView.InlineHeader;
        compare(view.topMargin, 0);
        view.headerPositioning = ListView.PullBackHeader;
        compare(view.topMargin, 16);
    }

    function test_keys_data() {
        return [
            { tag: "End", key: Qt.Key_End, index: 9, accepted: true },
            { tag: "Home", key: Qt.Key_Home, index: 0, accepted: true, from: 5 },
            { tag: "PageDown", key: Qt.Key_PageDown, index: 5, accepted: false, from: 5 },
            { tag: "A", key: Qt.Key_A, index: 5, accepted: false, from: 5 },
        ];
    }

    function test_keys(data) {
        const root = createTemporaryObject(viewComponent, testCase);
        const view = root.view;
        view.forceActiveFocus();
        if (data.from !== undefined) {
            view.currentIndex = data.from;
            view.positionViewAtIndex(data.from, ListView.Center);
        }
        keyClick(data.key);
        compare(view.currentIndex, data.index);
        compare(root.unhandled > 0, !data.accepted);
        if (data.key === Qt.Key_End) {
            tryVerify(() => view.atYEnd);
        } else if (data.key === Qt.Key_Home) {
            tryVerify(() => view.atYBeginning);
        }
    }
}
