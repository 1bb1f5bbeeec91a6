import QtQuick
import QtQuick.Templates as QT
import QtTest
import org.halvex.torvane as T
import "DrawerTools.js" as Tools

// Many rounds of browsing two levels deep and resetting: the levels popped
// are destroyed, so the drawer's item tree stays the size the first round
// left it.
Item {
    id: top
    width: 100
    height: 100

    T.ApplicationWindow {
        id: window
        width: 800
        height: 600
        visible: true

        globalDrawer: T.GlobalDrawer {
            id: drawer
            actions: [
                T.Action {
                    text: "Alpha"
                    T.Action {
                        text: "Child one"
                        T.Action {
                            text: "Grandchild"
                        }
                    }
                    T.Action {
                        text: "Child two"
                    }
                },
                T.Action {
                    text: "Bravo"
                }
            ]
        }
    }

    TestCase {
        name: "GlobalDrawerLevelStress"
        when: windowShown

        // The levels pushed in each round.
        property var popped: []

        function itemCount() {
            return Tools.descendants(drawer.contentItem, () => true).length;
        }

        // Open, down two levels, close, reset: one round. A new level cuts
        // the slide of the one before short, and the next round the last.
        function round() {
            drawer.drawerOpen = true;
            tryCompare(drawer, "visible", true);
            const stack = Tools.stack(drawer);
            Tools.row(drawer, "Alpha").trigger();
            compare(stack.depth, 2);
            Tools.row(drawer, "Child one", stack.currentItem).trigger();
            compare(stack.depth, 3);
            popped.push(stack.get(1, QT.StackView.DontLoad), stack.get(2, QT.StackView.DontLoad));
            drawer.drawerOpen = false;
            tryCompare(drawer, "visible", false);
            drawer.resetMenu();
            compare(stack.depth, 1);
        }

        function test_levelsDoNotPileUp() {
            const stack = Tools.stack(drawer);
            verify(stack);
            // The drawer opens and closes at once: the rounds are about its levels.
            drawer.enter.enabled = false;
            drawer.exit.enabled = false;
            round();
            tryVerify(() => !stack.busy);
            const levels = stack.children.length;
            const items = itemCount();
            for (let i = 0; i < 100; ++i) {
                round();
            }
            // The popped levels go once the last slide is done.
            tryVerify(() => !stack.busy);
            tryCompare(stack.children, "length", levels);
            tryVerify(() => itemCount() === items, 5000, "items: " + itemCount() + ", after one round: " + items);
            // Every level pushed is gone: a destroyed item reads its members as undefined.
            tryVerify(() => popped.every(level => level.level === undefined), 5000,
                      "levels alive: " + popped.filter(level => level.level !== undefined).length + " of " + popped.length);
            // The first level is still the one the drawer started with.
            compare(stack.depth, 1);
            compare(Tools.rows(drawer).map(row => row.tAction.text), ["Alpha", "Bravo"]);
        }
    }
}
