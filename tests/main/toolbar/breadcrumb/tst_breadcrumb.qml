import QtQuick
import QtQuick.Layouts
import QtTest
import org.halvex.torvane

// The breadcrumb of a phone's page row: entries for the pages or the layers,
// the chevrons, the highlight, the emphasis of the current entry, scrolling it
// into the middle and navigating by tap.
TestCase {
    id: testCase

    name: "Breadcrumb"
    when: windowShown

    property QtObject currentWindow: null

    function applicationWindow() {
        return currentWindow;
    }

    Component {
        id: windowComponent
        ApplicationWindow {
            width: 400
            height: 500
        }
    }

    Component {
        id: pageComponent
        Page {}
    }

    SignalSpy {
        id: currentIndexSpy
        signalName: "currentIndexChanged"
    }

    function init() {
        TestSetup.setMobile(true);
        // Hover highlights exist only without tablet mode.
        TestSetup.setTabletMode(false);
    }

    function cleanup() {
        currentWindow = null;
        TestSetup.setTabletMode(true);
    }

    function findItem(item, test) {
        if (!item) {
            return null;
        }
        if (test(item)) {
            return item;
        }
        const children = item.children || [];
        for (let i = 0; i < children.length; ++i) {
            const found = findItem(children[i], test);
            if (found) {
                return found;
            }
        }
        return null;
    }

    // A phone window with a page per title and its breadcrumb, once every entry is made.
    function makeBreadcrumb(titles) {
        const window = createTemporaryObject(windowComponent, null);
        verify(window);
        currentWindow = window;
        for (const title of titles) {
            window.pageStack.push(pageComponent, { title: title });
        }
        compare(window.pageStack.globalToolBar.actualStyle, ApplicationHeaderStyle.Breadcrumb);
        let breadcrumb = null;
        tryVerify(() => {
            breadcrumb = findItem(window.pageStack, item => item.selectIndex !== undefined && item.pageRow !== undefined);
            return breadcrumb !== null && breadcrumb.count === titles.length;
        }, 5000, "the breadcrumb loads in the background");
        waitForItemPolished(breadcrumb);
        return breadcrumb;
    }

    // Every entry made, so the content width is measured, not estimated.
    function waitForEntries(breadcrumb) {
        tryVerify(() => {
            for (let i = 0; i < breadcrumb.count; ++i) {
                if (!breadcrumb.itemAtIndex(i)) {
                    return false;
                }
            }
            return true;
        }, 5000, "every entry is made");
        waitForItemPolished(breadcrumb);
    }

    // The list makes the entries in and near its view.
    function entry(breadcrumb, index) {
        tryVerify(() => breadcrumb.itemAtIndex(index) !== null, 5000, "entry " + index);
        return breadcrumb.itemAtIndex(index);
    }

    function chevron(delegate) {
        return delegate.children[1].children[0];
    }

    function heading(delegate) {
        return delegate.children[1].children[1];
    }

    function highlight(delegate) {
        return delegate.children[0];
    }

    function test_chevronsAndHighlight_data() {
        return [
            { tag: "one page", titles: ["Only"], highlighted: 0 },
            { tag: "two pages", titles: ["First", "Second"], highlighted: 0.1 }
        ];
    }

    function test_chevronsAndHighlight(data) {
        const breadcrumb = makeBreadcrumb(data.titles);
        compare(chevron(entry(breadcrumb, 0)).visible, false, "the first entry has no chevron");
        if (data.titles.length > 1) {
            compare(chevron(entry(breadcrumb, 1)).visible, true);
            compare(chevron(entry(breadcrumb, 1)).source, "go-next-symbolic");
        }
        const first = entry(breadcrumb, 0);
        compare(heading(first).text, data.titles[0]);
        mouseMove(first, first.width / 2, first.height / 2);
        tryVerify(() => first.containsMouse);
        compare(highlight(first).opacity, data.highlighted);
        mouseMove(breadcrumb, breadcrumb.width - 1, breadcrumb.height - 1);
    }

    function test_currentEntryCentred_data() {
        return [
            { tag: "first", current: 0, clamp: "start" },
            { tag: "middle", current: 1, clamp: "none" },
            { tag: "last", current: 2, clamp: "end" }
        ];
    }

    function test_currentEntryCentred(data) {
        const breadcrumb = makeBreadcrumb(["A long title for the first page", "A long title for the second page",
                                           "A long title for the third page"]);
        waitForEntries(breadcrumb);
        tryVerify(() => breadcrumb.contentWidth > breadcrumb.width * 1.5, 5000, "the titles need scrolling");
        breadcrumb.pageRow.currentIndex = data.current;
        tryCompare(breadcrumb, "currentIndex", data.current);
        entry(breadcrumb, data.current);
        // The list makes only the entries near the view; those it has are checked.
        let checked = 0;
        for (let i = 0; i < 3; ++i) {
            const item = breadcrumb.itemAtIndex(i);
            if (item) {
                compare(heading(item).opacity, i === data.current ? 1 : 0.4);
                ++checked;
            }
        }
        verify(checked >= 2);
        // Sizes are read as they are at each try: the strip's buttons, and so
        // the view, change width as their icons arrive.
        if (data.clamp === "start") {
            tryCompare(breadcrumb, "contentX", 0);
        } else if (data.clamp === "end") {
            tryVerify(() => breadcrumb.contentX === breadcrumb.contentWidth - breadcrumb.width, 5000, "scrolled to the end");
        } else {
            // Centred: the entry's middle is the view's middle, to the pixel.
            tryVerify(() => {
                const item = breadcrumb.itemAtIndex(data.current);
                return !!item && Math.abs(item.x + item.width / 2 - breadcrumb.contentX - breadcrumb.width / 2) <= 1;
            }, 5000, "the current entry is centred");
        }
    }

    // Entries that change size once the list has scrolled (a title edited, an
    // icon arriving late) move the current entry: the list follows it again.
    function test_currentEntryStaysCentred_data() {
        return [
            { tag: "an entry before it grows", changed: 0, title: "A much, much longer title for the first page" },
            { tag: "an entry before it shrinks", changed: 0, title: "First" },
            { tag: "an entry after it shrinks", changed: 2, title: "Third" },
            { tag: "the current entry grows", changed: 1, title: "A much, much longer title for the second page" },
            { tag: "the view grows", windowWidth: 600 },
            { tag: "the view shrinks", windowWidth: 300 }
        ];
    }

    function test_currentEntryStaysCentred(data) {
        const breadcrumb = makeBreadcrumb(["A long title for the first page", "A long title for the second page",
                                           "A long title for the third page"]);
        waitForEntries(breadcrumb);
        breadcrumb.pageRow.currentIndex = 1;
        tryCompare(breadcrumb, "currentIndex", 1);
        const current = entry(breadcrumb, 1);
        // Centred as far as the content allows.
        const centred = () => {
            const preferred = current.x + (current.width - breadcrumb.width) / 2;
            const target = Math.max(0, Math.min(preferred, breadcrumb.contentWidth - breadcrumb.width));
            return Math.abs(breadcrumb.contentX - target) <= 1;
        };
        tryVerify(centred, 5000, "the current entry is centred");
        if (data.windowWidth !== undefined) {
            const viewWidth = breadcrumb.width;
            currentWindow.width = data.windowWidth;
            tryVerify(() => breadcrumb.width !== viewWidth, 5000, "the view changes size");
        } else {
            const changed = entry(breadcrumb, data.changed);
            const widthBefore = changed.width;
            breadcrumb.pageRow.get(data.changed).title = data.title;
            tryVerify(() => changed.width !== widthBefore, 5000, "the entry changes size");
        }
        tryVerify(centred, 5000, "the current entry is centred again");
    }

    function test_narrowContentStaysAtTheLeadingEdge_data() {
        return [
            { tag: "left to right", mirrored: false },
            { tag: "mirrored", mirrored: true }
        ];
    }

    function test_narrowContentStaysAtTheLeadingEdge(data) {
        const breadcrumb = makeBreadcrumb(["A", "B"]);
        breadcrumb.LayoutMirroring.enabled = data.mirrored;
        breadcrumb.LayoutMirroring.childrenInherit = true;
        waitForEntries(breadcrumb);
        breadcrumb.pageRow.currentIndex = 1;
        tryCompare(breadcrumb, "currentIndex", 1);
        tryCompare(breadcrumb, "contentX", data.mirrored ? -breadcrumb.width : 0);
        const widthBefore = breadcrumb.contentWidth;
        breadcrumb.pageRow.get(0).title = "A bit longer";
        tryVerify(() => breadcrumb.contentWidth > widthBefore, 5000, "the content grows");
        verify(breadcrumb.contentWidth < breadcrumb.width, "the content still fits");
        // Read as it is now: the view may change width meanwhile.
        const leading = () => breadcrumb.contentX === (data.mirrored ? -breadcrumb.width : 0);
        tryVerify(leading, 5000, "at the leading edge");
        const viewWidth = breadcrumb.width;
        currentWindow.width = 600;
        tryVerify(() => breadcrumb.width !== viewWidth, 5000, "the view grows");
        tryVerify(leading, 5000, "at the leading edge of the wider view");
    }

    function test_narrowContentAtTheLeadingEdge_data() {
        return [
            { tag: "left to right", mirrored: false },
            { tag: "mirrored", mirrored: true }
        ];
    }

    function test_narrowContentAtTheLeadingEdge(data) {
        const breadcrumb = makeBreadcrumb(["A", "B"]);
        breadcrumb.LayoutMirroring.enabled = data.mirrored;
        breadcrumb.LayoutMirroring.childrenInherit = true;
        waitForEntries(breadcrumb);
        tryVerify(() => breadcrumb.contentWidth < breadcrumb.width, 5000, "two short titles fit");
        breadcrumb.pageRow.currentIndex = 1;
        tryCompare(breadcrumb, "currentIndex", 1);
        // A mirrored horizontal list keeps its content in [-contentWidth, 0].
        // The width is read at each try: the strip's buttons change it as
        // their icons arrive.
        tryVerify(() => breadcrumb.contentX === (data.mirrored ? -breadcrumb.width : 0), 5000, "at the leading edge");
        compare(chevron(entry(breadcrumb, 1)).source, data.mirrored ? "go-next-symbolic-rtl" : "go-next-symbolic");
    }

    function test_layers() {
        const breadcrumb = makeBreadcrumb(["Page"]);
        const row = breadcrumb.pageRow;
        row.layers.push(pageComponent, { title: "Layer 1" });
        row.layers.push(pageComponent, { title: "Layer 2" });
        tryCompare(row.layers, "depth", 3);
        // The breadcrumb of the row's strip follows the layers.
        let shown = null;
        tryVerify(() => {
            shown = findItem(row, item => item.selectIndex !== undefined && item.pageRow !== undefined && item.visible);
            return shown !== null && shown.count === 2 && shown.currentIndex === 1;
        }, 5000, "two entries, the second current");
        compare(heading(entry(shown, 0)).text, "Layer 1");
        compare(heading(entry(shown, 1)).text, "Layer 2");

        mouseClick(entry(shown, 0));
        tryCompare(row.layers, "depth", 2);
        compare(row.layers.currentItem.title, "Layer 1");
    }

    function test_tapNavigates_data() {
        return [
            { tag: "another entry", tap: 0, expected: 0, changes: 1 },
            { tag: "the current entry", tap: 2, expected: 2, changes: 0 }
        ];
    }

    function test_tapNavigates(data) {
        const breadcrumb = makeBreadcrumb(["One", "Two", "Three"]);
        const row = breadcrumb.pageRow;
        compare(row.currentIndex, 2);
        waitForItemPolished(row.columnView);
        currentIndexSpy.target = row;
        currentIndexSpy.clear();
        const target = entry(breadcrumb, data.tap);
        tryVerify(() => {
            const p = target.mapToItem(breadcrumb, target.width / 2, 0);
            return p.x > 0 && p.x < breadcrumb.width;
        }, 5000, "the entry is in view");
        mouseClick(target);
        compare(row.currentIndex, data.expected);
        compare(row.depth, 3);
        compare(currentIndexSpy.count, data.changes);
    }

    function test_withoutPageRow() {
        const component = Qt.createComponent("qrc:/qt/qml/org/halvex/torvane/private/globaltoolbar/BreadcrumbControl.qml");
        compare(component.status, Component.Ready, component.errorString());
        const breadcrumb = createTemporaryObject(component, testCase);
        verify(breadcrumb);
        compare(breadcrumb.pageRow, null);
        compare(breadcrumb.currentIndex, -1);
        compare(breadcrumb.count, 0);
        compare(breadcrumb.contentX, 0);
        breadcrumb.selectIndex(0);
    }
}
