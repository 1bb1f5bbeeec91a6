import QtQuick
import QtQuick.Templates as T
import org.halvex.torvane
import gallery

// The gallery's global drawer: its pages in the sections of PageCatalogue.
// On the desktop it is a sidebar that collapses to icons; on phones it slides
// in over the pages.
GlobalDrawer {
    id: drawer

    //! Every page as an action, in file order; each has a `page` URL.
    property list<T.Action> pageActions

    function __rebuild() {
        const groups = [[], [], []];
        for (let i = 0; i < pageActions.length; ++i) {
            groups[PageCatalogue.groupOf(pageActions[i].page)].push(pageActions[i]);
        }
        // Children are assigned after creation: a list given at creation arrives broken.
        basics.children = groups[0];
        windows.children = groups[1];
        components.children = groups[2];
    }

    title: qsTr("Gallery")
    titleIcon: "qrc:/gallery/images/torvane-gallery.svg"
    modal: Settings.isMobile
    collapsible: !Settings.isMobile

    // Each group is a section: a heading over the rows of its pages.
    actions: [
        Action {
            id: basics
            text: PageCatalogue.groups[0].title
            icon.name: PageCatalogue.groups[0].icon
            expandible: true
        },
        Action {
            id: windows
            text: PageCatalogue.groups[1].title
            icon.name: PageCatalogue.groups[1].icon
            expandible: true
        },
        Action {
            id: components
            text: PageCatalogue.groups[2].title
            icon.name: PageCatalogue.groups[2].icon
            expandible: true
        }
    ]

    onPageActionsChanged: __rebuild()
}
