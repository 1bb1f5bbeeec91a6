import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import org.halvex.torvane
import org.halvex.torvane.platform
import org.halvex.torvane.templates as TT
import org.halvex.torvane.templates.private as TP

/*!
 * The strip across the top of a page row: navigation buttons, the menu button
 * of a global drawer used as a menu, the places where the drawer handles dock
 * and, in the breadcrumb style, the breadcrumb of the page titles.
 *
 * Created inside PageRow.qml, where `root` names the page row and
 * `globalToolBar` its style group.
 */
AbstractApplicationHeader {
    id: header

    //! Room the strip's buttons and left handle take from the page headers.
    readonly property int leftReservedSpace: (buttonsLayout.visible && buttonsLayout.__hasVisibleButton
                                              ? buttonsLayout.width + Units.smallSpacing : 0)
        + (leftHandleAnchor.visible ? leftHandleAnchor.width : 0)
        + (menuButton.visible ? menuButton.width : 0)
    //! Room the right handle takes from the page headers.
    readonly property int rightReservedSpace: rightHandleAnchor.visible ? rightHandleAnchor.width + Units.smallSpacing : 0
    readonly property alias leftHandleAnchor: leftHandleAnchor
    readonly property alias rightHandleAnchor: rightHandleAnchor

    //! Whether the page row shows its own row of pages rather than a layer.
    readonly property bool layerIsMainRow: {
        const current = root.layers ? root.layers.currentItem : null;
        return !!current && current.columnView !== undefined && current.columnView === root.columnView;
    }
    readonly property Item currentItem: layerIsMainRow ? root.columnView : (root.layers ? root.layers.currentItem : null)
    readonly property bool breadcrumbVisible: layerIsMainRow && breadcrumbLoader.active

    // The window, its page row and that row's toolbar; any of them may be
    // missing. Any window and any item as its page stack; any drawer, which is
    // used as a menu only when it has isMenu.
    readonly property var __window: typeof applicationWindow === "function" ? applicationWindow() : null
    readonly property var __windowPageRow: __window && __window.pageStack ? __window.pageStack : null
    readonly property var __globalDrawer: __window && __window.globalDrawer ? __window.globalDrawer : null
    readonly property Component __breadcrumbComponent: Qt.createComponent(Qt.resolvedUrl("BreadcrumbControl.qml"))

    function __shouldHandleAnchorBeVisible(handleAnchor, drawerProperty, itemProperty) {
        if (typeof applicationWindow !== "function") {
            return false;
        }
        const window = applicationWindow();
        if (!window) {
            return false;
        }
        const drawer = window[drawerProperty];
        if (!(drawer instanceof TT.OverlayDrawer) || !drawer.enabled || !drawer.handleVisible
                || !drawer.handle || drawer.handle.handleAnchor !== handleAnchor) {
            return false;
        }
        const item = root[itemProperty];
        const style = item && item.globalToolBarStyle !== undefined ? item.globalToolBarStyle : ApplicationHeaderStyle.None;
        return globalToolBar.canContainHandles || style === ApplicationHeaderStyle.ToolBar;
    }

    height: visible ? implicitHeight : 0
    minimumHeight: globalToolBar.minimumHeight
    preferredHeight: globalToolBar.preferredHeight
    maximumHeight: globalToolBar.maximumHeight
    separatorVisible: globalToolBar.separatorVisible
    Theme.colorSet: globalToolBar.colorSet

    // In the tool-bar and titles styles the page headers draw the bar: the
    // strip stays transparent over them.
    Binding {
        target: header.background
        property: "opacity"
        value: breadcrumbLoader.active ? 1 : 0
    }

    RowLayout {
        id: layout

        anchors {
            left: parent.left
            right: parent.right
        }
        height: parent.height
        spacing: 0

        // A nested page row's strip starts after the buttons of the window's strip.
        Item {
            visible: header.__windowPageRow !== root
            Layout.preferredWidth: header.__windowPageRow && header.__windowPageRow.globalToolBar
                ? header.__windowPageRow.globalToolBar.leftReservedSpace || 0 : 0
        }

        Item {
            id: leftHandleAnchor

            visible: header.__shouldHandleAnchorBeVisible(leftHandleAnchor, "globalDrawer", "leadingVisibleItem")
            Layout.preferredHeight: Math.max(backButton.implicitHeight, layout.height)
            Layout.preferredWidth: height
        }

        // The private directory holds another module's qmldir, so the tool
        // button is loaded by its file rather than imported from there.
        Loader {
            id: menuButton

            // Loader.item is a QtObject to qmllint; the loaded tool button has a menu.
            readonly property QtObject menu: item ? item.menu : null // qmllint disable type

            visible: !Settings.isMobile && !!header.__globalDrawer
                && header.__globalDrawer.isMenu !== undefined && header.__globalDrawer.isMenu === true
            Layout.preferredHeight: Math.min(backButton.implicitHeight, layout.height)
            Layout.preferredWidth: height
            Layout.leftMargin: Units.smallSpacing

            source: Qt.resolvedUrl("../PrivateActionToolButton.qml")

            onLoaded: {
                item.action = menuAction;
                item.showMenuArrow = false;
                item.icon.name = "open-menu-symbolic";
                item.Accessible.name = Qt.binding(() => menuAction.tooltip);
            }

            Action {
                id: menuAction

                children: header.__globalDrawer && header.__globalDrawer.actions ? header.__globalDrawer.actions : []
                // The button's state: a tool button leaves its action's own checked state alone.
                tooltip: menuButton.item && menuButton.item.checked ? qsTr("Close menu") : qsTr("Open menu") // qmllint disable type
            }

            // A drawer that leaves menu mode takes its menu along.
            Connections {
                target: header.__globalDrawer && header.__globalDrawer.isMenu !== undefined ? header.__globalDrawer : null
                ignoreUnknownSignals: true
                function onIsMenuChanged() {
                    if (!header.__globalDrawer.isMenu && menuButton.menu) {
                        menuButton.menu.dismiss();
                    }
                }
            }
        }

        RowLayout {
            id: buttonsLayout

            readonly property bool __hasVisibleButton: backButton.visible || forwardButton.visible

            visible: globalToolBar.actualStyle !== ApplicationHeaderStyle.None
                && (globalToolBar.showNavigationButtons !== ApplicationHeaderStyle.NoNavigationButtons
                    || (!!header.__windowPageRow && !!header.__windowPageRow.layers
                        && header.__windowPageRow.layers.depth > 1
                        && !(header.__windowPageRow.layers.currentItem instanceof PageRow)
                        && !header.layerIsMainRow))
            spacing: 0
            // As wide as its buttons: a nested layout would fill the width by default.
            Layout.fillWidth: false
            Layout.fillHeight: true
            Layout.preferredHeight: Math.max(backButton.visible ? backButton.implicitHeight : 0,
                                             forwardButton.visible ? forwardButton.implicitHeight : 0)
            Layout.leftMargin: leftHandleAnchor.visible ? Units.smallSpacing : 0
            Layout.maximumWidth: __hasVisibleButton ? Infinity : 0

            TP.BackButton {
                id: backButton

                Layout.leftMargin: leftHandleAnchor.visible ? 0 : Units.smallSpacing
                Layout.minimumWidth: implicitHeight
                Layout.minimumHeight: implicitHeight
                Layout.maximumHeight: buttonsLayout.height
            }

            TP.ForwardButton {
                id: forwardButton

                Layout.minimumWidth: implicitHeight
                Layout.minimumHeight: implicitHeight
                Layout.maximumHeight: buttonsLayout.height
            }
        }

        QQC2.ToolSeparator {
            // The strip's own row: in a row nested in a page, the window's
            // page stack is another row with a depth of its own.
            visible: (menuButton.visible || (buttonsLayout.visible && buttonsLayout.__hasVisibleButton))
                && header.breadcrumbVisible && root.depth > 1
        }

        Loader {
            id: breadcrumbLoader

            property PageRow pageRow: root

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: -1
            Layout.preferredHeight: -1

            // The breadcrumb is made by incubation; its component is compiled
            // at once and kept. A component still compiling when the loader
            // turns inactive again would start an incubation nothing owns,
            // left unfinished until the engine goes.
            asynchronous: true
            sourceComponent: header.__breadcrumbComponent
            active: globalToolBar.actualStyle === ApplicationHeaderStyle.Breadcrumb
                && !!header.currentItem
                && (header.currentItem.globalToolBarStyle === undefined
                    || header.currentItem.globalToolBarStyle !== ApplicationHeaderStyle.None)
        }

        Item {
            id: rightHandleAnchor

            visible: header.__shouldHandleAnchorBeVisible(rightHandleAnchor, "contextDrawer", "trailingVisibleItem")
            Layout.preferredHeight: Math.max(backButton.implicitHeight, layout.height)
            Layout.preferredWidth: height
        }
    }
}
