import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as QT
import QtTest
import org.halvex.torvane as T
import org.halvex.torvane.platform as P
import "DrawerTools.js" as Tools

// The global drawer in an application window: menu levels pushed and popped
// by mouse and keys, resets, section mode, collapse, menu mode and the handle.
Item {
    id: top
    width: 100
    height: 100

    Component {
        id: windowComponent
        T.ApplicationWindow {
            id: window

            property alias drawer: drawer
            property alias alpha: alpha
            property alias childOne: childOne
            property alias grandchild: grandchild
            property alias bravo: bravo

            width: 800
            height: 600
            visible: true

            globalDrawer: T.GlobalDrawer {
                id: drawer
                title: "Drawer"
                actions: [
                    T.Action {
                        id: alpha
                        text: "Alpha"
                        icon.name: "document-open"
                        T.Action {
                            id: childOne
                            text: "Child one"
                            icon.name: "document-save"
                            T.Action {
                                id: grandchild
                                text: "Grandchild"
                            }
                        }
                        T.Action {
                            text: "Child two"
                        }
                    },
                    T.Action {
                        id: bravo
                        text: "Bravo"
                        icon.name: "edit-copy"
                    },
                    QQC2.Action {
                        text: "Plain"
                    }
                ]
            }
        }
    }

    Component {
        id: sectionsComponent
        T.ApplicationWindow {
            property alias drawer: drawer
            width: 800
            height: 600
            visible: true

            globalDrawer: T.GlobalDrawer {
                id: drawer
                actions: [
                    T.Action {
                        text: "Section"
                        icon.name: "folder"
                        expandible: true
                        T.Action {
                            text: "Inside one"
                            icon.name: "document-open"
                        }
                        T.Action {
                            text: "Inside two"
                            icon.name: "document-save"
                        }
                    },
                    T.Action {
                        text: "Empty section"
                        icon.name: "folder"
                        expandible: true
                    },
                    T.Action {
                        text: "Deeper"
                        icon.name: "go-next"
                        T.Action {
                            text: "Below"
                            icon.name: "edit-copy"
                        }
                    }
                ]
            }
        }
    }

    Component {
        id: contentComponent
        T.ApplicationWindow {
            property alias drawer: drawer
            property alias above: above
            property alias below: below
            width: 800
            height: 600
            visible: true

            globalDrawer: T.GlobalDrawer {
                id: drawer
                title: "Title"
                // The icon keeps the header's height while the title hides.
                titleIcon: "document-open"
                actions: [
                    T.Action {
                        text: "One"
                        icon.name: "document-open"
                    }
                ]
                topContent: Rectangle {
                    id: above
                    implicitWidth: 50
                    implicitHeight: 40
                    color: "red"
                }
                Rectangle {
                    id: below
                    implicitWidth: 50
                    implicitHeight: 40
                    color: "blue"
                }
            }
        }
    }

    Component {
        id: longComponent
        T.ApplicationWindow {
            property alias drawer: drawer
            width: 400
            height: 300
            visible: true

            globalDrawer: T.GlobalDrawer {
                id: drawer
                resetMenuOnTriggered: false
            }
            Component {
                id: longAction
                T.Action {
                    checkable: true
                    icon.name: "document-open"
                }
            }
            Component.onCompleted: {
                const list = [];
                for (let i = 0; i < 30; ++i) {
                    list.push(longAction.createObject(drawer, { text: "Row " + i }));
                }
                drawer.actions = list;
            }
        }
    }

    Component {
        id: bareDrawer
        T.GlobalDrawer {
            title: "Alone"
        }
    }

    TestCase {
        id: test
        name: "GlobalDrawer"
        when: windowShown

        property var window: null

        // Layouts and item positioners lay out on their next polish.
        function settlePolish(item) {
            tryVerify(() => !isPolishScheduled(item));
        }

        function init() {
            TestSetup.setMobile(true);
            TestSetup.setTabletMode(true);
        }

        function cleanup() {
            if (window) {
                window.destroy();
                window = null;
            }
            TestSetup.setMobile(true);
            TestSetup.setTabletMode(true);
        }

        function makeWindow(component, properties) {
            window = (component || windowComponent).createObject(top, properties || {});
            verify(window);
            tryVerify(() => window.visible);
            waitForRendering(window.contentItem);
            return window;
        }

        function openDrawer(drawer) {
            drawer.drawerOpen = true;
            tryCompare(drawer, "position", 1);
            tryVerify(() => !drawer.animating);
            settlePolish(drawer.contentItem);
        }

        function settle(stack) {
            tryCompare(stack, "busy", false);
            if (stack.currentItem.visible) {
                settlePolish(stack.currentItem);
            }
        }

        function clickRow(drawer, text) {
            const row = Tools.row(drawer, text);
            verify(row, "row " + text);
            tryVerify(() => row.height > 0 && row.visible);
            mouseClick(row);
        }

        // A desktop window whose drawer is an open, collapsible sidebar.
        function makeSidebar(component) {
            TestSetup.setMobile(false);
            TestSetup.setTabletMode(false);
            makeWindow(component);
            const drawer = window.drawer;
            drawer.modal = false;
            drawer.collapsible = true;
            tryCompare(drawer, "position", 1);
            tryVerify(() => !drawer.animating);
            verify(drawer.collapsible);
            return drawer;
        }

        function test_pushPop_data() {
            return [
                { tag: "click", push: "click", pop: "click" },
                { tag: "enter", push: "enter", pop: "enter" },
                { tag: "return", push: "return", pop: "return" },
                { tag: "back mnemonic", push: "click", pop: "mnemonic" }
            ];
        }
        function test_pushPop(data) {
            makeWindow();
            const drawer = window.drawer;
            openDrawer(drawer);
            const stack = Tools.stack(drawer);
            compare(stack.depth, 1);
            compare(drawer.currentSubMenu, null);
            const first = stack.currentItem;
            verify(!Tools.backRow(first).visible);

            const alpha = Tools.row(drawer, "Alpha");
            if (data.push === "click") {
                mouseClick(alpha);
            } else {
                alpha.forceActiveFocus();
                keyClick(data.push === "enter" ? Qt.Key_Enter : Qt.Key_Return);
            }
            compare(stack.depth, 2);
            compare(drawer.currentSubMenu, window.alpha);
            compare(stack.currentItem.level, 1);
            settle(stack);
            // The new level lists the children, under a back row.
            compare(Tools.rows(drawer).map(r => r.tAction.text), ["Child one", "Child two"]);
            const back = Tools.backRow(stack.currentItem);
            verify(back.visible);
            compare(back.icon.name, "go-previous-symbolic");

            if (data.pop === "click") {
                mouseClick(back);
            } else if (data.pop === "mnemonic") {
                tryVerify(() => back.T.MnemonicData.sequence.toString() !== "", 1000, "the back row has a letter");
                const letter = back.T.MnemonicData.sequence.toString().slice(-1);
                keyClick(letter.toLowerCase(), Qt.AltModifier);
            } else {
                back.forceActiveFocus();
                keyClick(data.pop === "enter" ? Qt.Key_Enter : Qt.Key_Return);
            }
            tryCompare(stack, "depth", 1);
            compare(stack.currentItem, first);
            compare(drawer.currentSubMenu, null);
            verify(drawer.drawerOpen);
        }

        // The action's own handlers run before the drawer moves on.
        function test_triggerBeforeNavigation_data() {
            return [
                { tag: "push", path: [], text: "Alpha", depthInside: 1, depthAfter: 2, openAfter: true },
                { tag: "reset", path: ["Alpha"], text: "Child two", depthInside: 2, depthAfter: 1, openAfter: false }
            ];
        }
        function test_triggerBeforeNavigation(data) {
            makeWindow();
            const drawer = window.drawer;
            openDrawer(drawer);
            const stack = Tools.stack(drawer);
            for (const step of data.path) {
                clickRow(drawer, step);
                settle(stack);
            }
            const row = Tools.row(drawer, data.text);
            const seen = [];
            const record = () => seen.push({ depth: stack.depth, open: drawer.drawerOpen });
            row.tAction.triggered.connect(record);
            mouseClick(row);
            row.tAction.triggered.disconnect(record);
            compare(seen.length, 1);
            compare(seen[0].depth, data.depthInside);
            compare(seen[0].open, true);
            tryCompare(stack, "depth", data.depthAfter);
            tryCompare(drawer, "drawerOpen", data.openAfter);
        }

        // A leaf two levels deep.
        function test_deepLeaf_data() {
            return [
                { tag: "modal", modal: true, reset: true, depth: 1, open: false },
                { tag: "non-modal", modal: false, reset: true, depth: 1, open: true },
                { tag: "no reset", modal: true, reset: false, depth: 3, open: true }
            ];
        }
        function test_deepLeaf(data) {
            makeWindow();
            const drawer = window.drawer;
            drawer.modal = data.modal;
            drawer.resetMenuOnTriggered = data.reset;
            openDrawer(drawer);
            const stack = Tools.stack(drawer);
            clickRow(drawer, "Alpha");
            settle(stack);
            clickRow(drawer, "Child one");
            settle(stack);
            compare(stack.depth, 3);
            compare(drawer.currentSubMenu, window.childOne);
            const triggered = createTemporaryObject(spyComponent, test, { target: window.grandchild, signalName: "triggered" });
            clickRow(drawer, "Grandchild");
            compare(triggered.count, 1);
            tryCompare(stack, "depth", data.depth);
            tryCompare(drawer, "drawerOpen", data.open);
            settle(stack);
            compare(drawer.currentSubMenu, data.depth === 1 ? null : window.childOne);
            if (!data.open) {
                tryCompare(drawer, "visible", false);
            } else {
                compare(drawer.position, 1);
            }
        }

        function test_resetMenuNonModal() {
            makeWindow();
            const drawer = window.drawer;
            drawer.modal = false;
            tryCompare(drawer, "position", 1);
            const stack = Tools.stack(drawer);
            clickRow(drawer, "Alpha");
            settle(stack);
            clickRow(drawer, "Child one");
            settle(stack);
            drawer.resetMenu();
            compare(stack.depth, 1);
            compare(drawer.currentSubMenu, null);
            verify(drawer.drawerOpen);
            // On the first level nothing is popped, and a modal drawer closes.
            drawer.modal = true;
            drawer.resetMenu();
            compare(stack.depth, 1);
            compare(drawer.drawerOpen, false);
        }

        // The drawer closes while a level slides in: the slide still ends in place.
        function test_transitionFinishesWhileClosing() {
            makeWindow();
            const drawer = window.drawer;
            openDrawer(drawer);
            const stack = Tools.stack(drawer);
            clickRow(drawer, "Alpha");
            verify(stack.busy);
            const level = stack.currentItem;
            drawer.drawerOpen = false;
            tryCompare(drawer, "visible", false);
            tryCompare(stack, "busy", false);
            compare(level.x, 0);
            compare(stack.depth, 2);
        }

        // Rows of a framework action with children show the arrow; others are leaves.
        function test_rowKinds() {
            makeWindow();
            const drawer = window.drawer;
            openDrawer(drawer);
            const alpha = Tools.row(drawer, "Alpha");
            const bravo = Tools.row(drawer, "Bravo");
            const plain = Tools.row(drawer, "Plain");
            verify(Tools.parts(alpha).arrow.visible);
            compare(Tools.parts(alpha).arrow.source, "go-next-symbolic");
            verify(!Tools.parts(bravo).arrow || !Tools.parts(bravo).arrow.visible);
            // A Controls action is a visible leaf.
            verify(plain.visible);
            compare(plain.kAction, null);
            verify(!Tools.parts(plain).arrow || !Tools.parts(plain).arrow.visible);
            compare(Tools.parts(plain).label.text.replace("&", ""), "Plain");
            mouseClick(plain);
            tryCompare(drawer, "drawerOpen", false);
            compare(Tools.stack(drawer).depth, 1);
        }

        // Section mode: expandible actions are headings with their children
        // under them, on every level; collapsed, they are rows again.
        function test_sections() {
            const drawer = makeSidebar(sectionsComponent);
            const stack = Tools.stack(drawer);
            settlePolish(stack.currentItem);
            const level = stack.currentItem;
            const delegates = Tools.descendants(level, item => item.isExpanded !== undefined);
            compare(delegates.length, 3);
            verify(delegates[0].isExpanded);
            verify(delegates.every(d => d.withSections));
            // The expandible action with children: a heading, then its children.
            const sectionRow = Tools.row(drawer, "Section");
            verify(!sectionRow.visible);
            const headings = Tools.descendants(level, item => item.level === 4 && item.text === "Section");
            compare(headings.length, 1);
            verify(headings[0].visible);
            const inside = Tools.row(drawer, "Inside one");
            verify(inside.visible);
            // Non-modal sections: the section rows use the window colours and
            // the nested rows are indented by twice the padding.
            compare(inside.leftPadding, inside.padding * 2);
            compare(Tools.row(drawer, "Deeper").P.Theme.colorSet, P.Theme.Window);
            // An expandible action without children is a row with the larger font.
            const empty = Tools.row(drawer, "Empty section");
            verify(empty.visible);
            compare(empty.font.pointSize, Tools.row(drawer, "Deeper").font.pointSize * 1.3);
            verify(!delegates[1].isExpanded);

            // Modal: nested rows are indented by four times the padding.
            drawer.modal = true;
            compare(inside.leftPadding, inside.padding * 4);
            drawer.modal = false;
            // Turning modal cleared collapsible.
            drawer.collapsible = true;
            tryCompare(drawer, "position", 1);

            // A pushed level is in section mode too.
            clickRow(drawer, "Deeper");
            settle(stack);
            const pushed = Tools.descendants(stack.currentItem, item => item.isExpanded !== undefined);
            compare(pushed.length, 1);
            verify(pushed[0].withSections);
            mouseClick(Tools.backRow(stack.currentItem));
            settle(stack);

            // Collapsed: the section is a row with a submenu arrow.
            drawer.collapsed = true;
            verify(drawer.collapsed);
            verify(!delegates[0].isExpanded);
            tryVerify(() => sectionRow.visible && sectionRow.height === sectionRow.implicitHeight);
            verify(!headings[0].visible);
            verify(Tools.parts(sectionRow).arrow.visible);
            verify(!Tools.row(drawer, "Inside one"));
        }

        function test_collapse_data() {
            return [
                { tag: "left", edge: Qt.LeftEdge, expand: "sidebar-expand-left", collapse: "sidebar-collapse-left", keep: false },
                { tag: "right", edge: Qt.RightEdge, expand: "sidebar-expand-right", collapse: "sidebar-collapse-right", keep: false },
                { tag: "keep header and contents", edge: Qt.LeftEdge, expand: "sidebar-expand-left", collapse: "sidebar-collapse-left", keep: true }
            ];
        }
        function test_collapse(data) {
            const drawer = makeSidebar(contentComponent);
            drawer.edge = data.edge;
            drawer.showHeaderWhenCollapsed = data.keep;
            drawer.showTopContentWhenCollapsed = data.keep;
            drawer.showContentWhenCollapsed = data.keep;
            tryCompare(drawer, "position", 1);
            settlePolish(drawer.contentItem);
            const layout = drawer.contentItem;
            const header = drawer.header;
            verify(header.visible);
            verify(header.height > 0);
            verify(window.above.parent.visible);
            verify(window.below.parent.visible);
            const button = Tools.descendants(layout, item => item.text === "Close Sidebar" && item.toggle !== undefined)[0];
            verify(button, "the collapse button");
            verify(button.visible);
            compare(button.icon.name, data.collapse);

            mouseClick(button);
            verify(drawer.collapsed);
            compare(button.icon.name, data.expand);
            compare(button.text, "");
            compare(button.QQC2.ToolTip.text, "Open Sidebar");
            if (data.keep) {
                tryCompare(layout.anchors, "topMargin", 0);
                verify(window.above.parent.visible);
                verify(window.below.parent.visible);
                compare(window.above.parent.opacity, 1);
            } else {
                // The header slides out above the drawer; the contents fade away.
                tryCompare(layout.anchors, "topMargin", -header.height);
                tryCompare(window.above.parent, "visible", false);
                tryCompare(window.below.parent, "visible", false);
                // The top content's area is gone: the levels start at the top.
                compare(Tools.stack(drawer).y, 0);
            }
            // Narrowed to the collapsed size.
            tryCompare(drawer, "width", drawer.collapsedSize + drawer.leftPadding + drawer.rightPadding);

            mouseClick(button);
            verify(!drawer.collapsed);
            compare(button.text, "Close Sidebar");
            tryCompare(layout.anchors, "topMargin", 0);
            tryCompare(window.above.parent, "opacity", 1);
            tryCompare(window.below.parent, "opacity", 1);
            verify(window.above.parent.visible);
        }

        // The collapse button's tool tip: on press in tablet mode, on hover otherwise.
        function test_collapseToolTip_data() {
            return [
                { tag: "tablet", tablet: true },
                { tag: "desktop", tablet: false }
            ];
        }
        function test_collapseToolTip(data) {
            const drawer = makeSidebar(contentComponent);
            TestSetup.setTabletMode(data.tablet);
            const button = Tools.descendants(drawer.contentItem, item => item.text === "Close Sidebar" && item.toggle !== undefined)[0];
            drawer.collapsed = true;
            tryCompare(drawer, "width", drawer.collapsedSize + drawer.leftPadding + drawer.rightPadding);
            settlePolish(drawer.contentItem);
            verify(!button.QQC2.ToolTip.visible);
            if (data.tablet) {
                mousePress(button);
                tryCompare(button.QQC2.ToolTip, "visible", true);
                compare(button.QQC2.ToolTip.text, "Open Sidebar");
                mouseRelease(button);
                tryCompare(button.QQC2.ToolTip, "visible", false);
                verify(!drawer.collapsed);
            } else {
                button.hoverEnabled = true;
                mouseMove(button);
                tryCompare(button.QQC2.ToolTip, "visible", true);
                compare(button.QQC2.ToolTip.text, "Open Sidebar");
            }
        }

        function test_collapseButtonAbsent_data() {
            return [
                { tag: "not collapsible", collapsible: false, buttonVisible: true },
                { tag: "button hidden", collapsible: true, buttonVisible: false }
            ];
        }
        function test_collapseButtonAbsent(data) {
            const drawer = makeSidebar(contentComponent);
            drawer.collapsible = data.collapsible;
            drawer.collapseButtonVisible = data.buttonVisible;
            const buttons = Tools.descendants(drawer.contentItem, item => item.text === "Close Sidebar" && item.toggle !== undefined);
            compare(buttons.length, 1);
            verify(!buttons[0].visible);
            compare(buttons[0].icon.name, "");
        }

        function test_collapseButtonMobile() {
            makeWindow(contentComponent);
            const drawer = window.drawer;
            drawer.modal = false;
            drawer.collapsible = true;
            verify(!drawer.collapsible);
            const button = Tools.descendants(drawer.contentItem, item => item.text === "Close Sidebar" && item.toggle !== undefined)[0];
            verify(!button.visible);
        }

        // Menu mode: each change closes the drawer; on the desktop it also
        // turns the drawer and its handle off.
        function test_isMenu_data() {
            return [
                { tag: "desktop", mobile: false },
                { tag: "mobile", mobile: true }
            ];
        }
        function test_isMenu(data) {
            TestSetup.setMobile(data.mobile);
            makeWindow();
            const drawer = window.drawer;
            openDrawer(drawer);
            drawer.isMenu = true;
            compare(drawer.drawerOpen, false);
            tryCompare(drawer, "visible", false);
            compare(drawer.enabled, data.mobile);
            compare(drawer.handleVisible, data.mobile);
            if (data.mobile) {
                openDrawer(drawer);
            } else {
                // A disabled drawer takes no drag from the edge.
                compare(drawer.dragMargin, 0);
                drawer.drawerOpen = true;
                tryVerify(() => drawer.position === 1 || !drawer.drawerOpen);
            }
            drawer.isMenu = false;
            compare(drawer.drawerOpen, false);
            tryCompare(drawer, "visible", false);
            verify(drawer.enabled);
            verify(drawer.handleVisible);
        }

        function test_handleVisible_data() {
            return [
                { tag: "modal", modal: true, open: false, controls: true, menu: false, mobile: true, visible: true },
                { tag: "modal open", modal: true, open: true, controls: true, menu: false, mobile: true, visible: true },
                { tag: "non-modal open", modal: false, open: true, controls: true, menu: false, mobile: true, visible: false },
                { tag: "non-modal closed", modal: false, open: false, controls: true, menu: false, mobile: true, visible: true },
                { tag: "controls hidden", modal: true, open: false, controls: false, menu: false, mobile: true, visible: false },
                { tag: "menu on desktop", modal: true, open: false, controls: true, menu: true, mobile: false, visible: false },
                { tag: "menu on mobile", modal: true, open: false, controls: true, menu: true, mobile: true, visible: true },
                { tag: "non-modal closed, controls hidden", modal: false, open: false, controls: false, menu: false, mobile: true, visible: false }
            ];
        }
        function test_handleVisible(data) {
            TestSetup.setMobile(data.mobile);
            makeWindow();
            const drawer = window.drawer;
            drawer.modal = data.modal;
            drawer.isMenu = data.menu;
            window.controlsVisible = data.controls;
            drawer.drawerOpen = data.open;
            tryCompare(drawer, "visible", data.open);
            compare(drawer.handleVisible, data.visible);
        }

        function test_handleVisibleWithoutWindow() {
            const drawer = createTemporaryObject(bareDrawer, top);
            verify(drawer);
            verify(drawer.handleVisible);
            drawer.isMenu = true;
            compare(drawer.handleVisible, true);
        }

        // Without a parent the scroll view takes its widest size.
        function test_withoutParent() {
            failOnWarning(/TypeError/);
            const drawer = createTemporaryObject(bareDrawer, null);
            verify(drawer);
            compare(drawer.parent, null);
            const scrollView = drawer.contentItem.contentItem;
            compare(scrollView.implicitWidth, P.Units.gridUnit * 20);
        }

        function test_header_data() {
            return [
                { tag: "title", title: "Title", icon: undefined, header: true },
                { tag: "icon only", title: "", icon: "document-open", header: true },
                { tag: "neither", title: "", icon: undefined, header: false }
            ];
        }
        function test_header(data) {
            makeWindow();
            const drawer = window.drawer;
            drawer.title = data.title;
            drawer.titleIcon = data.icon;
            openDrawer(drawer);
            compare(drawer.header.visible, data.header);
            const flickable = Tools.flickable(drawer);
            compare(flickable.clip, data.header);
            // The scrolled area starts below a shown header.
            compare(drawer.contentItem.contentItem.y, data.header ? drawer.header.height : 0);
            // A footer clips as well.
            const footer = Qt.createQmlObject("import QtQuick; Rectangle { implicitHeight: 20 }", drawer);
            drawer.footer = footer;
            verify(flickable.clip);
            drawer.footer = null;
            footer.destroy();
            compare(flickable.clip, data.header);
        }

        // The layout fills the drawer; its width is the content width of the drawer.
        function test_size() {
            makeWindow();
            const drawer = window.drawer;
            openDrawer(drawer);
            compare(drawer.width, Math.min(P.Units.gridUnit * 20, Math.round(window.width * 0.8)));
            const layout = drawer.contentItem;
            const origin = layout.mapToItem(drawer.background, 0, 0);
            compare(origin.x, 0);
            compare(origin.y, 0);
            compare(layout.width, drawer.width);
            compare(layout.height, drawer.height);
        }

        // A checked row below the view moves the view down by one row.
        function test_checkedRowScrolls() {
            makeWindow(longComponent);
            const drawer = window.drawer;
            openDrawer(drawer);
            const flickable = Tools.flickable(drawer);
            verify(flickable.contentHeight > flickable.height);
            compare(flickable.contentY, 0);
            const rows = Tools.rows(drawer);
            compare(rows.length, 30);
            // A row in view changes nothing.
            drawer.actions[0].checked = true;
            verify(rows[0].checked);
            compare(flickable.contentY, 0);
            // The first row counted as below the view: the back row's height
            // counts although it is hidden on the first level.
            const topContent = flickable.contentItem.children[0].children[0];
            const back = Tools.backRow(Tools.stack(drawer).currentItem);
            verify(!back.visible);
            verify(back.height > 0);
            const bottom = i => topContent.height + back.height + (i + 1) * rows[i].height;
            let index = 1;
            while (bottom(index) <= flickable.height) {
                ++index;
            }
            verify(index < 29);
            mouseClick(rows[index - 1]);
            verify(drawer.actions[index - 1].checked);
            compare(flickable.contentY, 0);
            drawer.actions[index].checked = true;
            compare(flickable.contentY, rows[index].height);
        }

        Component {
            id: spyComponent
            SignalSpy {}
        }
    }
}
