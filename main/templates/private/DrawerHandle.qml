import QtQuick
import org.halvex.torvane
import org.halvex.torvane.platform
import QtQuick.Controls
import QtQuick.Templates as T

/*!
 * The button by which the user opens and closes a side drawer. It rides just
 * outside the drawer's visible edge, docked at the height of the global toolbar
 * or floating near the bottom of the window. A tap toggles the drawer, a drag
 * pulls it along; on a desktop an inner tool button takes clicks and Escape.
 */
MouseArea {
    id: root

    property bool displayToolTip: true
    // Typed by the Controls drawer: the drawer template creates this handle, and
    // the engine refuses a property typed by the template here as a cyclic
    // dependency between the two files. The template's own members are read by
    // name in the three marked properties below, which the rest of the file uses.
    property T.Drawer drawer
    readonly property T.Overlay overlay: drawer ? drawer.Overlay.overlay : null
    readonly property Item handleAnchor: {
        if (typeof applicationWindow === "undefined" || !drawer) {
            return null;
        }
        const window = applicationWindow();
        const toolBar = window && window.pageStack ? window.pageStack.globalToolBar : null;
        if (!toolBar) {
            return null;
        }
        const leading = (drawer.edge === Qt.LeftEdge && !drawer.mirrored) || (drawer.edge === Qt.RightEdge && drawer.mirrored);
        return leading ? toolBar.leftHandleAnchor : toolBar.rightHandleAnchor;
    }
    property int startX: 0
    property int mappedStartX: 0

    readonly property bool __anchorShown: !!handleAnchor && handleAnchor.visible
    // False while a handle made for a drawer that has just come to want one
    // waits to slide in.
    property bool __arrived: true
    readonly property bool __handleVisible: !!drawer && drawer.handleVisible // qmllint disable type
    readonly property bool __drawerOpen: !!drawer && drawer.drawerOpen // qmllint disable type
    readonly property string __toolTipText: !drawer ? "" : (__drawerOpen ? drawer.handleOpenToolTip : drawer.handleClosedToolTip) // qmllint disable type
    readonly property bool __shown: __handleVisible && __arrived
    readonly property bool __sideEdge: !!drawer && (drawer.edge === Qt.LeftEdge || drawer.edge === Qt.RightEdge)
    // The drawers of an application item embedded in a larger scene live in
    // the window's overlay, but the window's edges and toolbar are the host's:
    // a handle there would be drawn over the host's own chrome, so none is.
    readonly property bool __ownWindow: {
        if (typeof applicationWindow !== "function") {
            return true;
        }
        const app = applicationWindow();
        if (!(app instanceof Item)) {
            return true;
        }
        const window = app.Window.window;
        return !!window && !!app.parent && (app.parent === window.contentItem || app.parent === app.T.ApplicationWindow.contentItem);
    }

    function __toggleDrawer() {
        if (drawer) {
            drawer.drawerOpen = !__drawerOpen;
        }
    }

    parent: overlay ? overlay.parent : null
    z: overlay ? overlay.z + (drawer && drawer.modal && __drawerOpen ? 1 : -1) : 0
    preventStealing: true
    hoverEnabled: __anchorShown
    enabled: __handleVisible
    x: {
        if (!drawer) {
            return 0;
        }
        const visibleWidth = (drawer.background ? drawer.background.width : 0) * drawer.position;
        switch (drawer.edge) {
        case Qt.LeftEdge:
            return visibleWidth + Units.smallSpacing;
        case Qt.RightEdge:
            return (parent ? parent.width : 0) - visibleWidth - width - Units.smallSpacing;
        default:
            return 0;
        }
    }
    anchors.bottom: handleAnchor || !parent ? undefined : parent.bottom
    anchors.bottomMargin: {
        if (typeof applicationWindow === "undefined") {
            return undefined;
        }
        const window = applicationWindow();
        if (!window) {
            return undefined;
        }
        let margin = Units.smallSpacing;
        if (window.footer) {
            margin = window.footer.height + Units.smallSpacing;
        }
        const drawerParent = drawer ? drawer.parent : null;
        const shortDrawer = !!drawerParent && drawer.height < drawerParent.height;
        if (shortDrawer) {
            margin = drawerParent.height - drawer.height - drawer.y + Units.smallSpacing;
        }
        const stack = window.pageStack;
        const view = stack ? stack.contentItem : null;
        if (!view || typeof view.itemAt !== "function") {
            return margin;
        }
        let item = stack.layers && stack.layers.depth > 1
            ? stack.layers.currentItem
            : view.itemAt(view.contentX + x, 0);
        if (!item) {
            item = stack.lastItem;
        }
        const footer = item ? (item.page ? item.page.footer : item.footer) : null;
        if (footer && drawerParent && !shortDrawer) {
            margin += footer.height;
        }
        return margin;
    }
    visible: !!drawer && drawer.enabled && __sideEdge && __ownWindow && opacity > 0
    width: __anchorShown ? handleAnchor.width : Units.iconSizes.smallMedium + 2 * Units.smallSpacing
    height: __anchorShown ? handleAnchor.height : width
    opacity: __shown ? 1 : 0
    transform: Translate {
        id: translation
        x: root.__shown ? 0 : (root.drawer && root.drawer.edge === Qt.LeftEdge ? -root.width : root.width)

        Behavior on x {
            NumberAnimation {
                duration: Units.longDuration
                easing.type: root.__shown ? Easing.InQuad : Easing.OutQuad
            }
        }
    }

    ToolTip.visible: displayToolTip && containsMouse
    ToolTip.text: __toolTipText
    ToolTip.delay: Units.toolTipDelay

    Behavior on anchors.bottomMargin {
        NumberAnimation {
            duration: Units.shortDuration
            easing.type: Easing.InOutQuad
        }
    }
    Behavior on opacity {
        NumberAnimation {
            duration: Units.longDuration
            easing.type: Easing.InOutQuad
        }
    }

    Binding {
        target: root
        property: "y"
        value: root.handleAnchor ? root.handleAnchor.ScenePosition.y : 0
        when: !!root.handleAnchor
        restoreMode: Binding.RestoreBinding
    }

    onPressed: mouse => {
        drawer.peeking = true;
        startX = mouse.x;
        mappedStartX = mapToItem(parent, startX, 0).x;
    }
    onPositionChanged: mouse => {
        if (!pressed || !drawer) {
            return;
        }
        const pos = mapToItem(parent, mouse.x - startX, mouse.y);
        const contentWidth = drawer.contentItem ? drawer.contentItem.width : 0;
        if (contentWidth <= 0) {
            return;
        }
        switch (drawer.edge) {
        case Qt.LeftEdge:
            drawer.position = pos.x / contentWidth;
            break;
        case Qt.RightEdge:
            drawer.position = ((drawer.parent ? drawer.parent.width : 0) - pos.x - width) / contentWidth;
            break;
        default:
            break;
        }
    }
    onReleased: mouse => {
        drawer.peeking = false;
        if (Math.abs(mapToItem(parent, mouse.x, 0).x - mappedStartX) < Qt.styleHints.startDragDistance) {
            // The popup may still be shown from peeking although it counts as closed.
            if (!drawer.drawerOpen) {
                drawer.close();
            }
            drawer.drawerOpen = !drawer.drawerOpen;
        }
    }
    onCanceled: {
        if (drawer) {
            drawer.peeking = false;
        }
    }

    // The desktop button is made only once a desktop with a mouse needs it:
    // in tablet mode or with touch input the whole handle takes the presses.
    readonly property bool __desktop: !Settings.tabletMode && !Settings.hasTransientTouchInput
    property Item __button: null

    function __makeButton() {
        if (__button || !__desktop) {
            return;
        }
        __button = buttonComponent.createObject(root);
    }

    on__DesktopChanged: __makeButton()
    Component.onCompleted: __makeButton()

    Component {
        id: buttonComponent

        ToolButton {
            anchors.centerIn: parent
            width: parent.height - 1.5 * Units.smallSpacing
            height: width
            visible: root.__desktop

            Accessible.name: root.__toolTipText

            onClicked: {
                root.displayToolTip = false;
                Qt.callLater(root.__toggleDrawer);
            }
            Keys.onEscapePressed: event => {
                if (root.drawer && (root.drawer.closePolicy & T.Popup.CloseOnEscape)) {
                    root.drawer.drawerOpen = false;
                } else {
                    event.accepted = false;
                }
            }
        }
    }
}
