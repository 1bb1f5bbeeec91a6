import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.halvex.torvane as Torvane

/*!
 * A menu built from a list of actions, with separators, custom display
 * components and submenus for actions that have children. The menu holds its
 * entries only while it is visible: they are put in each time it opens and
 * taken out each time it closes. The objects made for the actions are kept
 * in between, so that opening again does not make them anew; an action's
 * object goes when the action leaves the list or is destroyed, and the rest
 * go with the menu.
 */
QQC2.Menu {
    id: root

    //! The actions to show.
    property alias actions: actionsInstantiator.model
    //! Makes a submenu for each action with children; without one such actions get no entry.
    property Component submenuComponent
    property Component itemDelegate: ActionMenuItem {}
    property Component separatorDelegate: QQC2.MenuSeparator {
        property T.Action action
    }
    property Component loaderDelegate: Loader {
        property T.Action action
    }
    //! For a submenu: the action whose children it shows.
    property T.Action parentAction
    //! For a submenu: the item that opens it in the parent menu.
    property T.MenuItem parentItem

    // Whether the entries are in the menu; follows visible.
    property bool __showing: false
    // While a new list replaces the old one, the objects of the old entries
    // wait here for the same actions in the new list; the rest go once the
    // new list is in.
    property var __spare: []

    // Whether an entry is there to see: hidden entries keep their place in
    // the menu's list, with no height.
    function __isShown(item) {
        return !!item && item.visible && item.height > 0;
    }

    // Makes the first entry from index on, going by step, that is shown and
    // takes focus the current one; answers whether there was one.
    function __moveCurrent(index, step) {
        for (let i = index; i >= 0 && i < root.count; i += step) {
            const item = root.itemAt(i);
            if (root.__isShown(item) && item.enabled && item.activeFocusOnTab) {
                root.currentIndex = i;
                item.forceActiveFocus(Qt.TabFocusReason);
                return true;
            }
        }
        return false;
    }

    // Qt's Menu moves onto entries that are not shown and has no Home or End:
    // the keys move between the entries that are shown.
    function __navigate(event) {
        let moved = false;
        switch (event.key) {
        case Qt.Key_Down:
            moved = root.__moveCurrent(root.currentIndex + 1, 1);
            break;
        case Qt.Key_Up:
            moved = root.__moveCurrent(root.currentIndex < 0 ? root.count - 1 : root.currentIndex - 1, -1);
            break;
        case Qt.Key_Home:
            moved = root.__moveCurrent(0, 1);
            break;
        case Qt.Key_End:
            moved = root.__moveCurrent(root.count - 1, -1);
            break;
        default:
            return;
        }
        // Nothing to move to: the key goes on, to a menu bar for instance.
        event.accepted = moved;
    }

    // What an action's entry looks like; null when it gets none.
    function __entryComponent(action) {
        if (action instanceof Torvane.Action && action.children.length > 0) {
            return root.submenuComponent;
        }
        if (action instanceof Torvane.Action && action.separator) {
            return root.separatorDelegate;
        }
        if (action instanceof Torvane.Action && action.displayComponent) {
            return root.loaderDelegate;
        }
        return root.itemDelegate;
    }

    // The menu position of the entry of the action at index: the number of
    // entries of the earlier actions that are in the menu.
    function __positionFor(index) {
        let position = 0;
        for (let i = 0; i < index; ++i) {
            const entry = actionsInstantiator.objectAt(i);
            if (entry && entry.inMenu) {
                ++position;
            }
        }
        return Math.min(position, root.count);
    }

    // Destroys the object made for an entry, taking it out of the menu first.
    function __drop(entry) {
        const made = entry.made;
        if (!made) {
            return;
        }
        root.__takeOut(entry);
        entry.made = null;
        entry.madeFrom = null;
        made.destroy();
    }

    // Takes the entry's object out of the menu without destroying it
    // (remove*() would destroy it).
    function __takeOut(entry) {
        if (!entry.inMenu) {
            return;
        }
        entry.inMenu = false;
        const made = entry.made;
        for (let i = root.count - 1; i >= 0; --i) {
            const item = root.itemAt(i);
            if (entry.isSubmenu ? (item && item.subMenu === made) : item === made) {
                if (entry.isSubmenu) {
                    root.takeMenu(i);
                } else {
                    root.takeItem(i);
                }
                return;
            }
        }
    }

    // Puts the entry of one action into the menu at position, making its
    // object first when there is none of the right kind; answers whether the
    // action has an entry.
    function __putIn(entry, position) {
        const action = entry.action;
        const component = action ? root.__entryComponent(action) : null;
        if (entry.made && entry.madeFrom !== component) {
            // The action changed kind (or the menu its components) since.
            root.__drop(entry);
        }
        if (!component) {
            return false;
        }
        if (!entry.made && !root.__make(entry, component)) {
            return false;
        }
        const made = entry.made;
        if (entry.isSubmenu) {
            root.insertMenu(position, made);
            // The item that opens the submenu is the one at the insertion place.
            const item = root.itemAt(position);
            made.parentItem = item;
            if (item) {
                item.icon = action.icon;
            }
        } else {
            if (component === root.loaderDelegate && made.sourceComponent !== action.displayComponent) {
                made.sourceComponent = action.displayComponent;
            }
            root.insertItem(position, made);
        }
        entry.inMenu = true;
        return true;
    }

    // Makes the object of an entry. It belongs to the menu (an item to its
    // list, which a graphical object needs as parent), so whatever is kept
    // goes with the menu.
    function __make(entry, component) {
        const action = entry.action;
        let made = null;
        if (component === root.submenuComponent) {
            made = component.createObject(root, { parentAction: action });
            if (made) {
                // Bound, so that a kept submenu follows its action.
                made.title = Qt.binding(() => made.parentAction ? made.parentAction.text : "");
                made.actions = Qt.binding(() => made.parentAction instanceof Torvane.Action ? made.parentAction.children : []);
            }
        } else {
            const properties = { action: action };
            if (component === root.loaderDelegate) {
                properties.sourceComponent = action.displayComponent;
            }
            made = component.createObject(root.contentItem, properties);
        }
        if (!made) {
            console.warn("ActionsMenu: could not create the entry of", action.text);
            return false;
        }
        entry.made = made;
        entry.madeFrom = component;
        entry.isSubmenu = component === root.submenuComponent;
        return true;
    }

    // Gives an entry the kept object of its action, if there is one.
    function __adoptSpare(entry) {
        if (root.__spare.length === 0 || !entry.action) {
            return;
        }
        const index = root.__spare.findIndex(spare => spare.action === entry.action);
        if (index < 0) {
            return;
        }
        const spare = root.__spare[index];
        root.__spare.splice(index, 1);
        entry.made = spare.made;
        entry.madeFrom = spare.madeFrom;
        entry.isSubmenu = spare.isSubmenu;
    }

    function __dropSpare() {
        const spare = root.__spare;
        root.__spare = [];
        for (const kept of spare) {
            if (kept.made) {
                kept.made.destroy();
            }
        }
    }

    function __show() {
        root.__showing = true;
        root.__dropSpare();
        if (!actionsInstantiator.active) {
            // The entries are made the first time the menu opens.
            actionsInstantiator.active = true;
        }
        let position = 0;
        for (let i = 0; i < actionsInstantiator.count; ++i) {
            const entry = actionsInstantiator.objectAt(i);
            if (entry && !entry.inMenu && root.__putIn(entry, Math.min(position, root.count))) {
                ++position;
            } else if (entry && entry.inMenu) {
                ++position;
            }
        }
    }

    function __hide() {
        root.__showing = false;
        // From the last, so that no item moves before it is taken.
        for (let i = actionsInstantiator.count - 1; i >= 0; --i) {
            const entry = actionsInstantiator.objectAt(i);
            if (entry) {
                root.__takeOut(entry);
            }
        }
    }

    // Other ways in (a submenu opened from the keyboard highlights its first
    // enabled entry) may still land on a hidden entry: move on from it.
    onCurrentIndexChanged: {
        if (currentIndex >= 0 && !__isShown(itemAt(currentIndex))) {
            const from = currentIndex;
            if (!__moveCurrent(from + 1, 1) && !__moveCurrent(from - 1, -1)) {
                currentIndex = -1;
            }
        }
    }

    // Keys reach the list first when it has the focus (its own navigation
    // runs when it scrolls) and the popup when no entry has it.
    Component.onCompleted: {
        contentItem.Keys.pressed.connect(__navigate);
        if (contentItem.parent) {
            contentItem.parent.Keys.pressed.connect(__navigate);
        }
    }

    onVisibleChanged: {
        if (visible) {
            __show();
        } else {
            __hide();
        }
    }

    Instantiator {
        id: actionsInstantiator

        active: false

        delegate: QtObject {
            required property var modelData
            readonly property T.Action action: modelData instanceof T.Action ? modelData : null
            // The menu item or submenu made for the action, if any, and the
            // component it was made from.
            property QtObject made: null
            property Component madeFrom: null
            property bool isSubmenu: false
            // Whether made is in the menu now.
            property bool inMenu: false

            // A destroyed action takes its entry with it.
            onActionChanged: {
                if (!action) {
                    root.__drop(this);
                }
            }
        }

        onObjectAdded: (index, entry) => {
            root.__adoptSpare(entry);
            if (root.__showing) {
                root.__putIn(entry, root.__positionFor(index));
            }
        }

        onObjectRemoved: (index, entry) => {
            if (entry.made && entry.action) {
                root.__takeOut(entry);
                root.__spare.push({ action: entry.action, made: entry.made, madeFrom: entry.madeFrom, isSubmenu: entry.isSubmenu });
                entry.made = null;
            } else {
                root.__drop(entry);
            }
        }
    }

    onActionsChanged: __dropSpare()
}
