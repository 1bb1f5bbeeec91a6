import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.halvex.torvane

// Many open and close cycles of sheets: the window holds as many items after
// the last cycle as after the first, and nothing is printed.
TestCase {
    id: testCase
    name: "SheetStress"
    when: windowShown

    readonly property int cycles: 300

    Component {
        id: sheetWindow
        ApplicationWindow {
            readonly property Item page: pageStack.currentItem
            readonly property var listSheet: page ? page.listSheet : null
            readonly property var plainSheet: page ? page.plainSheet : null
            width: 360
            height: 640
            visible: true
            pageStack.initialPage: ScrollablePage {
                property alias listSheet: listSheet
                property alias plainSheet: plainSheet
                title: "Page"
                actions: [
                    Action {
                        text: "New"
                    }
                ]
                OverlaySheet {
                    id: listSheet
                    title: "List"
                    footer: QQC2.Button {
                        text: "Done"
                    }
                    ListView {
                        model: 30
                        delegate: QQC2.ItemDelegate {
                            required property int index
                            width: ListView.view.width
                            text: "Row " + index
                        }
                    }
                }
                OverlaySheet {
                    id: plainSheet
                    title: "Text"
                    QQC2.Label {
                        text: "Some text in the sheet"
                        wrapMode: Text.WordWrap
                    }
                }
            }
        }
    }

    // The window's items, its popup overlay included: the overlay sits
    // beside the content item, under the window's root item. A closed popup's
    // items leave the overlay, so they are counted while it is open.
    function windowRoot(window) {
        return window.contentItem.parent ? window.contentItem.parent : window.contentItem;
    }

    function countItems(item) {
        let count = 1;
        const children = item.children;
        for (let i = 0; i < children.length; ++i) {
            count += countItems(children[i]);
        }
        return count;
    }

    // One open and close; the window's items while open.
    function cycle(sheet, root) {
        sheet.open();
        tryCompare(sheet, "opened", true);
        const count = countItems(root);
        sheet.close();
        tryCompare(sheet, "visible", false);
        return count;
    }

    function init() {
        // Anything printed fails, but the notice that this machine has no
        // platform plugin for the style, printed once whatever the test does.
        failOnWarning(/^(?!Failed to find a Torvane platform plugin)/);
    }

    function cleanup() {
        TestSetup.setMobile(true);
    }

    function test_openClose_data() {
        return [
            { tag: "phone, list", mobile: true, sheet: "listSheet" },
            { tag: "phone, text", mobile: true, sheet: "plainSheet" },
            { tag: "desktop, list", mobile: false, sheet: "listSheet" },
            { tag: "desktop, text", mobile: false, sheet: "plainSheet" },
        ];
    }

    function test_openClose(data) {
        TestSetup.setMobile(data.mobile);
        const window = createTemporaryObject(sheetWindow, null);
        verify(window);
        tryVerify(() => window[data.sheet] !== null);
        const sheet = window[data.sheet];
        // The cycles count, not the fades: without transitions a cycle takes
        // a few turns of the event loop.
        sheet.enter = null;
        sheet.exit = null;
        const root = windowRoot(window);
        const first = cycle(sheet, root);
        let last = first;
        for (let i = 1; i < cycles; ++i) {
            last = cycle(sheet, root);
        }
        compare(last, first);
    }
}
