import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.halvex.torvane as Torvane

/*!
 * A menu built from a list of actions, with separators, custom display
 * components and submenus for actions that have children. Entries exist only
 * while the menu is visible: they are made each time it opens and destroyed
 * each time it closes.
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

    // Entries arrive in the order of the actions, from the first, each time
    // the menu opens: while they do, the next one goes after all those made
    // so far, without counting them again.
    property int __nextIndex: 0
    property int __madeInOrder: 0
    property int __liveEntries: 0

    // The menu position of the entry of the action at index: the number of
    // entries the earlier actions made. Inserting there keeps the menu in the
    // order of the actions whenever entries are made.
    function __positionFor(index) {
        if (index === root.__nextIndex) {
            return Math.min(root.__madeInOrder, root.count);
        }
        let position = 0;
        for (let i = 0; i < index; ++i) {
            const entry = actionsInstantiator.objectAt(i);
            if (entry && entry.made) {
                ++position;
            }
        }
        return Math.min(position, root.count);
    }

    // Makes the entry of one action at position in the menu; answers whether
    // it made one.
    function __makeEntry(entry, position) {
        const action = entry.action;
        if (!action) {
            return false;
        }
        const component = root.__entryComponent(action);
        if (!component) {
            return false;
        }
        if (component === root.submenuComponent) {
            const submenu = component.createObject(null, {
                parentAction: action,
                title: action.text,
                actions: action.children
            });
            if (!submenu) {
                console.warn("ActionsMenu: could not create the submenu of", action.text);
                return false;
            }
            root.insertMenu(position, submenu);
            // The item that opens the submenu is the one at the insertion place.
            const item = root.itemAt(position);
            submenu.parentItem = item;
            if (item) {
                item.icon = action.icon;
            }
            entry.isSubmenu = true;
            entry.made = submenu;
            return true;
        }
        const properties = { action: action };
        if (component === root.loaderDelegate) {
            properties.sourceComponent = action.displayComponent;
        }
        const item = component.createObject(null, properties);
        if (!item) {
            console.warn("ActionsMenu: could not create the entry of", action.text);
            return false;
        }
        root.insertItem(position, item);
        entry.made = item;
        return true;
    }

    Instantiator {
        id: actionsInstantiator

        active: root.visible

        delegate: QtObject {
            required property var modelData
            readonly property T.Action action: modelData instanceof T.Action ? modelData : null
            // The menu item or submenu made for the action, if any.
            property QtObject made: null
            property bool isSubmenu: false
        }

        onObjectAdded: (index, entry) => {
            ++root.__liveEntries;
            const position = root.__positionFor(index);
            const inOrder = index === root.__nextIndex;
            root.__nextIndex = inOrder ? index + 1 : -1;
            if (root.__makeEntry(entry, position) && inOrder) {
                ++root.__madeInOrder;
            }
        }

        onObjectRemoved: (index, entry) => {
            --root.__liveEntries;
            // Counting starts again from the first action once all entries are gone.
            root.__nextIndex = root.__liveEntries === 0 ? 0 : -1;
            if (root.__liveEntries === 0) {
                root.__madeInOrder = 0;
            }
            const made = entry.made;
            if (!made) {
                return;
            }
            entry.made = null;
            // take*() leaves the object alive (remove*() would destroy it), so
            // that it is destroyed once, here.
            if (entry.isSubmenu) {
                for (let i = 0; i < root.count; ++i) {
                    const item = root.itemAt(i);
                    if (item && item.subMenu === made) {
                        root.takeMenu(i);
                        break;
                    }
                }
            } else {
                for (let i = 0; i < root.count; ++i) {
                    if (root.itemAt(i) === made) {
                        root.takeItem(i);
                        break;
                    }
                }
            }
            made.destroy();
        }
    }
}
