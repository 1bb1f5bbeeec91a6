import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.halvex.torvane
import org.halvex.torvane.private as TorvanePrivate

/*!
 * A list delegate with actions at its trailing side. On desktops the actions
 * sit beside the content; with `alwaysVisibleActions` false they show while the
 * pointer hovers the item, and in tablet mode they hide behind the content and
 * a handle at the trailing edge slides the content aside to reveal them.
 *
 * The delegate's own swipe gesture stays off: the item moves its content itself,
 * from the handle or from an edge filter that the list's container may offer
 * (a `_swipeFilter` property on the list view's parent's parent, which also
 * gives the list as `flickableItem`).
 */
QQC2.SwipeDelegate {
    id: listItem

    //! Older name of hoverEnabled.
    property alias supportsMouseEvents: listItem.hoverEnabled
    //! Older name of hovered.
    property alias containsMouse: listItem.hovered
    property bool alternatingBackground: false
    //! The item is a section title.
    property bool sectionDelegate: false
    property bool separatorVisible: false
    property color backgroundColor: Theme.backgroundColor
    property color alternateBackgroundColor: Theme.alternateBackgroundColor
    property color activeBackgroundColor: Theme.highlightColor
    property color textColor: Theme.textColor
    property color activeTextColor: Theme.highlightedTextColor
    //! Some action is visible.
    readonly property alias actionsVisible: internal.hasVisibleActions
    //! Show the actions beside the content at all times rather than on hover or behind a handle.
    property bool alwaysVisibleActions: !Settings.isMobile
    property list<T.Action> actions
    //! Width of the handle or of the row of action buttons.
    readonly property alias overlayWidth: overlayLoader.width

    // Paddings as the layout needs them; applications must not replace them.
    readonly property int __padding: !alwaysVisibleActions && Settings.tabletMode ? Units.largeSpacing : Units.smallSpacing
    readonly property int __leftPadding: 2 * __padding + (mirrored ? overlayLoader.paddingOffset : 0)
    readonly property int __rightPadding: 2 * __padding + (mirrored ? 0 : overlayLoader.paddingOffset)
    readonly property bool __handleMode: !alwaysVisibleActions && Settings.tabletMode
    property bool __paddingWarned: false

    LayoutMirroring.childrenInherit: true

    hoverEnabled: true
    implicitWidth: contentItem ? implicitContentWidth : Units.gridUnit * 12
    width: parent ? parent.width : implicitWidth
    implicitHeight: Math.max(Units.gridUnit * 2, implicitContentHeight) + topPadding + bottomPadding

    padding: __padding
    leftPadding: __leftPadding
    rightPadding: __rightPadding
    topPadding: __padding
    bottomPadding: __padding

    contentItem: Item {}

    swipe {
        enabled: false
        // The delegate refuses a new side while it is swiped: an item leaving
        // tablet mode keeps its side until it has slid closed.
        right: (listItem.__handleMode || listItem.swipe.position !== 0) && !listItem.mirrored ? actionsBackgroundDelegate : null
        left: (listItem.__handleMode || listItem.swipe.position !== 0) && listItem.mirrored ? actionsBackgroundDelegate : null
    }

    // The delegate makes the revealed strip with no owner and leaves it behind
    // when it goes: dropping the side components here has it delete the strip.
    // It takes them only while closed, so close first, with the action area
    // held where it is: the row's buttons may already be gone.
    Component.onDestruction: {
        positionAnimation.stop();
        const area = internal.revealedArea;
        if (area) {
            area.x = area.x;
            area.width = area.width;
        }
        listItem.swipe.position = 0;
        listItem.swipe.right = null;
        listItem.swipe.left = null;
    }

    //! Slides the content to the swipe position `to`.
    function __slideTo(to) {
        // Set here rather than bound: most rows never slide.
        positionAnimation.target = listItem.swipe;
        positionAnimation.duration = Units.longDuration;
        positionAnimation.to = to;
        positionAnimation.restart();
    }

    NumberAnimation {
        id: positionAnimation

        property: "position"
        easing.type: Easing.InOutQuad
    }

    QtObject {
        id: internal

        //! The list this item is a delegate of, or the flickable it sits in.
        readonly property Flickable view: {
            if (listItem.ListView.view) {
                return listItem.ListView.view;
            }
            const parentItem = listItem.parent;
            if (!parentItem) {
                return null;
            }
            if (parentItem.ListView.view) {
                return parentItem.ListView.view;
            }
            return parentItem instanceof Flickable ? parentItem : null;
        }
        // The list's container offers _swipeFilter (and the filter its currentItem) by convention, not by type.
        readonly property QtObject swipeFilterItem: viewHasPropertySwipeFilter() && view.parent.parent._swipeFilter // qmllint disable type
            ? view.parent.parent._swipeFilter : null
        // Computed from the actions as they are now, so removing the last visible
        // action (or all of them) clears it.
        readonly property bool hasVisibleActions: {
            for (let i = 0; i < listItem.actions.length; ++i) {
                if (isActionVisible(listItem.actions[i])) {
                    return true;
                }
            }
            return false;
        }
        // The free part of the revealed strip, while the strip exists.
        property Item revealedArea: null

        readonly property bool edgeEnabled: swipeFilterItem !== null
            && (swipeFilterItem.currentItem === listItem // qmllint disable type
                || (listItem.parent !== null && swipeFilterItem.currentItem === listItem.parent))

        function isActionVisible(action) {
            return action instanceof Action ? action.visible : true;
        }

        // Only the list's container can hold the shared filter: no framework type offers one.
        function viewHasPropertySwipeFilter() {
            return view !== null && view.parent !== null && view.parent.parent !== null
                && "_swipeFilter" in view.parent.parent;
        }

        // The filter belongs to the list's container and must keep working
        // after the item that made it is gone, so it is made from a
        // component of the engine's, not of this item's.
        function createFilter() {
            const host = view.parent.parent;
            const component = TorvanePrivate.ComponentCache.component(Qt.resolvedUrl("private/SwipeItemEventFilter.qml"));
            if (!component || component.status !== Component.Ready) {
                console.warn("SwipeListItem: cannot make the edge filter:", component ? component.errorString() : "");
                return;
            }
            host._swipeFilter = component.createObject(host);
        }

        function viewFound() {
            if (listItem.alwaysVisibleActions || !Settings.tabletMode) {
                return;
            }
            if (viewHasPropertySwipeFilter() && !view.parent.parent._swipeFilter) { // qmllint disable type
                createFilter();
            }
        }

        onViewChanged: viewFound()
        // Another item took the edge: this one gives its actions back.
        onEdgeEnabledChanged: {
            if (!edgeEnabled) {
                listItem.__slideTo(0);
            }
        }
        Component.onCompleted: viewFound()
    }

    Connections {
        target: Settings

        function onTabletModeChanged() {
            // Every item closes when tablet mode goes off, with or without a filter.
            if (!Settings.tabletMode) {
                listItem.__slideTo(0);
            }
            if (!internal.viewHasPropertySwipeFilter()) {
                return;
            }
            const host = internal.view.parent.parent;
            if (Settings.tabletMode) {
                if (!internal.swipeFilterItem) {
                    internal.createFilter();
                }
            } else {
                // The first item to get here takes the filter away; the others find it gone.
                const filter = host._swipeFilter;
                if (filter) {
                    host._swipeFilter = null;
                    filter.destroy();
                }
            }
        }
    }

    // What the content slides aside to reveal in tablet mode: a darker strip
    // with shadows along the moved content, and above it the free part of the
    // strip holding the actions. All of it is made on the first slide, so a
    // closed row makes none of it.
    Component {
        id: actionsBackgroundDelegate

        Item {
            id: actionsBackground

            readonly property real backgroundX: listItem.background ? listItem.background.x : 0
            readonly property real backgroundWidth: listItem.background ? listItem.background.width : listItem.width

            anchors.fill: parent
            visible: listItem.swipe.position !== 0

            Rectangle {
                anchors.fill: parent
                color: Qt.darker(listItem.Theme.backgroundColor, revealedArea.pressed ? 1.1 : 1.05)
            }

            EdgeShadow {
                edge: Qt.TopEdge
                visible: actionsBackground.backgroundX !== 0
                anchors {
                    left: parent.left
                    right: parent.right
                    top: parent.top
                }
            }

            // Against the trailing edge of the moved content.
            EdgeShadow {
                edge: listItem.mirrored ? Qt.RightEdge : Qt.LeftEdge
                visible: actionsBackground.backgroundX !== 0
                x: listItem.mirrored ? actionsBackground.backgroundX - width
                                     : actionsBackground.backgroundX + actionsBackground.backgroundWidth
                anchors {
                    top: parent.top
                    bottom: parent.bottom
                }
            }

            // The part of the strip the moved content leaves free: a click
            // closes the item, and the action buttons sit here. It lies over
            // the item from outside it, since the delegate keeps every press
            // inside itself to itself while it is swiped (and snaps it fully
            // open on release).
            MouseArea {
                id: revealedArea

                readonly property Item revealedItem: actionsBackground
                readonly property real freeStart: listItem.mirrored ? 0
                    : Math.max(0, Math.min(listItem.width, actionsBackground.backgroundX + actionsBackground.backgroundWidth))
                readonly property real freeEnd: listItem.mirrored
                    ? Math.max(0, Math.min(listItem.width, actionsBackground.backgroundX)) : listItem.width

                parent: listItem.parent ? listItem.parent : listItem
                x: (parent === listItem ? 0 : listItem.x) + freeStart
                y: parent === listItem ? 0 : listItem.y
                z: listItem.z + 1
                width: freeEnd - freeStart
                height: listItem.height
                visible: listItem.__handleMode && listItem.swipe.position !== 0
                onClicked: listItem.__slideTo(0)
                Component.onCompleted: internal.revealedArea = revealedArea

                Loader {
                    // Sized by the row, which sets its own place at the trailing edge.
                    anchors {
                        right: parent.right
                        top: parent.top
                        bottom: parent.bottom
                    }
                    // Only a tablet-mode strip holds the row; elsewhere the overlay does.
                    active: listItem.__handleMode
                    sourceComponent: actionRowComponent
                }
            }
        }
    }

    // The row of action buttons, made where it shows: in the overlay beside
    // the content, or in the revealed strip in tablet mode.
    Component {
        id: actionRowComponent

        RowLayout {
            id: actionsLayout

            readonly property bool hasVisibleActions: listItem.actionsVisible

            LayoutMirroring.enabled: listItem.mirrored
            anchors {
                right: parent ? parent.right : undefined
                rightMargin: Units.smallSpacing
                top: parent ? parent.top : undefined
                bottom: parent ? parent.bottom : undefined
            }

            Repeater {
                model: listItem.actions

                QQC2.ToolButton {
                    id: actionButton

                    required property T.Action modelData
                    readonly property string toolTipText: modelData instanceof Action
                        ? modelData.tooltip : (modelData ? modelData.text : "")
                    // The attached tool tip is made and bound the first time it is wanted:
                    // most buttons are never hovered or pressed.
                    readonly property bool toolTipWanted: (Settings.tabletMode ? pressed : hovered) && toolTipText.length > 0
                    property bool toolTipBound: false

                    // An icon that resolves to nothing (no source, or a name no
                    // theme has) would leave an empty square: the text shows instead.
                    // The probe tries the name, or the source without a name; a
                    // second probe tries the source only once a name has failed.
                    readonly property bool iconMissing: {
                        const hasName = icon.name !== "";
                        const hasSource = String(icon.source) !== "";
                        if (!hasName && !hasSource) {
                            return true;
                        }
                        if (iconProbe.status !== Icon.Error) {
                            return false;
                        }
                        return !hasName || !hasSource || (sourceProbe.item !== null && sourceProbe.item.status === Icon.Error); // qmllint disable type
                    }

                    action: modelData
                    display: iconMissing ? T.AbstractButton.TextOnly : T.AbstractButton.IconOnly
                    visible: internal.isActionVisible(modelData)
                    onClicked: listItem.__slideTo(0)
                    onToolTipWantedChanged: {
                        if (toolTipWanted && !toolTipBound) {
                            toolTipBound = true;
                            QQC2.ToolTip.delay = Qt.binding(() => Units.toolTipDelay);
                            QQC2.ToolTip.text = Qt.binding(() => actionButton.toolTipText);
                            QQC2.ToolTip.visible = Qt.binding(() => actionButton.toolTipWanted);
                        }
                    }

                    Accessible.name: text
                    Accessible.description: modelData instanceof Action ? modelData.tooltip : ""

                    // Resolve the icon as the button would, unseen.
                    Icon {
                        id: iconProbe
                        width: actionButton.icon.width
                        height: actionButton.icon.height
                        visible: false
                        source: actionButton.icon.name !== "" ? actionButton.icon.name : actionButton.icon.source
                    }
                    Loader {
                        id: sourceProbe
                        active: actionButton.icon.name !== "" && String(actionButton.icon.source) !== ""
                            && iconProbe.status === Icon.Error
                        sourceComponent: Icon {
                            width: actionButton.icon.width
                            height: actionButton.icon.height
                            visible: false
                            source: actionButton.icon.source
                        }
                    }
                }
            }
        }
    }

    Loader {
        id: overlayLoader

        // How much wider the content's trailing padding is for the handle or the buttons.
        readonly property int paddingOffset: Math.trunc((visible ? width : 0) + Units.smallSpacing)

        // Checks the paddings each time the anchors are worked out: an application
        // that overrides them gets a warning and the item's own paddings back.
        function validate(want, defaultValue) {
            if (listItem.leftPadding !== listItem.__leftPadding || listItem.rightPadding !== listItem.__rightPadding) {
                // The paddings may just be catching up with a new offset: look again once bindings settle.
                // Qt 6.4's qmllint takes Qt.callLater for a plain property rather than a method.
                Qt.callLater(listItem.__checkPaddings); // qmllint disable type
                return defaultValue;
            }
            return want;
        }

        z: listItem.contentItem ? listItem.contentItem.z + 1 : 0
        LayoutMirroring.enabled: false
        width: item ? item.implicitWidth : 0 // qmllint disable type
        anchors {
            right: validate(listItem.mirrored ? undefined : (listItem.contentItem ? listItem.contentItem.right : undefined),
                            listItem.contentItem ? listItem.contentItem.right : undefined)
            rightMargin: validate(-paddingOffset, 0)
            left: validate(listItem.mirrored && listItem.contentItem ? listItem.contentItem.left : undefined, undefined)
            leftMargin: validate(-paddingOffset, 0)
            top: parent.top
            bottom: parent.bottom
        }

        // The handle in tablet mode, else the row of buttons beside the content.
        sourceComponent: listItem.__handleMode ? handleComponent : actionRowComponent
        asynchronous: listItem.__handleMode
        visible: listItem.actionsVisible && opacity > 0
        opacity: listItem.alwaysVisibleActions || Settings.tabletMode || listItem.hovered ? 1 : 0

        Behavior on opacity {
            OpacityAnimator {
                duration: Units.veryShortDuration
                easing.type: Easing.InOutQuad
            }
        }
    }

    // The handle beside the content in tablet mode: dragging or tapping it slides the item.
    Component {
        id: handleComponent

        MouseArea {
            id: dragButton

            //! The swipe position of a fully open item.
            readonly property real openPosition: listItem.width === 0 ? 0
                : (listItem.width - width - 2 * listItem.leftPadding) / listItem.width
            property real startX: 0
            property real lastPosition: 0
            property bool openIntention
            // The strip picks its item while it handles a press, too late for
            // that item to hear the press: taking the edge counts as one.
            readonly property bool edgeTaken: internal.edgeEnabled
            // What listens to the container's edge strip, made the first time
            // the strip takes this item: most rows are never taken.
            property QtObject edgeConnections: null
            onEdgeTakenChanged: {
                if (edgeTaken) {
                    listenToEdge();
                    handlePress();
                }
            }
            Component.onCompleted: {
                if (edgeTaken) {
                    listenToEdge();
                }
            }

            function listenToEdge() {
                if (!edgeConnections) {
                    edgeConnections = edgeConnectionsComponent.createObject(dragButton);
                }
            }

            function handlePress() {
                startX = dragButton.mapToItem(listItem, 0, 0).x;
            }

            function moveTo(position) {
                openIntention = listItem.mirrored ? position > lastPosition : position < lastPosition;
                lastPosition = position;
                positionAnimation.stop();
                listItem.swipe.position = position;
            }

            function handleRelease() {
                const open = listItem.mirrored ? openPosition : -openPosition;
                listItem.__slideTo(openIntention ? open : 0);
            }

            function handleClick() {
                if (Math.abs(dragButton.mapToItem(listItem, 0, 0).x - startX) > Qt.styleHints.startDragDistance) {
                    return;
                }
                const position = listItem.swipe.position;
                if (listItem.mirrored) {
                    listItem.__slideTo(position < 0.5 ? openPosition : 0);
                } else {
                    listItem.__slideTo(position > -0.5 ? -openPosition : 0);
                }
            }

            anchors.right: parent ? parent.right : undefined
            implicitWidth: Units.iconSizes.smallMedium
            preventStealing: true

            onPressed: handlePress()
            onPositionChanged: mouse => {
                const x = dragButton.mapToItem(listItem, mouse.x, mouse.y).x;
                if (listItem.mirrored) {
                    // An item without width has no position to follow.
                    if (listItem.width > 0) {
                        moveTo(Math.max(0, Math.min(openPosition, x / listItem.width)));
                    }
                } else {
                    const span = listItem.width - listItem.rightPadding;
                    if (span > 0) {
                        moveTo(Math.min(0, Math.max(-openPosition, x / span - 1)));
                    }
                }
            }
            onReleased: handleRelease()
            onClicked: handleClick()

            Icon {
                id: handleIcon
                anchors.fill: parent
                onStatusChanged: {
                    if (status === Icon.Error && !dragButton.fallbackDots) {
                        dragButton.fallbackDots = fallbackDotsComponent.createObject(dragButton);
                    }
                }
                selected: listItem.checked || (listItem.down && !listItem.checked && !listItem.sectionDelegate)
                source: {
                    const backgroundX = listItem.background ? listItem.background.x : 0;
                    const half = (listItem.background ? listItem.background.width : listItem.width) / 2;
                    if (backgroundX < -half) {
                        return "overflow-menu-right";
                    }
                    if (backgroundX < half) {
                        return listItem.mirrored ? "overflow-menu-right" : "overflow-menu-left";
                    }
                    return "overflow-menu-left";
                }
            }

            // Where no icon theme has the handle's icons: three dots, so the
            // handle never turns invisible. Made the first time they are needed.
            property Item fallbackDots: null

            Component {
                id: fallbackDotsComponent

                Column {
                    anchors.centerIn: parent
                    visible: handleIcon.status === Icon.Error
                    spacing: Math.max(1, Math.round(dragButton.width / 8))

                    Repeater {
                        model: 3

                        Rectangle {
                            width: Math.max(2, Math.round(dragButton.width / 6))
                            height: width
                            radius: width / 2
                            color: handleIcon.selected ? listItem.Theme.highlightedTextColor : listItem.Theme.textColor
                        }
                    }
                }
            }

            // The container's edge strip drives this item while the pointer is over it.
            Component {
                id: edgeConnectionsComponent

                Connections {
                    target: internal.edgeEnabled ? internal.swipeFilterItem : null

                    function onPeekChanged() {
                        if (!listItem.actionsVisible) {
                            return;
                        }
                        const peek = internal.swipeFilterItem.peek;
                        if (listItem.mirrored) {
                            dragButton.moveTo(Math.max(0, Math.min(dragButton.openPosition, peek)));
                        } else {
                            dragButton.moveTo(Math.min(0, Math.max(-dragButton.openPosition, -peek)));
                        }
                    }
                    function onPressed() {
                        dragButton.handlePress();
                    }
                    function onClicked() {
                        if (Math.abs(listItem.background ? listItem.background.x : 0) < Units.gridUnit) {
                            dragButton.handleClick();
                        }
                    }
                    function onReleased() {
                        dragButton.handleRelease();
                    }
                }
            }
        }
    }

    // Runs after the evaluation that saw the overridden paddings, never inside a binding.
    function __checkPaddings() {
        if (leftPadding === __leftPadding && rightPadding === __rightPadding) {
            return;
        }
        if (!__paddingWarned) {
            __paddingWarned = true;
            console.warn("Don't override the leftPadding or rightPadding on a SwipeListItem!\n"
                + "This makes it impossible for me to adjust my layout as I need to for various usecases.\n"
                + "I'll try to fix the mistake for you, but you should remove your overrides from your app's code entirely.\n"
                + "If I can't fix the paddings, I'll fall back to a default layout, but it'll be slightly incorrect and lacks\n"
                + "adaptations needed for touch screens and right-to-left languages, among other things.");
        }
        leftPadding = Qt.binding(() => listItem.__leftPadding);
        rightPadding = Qt.binding(() => listItem.__rightPadding);
    }
}
