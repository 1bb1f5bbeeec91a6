import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.halvex.torvane

TestCase {
    id: testCase
    name: "NavigationTabBar"
    width: 1000
    height: 400
    visible: true
    when: windowShown

    Component {
        id: barComponent
        NavigationTabBar {}
    }

    Component {
        id: actionComponent
        Action {
            property int handled: 0
            onTriggered: ++handled
        }
    }

    Component {
        id: plainActionComponent
        QQC2.Action {}
    }

    Component {
        id: windowComponent
        QQC2.ApplicationWindow {
            width: 400
            height: 300
            footer: NavigationTabBar {}
        }
    }

    Component {
        id: pageComponent
        QQC2.Page {
            width: 400
            height: 300
            property alias bar: bar
            footer: NavigationTabBar {
                id: bar
            }
        }
    }

    Component {
        id: nestedPageComponent
        QQC2.Page {
            width: 400
            height: 300
            property alias bar: bar
            footer: Item {
                implicitHeight: bar.implicitHeight
                NavigationTabBar {
                    id: bar
                    width: parent.width
                }
            }
        }
    }

    Component {
        id: standaloneComponent
        Item {
            width: 400
            height: 300
            property alias bar: bar
            NavigationTabBar {
                id: bar
                width: parent.width
            }
        }
    }

    function makeActions(n, properties) {
        const list = [];
        for (let i = 0; i < n; ++i) {
            const props = Object.assign({ text: "Tab " + i, "icon.name": "folder" }, properties || {});
            list.push(createTemporaryObject(actionComponent, testCase, props));
        }
        return list;
    }

    function createBar(actions, properties) {
        const bar = createTemporaryObject(barComponent, testCase, properties || {});
        verify(bar);
        if (actions) {
            bar.actions = actions;
        }
        tryCompare(bar, "count", bar.visibleActions.length);
        return bar;
    }

    // The bar's generated buttons in tab order.
    function buttons(bar) {
        const list = [];
        for (let i = 0; i < bar.tabGroup.buttons.length; ++i) {
            list.push(bar.tabGroup.buttons[i]);
        }
        list.sort((a, b) => a.tabIndex - b.tabIndex);
        return list;
    }

    function test_emptyBar() {
        const bar = createBar(null, { width: 1000 });
        compare(bar.count, 0);
        compare(bar.currentIndex, -1);
        compare(bar.maximumContentWidth, 25 * 18);
    }

    function test_maximumContentWidth_data() {
        return [
            { tag: "two", n: 2, expected: 25 * 18 },
            { tag: "five", n: 5, expected: 25 * 18 },
            { tag: "six", n: 6, expected: 30 * 18 },
        ];
    }

    function test_maximumContentWidth(data) {
        const bar = createBar(makeActions(data.n), { width: 1000 });
        compare(bar.maximumContentWidth, data.expected);
    }

    function test_wideBar() {
        const bar = createBar(makeActions(4), { width: 1000 });
        const row = bar.contentItem;
        tryCompare(row, "height", 62);
        compare(bar.maximumContentWidth, 450);
        compare(bar.horizontalPadding, 275);
        compare(bar.leftPadding, 275);
        compare(bar.topPadding, 0);
        compare(row.width, 450);
        compare(row.x, 275);
        compare(bar.buttonWidth, 113);
        const tabs = buttons(bar);
        compare(tabs.length, 4);
        for (let i = 0; i < 4; ++i) {
            compare(tabs[i].width, 113);
            compare(tabs[i].tabIndex, i);
        }
    }

    function test_narrowRow() {
        const bar = createBar(makeActions(4), { width: 100 });
        const row = bar.contentItem;
        tryCompare(row, "height", 62);
        compare(row.width, 100);
        // 100 / 2 = 50 admits the third tab, 100 / 3 stops the fourth.
        compare(bar.buttonWidth, 33);
        const tabs = buttons(bar);
        tryCompare(tabs[3], "x", 99);
        verify(tabs[3].x + tabs[3].width > row.width, "the fourth tab runs past the row's end");
    }

    function test_noCountedButtonKeepsImplicitWidth() {
        const bar = createBar(makeActions(3), { width: 0 });
        verify(isNaN(bar.buttonWidth) || bar.buttonWidth > 0);
        for (const tab of buttons(bar)) {
            verify(isFinite(tab.width), "finite width " + tab.width);
            compare(tab.width, tab.implicitWidth);
        }
        bar.width = 600;
        tryCompare(buttons(bar)[0], "width", bar.buttonWidth);
    }

    function test_currentIndexTriggersOnce() {
        const actions = makeActions(4);
        actions[0].checked = true;
        const bar = createBar(actions, { width: 600 });
        compare(bar.currentIndex, 0);
        bar.currentIndex = 2;
        compare(actions[2].handled, 1);
        const tabs = buttons(bar);
        verify(tabs[2].checked);
        verify(!tabs[0].checked);
        verify(!actions[0].checked);
        compare(bar.currentIndex, 2);
        compare(actions[0].handled, 0);

        // The same index again does nothing.
        bar.currentIndex = 2;
        compare(actions[2].handled, 1);
    }

    function test_tapSetsIndex() {
        const actions = makeActions(4);
        const bar = createBar(actions, { width: 600 });
        compare(bar.currentIndex, -1);
        const tabs = buttons(bar);
        waitForRendering(bar);
        mouseClick(tabs[1]);
        compare(bar.currentIndex, 1);
        compare(actions[1].handled, 1);
        verify(tabs[1].checked);
        mouseClick(tabs[3]);
        compare(bar.currentIndex, 3);
        compare(actions[3].handled, 1);
        compare(actions[1].handled, 1);
        verify(!tabs[1].checked);
    }

    function test_minusOneUnchecksAll() {
        const actions = makeActions(3);
        const bar = createBar(actions, { width: 600 });
        bar.currentIndex = 1;
        verify(buttons(bar)[1].checked);
        bar.currentIndex = -1;
        for (const tab of buttons(bar)) {
            verify(!tab.checked);
        }
        compare(bar.tabGroup.checkedButton, null);
    }

    function test_indexBeyondTheTabs() {
        const actions = makeActions(3);
        const bar = createBar(actions, { width: 600 });
        bar.currentIndex = 7;
        compare(bar.currentIndex, 7);
        for (const action of actions) {
            compare(action.handled, 0);
        }
    }

    function test_hiddenActionClosesGap() {
        const actions = makeActions(4);
        const bar = createBar(actions, { width: 600 });
        actions[1].visible = false;
        tryCompare(bar, "count", 3);
        const tabs = buttons(bar);
        compare(tabs.map(t => t.text), ["Tab 0", "Tab 2", "Tab 3"]);
        tryVerify(() => tabs[1].tabIndex === 1 && tabs[2].tabIndex === 2, 10000);
        tryCompare(tabs[1], "x", tabs[0].x + tabs[0].width);
    }

    function test_actionsMadeCheckable() {
        const actions = makeActions(2);
        const plain = createTemporaryObject(plainActionComponent, testCase, { text: "Plain" });
        compare(actions[0].checkable, false);
        const bar = createBar(actions.concat([plain, null]), { width: 600 });
        compare(bar.count, 3);
        verify(actions[0].checkable);
        verify(plain.checkable);
        bar.actions = [];
        tryCompare(bar, "count", 0);
        verify(actions[0].checkable, "checkable after leaving the bar");
    }

    // Generated tabs choose the Window colour set, yet show the bar's colours.
    function test_tabsTakeBarColours() {
        const bar = createBar(makeActions(2), { width: 600 });
        bar.Theme.textColor = "#102030";
        bar.Theme.backgroundColor = "#405060";
        bar.Theme.highlightColor = "#708090";
        // Theme changes reach bindings after a turn of the event loop.
        for (const tab of buttons(bar)) {
            compare(tab.Theme.colorSet, Theme.Window);
            tryVerify(() => Qt.colorEqual(tab.Theme.textColor, "#102030"), 10000, "text " + tab.Theme.textColor);
            tryVerify(() => Qt.colorEqual(tab.Theme.backgroundColor, "#405060"), 10000, "background " + tab.Theme.backgroundColor);
            tryVerify(() => Qt.colorEqual(tab.Theme.highlightColor, "#708090"), 10000, "highlight " + tab.Theme.highlightColor);
            tryVerify(() => Qt.colorEqual(tab.__foregroundColor, "#102030"), 10000, "foreground " + tab.__foregroundColor);
            tryVerify(() => Qt.colorEqual(tab.__hoverSelectColor, Qt.rgba(0x70 / 255, 0x80 / 255, 0x90 / 255, 0.2)), 10000,
                      "hover " + tab.__hoverSelectColor);
        }
    }

    function test_mnemonicSelectsTab_data() {
        return [
            { tag: "marked letters", texts: ["&Zebra", "&Yak"] },
            { tag: "letters of the registry", texts: ["Zebra", "Yak"] },
        ];
    }

    // One Alt+letter press selects the tab once, with or without "&" in the
    // action's text.
    function test_mnemonicSelectsTab(data) {
        const actions = [];
        for (const text of data.texts) {
            actions.push(createTemporaryObject(actionComponent, testCase, { text: text }));
        }
        const bar = createBar(actions, { width: 600 });
        const tab = buttons(bar)[1];
        tryVerify(() => tab.MnemonicData.sequence.toString() !== "", 1000, "a letter is assigned");
        compare(tab.MnemonicData.sequence.toString(), "Alt+Y");
        keyClick(Qt.Key_Y, Qt.AltModifier);
        tryCompare(bar, "currentIndex", 1);
        compare(actions[1].handled, 1);
        compare(actions[1].checked, true);
        compare(tab.checked, true);
        compare(actions[0].handled, 0);
        // The other tab's letter moves the selection.
        const other = buttons(bar)[0].MnemonicData.sequence.toString();
        verify(other !== "" && other !== "Alt+Y", other);
        keyClick(other.slice(-1).toLowerCase(), Qt.AltModifier);
        tryCompare(bar, "currentIndex", 0);
        compare(actions[0].handled, 1);
        compare(actions[1].checked, false);
    }

    function test_position_data() {
        return [
            { tag: "window footer", component: windowComponent, expected: QQC2.ToolBar.Footer },
            { tag: "parent's footer", component: pageComponent, expected: QQC2.ToolBar.Footer },
            { tag: "grandparent's footer", component: nestedPageComponent, expected: QQC2.ToolBar.Footer },
            { tag: "anywhere else", component: standaloneComponent, expected: QQC2.ToolBar.Header },
        ];
    }

    function test_position(data) {
        failOnWarning(/binding loop/i);
        const root = createTemporaryObject(data.component, testCase);
        verify(root);
        const bar = root.footer instanceof NavigationTabBar ? root.footer : root.bar;
        verify(bar instanceof NavigationTabBar);
        bar.actions = makeActions(3);
        tryCompare(bar, "count", 3);
        compare(bar.position, data.expected);
        if (root instanceof QQC2.ApplicationWindow) {
            root.visible = true;
            waitForRendering(root.contentItem);
            root.visible = false;
        }
    }

    Component {
        id: holderComponent
        Item {
            property alias bar: bar
            height: 100
            NavigationTabBar {
                id: bar
                width: parent.width
            }
        }
    }

    // Unbounded, undefined and negative sizes, from the parent or on the bar:
    // finite paddings and widths, no loop.
    function test_badSizes_data() {
        const rows = [];
        for (const value of [Infinity, -Infinity, NaN, -50]) {
            rows.push({ tag: "parent width " + value, property: "", value: value, parentWidth: value });
            rows.push({ tag: "width " + value, property: "width", value: value, parentWidth: 600 });
            rows.push({ tag: "padding " + value, property: "padding", value: value, parentWidth: 600 });
            rows.push({ tag: "maximumContentWidth " + value, property: "maximumContentWidth", value: value, parentWidth: 600 });
        }
        return rows;
    }

    function test_badSizes(data) {
        failOnWarning(/Binding loop|polish/);
        const holder = createTemporaryObject(holderComponent, testCase, { width: data.parentWidth });
        const bar = holder.bar;
        bar.actions = makeActions(3);
        if (data.property !== "") {
            bar[data.property] = data.value;
        }
        tryCompare(bar, "count", 3);
        tryVerify(() => !isPolishScheduled(bar) && !isPolishScheduled(bar.contentItem), 5000, "the bar settles");
        for (const name of ["horizontalPadding", "contentWidth", "implicitWidth", "implicitHeight"]) {
            verify(isFinite(bar[name]) && bar[name] >= 0, name + " " + bar[name]);
        }
        for (const button of buttons(bar)) {
            verify(isFinite(button.width) && button.width >= 0, "tab width " + button.width);
        }
    }
}
