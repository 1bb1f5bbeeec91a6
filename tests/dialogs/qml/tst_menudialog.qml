import QtQuick
import QtQuick.Controls
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtTest
import org.halvex.torvane
import org.halvex.torvane.dialogs as Dialogs

TestCase {
    id: testCase
    name: "MenuDialog"
    width: 600
    height: 500
    visible: true
    when: windowShown

    Component {
        id: menuComponent
        Dialogs.MenuDialog {
            parent: testCase
            title: "Menu"
        }
    }

    Component {
        id: frameworkAction
        Action {}
    }

    Component {
        id: plainAction
        QQC2.Action {}
    }

    Component {
        id: headerComponent
        Rectangle {
            implicitWidth: 50
            implicitHeight: 24
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function spyOn(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName });
    }

    function init() {
        failOnWarning(/Binding loop/);
        TestSetup.setTabletMode(false);
    }

    function cleanupTestCase() {
        TestSetup.setTabletMode(true);
    }

    function createMenu(actions) {
        const menu = createTemporaryObject(menuComponent, testCase);
        verify(menu);
        // Lists given as initial properties come through as nulls on Qt 6.4.
        menu.actions = actions;
        return menu;
    }

    function column(menu) {
        return menu.contentItem.contentChildren[0];
    }

    function rows(menu) {
        const found = [];
        const children = column(menu).children;
        for (let i = 0; i < children.length; ++i) {
            if (children[i] instanceof QQC2.ItemDelegate) {
                found.push(children[i]);
            }
        }
        return found;
    }

    function openMenu(menu) {
        menu.open();
        tryCompare(menu, "opened", true);
    }

    function test_defaults() {
        const menu = createMenu([]);
        compare(menu.preferredWidth, Units.gridUnit * 20);
        compare(menu.standardButtons, QQC2.Dialog.NoButton);
        verify(menu.showCloseButton);
        openMenu(menu);
        compare(menu.width, Units.gridUnit * 20 + menu.leftPadding + menu.rightPadding);
        // No actions: the title bar above a thin footer.
        compare(rows(menu).length, 0);
        compare(menu.footer.height, 2);
        verify(menu.header.visible);
    }

    function test_rowsTriggerAndClose() {
        const first = createTemporaryObject(frameworkAction, testCase, { text: "First", "icon.name": "document-open" });
        const second = createTemporaryObject(plainAction, testCase, { text: "Second" });
        const menu = createMenu([first, second]);
        const triggered = spyOn(second, "triggered");
        const firstTriggered = spyOn(first, "triggered");
        const accepted = spyOn(menu, "accepted");
        const rejected = spyOn(menu, "rejected");
        const closed = spyOn(menu, "closed");
        openMenu(menu);

        const shown = rows(menu);
        compare(shown.length, 2);
        compare(shown[0].text, "First");
        compare(shown[0].icon.name, "document-open");
        compare(shown[0].icon.width, Units.gridUnit);
        compare(shown[0].height, Units.gridUnit * 2);
        compare(shown[0].leftPadding, Units.largeSpacing + Units.smallSpacing);
        compare(shown[0].rightPadding, Units.largeSpacing + Units.smallSpacing);
        compare(shown[0].width, column(menu).width);
        verify(shown[1].y > shown[0].y);

        mouseClick(shown[1]);
        compare(triggered.count, 1);
        compare(firstTriggered.count, 0);
        tryCompare(closed, "count", 1);
        compare(accepted.count, 0);
        compare(rejected.count, 0);
    }

    function test_disabledRowDoesNothing() {
        const action = createTemporaryObject(frameworkAction, testCase, { text: "Off", enabled: false });
        const menu = createMenu([action]);
        const triggered = spyOn(action, "triggered");
        openMenu(menu);
        const row = rows(menu)[0];
        verify(!row.enabled);
        mouseClick(row);
        compare(triggered.count, 0);
        verify(menu.opened);
    }

    function test_hiddenActionTakesNoHeight() {
        const a = createTemporaryObject(frameworkAction, testCase, { text: "A" });
        const b = createTemporaryObject(frameworkAction, testCase, { text: "B" });
        const c = createTemporaryObject(frameworkAction, testCase, { text: "C" });
        const menu = createMenu([a, b, c]);
        openMenu(menu);
        const layout = column(menu);
        const full = layout.implicitHeight;
        compare(full, 3 * Units.gridUnit * 2);

        b.visible = false;
        tryCompare(layout, "implicitHeight", full - Units.gridUnit * 2);
        const [rowA, rowB, rowC] = rows(menu);
        verify(!rowB.visible);
        tryCompare(rowC, "y", rowA.y + rowA.height);

        b.visible = true;
        tryCompare(layout, "implicitHeight", full);
        tryCompare(rowB, "y", rowA.y + rowA.height);
    }

    function test_contentHeader() {
        const action = createTemporaryObject(plainAction, testCase, { text: "Only" });
        const menu = createMenu([action]);
        const header = createTemporaryObject(headerComponent, null);
        menu.contentHeader = header;
        menu.contentHeaderControl.leftPadding = 6;
        openMenu(menu);
        compare(menu.contentHeaderControl.contentItem, header);
        const row = rows(menu)[0];
        tryCompare(row, "y", 24);
        compare(header.parent, menu.contentHeaderControl);
        tryCompare(header, "x", 6);
    }

    // The tool tip follows the pointer on a desktop and a press in tablet mode.
    function test_toolTips_data() {
        return [
            { tag: "desktop, hover", tablet: false, press: false, shows: true },
            { tag: "desktop, press", tablet: false, press: true, shows: true },
            { tag: "tablet, hover", tablet: true, press: false, shows: false },
            { tag: "tablet, press", tablet: true, press: true, shows: true },
        ];
    }

    function test_toolTips(data) {
        TestSetup.setTabletMode(data.tablet);
        const tipped = createTemporaryObject(frameworkAction, testCase, { text: "Tipped", tooltip: "Explains" });
        const plain = createTemporaryObject(plainAction, testCase, { text: "Plain" });
        const menu = createMenu([tipped, plain]);
        openMenu(menu);
        const [tippedRow, plainRow] = rows(menu);
        tippedRow.hoverEnabled = true;
        plainRow.hoverEnabled = true;
        compare(tippedRow.ToolTip.text, "Explains");
        compare(plainRow.ToolTip.text, "");
        compare(tippedRow.ToolTip.delay, data.tablet ? Qt.styleHints.mousePressAndHoldInterval : Units.toolTipDelay);

        // Without the delay the tool tip follows its binding at once.
        tippedRow.ToolTip.delay = 0;
        mouseMove(tippedRow, 10, 10);
        tryCompare(tippedRow, "hovered", true);
        if (data.press) {
            mousePress(tippedRow, 10, 10);
        }
        compare(tippedRow.ToolTip.visible, data.shows);
        if (data.press) {
            mouseRelease(tippedRow, 10, 10);
        }
        if (!data.press && data.tablet) {
            // In tablet mode a press shows it.
            mousePress(tippedRow, 10, 10);
            verify(tippedRow.ToolTip.visible);
            mouseRelease(tippedRow, 10, 10);
        }
        menu.close();
        tryCompare(menu, "visible", false);

        // A plain action never has one.
        menu.open();
        tryCompare(menu, "opened", true);
        plainRow.ToolTip.delay = 0;
        mouseMove(plainRow, 10, 10);
        tryCompare(plainRow, "hovered", true);
        mousePress(plainRow, 10, 10);
        verify(!plainRow.ToolTip.visible);
        mouseRelease(plainRow, 10, 10);
    }
}
