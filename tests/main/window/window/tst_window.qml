import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.halvex.torvane

// The application window: wide-screen rules, the content beside docked
// drawers, the chrome, drawer and page-stack parenting, the size bindings that
// end at completion, notifications and the header inside a real window.
TestCase {
    id: testCase

    name: "ApplicationWindow"
    when: windowShown

    Component {
        id: abstractWindow
        AbstractApplicationWindow {
            width: 500
            height: 400
        }
    }

    Component {
        id: windowComponent
        ApplicationWindow {
            width: 500
            height: 400
        }
    }

    Component {
        id: windowWithHeader
        ApplicationWindow {
            property alias appHeader: appHeader
            width: 500
            height: 400
            header: AbstractApplicationHeader {
                id: appHeader
                Item {
                    implicitWidth: 10
                    implicitHeight: 40
                }
            }
        }
    }

    // A phone-sized window whose page scrolls; its header hides as the page is dragged.
    Component {
        id: scrollingWindow
        ApplicationWindow {
            property alias appHeader: appHeader
            width: 400
            height: 600
            header: AbstractApplicationHeader {
                id: appHeader
                Item {
                    implicitWidth: 10
                    implicitHeight: 40
                }
            }
            pageStack.globalToolBar.hideWhenTouchScrolling: true
            pageStack.initialPage: Page {
                flickable: flick
                Flickable {
                    id: flick
                    anchors.fill: parent
                    contentHeight: 3000
                }
            }
        }
    }

    Component {
        id: pageComponent
        Page {
            title: "A page"
        }
    }

    // A drawer that starts closed whatever its modality, so that tests set its position.
    Component {
        id: drawerComponent
        OverlayDrawer {
            drawerOpen: false
        }
    }

    Component {
        id: contextDrawerComponent
        ContextDrawer {
            drawerOpen: false
            width: 200
        }
    }

    Component {
        id: plainItem
        Item {}
    }

    function init() {
        TestSetup.setMobile(true);
    }

    function cleanup() {
        TestSetup.setMobile(true);
    }

    function createWindow(component, properties) {
        const window = createTemporaryObject(component, null, properties || {});
        verify(window);
        verify(window.visible);
        // The window system sizes the window's root item once it shows.
        tryVerify(() => window.contentItem.parent.width === window.width);
        return window;
    }

    function test_abstractWideScreen_data() {
        return [
            { tag: "59 grid units and a pixel less", width: Units.gridUnit * 60 - 1, wide: false },
            { tag: "60 grid units", width: Units.gridUnit * 60, wide: true },
        ];
    }

    function test_abstractWideScreen(data) {
        compare(Units.gridUnit * 60, 1080);
        const window = createWindow(abstractWindow, { width: data.width });
        compare(window.width, data.width);
        compare(window.wideScreen, data.wide);
    }

    function test_wideScreen_data() {
        return [
            { tag: "one column", width: 360, wide: true },
            { tag: "one column less a pixel", width: 359, wide: false },
            { tag: "beside a global drawer", global: 270, width: 630, wide: true },
            { tag: "beside a global drawer, less a pixel", global: 270, width: 629, wide: false },
            { tag: "the framework's context drawer takes no room", context: "ContextDrawer", width: 360, wide: true },
            { tag: "another context drawer does", context: "OverlayDrawer", width: 459, wide: false },
            { tag: "beside another context drawer", context: "OverlayDrawer", width: 460, wide: true },
            { tag: "both drawers", global: 270, context: "OverlayDrawer", width: 730, wide: true },
        ];
    }

    function test_wideScreen(data) {
        const window = createWindow(windowComponent, { width: data.width });
        compare(window.pageStack.defaultColumnWidth, 360);
        if (data.global) {
            window.globalDrawer = drawerComponent.createObject(window, { width: data.global });
        }
        if (data.context === "ContextDrawer") {
            window.contextDrawer = contextDrawerComponent.createObject(window);
        } else if (data.context) {
            window.contextDrawer = drawerComponent.createObject(window, { width: 100 });
        }
        compare(window.width, data.width);
        compare(window.wideScreen, data.wide);
    }

    function test_contentBesideDrawers_data() {
        return [
            { tag: "docked, half open", modal: false, position: 0.5, left: 150 },
            { tag: "docked, closed", modal: false, position: 0, left: 0 },
            { tag: "modal, half open", modal: true, position: 0.5, left: 0 },
            { tag: "docked as the row's sidebar", modal: false, position: 0.5, sidebar: true, left: 0 },
        ];
    }

    // Through ApplicationWindow, whose page row hides behind a read-only alias.
    function test_contentBesideDrawers(data) {
        const window = createWindow(windowWithHeader);
        const drawer = drawerComponent.createObject(window, { width: 300, modal: data.modal });
        window.globalDrawer = drawer;
        if (data.sidebar) {
            window.pageStack.leftSidebar = drawer;
        }
        // A docked drawer moves only while its handle drags it.
        drawer.peeking = true;
        drawer.position = data.position;
        compare(drawer.position, data.position);
        compare(window.contentItem.x, data.left);
        compare(window.contentItem.width, window.width - data.left);
        // The header keeps its place in the window.
        compare(window.appHeader.mapToItem(null, 0, 0).x, 0);
        compare(window.appHeader.width, window.width);
        // Drawers live in the window's overlay.
        compare(drawer.parent, window.overlay);
    }

    function test_contentBesideContextDrawer() {
        const window = createWindow(windowComponent);
        const drawer = drawerComponent.createObject(window, { width: 120, modal: false, edge: Qt.RightEdge });
        window.contextDrawer = drawer;
        drawer.position = 1;
        compare(window.contentItem.x, 0);
        compare(window.contentItem.width, window.width - 120);
        drawer.modal = true;
        compare(window.contentItem.width, window.width);
        compare(drawer.parent, window.overlay);
    }

    function test_pageStacks() {
        const window = createWindow(windowComponent);
        const row = window.pageStack;
        verify(row instanceof PageRow);
        compare(row.parent, window.contentItem);
        compare(row.width, window.contentItem.width);
        compare(row.height, window.contentItem.height);
        compare(row.globalToolBar.style, ApplicationHeaderStyle.Auto);
        verify(row.focus);
        compare(window.applicationWindow(), window);

        const bare = createWindow(abstractWindow);
        compare(bare.pageStack, null);
        const item = createTemporaryObject(plainItem, testCase);
        bare.pageStack = item;
        compare(item.parent, bare.contentItem);
    }

    function test_currentPageTakesFocus() {
        const window = createWindow(windowComponent, { "pageStack.initialPage": pageComponent });
        compare(window.pageStack.depth, 1);
        tryVerify(() => window.pageStack.currentItem.activeFocus);
    }

    // A shown window resized later: its content, page row and pages follow,
    // once the window system has delivered the new size (one pass of the
    // event loop offscreen), on both sides of the device split.
    function test_contentFollowsResize_data() {
        return [
            { tag: "desktop, wider", mobile: false, width: 1400 },
            { tag: "desktop, narrower", mobile: false, width: 420 },
            { tag: "mobile, wider", mobile: true, width: 1400 },
            { tag: "mobile, narrower", mobile: true, width: 420 }
        ];
    }

    function test_contentFollowsResize(data) {
        TestSetup.setMobile(data.mobile);
        const window = createWindow(windowComponent);
        const page = window.pageStack.push(pageComponent);
        compare(window.contentItem.width, 500);
        window.width = data.width;
        compare(window.width, data.width);
        tryCompare(window.contentItem.parent, "width", data.width);
        tryCompare(window.contentItem, "width", data.width);
        tryCompare(window.pageStack, "width", data.width);
        tryCompare(page, "width", data.width);
    }

    // A size given after start-up stays when the device state changes later.
    function test_sizeBindingsEndAtCompletion_data() {
        return [
            { tag: "mobile", mobile: true, width: 540, height: 810 },
            { tag: "desktop", mobile: false, width: 990, height: 720 },
        ];
    }

    function test_sizeBindingsEndAtCompletion(data) {
        TestSetup.setMobile(data.mobile);
        const window = createTemporaryQmlObject("import org.halvex.torvane; AbstractApplicationWindow {}", testCase);
        compare(window.width, data.width);
        compare(window.height, data.height);
        TestSetup.setMobile(!data.mobile);
        compare(window.width, data.width);
        compare(window.height, data.height);
        window.width = 611;
        TestSetup.setMobile(data.mobile);
        compare(window.width, 611);
        window.destroy();
    }

    function test_quitAction() {
        const window = createWindow(abstractWindow);
        compare(window.quitAction.text, "Quit");
        compare(window.quitAction.icon.name, "application-exit");
        compare(String(window.quitAction.shortcut), String(StandardKey.Quit));
        const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"closing\" }", testCase);
        spy.target = window;
        window.quitAction.trigger();
        compare(spy.count, 1);
        verify(!window.visible);
    }

    function test_notifications_data() {
        return [
            { tag: "mobile", mobile: true, width: 900 - Units.largeSpacing * 4 },
            { tag: "desktop", mobile: false, width: 450 },
        ];
    }

    function test_notifications(data) {
        TestSetup.setMobile(data.mobile);
        const window = createWindow(windowComponent, { width: 900, height: 600 });
        window.showPassiveNotification("First", "long");
        window.showPassiveNotification("Second", "long", "Undo", () => {});
        window.showPassiveNotification("", "long");
        let manager = null;
        for (let i = 0; i < window.contentItem.children.length; ++i) {
            const child = window.contentItem.children[i];
            if (child.maximumNotificationCount !== undefined) {
                manager = child;
            }
        }
        verify(manager, "the manager sits in the content item");
        compare(manager.maximumNotificationWidth, data.width);
        compare(manager.z, 1);
        compare(manager.y + manager.height, window.contentItem.height);
        compare(manager.x + manager.width / 2, window.contentItem.width / 2);
        const view = manager.children[0];
        compare(view.count, 2);
        window.hidePassiveNotification();
        compare(view.model.get(0).text, "Second");
        window.hidePassiveNotification(3);
        compare(view.count, 1);
        window.hidePassiveNotification(0);
        compare(view.count, 0);
    }

    // The header follows the window's controls and finds the page row through
    // applicationWindow(), and while the controls are hidden no page brings it back.
    function test_headerFollowsControls() {
        const window = createWindow(windowWithHeader);
        const header = window.appHeader;
        compare(header.pageRow, window.pageStack);
        tryCompare(header, "height", 40);
        window.controlsVisible = false;
        tryCompare(header, "height", 0);
        compare(header.opacity, 0);
        const animation = findChild(header, "heightAnim");
        window.pageStack.push(pageComponent);
        compare(header.page, window.pageStack.currentItem);
        tryCompare(animation, "running", false);
        compare(header.height, 0);
        window.controlsVisible = true;
        tryCompare(header, "height", 40);
        compare(header.opacity, 1);
    }

    // The header finds the row, its style and its current page through the
    // window, and a real touch drag on the page hides it.
    function test_headerHidesOnPageDrag_data() {
        return [
            { tag: "breadcrumb on a phone", mobile: true, style: ApplicationHeaderStyle.Auto, height: 0 },
            { tag: "titles", mobile: true, style: ApplicationHeaderStyle.Titles, height: 40 },
        ];
    }

    function test_headerHidesOnPageDrag(data) {
        TestSetup.setMobile(data.mobile);
        const window = createWindow(scrollingWindow);
        window.pageStack.globalToolBar.style = data.style;
        const header = window.appHeader;
        const page = window.pageStack.currentItem;
        compare(header.pageRow, window.pageStack);
        compare(header.page, page);
        verify(header.hideWhenTouchScrolling);
        tryCompare(header, "height", 40);
        tryVerify(() => page.width > 0 && page.flickable.height > 0);

        const touch = touchEvent(page);
        touch.press(0, page, page.width / 2, page.height / 2).commit();
        touch.move(0, page, page.width / 2, page.height / 2 - 20).commit();
        touch.release(0, page, page.width / 2, page.height / 2 - 20).commit();
        if (data.height === 0) {
            compare(header.implicitHeight, 20);
        }
        tryCompare(header, "height", data.height, 10000);
        compare(header.implicitHeight, data.height);
    }
}
