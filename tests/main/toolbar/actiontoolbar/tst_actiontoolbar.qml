import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import QtTest
import org.halvex.torvane

// TestCase itself is invisible: what the tests show lives on the stage.
Item {
    id: stage

    width: 640
    height: 480

    TestCase {
        id: testCase

        name: "ActionToolBar"
        when: windowShown

        // The buttons the bar shows for action (full or icon-only), null while none is.
        function shownButton(bar, action) {
            const children = bar.contentItem.children;
            for (let i = 0; i < children.length; ++i) {
                const child = children[i];
                if (child.visible && child.ToolBarLayout.action === action) {
                    return child;
                }
            }
            return null;
        }

        function moreButton(bar) {
            const children = bar.contentItem.children;
            for (let i = 0; i < children.length; ++i) {
                const child = children[i];
                // The one button the layout made for no action of the bar.
                if (child instanceof T.ToolButton && child.ToolBarLayout.action === null) {
                    return child;
                }
            }
            return null;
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

        // Waits until the bar has laid out every action it can show.
        function settle(bar) {
            tryVerify(() => moreButton(bar) !== null, 5000, "the more button is created");
            waitForItemPolished(bar.contentItem);
        }

        // A popup takes input once the frame that shows it is out.
        function waitOpened(menu) {
            tryVerify(() => menu && menu.opened, 5000, "the menu opens");
            waitForItemPolished(menu.contentItem);
        }

        function openOverflow(bar) {
            const more = moreButton(bar);
            verify(more.visible, "the bar has an overflow");
            mouseClick(more);
            tryVerify(() => more.menu !== null, 5000);
            waitOpened(more.menu);
            return more.menu;
        }

        Component {
            id: barComponent

            ActionToolBar {
                width: 600
                display: QQC2.Button.TextBesideIcon
            }
        }

        Component {
            id: actionComponent
            Action {}
        }

        Component {
            id: plainActionComponent
            QQC2.Action {}
        }

        Component {
            id: signalSpy
            SignalSpy {}
        }

        // An icon that resolves wherever the test runs; no theme has it.
        readonly property url shapeIcon: Qt.resolvedUrl("shape.svg")

        // The internal types, straight from the module's files.
        readonly property Component actionsMenuComponent: Qt.createComponent("qrc:/qt/qml/org/halvex/torvane/private/ActionsMenu.qml")
        readonly property Component toolButtonComponent: Qt.createComponent("qrc:/qt/qml/org/halvex/torvane/private/PrivateActionToolButton.qml")

        property int menusMade: 0
        property int menusDestroyed: 0

        // A menu that counts how often it is made and destroyed.
        Component {
            id: countingMenu
            QQC2.Menu {
                property var actions
                Component.onCompleted: ++testCase.menusMade
                Component.onDestruction: ++testCase.menusDestroyed
            }
        }

        Component {
            id: plainMenuContent
            QQC2.Label { text: "x" }
        }

        function makeActions(specs) {
            const actions = [];
            for (const spec of specs) {
                actions.push(createTemporaryObject(spec.plain ? plainActionComponent : actionComponent, testCase, spec.props));
            }
            return actions;
        }

        function makeBar(actions, width) {
            const bar = createTemporaryObject(barComponent, stage, { width: width });
            verify(bar);
            bar.actions = actions;
            settle(bar);
            return bar;
        }

        function test_overflowListsTheHiddenActions_data() {
            return [
                { tag: "wide", width: 620, overflow: false },
                { tag: "narrow", width: 120, overflow: true },
                { tag: "too narrow", width: 60, overflow: true }
            ];
        }

        function test_overflowListsTheHiddenActions(data) {
            const actions = makeActions([
                { props: { text: "One" } },
                { props: { text: "Two" } },
                { props: { text: "Three", visible: false } },
                { props: { text: "Four" } },
                { plain: true, props: { text: "Five" } }
            ]);
            const visibleTexts = ["One", "Two", "Four", "Five"];
            const bar = makeBar(actions, data.width);
            const more = moreButton(bar);
            const shownTexts = () => actions.filter(a => shownButton(bar, a)).map(a => a.text);
            if (!data.overflow) {
                // The buttons are created asynchronously: wait for all of them.
                tryVerify(() => shownTexts().length === visibleTexts.length, 5000, "every visible action gets a button");
                compare(shownTexts(), visibleTexts);
                compare(more.visible, false);
                verify(!shownButton(bar, actions[2]), "an invisible action has no button");
                return;
            }
            tryCompare(more, "visible", true);
            waitForItemPolished(bar.contentItem);
            // Most bars never show their overflow: its menu waits for the first press.
            verify(more.menu === null && more.__menuRequest === null, "no overflow menu before a press");
            const shown = shownTexts();
            verify(!shownButton(bar, actions[2]), "an invisible action has no button");
            verify(shown.length < visibleTexts.length);
            // The menu holds exactly the others, in the bar's order.
            const expected = visibleTexts.filter(t => shown.indexOf(t) < 0);
            const menu = openOverflow(bar);
            verify(more.checked, "the first press opens the menu once it is made");
            compare(shownEntries(menu), expected);
            menu.dismiss();
            tryVerify(() => !menu.visible);
            tryCompare(menu, "count", 0, 5000, "the entries go when the menu closes");
            verify(!more.checked);
            // Later presses open the same menu.
            mouseClick(more);
            waitOpened(more.menu);
            compare(more.menu, menu);
            compare(shownEntries(menu), expected);
            menu.dismiss();
            tryVerify(() => !more.checked);
        }

        function test_tooltips_data() {
            return [
                { tag: "icon only with tooltip", hint: DisplayHint.IconOnly, tooltip: "Tip", expected: "Tip" },
                { tag: "icon only without tooltip", hint: DisplayHint.IconOnly, tooltip: "", expected: "Copy" },
                { tag: "text with tooltip", hint: DisplayHint.NoPreference, tooltip: "Tip", expected: "Tip" },
                { tag: "text without tooltip", hint: DisplayHint.NoPreference, tooltip: "", expected: "" }
            ];
        }

        function test_tooltips(data) {
            const actions = makeActions([{ props: { text: "Copy", tooltip: data.tooltip, displayHint: data.hint, "icon.source": shapeIcon } }]);
            const bar = makeBar(actions, 600);
            tryVerify(() => shownButton(bar, actions[0]) !== null, 5000);
            const button = shownButton(bar, actions[0]);
            compare(button.display === QQC2.Button.IconOnly, data.hint === DisplayHint.IconOnly);

            // The bar may still place buttons it is creating: hover until it holds.
            waitForItemPolished(bar.contentItem);
            tryVerify(() => {
                mouseMove(button, button.width / 2, button.height / 2);
                return button.hovered;
            }, 5000, "the button is hovered");
            compare(button.QQC2.ToolTip.text, data.expected);
            if (data.expected.length > 0) {
                tryVerify(() => button.QQC2.ToolTip.toolTip.visible && button.QQC2.ToolTip.toolTip.text === data.expected, 5000,
                          "the tool tip shows while hovered");
            } else {
                verify(!button.QQC2.ToolTip.visible, "a text button asks for no tool tip");
            }
            mouseMove(stage, stage.width - 2, stage.height - 2);
            tryVerify(() => !button.hovered);
        }

        Component {
            id: displayComponentSource
            QQC2.Label {
                objectName: "custom"
                text: "Custom entry"
            }
        }

        function test_collapsedDisplayComponentOpensInTheMenu() {
            const actions = makeActions([
                { props: { text: "Custom", displayComponent: displayComponentSource, displayHint: DisplayHint.IconOnly, "icon.name": "edit-find" } }
            ]);
            const bar = makeBar(actions, 600);
            // Full: the display component itself; icon only: a button opening a menu that holds it.
            let iconButton = null;
            tryVerify(() => {
                const children = bar.contentItem.children;
                for (let i = 0; i < children.length; ++i) {
                    if (children[i].ToolBarLayout.action === actions[0] && children[i].visible && children[i] instanceof T.ToolButton) {
                        iconButton = children[i];
                    }
                }
                return iconButton !== null;
            }, 5000, "the action collapses to an icon button");
            verify(iconButton.checkable);
            mouseClick(iconButton);
            tryVerify(() => iconButton.menu !== null, 5000);
            waitOpened(iconButton.menu);
            // Entries are made as the menu opens.
            tryCompare(iconButton.menu, "count", 1);
            const loader = iconButton.menu.itemAt(0);
            verify(loader instanceof Loader);
            tryCompare(loader, "status", Loader.Ready);
            compare(loader.item.objectName, "custom");
            keyClick(Qt.Key_Escape);
            tryVerify(() => !iconButton.menu.visible);
            verify(!iconButton.checked);
        }

        function childMenuActions() {
            return makeActions([
                { props: { text: "Parent", "icon.name": "document-open" } },
                { props: { text: "Child A" } },
                { props: { text: "Child B" } }
            ]);
        }

        function test_menuButtonOpensBelowAndCloses_data() {
            return [
                { tag: "Escape", close: "escape" },
                { tag: "outside press", close: "outside" },
                { tag: "second press", close: "button" }
            ];
        }

        function test_menuButtonOpensBelowAndCloses(data) {
            const actions = childMenuActions();
            actions[0].children = [actions[1], actions[2]];
            const bar = makeBar([actions[0]], 600);
            bar.x = 20;
            bar.y = 30;
            // While the bar still makes and places its buttons it may show the icon-only one.
            tryVerify(() => {
                const shown = shownButton(bar, actions[0]);
                return shown !== null && shown.display !== QQC2.Button.IconOnly;
            }, 5000, "the full button shows");
            settle(bar);
            const button = shownButton(bar, actions[0]);
            verify(button.checkable, "a button with a menu is checkable");
            tryVerify(() => button.menu !== null, 5000, "the menu is made in the background");
            compare(button.menu.count, 0, "no entries while closed");

            mouseClick(button);
            verify(button.checked);
            waitOpened(button.menu);
            tryVerify(() => shownEntries(button.menu).length === 2, 5000, "the entries are made as the menu opens");
            compare(shownEntries(button.menu), ["Child A", "Child B"]);
            const buttonBottomLeft = button.mapToItem(null, 0, button.height);
            const menuTopLeft = button.menu.contentItem.parent.mapToItem(null, 0, 0);
            fuzzyCompare(menuTopLeft.x, buttonBottomLeft.x, 1);
            fuzzyCompare(menuTopLeft.y, buttonBottomLeft.y, 1);

            if (data.close === "escape") {
                keyClick(Qt.Key_Escape);
            } else if (data.close === "outside") {
                mouseClick(stage, stage.width - 10, stage.height - 10);
            } else {
                mouseClick(button);
            }
            tryVerify(() => !button.menu.visible, 5000, "the menu closes");
            verify(!button.checked, "and the button unchecks");

            // It opens again afterwards.
            mouseClick(button);
            waitOpened(button.menu);
            verify(button.checked);
            button.menu.dismiss();
            tryVerify(() => !button.checked);
        }

        function test_hideChildIndicator_data() {
            return [
                { tag: "arrow", hint: DisplayHint.NoPreference, arrow: true, role: Accessible.ButtonMenu },
                { tag: "no arrow", hint: DisplayHint.HideChildIndicator, arrow: false, role: Accessible.Button }
            ];
        }

        function test_hideChildIndicator(data) {
            const actions = childMenuActions();
            actions[0].displayHint = data.hint;
            actions[0].children = [actions[1]];
            const bar = makeBar([actions[0]], 600);
            // While the bar still makes and places its buttons it may show the icon-only one.
            tryVerify(() => {
                const shown = shownButton(bar, actions[0]);
                return shown !== null && shown.display !== QQC2.Button.IconOnly;
            }, 5000, "the full button shows");
            settle(bar);
            const button = shownButton(bar, actions[0]);
            compare(button.showMenuArrow, data.arrow);
            compare(button.Accessible.role, data.role);
        }

        function makeMenu(actions, withSubmenus) {
            compare(actionsMenuComponent.status, Component.Ready, actionsMenuComponent.errorString());
            const properties = { actions: actions };
            if (withSubmenus) {
                properties.submenuComponent = actionsMenuComponent;
            }
            const menu = createTemporaryObject(actionsMenuComponent, stage, properties);
            verify(menu);
            return menu;
        }

        function test_hiddenMenuItemHasNoHeight() {
            const actions = makeActions([{ props: { text: "First" } }, { props: { text: "Second" } }]);
            const menu = makeMenu(actions, false);
            menu.open();
            waitOpened(menu);
            tryCompare(menu, "count", 2);
            const item = menu.itemAt(1);
            verify(item.height > 0);
            actions[1].visible = false;
            compare(item.visible, false);
            compare(item.height, 0);
            actions[1].visible = true;
            compare(item.height, item.implicitHeight);
        }

        function test_submenus_data() {
            return [
                { tag: "without submenu component", submenus: false, entries: ["Before", "After"], submenu: -1 },
                { tag: "with submenu component", submenus: true, entries: ["Before", "Parent", "After"], submenu: 1 }
            ];
        }

        function test_submenus(data) {
            const actions = makeActions([
                { props: { text: "Before" } },
                { props: { text: "Parent", "icon.name": "document-open" } },
                { props: { text: "After" } },
                { props: { text: "Child" } }
            ]);
            actions[1].children = [actions[3]];
            const menu = makeMenu(actions.slice(0, 3), data.submenus);
            menu.open();
            waitOpened(menu);
            compare(shownEntries(menu), data.entries);
            if (data.submenu < 0) {
                return;
            }
            const item = menu.itemAt(data.submenu);
            const submenu = item.subMenu;
            verify(submenu);
            compare(submenu.parentAction, actions[1]);
            compare(submenu.parentItem, item, "the submenu's item is the one at its action's place");
            compare(item.icon.name, "document-open");
            menu.dismiss();
            tryVerify(() => !menu.visible);
            compare(menu.count, 0);
        }

        function test_entriesFollowActionOrderWhenTheListChanges() {
            const actions = makeActions([{ props: { text: "A" } }, { props: { text: "B" } }, { props: { text: "C" } }]);
            const menu = makeMenu([actions[0], actions[2]], false);
            menu.open();
            waitOpened(menu);
            compare(shownEntries(menu), ["A", "C"]);
            menu.actions = [actions[0], actions[1], actions[2]];
            tryCompare(menu, "count", 3);
            compare(shownEntries(menu), ["A", "B", "C"]);
        }

        // Each opening makes the entries anew, in the actions' order, also after
        // an action without an entry and after changes made while closed.
        function test_entriesStayInOrderOverReopens() {
            const actions = makeActions([
                { props: { text: "A" } },
                { props: { text: "Parent" } },
                { props: { text: "B" } },
                { props: { text: "C" } },
                { props: { text: "Child" } }
            ]);
            actions[1].children = [actions[4]];
            const menu = makeMenu(actions.slice(0, 3), false);
            for (let round = 0; round < 2; ++round) {
                menu.open();
                waitOpened(menu);
                compare(shownEntries(menu), ["A", "B"], "round " + round);
                compare(menu.count, 2);
                menu.dismiss();
                tryVerify(() => !menu.visible);
                compare(menu.count, 0, "no entries while closed");
            }
            menu.actions = [actions[3], actions[1], actions[0], actions[2]];
            menu.open();
            waitOpened(menu);
            compare(shownEntries(menu), ["C", "A", "B"]);
            // A change while open makes the entries again, still in order.
            menu.actions = [actions[2], actions[3]];
            tryCompare(menu, "count", 2);
            compare(shownEntries(menu), ["B", "C"]);
            menu.dismiss();
            tryVerify(() => !menu.visible);
            compare(menu.count, 0);
        }

        function test_plainActions() {
            const actions = makeActions([{ plain: true, props: { text: "Plain" } }, { plain: true, props: { text: "Hidden" } }]);
            let triggered = 0;
            actions[0].triggered.connect(() => ++triggered);
            const bar = makeBar([actions[0]], 600);
            tryVerify(() => shownButton(bar, actions[0]) !== null, 5000);
            const button = shownButton(bar, actions[0]);
            verify(!button.checkable, "no menu, not checkable");
            compare(button.Accessible.role, Accessible.Button);
            mouseClick(button);
            compare(triggered, 1);
            verify(button.menu === null);

            const menu = makeMenu(actions, true);
            menu.open();
            waitOpened(menu);
            compare(shownEntries(menu), ["Plain", "Hidden"]);
            mouseClick(menu.itemAt(0));
            compare(triggered, 2);
            tryVerify(() => !menu.visible, 5000, "a triggered item closes the menu");
        }

        // A button shows its action; it does not change it.
        function test_menuButtonLeavesItsActionAlone() {
            const actions = makeActions([{ props: { text: "File" } }, { props: { text: "New" } }]);
            actions[0].children = [actions[1]];
            const bar = makeBar([actions[0]], 600);
            tryVerify(() => {
                const shown = shownButton(bar, actions[0]);
                return shown !== null && shown.display !== QQC2.Button.IconOnly;
            }, 5000, "the full button shows");
            settle(bar);
            const button = shownButton(bar, actions[0]);
            verify(button.checkable, "a button with a menu is checkable");
            compare(actions[0].checkable, false, "the action is not");
            tryVerify(() => button.menu !== null, 5000);
            mouseClick(button);
            waitOpened(button.menu);
            verify(button.checked);
            compare(actions[0].checked, false, "the open menu does not check the action");
            button.menu.dismiss();
            tryVerify(() => !button.checked);

            // Without children the button is an ordinary one again.
            let triggered = 0;
            actions[0].triggered.connect(() => ++triggered);
            actions[0].children = [];
            verify(!button.checkable);
            mouseClick(button);
            compare(triggered, 1);
            verify(!button.checked, "a click leaves the button unchecked");
            verify(!actions[0].checked && !actions[0].checkable, "and the action as it was");
            verify(!button.menu.visible, "no menu opens");
        }

        // A checkable action with children keeps its own toggling.
        function test_checkableMenuAction() {
            const actions = makeActions([{ props: { text: "View", checkable: true } }, { props: { text: "Zoom" } }]);
            actions[0].children = [actions[1]];
            const bar = makeBar([actions[0]], 600);
            tryVerify(() => {
                const shown = shownButton(bar, actions[0]);
                return shown !== null && shown.display !== QQC2.Button.IconOnly;
            }, 5000, "the full button shows");
            settle(bar);
            const button = shownButton(bar, actions[0]);
            tryVerify(() => button.menu !== null, 5000);
            mouseClick(button);
            waitOpened(button.menu);
            verify(button.checked && actions[0].checked);
            button.menu.dismiss();
            tryVerify(() => !button.checked);
            verify(actions[0].checkable);
        }

        // The text of the current entry of an open menu, "" without one.
        function currentText(menu) {
            const item = menu.currentIndex >= 0 ? menu.itemAt(menu.currentIndex) : null;
            return item && item.action ? item.action.text : "";
        }

        function test_keysReachOnlyShownEntries_data() {
            return [
                { tag: "overflow: Down", overflow: true, keys: [Qt.Key_Down], expected: "Beta" },
                { tag: "overflow: Up", overflow: true, keys: [Qt.Key_Up], expected: "Gamma" },
                { tag: "overflow: End, Home", overflow: true, keys: [Qt.Key_End, Qt.Key_Home], expected: "Beta" },
                { tag: "overflow: Down, Down, Down", overflow: true, keys: [Qt.Key_Down, Qt.Key_Down, Qt.Key_Down], expected: "Gamma" },
                { tag: "menu: Down", overflow: false, keys: [Qt.Key_Down], expected: "Beta" },
                { tag: "menu: Up", overflow: false, keys: [Qt.Key_Up], expected: "Gamma" },
                { tag: "menu: End", overflow: false, keys: [Qt.Key_End], expected: "Gamma" },
                { tag: "menu: Home", overflow: false, keys: [Qt.Key_Down, Qt.Key_Down, Qt.Key_Home], expected: "Beta" },
                { tag: "menu: Down, Up, Up", overflow: false, keys: [Qt.Key_Down, Qt.Key_Up, Qt.Key_Up], expected: "Beta" }
            ];
        }

        // Hidden entries keep their place in the menu: Alpha is on the bar
        // (overflow) or hidden itself (a button's menu), Delta is hidden.
        function test_keysReachOnlyShownEntries(data) {
            const actions = makeActions([
                { props: { text: "Alpha", visible: !data.overflow } },
                { props: { text: "Beta" } },
                { props: { text: "Gamma" } },
                { props: { text: "Delta", visible: false } },
                { props: { text: "Parent" } }
            ]);
            let triggered = [];
            for (const action of actions) {
                action.triggered.connect(() => triggered.push(action.text));
            }
            let menu = null;
            if (data.overflow) {
                actions[0].visible = true;
                actions[1].displayHint = DisplayHint.AlwaysHide;
                actions[2].displayHint = DisplayHint.AlwaysHide;
                actions[3].displayHint = DisplayHint.AlwaysHide;
                const bar = makeBar(actions.slice(0, 4), 600);
                tryVerify(() => shownButton(bar, actions[0]) !== null, 5000);
                menu = openOverflow(bar);
                compare(shownEntries(menu), ["Beta", "Gamma"]);
            } else {
                actions[0].visible = false;
                actions[4].children = actions.slice(0, 4);
                const bar = makeBar([actions[4]], 600);
                tryVerify(() => {
                    const shown = shownButton(bar, actions[4]);
                    return shown !== null && shown.display !== QQC2.Button.IconOnly;
                }, 5000, "the full button shows");
                settle(bar);
                const button = shownButton(bar, actions[4]);
                tryVerify(() => button.menu !== null, 5000);
                mouseClick(button);
                menu = button.menu;
                waitOpened(menu);
                tryCompare(menu, "count", 4);
                compare(shownEntries(menu), ["Beta", "Gamma"]);
            }
            // Opening the button's menu triggered its action.
            triggered = [];
            for (const key of data.keys) {
                keyClick(key);
            }
            compare(currentText(menu), data.expected);
            keyClick(Qt.Key_Return);
            compare(triggered, [data.expected]);
        }

        // An icon-only button with nothing to show as its icon shows its text,
        // whether it is icon-only by its action's hint or by the bar's display.
        function test_missingIconShowsText_data() {
            const rows = [];
            const icons = [
                { tag: "theme name no theme has", props: { "icon.name": "torvane-test-no-such-icon" }, missing: true },
                { tag: "no icon", props: {}, missing: true },
                { tag: "icon file", props: { "icon.source": shapeIcon }, missing: false }
            ];
            for (const icon of icons) {
                rows.push({ tag: icon.tag + ", icon-only hint", props: icon.props, missing: icon.missing,
                            hint: DisplayHint.IconOnly, display: QQC2.Button.TextBesideIcon });
                rows.push({ tag: icon.tag + ", icon-only bar", props: icon.props, missing: icon.missing,
                            hint: DisplayHint.NoPreference, display: QQC2.Button.IconOnly });
            }
            return rows;
        }

        function test_missingIconShowsText(data) {
            const props = Object.assign({ text: "Ghost", displayHint: data.hint }, data.props);
            const actions = makeActions([{ props: props }]);
            const bar = createTemporaryObject(barComponent, stage, { width: 600, display: data.display });
            verify(bar);
            bar.actions = actions;
            settle(bar);
            tryVerify(() => shownButton(bar, actions[0]) !== null, 5000);
            settle(bar);
            const button = shownButton(bar, actions[0]);
            compare(button.display, data.missing ? QQC2.Button.TextOnly : QQC2.Button.IconOnly);
            if (data.missing) {
                compare(button.text, "Ghost");
                verify(inkIn(button) > 0, "the text is drawn where the icon would be");
            }
        }

        // A raised bar frames its buttons at rest, a flat one does not; a bar
        // made flat and raised later frames them from then on.
        function test_raisedButtonsHaveAFrame_data() {
            return [
                { tag: "flat", initialFlat: true, flat: true, framed: false },
                { tag: "raised", initialFlat: false, flat: false, framed: true },
                { tag: "flat, then raised", initialFlat: true, flat: false, framed: true }
            ];
        }

        function test_raisedButtonsHaveAFrame(data) {
            const actions = makeActions([{ props: { text: "Frame", "icon.source": shapeIcon } }]);
            const bar = createTemporaryObject(barComponent, stage, { width: 600, flat: data.initialFlat });
            verify(bar);
            bar.actions = actions;
            settle(bar);
            bar.flat = data.flat;
            tryVerify(() => shownButton(bar, actions[0]) !== null, 5000);
            const button = shownButton(bar, actions[0]);
            verify(!button.hovered && !button.down);
            waitForItemPolished(bar.contentItem);
            // The frame lines the button's edge, where neither icon nor text is drawn.
            tryVerify(() => (edgeInkIn(button) > 0) === data.framed, 5000,
                      data.framed ? "a raised button shows its frame" : "a flat button shows no frame at rest");
        }

        // A separator action shows as a vertical line between the buttons, in a
        // flat or a raised bar: no frame, no hover, no focus, and a click on
        // it triggers nothing.
        function test_separatorAction_data() {
            return [
                { tag: "flat bar", flat: true },
                { tag: "raised bar", flat: false }
            ];
        }

        function test_separatorAction(data) {
            const actions = makeActions([
                { props: { text: "Before", "icon.source": shapeIcon } },
                { props: { separator: true } },
                { props: { text: "After", "icon.source": shapeIcon } }
            ]);
            // Clear of the stage's corner, whose pixel stands for the background.
            const bar = createTemporaryObject(barComponent, stage, { x: 20, y: 20, width: 600, flat: data.flat });
            verify(bar);
            bar.actions = actions;
            settle(bar);
            tryVerify(() => shownButton(bar, actions[1]) !== null, 5000);
            const separator = shownButton(bar, actions[1]);
            verify(separator.flat);
            verify(!separator.hoverEnabled);
            compare(separator.focusPolicy, Qt.NoFocus);
            waitForItemPolished(bar.contentItem);
            // No frame at its edges, a line at its centre.
            tryCompare(separator, "flat", true);
            verify(edgeInkIn(separator) === 0, "a separator shows no frame");
            const image = grabImage(stage);
            const background = image.pixel(1, 1);
            const centre = separator.mapToItem(stage, separator.width / 2, separator.height / 2);
            let line = 0;
            for (let x = Math.floor(centre.x) - 1; x <= Math.ceil(centre.x) + 1; ++x) {
                const pixel = image.pixel(x, Math.round(centre.y));
                if (Math.abs(pixel.r - background.r) + Math.abs(pixel.g - background.g) + Math.abs(pixel.b - background.b) > 0.05) {
                    ++line;
                }
            }
            verify(line > 0, "a separator shows a line");

            const triggered = signalSpy.createObject(testCase, { target: actions[1], signalName: "triggered" });
            mouseClick(separator);
            compare(triggered.count, 0);
            triggered.destroy();
        }

        // The pixels along item's left and right edges that differ from the stage's background.
        function edgeInkIn(item) {
            const image = grabImage(stage);
            const background = image.pixel(1, 1);
            const at = item.mapToItem(stage, 0, 0);
            let ink = 0;
            for (const x of [Math.ceil(at.x), Math.floor(at.x + item.width) - 1]) {
                for (let y = Math.ceil(at.y) + 4; y < Math.floor(at.y + item.height) - 4; ++y) {
                    const pixel = image.pixel(x, y);
                    if (Math.abs(pixel.r - background.r) + Math.abs(pixel.g - background.g) + Math.abs(pixel.b - background.b) > 0.1) {
                        ++ink;
                    }
                }
            }
            return ink;
        }

        function test_missingOverflowIconShowsText() {
            const actions = makeActions([{ props: { text: "Hidden", displayHint: DisplayHint.AlwaysHide } }]);
            const bar = makeBar(actions, 600);
            bar.overflowIconName = "torvane-test-no-such-icon";
            const more = moreButton(bar);
            tryCompare(more, "visible", true);
            waitForItemPolished(bar.contentItem);
            compare(more.display, QQC2.Button.TextOnly);
            compare(more.text, "More Actions");
            verify(inkIn(more) > 0, "the overflow button shows its text");
            // Its text still opens the overflow.
            const menu = openOverflow(bar);
            compare(shownEntries(menu), ["Hidden"]);
            menu.dismiss();
            tryVerify(() => !more.checked);
        }

        // The pixels of item that differ from the stage's background.
        function inkIn(item) {
            const image = grabImage(stage);
            const background = image.pixel(1, 1);
            const at = item.mapToItem(stage, 0, 0);
            let ink = 0;
            for (let x = Math.ceil(at.x); x < Math.floor(at.x + item.width); ++x) {
                for (let y = Math.ceil(at.y); y < Math.floor(at.y + item.height); ++y) {
                    const pixel = image.pixel(x, y);
                    if (Math.abs(pixel.r - background.r) + Math.abs(pixel.g - background.g) + Math.abs(pixel.b - background.b) > 0.3) {
                        ++ink;
                    }
                }
            }
            return ink;
        }

        function makeButton(properties) {
            compare(toolButtonComponent.status, Component.Ready, toolButtonComponent.errorString());
            const button = createTemporaryObject(toolButtonComponent, stage, properties);
            verify(button);
            return button;
        }

        function init() {
            menusMade = 0;
            menusDestroyed = 0;
        }

        function test_oneMenuIncubationAtATime() {
            const actions = childMenuActions();
            actions[0].children = [actions[1]];
            const button = makeButton({ action: actions[0], menuComponent: countingMenu });
            verify(button.__menuRequest !== null, "the menu is made in the background");
            button.menuActions = [actions[1], actions[2]];
            button.menuActions = [actions[2]];
            tryVerify(() => button.menu !== null, 5000);
            compare(menusMade, 1, "one menu for all the changes");
            compare(button.menu.actions.length, 1);
            compare(button.menu.actions[0], actions[2], "it gets the actions current when it is ready");
            button.menuActions = [actions[1]];
            compare(menusMade, 1);
            compare(button.menu.actions[0], actions[1]);
        }

        function test_destroyedButtonDestroysItsMenu() {
            const actions = childMenuActions();
            actions[0].children = [actions[1]];
            const button = toolButtonComponent.createObject(stage, { action: actions[0], menuComponent: countingMenu });
            verify(button.__menuRequest !== null, "the menu is made in the background");
            button.destroy();
            tryVerify(() => menusMade === 1 && menusDestroyed === 1, 5000, "what was made for the button goes with it");
        }

        function test_pressBeforeTheMenuExists_data() {
            return [
                { tag: "menu on its way", withMenu: true },
                { tag: "no menu component", withMenu: false }
            ];
        }

        function test_pressBeforeTheMenuExists(data) {
            const actions = childMenuActions();
            actions[0].children = [actions[1]];
            const button = makeButton({ action: actions[0], menuComponent: data.withMenu ? countingMenu : null, width: 80, height: 30 });
            verify(button.checkable);
            mouseClick(button);
            if (data.withMenu) {
                tryVerify(() => button.menu !== null && button.menu.opened, 5000, "the press opens the menu once it is ready");
                verify(button.checked);
                button.menu.dismiss();
                tryVerify(() => !button.checked);
            } else {
                verify(!button.checked, "never checked without a menu");
                verify(button.menu === null);
            }
        }
    }
}
