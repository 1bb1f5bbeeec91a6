import QtQuick
import QtQuick.Templates as T
import org.halvex.torvane as Torvane
import org.halvex.torvane.platform
import org.halvex.torvane.templates.private as P

/*!
 * Behaviour of every framework drawer: the open state the application writes,
 * peeking while the handle is dragged, the collapsed sidebar form, the size
 * rules tied to the window and the handle. It draws nothing but the dimmer.
 */
T.Drawer {
    id: root

    //! Open state; once the drawer has completed, writing it opens or closes the drawer.
    property bool drawerOpen: false
    //! Set by the handle while the user drags the drawer.
    property bool peeking: false
    readonly property bool animating: enterAnimation.animating || exitAnimation.animating || (!!internal.positionResetAnim && internal.positionResetAnim.running)
    property bool collapsible: false
    property bool collapsed: false
    property int collapsedSize: Units.iconSizes.medium

    readonly property P.IconPropertiesGroup handleOpenIcon: P.IconPropertiesGroup {
        source: root.edge === Qt.RightEdge ? "view-right-close" : "view-left-close"
    }
    property P.IconPropertiesGroup handleClosedIcon: P.IconPropertiesGroup {
        source: root.edge === Qt.RightEdge ? "view-right-new" : "view-left-new"
    }
    property string handleOpenToolTip: qsTr("Close drawer")
    property string handleClosedToolTip: qsTr("Open drawer")
    property bool handleVisible: {
        const window = internal.window();
        return window ? window.controlsVisible : true;
    }
    //! Made once the handle can show: a side drawer that is enabled and wants it; then kept.
    readonly property Item handle: internal.handleItem

    property QtObject __internal: QtObject {
        id: internal

        property bool completed: false
        property bool dimmed: root.modal
        property bool tearingDown: false

        property Item handleItem: null
        readonly property bool handleWanted: root.enabled && sideEdge && root.handleVisible
        readonly property Component handleComponent: Component {
            P.DrawerHandle {}
        }
        // Owns the handle, so that it goes with the drawer; the handle places
        // itself in the window.
        readonly property Item handleOwner: Item {}

        // A handle made after completion slides in as a shown handle does.
        function makeHandle(slideIn) {
            if (handleItem || !handleWanted) {
                return;
            }
            handleItem = handleComponent.createObject(handleOwner, { drawer: root, __arrived: !slideIn });
            if (slideIn) {
                handleItem.__arrived = true;
            }
        }

        onHandleWantedChanged: {
            if (completed) {
                makeHandle(true);
            }
        }
        // The settle after a drag: made when the first drag starts.
        property PositionReset positionResetAnim: null
        // Where the settle goes.
        readonly property real to: positionResetAnim ? positionResetAnim.to : (root.drawerOpen ? 1 : 0)

        function makePositionReset() {
            if (!positionResetAnim) {
                positionResetAnim = positionResetComponent.createObject(root);
            }
            return positionResetAnim;
        }

        readonly property Component positionResetComponent: Component {
            PositionReset {}
        }

        // The size rules below move from the expanded to the collapsed form
        // through this blend (0 expanded, 1 collapsed), animated after
        // completion; the animation is made the first time it runs.
        property real collapseBlend: root.collapsed ? 1 : 0
        property NumberAnimation collapseAnimation: null

        function animateCollapse() {
            if (!collapseAnimation) {
                collapseAnimation = collapseAnimationComponent.createObject(root);
            }
            collapseAnimation.stop();
            collapseAnimation.from = collapseBlend;
            collapseAnimation.to = root.collapsed ? 1 : 0;
            collapseAnimation.start();
        }

        readonly property Component collapseAnimationComponent: Component {
            NumberAnimation {
                target: internal
                property: "collapseBlend"
                duration: Units.longDuration
                easing.type: Easing.InOutQuad
            }
        }

        // Window rules for a side drawer's width or a top or bottom drawer's
        // height, in the expanded and the collapsed form.
        // A content item without an implicit width of its own (the default
        // one, holding a single plain child) is measured by its content.
        readonly property real contentRuleWidth: {
            const own = root.contentItem ? root.contentItem.implicitWidth : 0;
            return sane(own > 0 ? own : root.contentWidth, 0);
        }
        readonly property real expandedRule: sideEdge
            ? Math.min(contentRuleWidth, Math.round(0.8 * windowSize.width))
            : Math.min(root.contentHeight + root.topPadding + root.bottomPadding, Math.round(0.4 * windowSize.height))
        readonly property real collapsedRule: sideEdge
            ? Math.min(root.collapsedSize + root.leftPadding + root.rightPadding, Math.round(0.8 * windowSize.width))
            : Math.min(root.collapsedSize + root.topPadding + root.bottomPadding, Math.round(0.8 * windowSize.height))
        readonly property real ruledSize: collapseBlend === 0 ? expandedRule
            : (collapseBlend === 1 ? collapsedRule : expandedRule + (collapsedRule - expandedRule) * collapseBlend)

        readonly property bool sideEdge: root.edge === Qt.LeftEdge || root.edge === Qt.RightEdge

        // Size of the application window; without one the base rules apply
        // (content plus paddings, the parent's height).
        readonly property var windowSize: {
            const win = window();
            if (!win) {
                return { valid: false, width: 0, height: 0 };
            }
            const overlay = root.T.Overlay.overlay;
            return {
                valid: true,
                width: sane(win.width, overlay ? overlay.width : 0),
                height: sane(win.height, overlay ? overlay.height : 0)
            };
        }

        // A size that is not a number or negative counts as 0, an infinite
        // one as the given limit: the popup positioner never settles on
        // either, and would polish the window forever.
        function sane(value, limit) {
            if (!(value >= 0)) {
                return 0;
            }
            if (value === Infinity) {
                return limit >= 0 && limit !== Infinity ? limit : 0;
            }
            return value;
        }

        // Bad sizes written on the drawer itself go back to a sane value.
        function mendSize(name, limit) {
            const value = root[name];
            const mended = sane(value, limit);
            if (mended !== value) {
                console.warn("OverlayDrawer:", name, "of", value, "is not a valid size; using", mended);
                root[name] = mended;
            }
        }

        function window() {
            if (typeof applicationWindow !== "function") {
                return null;
            }
            return applicationWindow() || null;
        }

        // Deferred from an open-state change; a drawer destroyed meanwhile
        // takes this object with it, which drops the call.
        function restoreToolTip() {
            if (root.handle) {
                root.handle.displayToolTip = true;
            }
        }

        // A popup without a window cannot open; it waits for one.
        function hasWindow() {
            return !!root.T.Overlay.overlay;
        }

        // Fully open at once, without the enter animation.
        function showOpen() {
            if (!hasWindow()) {
                return;
            }
            root.enter.enabled = false;
            root.visible = true;
            root.position = 1;
            root.enter.enabled = true;
        }

        function propagateColorSet() {
            if (root.contentItem) {
                root.contentItem.Theme.colorSet = root.Theme.colorSet;
            }
            if (root.background) {
                root.background.Theme.colorSet = root.Theme.colorSet;
            }
        }
    }

    // The settle after a drag: slides the position to where the open state
    // now says, then records that state.
    component PositionReset: SequentialAnimation {
        property alias to: settle.to

        NumberAnimation {
            id: settle
            target: root
            property: "position"
            to: root.drawerOpen ? 1 : 0
            duration: Math.trunc(root.position * Units.longDuration)
        }
        ScriptAction {
            script: {
                root.drawerOpen = internal.to !== 0;
                // Settled closed after a drag: the popup is still shown from
                // peeking, and a shown modal drawer would keep blocking input.
                if (!root.drawerOpen && root.visible) {
                    root.close();
                }
            }
        }
    }

    interactive: modal
    z: Torvane.OverlayZStacking.z
    Theme.inherit: false
    Theme.colorSet: modal ? Theme.View : Theme.Window
    // Completion propagates the colour set the drawer settles on; the
    // changes while it is being made need no propagation of their own.
    Theme.onColorSetChanged: {
        if (internal.completed) {
            internal.propagateColorSet();
        }
    }

    leftPadding: Units.smallSpacing
    topPadding: Units.smallSpacing
    rightPadding: Units.smallSpacing
    bottomPadding: Units.smallSpacing

    y: modal ? 0 : (T.ApplicationWindow.menuBar ? T.ApplicationWindow.menuBar.height : 0)
                   + (T.ApplicationWindow.header ? T.ApplicationWindow.header.height : 0)
    height: {
        if (parent && internal.sideEdge) {
            const overlay = T.Overlay.overlay;
            const available = internal.sane(parent.height, overlay ? overlay.height : 0);
            if (modal) {
                return available;
            }
            return Math.max(0, available - y - (T.ApplicationWindow.footer ? T.ApplicationWindow.footer.height : 0));
        }
        return implicitHeight;
    }
    onWidthChanged: internal.mendSize("width", parent ? internal.sane(parent.width, 0) : 0)
    onHeightChanged: internal.mendSize("height", parent ? internal.sane(parent.height, 0) : 0)
    onLeftPaddingChanged: internal.mendSize("leftPadding", 0)
    onRightPaddingChanged: internal.mendSize("rightPadding", 0)
    onTopPaddingChanged: internal.mendSize("topPadding", 0)
    onBottomPaddingChanged: internal.mendSize("bottomPadding", 0)
    // A docked top or bottom drawer lies in the window's content; a window
    // that is not an application window has none, and the overlay serves.
    parent: modal || internal.sideEdge ? T.Overlay.overlay : (T.ApplicationWindow.contentItem || T.Overlay.overlay)

    edge: Qt.LeftEdge
    modal: true
    // Follows modal once the popup is back in the overlay (onModalChanged),
    // where its dimmer is stacked below it.
    dim: internal.dimmed
    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.35)
    }
    // Qt 6.4's qmllint types Qt.styleHints as a plain object.
    dragMargin: enabled && internal.sideEdge ? Math.min(Units.gridUnit, Qt.styleHints.startDragDistance) : 0 // qmllint disable type

    contentWidth: {
        if (contentItem && contentItem.implicitWidth > 0) {
            return contentItem.implicitWidth;
        }
        return contentChildren.length === 1 ? contentChildren[0].implicitWidth : 0;
    }
    contentHeight: {
        if (contentItem && contentItem.implicitHeight > 0) {
            return contentItem.implicitHeight;
        }
        return contentChildren.length === 1 ? contentChildren[0].implicitHeight : 0;
    }
    // Within an application window the window rules apply; without one, the
    // content plus the paddings.
    implicitWidth: {
        if (!internal.windowSize.valid) {
            return contentWidth + leftPadding + rightPadding;
        }
        return internal.sideEdge ? internal.ruledSize : internal.windowSize.width;
    }
    implicitHeight: {
        if (!internal.windowSize.valid) {
            return contentHeight + topPadding + bottomPadding;
        }
        return internal.sideEdge ? internal.windowSize.height : internal.ruledSize;
    }

    enter: Transition {
        SequentialAnimation {
            id: enterAnimation

            property bool animating: false

            ScriptAction {
                script: {
                    enterAnimation.animating = true;
                    // An exit cut short by this enter never reaches its last step.
                    exitAnimation.animating = false;
                    // In an application, a docked drawer lives beside the
                    // window content, not in the popup overlay above it: beside
                    // that of the window it is in, which is not the application
                    // window when it belongs to an application item in a window
                    // of its own.
                    const window = internal.window();
                    const overlay = window ? root.T.Overlay.overlay || window.overlay : null;
                    const popupItem = root.background ? root.background.parent : null;
                    if (!root.modal && popupItem && overlay && overlay.parent) {
                        popupItem.parent = overlay.parent;
                    }
                }
            }
            SmoothedAnimation {
                velocity: 5
            }
            ScriptAction {
                // Qt 6.4's qmllint checks a script value as a plain binding.
                script: enterAnimation.animating = false // qmllint disable type
            }
        }
    }
    exit: Transition {
        SequentialAnimation {
            id: exitAnimation

            property bool animating: false

            ScriptAction {
                // Qt 6.4's qmllint checks a script value as a plain binding.
                script: {
                    exitAnimation.animating = true; // qmllint disable type
                    enterAnimation.animating = false;
                }
            }
            SmoothedAnimation {
                velocity: 5
            }
            ScriptAction {
                // Qt 6.4's qmllint checks a script value as a plain binding.
                script: exitAnimation.animating = false // qmllint disable type
            }
        }
    }

    // A transition that is cut short or skipped leaves its flag behind.
    onOpened: exitAnimation.animating = false
    onClosed: {
        enterAnimation.animating = false;
        exitAnimation.animating = false;
    }

    onPositionChanged: {
        // Dragging the handle of a closed drawer shows it.
        if (peeking) {
            visible = true;
        }
    }
    onVisibleChanged: {
        if (peeking) {
            visible = true;
        } else if (!internal.tearingDown) {
            drawerOpen = visible;
        }
    }
    onPeekingChanged: {
        if (peeking) {
            internal.makePositionReset();
            enter.enabled = false;
            exit.enabled = false;
        } else {
            drawerOpen = position > 0.5;
            internal.makePositionReset().start();
            enter.enabled = true;
            exit.enabled = true;
        }
    }
    onDrawerOpenChanged: {
        if (!internal.completed) {
            return;
        }
        if (internal.positionResetAnim) {
            internal.positionResetAnim.stop();
        }
        if (drawerOpen) {
            // Opened once it has a window (see onParentChanged).
            if (internal.hasWindow()) {
                open();
            }
        } else {
            close();
        }
        // Qt 6.4's qmllint does not know Qt.callLater as a method.
        Qt.callLater(internal.restoreToolTip); // qmllint disable type
    }

    onCollapsedChanged: {
        if (Settings.isMobile && collapsed) {
            collapsed = false;
        }
        if (!internal.completed) {
            return;
        }
        if (collapsed && (!collapsible || modal)) {
            collapsed = false;
        }
        // Undone at once, the change leaves the blend where it was.
        if (internal.collapseBlend !== (collapsed ? 1 : 0) || (internal.collapseAnimation && internal.collapseAnimation.running)) {
            internal.animateCollapse();
        }
    }
    onCollapsibleChanged: {
        if (Settings.isMobile && collapsible) {
            collapsible = false;
        }
        if (!internal.completed) {
            return;
        }
        if (!collapsible) {
            collapsed = false;
        } else if (modal) {
            collapsible = false;
        }
    }
    onModalChanged: {
        // A shown docked drawer lives beside the window content; made modal, it
        // goes back into the overlay before its dimmer is stacked below it there.
        if (modal && visible) {
            const popupItem = background ? background.parent : null;
            if (popupItem && T.Overlay.overlay && popupItem.parent !== T.Overlay.overlay) {
                popupItem.parent = T.Overlay.overlay;
            }
        }
        internal.dimmed = modal;
        if (internal.completed && modal) {
            collapsible = false;
        }
    }

    // Declared open while it had no window to open in (an application item
    // that is not yet in a window): shown as at completion once it has one.
    onParentChanged: {
        if (internal.completed && drawerOpen && !visible && !peeking && internal.hasWindow()) {
            internal.showOpen();
        }
    }

    // A shown drawer would hide itself while it is being torn down, running
    // its handlers and exit transition on a context that is already gone.
    Component.onDestruction: {
        internal.completed = false;
        // Nobody is left to hear it, and the bindings that follow the open
        // state would call into a window that is going too.
        internal.tearingDown = true;
        if (visible) {
            exit.enabled = false;
            visible = false;
        }
    }

    Component.onCompleted: {
        if (drawerOpen) {
            internal.showOpen();
        }
        internal.makeHandle(false);
        internal.completed = true;
        // From here on collapsing animates the blend.
        internal.collapseBlend = collapsed ? 1 : 0;
        internal.propagateColorSet();
    }
}
