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
    // One plain record per action, in the list's order: the action, whether
    // it is a framework Action, the menu item or submenu made for it (if any)
    // with the component it was made from, and whether that is in the menu
    // now. Plain script objects, since the menu reads them for every entry
    // each time it opens and closes.
    property var __records: []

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

    // The four entry components, read once for a whole pass over the entries.
    function __components() {
        return {
            item: root.itemDelegate,
            separator: root.separatorDelegate,
            loader: root.loaderDelegate,
            submenu: root.submenuComponent
        };
    }

    // What the entry of a record's action looks like; null when it gets none.
    function __entryComponent(record, components) {
        if (!record.framework) {
            return components.item;
        }
        const action = record.action;
        if (action.children.length > 0) {
            return components.submenu;
        }
        if (action.separator) {
            return components.separator;
        }
        if (action.displayComponent) {
            return components.loader;
        }
        return components.item;
    }

    // The menu position of the entry of the action at index: the number of
    // entries of the earlier actions that are in the menu.
    function __positionFor(index) {
        const records = root.__records;
        let position = 0;
        for (let i = 0; i < index && i < records.length; ++i) {
            if (records[i].inMenu) {
                ++position;
            }
        }
        return Math.min(position, root.count);
    }

    // Destroys the object made for an entry, taking it out of the menu first.
    function __drop(record) {
        const made = record.made;
        if (!made) {
            return;
        }
        root.__takeOut(record);
        record.made = null;
        record.madeFrom = null;
        made.destroy();
    }

    // Takes the entry's object out of the menu without destroying it
    // (remove*() would destroy it).
    function __takeOut(record) {
        if (!record.inMenu) {
            return;
        }
        record.inMenu = false;
        const made = record.made;
        for (let i = root.count - 1; i >= 0; --i) {
            const item = root.itemAt(i);
            if (record.isSubmenu ? (item && item.subMenu === made) : item === made) {
                if (record.isSubmenu) {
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
    function __putIn(record, position, components) {
        const action = record.action;
        const component = action ? root.__entryComponent(record, components) : null;
        if (record.made && record.madeFrom !== component) {
            // The action changed kind (or the menu its components) since.
            root.__drop(record);
        }
        if (!component) {
            return false;
        }
        if (!record.made && !root.__make(record, component, components)) {
            return false;
        }
        const made = record.made;
        if (record.isSubmenu) {
            root.insertMenu(position, made);
            // The item that opens the submenu is the one at the insertion place.
            const item = root.itemAt(position);
            made.parentItem = item;
            if (item) {
                item.icon = action.icon;
            }
        } else {
            if (component === components.loader && made.sourceComponent !== action.displayComponent) {
                made.sourceComponent = action.displayComponent;
            }
            root.insertItem(position, made);
        }
        record.inMenu = true;
        return true;
    }

    // Makes the object of an entry. It belongs to the menu (an item to its
    // list, which a graphical object needs as parent), so whatever is kept
    // goes with the menu.
    function __make(record, component, components) {
        const action = record.action;
        let made = null;
        if (component === components.submenu) {
            made = component.createObject(root, { parentAction: action });
            if (made) {
                // Bound, so that a kept submenu follows its action.
                made.title = Qt.binding(() => made.parentAction ? made.parentAction.text : "");
                made.actions = Qt.binding(() => made.parentAction instanceof Torvane.Action ? made.parentAction.children : []);
            }
        } else {
            const properties = { action: action };
            if (component === components.loader) {
                properties.sourceComponent = action.displayComponent;
            }
            made = component.createObject(root.contentItem, properties);
        }
        if (!made) {
            console.warn("ActionsMenu: could not create the entry of", action.text);
            return false;
        }
        record.made = made;
        record.madeFrom = component;
        record.isSubmenu = component === components.submenu;
        return true;
    }

    // Gives a record the kept object of its action, if there is one.
    function __adoptSpare(record) {
        if (root.__spare.length === 0 || !record.action) {
            return;
        }
        const index = root.__spare.findIndex(spare => spare.action === record.action);
        if (index < 0) {
            return;
        }
        const spare = root.__spare[index];
        root.__spare.splice(index, 1);
        record.made = spare.made;
        record.madeFrom = spare.madeFrom;
        record.isSubmenu = spare.isSubmenu;
    }

    function __dropSpare() {
        const spare = root.__spare;
        if (spare.length === 0) {
            return;
        }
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
        const records = root.__records;
        const components = root.__components();
        let position = 0;
        for (let i = 0; i < records.length; ++i) {
            const record = records[i];
            if (record.inMenu) {
                ++position;
            } else if (!record.framework && record.made && record.madeFrom === components.item) {
                // A plain action's kept item: nothing about its kind can have changed.
                root.insertItem(Math.min(position, root.count), record.made);
                record.inMenu = true;
                ++position;
            } else if (root.__putIn(record, Math.min(position, root.count), components)) {
                ++position;
            }
        }
    }

    function __hide() {
        root.__showing = false;
        // From the last, so that no item moves before it is taken; the
        // entries are the menu's last items, in the records' order, so each
        // is normally found at once.
        const records = root.__records;
        let index = root.count - 1;
        for (let i = records.length - 1; i >= 0; --i) {
            const record = records[i];
            if (!record.inMenu) {
                continue;
            }
            const made = record.made;
            const item = index >= 0 ? root.itemAt(index) : null;
            if (item && (record.isSubmenu ? item.subMenu === made : item === made)) {
                record.inMenu = false;
                if (record.isSubmenu) {
                    root.takeMenu(index);
                } else {
                    root.takeItem(index);
                }
                --index;
            } else {
                root.__takeOut(record);
                index = root.count - 1;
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
            property var record: null

            // A destroyed action takes its entry with it.
            onActionChanged: {
                if (!action && record) {
                    root.__drop(record);
                    record.action = null;
                }
            }
        }

        onObjectAdded: (index, entry) => {
            const action = entry.action;
            const record = {
                action: action,
                framework: action instanceof Torvane.Action,
                made: null,
                madeFrom: null,
                isSubmenu: false,
                inMenu: false
            };
            entry.record = record;
            root.__records.splice(index, 0, record);
            root.__adoptSpare(record);
            if (root.__showing) {
                root.__putIn(record, root.__positionFor(index), root.__components());
            }
        }

        onObjectRemoved: (index, entry) => {
            const record = entry.record;
            const records = root.__records;
            const at = records.indexOf(record);
            if (at >= 0) {
                records.splice(at, 1);
            }
            if (!record) {
                return;
            }
            if (record.made && record.action) {
                root.__takeOut(record);
                root.__spare.push({ action: record.action, made: record.made, madeFrom: record.madeFrom, isSubmenu: record.isSubmenu });
                record.made = null;
            } else {
                root.__drop(record);
            }
        }
    }

    onActionsChanged: __dropSpare()
}
