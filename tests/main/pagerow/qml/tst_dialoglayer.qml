import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.halvex.torvane as T
import org.halvex.torvane.platform

// Pages shown by pushDialogLayer on a phone: a dialog over the window when it
// is wide, a layer when it is narrow; both close with Escape and closeDialog()
// and leave nothing of theirs behind. (The desktop window: tst_dialogwindow.)
Item {
    id: dialogTest
    width: 800
    height: 600

    T.PageRow {
        id: row
        anchors.fill: parent
    }

    Component {
        id: pageComponent
        T.Page {
            title: "Dialog page"
        }
    }

    Component {
        id: rowComponent
        T.PageRow {
            property string title: "Nested row"
            globalToolBar.style: T.ApplicationHeaderStyle.Auto
        }
    }

    // A window of its own that goes while its dialog is open.
    Component {
        id: windowComponent
        T.ApplicationWindow {
            width: 900
            height: 600
        }
    }

    Item {
        id: callerParent
        T.Page {
            id: callerPage
            title: "Caller's page"
        }
    }

    function isDeleted(object) {
        return object !== null && object.objectName === undefined;
    }

    // The dialog's popup item holds the page's content control.
    function popupItemOf(page) {
        const holder = page.parent;
        return holder ? holder.parent : null;
    }

    function findHeading(item) {
        if (!item) {
            return null;
        }
        if (item.level !== undefined && item.text !== undefined && item.elide !== undefined) {
            return item;
        }
        for (let i = 0; i < item.children.length; ++i) {
            const found = findHeading(item.children[i]);
            if (found) {
                return found;
            }
        }
        return null;
    }

    TestCase {
        name: "DialogLayer"
        when: windowShown

        function init() {
            TestSetup.setMobile(true);
            dialogTest.width = 800;
            dialogTest.height = 600;
            row.layers.clear();
            tryCompare(row.layers, "busy", false);
            row.clear();
            row.push(pageComponent, {title: "Base"});
            tryCompare(row.Window, "width", 800);
        }

        function cleanupTestCase() {
            TestSetup.setMobile(true);
        }

        function overlayPopups() {
            const overlay = row.QQC2.Overlay.overlay;
            let count = 0;
            for (let i = 0; i < overlay.children.length; ++i) {
                if (overlay.children[i].toString().indexOf("PopupItem") >= 0) {
                    ++count;
                }
            }
            return count;
        }

        function test_widePhoneShowsADialog() {
            compare(T.Units.gridUnit, 18);
            const page = row.pushDialogLayer(pageComponent);
            verify(page);
            compare(row.layers.depth, 1);
            const popupItem = popupItemOf(page);
            verify(popupItem);
            tryCompare(popupItem, "opacity", 1);
            compare(popupItem.width, 710);
            compare(popupItem.height, 510);
            compare(popupItem.x, 45);
            compare(popupItem.y, 45);
            const heading = findHeading(popupItem);
            verify(heading);
            compare(heading.text, "Dialog page");
            page.title = "Renamed";
            compare(heading.text, "Renamed");
            // The page fills the content control under the title bar.
            compare(page.parent.contentItem, page);
            compare(page.width, popupItem.width);
            verify(typeof page.closeDialog === "function");
            // The size follows the window.
            dialogTest.width = 900;
            tryCompare(popupItem, "width", 810);
            page.closeDialog();
            tryVerify(() => isDeleted(page));
            compare(overlayPopups(), 0);
        }

        function test_escapeClosesTheDialog() {
            const page = row.pushDialogLayer(Qt.resolvedUrl("UrlPage.qml"), {title: "From a URL"});
            verify(page);
            compare(page.origin, "url");
            compare(page.title, "From a URL");
            const popupItem = popupItemOf(page);
            tryCompare(popupItem, "opacity", 1);
            page.forceActiveFocus();
            keyClick(Qt.Key_Escape);
            tryVerify(() => isDeleted(page));
            compare(overlayPopups(), 0);
        }

        function test_callerItemComesBack() {
            compare(callerPage.parent, callerParent);
            for (let round = 0; round < 2; ++round) {
                // The same item twice: its closeDialog is fixed on the first show.
                failOnWarning(/TypeError/);
                const page = row.pushDialogLayer(callerPage);
                compare(page, callerPage);
                verify(callerPage.parent !== callerParent);
                tryCompare(popupItemOf(page), "opacity", 1);
                callerPage.forceActiveFocus();
                keyClick(Qt.Key_Escape);
                tryCompare(callerPage, "parent", callerParent);
                verify(!isDeleted(callerPage));
                tryCompare(dialogTest, "popups", 0);
            }
        }

        function test_pageRowAsDialogHasNoToolbar() {
            const nested = row.pushDialogLayer(rowComponent);
            verify(nested);
            compare(nested.globalToolBar.style, T.ApplicationHeaderStyle.None);
            compare(nested.globalToolBar.height, 0);
            nested.closeDialog();
            tryVerify(() => isDeleted(nested));
        }

        function test_narrowPhonePushesALayer() {
            dialogTest.width = 700;
            tryCompare(row.Window, "width", 700);
            const page = row.pushDialogLayer(pageComponent, {title: "As a layer"});
            verify(page);
            compare(row.layers.depth, 2);
            compare(row.layers.currentItem, page);
            compare(page.title, "As a layer");
            compare(overlayPopups(), 0);
            tryCompare(row.layers, "busy", false);
            page.forceActiveFocus();
            keyClick(Qt.Key_Escape);
            compare(row.layers.depth, 1);
            tryVerify(() => isDeleted(page));
        }

        function test_closeDialogRemovesItsOwnLayer() {
            dialogTest.width = 700;
            tryCompare(row.Window, "width", 700);
            const page = row.pushDialogLayer(pageComponent);
            row.layers.push(pageComponent);
            tryCompare(row.layers, "busy", false);
            compare(row.layers.depth, 3);
            page.closeDialog();
            compare(row.layers.depth, 1);
            tryCompare(row.layers, "busy", false);
            // Once gone, it closes nothing.
            const other = row.layers.push(pageComponent);
            tryCompare(row.layers, "busy", false);
            if (!isDeleted(page)) {
                page.closeDialog();
            }
            compare(row.layers.depth, 2);
            compare(row.layers.currentItem, other);
        }

        function test_rejected_data() {
            const pages = [
                {name: "a number", page: () => 5},
                {name: "null", page: () => null},
                {name: "an array", page: () => [pageComponent]},
                {name: "a page in the row", page: () => row.get(0)},
                {name: "an empty text", page: () => ""},
                {name: "an empty URL", page: () => Qt.url("")}
            ];
            const sides = [
                {name: "wide phone", mobile: true, width: 800},
                {name: "narrow phone", mobile: true, width: 700},
                {name: "desktop", mobile: false, width: 800}
            ];
            const rows = [];
            for (const side of sides) {
                for (const page of pages) {
                    rows.push({tag: side.name + ", " + page.name, page: page.page, mobile: side.mobile, width: side.width});
                }
            }
            return rows;
        }

        function test_rejected(data) {
            dialogTest.width = data.width;
            tryCompare(row.Window, "width", data.width);
            TestSetup.setMobile(data.mobile);
            ignoreWarning("Page pushed as a dialog or layer does not conform to the rules. Please check the documentation.");
            compare(row.pushDialogLayer(data.page()), null);
            compare(row.layers.depth, 1);
            compare(overlayPopups(), 0);
        }

        // A window that goes at any moment logs nothing, whatever its dialog
        // shows; the runner fails on any script error printed, teardown included.
        function test_windowGoesWithAnOpenDialog_data() {
            return [
                {tag: "page, destroyed", page: pageComponent, how: "destroy"},
                {tag: "page row, destroyed", page: rowComponent, how: "destroy"},
                {tag: "page, closed and destroyed", page: pageComponent, how: "close"},
                {tag: "page row, closed and destroyed", page: rowComponent, how: "close"},
                {tag: "page row, left for the engine's teardown", page: rowComponent, how: "teardown"}
            ];
        }

        function test_windowGoesWithAnOpenDialog(data) {
            const window = windowComponent.createObject(data.how === "teardown" ? dialogTest : null);
            verify(window);
            tryCompare(window.contentItem.parent, "width", 900);
            window.pageStack.push(pageComponent);
            const shown = window.pageStack.pushDialogLayer(data.page);
            verify(shown);
            tryVerify(() => shown.visible && shown.width > 0);
            if (shown.push) {
                shown.push(pageComponent);
                shown.push(pageComponent);
                compare(shown.depth, 2);
            }
            const popup = popupItemOf(shown);
            verify(popup);
            tryCompare(popup, "opacity", 1);
            if (data.how === "teardown") {
                return;
            }
            if (data.how === "close") {
                window.close();
            }
            window.destroy();
            tryVerify(() => isDeleted(window));
            tryVerify(() => isDeleted(shown));
        }

        function test_brokenPageLeavesNothing_data() {
            return [
                {tag: "dialog", width: 800},
                {tag: "layer", width: 700}
            ];
        }

        function test_brokenPageLeavesNothing(data) {
            dialogTest.width = data.width;
            tryCompare(row.Window, "width", data.width);
            let message = "";
            try {
                row.pushDialogLayer(Qt.resolvedUrl("BrokenPage.qml"));
            } catch (error) {
                message = error.message;
            }
            verify(message.startsWith("Error while loading page: "), message);
            tryCompare(row.layers, "busy", false);
            compare(row.layers.depth, 1);
            wait(0);
            compare(overlayPopups(), 0);
        }
    }

    // Popups on the overlay, for the caller's item rounds.
    readonly property int popups: {
        const overlay = row.QQC2.Overlay.overlay;
        let count = 0;
        for (let i = 0; overlay && i < overlay.children.length; ++i) {
            if (overlay.children[i].toString().indexOf("PopupItem") >= 0) {
                ++count;
            }
        }
        return count;
    }
}
