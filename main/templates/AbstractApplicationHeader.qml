import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.halvex.torvane
import org.halvex.torvane.templates as TorvaneTemplates
import org.halvex.torvane.templates.private as TP

/*!
 * The behaviour of every application header: a bar that shrinks and grows while
 * the user drags the current page with a finger, follows the window controls and
 * the current page, and shares one height with every other header alive.
 *
 * Whatever is declared inside a header goes into its content item, centred
 * vertically.
 */
Item {
    id: root

    //! Height the header settles to when it hides on scrolling; 0 hides it completely.
    property int minimumHeight: 0
    //! Normal height: the tallest content plus the vertical paddings.
    property int preferredHeight: {
        let tallest = 0;
        const children = mainItem.children;
        for (let i = 0; i < children.length; ++i) {
            tallest = Math.max(tallest, children[i].implicitHeight);
        }
        return Math.trunc(tallest + topPadding + bottomPadding);
    }
    property int maximumHeight: Units.gridUnit * 3
    //! ToolBar.Footer makes the header slide downwards.
    property int position: T.ToolBar.Header

    //! The page row whose current page drives the header.
    // __appWindow is a QtObject to qmllint; the window or item has a pageStack.
    property PageRow pageRow: __appWindow && __appWindow.pageStack ? __appWindow.pageStack as PageRow : null // qmllint disable type
    //! The page whose scrolling drives the header; a current item that is not a Page counts as none.
    property Page page: pageRow && pageRow.currentItem ? pageRow.currentItem as Page : null

    default property alias contentItem: mainItem.data
    //! Bottom of the visible part of the bar, in the header's coordinates.
    readonly property int paintedHeight: headerItem.y + headerItem.height - 1

    property int leftPadding: 0
    property int topPadding: 0
    property int rightPadding: 0
    property int bottomPadding: 0

    property bool separatorVisible: true
    property bool hideWhenTouchScrolling: pageRow && pageRow.globalToolBar ? pageRow.globalToolBar.hideWhenTouchScrolling : false
    property Item background

    // A window or an item, so typed by what both are; the members read
    // through it (pageStack, controlsVisible, wideScreen) are unknown to
    // qmllint, and those lines say so.
    property QtObject __appWindow: typeof applicationWindow === "function" ? applicationWindow() : null

    // Where the window's controls are hidden the header stays collapsed,
    // whatever else asks it to come back. __appWindow is a QtObject to qmllint.
    readonly property bool __controlsHidden: !!__appWindow && __appWindow.controlsVisible === false // qmllint disable type

    function __animateTo(target: real) {
        heightAnim.from = root.implicitHeight;
        heightAnim.to = target;
        heightAnim.restart();
    }

    z: 90
    implicitHeight: preferredHeight
    height: Layout.preferredHeight
    opacity: height > 0 ? 1 : 0

    LayoutMirroring.enabled: TP.ApplicationDirection.rightToLeft
    LayoutMirroring.childrenInherit: true
    Theme.inherit: true

    onMinimumHeightChanged: implicitHeight = __controlsHidden ? 0 : preferredHeight
    onPreferredHeightChanged: implicitHeight = __controlsHidden ? 0 : preferredHeight

    onBackgroundChanged: {
        if (!background) {
            return;
        }
        background.z = -1;
        background.parent = headerItem;
        background.anchors.fill = headerItem;
    }

    // Qt 6.4's qmllint does not match a list property with a list (copy or push).
    Component.onCompleted: TorvaneTemplates.AppHeaderSizeGroup.items.push(root) // qmllint disable type

    Connections {
        target: root.__appWindow
        ignoreUnknownSignals: true
        function onControlsVisibleChanged() {
            // __appWindow is a QtObject to qmllint; the window or item has controlsVisible.
            root.__animateTo(root.__appWindow.controlsVisible ? root.preferredHeight : 0); // qmllint disable type
        }
    }

    Connections {
        target: root.page ? root.page.ColumnView : null
        function onScrollIntention(event) {
            headerItem.scrollIntentHandler(event);
        }
    }

    Connections {
        target: root.page && root.page.globalToolBarItem ? root.page.globalToolBarItem : null
        enabled: target !== null
        function onImplicitHeightChanged() {
            if (!root.__controlsHidden) {
                root.implicitHeight = root.page.globalToolBarItem.implicitHeight;
            }
        }
    }

    Connections {
        target: root.pageRow
        ignoreUnknownSignals: true
        // A page's own header outside the row's viewport is not seen: idle
        // and settled where it belongs, it has nothing to animate, and
        // answering for the header of every page of a deep row would cost
        // each push the whole row.
        enabled: {
            const page = root.page;
            if (!page || page.globalToolBarItem !== root || !page.ColumnView.view || page.ColumnView.inViewport) {
                return true;
            }
            return heightAnim.running || root.implicitHeight !== (root.__controlsHidden ? 0 : root.preferredHeight);
        }
        function onCurrentItemChanged() {
            if (root.page) {
                root.__animateTo(root.__controlsHidden ? 0 : root.preferredHeight);
            }
        }
    }

    NumberAnimation {
        id: heightAnim
        objectName: "heightAnim"
        target: root
        property: "implicitHeight"
        duration: Units.longDuration
        easing.type: Easing.InOutQuad
    }

    Item {
        id: headerItem

        // On mobile the bar keeps its full height and slides out past the
        // opposite edge as the header shrinks; elsewhere it fills the header.
        anchors {
            left: parent.left
            right: parent.right
            bottom: !Settings.isMobile || root.position === T.ToolBar.Header ? parent.bottom : undefined
            top: !Settings.isMobile || root.position === T.ToolBar.Footer ? parent.top : undefined
        }
        height: Math.max(root.height, root.minimumHeight > 0 ? root.minimumHeight : root.preferredHeight)

        // Scene y of the column view at the previous scroll intention.
        property var __lastViewY

        function scrollIntentHandler(event) {
            if (!root.hideWhenTouchScrolling) {
                return;
            }
            if (root.pageRow && root.pageRow.globalToolBar
                    && root.pageRow.globalToolBar.actualStyle !== ApplicationHeaderStyle.Breadcrumb) {
                return;
            }
            const flickable = root.page ? root.page.flickable : null;
            if (!flickable || (flickable.atYBeginning && flickable.atYEnd)) {
                return;
            }
            // The movement comes in the column view's coordinates. Where the
            // header sits above the view in a layout (as a window's header
            // does), the view moves as the header changes height, and each
            // change would be offered back as a movement the other way: count
            // the pointer's movement in the scene instead.
            const view = root.page.ColumnView.view;
            const viewY = view ? view.mapToItem(null, 0, 0).y : 0;
            const viewMoved = slideResetTimer.running && __lastViewY !== undefined ? viewY - __lastViewY : 0;
            __lastViewY = viewY;
            const deltaY = event.delta.y + viewMoved;

            // The finger takes over from an animation still running, which
            // would otherwise write over the dragged height on its next step.
            heightAnim.stop();
            root.implicitHeight = Math.max(0, Math.min(root.preferredHeight, root.implicitHeight + deltaY));
            event.accepted = root.implicitHeight > 0 && root.implicitHeight < root.preferredHeight;
            slideResetTimer.restart();
            // A list laid out from the bottom scrolls the other way round.
            if (flickable instanceof ListView && flickable.verticalLayoutDirection === ListView.BottomToTop) {
                flickable.contentY -= deltaY;
            }
        }

        Timer {
            id: slideResetTimer
            objectName: "slideResetTimer"
            interval: 500
            onTriggered: {
                const wide = root.pageRow ? root.pageRow.wideMode
                                          : (root.__appWindow ? !!root.__appWindow.wideScreen : false);
                if (wide || !Settings.isMobile) {
                    return;
                }
                const half = root.minimumHeight + (root.preferredHeight - root.minimumHeight) / 2;
                root.__animateTo(root.height > half ? root.preferredHeight : root.minimumHeight);
            }
        }

        Item {
            id: mainItem

            anchors {
                fill: parent
                topMargin: root.topPadding
                leftMargin: root.leftPadding
                rightMargin: root.rightPadding
                bottomMargin: root.bottomPadding
            }
            clip: childrenRect.width > width

            onChildrenChanged: {
                for (let i = 0; i < children.length; ++i) {
                    children[i].anchors.verticalCenter = verticalCenter;
                }
            }
        }
    }
}
