import QtQuick
import QtQuick.Controls as QQC2
import org.halvex.torvane
import gallery

// The gallery is an application of the framework: the home page lists the
// pages in the groups of the global drawer; each page file is shown in a
// framework Page pushed on the page row after the home page.
ApplicationWindow {
    id: window

    //! The page shown after the home page: null on the home page.
    property var shownPage: null
    //! Whether the shown page's file loaded.
    readonly property bool shownPageLoaded: shownPage !== null && (shownPage.failed === undefined || !shownPage.failed)

    // Opens the page file at url as the only page after the home page.
    function showPage(url) {
        pageStack.pop(pageStack.get(0));
        if (PageCatalogue.entryOf(url).isPage) {
            shownPage = pageStack.push(url);
        } else {
            shownPage = pageStack.push(pageFrame, { source: url });
        }
    }

    // "44-ToolBar.qml" reads "Tool bars" in the lists.
    function labelOf(url) {
        return PageCatalogue.titleOf(url);
    }

    title: qsTr("Torvane Gallery")

    globalDrawer: GalleryDrawer {
        id: drawer
    }

    // The actions of the page in view: the top layer's, else the row's last visible page's.
    contextDrawer: ContextDrawer {
        actions: {
            const layers = window.pageStack.layers;
            const page = layers.depth > 1 ? layers.currentItem : window.pageStack.trailingVisibleItem;
            return page && page.actions !== undefined ? page.actions : [];
        }
    }

    pageStack.initialPage: homePage

    // One action per page file; the drawer lists them and so does the home page.
    Component {
        id: pageActionComponent
        Action {
            property url page
            text: PageCatalogue.titleOf(page)
            icon.name: PageCatalogue.entryOf(page).icon
            onTriggered: window.showPage(page)
        }
    }

    Component.onCompleted: {
        const actions = [];
        for (const url of GalleryPages.urls) {
            actions.push(pageActionComponent.createObject(drawer, { page: url }));
        }
        drawer.pageActions = actions;
    }

    // A page file inside a framework page: its title and actions show in the
    // page's header or footer, its content scrolls.
    Component {
        id: pageFrame

        Page {
            id: frame

            property url source
            // Any page file: its title and actions are optional.
            readonly property var pageItem: content.item
            readonly property bool failed: content.status === Loader.Error

            title: pageItem && pageItem.title !== undefined ? pageItem.title : PageCatalogue.titleOf(source)
            actions: pageItem && pageItem.actions !== undefined ? pageItem.actions : []

            Flickable {
                id: flickable
                // The gallery checks that pages fit this area.
                objectName: "galleryPageArea"
                anchors.fill: parent
                contentWidth: width
                contentHeight: content.height
                clip: true
                QQC2.ScrollBar.vertical: QQC2.ScrollBar {}

                Loader {
                    id: content
                    width: flickable.width
                    source: frame.source
                }
            }

            PlaceholderMessage {
                anchors.centerIn: parent
                width: parent.width - Units.gridUnit * 4
                visible: frame.failed
                icon.name: "dialog-error-symbolic"
                text: qsTr("This page did not load")
                explanation: qsTr("The reason is written to the console.")
            }
        }
    }

    // The pages of the gallery, in the groups of the drawer.
    Component {
        id: homePage

        Page {
            id: home

            title: window.title
            padding: 0

            ListModel {
                id: pageModel
            }

            Component.onCompleted: {
                for (const url of GalleryPages.urls) {
                    const entry = PageCatalogue.entryOf(url);
                    pageModel.append({
                        url: url.toString(),
                        title: entry.title,
                        subtitle: entry.subtitle,
                        iconName: entry.icon,
                        group: PageCatalogue.groups[PageCatalogue.groupOf(url)].title
                    });
                }
            }

            ListView {
                id: pageList

                anchors.fill: parent
                clip: true
                model: pageModel
                QQC2.ScrollBar.vertical: QQC2.ScrollBar {}

                header: QQC2.Label {
                    width: ListView.view.width
                    padding: Units.largeSpacing
                    wrapMode: Text.Wrap
                    color: Theme.disabledTextColor
                    text: qsTr("%1 style, %2").arg(Settings.style)
                        .arg(Settings.isMobile ? qsTr("mobile layout") : qsTr("desktop layout"))
                }

                section.property: "group"
                section.delegate: ListSectionHeader {
                    required property string section
                    width: ListView.view.width
                    text: section
                }

                delegate: SubtitleDelegate {
                    required property string url
                    required property string title
                    required property string iconName
                    // The role is the subtitle the delegate shows.
                    required subtitle

                    width: ListView.view.width
                    text: title
                    icon.name: iconName
                    onClicked: window.showPage(url)
                }
            }
        }
    }
}
