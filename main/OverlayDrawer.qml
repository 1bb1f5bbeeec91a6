import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.halvex.torvane as Torvane
import org.halvex.torvane.platform
import org.halvex.torvane.primitives
import org.halvex.torvane.templates as TT
import org.halvex.torvane.templates.private as TP

/*!
 * The framework's drawer. Modal (the default), it slides over the content,
 * dims it and closes on Escape or a click outside; non-modal, it is an inline
 * sidebar that starts open, stays open and is set off by a line. It draws the
 * background, the handle's button and glyph, the separator and the edge shadow.
 */
TT.OverlayDrawer {
    id: root

    // Qt closes a popup on Escape only while it holds the active focus: a
    // modal drawer takes it while it is shown, and Qt gives it back to the
    // page beneath, or to the next popup that wants it, when it closes. A
    // closed drawer takes nothing.
    focus: modal
    modal: true
    drawerOpen: !modal
    closePolicy: modal ? T.Popup.CloseOnEscape | T.Popup.CloseOnReleaseOutside : T.Popup.NoAutoClose
    handleVisible: {
        const window = typeof applicationWindow === "function" ? applicationWindow() : null;
        return interactive && (modal || !drawerOpen) && (window ? window.controlsVisible : true);
    }
    interactive: true

    // Opened below a popup that holds the focus (a dialog over the window),
    // the drawer leaves the focus there: Escape closes the topmost popup
    // first, and Qt hands the focus down to this drawer once that one closes.
    property Item __focusBeforeOpening: null

    function __popupItemOf(item) {
        const overlay = T.Overlay.overlay;
        for (let node = item; node && overlay; node = node.parent) {
            if (node.parent === overlay) {
                return node;
            }
        }
        return null;
    }

    onAboutToShow: __focusBeforeOpening = contentItem && contentItem.Window.window ? contentItem.Window.window.activeFocusItem : null
    onActiveFocusChanged: {
        const before = __focusBeforeOpening;
        __focusBeforeOpening = null;
        if (!activeFocus || !before) {
            return;
        }
        const popupItem = __popupItemOf(before);
        if (popupItem && popupItem.visible && popupItem.z > z && popupItem !== background.parent) {
            before.forceActiveFocus();
        }
    }

    // A docked drawer moves only while dragged or animated.
    onPositionChanged: {
        if (!modal && !peeking && !animating && position !== 1) {
            position = 1;
        }
    }

    background: Rectangle {
        id: background

        // Lines and shadow are made the first time they can be seen, and kept:
        // the separator once the drawer is docked, the edge shadow once it
        // shows modal.
        property Item __separator: null
        property Item __shadow: null
        readonly property int __wanted: (root.modal ? 0 : 1) | (root.modal && root.visible ? 2 : 0)

        function __makeParts() {
            if ((__wanted & 1) && !__separator) {
                __separator = separatorComponent.createObject(background);
                __separator.segment = segmentComponent.createObject(background, { line: __separator });
            }
            if ((__wanted & 2) && !__shadow) {
                __shadow = shadowComponent.createObject(background);
            }
        }

        color: Theme.backgroundColor
        on__WantedChanged: __makeParts()
        Component.onCompleted: __makeParts()

        // The handle's glyph and button graphic, drawn inside the handle
        // wherever it is. Both load asynchronously, so creating a drawer does
        // not wait for its handle's pictures.
        Item {
            id: decoration

            // The drawer may have no handle yet, or none at all.
            readonly property TP.DrawerHandle drawerHandle: root.handle as TP.DrawerHandle
            readonly property bool handlePressed: !!drawerHandle && drawerHandle.pressed
            readonly property Item shownAnchor: drawerHandle && drawerHandle.handleAnchor && drawerHandle.handleAnchor.visible ? drawerHandle.handleAnchor : null

            parent: root.handle
            anchors.fill: parent
            // Over the handle's desktop button, which is made later.
            z: 1

            Loader {
                id: glyphLoader

                anchors.centerIn: parent
                width: Units.iconSizes.smallMedium
                height: width
                asynchronous: true
                // The button graphic's colours.
                Theme.inherit: false
                Theme.colorSet: decoration.shownAnchor ? decoration.shownAnchor.Theme.colorSet : Theme.Button
                Theme.backgroundColor: decoration.shownAnchor ? decoration.shownAnchor.Theme.backgroundColor : undefined
                Theme.textColor: decoration.shownAnchor ? decoration.shownAnchor.Theme.textColor : undefined

                source: {
                    if (!root.handle) {
                        return "";
                    }
                    let edge = root.edge;
                    if (TP.ApplicationDirection.rightToLeft) {
                        edge = edge === Qt.LeftEdge ? Qt.RightEdge : Qt.LeftEdge;
                    }
                    // An absent, null or empty source names no icon: the global and
                    // context drawers clear theirs to null.
                    const named = group => !!group && (!!group.name || (!!group.source && String(group.source) !== ""));
                    if (named(root.handleClosedIcon) && named(root.handleOpenIcon)) {
                        return Qt.resolvedUrl("templates/private/GenericDrawerIcon.qml");
                    }
                    if (edge === Qt.LeftEdge) {
                        return Qt.resolvedUrl("templates/private/MenuIcon.qml");
                    }
                    if (edge === Qt.RightEdge && root instanceof Torvane.ContextDrawer) {
                        return Qt.resolvedUrl("templates/private/ContextIcon.qml");
                    }
                    return "";
                }
                onLoaded: {
                    item.drawer = root;
                    item.color = Qt.binding(() => decoration.handlePressed ? glyphLoader.Theme.highlightedTextColor : glyphLoader.Theme.textColor);
                }
            }

            // Below the glyph.
            Loader {
                z: -1
                anchors.centerIn: parent
                active: !!root.handle
                asynchronous: true

                sourceComponent: ShadowedRectangle {
                    Theme.inherit: false
                    Theme.colorSet: decoration.shownAnchor ? decoration.shownAnchor.Theme.colorSet : Theme.Button
                    Theme.backgroundColor: decoration.shownAnchor ? decoration.shownAnchor.Theme.backgroundColor : undefined
                    Theme.textColor: decoration.shownAnchor ? decoration.shownAnchor.Theme.textColor : undefined

                    color: decoration.handlePressed ? Theme.highlightColor : Theme.backgroundColor
                    visible: !decoration.shownAnchor || decoration.handlePressed || (root.modal && root.position > 0)
                    shadow.color: decoration.handlePressed ? Qt.rgba(0, 0, 0, 0.6) : Qt.rgba(0, 0, 0, 0.4)
                    shadow.yOffset: 1
                    shadow.size: Units.gridUnit / 2
                    width: Units.iconSizes.smallMedium + 2 * Units.smallSpacing
                    height: width
                    radius: Units.cornerRadius

                    Behavior on color {
                        ColorAnimation {
                            duration: Units.longDuration
                            easing.type: Easing.InOutQuad
                        }
                    }
                }
            }
        }

        Component {
            id: separatorComponent

            Separator {
                property Item segment: null


                LayoutMirroring.enabled: false
                Theme.inherit: false
                Theme.colorSet: Theme.Header
                visible: !root.modal

                anchors {
                    top: root.edge === Qt.BottomEdge ? undefined : (root.edge === Qt.TopEdge ? parent.bottom : parent.top)
                    left: root.edge === Qt.RightEdge ? undefined : (root.edge === Qt.LeftEdge ? parent.right : parent.left)
                    right: root.edge === Qt.LeftEdge ? undefined : (root.edge === Qt.RightEdge ? parent.left : parent.right)
                    bottom: root.edge === Qt.TopEdge ? undefined : (root.edge === Qt.BottomEdge ? parent.top : parent.bottom)
                    topMargin: segment ? segment.height : 0
                }
            }
        }

        Component {
            id: segmentComponent

            Item {
                id: segmentedSeparator

                required property Item line

                readonly property bool shouldUseSegmentedStyle: {
                    if (root.edge !== Qt.LeftEdge && root.edge !== Qt.RightEdge) {
                        return false;
                    }
                    if (root.collapsed) {
                        return false;
                    }
                    // Derived drawers may declare a header; a plain drawer has none.
                    const header = root["header"];
                    if (header && (header instanceof T.ToolBar || header instanceof TT.AbstractApplicationHeader)) {
                        return true;
                    }
                    const content = root.contentItem;
                    return content instanceof ColumnLayout && content.children.length > 0 && content.children[0] instanceof T.ToolBar;
                }

                anchors {
                    top: parent.top
                    left: line.left
                    right: line.right
                }
                visible: line.visible
                height: {
                    if ((root.edge !== Qt.LeftEdge && root.edge !== Qt.RightEdge) || typeof applicationWindow === "undefined") {
                        return 0;
                    }
                    const window = applicationWindow();
                    const toolBar = window && window.pageStack ? window.pageStack.globalToolBar : null;
                    return toolBar ? toolBar.preferredHeight : 0;
                }

                Separator {
                    LayoutMirroring.enabled: false
                    Theme.inherit: false
                    Theme.colorSet: Theme.Header
                    anchors {
                        fill: parent
                        topMargin: segmentedSeparator.shouldUseSegmentedStyle ? Units.largeSpacing : 0
                        bottomMargin: segmentedSeparator.shouldUseSegmentedStyle ? Units.largeSpacing : 0
                    }

                    Behavior on anchors.topMargin {
                        NumberAnimation {
                            duration: Units.longDuration
                            easing.type: Easing.InOutQuad
                        }
                    }
                    Behavior on anchors.bottomMargin {
                        NumberAnimation {
                            duration: Units.longDuration
                            easing.type: Easing.InOutQuad
                        }
                    }
                }
            }
        }

        Component {
            id: shadowComponent

            EdgeShadow {
                z: -2
                visible: root.modal
                edge: root.edge
                // Fades in from nothing when made for a drawer already open.
                opacity: 0
                Component.onCompleted: opacity = Qt.binding(() => root.position === 0 ? 0 : 1)

                anchors {
                    right: root.edge === Qt.LeftEdge ? undefined : (root.edge === Qt.RightEdge ? parent.left : parent.right)
                    left: root.edge === Qt.RightEdge ? undefined : (root.edge === Qt.LeftEdge ? parent.right : parent.left)
                    top: root.edge === Qt.BottomEdge ? undefined : (root.edge === Qt.TopEdge ? parent.bottom : parent.top)
                    bottom: root.edge === Qt.TopEdge ? undefined : (root.edge === Qt.BottomEdge ? parent.top : parent.bottom)
                }

                Behavior on opacity {
                    NumberAnimation {
                        duration: Units.longDuration
                        easing.type: Easing.InOutQuad
                    }
                }
            }
        }
    }
}
