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

    Component {
        id: labelWindow
        ApplicationWindow {
            readonly property Item page: pageStack.currentItem
            readonly property var sheet: page ? page.sheet : null
            width: 360
            height: 640
            visible: true
            pageStack.initialPage: ScrollablePage {
                property alias sheet: sheet
                title: "Page"
                OverlaySheet {
                    id: sheet
                    title: "Sizes"
                    QQC2.Label {
                        text: "Some text in the sheet"
                        wrapMode: Text.WordWrap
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

    function test_sizesThatAreNoSizes_data() {
        const rows = [];
        const targets = [
            { target: "page", property: "width" },
            { target: "page", property: "height" },
            { target: "page", property: "padding" },
            { target: "sheet", property: "width" },
            { target: "sheet", property: "height" },
            { target: "sheet", property: "padding" },
            { target: "sheet", property: "topPadding" },
        ];
        for (const mobile of [true, false]) {
            for (const t of targets) {
                for (const value of [Infinity, -Infinity, NaN, -10]) {
                    rows.push({ tag: (mobile ? "phone, " : "desktop, ") + t.target + " " + t.property + " " + value,
                                mobile: mobile, target: t.target, property: t.property, value: value });
                }
            }
        }
        return rows;
    }

    // An open sheet placed from an infinite size would be polished again on
    // every frame; it takes the nearest size there is and the window goes on.
    function test_sizesThatAreNoSizes(data) {
        failOnWarning(/Binding loop/);
        failOnWarning(/polish\(\) loop/);
        TestSetup.setMobile(data.mobile);
        const window = createTemporaryObject(labelWindow, null);
        verify(window);
        tryVerify(() => window.sheet !== null);
        const sheet = window.sheet;
        sheet.open();
        tryCompare(sheet, "opened", true);
        (data.target === "page" ? window.page : sheet)[data.property] = data.value;
        for (const name of ["x", "y", "width", "height"]) {
            verify(isFinite(sheet[name]) && (name.length === 1 || sheet[name] >= 0), name + " " + sheet[name]);
        }
        verify(sheet.x + sheet.width <= window.width && sheet.y + sheet.height <= window.height,
               "the sheet stays in the window: " + sheet.x + ", " + sheet.y + ", " + sheet.width + " × " + sheet.height);
        // The window still draws new frames, and the sheet still closes.
        let frames = 0;
        window.frameSwapped.connect(() => ++frames);
        window.color = "red";
        tryVerify(() => frames > 0);
        sheet.close();
        tryCompare(sheet, "visible", false);
    }
}
