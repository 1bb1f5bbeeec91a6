import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.halvex.torvane

// Sheets declared in the first page of an application window, as applications
// write them: the page adopts the sheet, the window lays the page out (with a
// footer tool bar for the page's actions on phones).
TestCase {
    id: testCase
    name: "SheetInWindow"
    when: windowShown

    Component {
        id: listWindow
        ApplicationWindow {
            id: window
            property bool withActions: true
            readonly property Item page: pageStack.currentItem
            readonly property var sheet: page ? page.sheet : null
            width: 360
            height: 640
            visible: true
            pageStack.initialPage: ScrollablePage {
                property alias sheet: sheet
                property alias list: list
                title: "Page"
                actions: window.withActions ? [newAction] : []
                Action {
                    id: newAction
                    text: "New"
                }
                OverlaySheet {
                    id: sheet
                    title: "Pick"
                    ListView {
                        id: list
                        model: 30
                        delegate: QQC2.ItemDelegate {
                            required property int index
                            width: ListView.view.width
                            text: "N " + index
                        }
                    }
                }
            }
        }
    }

    function cleanup() {
        TestSetup.setMobile(true);
    }

    function test_listSheetInPage_data() {
        return [
            { tag: "phone, page with actions", mobile: true, actions: true },
            { tag: "phone, page without actions", mobile: true, actions: false },
            { tag: "desktop, page with actions", mobile: false, actions: true },
            { tag: "desktop, page without actions", mobile: false, actions: false },
        ];
    }

    // The list's content height is an estimate that changes as the list,
    // which the sheet sizes, creates its rows: the geometry must not feed on
    // the sizes it sets.
    function test_listSheetInPage(data) {
        failOnWarning(/Binding loop/);
        failOnWarning(/polish\(\) loop/);
        TestSetup.setMobile(data.mobile);
        const window = createTemporaryObject(listWindow, null, { withActions: data.actions });
        verify(window);
        tryVerify(() => window.sheet !== null);
        const page = window.page;
        const sheet = window.sheet;
        const list = page.list;
        compare(sheet.parent, page);
        sheet.open();
        tryCompare(sheet, "opened", true);
        verify(waitForItemPolished(sheet.contentItem));
        // 30 rows are taller than the page: the sheet reaches its bottom.
        const visualParent = page.contentItem;
        verify(list.contentHeight > page.height, "rows " + list.contentHeight);
        compare(sheet.y, Math.round(Math.max(visualParent.y, 3 * Units.gridUnit)));
        compare(sheet.height, page.height - sheet.y);
        compare(sheet.x, Math.round(page.width / 2 - sheet.width / 2));
        // The list fills what the bars leave of the sheet.
        verify(list.height > 0 && list.height < sheet.height, "list " + list.height);
        sheet.close();
        tryCompare(sheet, "visible", false);
    }
}
