import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.halvex.torvane

// The gallery is an application of the framework: each page file is shown in
// a framework Page pushed on the page row from the global drawer's list.
ApplicationWindow {
    id: window

    title: qsTr("Torvane Gallery")

    // Opens the page file at url as the only page after the home page.
    function showPage(url) {
        pageStack.pop(pageStack.get(0));
        pageStack.push(pageFrame, { source: url });
    }

    // "06-ToolBar.qml" reads "ToolBar" in the list.
    function labelOf(url) {
        const name = url.toString().split("/").pop().replace(/\.qml$/, "");
        return name.replace(/^[0-9]+-/, "").replace(/([a-z])([A-Z])/g, "$1 $2");
    }

    globalDrawer: GlobalDrawer {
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
            text: window.labelOf(page)
            onTriggered: window.showPage(page)
        }
    }

    Component.onCompleted: {
        const actions = [];
        for (const url of GalleryPages.urls) {
            actions.push(pageActionComponent.createObject(drawer, { page: url }));
        }
        drawer.actions = actions;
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

            title: pageItem && pageItem.title !== undefined ? pageItem.title : ""
            actions: pageItem && pageItem.actions !== undefined ? pageItem.actions : []

            Flickable {
                id: flickable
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
        }
    }

    Component {
        id: homePage

        Page {
            title: window.title

            Flickable {
                id: homeFlickable
                anchors.fill: parent
                contentWidth: width
                contentHeight: homeContent.implicitHeight
                clip: true
                QQC2.ScrollBar.vertical: QQC2.ScrollBar {}

                ColumnLayout {
                    id: homeContent
                    width: homeFlickable.width
                    spacing: Units.largeSpacing

                    QQC2.Label {
                        Layout.fillWidth: true
                        text: qsTr("Qt Quick Controls style: %1").arg(Settings.style)
                        wrapMode: Text.Wrap
                        color: Theme.textColor
                    }
                    QQC2.Label {
                        Layout.fillWidth: true
                        text: Settings.isMobile ? qsTr("Mobile layout") : qsTr("Desktop layout")
                        color: Theme.disabledTextColor
                    }

                    Repeater {
                        model: drawer.actions

                        delegate: QQC2.Button {
                            required property var modelData
                            Layout.fillWidth: true
                            action: modelData
                        }
                    }
                }
            }
        }
    }
}
