import QtQuick
import QtTest
import org.halvex.torvane as T

// Hundreds of push and pop cycles of plain pages (a title, two actions without
// children) in an application window: once the first cycle has made what the
// row keeps for good, every further cycle leaves as many live items as it
// found, and nothing is printed on the way.
TestCase {
    id: cycleTest

    name: "PageRowCycles"
    when: windowShown

    readonly property int cycles: 300

    // Live pages, counted by the pages themselves.
    property int pagesAlive: 0

    Component {
        id: windowComponent
        T.ApplicationWindow {
            width: 800
            height: 600
        }
    }

    Component {
        id: plainPage
        T.Page {
            title: "Plain page"
            actions: [
                T.Action {
                    text: "First"
                },
                T.Action {
                    text: "Second"
                }
            ]
            Component.onCompleted: ++cycleTest.pagesAlive
            Component.onDestruction: --cycleTest.pagesAlive
        }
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

    function descendants(item) {
        let count = 0;
        const children = item.children;
        for (let i = 0; i < children.length; ++i) {
            count += 1 + descendants(children[i]);
        }
        return count;
    }

    function cleanup() {
        TestSetup.setMobile(true);
    }

    function test_cyclesLeaveNothingBehind_data() {
        return [
            {tag: "phone, one page pushed and popped", mobile: true, pages: 1},
            {tag: "phone, two pages pushed and popped", mobile: true, pages: 2},
            {tag: "desktop, one page pushed and popped", mobile: false, pages: 1},
            {tag: "desktop, two pages pushed and popped", mobile: false, pages: 2}
        ];
    }

    function test_cyclesLeaveNothingBehind(data) {
        TestSetup.setMobile(data.mobile);
        const alive = pagesAlive;
        const window = windowComponent.createObject(null);
        verify(window);
        try {
            runCycles(window, data, alive);
        } finally {
            // Nothing of the window is still being made when it goes, and it
            // is gone before the next test.
            const root = window.contentItem.parent;
            tryVerify(() => findItem(root, item => item.status === Loader.Loading && item.asynchronous !== undefined) === null);
            window.destroy();
            tryVerify(() => window.objectName === undefined);
        }
    }

    function runCycles(window, data, alive) {
        tryCompare(window.contentItem.parent, "width", 800);
        const row = window.pageStack;
        const root = window.contentItem.parent;
        row.push(plainPage);
        compare(pagesAlive, alive + 1);

        failOnWarning(/.*/);
        const cycle = () => {
            for (let i = 0; i < data.pages; ++i) {
                verify(row.push(plainPage));
            }
            compare(row.depth, 1 + data.pages);
            while (row.depth > 1) {
                row.pop();
            }
            compare(row.currentIndex, 0);
            // The popped pages are deleted once the event loop runs.
            tryCompare(cycleTest, "pagesAlive", alive + 1);
        };

        cycle();
        // The first page's tool-bar buttons and, on the phone, the strip's
        // breadcrumb are made asynchronously; the count is taken once they are.
        // The first page is the only page left: the row's one tool-bar layout is its.
        tryVerify(() => {
            const layout = findItem(row, item => item.visibleWidth !== undefined && item.hiddenActions !== undefined);
            return !!layout && layout.visibleWidth > 0;
        });
        if (data.mobile) {
            tryVerify(() => findItem(row, item => item.__layersShown !== undefined) !== null);
        }
        // The row's stacks (layers, their headers and footers) have let go of
        // the placeholders they replaced while the window came up.
        tryVerify(() => {
            for (let i = 0; i < row.children.length; ++i) {
                const stack = row.children[i];
                if (stack.busy !== undefined && stack.depth !== undefined
                        && (stack.busy || stack.children.length !== stack.depth)) {
                    return false;
                }
            }
            return true;
        });
        const baseline = descendants(root);

        for (let i = 1; i < cycles; ++i) {
            cycle();
            // Deleted popped pages take their headers and tool-bar buttons along.
            tryVerify(() => descendants(root) === baseline, 5000,
                      "after cycle " + (i + 1) + ": " + descendants(root) + " items, " + baseline + " after the first");
        }
        compare(pagesAlive, alive + 1);
        row.clear();
        tryCompare(cycleTest, "pagesAlive", alive);
    }
}
