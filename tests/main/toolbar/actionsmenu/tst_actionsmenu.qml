import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.halvex.torvane

// TestCase itself is invisible: what the tests show lives on the stage.
Item {
    id: stage

    width: 640
    height: 480

    TestCase {
        id: testCase

        name: "ActionsMenu"
        when: windowShown

        readonly property Component actionsMenuComponent: Qt.createComponent("qrc:/qt/qml/org/halvex/torvane/private/ActionsMenu.qml")

        property int itemsMade: 0
        property int itemsDestroyed: 0
        property int submenusMade: 0
        property int submenusDestroyed: 0

        // Entries that count how often they are made and destroyed.
        Component {
            id: countingItem
            QQC2.MenuItem {
                Component.onCompleted: ++testCase.itemsMade
                Component.onDestruction: ++testCase.itemsDestroyed
            }
        }

        Component {
            id: countingSubmenu
            QQC2.Menu {
                property var actions
                property QtObject parentAction
                property QtObject parentItem
                Component.onCompleted: ++testCase.submenusMade
                Component.onDestruction: ++testCase.submenusDestroyed
            }
        }

        Component {
            id: actionComponent
            Action {}
        }

        function init() {
            itemsMade = 0;
            itemsDestroyed = 0;
            submenusMade = 0;
            submenusDestroyed = 0;
        }

        function makeActions(texts) {
            return texts.map(text => createTemporaryObject(actionComponent, testCase, { text: text }));
        }

        // With counting entries, or with the menu's own ones when plain.
        function makeMenu(actions, plain) {
            compare(actionsMenuComponent.status, Component.Ready, actionsMenuComponent.errorString());
            const menu = createTemporaryObject(actionsMenuComponent, stage, plain ? {} : {
                itemDelegate: countingItem,
                submenuComponent: countingSubmenu
            });
            verify(menu);
            // Qt 6.4 breaks a JS array given as an initial list property.
            menu.actions = actions;
            return menu;
        }

        // The visible entries of an open menu, as their action texts (submenus by title).
        function shownEntries(menu) {
            const texts = [];
            for (let i = 0; i < menu.count; ++i) {
                const item = menu.itemAt(i);
                if (item && item.visible && item.height > 0) {
                    texts.push(item.subMenu ? item.subMenu.title : (item.action ? item.action.text : item.toString()));
                }
            }
            return texts;
        }

        function openMenu(menu) {
            menu.open();
            tryVerify(() => menu.opened, 5000, "the menu opens");
            waitForItemPolished(menu.contentItem);
        }

        function closeMenu(menu) {
            menu.close();
            tryVerify(() => !menu.visible, 5000, "the menu closes");
            compare(menu.count, 0, "no entries while closed");
        }

        // Reopening shows the same entries without making them again.
        function test_reopeningKeepsTheEntries() {
            const actions = makeActions(["A", "B", "C"]);
            const menu = makeMenu(actions);
            compare(menu.count, 0);
            compare(itemsMade, 0, "nothing is made before the first opening");
            openMenu(menu);
            const first = [menu.itemAt(0), menu.itemAt(1), menu.itemAt(2)];
            compare(shownEntries(menu), ["A", "B", "C"]);
            for (let round = 0; round < 3; ++round) {
                closeMenu(menu);
                openMenu(menu);
                compare(shownEntries(menu), ["A", "B", "C"], "round " + round);
                for (let i = 0; i < 3; ++i) {
                    verify(menu.itemAt(i) === first[i], "entry " + i + " is the one made first");
                }
            }
            compare(itemsMade, 3);
            compare(itemsDestroyed, 0);
            // A triggered kept entry still triggers its action and closes the menu.
            let triggered = 0;
            actions[1].triggered.connect(() => ++triggered);
            mouseClick(menu.itemAt(1));
            compare(triggered, 1);
            tryVerify(() => !menu.visible, 5000, "a triggered item closes the menu");
            compare(menu.count, 0);
        }

        // An item the application puts in after the entries stays where it is:
        // closing takes out only the entries, mixed submenus included, and
        // reopening puts them back before it.
        function test_foreignItemAfterTheEntries() {
            const actions = makeActions(["A", "B", "C"]);
            const child = createTemporaryObject(actionComponent, testCase, { text: "B1" });
            actions[1].children = [child];
            const menu = makeMenu(actions);
            openMenu(menu);
            const foreign = createTemporaryObject(countingItem, menu.contentItem, { action: makeActions(["Foreign"])[0] });
            menu.addItem(foreign);
            compare(shownEntries(menu), ["A", "B", "C", "Foreign"]);
            for (let round = 0; round < 2; ++round) {
                menu.close();
                tryVerify(() => !menu.visible, 5000, "the menu closes");
                compare(menu.count, 1, "round " + round + ": only the foreign item stays");
                verify(menu.itemAt(0) === foreign);
                openMenu(menu);
                compare(shownEntries(menu), ["A", "B", "C", "Foreign"], "round " + round);
            }
            compare(submenusMade, 1);
            compare(itemsMade, 3, "two entries and the foreign item, each made once");
        }

        // Changes of the list while closed: the next opening shows exactly the
        // new list, in its order, and what was kept for a removed action goes.
        function test_listChangesWhileClosed_data() {
            return [
                { tag: "removed and added", next: [2, 3], expected: ["C", "D"] },
                { tag: "reordered", next: [2, 0, 1], expected: ["C", "A", "B"] },
                { tag: "emptied", next: [], expected: [] },
                { tag: "one left", next: [1], expected: ["B"] }
            ];
        }

        function test_listChangesWhileClosed(data) {
            const actions = makeActions(["A", "B", "C", "D"]);
            const menu = makeMenu(actions.slice(0, 3));
            openMenu(menu);
            closeMenu(menu);
            menu.actions = data.next.map(i => actions[i]);
            compare(menu.count, 0, "a change while closed puts in no entries");
            // Entries only for actions still in the list stay alive.
            tryCompare(testCase, "itemsDestroyed", itemsMade - data.next.filter(i => i < 3).length, 5000);
            openMenu(menu);
            compare(shownEntries(menu), data.expected);
            compare(menu.count, data.expected.length);
            for (let i = 0; i < menu.count; ++i) {
                compare(menu.itemAt(i).action, actions[data.next[i]]);
            }
            closeMenu(menu);
        }

        // An action destroyed while closed or open takes its entry with it.
        function test_destroyedAction_data() {
            return [
                { tag: "while closed", open: false },
                { tag: "while open", open: true }
            ];
        }

        function test_destroyedAction(data) {
            const actions = makeActions(["A", "B"]);
            const doomed = actionComponent.createObject(null, { text: "Doomed" });
            const menu = makeMenu([actions[0], doomed, actions[1]]);
            openMenu(menu);
            compare(shownEntries(menu), ["A", "Doomed", "B"]);
            if (!data.open) {
                closeMenu(menu);
            }
            doomed.destroy();
            tryCompare(testCase, "itemsDestroyed", 1, 5000, "the entry of the destroyed action goes");
            if (data.open) {
                compare(menu.count, 2);
                compare(shownEntries(menu), ["A", "B"]);
                closeMenu(menu);
            }
            openMenu(menu);
            compare(shownEntries(menu), ["A", "B"]);
            compare(menu.count, 2);
            closeMenu(menu);
            compare(itemsMade, 3, "the others are kept");
        }

        // An action that changes while closed gets the entry of its new kind.
        function test_actionChangesKindWhileClosed() {
            const actions = makeActions(["A", "Parent", "B", "Child"]);
            const menu = makeMenu(actions.slice(0, 3));
            openMenu(menu);
            const kept = menu.itemAt(1);
            closeMenu(menu);
            actions[1].children = [actions[3]];
            openMenu(menu);
            compare(shownEntries(menu), ["A", "Parent", "B"]);
            const item = menu.itemAt(1);
            verify(item !== kept, "the plain entry gave way to a submenu");
            verify(item.subMenu, "a submenu now");
            compare(item.subMenu.parentItem, item, "the submenu's item is the one at its action's place");
            compare(item.subMenu.parentAction, actions[1]);
            tryCompare(testCase, "itemsDestroyed", 1, 5000);
            // A kept submenu follows its action's text.
            closeMenu(menu);
            actions[1].text = "Renamed";
            openMenu(menu);
            compare(shownEntries(menu), ["A", "Renamed", "B"]);
            compare(submenusMade, 1, "the submenu is kept over the reopening");
            compare(menu.itemAt(1).subMenu.parentItem, menu.itemAt(1));
            // Back to a plain action: the submenu goes.
            closeMenu(menu);
            actions[1].children = [];
            openMenu(menu);
            compare(shownEntries(menu), ["A", "Renamed", "B"]);
            verify(!menu.itemAt(1).subMenu);
            tryCompare(testCase, "submenusDestroyed", 1, 5000);
            closeMenu(menu);
        }

        // An action hidden while closed shows no entry on the next opening.
        function test_hiddenWhileClosed() {
            const actions = makeActions(["A", "B"]);
            const menu = makeMenu(actions, true);
            openMenu(menu);
            compare(shownEntries(menu), ["A", "B"]);
            closeMenu(menu);
            actions[0].visible = false;
            openMenu(menu);
            compare(shownEntries(menu), ["B"]);
            closeMenu(menu);
        }

        // A kept entry follows its action, not the menu's closing: it keeps
        // its height while the menu is closed, and one whose action was hidden
        // or shown meanwhile comes back with the matching height.
        function test_keptEntryHeight_data() {
            return [
                { tag: "unchanged", hide: false },
                { tag: "hidden while closed", hide: true }
            ];
        }

        function test_keptEntryHeight(data) {
            const actions = makeActions(["A", "B"]);
            const menu = makeMenu(actions, true);
            openMenu(menu);
            const item = menu.itemAt(1);
            verify(item.implicitHeight > 0);
            compare(item.height, item.implicitHeight);
            closeMenu(menu);
            compare(item.height, item.implicitHeight, "closing the menu does not collapse its entries");
            actions[1].visible = !data.hide;
            compare(item.height, data.hide ? 0 : item.implicitHeight);
            openMenu(menu);
            compare(menu.itemAt(1), item, "the same entry comes back");
            compare(item.height, data.hide ? 0 : item.implicitHeight);
            compare(item.visible, !data.hide);
            compare(shownEntries(menu), data.hide ? ["A"] : ["A", "B"]);
            closeMenu(menu);
            actions[1].visible = true;
            openMenu(menu);
            compare(item.height, item.implicitHeight);
            compare(shownEntries(menu), ["A", "B"]);
            closeMenu(menu);
        }

        // The kept entries go with the menu, open or closed.
        function test_destroyingTheMenuDestroysTheEntries_data() {
            return [
                { tag: "closed", open: false },
                { tag: "open", open: true }
            ];
        }

        function test_destroyingTheMenuDestroysTheEntries(data) {
            const actions = makeActions(["A", "Parent", "B", "Child"]);
            actions[1].children = [actions[3]];
            compare(actionsMenuComponent.status, Component.Ready, actionsMenuComponent.errorString());
            const menu = actionsMenuComponent.createObject(stage, { itemDelegate: countingItem, submenuComponent: countingSubmenu });
            menu.actions = actions.slice(0, 3);
            openMenu(menu);
            if (!data.open) {
                closeMenu(menu);
            }
            compare(itemsMade, 2);
            compare(submenusMade, 1);
            menu.destroy();
            tryVerify(() => itemsDestroyed === 2 && submenusDestroyed === 1, 5000, "nothing made for the menu outlives it");
        }
    }
}
