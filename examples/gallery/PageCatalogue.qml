pragma Singleton
import QtQuick

// What the gallery says about its pages: the group a page belongs to, its
// title in the lists and a line on what it shows. Pages are grouped by the
// number their file starts with: 0 the basics, 1 to 3 windows and pages, 4
// and up the components.
QtObject {
    readonly property var groups: [
        { title: qsTr("Basics"), icon: "color-select-symbolic" },
        { title: qsTr("Windows and pages"), icon: "window-new-symbolic" },
        { title: qsTr("Components"), icon: "view-app-grid-symbolic" }
    ]

    // By page name: the file name without its number. A page whose file is a
    // framework page itself (isPage) is pushed as it is; the others are shown
    // in a scrolling page of the gallery.
    readonly property var pages: ({
        "Theme": { title: qsTr("Theme"), subtitle: qsTr("Colour sets and how items inherit them"), icon: "color-select-symbolic" },
        "Units": { title: qsTr("Units"), subtitle: qsTr("Spacings, durations and icon sizes"), icon: "preferences-desktop-display-symbolic" },
        "Icons": { title: qsTr("Icons"), subtitle: qsTr("Icons by name, from files and from image providers"), icon: "insert-image-symbolic" },
        "Helpers": { title: qsTr("Helpers"), subtitle: qsTr("Keyboard mnemonics, scene positions, popup stacking"), icon: "input-keyboard-symbolic" },
        "Scrolling": { title: qsTr("Scrolling"), subtitle: qsTr("Colours of an image, scrolling by wheel and keys"), icon: "input-mouse-symbolic" },
        "PageRow": { title: qsTr("Page row"), subtitle: qsTr("Pages pushed, popped and shown side by side"), icon: "view-dual-symbolic" },
        "Columns": { title: qsTr("Columns"), subtitle: qsTr("Columns that scroll and snap, one of them pinned"), icon: "view-paged-symbolic" },
        "PageActions": { title: qsTr("Page actions"), subtitle: qsTr("A page's actions in its header or footer"), icon: "view-more-symbolic" },
        "Refreshing": { title: qsTr("Pull to refresh"), subtitle: qsTr("A list pulled down to refresh it"), icon: "view-refresh-symbolic", isPage: true },
        "ScrollingForm": { title: qsTr("Scrolling form"), subtitle: qsTr("A long form in a scrollable page"), icon: "view-continuous-symbolic", isPage: true },
        "ApplicationItem": { title: qsTr("Application item"), subtitle: qsTr("A whole application in a window of its own"), icon: "window-new-symbolic" },
        "Drawers": { title: qsTr("Drawers"), subtitle: qsTr("A sidebar and two drawers of an application"), icon: "sidebar-show-symbolic" },
        "Notifications": { title: qsTr("Notifications"), subtitle: qsTr("Passive notifications, with and without an action"), icon: "dialog-information-symbolic" },
        "HiddenControls": { title: qsTr("Window controls"), subtitle: qsTr("The window's header and handles hidden and shown"), icon: "view-fullscreen-symbolic" },
        "DialogLayer": { title: qsTr("Dialog layers"), subtitle: qsTr("A page shown as a dialog, a layer or a window"), icon: "document-properties-symbolic" },
        "Cards": { title: qsTr("Cards"), subtitle: qsTr("Cards with banners, in a layout and in a list"), icon: "view-app-grid-symbolic" },
        "Delegates": { title: qsTr("List delegates"), subtitle: qsTr("List rows with a title, a subtitle and an icon"), icon: "view-list-symbolic" },
        "SwipeList": { title: qsTr("Swipe list items"), subtitle: qsTr("List rows with actions beside them or behind a handle"), icon: "edit-delete-symbolic" },
        "Forms": { title: qsTr("Forms"), subtitle: qsTr("Labels and fields lined up, in two forms as twins"), icon: "document-edit-symbolic" },
        "ToolBar": { title: qsTr("Tool bars"), subtitle: qsTr("Actions that fold into a menu when room runs out"), icon: "emblem-system-symbolic" },
        "Labels": { title: qsTr("Labels and links"), subtitle: qsTr("Link buttons, selectable text and section headers"), icon: "insert-link-symbolic" },
        "Lists": { title: qsTr("List helpers"), subtitle: qsTr("A list reordered by dragging, under an inline header"), icon: "format-justify-fill-symbolic" },
        "Dialogs": { title: qsTr("Dialogs and fields"), subtitle: qsTr("Dialogs, prompts and text fields with actions"), icon: "edit-find-symbolic" },
        "Messages": { title: qsTr("Messages, chips and tabs"), subtitle: qsTr("Inline messages, chips and a navigation tab bar"), icon: "mail-message-new-symbolic" },
        "About": { title: qsTr("About"), subtitle: qsTr("The gallery's about information"), icon: "help-about-symbolic" }
    })

    // "06-ToolBar.qml" is called "ToolBar".
    function nameOf(url) {
        return url.toString().split("/").pop().replace(/\.qml$/, "").replace(/^[0-9]+-/, "");
    }

    // The group of a page file, by the number it starts with.
    function groupOf(url) {
        const number = parseInt(url.toString().split("/").pop(), 10);
        if (isNaN(number) || number < 10) {
            return 0;
        }
        return number < 40 ? 1 : 2;
    }

    // A page this table does not know is still listed, under its file name.
    function entryOf(url) {
        const name = nameOf(url);
        const entry = pages[name];
        return entry !== undefined ? entry : { title: name.replace(/([a-z])([A-Z])/g, "$1 $2"), subtitle: "", icon: "x-office-document-symbolic", isPage: false };
    }

    function titleOf(url) {
        return entryOf(url).title;
    }
}
