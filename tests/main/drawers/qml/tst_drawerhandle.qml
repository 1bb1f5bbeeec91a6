import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtTest
import org.halvex.torvane as T

// The handle against a stand-in window whose page stack offers handle anchors,
// footers and layers: docking, size, scene y and hover, the floating bottom
// margin, and the overlay drawer's top separator segment.
Item {
    id: root
    width: 600
    height: 400

    property bool controlsVisible: true
    property Item footer: null
    property QtObject pageStack: stack

    function applicationWindow() {
        return root;
    }

    QtObject {
        id: stack
        property QtObject globalToolBar: toolBar
        property QtObject contentItem: columnView
        property QtObject layers: QtObject {
            property int depth: 1
            property Item currentItem: null
        }
        property Item lastItem: null
    }

    QtObject {
        id: toolBar
        property int preferredHeight: 40
        property Item leftHandleAnchor: leftAnchor
        property Item rightHandleAnchor: rightAnchor
    }

    QtObject {
        id: columnView
        property real contentX: 0
        property Item pageUnder: null
        function itemAt(x, y) {
            return pageUnder;
        }
    }

    Item {
        y: 30
        Rectangle {
            id: leftAnchor
            y: 20
            width: 40
            height: 44
        }
        Rectangle {
            id: rightAnchor
            x: 560
            y: 20
            width: 40
            height: 44
        }
    }

    Component {
        id: drawerComponent
        T.OverlayDrawer {
            contentItem: Item {
                implicitWidth: 200
            }
        }
    }

    Component {
        id: oneChildComponent
        T.OverlayDrawer {
            Item {
                implicitWidth: 70
                implicitHeight: 30
            }
        }
    }

    Component {
        id: twoChildrenComponent
        T.OverlayDrawer {
            Item {
                implicitWidth: 70
                implicitHeight: 30
            }
            Item {
                implicitWidth: 50
                implicitHeight: 20
            }
        }
    }

    Component {
        id: pageComponent
        Item {
            property Item footer: Rectangle {
                height: 30
            }
        }
    }

    Component {
        id: wrapperComponent
        Item {
            property Item page: Item {
                property Item footer: Rectangle {
                    height: 20
                }
            }
        }
    }

    Component {
        id: toolBarContentComponent
        ColumnLayout {
            QQC2.ToolBar {}
            Item {
                implicitWidth: 100
            }
        }
    }

    TestCase {
        name: "DrawerHandle"
        when: windowShown

        function init() {
            TestSetup.setMobile(true);
            toolBar.leftHandleAnchor = leftAnchor;
            toolBar.rightHandleAnchor = rightAnchor;
            stack.globalToolBar = toolBar;
            leftAnchor.visible = true;
            rightAnchor.visible = true;
            root.footer = null;
            columnView.pageUnder = null;
            stack.layers.depth = 1;
            stack.layers.currentItem = null;
            stack.lastItem = null;
        }

        function cleanup() {
            TestSetup.setMobile(true);
        }

        function makeDrawer(properties) {
            const drawer = createTemporaryObject(drawerComponent, root, properties || {});
            verify(drawer);
            // An open docked drawer has no handle to show.
            tryVerify(() => !drawer.handleVisible || (drawer.handle && drawer.handle.parent !== null));
            return drawer;
        }

        function test_docking_data() {
            return [
                { tag: "left", edge: Qt.LeftEdge, mirrored: false, anchor: "left", shown: true },
                { tag: "right", edge: Qt.RightEdge, mirrored: false, anchor: "right", shown: true },
                { tag: "left mirrored", edge: Qt.LeftEdge, mirrored: true, anchor: "right", shown: true },
                { tag: "right mirrored", edge: Qt.RightEdge, mirrored: true, anchor: "left", shown: true },
                { tag: "hidden anchor", edge: Qt.LeftEdge, mirrored: false, anchor: "left", shown: false },
                { tag: "no anchor", edge: Qt.LeftEdge, mirrored: false, anchor: "none", shown: false },
                { tag: "no global toolbar", edge: Qt.RightEdge, mirrored: false, anchor: "no toolbar", shown: false }
            ];
        }
        function test_docking(data) {
            if (data.anchor === "none") {
                toolBar.leftHandleAnchor = null;
            } else if (data.anchor === "no toolbar") {
                stack.globalToolBar = null;
            }
            leftAnchor.visible = data.shown;
            rightAnchor.visible = data.shown;
            const drawer = makeDrawer({ edge: data.edge });
            if (data.mirrored) {
                // The popup's item mirrors the popup.
                drawer.background.parent.LayoutMirroring.enabled = true;
                tryVerify(() => drawer.mirrored);
            }
            const handle = drawer.handle;
            const expected = data.anchor === "left" ? leftAnchor : (data.anchor === "right" ? rightAnchor : null);
            compare(handle.handleAnchor, expected);
            const smallSize = T.Units.iconSizes.smallMedium + 2 * T.Units.smallSpacing;
            compare(handle.width, data.shown ? 40 : smallSize);
            compare(handle.height, data.shown ? 44 : smallSize);
            compare(handle.hoverEnabled, data.shown);
            if (expected) {
                // Docked: the anchor's scene y, whether it shows or not.
                compare(handle.y, 50);
            } else {
                tryCompare(handle, "y", handle.parent.height - handle.height - T.Units.smallSpacing);
            }
        }

        function findGraphic(item) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i];
                if (child instanceof T.ShadowedRectangle) {
                    return child;
                }
                const inner = findGraphic(child);
                if (inner) {
                    return inner;
                }
            }
            return null;
        }

        // Docked in a shown anchor the anchor draws the button: the graphic
        // shows only while pressed or while a modal drawer is open.
        function test_buttonGraphic_data() {
            return [
                { tag: "shown anchor", shown: true },
                { tag: "hidden anchor", shown: false }
            ];
        }
        function test_buttonGraphic(data) {
            leftAnchor.visible = data.shown;
            const drawer = makeDrawer();
            const handle = drawer.handle;
            tryVerify(() => findGraphic(handle) !== null);
            const graphic = findGraphic(handle);
            compare(graphic.visible, !data.shown);
            // Its loader sizes it once it is placed.
            tryCompare(graphic, "width", T.Units.iconSizes.smallMedium + 2 * T.Units.smallSpacing);
            drawer.drawerOpen = true;
            tryCompare(drawer, "position", 1);
            verify(graphic.visible);
            drawer.drawerOpen = false;
            tryCompare(drawer, "position", 0);
            compare(graphic.visible, !data.shown);
        }

        function test_hover_data() {
            return [
                { tag: "visible anchor", shown: true },
                { tag: "hidden anchor", shown: false }
            ];
        }
        function test_hover(data) {
            leftAnchor.visible = data.shown;
            const drawer = makeDrawer();
            const handle = drawer.handle;
            mouseMove(handle, handle.width / 2, handle.height / 2);
            compare(handle.containsMouse, data.shown);
            mouseMove(root, 300, 300);
            compare(handle.containsMouse, false);
        }

        function test_bottomMargin_data() {
            return [
                { tag: "nothing below", margin: 4 },
                { tag: "window footer", windowFooter: 40, margin: 44 },
                { tag: "page footer", page: true, margin: 34 },
                { tag: "last page when none is under it", lastPage: true, margin: 34 },
                { tag: "a layer's wrapped page footer", layer: true, margin: 24 },
                { tag: "short drawer", shortDrawer: true, page: true, margin: 204 }
            ];
        }
        function test_bottomMargin(data) {
            toolBar.leftHandleAnchor = null;
            if (data.windowFooter) {
                root.footer = createTemporaryQmlObject("import QtQuick; Item { height: 40 }", root);
            }
            if (data.page) {
                columnView.pageUnder = createTemporaryObject(pageComponent, root);
            }
            if (data.lastPage) {
                stack.lastItem = createTemporaryObject(pageComponent, root);
            }
            if (data.layer) {
                columnView.pageUnder = createTemporaryObject(pageComponent, root);
                stack.layers.currentItem = createTemporaryObject(wrapperComponent, root);
                stack.layers.depth = 2;
            }
            const drawer = makeDrawer();
            if (data.shortDrawer) {
                drawer.height = 200;
            }
            const handle = drawer.handle;
            tryCompare(handle.anchors, "bottomMargin", data.margin);
        }

        function test_dragWithoutContentWidth() {
            const drawer = makeDrawer();
            drawer.contentItem.implicitWidth = 0;
            tryCompare(drawer.contentItem, "width", 0);
            toolBar.leftHandleAnchor = null;
            const handle = drawer.handle;
            mousePress(handle, 5, 5);
            mouseMove(handle, 60, 5);
            mouseMove(handle, 90, 5);
            compare(drawer.position, 0);
            mouseRelease(handle, 90, 5);
            verify(!drawer.peeking);
        }

        // Deferred calls of a drawer or handle that is gone by then do nothing.
        function test_deferredCallsAfterDestruction() {
            failOnWarning(/invalid context|TypeError|ReferenceError|Error:/);
            const drawer = drawerComponent.createObject(root);
            drawer.drawerOpen = true;
            drawer.destroy();
            let ran = false;
            // Queued after the drawer's own deferred call, so it runs later.
            Qt.callLater(() => ran = true);
            tryVerify(() => ran);
        }

        function test_contentWidth_data() {
            return [
                { tag: "one child", two: false, width: 70, height: 30 },
                { tag: "two children", two: true, width: 0, height: 0 }
            ];
        }
        function test_contentWidth(data) {
            const drawer = createTemporaryObject(data.two ? twoChildrenComponent : oneChildComponent, root);
            compare(drawer.contentItem.implicitWidth, 0);
            compare(drawer.contentWidth, data.width);
            compare(drawer.contentHeight, data.height);
        }

        function segment(drawer) {
            const children = drawer.background.children;
            for (let i = 0; i < children.length; ++i) {
                if (children[i].shouldUseSegmentedStyle !== undefined) {
                    return children[i];
                }
            }
            return null;
        }

        function test_segmentedSeparator_data() {
            return [
                { tag: "toolbar content", edge: Qt.LeftEdge, toolBarContent: true, segmented: true, height: 40 },
                { tag: "right, toolbar content", edge: Qt.RightEdge, toolBarContent: true, segmented: true, height: 40 },
                { tag: "plain content", edge: Qt.LeftEdge, toolBarContent: false, segmented: false, height: 40 },
                { tag: "collapsed", edge: Qt.LeftEdge, toolBarContent: true, collapsed: true, segmented: false, height: 40 },
                { tag: "top", edge: Qt.TopEdge, toolBarContent: true, segmented: false, height: 0 },
                { tag: "no global toolbar", edge: Qt.LeftEdge, toolBarContent: true, noToolBar: true, segmented: true, height: 0 }
            ];
        }
        function test_segmentedSeparator(data) {
            TestSetup.setMobile(false);
            if (data.noToolBar) {
                stack.globalToolBar = null;
            }
            const drawer = makeDrawer({ edge: data.edge, modal: false, collapsible: true });
            if (data.toolBarContent) {
                drawer.contentItem = toolBarContentComponent.createObject(null);
            }
            if (data.collapsed) {
                drawer.collapsed = true;
                verify(drawer.collapsed);
            }
            const item = segment(drawer);
            verify(item);
            compare(item.shouldUseSegmentedStyle, data.segmented);
            compare(item.height, data.height);
            verify(item.visible);
            const line = item.children[0];
            tryCompare(line.anchors, "topMargin", data.segmented ? T.Units.largeSpacing : 0);
        }
    }
}
