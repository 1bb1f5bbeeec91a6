import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtTest
import org.halvex.torvane

// Size and place of a sheet from its content, with the fixed units: grid unit
// 18, small spacing 4, large spacing 8.
TestCase {
    id: testCase
    name: "SheetGeometry"
    width: 400
    height: 600
    visible: true
    when: windowShown

    Item {
        id: host
        width: 400
        height: 600
    }

    Component {
        id: plainSheet
        OverlaySheet {
            property alias content: content
            title: "Plain"
            Rectangle {
                id: content
                implicitWidth: 200
                implicitHeight: 100
            }
        }
    }

    Component {
        id: twoChildren
        OverlaySheet {
            property alias first: first
            property alias second: second
            Rectangle {
                id: first
                implicitHeight: 50
            }
            Rectangle {
                id: second
                implicitHeight: 30
            }
        }
    }

    Component {
        id: labelSheet
        OverlaySheet {
            property alias label: label
            QQC2.Label {
                id: label
                wrapMode: Text.WordWrap
                text: "A sheet is as wide as its content asks, centred on what it belongs to. ".repeat(6)
            }
        }
    }

    Component {
        id: galleryLike
        OverlaySheet {
            property alias label: galleryLabel
            title: "Details of the card"
            footer: QQC2.Button {
                text: "Done"
            }
            QQC2.Label {
                id: galleryLabel
                wrapMode: Text.WordWrap
                text: "A sheet is as wide as its content asks, centred on what it belongs to, and dims only that area."
            }
        }
    }

    Component {
        id: replacedLabel
        OverlaySheet {
            contentItem: QQC2.Label {
                wrapMode: Text.WordWrap
                text: "Licence text that goes on. ".repeat(20)
            }
        }
    }

    Component {
        id: emptySheet
        OverlaySheet {}
    }

    Component {
        id: listSheet
        OverlaySheet {
            property alias list: list
            property int rows: 5
            ListView {
                id: list
                model: rows
                delegate: Rectangle {
                    width: ListView.view.width
                    height: 30
                }
            }
        }
    }

    Component {
        id: replacedContent
        OverlaySheet {
            title: "Licence"
            contentItem: Rectangle {
                implicitWidth: 240
                implicitHeight: 120
                color: "khaki"
            }
        }
    }

    Component {
        id: footerSheet
        OverlaySheet {
            footer: Rectangle {
                implicitHeight: 30
            }
            Rectangle {
                implicitHeight: 100
            }
        }
    }

    function init() {
        failOnWarning(/Binding loop/);
        host.height = 600;
        host.width = 400;
        TestSetup.setMobile(true);
    }

    function cleanupTestCase() {
        TestSetup.setMobile(true);
    }

    function headerBarHeight(sheet) {
        const title = sheet.header ? sheet.header.implicitHeight : 0;
        return Math.max(title + 2 * Units.smallSpacing, Units.iconSizes.smallMedium) + 2 * Units.smallSpacing;
    }

    function openSheet(component, properties) {
        const sheet = createTemporaryObject(component, host, properties || {});
        verify(sheet);
        sheet.open();
        tryCompare(sheet, "opened", true);
        return sheet;
    }

    function findItem(item, predicate) {
        if (!item) {
            return null;
        }
        if (predicate(item)) {
            return item;
        }
        for (let i = 0; i < item.children.length; ++i) {
            const found = findItem(item.children[i], predicate);
            if (found) {
                return found;
            }
        }
        return null;
    }

    function closeIconOf(sheet) {
        return findItem(sheet.contentItem.parent, item => String(item.source).indexOf("window-close") === 0);
    }

    function test_plainContent_data() {
        // Header bar + content + 2 × 8 + the empty footer holder's 8.
        return [
            { tag: "room to centre", parentHeight: 600, preferredHeight: -1 },
            { tag: "capped at the parent's bottom", parentHeight: 180, preferredHeight: -1 },
            { tag: "short parent keeps the top at 54", parentHeight: 150, preferredHeight: 20 },
            { tag: "preferred height wins", parentHeight: 600, preferredHeight: 300 }
        ];
    }

    function test_plainContent(data) {
        host.height = data.parentHeight;
        const sheet = openSheet(plainSheet);
        if (data.preferredHeight > 0) {
            sheet.content.Layout.preferredHeight = data.preferredHeight;
        }
        const content = data.preferredHeight > 0 ? data.preferredHeight : 100 + 2 * Units.largeSpacing;
        const uncapped = content + headerBarHeight(sheet) + Units.smallSpacing * 2;
        const y = Math.round(Math.max(data.parentHeight / 2 - uncapped / 2, 3 * Units.gridUnit));
        compare(sheet.y, y);
        verify(sheet.y >= 54);
        compare(sheet.implicitHeight, Math.min(uncapped, data.parentHeight - y));
        compare(sheet.height, sheet.implicitHeight);
        compare(sheet.width, 200);
        compare(sheet.x, 100);
    }

    function test_width_data() {
        return [
            { tag: "implicit width", implicitWidth: 200, preferredWidth: -1, expected: 200 },
            { tag: "preferred width beats implicit", implicitWidth: 200, preferredWidth: 150, expected: 150 },
            { tag: "never wider than the parent", implicitWidth: 900, preferredWidth: -1, expected: 400 },
            { tag: "preferred width capped too", implicitWidth: 100, preferredWidth: 500, expected: 400 },
            { tag: "no hint: the parent's width", implicitWidth: 0, preferredWidth: -1, expected: 400 }
        ];
    }

    function test_width(data) {
        const sheet = openSheet(plainSheet);
        sheet.content.implicitWidth = data.implicitWidth;
        if (data.preferredWidth > 0) {
            sheet.content.Layout.preferredWidth = data.preferredWidth;
        }
        compare(sheet.width, data.expected);
        compare(sheet.x, Math.round(200 - data.expected / 2));
    }

    // Text measures itself when first asked: no loop, and wrapped to the sheet.
    function test_wrappingText_data() {
        return [
            { tag: "declared label", component: labelSheet },
            { tag: "label narrower than a wide parent, with a footer", component: galleryLike, wide: true },
            { tag: "replaced content item", component: replacedLabel }
        ];
    }

    function test_wrappingText(data) {
        if (data.wide) {
            host.width = 1000;
        }
        const sheet = openSheet(data.component);
        const text = data.component === replacedLabel ? sheet.contentItem : sheet.label;
        verify(text instanceof QQC2.Label);
        if (data.wide) {
            // As wide as the text asks, which then wraps inside the margins.
            compare(sheet.width, text.implicitWidth);
            verify(Math.abs(text.width - (sheet.width - 16)) < 1, text.width + " in " + sheet.width);
        } else {
            compare(sheet.width, 400);
            verify(text.lineCount > 1);
        }
        // The sheet grows with the wrapped text.
        tryVerify(() => sheet.implicitHeight > text.implicitHeight);
        verify(text.height >= text.implicitHeight);
    }

    function test_emptySheetFillsBelowTheMinimumTop_data() {
        return [
            { tag: "tall parent", component: emptySheet, parentHeight: 600, height: 600 - 54 },
            { tag: "parent shorter than the minimum top", component: emptySheet, parentHeight: 40, height: 0 },
            { tag: "content, parent shorter than the minimum top", component: plainSheet, parentHeight: 40, height: 0 }
        ];
    }

    function test_emptySheetFillsBelowTheMinimumTop(data) {
        host.height = data.parentHeight;
        const sheet = openSheet(data.component);
        compare(sheet.y, 54);
        compare(sheet.implicitHeight, data.height);
        if (data.component === emptySheet) {
            compare(sheet.width, 400);
        }
    }

    function test_plainChildrenAnchored() {
        const sheet = openSheet(twoChildren);
        const flickable = sheet.first.parent.parent;
        verify(flickable instanceof Flickable);
        compare(flickable.boundsBehavior, Flickable.StopAtBounds);
        for (const child of [sheet.first, sheet.second]) {
            compare(child.x, 8);
            compare(child.y, 8);
            compare(child.width, flickable.width - 16);
        }
        // The first child gives the size.
        compare(sheet.implicitHeight, 50 + 16 + headerBarHeight(sheet) + 8);
        // A child added later is anchored too.
        const late = Qt.createQmlObject("import QtQuick; Rectangle { implicitHeight: 10 }", flickable.contentItem);
        compare(late.x, 8);
        compare(late.y, 8);
        compare(late.width, flickable.width - 16);
    }

    function test_listFollowsItsContentHeight_data() {
        return [
            { tag: "five rows", rows: 5, capped: false },
            { tag: "forty rows, capped", rows: 40, capped: true }
        ];
    }

    function test_listFollowsItsContentHeight(data) {
        const sheet = openSheet(listSheet, { rows: data.rows });
        const list = sheet.list;
        compare(list.boundsBehavior, Flickable.StopAtBounds);
        compare(list.implicitHeight, 0);
        const uncapped = list.contentHeight + 16 + headerBarHeight(sheet) + 8;
        if (data.capped) {
            compare(sheet.y, 54);
            compare(sheet.height, 600 - 54);
        } else {
            compare(list.contentHeight, 150);
            compare(sheet.height, uncapped);
            compare(sheet.y, Math.round(300 - uncapped / 2));
        }
    }

    function test_footerHolderCounts() {
        const sheet = openSheet(footerSheet);
        compare(sheet.implicitHeight, 100 + 16 + headerBarHeight(sheet) + 30 + 8);
        verify(sheet.footer.visible);
        compare(sheet.footer.x, 4);
    }

    function test_hiddenHeaderBarStillCounts() {
        const sheet = openSheet(plainSheet, { header: null, showCloseButton: false });
        // The bar is the close button's room: 22 + 2 × 4, hidden or not.
        compare(sheet.implicitHeight, 100 + 16 + 30 + 8);
        const bar = closeIconOf(sheet).parent;
        verify(!bar.visible);
    }

    function test_headerPaddings_data() {
        return [
            { tag: "left to right, no close button", mirrored: false, closeButton: false, left: 8, right: 4 },
            { tag: "left to right, close button", mirrored: false, closeButton: true, left: 8, right: 26 },
            { tag: "mirrored, no close button", mirrored: true, closeButton: false, left: 4, right: 8 },
            { tag: "mirrored, close button", mirrored: true, closeButton: true, left: 26, right: 8 }
        ];
    }

    function test_headerPaddings(data) {
        const sheet = openSheet(plainSheet, { showCloseButton: data.closeButton });
        // A popup's item lives in the window's overlay: mirror it there.
        sheet.contentItem.parent.LayoutMirroring.enabled = data.mirrored;
        compare(sheet.mirrored, data.mirrored);
        const holder = sheet.header.parent;
        compare(holder.leftPadding, data.left);
        compare(holder.rightPadding, data.right);
        tryCompare(sheet.header, "x", data.left);
        compare(sheet.header.width, holder.width - data.left - data.right);
    }

    function test_closeButtonFollowsTheDeviceSide() {
        TestSetup.setMobile(true);
        const sheet = openSheet(plainSheet);
        verify(!sheet.showCloseButton);
        verify(!closeIconOf(sheet).visible);
        TestSetup.setMobile(false);
        verify(sheet.showCloseButton);
        verify(closeIconOf(sheet).visible);
    }

    function test_closeButtonPlacement_data() {
        return [
            { tag: "short bar: centred", titleHeight: 10, tall: false },
            { tag: "exactly 38: still short", titleHeight: 38 - 16, tall: false },
            { tag: "tall bar: at the top", titleHeight: 60, tall: true }
        ];
    }

    function test_closeButtonPlacement(data) {
        const header = Qt.createQmlObject("import QtQuick; Item { implicitHeight: " + data.titleHeight + " }", testCase);
        const sheet = openSheet(plainSheet, { showCloseButton: true, header: header });
        const icon = closeIconOf(sheet);
        const bar = icon.parent;
        compare(bar.height, Math.max(data.titleHeight + 8, 22) + 8);
        compare(icon.tallHeader, data.tall);
        compare(icon.x, bar.width - 22 - 8);
        if (data.tall) {
            compare(icon.y, 8);
        } else {
            compare(icon.y, Math.round((bar.height - 22) / 2));
        }
        // Switching back and forth leaves one vertical anchor.
        header.implicitHeight = data.tall ? 10 : 60;
        tryCompare(icon, "tallHeader", !data.tall);
        compare(icon.y, data.tall ? Math.round((bar.height - 22) / 2) : 8);
        header.destroy();
    }

    function test_replacedContentItem() {
        TestSetup.setMobile(false);
        const sheet = openSheet(replacedContent);
        const item = sheet.contentItem;
        verify(item instanceof Rectangle);
        verify(item.visible);
        const bar = closeIconOf(sheet).parent;
        verify(bar.visible);
        compare(bar.parent, item.parent, "the header bar stays with the replacement");
        compare(sheet.background.parent, item.parent, "shown on the sheet's background");
        const barHeight = headerBarHeight(sheet);
        compare(sheet.width, 240);
        compare(sheet.x, 80);
        compare(sheet.implicitHeight, 120 + barHeight);
        compare(sheet.y, Math.round(300 - (120 + barHeight) / 2));
        compare(item.y, barHeight);
        compare(item.width, 240);
        compare(item.height, 120);
        compare(bar.width, 240);
        // Capped like any sheet.
        host.height = 150;
        compare(sheet.y, 54);
        compare(sheet.height, 150 - 54);
    }

    // The header bar follows a replacement content item and comes back, above
    // the content, when the sheet's own content area returns.
    function test_contentAreaReturns() {
        TestSetup.setMobile(false);
        const sheet = openSheet(plainSheet);
        const area = sheet.contentItem;
        const bar = closeIconOf(sheet).parent;
        const layout = bar.parent;
        const replacement = Qt.createQmlObject("import QtQuick; Rectangle { implicitWidth: 240; implicitHeight: 120 }", testCase);
        sheet.contentItem = replacement;
        compare(bar.parent, replacement.parent);
        sheet.contentItem = area;
        compare(bar.parent, layout, "back in the sheet's own layout");
        waitForRendering(sheet.contentItem);
        compare(bar.y, 0);
        const content = sheet.content.mapToItem(layout, 0, 0);
        verify(content.y >= bar.height, "the content sits below the bar, at " + content.y);
        replacement.destroy();
    }
}
