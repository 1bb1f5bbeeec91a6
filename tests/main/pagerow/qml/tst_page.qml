import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.halvex.torvane as T
import org.halvex.torvane.layouts

// Page: the header it loads for each style and title delegate, where it finds
// its row or stack, whether it is current, and its footer when no application
// window can be reached (this file defines no applicationWindow()).
Item {
    id: top
    width: 800
    height: 600

    T.PageRow {
        id: row
        width: top.width
        height: top.height
    }

    Component {
        id: plainPage
        T.Page {}
    }

    Component {
        id: customTitlePage
        T.Page {
            titleDelegate: Component {
                Text {
                    objectName: "customTitle"
                    text: "custom"
                }
            }
        }
    }

    Component {
        id: actionsPage
        T.Page {
            actions: [
                T.Action {
                    text: "one"
                },
                T.Action {
                    text: "two"
                }
            ]
        }
    }

    Component {
        id: stackComponent
        QQC2.StackView {
            width: 300
            height: 300
        }
    }

    Component {
        id: narrowColumnsRow
        T.PageRow {
            width: 800
            height: 600
            defaultColumnWidth: 200
        }
    }

    Component {
        id: bareColumnView
        ColumnView {
            width: 600
            height: 300
        }
    }

    function headerName(page) {
        const item = page.globalToolBarItem;
        if (!item) {
            return "none";
        }
        if (item.objectName === "customTitle") {
            return "custom";
        }
        const text = item.toString();
        return text.substring(0, text.indexOf("_QML"));
    }

    // The header's own height animation, among its resources.
    function heightAnimation(header) {
        const resources = header.resources;
        for (let i = 0; i < resources.length; ++i) {
            if (resources[i].objectName === "heightAnim") {
                return resources[i];
            }
        }
        return null;
    }

    TestCase {
        name: "Page"
        when: windowShown

        function init() {
            TestSetup.setMobile(true);
            row.layers.clear();
            tryCompare(row.layers, "busy", false);
            row.clear();
            row.globalToolBar.style = T.ApplicationHeaderStyle.None;
        }

        function cleanupTestCase() {
            TestSetup.setMobile(true);
        }

        function test_headerChoice_data() {
            const S = T.ApplicationHeaderStyle;
            return [
                {tag: "ToolBar, default title", style: S.ToolBar, custom: false, header: "ToolBarPageHeader"},
                {tag: "ToolBar, custom title", style: S.ToolBar, custom: true, header: "ToolBarPageHeader"},
                {tag: "Titles, default title", style: S.Titles, custom: false, header: "TitlesPageHeader"},
                {tag: "Titles, custom title", style: S.Titles, custom: true, header: "TitlesPageHeader"},
                {tag: "Breadcrumb, default title", style: S.Breadcrumb, custom: false, header: "none"},
                {tag: "Breadcrumb, custom title", style: S.Breadcrumb, custom: true, header: "custom"},
                {tag: "None, default title", style: S.None, custom: false, header: "none"},
                {tag: "None, custom title", style: S.None, custom: true, header: "custom"}
            ];
        }

        function test_headerChoice(data) {
            row.globalToolBar.style = data.style;
            const page = row.push(data.custom ? customTitlePage : plainPage);
            compare(page.globalToolBarStyle, data.style);
            compare(headerName(page), data.header);
            const loader = page.ColumnView.globalHeader;
            compare(loader.active, data.header !== "none");
            compare(loader.visible, data.header !== "none");
            compare(loader.row, row);
            compare(loader.stack, null);
            if (data.header.endsWith("PageHeader")) {
                compare(page.globalToolBarItem.page, page);
                compare(page.globalToolBarItem.pageRow, row);
                compare(loader.height, page.globalToolBarItem.implicitHeight);
                verify(loader.height > 0);
                verify(page.isCurrentPage);
            }
        }

        function test_headerFollowsTheRowStyle() {
            row.globalToolBar.style = T.ApplicationHeaderStyle.ToolBar;
            const page = row.push(plainPage);
            const first = page.globalToolBarItem;
            compare(headerName(page), "ToolBarPageHeader");
            row.globalToolBar.style = T.ApplicationHeaderStyle.Titles;
            compare(headerName(page), "TitlesPageHeader");
            verify(page.globalToolBarItem !== first);
            row.globalToolBar.style = T.ApplicationHeaderStyle.Breadcrumb;
            compare(headerName(page), "none");
            row.globalToolBar.style = T.ApplicationHeaderStyle.ToolBar;
            compare(headerName(page), "ToolBarPageHeader");
            compare(page.globalToolBarItem.page, page);
            compare(page.globalToolBarItem.pageRow, row);
        }

        function test_oneHeaderPerPush_data() {
            const S = T.ApplicationHeaderStyle;
            return [
                {tag: "ToolBar", style: S.ToolBar},
                {tag: "Titles", style: S.Titles}
            ];
        }

        function test_oneHeaderPerPush(data) {
            row.globalToolBar.style = data.style;
            const page = createTemporaryObject(plainPage, top);
            const spy = headerSpy;
            spy.clear();
            spy.target = page.ColumnView.globalHeader;
            // Completion, the parent change, the loader turning active and the
            // style change all ask for the header: it loads once.
            row.push(page);
            compare(spy.count, 1);
            const header = page.globalToolBarItem;
            verify(header);
            compare(header.page, page);
            // Back at its own parent the page is in no row and has no header.
            row.pop();
            compare(page.parent, top);
            compare(page.globalToolBarItem, null);
            row.push(page);
            compare(spy.count, 2);
            row.globalToolBar.style = data.style === T.ApplicationHeaderStyle.ToolBar ? T.ApplicationHeaderStyle.Titles
                                                                                       : T.ApplicationHeaderStyle.ToolBar;
            compare(spy.count, 3);
            row.clear();
        }

        // A push changes the current page: the headers the row shows animate
        // back to their height, those of pages scrolled out of the viewport,
        // settled already, run no animation.
        function test_pushAnimatesOnlyTheHeadersInView_data() {
            const S = T.ApplicationHeaderStyle;
            return [
                {tag: "ToolBar", style: S.ToolBar},
                {tag: "Titles", style: S.Titles}
            ];
        }

        function test_pushAnimatesOnlyTheHeadersInView(data) {
            // A row of its own: four columns show, the earlier ones scroll out.
            const pageRow = createTemporaryObject(narrowColumnsRow, top, {"globalToolBar.style": data.style});
            verify(pageRow);
            for (let i = 0; i < 6; ++i) {
                pageRow.push(plainPage);
            }
            for (let i = 0; i < pageRow.depth; ++i) {
                const animation = heightAnimation(pageRow.get(i).globalToolBarItem);
                verify(animation);
                tryCompare(animation, "running", false);
            }
            pageRow.push(plainPage);
            let shown = 0;
            for (let i = 0; i < pageRow.depth; ++i) {
                const page = pageRow.get(i);
                const header = page.globalToolBarItem;
                const inViewport = page.ColumnView.inViewport;
                if (inViewport) {
                    ++shown;
                }
                compare(heightAnimation(header).running, inViewport);
                compare(header.implicitHeight, header.preferredHeight);
            }
            verify(shown > 0);
            verify(shown < pageRow.depth);
        }

        function test_movingWithinTheRowKeepsTheHeader() {
            row.globalToolBar.style = T.ApplicationHeaderStyle.ToolBar;
            const first = row.push(plainPage);
            row.push(plainPage);
            const header = first.globalToolBarItem;
            headerSpy.clear();
            headerSpy.target = first.ColumnView.globalHeader;
            row.movePage(0, 1);
            compare(row.get(1), first);
            compare(first.globalToolBarItem, header);
            compare(headerSpy.count, 0);
        }

        function test_customTitleDelegateChange() {
            row.globalToolBar.style = T.ApplicationHeaderStyle.Breadcrumb;
            const page = row.push(customTitlePage);
            compare(headerName(page), "custom");
            page.titleDelegate = otherTitle;
            compare(page.globalToolBarItem.objectName, "otherTitle");
        }

        Component {
            id: otherTitle
            Text {
                objectName: "otherTitle"
            }
        }

        SignalSpy {
            id: headerSpy
            signalName: "loaded"
        }

        function test_overrideNoneInToolBarRow() {
            row.globalToolBar.style = T.ApplicationHeaderStyle.ToolBar;
            const page = row.push(actionsPage, {globalToolBarStyle: T.ApplicationHeaderStyle.None});
            compare(headerName(page), "none");
            compare(page.ColumnView.globalFooter.active, false);
        }

        function test_layerHeader_data() {
            return [
                {tag: "mobile", mobile: true, header: "TitlesPageHeader", style: T.ApplicationHeaderStyle.Titles},
                {tag: "desktop", mobile: false, header: "ToolBarPageHeader", style: T.ApplicationHeaderStyle.ToolBar}
            ];
        }

        function test_layerHeader(data) {
            TestSetup.setMobile(data.mobile);
            const base = row.push(plainPage);
            const layer = row.layers.push(plainPage);
            tryCompare(row.layers, "busy", false);
            compare(layer.globalToolBarStyle, data.style);
            compare(headerName(layer), data.header);
            compare(layer.ColumnView.globalHeader.stack, row.layers);
            compare(layer.ColumnView.globalHeader.row, row);
            compare(layer.globalToolBarItem.pageRow, row);
            // The stack branch decides for the layer, and the row's page is
            // no longer current under it.
            verify(layer.isCurrentPage);
            verify(!base.isCurrentPage);
            row.layers.pop();
            tryCompare(row.layers, "busy", false);
            verify(base.isCurrentPage);
        }

        function test_standalonePage() {
            const page = createTemporaryObject(plainPage, top);
            compare(page.globalToolBarStyle, T.ApplicationHeaderStyle.None);
            verify(page.isCurrentPage);
            compare(headerName(page), "none");
            compare(page.ColumnView.globalFooter.active, false);
            page.globalToolBarStyle = T.ApplicationHeaderStyle.ToolBar;
            compare(headerName(page), "ToolBarPageHeader");
            compare(page.globalToolBarItem.pageRow, null);
            compare(page.globalToolBarItem.page, page);
        }

        function test_standaloneCustomTitle() {
            const page = createTemporaryObject(customTitlePage, top);
            compare(headerName(page), "custom");
        }

        function test_isCurrentPage_data() {
            return [
                {tag: "page row", kind: "row"},
                {tag: "stack view", kind: "stack"},
                {tag: "column view outside a stack view", kind: "columns"},
                {tag: "alone", kind: "alone"}
            ];
        }

        function test_isCurrentPage(data) {
            failOnWarning(/TypeError/);
            let first;
            let second;
            if (data.kind === "row") {
                first = row.push(plainPage);
                second = row.push(plainPage);
                row.currentIndex = 1;
            } else if (data.kind === "stack") {
                const stack = createTemporaryObject(stackComponent, top);
                first = stack.push(plainPage);
                second = stack.push(plainPage);
                tryCompare(stack, "busy", false);
            } else if (data.kind === "columns") {
                const view = createTemporaryObject(bareColumnView, top);
                first = createTemporaryObject(plainPage, null);
                second = createTemporaryObject(plainPage, null);
                view.addItem(first);
                view.addItem(second);
                view.currentIndex = 1;
            } else {
                first = createTemporaryObject(plainPage, top);
                second = createTemporaryObject(plainPage, top);
            }
            compare(first.isCurrentPage, data.kind === "alone");
            verify(second.isCurrentPage);
            if (data.kind === "row") {
                row.currentIndex = 0;
                verify(first.isCurrentPage);
                verify(!second.isCurrentPage);
            }
        }

        // Whatever moves the current column, exactly the row's current page is current.
        function test_isCurrentPageFollowsTheRow_data() {
            return [
                {tag: "a page inserted before it", change: "insert"},
                {tag: "moved to the front", change: "move"},
                {tag: "removed", change: "remove"},
                {tag: "another page made current", change: "select"}
            ];
        }

        function test_isCurrentPageFollowsTheRow(data) {
            const pages = [row.push(plainPage), row.push(plainPage), row.push(plainPage)];
            row.currentIndex = 1;
            const current = pages[1];
            verify(current.isCurrentPage);
            if (data.change === "insert") {
                // Straight into the columns: the row's own insertion drops the pages after it.
                const inserted = plainPage.createObject(null);
                row.columnView.insertItem(0, inserted);
                pages.push(inserted);
                compare(row.currentItem, current);
            } else if (data.change === "move") {
                row.movePage(1, 0);
                compare(row.currentItem, current);
            } else if (data.change === "remove") {
                row.removePage(current);
                verify(row.currentItem !== current);
            } else {
                row.currentIndex = 2;
            }
            verify(row.currentItem);
            // A removed page is in no row any more, and so current on its own.
            for (const page of pages) {
                if (page !== current || data.change !== "remove") {
                    compare(page.isCurrentPage, page === row.currentItem);
                }
            }
        }

        function test_nullParentKeepsRowAndStack_data() {
            return [
                {tag: "row", layer: false},
                {tag: "layer", layer: true}
            ];
        }

        function test_nullParentKeepsRowAndStack(data) {
            const page = data.layer ? row.layers.push(plainPage) : row.push(plainPage);
            tryCompare(row.layers, "busy", false);
            const loader = page.ColumnView.globalHeader;
            compare(loader.row, row);
            compare(loader.stack, data.layer ? row.layers : null);
            page.parent = null;
            compare(loader.row, row);
            compare(loader.stack, data.layer ? row.layers : null);
        }

        function test_clipFollowsTheHeader() {
            const page = createTemporaryObject(plainPage, top);
            compare(page.header, null);
            compare(page.clip, false);
            page.header = headerComponent.createObject(page);
            compare(page.clip, true);
        }

        Component {
            id: headerComponent
            QQC2.ToolBar {}
        }

        function test_defaults() {
            const page = createTemporaryObject(plainPage, top);
            compare(page.padding, T.Units.gridUnit);
            compare(page.progress, undefined);
            compare(page.flickable, null);
            compare(page.actions.length, 0);
            compare(page.icon.name, "");
            compare(page.icon.source, "");
            compare(page.icon.width, 0);
            compare(page.icon.height, 0);
            verify(Qt.colorEqual(page.icon.color, Qt.rgba(0, 0, 0, 0)));
            compare(page.overlay.parent, page);
            compare(page.overlay.z, 9997);
            verify(page.icon !== createTemporaryObject(plainPage, top).icon);
            // The overlay is not part of the content.
            compare(page.contentChildren.length, 0);
        }

        function test_overlayStartsBelowTheHeader() {
            row.globalToolBar.style = T.ApplicationHeaderStyle.ToolBar;
            const page = row.push(plainPage);
            verify(page.ColumnView.globalHeader.height > 0);
            compare(page.overlay.y, page.ColumnView.globalHeader.height);
            compare(page.overlay.height, page.height - page.ColumnView.globalHeader.height);
        }

        function test_defaultTitleShowsThePageTitle() {
            row.globalToolBar.style = T.ApplicationHeaderStyle.Breadcrumb;
            const page = row.push(plainPage, {title: "Some title"});
            const title = page.titleDelegate.createObject(top);
            compare(title.text, "Some title");
            page.title = "Changed";
            compare(title.text, "Changed");
            compare(title.implicitWidth, Math.ceil(title.implicitWidth));
            verify(title.implicitWidth > 0);
            title.destroy();
        }

        // Without a reachable applicationWindow() a page with actions in a
        // titles or breadcrumb row shows the footer tool bar.
        function test_footerWithoutWindow_data() {
            const S = T.ApplicationHeaderStyle;
            return [
                {tag: "Titles", style: S.Titles, page: "actions", footer: true},
                {tag: "Breadcrumb", style: S.Breadcrumb, page: "actions", footer: true},
                {tag: "ToolBar", style: S.ToolBar, page: "actions", footer: false},
                {tag: "no actions", style: S.Titles, page: "plain", footer: false}
            ];
        }

        function test_footerWithoutWindow(data) {
            row.globalToolBar.style = data.style;
            const page = row.push(data.page === "actions" ? actionsPage : plainPage);
            const footer = page.ColumnView.globalFooter;
            compare(footer.pageComplete, true);
            compare(footer.active, data.footer);
            compare(footer.visible, data.footer);
            if (data.footer) {
                verify(footer.item);
                compare(footer.item.page, page);
                compare(footer.page, page);
            } else {
                compare(footer.item, null);
            }
        }
    }
}
