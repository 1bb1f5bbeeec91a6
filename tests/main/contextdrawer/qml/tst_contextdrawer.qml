import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.halvex.torvane
import org.halvex.torvane.platform
import org.halvex.torvane.primitives

// The context drawer of an application window with a real page row: when it
// switches itself on, its rows under real mouse input, sections, separators,
// display components, its header and list margin, and a drawer outside any
// window. Each device side is set through the native setters.
TestCase {
    id: testCase

    name: "ContextDrawer"
    when: windowShown

    Component {
        id: windowComponent
        ApplicationWindow {
            width: 640
            height: 480
            // Declared here, the drawer reaches this window through applicationWindow().
            contextDrawer: ContextDrawer {}
        }
    }

    Component {
        id: toolBarPage
        Page {
            title: "Tools"
            globalToolBarStyle: ApplicationHeaderStyle.ToolBar
        }
    }

    Component {
        id: titlesPage
        Page {
            title: "Titles"
            globalToolBarStyle: ApplicationHeaderStyle.Titles
        }
    }

    // A layer that keeps the style a page row gives layers on this device side.
    Component {
        id: layerPage
        Page {
            title: "Layer"
        }
    }

    // A window whose page stack is no page row.
    Component {
        id: bareWindowComponent
        AbstractApplicationWindow {
            width: 640
            height: 480
            pageStack: Item {}
            contextDrawer: ContextDrawer {}
        }
    }

    // Outside any window: the context offers no applicationWindow.
    Component {
        id: looseDrawer
        ContextDrawer {}
    }

    Component {
        id: plainWindowComponent
        Window {
            property alias drawer: drawer
            width: 400
            height: 300
            visible: true
            ContextDrawer {
                id: drawer
                actions: [
                    Action {
                        text: "x"
                    }
                ]
            }
        }
    }

    Component {
        id: plainOverlayDrawer
        OverlayDrawer {}
    }

    Component {
        id: actionComponent
        Action {
            // What the drawer's open state was when the action ran.
            property var openWhenTriggered: undefined
            property int triggers: 0
            onTriggered: {
                ++triggers;
                openWhenTriggered = testCase.currentWindow ? testCase.currentWindow.contextDrawer.drawerOpen : undefined;
            }
        }
    }

    Component {
        id: controlsAction
        QQC2.Action {}
    }

    // A section: a title and three children, one hidden and one disabled.
    Component {
        id: sectionAction
        Action {
            text: "Section"
            expandible: true
            Action {
                text: "First child"
            }
            Action {
                text: "Hidden child"
                visible: false
            }
            Action {
                text: "Disabled child"
                enabled: false
            }
        }
    }

    // An action whose children open a menu.
    Component {
        id: parentAction
        Action {
            property int triggers: 0
            text: "More"
            onTriggered: ++triggers
            Action {
                text: "Sub one"
            }
            // Drawn in a colour of its own, to find the menu on the frame.
            Action {
                text: "Sub two"
                displayComponent: Component {
                    Rectangle {
                        implicitWidth: 100
                        implicitHeight: 20
                        color: "#00ff00"
                    }
                }
            }
        }
    }

    Component {
        id: displayAction
        Action {
            text: "Shown by its component"
            displayComponent: Component {
                Rectangle {
                    objectName: "display"
                    color: "#ff00ff"
                }
            }
        }
    }

    property QtObject currentWindow: null

    function cleanup() {
        currentWindow = null;
        TestSetup.setMobile(true);
        TestSetup.setTabletMode(true);
    }

    function makeWindow(mobile, properties) {
        TestSetup.setMobile(mobile);
        const window = createTemporaryObject(windowComponent, null, properties || {});
        verify(window);
        tryVerify(() => window.visible && window.contentItem.parent.width === window.width);
        currentWindow = window;
        return window;
    }

    function makeAction(properties) {
        const action = createTemporaryObject(actionComponent, testCase, properties || {});
        verify(action);
        return action;
    }

    function list(drawer) {
        const view = drawer.contentItem.contentItem;
        verify(view instanceof ListView, "the drawer's scroll view holds the list");
        return view;
    }

    // The rows of the list, in order: each action row and then its section's rows.
    function rows(drawer) {
        const view = list(drawer);
        const found = [];
        for (let i = 0; i < view.count; ++i) {
            const column = view.itemAtIndex(i);
            verify(column, "row " + i + " is made");
            for (let j = 0; j < column.children.length; ++j) {
                const child = column.children[j];
                if (child.tAction !== undefined) {
                    found.push(child);
                }
            }
        }
        return found;
    }

    function rowOf(drawer, text) {
        const found = rows(drawer).find(row => row.text === text);
        verify(found, "a row reads " + text);
        return found;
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

    // The row's popup menu, among the objects declared in it.
    function menuOf(row) {
        for (let i = 0; i < row.data.length; ++i) {
            const object = row.data[i];
            if (object instanceof QQC2.Menu) {
                return object;
            }
        }
        verify(false, "the row has a menu");
        return null;
    }

    function openDrawer(drawer) {
        verify(drawer.enabled, "an enabled drawer opens");
        drawer.drawerOpen = true;
        tryCompare(drawer, "position", 1);
        tryVerify(() => !drawer.animating);
        const view = list(drawer);
        tryVerify(() => view.count === 0 || !!view.itemAtIndex(0));
    }

    // The whole window as it is drawn; items map into it by scene coordinates.
    function grabWindow(window) {
        waitForRendering(window.contentItem);
        return grabImage(window.contentItem.parent);
    }

    function luminance(color) {
        return 0.299 * color.r + 0.587 * color.g + 0.114 * color.b;
    }

    // The largest luminance difference from the background colour inside item.
    function strongestContrast(image, item, background) {
        const origin = item.mapToItem(null, 0, 0);
        const base = luminance(background);
        let best = 0;
        for (let y = Math.ceil(origin.y) + 1; y < Math.floor(origin.y + item.height) - 1; ++y) {
            for (let x = Math.ceil(origin.x) + 1; x < Math.floor(origin.x + item.width) - 1; ++x) {
                best = Math.max(best, Math.abs(luminance(image.pixel(x, y)) - base));
            }
        }
        return best;
    }

    function test_enabledInPageRow_data() {
        return [
            // A layer takes Titles on mobile and ToolBar on the desktop.
            { tag: "mobile", mobile: true, layerEnables: true },
            { tag: "desktop", mobile: false, layerEnables: false }
        ];
    }

    function test_enabledInPageRow(data) {
        const window = makeWindow(data.mobile);
        const drawer = window.contextDrawer;
        const row = window.pageStack;
        const page = row.push(toolBarPage);
        compare(row.trailingVisibleItem, page);
        compare(drawer.enabled, false, "nothing to list");

        const action = makeAction({ text: "Share" });
        drawer.actions = [action];
        compare(list(drawer).count, 1);
        compare(drawer.enabled, false, "the tool-bar page shows its actions itself");

        const layer = row.layers.push(layerPage);
        tryCompare(row.layers, "busy", false);
        compare(row.layers.depth, 2);
        compare(layer.globalToolBarStyle, data.mobile ? ApplicationHeaderStyle.Titles : ApplicationHeaderStyle.ToolBar);
        compare(drawer.enabled, data.layerEnables);

        // A layer of another style enables it on either side.
        layer.globalToolBarStyle = ApplicationHeaderStyle.Titles;
        compare(drawer.enabled, true);
        layer.globalToolBarStyle = ApplicationHeaderStyle.ToolBar;
        compare(drawer.enabled, false);

        row.layers.pop();
        tryCompare(row.layers, "busy", false);
        compare(drawer.enabled, false);

        // A trailing page of another style shows no tool bar of its own.
        const titles = row.push(titlesPage);
        // The row slides to the new page first.
        tryCompare(row, "trailingVisibleItem", titles);
        compare(drawer.enabled, true);
        // The handle shows with the window's chrome.
        compare(drawer.handleVisible, true);
        window.controlsVisible = false;
        compare(drawer.handleVisible, false);
    }

    function test_visibleActions() {
        const window = makeWindow(true);
        const drawer = window.contextDrawer;
        window.pageStack.push(titlesPage);
        const hidden = makeAction({ text: "Hidden", visible: false });
        drawer.actions = [hidden];
        compare(drawer.visibleActions().length, 0);
        compare(list(drawer).count, 0);
        compare(drawer.enabled, false, "only hidden actions");

        // Making the action visible lists it at once.
        hidden.visible = true;
        compare(list(drawer).count, 1);
        compare(drawer.enabled, true);

        // Actions of Qt Quick Controls are always listed; the order is kept.
        const other = createTemporaryObject(controlsAction, testCase, { text: "Controls action" });
        const last = makeAction({ text: "Last" });
        drawer.actions = [other, makeAction({ text: "Gone", visible: false }), hidden, last];
        const shown = drawer.visibleActions();
        compare(shown.length, 3);
        compare(shown[0], other);
        compare(shown[1], hidden);
        compare(shown[2], last);
        // Each call builds a new array: the drawer keeps no second list.
        verify(drawer.visibleActions() !== shown);
        compare(rows(drawer).map(row => row.text), ["Controls action", "Hidden", "Last"]);
    }

    function test_leafClickClosesFirst_data() {
        return [
            { tag: "mobile", mobile: true },
            { tag: "desktop", mobile: false }
        ];
    }

    function test_leafClickClosesFirst(data) {
        const window = makeWindow(data.mobile);
        const drawer = window.contextDrawer;
        window.pageStack.push(titlesPage);
        const leaf = makeAction({ text: "Leaf" });
        drawer.actions = [leaf];
        openDrawer(drawer);

        const row = rowOf(drawer, "Leaf");
        mouseClick(row);
        compare(leaf.triggers, 1);
        compare(leaf.openWhenTriggered, false, "the drawer was closed when the action ran");
        tryCompare(drawer, "visible", false);
        compare(drawer.drawerOpen, false);
    }

    function test_childrenOpenMenu_data() {
        return [
            { tag: "mobile, above the row", mobile: true, style: ApplicationHeaderStyle.None, above: true },
            { tag: "desktop, below the row", mobile: false, style: ApplicationHeaderStyle.Titles, above: false }
        ];
    }

    function test_childrenOpenMenu(data) {
        const window = makeWindow(data.mobile);
        const drawer = window.contextDrawer;
        window.pageStack.globalToolBar.style = data.style;
        window.pageStack.push(titlesPage);
        const action = createTemporaryObject(parentAction, testCase);
        drawer.actions = [makeAction({ text: "Before" }), action];
        openDrawer(drawer);

        const row = rowOf(drawer, "More");
        const menu = menuOf(row);
        verify(!row.checked);
        mousePress(row);
        tryCompare(menu, "visible", true);
        mouseRelease(row);
        compare(action.triggers, 1, "an action with children runs too");
        compare(drawer.drawerOpen, true, "and keeps the drawer open");
        verify(menu.visible, "the menu stays open after the click");
        verify(row.checked, "the row is checked while its menu shows");
        verify(row.highlighted);
        tryCompare(menu, "opened", true);
        tryCompare(menu, "count", 2);

        compare(menu.y, data.above ? -menu.height : row.height);
        // Where the menu is really drawn.
        const rowTop = row.mapToItem(null, 0, 0).y;
        const menuTop = menu.contentItem.parent.mapToItem(null, 0, 0).y;
        if (data.above) {
            verify(menuTop + menu.height <= rowTop + 1, "menu from " + menuTop + " ends above the row at " + rowTop);
        } else {
            verify(menuTop >= rowTop + row.height - 1, "menu at " + menuTop + " starts below the row at " + rowTop);
        }
        // The menu is drawn over the drawer.
        const entry = menu.itemAt(1);
        verify(entry);
        const image = grabWindow(window);
        const centre = entry.mapToItem(null, entry.width / 2, entry.height / 2);
        verify(Qt.colorEqual(image.pixel(Math.floor(centre.x), Math.floor(centre.y)), "#00ff00"),
               "the menu shows at " + centre.x + "," + centre.y + ": " + image.pixel(Math.floor(centre.x), Math.floor(centre.y)));
        menu.close();
        tryCompare(menu, "visible", false);
        verify(!row.checked);
    }

    function test_rowText_data() {
        return [
            { tag: "text", kind: "framework", text: "Open", tooltip: "Opens it", shown: "Open" },
            { tag: "tool tip when the text is empty", kind: "framework", text: "", tooltip: "Opens it", shown: "Opens it" },
            { tag: "neither", kind: "framework", text: "", tooltip: "", shown: "" },
            { tag: "Controls action", kind: "controls", text: "Plain", shown: "Plain" },
            { tag: "Controls action without text", kind: "controls", text: "", shown: "" }
        ];
    }

    function test_rowText(data) {
        const window = makeWindow(true);
        const drawer = window.contextDrawer;
        window.pageStack.push(titlesPage);
        const action = data.kind === "controls"
            ? createTemporaryObject(controlsAction, testCase, { text: data.text })
            : makeAction({ text: data.text, tooltip: data.tooltip });
        drawer.actions = [action];
        const row = rows(drawer)[0];
        compare(row.text, data.shown);
        compare(row.kAction, data.kind === "controls" ? null : action);
        compare(row.isSeparator, false);
        compare(row.isExpandable, false);
        if (data.kind === "framework" && data.text === "") {
            // Giving the action a text later wins over its tool tip.
            action.text = "Named";
            compare(row.text, "Named");
        }
    }

    function test_section_data() {
        return [
            { tag: "mobile", mobile: true },
            { tag: "desktop", mobile: false }
        ];
    }

    function test_section(data) {
        const window = makeWindow(data.mobile);
        const drawer = window.contextDrawer;
        window.pageStack.push(titlesPage);
        const section = createTemporaryObject(sectionAction, testCase);
        const leaf = makeAction({ text: "Leaf" });
        drawer.actions = [section, leaf];
        openDrawer(drawer);

        const all = rows(drawer);
        compare(all.map(row => row.text), ["Section", "First child", "Hidden child", "Disabled child", "Leaf"]);
        const title = all[0];
        const first = all[1];
        const hiddenChild = all[2];
        const disabledChild = all[3];
        compare(title.font.pointSize, Theme.defaultFont.pointSize * 1.30);
        compare(first.font.pointSize, Theme.defaultFont.pointSize);
        compare(title.enabled, false, "a section title takes no clicks");
        compare(title.opacity, 1, "and is not dimmed");
        compare(disabledChild.opacity, 0.6);
        compare(first.opacity, 1);
        // Children are indented; the hidden one takes no room.
        compare(first.leftPadding, Units.gridUnit);
        compare(title.leftPadding === Units.gridUnit, false);
        compare(hiddenChild.visible, false);
        compare(disabledChild.y, first.y + first.height);

        // Drawn: the title's text keeps full strength, the dimmed row's does not.
        const background = drawer.background.color;
        const image = grabWindow(window);
        const titleContrast = strongestContrast(image, title, background);
        const dimmedContrast = strongestContrast(image, disabledChild, background);
        verify(titleContrast > 0.2, "the title is drawn: " + titleContrast);
        verify(titleContrast > dimmedContrast + 0.05, "title " + titleContrast + " against dimmed " + dimmedContrast);

        // A click on the title does nothing; a child is a leaf like any other.
        mouseClick(title);
        compare(drawer.drawerOpen, true);
        mouseClick(first);
        tryCompare(drawer, "visible", false);
    }

    // A docked drawer on the desktop may collapse: the children fade out and
    // the title takes hover like any row; expanded again, a disabled child is
    // dimmed once more.
    function test_collapsedSection() {
        const window = makeWindow(false);
        TestSetup.setTabletMode(false);
        const drawer = window.contextDrawer;
        window.pageStack.push(titlesPage);
        drawer.actions = [createTemporaryObject(sectionAction, testCase)];
        drawer.modal = false;
        drawer.collapsible = true;
        openDrawer(drawer);
        const all = rows(drawer);
        const title = all[0];
        compare(title.hoverEnabled, false);
        drawer.collapsed = true;
        compare(drawer.collapsed, true);
        compare(all.slice(1).map(row => row.opacity), [0, 0, 0]);
        compare(title.opacity, 1);
        compare(title.hoverEnabled, true);
        drawer.collapsed = false;
        compare(all.slice(1).map(row => row.opacity), [1, 1, 0.6]);
    }

    function test_hover_data() {
        return [
            { tag: "leaf, desktop input", tablet: false, kind: "leaf", hover: true },
            { tag: "leaf, tablet", tablet: true, kind: "leaf", hover: false },
            { tag: "section title", tablet: false, kind: "section", hover: false },
            { tag: "separator", tablet: false, kind: "separator", hover: false }
        ];
    }

    // Hover highlights only rows that take clicks, and only without touch.
    function test_hover(data) {
        const window = makeWindow(false);
        TestSetup.setTabletMode(data.tablet);
        const drawer = window.contextDrawer;
        window.pageStack.push(titlesPage);
        let action;
        if (data.kind === "section") {
            action = createTemporaryObject(sectionAction, testCase);
        } else {
            action = makeAction({ text: data.kind, separator: data.kind === "separator" });
        }
        drawer.actions = [action];
        openDrawer(drawer);
        const row = rows(drawer)[0];
        compare(row.hoverEnabled, data.hover);
        mouseMove(row, row.width / 2, row.height / 2);
        tryCompare(row, "hovered", data.hover);
        TestSetup.setTabletMode(!data.tablet);
        compare(row.hoverEnabled, data.kind === "leaf" ? !data.hover : false);
    }

    function test_separatorRow() {
        const window = makeWindow(true);
        const drawer = window.contextDrawer;
        window.pageStack.push(titlesPage);
        drawer.actions = [makeAction({ text: "Above" }), makeAction({ separator: true }), makeAction({ text: "Below" })];
        openDrawer(drawer);
        const all = rows(drawer);
        const lines = all.map(row => findItem(row, item => item instanceof Separator));
        compare(lines.map(line => line.visible), [false, true, false]);
        compare(all[1].isSeparator, true);
        const line = lines[1];
        compare(line.width, all[1].width);
        // The line is drawn across the row.
        const image = grabWindow(window);
        const point = line.mapToItem(null, line.width / 2, line.height / 2);
        const background = drawer.background.color;
        verify(!Qt.colorEqual(image.pixel(Math.floor(point.x), Math.floor(point.y)), background),
               "the line differs from the background at " + point.x + "," + point.y);
    }

    function test_displayComponent() {
        const window = makeWindow(true);
        const drawer = window.contextDrawer;
        window.pageStack.push(titlesPage);
        const action = createTemporaryObject(displayAction, testCase);
        drawer.actions = [action, makeAction({ text: "Plain" })];
        openDrawer(drawer);
        const shown = rows(drawer)[0];
        const plain = rows(drawer)[1];
        const display = findItem(shown, item => item.objectName === "display");
        verify(display, "the component's item is loaded");
        compare(display.width, shown.width);
        compare(display.height, shown.height);
        verify(display.visible);
        compare(shown.contentItem.visible, false);
        compare(shown.background.visible, false);
        verify(plain.contentItem.visible);

        const image = grabWindow(window);
        const centre = shown.mapToItem(null, shown.width / 2, shown.height / 2);
        verify(Qt.colorEqual(image.pixel(Math.floor(centre.x), Math.floor(centre.y)), "#ff00ff"), "the row shows its display item");
        const other = plain.mapToItem(null, plain.width / 2, plain.height / 2);
        verify(!Qt.colorEqual(image.pixel(Math.floor(other.x), Math.floor(other.y)), "#ff00ff"));

        // Without the component the row shows its own look again.
        action.displayComponent = null;
        verify(shown.contentItem.visible);
        verify(shown.background.visible);
        compare(shown.text, "Shown by its component");
    }

    function test_header() {
        failOnWarning(/ReferenceError|TypeError/);
        const window = makeWindow(true);
        const drawer = window.contextDrawer;
        window.pageStack.push(titlesPage);
        drawer.actions = [makeAction({ text: "One" })];
        drawer.title = "Things to do";
        openDrawer(drawer);
        const header = list(drawer).headerItem;
        verify(header instanceof QQC2.ToolBar);
        compare(header.width, list(drawer).width);
        compare(header.height, window.pageStack.globalToolBar.preferredHeight);
        const heading = findItem(header, item => item instanceof Heading);
        compare(heading.text, "Things to do");
        compare(heading.elide, Text.ElideRight);
        // Within the bar's content, inside its paddings.
        compare(heading.parent, header.contentItem);
        compare(heading.x, Units.largeSpacing);
        compare(heading.width, header.availableWidth - 2 * Units.largeSpacing);
        compare(heading.y + heading.height / 2, header.availableHeight / 2);
    }

    function test_looseDrawer() {
        failOnWarning(/ReferenceError|TypeError/);
        const drawer = createTemporaryObject(looseDrawer, testCase);
        verify(drawer);
        compare(drawer.handleVisible, false, "no window to dock the handle in");
        const plain = createTemporaryObject(plainOverlayDrawer, testCase);
        compare(plain.handleVisible, true, "unlike the plain drawer");
        compare(drawer.edge, Qt.RightEdge);
        compare(drawer.drawerOpen, false);
        compare(drawer.enabled, false);
        drawer.actions = [makeAction({ text: "One" })];
        compare(drawer.enabled, true, "without a page row any row enables it");
        const header = list(drawer).headerItem;
        verify(header);
        compare(header.height, header.implicitHeight);
        // The hidden handle is not even made.
        compare(drawer.handle, null);
    }

    // A plain window offers no applicationWindow(): no handle is made, so its
    // place cannot feed back into the list's margin.
    function test_plainWindow() {
        failOnWarning(/Binding loop/);
        const window = createTemporaryObject(plainWindowComponent, testCase);
        verify(window);
        tryVerify(() => window.visible);
        const drawer = window.drawer;
        compare(drawer.handleVisible, false);
        compare(drawer.handle, null);
        compare(list(drawer).count, 1);
        compare(list(drawer).topMargin, 0);
    }

    // A destroyed action is neither counted nor listed.
    function test_destroyedAction() {
        const drawer = createTemporaryObject(looseDrawer, testCase);
        const actions = [makeAction({ text: "One" }), makeAction({ text: "Two" }), makeAction({ text: "Three" })];
        drawer.actions = actions;
        compare(drawer.visibleActions().length, 3);
        compare(list(drawer).count, 3);
        actions[1].destroy();
        tryVerify(() => !drawer.actions[1]);
        compare(drawer.visibleActions().length, 2);
        compare(drawer.visibleActions().map(action => action.text), ["One", "Three"]);
        // The list is rebuilt from them at its next change.
        drawer.actions.push(makeAction({ text: "Four" }));
        compare(list(drawer).count, 3);
        compare(rows(drawer).map(row => row.text), ["One", "Three", "Four"]);
    }

    function test_pageStackWithoutToolBar() {
        failOnWarning(/ReferenceError|TypeError/);
        const window = createTemporaryObject(bareWindowComponent, null);
        verify(window);
        tryVerify(() => window.visible);
        const drawer = window.contextDrawer;
        compare(window.pageStack.globalToolBar, undefined);
        compare(drawer.enabled, false);
        drawer.actions = [makeAction({ text: "One" })];
        compare(drawer.enabled, true, "a page stack without a global toolbar shows no tool bars");
        compare(drawer.handleVisible, true);
        const header = list(drawer).headerItem;
        compare(header.height, header.implicitHeight);
    }

    function test_topMargin_data() {
        return [
            { tag: "floating handle, a few rows", style: ApplicationHeaderStyle.None, actions: 3, bottom: true },
            { tag: "floating handle, more rows than fit", style: ApplicationHeaderStyle.None, actions: 40, bottom: false },
            { tag: "docked handle", style: ApplicationHeaderStyle.Titles, actions: 3, bottom: false }
        ];
    }

    function test_topMargin(data) {
        const window = makeWindow(true);
        const drawer = window.contextDrawer;
        window.pageStack.globalToolBar.style = data.style;
        window.pageStack.push(titlesPage);
        const actions = [];
        for (let i = 0; i < data.actions; ++i) {
            actions.push(makeAction({ text: "Action " + i }));
        }
        drawer.actions = actions;
        openDrawer(drawer);
        const view = list(drawer);
        if (data.style === ApplicationHeaderStyle.None) {
            verify(drawer.handle.y > 0, "the handle floats low in the window");
        } else {
            tryVerify(() => drawer.handle.y <= 0, 5000, "the handle docks in the strip");
        }
        verify(view.topMargin >= 0);
        compare(view.interactive, view.contentHeight > view.height);
        if (data.bottom) {
            compare(view.topMargin, view.height - view.contentHeight);
            // The rows end at the bottom of the drawer.
            const last = rows(drawer)[data.actions - 1];
            tryCompare(last.mapToItem(view, 0, last.height), "y", view.height);
        } else {
            compare(view.topMargin, 0);
            const header = view.headerItem;
            tryCompare(header.mapToItem(view, 0, 0), "y", 0);
        }
    }

    function test_edge() {
        const window = makeWindow(true);
        compare(Qt.application.layoutDirection, Qt.LeftToRight);
        const drawer = window.contextDrawer;
        compare(drawer.edge, Qt.RightEdge);
        window.pageStack.push(titlesPage);
        drawer.actions = [makeAction({ text: "One" })];
        openDrawer(drawer);
        const left = drawer.background.mapToItem(null, 0, 0).x;
        compare(left + drawer.background.width, window.width);
        // Cleared icons give the handle the overflow glyph.
        const loader = findItem(drawer.handle, item => item instanceof Loader);
        verify(String(loader.source).endsWith("templates/private/ContextIcon.qml"), String(loader.source));
    }
}
