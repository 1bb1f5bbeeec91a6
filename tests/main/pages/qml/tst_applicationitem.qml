import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import org.halvex.torvane
import org.halvex.torvane.templates as TT

TestCase {
    id: testCase
    name: "ApplicationItem"
    width: 800
    height: 600
    visible: true
    when: windowShown

    function cleanup() {
        TestSetup.setMobile(true);
    }

    Component {
        id: chrome
        ApplicationItem {
            id: app
            property bool withHeader: true
            property bool withMenuBar: true
            width: 800
            height: 600
            header: withHeader ? headerItem : null
            menuBar: withMenuBar ? menuBarItem : null

            property TT.AbstractApplicationHeader headerItem: TT.AbstractApplicationHeader {
                preferredHeight: 40
            }
            property T.MenuBar menuBarItem: QQC2.MenuBar {
                implicitHeight: 30
                height: 30
            }
            property Component pageComponent: Page {
                readonly property var reachedWindow: applicationWindow()
                actions: [
                    Action {
                        text: "One"
                    },
                    Action {
                        text: "Two"
                    }
                ]
            }
        }
    }

    function test_chromeAboveContent_data() {
        return [
            { tag: "header and menu bar", header: true, menuBar: true, top: 70, menuY: -70, headerY: -40 },
            { tag: "menu bar alone", header: false, menuBar: true, top: 30, menuY: -30 },
            { tag: "header alone", header: true, menuBar: false, top: 40, headerY: -40 }
        ];
    }

    function test_chromeAboveContent(data) {
        const app = createTemporaryObject(chrome, testCase, { withHeader: data.header, withMenuBar: data.menuBar });
        tryCompare(app.contentItem, "y", data.top);
        compare(app.contentItem.height, app.height - data.top);
        compare(app.contentItem.width, app.width);
        if (data.menuBar) {
            compare(app.menuBar.parent, app.contentItem);
            compare(app.menuBar.y, data.menuY);
            compare(app.menuBar.width, app.contentItem.width);
        }
        if (data.header) {
            compare(app.header.parent, app.contentItem);
            compare(app.header.y, data.headerY);
            compare(app.header.width, app.contentItem.width);
        }
        // The page row fills the content.
        compare(app.pageStack.parent, app.contentItem);
        compare(app.pageStack.height, app.contentItem.height);
    }

    function test_hiddenControls() {
        const app = createTemporaryObject(chrome, testCase);
        tryCompare(app.contentItem, "y", 70);
        app.controlsVisible = false;
        compare(app.contentItem.y, 0);
        compare(app.contentItem.height, app.height);
        // The menu bar stays where it was, outside the content.
        verify(app.menuBar.y + app.menuBar.height <= 0);
        verify(app.header.y + app.header.height <= 0);
    }

    Component {
        id: footers
        ApplicationItem {
            width: 400
            height: 300
            property Component toolBar: QQC2.ToolBar {
                implicitHeight: 20
            }
            property Component buttonBox: QQC2.DialogButtonBox {
                standardButtons: QQC2.DialogButtonBox.Ok
            }
            property Component plain: Rectangle {
                property int position: 7
                implicitHeight: 20
                height: 20
            }
        }
    }

    function test_footer_data() {
        return [
            { tag: "tool bar", kind: "toolBar", position: QQC2.ToolBar.Footer },
            { tag: "button box", kind: "buttonBox", position: QQC2.DialogButtonBox.Footer },
            { tag: "other item", kind: "plain", position: 7 }
        ];
    }

    function test_footer(data) {
        const app = createTemporaryObject(footers, testCase);
        const footer = createTemporaryObject(app[data.kind], testCase);
        app.footer = footer;
        compare(footer.parent, app.contentItem);
        compare(footer.position, data.position);
        compare(footer.width, app.contentItem.width);
        compare(app.contentItem.height, app.height - footer.height);
        compare(footer.y, app.contentItem.height);
        app.controlsVisible = false;
        compare(app.contentItem.height, app.height);
    }

    function test_wideScreen_data() {
        return [
            { tag: "719", width: 719, wide: false },
            { tag: "720", width: 720, wide: true }
        ];
    }

    function test_wideScreen(data) {
        const app = createTemporaryObject(chrome, testCase, { width: data.width });
        compare(app.pageStack.defaultColumnWidth, Units.gridUnit * 20);
        compare(app.pageStack.defaultColumnWidth * 2, 720);
        compare(app.wideScreen, data.wide);
    }

    function test_implicitSize_data() {
        return [
            { tag: "mobile", mobile: true, width: 30, height: 45 },
            { tag: "desktop", mobile: false, width: 55, height: 40 }
        ];
    }

    function test_implicitSize(data) {
        TestSetup.setMobile(data.mobile);
        const app = createTemporaryObject(chrome, testCase);
        compare(app.implicitWidth, Units.gridUnit * data.width);
        compare(app.implicitHeight, Units.gridUnit * data.height);
    }

    Component {
        id: overlayScene
        Item {
            property alias app: app
            property alias inOverlay: inOverlay
            width: 400
            height: 300
            ApplicationItem {
                id: app
                x: 100
                width: 200
                height: 200
                Rectangle {
                    anchors.fill: parent
                    color: "#0000ff"
                }
            }
            Rectangle {
                id: inOverlay
                parent: app.overlay
                x: 20
                y: 20
                width: 40
                height: 40
                color: "#ff0000"
            }
        }
    }

    Component {
        id: inLayout
        ColumnLayout {
            property alias app: app
            width: 400
            height: 300
            ApplicationItem {
                id: app
                Layout.fillWidth: true
                Layout.preferredHeight: 100
            }
            Item {
                id: below
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
    }

    // In a layout the overlay covers the item and takes no cell.
    function test_overlayInLayout() {
        const layout = createTemporaryObject(inLayout, testCase);
        const app = layout.app;
        tryCompare(app, "height", 100);
        compare(app.overlay.parent.parent, app);
        compare(app.overlay.width, app.width);
        compare(app.overlay.height, 100);
        compare(layout.children[1].y, 100 + layout.spacing);
    }

    function test_overlay() {
        const scene = createTemporaryObject(overlayScene, testCase);
        const app = scene.app;
        // Over the whole area of the item's parent, above the item.
        compare(app.overlay.width, scene.width);
        compare(app.overlay.height, scene.height);
        verify(app.overlay.parent.z > app.z);
        waitForRendering(scene);
        const image = grabImage(scene);
        compare(image.pixel(150, 150), "#0000ff");
        compare(image.pixel(40, 40), "#ff0000");
        // Above the content too, where they meet.
        scene.inOverlay.x = 110;
        waitForRendering(scene);
        compare(grabImage(scene).pixel(130, 40), "#ff0000");
    }

    Component {
        id: drawerScene
        ApplicationItem {
            id: app
            width: 400
            height: 300
            globalDrawer: OverlayDrawer {
                id: drawer
                modal: false
                // The drawer is twice as wide as its content: the margin follows the content.
                width: 240
                leftPadding: 0
                rightPadding: 120
                contentItem: Item {}
            }
            contextDrawer: OverlayDrawer {
                modal: true
            }
        }
    }

    function test_drawers() {
        const app = createTemporaryObject(drawerScene, testCase);
        const drawer = app.globalDrawer;
        compare(drawer.parent, app.T.Overlay.overlay);
        compare(app.contextDrawer.parent, app.T.Overlay.overlay);

        // A docked drawer pushes the content aside by its open part; it
        // holds a position other than open only while dragged.
        drawer.peeking = true;
        drawer.position = 0.5;
        compare(app.contentItem.anchors.leftMargin, 60);
        drawer.position = 1;
        drawer.peeking = false;
        compare(app.contentItem.anchors.leftMargin, 120);
        // A modal one covers the content.
        app.contextDrawer.position = 1;
        compare(app.contentItem.anchors.rightMargin, 0);
        // Hiding the item takes its drawers off the overlay.
        app.visible = false;
        compare(drawer.parent, null);
        compare(app.contextDrawer.parent, null);
        app.visible = true;
        compare(drawer.parent, app.T.Overlay.overlay);
    }

    // Docked drawers of every make: the content gives way by the width of the
    // drawer's content item, unless that content sits in the page row's sidebar.
    Component {
        id: declaredChildrenDrawer
        OverlayDrawer {
            width: 200
            modal: false
            Rectangle {
                implicitWidth: 150
            }
        }
    }
    Component {
        id: declaredGlobalDrawer
        GlobalDrawer {
            width: 200
            modal: false
        }
    }
    Component {
        id: drawerHost
        // The abstract item: the application item's own page row is fixed.
        AbstractApplicationItem {
            width: 800
            height: 600
            pageStack: PageRow {
                anchors.fill: parent
            }
        }
    }

    function test_dockedDrawerMargins_data() {
        return [
            {tag: "overlay drawer with declared children", drawer: declaredChildrenDrawer, sidebar: false},
            {tag: "global drawer", drawer: declaredGlobalDrawer, sidebar: false},
            {tag: "overlay drawer docked as the sidebar", drawer: declaredChildrenDrawer, sidebar: true},
            {tag: "global drawer docked as the sidebar", drawer: declaredGlobalDrawer, sidebar: true}
        ];
    }

    function test_dockedDrawerMargins(data) {
        const app = createTemporaryObject(drawerHost, testCase);
        verify(app);
        const drawer = createTemporaryObject(data.drawer, app);
        verify(drawer);
        app.globalDrawer = drawer;
        if (data.sidebar) {
            app.pageStack.leftSidebar = drawer;
        }
        drawer.open();
        tryCompare(drawer, "position", 1);
        if (data.sidebar) {
            compare(app.contentItem.anchors.leftMargin, 0);
        } else {
            // The drawer's content item: the drawer less its paddings.
            verify(drawer.contentItem.width > 0);
            compare(app.contentItem.anchors.leftMargin, drawer.contentItem.width);
        }
        if (data.sidebar) {
            // Handed back to the drawer, the content takes its room again.
            app.pageStack.leftSidebar = null;
            compare(app.contentItem.anchors.leftMargin, drawer.contentItem.width);
            verify(app.contentItem.anchors.leftMargin > 0);
        }
    }

    // Objects made in the application's document reach the item by name.
    function test_applicationWindow() {
        const app = createTemporaryObject(chrome, testCase);
        compare(app.applicationWindow(), app);
        const page = app.pageStack.push(app.pageComponent);
        compare(page.reachedWindow, app);
    }

    // The item's page row keeps the style None: pages get neither header nor footer.
    function test_styleNone() {
        const app = createTemporaryObject(chrome, testCase, { withHeader: false, withMenuBar: false });
        compare(app.pageStack.globalToolBar.style, ApplicationHeaderStyle.None);
        const page = app.pageStack.push(app.pageComponent);
        wait(0);
        compare(page.globalToolBarStyle, ApplicationHeaderStyle.None);
        compare(page.globalToolBarItem, null);
        compare(page.ColumnView.globalFooter.item, null);
        verify(!page.ColumnView.globalFooter.active);
    }

    function findChild(item, test) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i];
            if (test(child)) {
                return child;
            }
            const inner = findChild(child, test);
            if (inner) {
                return inner;
            }
        }
        return null;
    }

    // Notifications go to the item's own manager, at its bottom centre.
    function test_passiveNotifications() {
        const app = createTemporaryObject(chrome, testCase);
        let manager = null;
        for (let i = 0; i < app.children.length; ++i) {
            if (typeof app.children[i].showNotification === "function") {
                manager = app.children[i];
            }
        }
        verify(manager);
        compare(manager.z, 1);
        const list = findChild(manager, child => child instanceof ListView);
        verify(list);
        app.showPassiveNotification("First", "short");
        app.showPassiveNotification("Second", 100000);
        compare(list.count, 2);
        app.hidePassiveNotification();
        compare(list.count, 1);
        compare(list.model.get(0).text, "Second");
        tryCompare(manager, "y", app.height - manager.height);
        compare(manager.x + manager.width / 2, app.width / 2);
    }
}
