import QtQuick
import QtQuick.Templates as T
import org.halvex.torvane

// The gallery's global drawer: its pages grouped by the number their file
// starts with. The basics and the components are sections, the pages about
// windows and page rows a submenu. On the desktop it is a sidebar that
// collapses to icons; on phones it slides in over the pages.
GlobalDrawer {
    id: drawer

    //! Every page as an action, in file order; each has a `page` URL.
    property list<T.Action> pageActions

    // The group a page file belongs to, by its number: 0x, 1x–4x, 5x and up.
    function __groupOf(action) {
        const name = action.page !== undefined ? action.page.toString().split("/").pop() : "";
        const number = parseInt(name, 10);
        if (isNaN(number) || number < 10) {
            return 0;
        }
        return number < 50 ? 1 : 2;
    }

    function __rebuild() {
        const groups = [[], [], []];
        for (let i = 0; i < pageActions.length; ++i) {
            groups[__groupOf(pageActions[i])].push(pageActions[i]);
        }
        // Children are assigned after creation: a list given at creation arrives broken.
        basics.children = groups[0];
        windows.children = groups[1];
        components.children = groups[2];
    }

    title: qsTr("Gallery")
    titleIcon: "applications-graphics"
    modal: Settings.isMobile
    collapsible: !Settings.isMobile

    actions: [
        Action {
            id: basics
            text: qsTr("Basics")
            icon.name: "applications-graphics"
            expandible: true
        },
        Action {
            id: windows
            text: qsTr("Windows and pages")
            icon.name: "window"
        },
        Action {
            id: components
            text: qsTr("Components")
            icon.name: "applications-other"
            expandible: true
        }
    ]

    onPageActionsChanged: __rebuild()
}
