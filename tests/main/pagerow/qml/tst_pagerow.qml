import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.halvex.torvane as T
import org.halvex.torvane.platform

// Page management and navigation of the page row: the row's operations with
// the signals they send, the page checks and their warnings, wide mode, back
// navigation, keys, hidden-page popping and who deletes which page.
Item {
    id: top
    width: 800
    height: 600

    property var log: []

    T.PageRow {
        id: row
        width: top.width
        height: top.height
        onPageInserted: (position, page) => top.log.push("inserted " + position + " " + page.title)
        onPagePushed: page => top.log.push("pushed " + page.title)
        onPageRemoved: page => top.log.push("removed " + page.title)
    }

    Component {
        id: pageComponent
        T.Page {
            property var received
        }
    }

    Component {
        id: backPage
        T.Page {
            property string mode: "none"
            property int requests: 0
            onBackRequested: event => {
                ++requests;
                if (mode === "accept") {
                    event.accepted = true;
                } else if (mode === "throw") {
                    throw new Error("handler failed");
                } else if (mode === "acceptThenThrow") {
                    event.accepted = true;
                    throw new Error("handler failed late");
                }
            }
        }
    }

    Component {
        id: rowWithInitialPage
        T.PageRow {
            property int pushes: 0
            width: 400
            height: 300
            initialPage: pageComponent
            onPagePushed: ++pushes
        }
    }

    Item {
        id: applicationParent
        T.Page {
            id: applicationPage
            title: "application"
        }
    }

    // Pages of this kind count themselves, so that a test sees none is left over.
    property int countedAlive: 0
    Component {
        id: countedPage
        T.Page {
            Component.onCompleted: ++top.countedAlive
            Component.onDestruction: --top.countedAlive
        }
    }

    // Follows the row's list of pages the way an application binds to it.
    readonly property string lastTitle: row.lastItem ? row.lastItem.title : ""
    readonly property string itemTitles: {
        const result = [];
        for (let i = 0; i < row.items.length; ++i) {
            result.push(row.items[i].title);
        }
        return result.join(",");
    }

    SignalSpy {
        id: pushedSpy
        target: row
        signalName: "pagePushed"
    }

    // A deleted object's wrapper stays, but its properties read undefined.
    function isDeleted(object) {
        return object !== null && object.objectName === undefined;
    }

    function titles() {
        const result = [];
        for (let i = 0; i < row.depth; ++i) {
            result.push(row.get(i).title);
        }
        return result;
    }

    function fill(names) {
        for (const name of names) {
            row.push(pageComponent, {title: name});
        }
    }

    TestCase {
        name: "PageRow"
        when: windowShown

        function init() {
            row.width = top.width;
            row.popHiddenPages = false;
            row.globalToolBar.style = T.ApplicationHeaderStyle.None;
            row.layers.clear();
            tryCompare(row.layers, "busy", false);
            row.clear();
            top.log = [];
            pushedSpy.clear();
        }

        function test_operations_data() {
            return [
                {
                    tag: "push on an empty row",
                    initial: [], current: -1,
                    run: () => row.push(pageComponent, {title: "x"}),
                    result: "x", titles: ["x"], currentIndex: 0,
                    log: ["inserted 0 x", "pushed x"]
                },
                {
                    tag: "push from the second of five",
                    initial: ["a", "b", "c", "d", "e"], current: 1,
                    run: () => row.push(pageComponent, {title: "x"}),
                    result: "x", titles: ["a", "b", "x"], currentIndex: 2,
                    log: ["removed e", "removed d", "removed c", "inserted 2 x", "pushed x"]
                },
                {
                    tag: "push of an array",
                    initial: [], current: -1,
                    run: () => row.push([pageComponent, pageComponent, pageComponent],
                                        [{title: "a"}, {title: "b"}, {title: "c"}]),
                    result: "c", titles: ["a", "b", "c"], currentIndex: 2,
                    log: ["inserted 0 a", "inserted 1 b", "inserted 2 c", "pushed c"]
                },
                {
                    tag: "insertPage at 0",
                    initial: ["a", "b", "c"], current: 2,
                    run: () => row.insertPage(0, pageComponent, {title: "x"}),
                    // The row was emptied on the way: the new page is current.
                    result: "x", titles: ["x"], currentIndex: 0,
                    log: ["removed c", "removed b", "removed a", "inserted 0 x", "pushed x"]
                },
                {
                    tag: "insertPage at depth",
                    initial: ["a", "b", "c"], current: 1,
                    run: () => row.insertPage(3, pageComponent, {title: "x"}),
                    result: "x", titles: ["a", "b", "c", "x"], currentIndex: 1,
                    log: ["inserted 3 x", "pushed x"]
                },
                {
                    tag: "insertPage in the middle",
                    initial: ["a", "b", "c"], current: 0,
                    run: () => row.insertPage(1, [pageComponent, pageComponent], [{title: "x"}, {title: "y"}]),
                    result: "y", titles: ["a", "x", "y"], currentIndex: 0,
                    log: ["removed c", "removed b", "inserted 1 x", "inserted 2 y", "pushed y"]
                },
                {
                    tag: "replace with an array",
                    initial: ["p", "q"], current: 1,
                    run: () => row.replace([pageComponent, pageComponent, pageComponent],
                                           [{title: "a"}, {title: "b"}, {title: "c"}]),
                    result: "c", titles: ["p", "a", "b", "c"], currentIndex: 3,
                    log: ["removed q", "inserted 1 a", "pushed a", "inserted 2 b", "pushed b", "inserted 3 c", "pushed c"]
                },
                {
                    tag: "replace from the first of three",
                    initial: ["p", "q", "r"], current: 0,
                    run: () => row.replace(pageComponent, {title: "x"}),
                    result: "x", titles: ["x"], currentIndex: 0,
                    log: ["removed r", "removed q", "removed p", "inserted 0 x", "pushed x"]
                },
                {
                    tag: "replace on an empty row",
                    initial: [], current: -1,
                    run: () => row.replace(pageComponent, {title: "x"}),
                    result: "x", titles: ["x"], currentIndex: 0,
                    log: ["inserted 0 x", "pushed x"],
                    warning: "There's no page to replace"
                }
            ];
        }

        function test_operations(data) {
            fill(data.initial);
            if (data.current >= 0) {
                row.currentIndex = data.current;
            }
            compare(row.currentIndex, data.current);
            top.log = [];
            if (data.warning) {
                ignoreWarning(data.warning);
            }
            const result = data.run();
            verify(result);
            compare(result.title, data.result);
            compare(titles(), data.titles);
            compare(row.depth, data.titles.length);
            compare(row.currentIndex, data.currentIndex);
            compare(top.log, data.log);
            compare(row.lastItem, row.get(row.depth - 1));
        }

        function test_propertyMaps_data() {
            return [
                {tag: "one map per page", pages: 2, properties: [{title: "a"}, {title: "b"}], expected: ["a", "b"]},
                {tag: "one map for two pages", pages: 2, properties: {title: "m"}, expected: ["m", "m"]},
                {tag: "one map, three pages", pages: 3, properties: {title: "m"}, expected: ["m", "", "m"]},
                {tag: "no map", pages: 1, properties: undefined, expected: [""]},
                {tag: "null map", pages: 1, properties: null, expected: [""]},
                {tag: "single page, array of maps", pages: 1, properties: [{title: "f"}, {title: "l"}], expected: ["l"]}
            ];
        }

        function test_propertyMaps(data) {
            const pages = [];
            for (let i = 0; i < data.pages; ++i) {
                pages.push(pageComponent);
            }
            verify(row.push(data.pages === 1 ? pages[0] : pages, data.properties));
            compare(titles(), data.expected);
        }

        function test_replaceGivesTheFirstMapToASinglePage() {
            fill(["p"]);
            row.replace(pageComponent, [{title: "f"}, {title: "l"}]);
            compare(titles(), ["f"]);
        }

        function test_propertiesOfAnItemAreAssigned() {
            const item = pageComponent.createObject(null);
            row.push(item, {title: "assigned", received: 7});
            compare(item.title, "assigned");
            compare(item.received, 7);
            row.clear();
            item.destroy();
        }

        function test_rejected_data() {
            const pushWarning = "Pushed pages do not conform to the rules. Please check the documentation.";
            const insertWarning = "Inserted pages do not conform to the rules. Please check the documentation.";
            const replaceWarning = "Specified pages do not conform to the rules. Please check the documentation.";
            return [
                {tag: "push a number", run: () => row.push(5), warning: pushWarning},
                {tag: "push undefined", run: () => row.push(undefined), warning: pushWarning},
                {tag: "push null", run: () => row.push(null), warning: pushWarning},
                {tag: "push a page in the row", run: () => row.push(row.get(0)), warning: pushWarning},
                {tag: "push an array with a page in the row", run: () => row.push([pageComponent, row.get(0)]), warning: pushWarning},
                {tag: "push an empty array", run: () => row.push([]), warning: pushWarning},
                {tag: "push an array with null", run: () => row.push([pageComponent, null]), warning: pushWarning},
                {tag: "push with a string of properties", run: () => row.push(pageComponent, "title"), warning: pushWarning},
                {tag: "push with an empty array of properties", run: () => row.push(pageComponent, []), warning: pushWarning},
                {tag: "push with too few maps", run: () => row.push([pageComponent, pageComponent], [{}]), warning: pushWarning},
                {tag: "push with a map that is no object", run: () => row.push([pageComponent, pageComponent], [{}, 3]), warning: pushWarning},
                {tag: "insertPage a number", run: () => row.insertPage(0, 5), warning: insertWarning},
                {tag: "replace with null", run: () => row.replace(null), warning: replaceWarning}
            ];
        }

        function test_rejected(data) {
            fill(["a", "b"]);
            row.currentIndex = 0;
            top.log = [];
            ignoreWarning(data.warning);
            compare(data.run(), null);
            compare(titles(), ["a", "b"]);
            compare(row.currentIndex, 0);
            compare(top.log, []);
        }

        function test_insertOutOfBoundsIsClamped_data() {
            return [
                {tag: "below 0", position: -4, titles: ["x"]},
                {tag: "above depth", position: 7, titles: ["a", "b", "x"]}
            ];
        }

        function test_insertOutOfBoundsIsClamped(data) {
            fill(["a", "b"]);
            ignoreWarning("You are trying to insert a page to an out-of-bounds position. Position will be adjusted accordingly.");
            const page = row.insertPage(data.position, pageComponent, {title: "x"});
            compare(page.title, "x");
            compare(titles(), data.titles);
        }

        // Pages that cannot be made, for every call that makes pages. The row
        // stays exactly as it was: the pages are made before any leaves.
        function test_failedCallsLeaveTheRow_data() {
            const broken = Qt.resolvedUrl("BrokenPage.qml");
            const calls = [
                {name: "insertPage at 0", call: (page, properties) => row.insertPage(0, page, properties),
                 rejection: "Inserted pages do not conform to the rules. Please check the documentation."},
                {name: "insertPage at 1", call: (page, properties) => row.insertPage(1, page, properties),
                 rejection: "Inserted pages do not conform to the rules. Please check the documentation."},
                {name: "push", call: (page, properties) => row.push(page, properties),
                 rejection: "Pushed pages do not conform to the rules. Please check the documentation."},
                {name: "replace", call: (page, properties) => row.replace(page, properties),
                 rejection: "Specified pages do not conform to the rules. Please check the documentation."}
            ];
            const pages = [
                {name: "a missing file", page: () => "file:///nonexistent/X.qml", error: "X.qml"},
                {name: "a broken file", page: () => broken, error: "BrokenPage.qml"},
                {name: "a broken file as text", page: () => String(broken), error: "BrokenPage.qml"},
                {name: "a broken component", page: () => Qt.createComponent(broken), error: "BrokenPage.qml"},
                {name: "text that is no URL", page: () => "no such page at all", error: "no such page at all"},
                {name: "an empty object", page: () => ({}), error: "[object Object]"},
                {name: "an empty text", page: () => "", rejected: true},
                {name: "a broken page after a good one", page: () => [countedPage, broken], error: "BrokenPage.qml"},
                {name: "a loading page after a good one", loading: true,
                 page: () => [countedPage, loadingComponent()]}
            ];
            const rows = [];
            for (const call of calls) {
                for (const page of pages) {
                    rows.push({tag: call.name + ", " + page.name, call: call.call, page: page.page,
                               error: page.error, loading: !!page.loading,
                               rejection: page.rejected ? call.rejection : ""});
                }
            }
            return rows;
        }

        // A component that stays loading while the test runs: nothing listens on
        // the discard port. A URL of its own each time, in a directory of its
        // own, since the engine keeps a failed load of a file and of the
        // directory it looked in. On a loaded machine the engine may already
        // know the port refuses; that case is the broken pages' rows.
        property int loadingUrls: 0
        function loadingComponent() {
            const component = Qt.createComponent("http://127.0.0.1:9/loading" + (++loadingUrls) + "/Page.qml", Component.Asynchronous);
            if (component.status !== Component.Loading) {
                skip("the engine answered the load at once: " + component.status);
            }
            return component;
        }

        function test_failedCallsLeaveTheRow(data) {
            fill(["a", "b", "c"]);
            row.currentIndex = 1;
            top.log = [];
            const alive = top.countedAlive;
            const page = data.page();
            if (data.rejection) {
                ignoreWarning(data.rejection);
            }
            if (data.loading) {
                // Nothing listens on the discard port: that component stays loading for now.
                ignoreWarning(/Component is not ready/);
            }
            let message = "";
            let result;
            try {
                result = data.call(page, {title: "x"});
            } catch (error) {
                message = error.message;
            }
            if (data.error) {
                verify(message.startsWith("Error while loading page: "), message);
                verify(message.indexOf(data.error) >= 0, message);
            } else {
                compare(message, "");
                compare(result, null);
            }
            compare(titles(), ["a", "b", "c"]);
            compare(row.currentIndex, 1);
            compare(row.currentItem.title, "b");
            compare(top.log, []);
            // A page made before the failure is not left over.
            tryCompare(top, "countedAlive", alive);
        }

        function test_itemsFollowMoves() {
            fill(["a", "b", "c"]);
            compare(top.lastTitle, "c");
            row.movePage(0, 2);
            compare(titles(), ["b", "c", "a"]);
            compare(row.lastItem.title, "a");
            compare(top.lastTitle, "a");
            compare(top.itemTitles, "b,c,a");
            row.movePage(2, 1);
            compare(top.itemTitles, "b,a,c");
            compare(top.lastTitle, "c");
        }

        // While the row holds pages, one of them is current, and the strip and
        // the navigation follow it.
        function test_aPageStaysCurrent_data() {
            return [
                {tag: "insertPage at 0", current: 2, run: () => row.insertPage(0, pageComponent, {title: "x"}),
                 titles: ["x"], index: 0},
                {tag: "insertPage below 0", current: 2, run: () => row.insertPage(-4, pageComponent, {title: "x"}),
                 titles: ["x"], index: 0,
                 warning: "You are trying to insert a page to an out-of-bounds position. Position will be adjusted accordingly."},
                {tag: "removePage of the current first page", current: 0, run: () => row.removePage(0),
                 titles: ["b", "c"], index: 0},
                {tag: "removePage of the current first page as an item", current: 0, run: () => row.removePage(row.get(0)),
                 titles: ["b", "c"], index: 0},
                {tag: "removePage of the current last page", current: 2, run: () => row.removePage(2),
                 titles: ["a", "b"], index: 1},
                {tag: "the current first page destroyed", current: 0, run: () => row.get(0).destroy(),
                 titles: ["b", "c"], index: 0}
            ];
        }

        function test_aPageStaysCurrent(data) {
            row.width = 400;
            row.globalToolBar.style = T.ApplicationHeaderStyle.Breadcrumb;
            fill(["a", "b", "c"]);
            row.currentIndex = data.current;
            if (data.warning) {
                ignoreWarning(data.warning);
            }
            data.run();
            tryCompare(row, "depth", data.titles.length);
            compare(titles(), data.titles);
            compare(row.currentIndex, data.index);
            verify(row.currentItem);
            compare(row.currentItem.title, data.titles[data.index]);
            // The breadcrumb marks the current page.
            let breadcrumb = null;
            tryVerify(() => (breadcrumb = findItem(row, item => item.__layersShown !== undefined)) !== null);
            tryCompare(breadcrumb, "currentIndex", data.index);
            // A push goes after the current page, and Back returns to it.
            row.push(pageComponent, {title: "y"});
            compare(titles(), data.titles.slice(0, data.index + 1).concat(["y"]));
            row.goBack();
            compare(row.currentItem.title, data.titles[data.index]);
            row.globalToolBar.style = T.ApplicationHeaderStyle.None;
        }

        function test_urlPagesComeFromOneCachedComponent() {
            const first = row.push(Qt.resolvedUrl("UrlPage.qml"));
            const second = row.push(String(Qt.resolvedUrl("UrlPage.qml")));
            const third = row.push(Qt.resolvedUrl("UrlPage.qml"));
            compare(first.origin, "url");
            compare(second.origin, "url");
            verify(first !== third);
            compare(row.depth, 3);
        }

        function test_wideMode_data() {
            return [
                {tag: "719 px, one page", width: 719, pages: 1, wide: false},
                {tag: "719 px, two pages", width: 719, pages: 2, wide: false},
                {tag: "720 px, one page", width: 720, pages: 1, wide: false},
                {tag: "720 px, two pages", width: 720, pages: 2, wide: true},
                {tag: "2000 px, one page", width: 2000, pages: 1, wide: false}
            ];
        }

        function test_wideMode(data) {
            compare(row.defaultColumnWidth, 360);
            row.width = data.width;
            fill(["a", "b"].slice(0, data.pages));
            compare(row.wideMode, data.wide);
            compare(row.columnView.columnResizeMode, data.wide ? T.ColumnView.FixedColumns : T.ColumnView.SingleColumn);
        }

        function test_goBack_data() {
            return [
                {tag: "first page, no layer", pages: 1, layer: false, mode: "none", accepted: false, index: 0, layers: 1},
                {tag: "second page", pages: 2, layer: false, mode: "none", accepted: true, index: 0, layers: 1},
                {tag: "handler accepts", pages: 2, layer: false, mode: "accept", accepted: false, index: 1, layers: 1},
                {tag: "handler throws", pages: 2, layer: false, mode: "throw", accepted: true, index: 0, layers: 1},
                {tag: "handler accepts, then throws", pages: 2, layer: false, mode: "acceptThenThrow", accepted: false, index: 1, layers: 1},
                {tag: "layer on one page", pages: 1, layer: true, mode: "none", accepted: true, index: 0, layers: 1},
                {tag: "layer on two pages", pages: 2, layer: true, mode: "none", accepted: true, index: 1, layers: 1},
                {tag: "layer that accepts", pages: 2, layer: true, mode: "accept", accepted: false, index: 1, layers: 2}
            ];
        }

        function test_goBack(data) {
            const pages = [];
            for (let i = 0; i < data.pages; ++i) {
                pages.push(row.push(backPage, {title: "p" + i, mode: data.layer ? "none" : data.mode}));
            }
            let layer = null;
            if (data.layer) {
                layer = row.layers.push(backPage, {mode: data.mode});
                tryCompare(row.layers, "busy", false);
            }
            const event = {accepted: false};
            if (data.mode === "throw" || data.mode === "acceptThenThrow") {
                ignoreWarning(new RegExp("handler failed"));
            }
            row.goBack(event);
            compare(event.accepted, data.accepted);
            compare(row.currentIndex, data.index);
            compare(row.layers.depth, data.layers);
            if (layer && data.layers === 2) {
                compare(layer.requests, 1);
                // A layer that took the event leaves it taken for the page too.
                compare(pages[pages.length - 1].requests, 1);
            }
            tryCompare(row.layers, "busy", false);
        }

        function test_goBackWithoutEvent() {
            fill(["a", "b"]);
            row.goBack();
            compare(row.currentIndex, 0);
            row.goBack();
            compare(row.currentIndex, 0);
        }

        function test_flickBackAndForward() {
            fill(["a"]);
            row.flickBack();
            compare(row.currentIndex, 0);
            row.goForward();
            compare(row.currentIndex, 0);
            fill(["b", "c"]);
            row.currentIndex = 1;
            row.flickBack();
            compare(row.currentIndex, 0);
            row.goForward();
            row.goForward();
            row.goForward();
            compare(row.currentIndex, 2);
        }

        function test_keys_data() {
            return [
                {tag: "Alt+Left", key: Qt.Key_Left, modifiers: Qt.AltModifier, release: false},
                {tag: "Backspace", key: Qt.Key_Backspace, modifiers: Qt.NoModifier, release: false},
                {tag: "released Key_Back", key: Qt.Key_Back, modifiers: Qt.NoModifier, release: true}
            ];
        }

        function test_keys(data) {
            fill(["a", "b", "c"]);
            compare(row.currentIndex, 2);
            row.currentItem.forceActiveFocus();
            verify(row.currentItem.activeFocus);
            if (data.release) {
                // Only the release navigates.
                keyPress(data.key, data.modifiers);
                compare(row.currentIndex, 2);
                keyRelease(data.key, data.modifiers);
            } else {
                keyClick(data.key, data.modifiers);
            }
            compare(row.currentIndex, 1);
        }

        function test_forwardKey() {
            fill(["a", "b", "c"]);
            row.currentIndex = 0;
            row.currentItem.forceActiveFocus();
            keyClick(Qt.Key_Right, Qt.AltModifier);
            compare(row.currentIndex, 1);
        }

        function test_popHiddenPages() {
            row.width = 400;
            row.popHiddenPages = true;
            // A page just pushed is current, not hidden.
            fill(["a", "b", "c", "d"]);
            compare(row.currentIndex, 3);
            tryCompare(row, "trailingVisibleItem", row.get(3));
            compare(row.depth, 4);
            row.currentIndex = 0;
            tryCompare(row, "depth", 1);
            compare(titles(), ["a"]);
        }

        function test_createdPagesAreDeletedOnRemoval_data() {
            return [
                {tag: "component", page: () => pageComponent},
                {tag: "url", page: () => Qt.resolvedUrl("UrlPage.qml")},
                {tag: "url text", page: () => String(Qt.resolvedUrl("UrlPage.qml"))}
            ];
        }

        function test_createdPagesAreDeletedOnRemoval(data) {
            // Making, keeping and deleting pages is quiet.
            failOnWarning(/.*/);
            let kept = row.push(data.page(), {title: "kept"});
            let removed = row.push(data.page(), {title: "removed"});
            // Pages in the row survive collection.
            gc();
            wait(0);
            verify(!isDeleted(kept));
            compare(kept.title, "kept");
            compare(row.pop(), removed);
            tryVerify(() => isDeleted(removed));
            compare(row.depth, 1);
            gc();
            wait(0);
            compare(row.get(0), kept);
            compare(kept.title, "kept");
        }

        function test_applicationItemGoesBackToItsParent() {
            verify(applicationPage.parent === applicationParent);
            compare(row.push(applicationPage), applicationPage);
            verify(applicationPage.parent !== applicationParent);
            row.pop();
            gc();
            wait(0);
            verify(!isDeleted(applicationPage));
            compare(applicationPage.parent, applicationParent);
        }

        function test_initialPageFromTheDeclaration() {
            const other = rowWithInitialPage.createObject(top);
            compare(other.depth, 1);
            compare(other.pushes, 1);
            other.push(pageComponent);
            compare(other.depth, 2);
            other.initialPage = Qt.resolvedUrl("UrlPage.qml");
            compare(other.depth, 1);
            compare(other.get(0).origin, "url");
            other.initialPage = null;
            compare(other.depth, 1);
            other.destroy();
        }

        function test_scrollIndicator() {
            // Made once the row first holds more than it shows; hidden till then.
            const shown = () => findIndicator() !== null && findIndicator().visible;
            compare(shown(), false);
            row.width = 400;
            fill(["a"]);
            compare(shown(), false);
            fill(["b", "c"]);
            // The slide to the last page ends at the content's end.
            tryVerify(() => Math.abs(row.columnView.contentX - (row.columnView.contentWidth - row.columnView.width)) < 0.5);
            verify(row.columnView.contentWidth > row.columnView.width);
            const indicator = findIndicator();
            verify(indicator);
            compare(indicator.visible, true);
            const view = row.columnView.width;
            const content = row.columnView.contentWidth;
            fuzzyCompare(indicator.width, view * view / content, 0.01);
            fuzzyCompare(indicator.x, (view - indicator.width) * row.columnView.contentX / (content - view), 0.01);
            verify(indicator.x > 0);
            // It shows while the row moves, then fades out.
            tryCompare(indicator, "opacity", 0.3);
            tryCompare(indicator, "opacity", 0, 5000);
            row.clear();
            tryCompare(indicator, "visible", false);
            compare(indicator.width, 0);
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

        function findIndicator() {
            for (let i = 0; i < row.children.length; ++i) {
                const child = row.children[i];
                if (child.toString().startsWith("QQuickRectangle") && child.height === Units.smallSpacing) {
                    return child;
                }
            }
            return null;
        }
    }
}
