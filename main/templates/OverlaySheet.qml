import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.halvex.torvane
import org.halvex.torvane.platform
import org.halvex.torvane.primitives
import org.halvex.torvane.layouts

/*!
 * A non-modal panel over the page or window it belongs to: a header bar with a
 * title and an optional close button, a scrolling content area and an optional
 * footer that stays on screen. It dims the area it belongs to, slides and fades
 * in and out, can be dragged away with a finger, and closes on Escape, on a tap
 * beside it, on its close button and when the item it belongs to hides.
 *
 * Everything declared inside a sheet goes into its scrolling area. The looks
 * (the background) come from the public type.
 */
T.Popup {
    id: root

    //! Text of the default header, also its tool tip.
    property string title
    property bool showCloseButton: !Settings.isMobile
    //! Shown in the header bar; null leaves the bar to the close button.
    property Item header: Heading {
        level: 2
        text: root.title
        elide: Text.ElideRight
        T.ToolTip.visible: truncated && titleHoverHandler.hovered
        T.ToolTip.text: root.title

        HoverHandler {
            id: titleHoverHandler
        }
    }
    //! Shown under the content, always on screen.
    property Item footer
    default property alias flickableContentData: scrollView.contentData

    // Whether the sheet shows its own content area. A sheet whose contentItem
    // was replaced shows the replacement under the header bar instead. Kept
    // up to date by the change handler: reading contentItem from a binding
    // could create it in the middle of that binding.
    property bool __ownContent: true
    property Item __replacement: null

    // The size-hint item's implicit height, followed through its change signal.
    // Text that wraps lays itself out again when its height is read after a new
    // width, and announces the new height at once: read from the geometry
    // binding, that would make the binding depend on itself.
    property real __hintImplicitHeight: 0
    // Its height, the last resort of the geometry, followed the same way. The
    // sheet sets that height itself (a list's height is the sheet's less the
    // bars), and a binding that has read an item's height once stays bound to
    // it: the list's next resize, made while the geometry is being written,
    // would re-enter the geometry binding.
    property real __hintHeight: 0
    readonly property Item __sizeHint: __ownContent ? scrollView.itemForSizeHints : __replacement
    on__SizeHintChanged: {
        __hintImplicitHeight = __sizeHint ? __sizeHint.implicitHeight : 0;
        __hintHeight = __sizeHint ? __sizeHint.height : 0;
    }

    // A size no item can have (infinite, not a number, negative) counts as the
    // nearest one it can: the limit for an infinite size, else 0. A popup
    // placed by an infinite size is polished again on every frame.
    function __sane(value, limit) {
        if (value >= 0 && value < Infinity) {
            return value;
        }
        return value === Infinity && limit >= 0 && limit < Infinity ? limit : 0;
    }
    function __finite(value) {
        return isFinite(value) ? value : 0;
    }

    // The parent's size, or the window's where the parent's is infinite.
    readonly property real __parentWidth: parent ? __sane(parent.width, parent.Window.width) : 0
    readonly property real __parentHeight: parent ? __sane(parent.height, parent.Window.height) : 0
    // Layouts pass through negative sizes on their way: only an infinite
    // size is worth a word.
    readonly property bool __parentSizeFinite: !parent || (isFinite(parent.width) && isFinite(parent.height))
    on__ParentSizeFiniteChanged: {
        if (!__parentSizeFinite) {
            console.warn("OverlaySheet: the parent's size " + parent.width + " × " + parent.height
                         + " is no size; using " + __sane(parent.width, parent.Window.width)
                         + " × " + __sane(parent.height, parent.Window.height));
        }
    }

    // The sheet's own size, when an application sets one that is no size.
    function __checkOwnSize(name) {
        const value = root[name];
        if (__sane(value, -1) === value) {
            return;
        }
        const widthwise = name === "width";
        console.warn("OverlaySheet: " + name + " " + value + " is no size; using "
                     + (value === Infinity ? (widthwise ? "the parent's width" : "the room below the sheet's top") : "0"));
        if (value === Infinity) {
            root[name] = widthwise ? Qt.binding(() => root.__parentWidth)
                                   : Qt.binding(() => Math.max(0, root.__parentHeight - root.y));
        } else {
            root[name] = 0;
        }
    }
    onWidthChanged: __checkOwnSize("width")
    onHeightChanged: __checkOwnSize("height")

    // y and implicitHeight from one evaluation: both come from the content's
    // uncapped height, so neither reads the other.
    readonly property var __geometry: {
        const sheetParent = parent;
        const visualParent = sheetHandler.visualParent;
        const parentHeight = __parentHeight;
        const top = visualParent ? __sane(visualParent.y, parentHeight) : 0;
        const minimumTop = 3 * Units.gridUnit;
        const hint = __sizeHint;
        if (!hint) {
            if (!sheetParent) {
                return { y: 0, height: 0 };
            }
            const y = Math.round(Math.max(top, minimumTop));
            // A parent shorter than the minimum top leaves no room, not less.
            return { y: y, height: Math.max(0, parentHeight - y) };
        }
        let h = 0;
        if (__ownContent) {
            const preferred = hint.Layout.preferredHeight;
            if (preferred > 0) {
                h = preferred;
            } else if (__hintImplicitHeight > 0) {
                h = __hintImplicitHeight + 2 * Units.largeSpacing;
            } else if (hint instanceof Flickable && hint.contentHeight > 0) {
                h = hint.contentHeight + 2 * Units.largeSpacing;
            } else {
                h = __hintHeight;
            }
            h += headerItem.implicitHeight + footerParent.implicitHeight;
        } else {
            const preferred = hint.Layout.preferredHeight;
            h = preferred > 0 ? preferred : __hintImplicitHeight;
        }
        h = __sane(h, parentHeight) + __sane(topPadding, parentHeight) + __sane(bottomPadding, parentHeight);
        if (!sheetParent) {
            return { y: 0, height: h };
        }
        const y = Math.round(Math.max(top, parentHeight / 2 - h / 2, minimumTop));
        return { y: y, height: Math.max(0, Math.min(h, parentHeight - y)) };
    }

    function __adoptContent() {
        const flickable = scrollView.contentItem;
        if (!flickable) {
            return;
        }
        scrollView.initialized = true;
        if (!(flickable instanceof Flickable)) {
            childWatcher.target = null;
            scrollView.itemForSizeHints = null;
            return;
        }
        flickable.boundsBehavior = Flickable.StopAtBounds;
        if (flickable instanceof ListView || flickable instanceof GridView) {
            childWatcher.target = null;
            scrollView.itemForSizeHints = flickable;
            return;
        }
        childWatcher.target = flickable.contentItem;
        __anchorChildren();
    }

    function __anchorChildren() {
        const holder = childWatcher.target;
        // The holder is any object with children (the item the content came from).
        const children = holder ? holder.children : []; // qmllint disable type
        for (let i = 0; i < children.length; ++i) {
            const child = children[i];
            child.anchors.margins = Units.largeSpacing;
            child.anchors.top = holder.top;
            child.anchors.left = holder.left;
            child.anchors.right = holder.right;
        }
        scrollView.itemForSizeHints = children.length > 0 ? children[0] : null;
    }

    function __scrollToStart() {
        const flickable = scrollView.initialized ? scrollView.contentItem : null;
        if (flickable instanceof Flickable) {
            flickable.contentY = flickable.originY - flickable.topMargin;
        }
    }

    // A replacement content item sits in the popup's own item: the header bar
    // goes there too, above it, and comes back when the content area returns.
    function __placeHeader() {
        const item = contentItem;
        __ownContent = !item || item === contentArea;
        __replacement = __ownContent ? null : item;
        if (__ownContent) {
            if (headerItem.parent !== mainLayout) {
                // Its Layout.row puts it back on top: QML cannot restack items.
                headerItem.parent = mainLayout;
            }
        } else if (item.parent) {
            headerItem.parent = item.parent;
            headerItem.x = 0;
            headerItem.y = 0;
        }
    }

    OverlayZStacking.layer: OverlayZStacking.FullScreen
    z: OverlayZStacking.z

    Theme.colorSet: Theme.View
    Theme.inherit: false

    modal: false
    dim: true
    closePolicy: T.Popup.CloseOnEscape
    // Qt closes a popup on Escape only while it has the active focus: the sheet
    // takes it when it opens and gives it back when it closes.
    focus: true

    leftInset: -1
    rightInset: -1
    topInset: -1
    bottomInset: -1

    topPadding: !__ownContent && headerItem.visible ? headerItem.implicitHeight : 0

    x: parent ? Math.round(__parentWidth / 2 - __sane(width, __parentWidth) / 2) : 0
    y: __geometry.y
    implicitWidth: {
        const available = __parentWidth;
        const hint = __sizeHint;
        if (!hint) {
            return available;
        }
        if (hint.Layout.preferredWidth > 0) {
            return Math.min(available, hint.Layout.preferredWidth);
        }
        if (hint.implicitWidth > 0) {
            return Math.min(available, hint.implicitWidth);
        }
        return available;
    }
    implicitHeight: __geometry.height
    // Bound rather than left to follow: a popup without a width or height of its
    // own is shrunk to fit the window when it grows, before its new x arrives.
    width: implicitWidth
    height: implicitHeight

    onContentItemChanged: __placeHeader()
    onVisibleChanged: __scrollToStart()
    onAboutToHide: {
        // Leave in the direction the sheet was dragged, downwards by default.
        const from = translation.y;
        exitSlide.from = from;
        exitSlide.to = from >= 0 ? from + 5 * Units.gridUnit : from - 5 * Units.gridUnit;
    }

    enter: Transition {
        ParallelAnimation {
            NumberAnimation {
                property: "opacity"
                from: 0
                to: 1
                easing.type: Easing.InOutQuad
                duration: Units.longDuration
            }
            NumberAnimation {
                target: translation
                property: "y"
                from: 5 * Units.gridUnit
                to: 0
                easing.type: Easing.InOutQuad
                duration: Units.longDuration
            }
        }
    }

    exit: Transition {
        ParallelAnimation {
            NumberAnimation {
                property: "opacity"
                from: 1
                to: 0
                easing.type: Easing.InOutQuad
                duration: Units.longDuration
            }
            NumberAnimation {
                id: exitSlide
                target: translation
                property: "y"
                easing.type: Easing.InOutQuad
                duration: Units.longDuration
            }
        }
    }

    // Dimmed but not modal: only the area the sheet belongs to darkens.
    T.Overlay.modeless: Item {
        Rectangle {
            readonly property Item visualParent: sheetHandler.visualParent

            x: visualParent ? root.__finite(visualParent.ScenePosition.x) : 0
            y: visualParent ? root.__finite(visualParent.ScenePosition.y) : 0
            width: visualParent ? root.__sane(visualParent.width, root.__parentWidth) : 0
            height: visualParent ? root.__sane(visualParent.height, root.__parentHeight) : 0
            color: Qt.rgba(0, 0, 0, 0.2)
        }

        Behavior on opacity {
            NumberAnimation {
                easing.type: Easing.InOutQuad
                duration: Units.longDuration
            }
        }
    }

    contentItem: __contentArea

    // Made whether or not the content item is replaced (as a content item it
    // would be skipped then), so that the parent watch and the header bar are
    // always there.
    readonly property Item __contentArea: MouseArea {
        id: contentArea

        property real scenePressY: 0
        property real lastY: 0
        property bool dragStarted: false

        implicitWidth: mainLayout.implicitWidth
        implicitHeight: mainLayout.implicitHeight

        Theme.colorSet: root.Theme.colorSet
        Theme.inherit: false

        // Sees what its children get without taking it from them.
        drag.filterChildren: true

        onPressed: mouse => {
            scenePressY = mapToItem(null, mouse.x, mouse.y).y;
            lastY = scenePressY;
            dragStarted = false;
        }
        onPositionChanged: mouse => {
            if (mouseDragBlocker.active) {
                return;
            }
            const current = mapToItem(null, mouse.x, mouse.y).y;
            if (dragStarted && current !== lastY) {
                translation.y += current - lastY;
            }
            if (Math.abs(current - scenePressY) > Qt.styleHints.startDragDistance) {
                dragStarted = true;
            }
            lastY = current;
        }
        onReleased: mouse => {
            if (mouseDragBlocker.active) {
                return;
            }
            const current = mapToItem(null, mouse.x, mouse.y).y;
            if (Math.abs(current - scenePressY) > 5 * Units.gridUnit) {
                root.close();
            } else {
                restoreAnim.restart();
            }
        }
        onCanceled: restoreAnim.restart()

        // Only fingers and pens drag the sheet: a mouse drag is taken here at once.
        DragHandler {
            id: mouseDragBlocker

            target: null
            dragThreshold: 0
            acceptedDevices: PointerDevice.Mouse
            onActiveChanged: {
                if (active) {
                    contentArea.dragStarted = false;
                }
            }
        }

        // Watches the parent the sheet has now; the connection follows a new one
        // and lets go of a destroyed one.
        Connections {
            target: root.parent
            function onVisibleChanged() {
                if (root.parent && !root.parent.visible) {
                    root.close();
                }
            }
        }

        Connections {
            target: root.__sizeHint
            function onImplicitHeightChanged() {
                root.__hintImplicitHeight = root.__sizeHint.implicitHeight;
            }
            function onHeightChanged() {
                root.__hintHeight = root.__sizeHint.height;
            }
        }

        Connections {
            id: childWatcher

            target: null
            function onChildrenChanged() {
                root.__anchorChildren();
            }
        }

        Translate {
            id: translation
        }

        // A one-column grid rather than a column: the rows keep their order
        // when the header bar leaves for a replacement content item and comes
        // back as the layout's last child.
        GridLayout {
            id: mainLayout

            anchors.fill: parent
            columns: 1
            rowSpacing: 0
            columnSpacing: 0

            ShadowedRectangle {
                id: headerItem

                Layout.row: 0
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                z: 2
                visible: root.header !== null || root.showCloseButton
                implicitHeight: Math.max(headerParent.implicitHeight, closeIcon.height) + 2 * Units.smallSpacing

                corners.topLeftRadius: Units.smallSpacing
                corners.topRightRadius: Units.smallSpacing
                Theme.colorSet: Theme.Header
                Theme.inherit: false
                color: Theme.backgroundColor

                // Outside the content area the bar spans the sheet by itself.
                Binding on width {
                    when: !root.__ownContent
                    value: root.width
                    restoreMode: Binding.RestoreBindingOrValue
                }

                Padding {
                    id: headerParent

                    readonly property real leadingPadding: Units.largeSpacing
                    readonly property real trailingPadding: (root.showCloseButton ? closeIcon.width : 0) + Units.smallSpacing

                    anchors.fill: parent
                    verticalPadding: Units.smallSpacing
                    leftPadding: root.mirrored ? trailingPadding : leadingPadding
                    rightPadding: root.mirrored ? leadingPadding : trailingPadding
                    contentItem: root.header
                }

                Icon {
                    id: closeIcon

                    readonly property bool tallHeader: headerItem.height > Units.iconSizes.smallMedium + 2 * Units.largeSpacing

                    // One vertical anchor at a time: the old one goes before the new one is set.
                    function applyVerticalAnchor() {
                        if (tallHeader) {
                            anchors.verticalCenter = undefined;
                            anchors.topMargin = Units.largeSpacing;
                            anchors.top = headerItem.top;
                        } else {
                            anchors.top = undefined;
                            anchors.topMargin = undefined;
                            anchors.verticalCenter = headerItem.verticalCenter;
                        }
                    }

                    z: 3
                    visible: root.showCloseButton
                    width: Units.iconSizes.smallMedium
                    height: width
                    source: closeMouseArea.containsMouse ? "window-close" : "window-close-symbolic"
                    active: closeMouseArea.containsMouse
                    anchors {
                        right: headerItem.right
                        margins: Units.smallSpacing
                        rightMargin: Units.largeSpacing
                    }

                    onTallHeaderChanged: applyVerticalAnchor()
                    Component.onCompleted: applyVerticalAnchor()

                    MouseArea {
                        id: closeMouseArea

                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: root.close()
                    }
                }

                Separator {
                    anchors {
                        left: headerItem.left
                        right: headerItem.right
                        top: headerItem.bottom
                    }
                }
            }

            QQC2.ScrollView {
                id: scrollView

                // The area creates its content item by itself: reading it earlier
                // would make one before the declared content has arrived.
                property bool initialized: false
                property Item itemForSizeHints: null

                Layout.row: 1
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                QQC2.ScrollBar.horizontal.policy: QQC2.ScrollBar.AlwaysOff
                contentWidth: initialized ? contentItem.width : width
                // A list or grid measures its own content: writing its
                // contentHeight would fight its layout.
                contentHeight: {
                    if (!itemForSizeHints) {
                        return 0;
                    }
                    return itemForSizeHints === contentItem ? itemForSizeHints.contentHeight : itemForSizeHints.implicitHeight; // qmllint disable type
                }

                onContentItemChanged: root.__adoptContent()
            }

            Separator {
                Layout.row: 2
                Layout.fillWidth: true
                visible: footerParent.visible
            }

            Padding {
                id: footerParent

                Layout.row: 3
                Layout.fillWidth: true
                padding: Units.smallSpacing
                contentItem: root.footer
                visible: contentItem !== null
            }
        }

        // Presses beside the sheet: a tap there closes it. Its top-left corner
        // lies on the parent's, beneath the sheet's own content.
        MouseArea {
            id: sheetHandler

            readonly property Item visualParent: {
                const sheetParent = root.parent;
                if (!sheetParent) {
                    return null;
                }
                return sheetParent.contentItem ? sheetParent.contentItem : sheetParent;
            }
            property point pressPos

            z: -1
            x: -root.x
            y: -root.y
            width: visualParent ? root.__sane(visualParent.width, root.__parentWidth) : 0
            height: visualParent ? root.__sane(visualParent.height, root.__parentHeight) * 2 : 0

            onPressed: mouse => {
                // A press on the sheet itself is the content area's.
                const inSheet = mapToItem(contentArea, mouse.x, mouse.y);
                if (inSheet.x >= 0 && inSheet.y >= 0 && inSheet.x < contentArea.width && inSheet.y < contentArea.height) {
                    mouse.accepted = false;
                    return;
                }
                pressPos = mapToItem(null, mouse.x, mouse.y);
            }
            onReleased: mouse => {
                // A click by distance: the clicked signal also comes after long drags.
                const at = mapToItem(null, mouse.x, mouse.y);
                if (Math.abs(at.x - pressPos.x) + Math.abs(at.y - pressPos.y) < Qt.styleHints.startDragDistance) {
                    root.close();
                }
            }

            NumberAnimation {
                id: restoreAnim

                target: translation
                property: "y"
                to: 0
                easing.type: Easing.InOutQuad
                duration: Units.longDuration
            }

            Component.onCompleted: {
                // The whole sheet moves with the translation, and the popup's own
                // item must not clip this area, which reaches far beyond it.
                const popupItem = root.contentItem ? root.contentItem.parent : null;
                if (popupItem) {
                    popupItem.transform = [translation];
                    popupItem.clip = false;
                }
            }
        }
    }

    Component.onCompleted: {
        __placeHeader();
        // The declared content arrived before the watch on it was connected.
        if (childWatcher.target) {
            __anchorChildren();
        }
        // Declared without a parent: the window's popup overlay, a turn of the
        // event loop later, unless somebody has given it one meanwhile. The
        // call is dropped when the sheet is destroyed first.
        // Qt 6.4's qmllint takes Qt.callLater for a plain property rather than a method.
        Qt.callLater(() => { // qmllint disable type
            if (root.parent || typeof applicationWindow !== "function") {
                return;
            }
            const window = applicationWindow();
            if (window && window.overlay) {
                root.parent = window.overlay;
            }
        });
    }
}
