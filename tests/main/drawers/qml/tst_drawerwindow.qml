import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.halvex.torvane as T

// Drawers in a real application window: open state, peeking by the handle,
// the desktop button, collapse and size rules, and the overlay drawer's policies.
Item {
    id: top
    width: 100
    height: 100

    Component {
        id: windowComponent
        T.ApplicationWindow {
            property alias drawer: drawer
            // Created here, drawers reach this window through applicationWindow().
            property Component drawerComponent: Component {
                T.OverlayDrawer {
                    contentItem: Item {
                        implicitWidth: 200
                        implicitHeight: 50
                    }
                }
            }
            // Shown whatever the context drawer's own rules say about this window.
            property Component contextDrawerComponent: Component {
                T.ContextDrawer {
                    enabled: true
                    handleVisible: true
                }
            }
            width: 600
            height: 400
            visible: true

            T.OverlayDrawer {
                id: drawer
                contentItem: Rectangle {
                    implicitWidth: 208
                    implicitHeight: 50
                    color: "green"
                }
            }
        }
    }

    Component {
        id: declaredOpenComponent
        T.ApplicationWindow {
            property alias drawer: drawer
            width: 600
            height: 400
            visible: true

            T.OverlayDrawer {
                id: drawer
                drawerOpen: true
                contentItem: Item {
                    implicitWidth: 200
                }
            }
        }
    }


    // A child that completes before its drawer writes the open state twice.
    Component {
        id: earlyWriteComponent
        Item {
            property alias drawer: early
            T.OverlayDrawer {
                id: early
                parent: QQC2.Overlay.overlay
            }
            QtObject {
                Component.onCompleted: {
                    early.drawerOpen = true;
                    early.drawerOpen = false;
                }
            }
        }
    }


    TestCase {
        id: test
        name: "DrawerWindow"
        when: windowShown

        property var window: null
        // Turns null once the object it names is destroyed.
        property QtObject watched: null

        function init() {
            TestSetup.setMobile(true);
            TestSetup.setTabletMode(true);
            TestSetup.setTransientTouchInput(true);
        }

        function cleanup() {
            if (window) {
                window.destroy();
                window = null;
            }
            TestSetup.setMobile(true);
            TestSetup.setTabletMode(true);
            TestSetup.setTransientTouchInput(true);
        }

        function makeWindow(component) {
            window = createTemporaryObject(component || windowComponent, top);
            verify(window);
            tryVerify(() => window.active || window.visible);
            waitForRendering(window.contentItem);
            tryVerify(() => !window.drawer.animating);
            if (!component) {
                tryCompare(window.drawer, "width", 208);
            }
            return window;
        }

        // A drawer created after the window, inside its context.
        function makeDrawer(properties) {
            const drawer = window.drawerComponent.createObject(window.contentItem, properties || {});
            verify(drawer);
            const overlay = window.overlay;
            drawer.parent = overlay;
            return drawer;
        }

        function handleCentre(drawer) {
            const handle = drawer.handle;
            return handle.mapToItem(window.contentItem, handle.width / 2, handle.height / 2);
        }

        function test_declaredOpen() {
            makeWindow(declaredOpenComponent);
            const drawer = window.drawer;
            verify(drawer.visible);
            compare(drawer.position, 1);
            verify(!drawer.animating);
            verify(drawer.drawerOpen);
        }

        function test_writesBeforeCompletion() {
            makeWindow();
            const holder = earlyWriteComponent.createObject(window.contentItem);
            const drawer = holder.drawer;
            verify(drawer.drawerOpen === false);
            // Had the writes acted, the popup would be opening or closing now.
            verify(!drawer.visible);
            verify(!drawer.animating);
            compare(drawer.position, 0);
            holder.destroy();
        }

        function test_closeByOutsideRelease() {
            makeWindow();
            const drawer = window.drawer;
            drawer.drawerOpen = true;
            tryCompare(drawer, "position", 1);
            tryVerify(() => !drawer.animating);
            mouseClick(window.contentItem, 500, 200);
            tryCompare(drawer, "drawerOpen", false);
            tryCompare(drawer, "visible", false);
        }

        function test_writeStopsReset() {
            makeWindow();
            const drawer = window.drawer;
            drawer.peeking = true;
            drawer.position = 0.8;
            drawer.peeking = false;
            const reset = drawer.__internal.positionResetAnim;
            verify(reset.running);
            drawer.drawerOpen = false;
            verify(!reset.running);
            tryCompare(drawer, "visible", false);
        }

        // Touch drags of a closed drawer's handle (tablet mode), released at a position.
        function test_peeking_data() {
            return [
                { tag: "0.3", at: 0.3, open: false, duration: 60 },
                { tag: "0.5", at: 0.5, open: false, duration: 100 },
                { tag: "0.51", at: 0.51, open: true, duration: 102 },
                { tag: "0.7", at: 0.7, open: true, duration: 140 }
            ];
        }
        function test_peeking(data) {
            makeWindow();
            const drawer = window.drawer;
            // The size rule takes the content's implicit width, without paddings.
            tryCompare(drawer.contentItem, "width", 200);
            const handle = drawer.handle;
            verify(handle.visible);
            const start = handle.mapToItem(window.contentItem, 10, 10);
            const touch = touchEvent(window.contentItem);
            touch.press(0, window.contentItem, start.x, start.y).commit();
            tryVerify(() => drawer.peeking);
            // The press point stays under the finger: position = travel / content width.
            const endX = 10 + data.at * 200;
            touch.move(0, window.contentItem, start.x + 20, start.y).commit();
            // Touch moves reach the handle with the next frame.
            tryVerify(() => drawer.position > 0 && drawer.position < 1);
            touch.move(0, window.contentItem, endX, start.y).commit();
            tryVerify(() => Math.abs(drawer.position - data.at) < 0.001, 5000, "position " + drawer.position);
            verify(drawer.visible);
            // The settle takes position × the long duration, whichever way it goes.
            compare(drawer.__internal.positionResetAnim.animations[0].duration, data.duration);
            const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'animatingChanged' }", test);
            spy.target = drawer;
            touch.release(0, window.contentItem, endX, start.y).commit();
            tryVerify(() => !drawer.peeking);
            compare(drawer.drawerOpen, data.open);
            // Animating while it settles, then done.
            tryCompare(spy, "count", 2);
            verify(!drawer.animating);
            compare(drawer.position, data.open ? 1 : 0);
            compare(drawer.drawerOpen, data.open);
            tryCompare(drawer, "visible", data.open);
        }

        function test_tapToggles() {
            makeWindow();
            const drawer = window.drawer;
            const handle = drawer.handle;
            for (const expected of [true, false]) {
                tryVerify(() => !drawer.animating);
                const centre = handleCentre(drawer);
                mousePress(window.contentItem, centre.x, centre.y);
                // Moved a little, below the start-drag distance: still a tap.
                mouseMove(window.contentItem, centre.x + 3, centre.y);
                mouseRelease(window.contentItem, centre.x + 3, centre.y);
                compare(drawer.drawerOpen, expected);
                tryCompare(drawer, "position", expected ? 1 : 0);
            }
            void handle;
        }

        function test_cancelClearsPeeking() {
            makeWindow();
            const drawer = window.drawer;
            const centre = handleCentre(drawer);
            mousePress(window.contentItem, centre.x, centre.y);
            verify(drawer.peeking);
            // Taking the handle away cancels the press.
            drawer.handleVisible = false;
            compare(drawer.handle.enabled, false);
            tryCompare(drawer, "peeking", false);
            mouseRelease(window.contentItem, centre.x, centre.y);
        }

        function test_collapseRules_data() {
            return [
                { tag: "mobile collapsible", mobile: true, modal: false, set: "collapsible", collapsible: false, collapsed: false },
                { tag: "mobile collapsed", mobile: true, modal: false, set: "collapsed", collapsible: false, collapsed: false },
                { tag: "desktop modal collapsible", mobile: false, modal: true, set: "collapsible", collapsible: false, collapsed: false },
                { tag: "desktop collapsed not collapsible", mobile: false, modal: false, set: "collapsed", collapsible: false, collapsed: false },
                { tag: "desktop docked collapsible", mobile: false, modal: false, set: "both", collapsible: true, collapsed: true },
                { tag: "desktop modal after collapse", mobile: false, modal: false, set: "both-then-modal", collapsible: false, collapsed: false }
            ];
        }
        function test_collapseRules(data) {
            TestSetup.setMobile(data.mobile);
            makeWindow();
            const drawer = makeDrawer({ modal: data.modal });
            if (data.set === "collapsible" || data.set.startsWith("both")) {
                drawer.collapsible = true;
            }
            if (data.set === "collapsed" || data.set.startsWith("both")) {
                drawer.collapsed = true;
            }
            if (data.set === "both-then-modal") {
                compare(drawer.collapsed, true);
                drawer.modal = true;
            }
            compare(drawer.collapsible, data.collapsible);
            compare(drawer.collapsed, data.collapsed);
            drawer.destroy();
        }

        function test_mobileUndoBeforeCompletion() {
            makeWindow();
            const drawer = window.drawerComponent.createObject(window.contentItem, { modal: false, collapsible: true, collapsed: true });
            compare(drawer.collapsible, false);
            compare(drawer.collapsed, false);
            drawer.destroy();
        }

        function test_declaredModalCollapsibleStays() {
            TestSetup.setMobile(false);
            makeWindow();
            const drawer = makeDrawer({ collapsible: true });
            compare(drawer.modal, true);
            compare(drawer.collapsible, true);
            drawer.modal = false;
            drawer.modal = true;
            compare(drawer.collapsible, false);
            drawer.destroy();
        }

        function test_sizeCaps_data() {
            return [
                { tag: "left", edge: Qt.LeftEdge, collapsed: false, width: 480 },
                { tag: "left collapsed", edge: Qt.LeftEdge, collapsed: true, width: 480 },
                { tag: "top", edge: Qt.TopEdge, collapsed: false, height: 160 },
                { tag: "bottom", edge: Qt.BottomEdge, collapsed: false, height: 160 }
            ];
        }
        function test_sizeCaps(data) {
            TestSetup.setMobile(false);
            makeWindow();
            const drawer = makeDrawer({ edge: data.edge, modal: !data.collapsed, collapsible: data.collapsed,
                                        collapsedSize: 5000 });
            drawer.contentItem.implicitWidth = 5000;
            drawer.contentItem.implicitHeight = 5000;
            if (data.collapsed) {
                drawer.collapsed = true;
            }
            if (data.width !== undefined) {
                tryCompare(drawer, "implicitWidth", data.width);
                compare(drawer.implicitHeight, 400);
            } else {
                tryCompare(drawer, "implicitHeight", data.height);
                compare(drawer.implicitWidth, 600);
            }
            drawer.destroy();
        }

        // Collapsing and expanding a side drawer animates its width between the
        // two window rules; an undone collapse does not move it.
        function test_collapseAnimates() {
            TestSetup.setMobile(false);
            makeWindow();
            const drawer = makeDrawer({ modal: false, collapsible: true });
            tryCompare(drawer, "implicitWidth", 200);
            const thin = T.Units.iconSizes.medium + 2 * T.Units.smallSpacing;
            drawer.collapsed = true;
            // Nothing has moved before the animation runs.
            compare(drawer.implicitWidth, 200);
            tryCompare(drawer, "implicitWidth", thin);
            drawer.collapsed = false;
            compare(drawer.implicitWidth, thin);
            tryCompare(drawer, "implicitWidth", 200);
            // The content still sets the expanded width afterwards.
            drawer.contentItem.implicitWidth = 150;
            compare(drawer.implicitWidth, 150);
            drawer.modal = true;
            drawer.collapsed = true;
            compare(drawer.collapsed, false);
            compare(drawer.implicitWidth, 150);
            drawer.destroy();
        }

        function test_dragMargin_data() {
            return [
                { tag: "left", edge: Qt.LeftEdge, enabled: true, side: true },
                { tag: "right", edge: Qt.RightEdge, enabled: true, side: true },
                { tag: "top", edge: Qt.TopEdge, enabled: true, side: false },
                { tag: "bottom", edge: Qt.BottomEdge, enabled: true, side: false },
                { tag: "disabled left", edge: Qt.LeftEdge, enabled: false, side: false }
            ];
        }
        function test_dragMargin(data) {
            makeWindow();
            const drawer = makeDrawer({ edge: data.edge, enabled: data.enabled });
            compare(drawer.dragMargin, data.side ? Math.min(T.Units.gridUnit, Qt.styleHints.startDragDistance) : 0);
            drawer.destroy();
        }

        function test_handleIcons_data() {
            return [
                { tag: "left", edge: Qt.LeftEdge, open: "view-left-close", closed: "view-left-new" },
                { tag: "right", edge: Qt.RightEdge, open: "view-right-close", closed: "view-right-new" },
                { tag: "top", edge: Qt.TopEdge, open: "view-left-close", closed: "view-left-new" }
            ];
        }
        function test_handleIcons(data) {
            makeWindow();
            const drawer = makeDrawer({ edge: data.edge });
            compare(drawer.handleOpenIcon.source, data.open);
            compare(drawer.handleClosedIcon.source, data.closed);
            drawer.destroy();
        }

        // Overlay drawer: the glyph by edge and icons.
        function test_glyph_data() {
            return [
                { tag: "plain left", context: false, edge: Qt.LeftEdge, clear: false, glyph: "GenericDrawerIcon.qml" },
                { tag: "plain right", context: false, edge: Qt.RightEdge, clear: false, glyph: "GenericDrawerIcon.qml" },
                { tag: "cleared left", context: false, edge: Qt.LeftEdge, clear: true, glyph: "MenuIcon.qml" },
                { tag: "cleared to null, left", context: false, edge: Qt.LeftEdge, clear: true, cleared: null, glyph: "MenuIcon.qml" },
                { tag: "cleared right", context: false, edge: Qt.RightEdge, clear: true, glyph: "" },
                { tag: "context right", context: true, edge: Qt.RightEdge, clear: true, glyph: "ContextIcon.qml" },
                { tag: "context left", context: true, edge: Qt.LeftEdge, clear: true, glyph: "MenuIcon.qml" }
            ];
        }
        function test_glyph(data) {
            makeWindow();
            const drawer = data.context ? window.contextDrawerComponent.createObject(window.contentItem) : makeDrawer();
            drawer.edge = data.edge;
            if (data.clear) {
                const cleared = data.cleared === undefined ? "" : data.cleared;
                drawer.handleClosedIcon.source = cleared;
                drawer.handleOpenIcon.source = cleared;
            }
            // The handle's pictures are made asynchronously.
            tryVerify(() => findLoader(drawer.handle) !== null);
            const loader = findLoader(drawer.handle);
            const source = String(loader.source);
            if (data.glyph === "") {
                compare(source, "");
            } else {
                verify(source.endsWith("templates/private/" + data.glyph), source);
                tryCompare(loader, "status", Loader.Ready);
                compare(loader.item.drawer, drawer);
            }
            drawer.destroy();
        }

        // The glyph's loader, inside the handle's decoration.
        function findLoader(item, depth) {
            depth = depth || 0;
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i];
                if (child instanceof Loader && depth > 0) {
                    return child;
                }
                const inner = findLoader(child, depth + 1);
                if (inner) {
                    return inner;
                }
            }
            return null;
        }

        function test_nonModalHoldsPlace() {
            makeWindow();
            const drawer = makeDrawer({ modal: false });
            verify(drawer.drawerOpen);
            tryCompare(drawer, "position", 1);
            tryVerify(() => !drawer.animating);
            drawer.position = 0.4;
            compare(drawer.position, 1);
            drawer.destroy();
        }

        function test_neverOpenedTurnsNonModal() {
            makeWindow();
            const drawer = makeDrawer();
            verify(!drawer.drawerOpen);
            drawer.modal = false;
            verify(drawer.drawerOpen);
            tryCompare(drawer, "visible", true);
            tryCompare(drawer, "position", 1);
            drawer.destroy();
        }

        // A shown docked drawer made modal goes back into the overlay: dimmed
        // beneath it and closed by a release outside, like any modal drawer.
        function test_shownDockedTurnsModal() {
            failOnWarning(/Cannot stack/);
            makeWindow();
            const drawer = makeDrawer({ modal: false });
            tryCompare(drawer, "position", 1);
            tryVerify(() => !drawer.animating);
            const popupItem = drawer.background.parent;
            compare(popupItem.parent, window.overlay.parent);
            drawer.modal = true;
            compare(popupItem.parent, window.overlay);
            verify(drawer.dim);
            mouseClick(window.contentItem, 500, 200);
            tryCompare(drawer, "drawerOpen", false);
            tryCompare(drawer, "visible", false);
            drawer.destroy();
        }

        // A window torn down with its drawer still shown: the drawer hides
        // without running the open-state bindings into the dying window.
        function test_shownDrawerTornDown_data() {
            return [
                { tag: "modal", modal: true },
                { tag: "docked", modal: false }
            ];
        }
        function test_shownDrawerTornDown(data) {
            failOnWarning(/invalid context|TypeError|ReferenceError/);
            makeWindow();
            const drawer = window.drawer;
            drawer.modal = data.modal;
            drawer.drawerOpen = true;
            tryCompare(drawer, "position", 1);
            tryVerify(() => !drawer.animating);
            drawer.modal = !data.modal;
            drawer.modal = data.modal;
            watched = drawer;
            window.destroy();
            window = null;
            tryVerify(() => watched === null);
        }

        function test_handleVisible_data() {
            return [
                { tag: "modal", modal: true, open: false, interactive: true, controls: true, visible: true },
                { tag: "docked open", modal: false, open: true, interactive: true, controls: true, visible: false },
                { tag: "docked closed", modal: false, open: false, interactive: true, controls: true, visible: true },
                { tag: "not interactive", modal: true, open: false, interactive: false, controls: true, visible: false },
                { tag: "controls hidden", modal: true, open: false, interactive: true, controls: false, visible: false }
            ];
        }
        function test_handleVisible(data) {
            makeWindow();
            window.controlsVisible = data.controls;
            const drawer = makeDrawer({ modal: data.modal, interactive: data.interactive });
            drawer.drawerOpen = data.open;
            compare(drawer.handleVisible, data.visible);
            drawer.destroy();
        }

        function test_closePolicyFollowsModal() {
            makeWindow();
            const drawer = makeDrawer();
            compare(drawer.closePolicy, QQC2.Popup.CloseOnEscape | QQC2.Popup.CloseOnReleaseOutside);
            drawer.modal = false;
            compare(drawer.closePolicy, QQC2.Popup.NoAutoClose);
            drawer.modal = true;
            compare(drawer.closePolicy, QQC2.Popup.CloseOnEscape | QQC2.Popup.CloseOnReleaseOutside);
            drawer.destroy();
        }

        function edgeShadow(drawer) {
            for (let i = 0; i < drawer.background.children.length; ++i) {
                if (drawer.background.children[i].z === -2) {
                    return drawer.background.children[i];
                }
            }
            return null;
        }

        function test_edgeShadow() {
            makeWindow();
            const drawer = window.drawer;
            // Not made before the drawer first shows, or transparent.
            const early = edgeShadow(drawer);
            verify(!early || early.opacity === 0);
            drawer.drawerOpen = true;
            tryVerify(() => edgeShadow(drawer) !== null);
            const shadow = edgeShadow(drawer);
            tryCompare(shadow, "opacity", 1);
            verify(shadow.visible);
            drawer.drawerOpen = false;
            tryCompare(drawer, "position", 0);
            tryCompare(shadow, "opacity", 0);
            // Shown again, the same shadow comes back.
            drawer.drawerOpen = true;
            tryCompare(shadow, "opacity", 1);
            compare(edgeShadow(drawer), shadow);
            // Only a modal drawer casts it.
            drawer.modal = false;
            verify(!shadow.visible);
        }

        function test_handleZ() {
            makeWindow();
            const drawer = window.drawer;
            const overlayZ = drawer.handle.overlay.z;
            compare(drawer.handle.z, overlayZ - 1);
            drawer.drawerOpen = true;
            compare(drawer.handle.z, overlayZ + 1);
            drawer.modal = false;
            compare(drawer.handle.z, overlayZ - 1);
        }

        function test_handleHiding() {
            makeWindow();
            const drawer = window.drawer;
            const handle = drawer.handle;
            verify(handle.visible);
            drawer.handleVisible = false;
            // Disabled at once, invisible once faded out.
            compare(handle.enabled, false);
            verify(handle.visible);
            tryCompare(handle, "visible", false);
            compare(handle.transform[0].x, -handle.width);
            drawer.handleVisible = true;
            tryCompare(handle, "opacity", 1);
            tryCompare(handle.transform[0], "x", 0);
        }

        // A handle is made once it can show, and then slides in like a shown one.
        function test_handleMadeWhenItCanShow_data() {
            return [
                { tag: "top", properties: { edge: Qt.TopEdge }, change: { edge: Qt.LeftEdge } },
                { tag: "disabled", properties: { enabled: false }, change: { enabled: true } },
                { tag: "docked open", properties: { modal: false }, change: { drawerOpen: false } },
                { tag: "hidden", properties: { handleVisible: false }, change: { handleVisible: true } }
            ];
        }
        function test_handleMadeWhenItCanShow(data) {
            makeWindow();
            const drawer = makeDrawer(data.properties);
            tryVerify(() => !drawer.animating);
            compare(drawer.handle, null);
            for (const name in data.change) {
                drawer[name] = data.change[name];
            }
            const handle = drawer.handle;
            verify(handle);
            compare(handle.drawer, drawer);
            verify(handle.enabled);
            // It starts out of sight and comes in.
            compare(handle.opacity, 0);
            compare(handle.transform[0].x, -handle.width);
            tryCompare(handle, "opacity", 1);
            tryCompare(handle.transform[0], "x", 0);
            verify(handle.visible);
            // Once made it stays, hiding as any handle does.
            drawer.handleVisible = false;
            compare(drawer.handle, handle);
            tryCompare(handle, "visible", false);
            drawer.destroy();
        }

        function test_noHandleForTopAndBottom_data() {
            return [
                { tag: "top", edge: Qt.TopEdge },
                { tag: "bottom", edge: Qt.BottomEdge }
            ];
        }
        function test_noHandleForTopAndBottom(data) {
            makeWindow();
            const drawer = makeDrawer({ edge: data.edge });
            verify(!drawer.handle || !drawer.handle.visible);
            drawer.destroy();
        }

        function test_bottomMarginWithFooter() {
            makeWindow();
            // No toolbar strip, so no anchor to dock into: the floating handle
            // is the one that keeps clear of the footer.
            window.pageStack.globalToolBar.style = T.ApplicationHeaderStyle.None;
            const drawer = window.drawer;
            const handle = drawer.handle;
            tryCompare(handle, "handleAnchor", null);
            tryCompare(handle.anchors, "bottomMargin", T.Units.smallSpacing);
            const footer = Qt.createQmlObject("import QtQuick; Rectangle { height: 40 }", window);
            window.footer = footer;
            tryCompare(handle.anchors, "bottomMargin", 40 + T.Units.smallSpacing);
            compare(handle.y + handle.height, window.contentItem.parent.height - 40 - T.Units.smallSpacing);
        }
    }
}
