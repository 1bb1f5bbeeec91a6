import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.halvex.torvane
import org.halvex.torvane.platform

// The global toolbar strip of an application window's page row on both sides
// of the device split: the resolved style, the navigation buttons, the
// handle anchors, the menu button and the room it reserves.
TestCase {
    id: testCase

    name: "GlobalToolBar"
    when: windowShown

    Component {
        id: windowComponent
        ApplicationWindow {
            width: 800
            height: 500
        }
    }

    Component {
        id: pageComponent
        Page {
            title: "Page"
        }
    }

    Component {
        id: styledPage
        Page {
            property int style: ApplicationHeaderStyle.ToolBar
            title: "Styled"
            globalToolBarStyle: style
        }
    }

    // A drawer whose handle docks into the left anchor of the window's strip,
    // as the drawer handle does.
    Component {
        id: drawerComponent
        OverlayDrawer {
            property Item handle: Item {
                readonly property Item handleAnchor: testCase.currentWindow
                    ? testCase.currentWindow.pageStack.globalToolBar.leftHandleAnchor : null
            }
        }
    }

    // A global drawer as the strip sees it: menu mode and actions.
    Component {
        id: globalDrawerComponent
        OverlayDrawer {
            property bool isMenu: false
            property list<QtObject> actions
            enabled: !isMenu || Settings.isMobile
            // In Qt 6.4 the overlay takes the presses at the window's edge for a
            // closed modal drawer that is disabled, over the strip's first button.
            modal: !isMenu
        }
    }

    Component {
        id: actionComponent
        Action {}
    }

    // Drawers and pages declared here reach the window the way an
    // application's own file does, when the window is that file's root.
    property QtObject currentWindow: null

    function applicationWindow() {
        return currentWindow;
    }

    Component {
        id: handlelessDrawer
        OverlayDrawer {
            property Item handle: null
        }
    }

    function cleanup() {
        currentWindow = null;
        // The machine's own state.
        TestSetup.setMobile(true);
    }

    function makeWindow(mobile, properties) {
        TestSetup.setMobile(mobile);
        const window = createTemporaryObject(windowComponent, null, properties || {});
        verify(window);
        tryVerify(() => window.visible);
        currentWindow = window;
        return window;
    }

    function pushPages(window, count, component, properties) {
        for (let i = 0; i < count; ++i) {
            window.pageStack.push(component || pageComponent, properties || { title: "Page " + i });
        }
        compare(window.pageStack.depth, count);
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

    function strip(window) {
        return findItem(window.pageStack, item => item.breadcrumbVisible !== undefined && item.layerIsMainRow !== undefined);
    }

    // The buttons are made once the row needs them, which can follow its layout.
    function button(window, text) {
        let found = null;
        tryVerify(() => {
            found = findItem(strip(window), item => item instanceof QQC2.ToolButton && item.text === text);
            return found !== null;
        }, 5000, "the strip holds " + text);
        return found;
    }

    function stripLayout(window) {
        return strip(window).leftHandleAnchor.parent;
    }

    // The RowLayout children are in a fixed order: spacer, left anchor, menu
    // button, navigation buttons, separator, breadcrumb, right anchor.
    function menuButton(window) {
        return stripLayout(window).children[2];
    }

    function navigationButtons(window) {
        return stripLayout(window).children[3];
    }

    function test_autoStyle_data() {
        return [
            { tag: "desktop, narrow", mobile: false, width: 400, pages: 1, style: ApplicationHeaderStyle.ToolBar },
            { tag: "desktop, wide, two pages", mobile: false, width: 1000, pages: 2, style: ApplicationHeaderStyle.ToolBar },
            { tag: "phone, one page", mobile: true, width: 800, pages: 1, style: ApplicationHeaderStyle.Breadcrumb },
            { tag: "phone, two pages a pixel short of two columns", mobile: true, columns: true, less: 1, pages: 2, style: ApplicationHeaderStyle.Breadcrumb },
            { tag: "phone, two pages at two columns", mobile: true, columns: true, less: 0, pages: 2, style: ApplicationHeaderStyle.Titles }
        ];
    }

    function test_autoStyle(data) {
        const window = makeWindow(data.mobile, { width: data.width || 800 });
        if (data.columns) {
            window.width = window.pageStack.defaultColumnWidth * 2 - data.less;
            tryCompare(window.pageStack, "width", window.width);
        }
        pushPages(window, data.pages);
        compare(window.pageStack.globalToolBar.style, ApplicationHeaderStyle.Auto);
        compare(window.pageStack.globalToolBar.actualStyle, data.style);
        const breadcrumb = data.style === ApplicationHeaderStyle.Breadcrumb;
        tryCompare(strip(window), "breadcrumbVisible", breadcrumb);
        // The strip is the bar only in the breadcrumb style.
        tryCompare(strip(window).background, "opacity", breadcrumb ? 1 : 0);
    }

    function test_navigationButtons_data() {
        return [
            { tag: "phone", mobile: true, rowButtons: false },
            { tag: "desktop", mobile: false, rowButtons: true }
        ];
    }

    function test_navigationButtons(data) {
        const window = makeWindow(data.mobile, { width: 400 });
        const buttons = navigationButtons(window);
        compare(findItem(buttons, item => item instanceof QQC2.ToolButton), null, "no buttons made while one page fits");
        pushPages(window, 3);
        // Three full-width pages in a narrow row: the content is wider than the row.
        tryCompare(buttons, "visible", data.rowButtons);
        if (!data.rowButtons) {
            compare(findItem(buttons, item => item instanceof QQC2.ToolButton), null, "no buttons where none can show");
        }
        if (data.rowButtons) {
            const back = button(window, "Navigate Back");
            const forward = button(window, "Navigate Forward");
            tryVerify(() => back.visible && forward.visible, 5000, "both buttons once the row is laid out");
            verify(back.enabled);
            verify(!forward.enabled, "the last page is current");
            // The buttons take their own room and no more.
            tryCompare(buttons, "width", Units.smallSpacing + back.width + forward.width);
            compare(strip(window).leftReservedSpace, buttons.width + Units.smallSpacing);
        }

        window.pageStack.layers.push(pageComponent, { title: "Layer" });
        tryCompare(window.pageStack.layers, "depth", 2);
        tryCompare(buttons, "visible", true);
        const back = button(window, "Navigate Back");
        const forward = button(window, "Navigate Forward");
        tryVerify(() => back.visible, 5000, "the back button once the layer is in");
        verify(back.visible && back.enabled, "a layer can always be left");
        verify(!forward.visible, "no forward button while a layer shows");
        tryCompare(buttons, "width", Units.smallSpacing + back.width);
        compare(strip(window).leftReservedSpace, buttons.width + Units.smallSpacing);

        mouseClick(back);
        tryCompare(window.pageStack.layers, "depth", 1);
        tryCompare(buttons, "visible", data.rowButtons);
    }

    // A page holding a page row of its own, whose strip shows a breadcrumb.
    Component {
        id: rowPage
        Page {
            property alias innerRow: inner
            title: "Holder"
            PageRow {
                id: inner
                anchors.fill: parent
                globalToolBar.style: ApplicationHeaderStyle.Breadcrumb
            }
        }
    }

    // Each strip's separator before the breadcrumb follows its own row's depth,
    // not the window's page stack.
    function test_nestedRowSeparator_data() {
        return [
            { tag: "phone", mobile: true, buttons: false },
            { tag: "desktop", mobile: false, buttons: true }
        ];
    }

    function test_nestedRowSeparator(data) {
        const window = makeWindow(data.mobile, { width: 400 });
        const outer = window.pageStack;
        outer.globalToolBar.style = ApplicationHeaderStyle.Breadcrumb;
        outer.push(pageComponent, { title: "First" });
        outer.push(pageComponent, { title: "Second" });
        const holder = outer.push(rowPage);
        const inner = holder.innerRow;
        inner.push(pageComponent, { title: "Inner" });
        compare(outer.depth, 3);
        compare(inner.depth, 1);

        // Each row's own strip is the item of the loader among that row's children.
        const ownStrip = pageRow => {
            for (let i = 0; i < pageRow.children.length; ++i) {
                const item = pageRow.children[i].item;
                if (item && item.breadcrumbVisible !== undefined && item.layerIsMainRow !== undefined) {
                    return item;
                }
            }
            return null;
        };
        const innerStrip = ownStrip(inner);
        const outerStrip = ownStrip(outer);
        verify(innerStrip && outerStrip && innerStrip !== outerStrip);
        const innerLayout = innerStrip.leftHandleAnchor.parent;
        const outerLayout = outerStrip.leftHandleAnchor.parent;
        const innerButtons = innerLayout.children[3];
        const outerButtons = outerLayout.children[3];
        // Each separator is made only while it shows.
        const innerSeparator = innerLayout.children[4];
        const outerSeparator = outerLayout.children[4];
        const isSeparator = loader => loader.visible ? loader.item instanceof QQC2.ToolSeparator : loader.item === null;
        tryCompare(innerStrip, "breadcrumbVisible", true);
        tryCompare(outerStrip, "breadcrumbVisible", true);
        // The Back button of either strip acts on the window's row, three
        // full-width pages deep.
        tryCompare(innerButtons, "visible", data.buttons);
        tryCompare(outerButtons, "visible", data.buttons);
        tryCompare(innerButtons, "__hasVisibleButton", data.buttons);
        tryCompare(outerButtons, "__hasVisibleButton", data.buttons);

        tryCompare(outerSeparator, "visible", data.buttons);
        compare(innerSeparator.visible, false);
        verify(isSeparator(outerSeparator) && isSeparator(innerSeparator));
        inner.push(pageComponent, { title: "Inner two" });
        tryCompare(innerSeparator, "visible", data.buttons);
        verify(isSeparator(innerSeparator));
        inner.pop();
        tryCompare(innerSeparator, "visible", false);
        compare(outerSeparator.visible, data.buttons);
        verify(isSeparator(outerSeparator) && isSeparator(innerSeparator));

        // The holder goes while its window is there: the next test's window
        // is what applicationWindow() answers next, and a row left over from
        // this one would follow it.
        outer.pop();
        tryVerify(() => inner.depth === undefined, 5000, "the inner row is gone");
    }

    function test_handleDocking_data() {
        return [
            { tag: "may hold handles, ToolBar page", canContain: true, style: ApplicationHeaderStyle.ToolBar, visible: true },
            { tag: "may hold handles, Titles page", canContain: true, style: ApplicationHeaderStyle.Titles, visible: true },
            { tag: "holds none, ToolBar page", canContain: false, style: ApplicationHeaderStyle.ToolBar, visible: true },
            { tag: "holds none, Titles page", canContain: false, style: ApplicationHeaderStyle.Titles, visible: false }
        ];
    }

    function test_handleDocking(data) {
        const window = makeWindow(false);
        const drawer = createTemporaryObject(drawerComponent, window.contentItem);
        window.globalDrawer = drawer;
        window.pageStack.globalToolBar.canContainHandles = data.canContain;
        window.pageStack.push(styledPage, { style: data.style });
        const anchor = window.pageStack.globalToolBar.leftHandleAnchor;
        verify(anchor);
        compare(drawer.handle.handleAnchor, anchor);
        tryCompare(anchor, "visible", data.visible);
        compare(strip(window).leftReservedSpace >= anchor.width, true);
        if (data.visible) {
            tryVerify(() => anchor.width > 0, 5000, "the slot is laid out");
            compare(anchor.width, anchor.height, "a square slot");
        }
        // A disabled drawer docks nowhere.
        drawer.enabled = false;
        compare(anchor.visible, false);
    }

    function test_styleNoneWithToolBarPage() {
        const window = makeWindow(false, { width: 400 });
        window.pageStack.globalToolBar.style = ApplicationHeaderStyle.None;
        pushPages(window, 3, styledPage, { style: ApplicationHeaderStyle.ToolBar });
        tryVerify(() => strip(window) !== null, 5000, "a ToolBar page loads the strip");
        compare(navigationButtons(window).visible, false);
        compare(strip(window).leftReservedSpace, 0);
        window.pageStack.globalToolBar.style = ApplicationHeaderStyle.ToolBar;
        tryCompare(navigationButtons(window), "visible", true);
    }

    function test_nothingReserved() {
        const window = makeWindow(true);
        pushPages(window, 1);
        const bar = strip(window);
        verify(bar);
        compare(bar.leftReservedSpace, 0);
        compare(bar.rightReservedSpace, 0);
        compare(window.pageStack.globalToolBar.leftReservedSpace, 0);
    }

    function test_menuButton() {
        const window = makeWindow(false);
        pushPages(window, 1);
        const drawer = createTemporaryObject(globalDrawerComponent, window.contentItem);
        const actions = [
            createTemporaryObject(actionComponent, testCase, { text: "Open" }),
            createTemporaryObject(actionComponent, testCase, { text: "Save" })
        ];
        drawer.actions = actions;
        window.globalDrawer = drawer;
        const menu = menuButton(window);
        compare(menu.visible, false, "a drawer that is no menu has no button");
        compare(menu.item, null, "nor is one made");

        drawer.isMenu = true;
        tryCompare(menu, "visible", true);
        compare(window.pageStack.globalToolBar.leftHandleAnchor.visible, false, "the disabled drawer docks no handle");
        tryCompare(menu, "status", Loader.Ready);
        const toolButton = menu.item;
        compare(toolButton.icon.name, "open-menu-symbolic");
        compare(toolButton.Accessible.name, "Open menu");
        verify(strip(window).leftReservedSpace >= menu.width);

        tryVerify(() => toolButton.menu !== null, 5000);
        mouseClick(toolButton);
        tryVerify(() => toolButton.menu.opened, 5000);
        compare(toolButton.Accessible.name, "Close menu");
        const texts = [];
        for (let i = 0; i < toolButton.menu.count; ++i) {
            texts.push(toolButton.menu.itemAt(i).text);
        }
        compare(texts, ["Open", "Save"]);

        // Leaving menu mode takes the open menu along.
        drawer.isMenu = false;
        tryVerify(() => !toolButton.menu.visible);
        compare(menu.visible, false);
        compare(menu.item, toolButton, "the button is kept for the next time");
    }

    function test_menuButtonOnPhone() {
        const window = makeWindow(true);
        pushPages(window, 1);
        const drawer = createTemporaryObject(globalDrawerComponent, window.contentItem, { isMenu: true });
        window.globalDrawer = drawer;
        compare(menuButton(window).visible, false, "phones show the drawer itself");
    }

    function test_drawerWithoutHandle_data() {
        return [
            { tag: "left", property: "globalDrawer", anchor: "leftHandleAnchor", item: "leadingVisibleItem", edge: Qt.LeftEdge },
            { tag: "right", property: "contextDrawer", anchor: "rightHandleAnchor", item: "trailingVisibleItem", edge: Qt.RightEdge }
        ];
    }

    function test_drawerWithoutHandle(data) {
        failOnWarning(/TypeError/);
        const window = makeWindow(false);
        pushPages(window, 1);
        const drawer = createTemporaryObject(handlelessDrawer, window.contentItem, { edge: data.edge });
        compare(drawer.handle, null);
        window[data.property] = drawer;
        const bar = strip(window);
        compare(bar.__shouldHandleAnchorBeVisible(bar[data.anchor], data.property, data.item), false);
        compare(bar[data.anchor].visible, false);
    }
}
