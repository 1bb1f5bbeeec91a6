import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import QtQuick.Controls as QQC2
import org.halvex.torvane as Torvane

/*!
 * A modal popup for short tasks: a title with a close button, content that
 * scrolls once it is taller than the dialog may grow, and a footer of standard
 * buttons, custom action buttons and optional leading and trailing components.
 *
 * The size flows one way, from the content outwards: the content area takes
 * the content's natural size within the preferred and maximum sizes, and the
 * dialog wraps the content area, header and footer around it.
 */
T.Dialog {
    id: root

    //! Everything declared inside the dialog goes into the scrolling content area.
    default property alias dialogData: contentControl.contentData
    property alias dialogChildren: contentControl.contentChildren

    // Never below 0: a parent smaller than the margins (one not laid out yet,
    // a hidden page) leaves the dialog no room, not a negative size.
    readonly property real absoluteMaximumHeight: parent ? Math.max(0, parent.height - Torvane.Units.largeSpacing * 2) : Infinity
    readonly property real absoluteMaximumWidth: parent ? Math.max(0, parent.width - Torvane.Units.largeSpacing * 2) : Infinity
    readonly property real __borderWidth: 1

    //! Maximum size including header and footer.
    property real maximumHeight: absoluteMaximumHeight
    property real maximumWidth: absoluteMaximumWidth
    //! Preferred size of the whole dialog; -1 leaves it to the content.
    property real preferredHeight: -1
    property real preferredWidth: -1

    property Component footerLeadingComponent
    property Component footerTrailingComponent
    property bool showCloseButton: true
    property bool flatFooterButtons: false
    property list<T.Action> customFooterActions

    // Hidden framework actions are left out rather than shown as invisible
    // buttons: the button box keeps room even for invisible entries.
    readonly property list<T.Action> __visibleCustomFooterActions: {
        const shown = [];
        for (let i = 0; i < customFooterActions.length; ++i) {
            const action = customFooterActions[i];
            if (!(action instanceof Torvane.Action) || action.visible) {
                shown.push(action);
            }
        }
        return shown;
    }

    //! The footer button of a standard button value, or null when the footer has none.
    function standardButton(button) {
        if (footer instanceof T.DialogButtonBox) {
            return footer.standardButton(button);
        }
        if (footer === footerToolBar) {
            return dialogButtonBox.standardButton(button);
        }
        return null;
    }

    //! The footer button that shows a visible custom action, else null.
    function customFooterButton(action) {
        if (!action) {
            return null;
        }
        const actions = __visibleCustomFooterActions;
        for (let i = 0; i < actions.length; ++i) {
            if (actions[i] === action) {
                const button = customFooterButtons.itemAt(i);
                return button instanceof T.AbstractButton ? button : null;
            }
        }
        return null;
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
    readonly property real __parentWidth: parent ? __sane(parent.width, parent.Window.width) : 0
    readonly property real __parentHeight: parent ? __sane(parent.height, parent.Window.height) : 0

    // The dialog's own size or paddings, when an application sets ones that
    // are no size: an infinite size becomes the largest the dialog may take,
    // an infinite padding the default one.
    function __checkSize(name) {
        const value = root[name];
        if (__sane(value, -1) === value) {
            return;
        }
        const widthwise = name === "width";
        const largest = widthwise ? () => Math.min(root.absoluteMaximumWidth, root.maximumWidth, root.__parentWidth)
                                  : () => Math.min(root.absoluteMaximumHeight, root.maximumHeight, root.__parentHeight);
        console.warn("Dialog: " + name + " " + value + " is no size; using "
                     + (value === Infinity ? "the largest size" : "0"));
        root[name] = value === Infinity ? Qt.binding(largest) : 0;
    }
    function __checkPadding(name) {
        const value = root[name];
        if (isFinite(value)) {
            return;
        }
        console.warn("Dialog: " + name + " " + value + " is no padding; using the default");
        switch (name) {
        case "padding":
            root.padding = 0;
            break;
        case "horizontalPadding":
            root.horizontalPadding = Qt.binding(() => root.__borderWidth + root.padding);
            break;
        default:
            root[name] = undefined;
        }
    }
    onWidthChanged: __checkSize("width")
    onHeightChanged: __checkSize("height")
    onPaddingChanged: __checkPadding("padding")
    onHorizontalPaddingChanged: __checkPadding("horizontalPadding")
    onVerticalPaddingChanged: __checkPadding("verticalPadding")
    onLeftPaddingChanged: __checkPadding("leftPadding")
    onRightPaddingChanged: __checkPadding("rightPadding")
    onTopPaddingChanged: __checkPadding("topPadding")
    onBottomPaddingChanged: __checkPadding("bottomPadding")

    z: Torvane.OverlayZStacking.z

    implicitWidth: contentItem.implicitWidth + leftPadding + rightPadding
    implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding
        + (implicitHeaderHeight > 0 ? implicitHeaderHeight + spacing : 0)
        + (implicitFooterHeight > 0 ? implicitFooterHeight + spacing : 0)

    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnReleaseOutside
    modal: true
    clip: false
    padding: 0
    horizontalPadding: __borderWidth + padding

    // Not left of or above the parent: only a parent narrower than the
    // paddings is, and there the popup positioner and a negative place keep
    // moving each other on every polish.
    x: parent ? Math.max(0, Math.round((__parentWidth - __sane(width, __parentWidth)) / 2)) : 0
    // Centred by the height it has, an application's own included. Bound
    // rather than left to follow the implicit height: a popup without a height
    // of its own is shortened by the popup positioner while a tall one slides
    // in past the window's edge, and y would feed back into itself.
    height: implicitHeight
    y: parent ? Math.max(0, Math.round((__parentHeight - __sane(height, __parentHeight)) / 2)) + Torvane.Units.gridUnit * 2 * (1 - opacity) : 0

    // The y binding turns the fade into a slide of two grid units as well.
    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            easing.type: Easing.InOutQuad
            duration: Torvane.Units.longDuration
        }
    }

    exit: Transition {
        NumberAnimation {
            property: "opacity"
            from: 1
            to: 0
            easing.type: Easing.InOutQuad
            duration: Torvane.Units.longDuration
        }
    }

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.3)
        Behavior on opacity {
            OpacityAnimator {
                duration: Torvane.Units.longDuration
                easing.type: Easing.InOutQuad
            }
        }
    }

    background: Torvane.ShadowedRectangle {
        Torvane.Theme.colorSet: Torvane.Theme.View
        Torvane.Theme.inherit: false
        color: Torvane.Theme.backgroundColor
        radius: Torvane.Units.cornerRadius
        shadow {
            size: radius * 2
            color: Qt.rgba(0, 0, 0, 0.3)
            yOffset: 1
        }
        border {
            width: root.__borderWidth
            color: Torvane.ColorUtils.linearInterpolation(Torvane.Theme.backgroundColor,
                                                          Torvane.Theme.textColor,
                                                          Torvane.Theme.frameContrast)
        }
    }

    contentItem: QQC2.ScrollView {
        id: contentControl

        // Room taken by everything but the content.
        readonly property real otherHeights: (root.header ? root.header.height : 0)
            + (root.footer ? root.footer.height : 0)
            + root.topPadding + root.bottomPadding

        readonly property real calculatedMaximumWidth: Math.min(root.absoluteMaximumWidth, root.maximumWidth)
            - root.leftPadding - root.rightPadding
        readonly property real calculatedMaximumHeight: Math.min(root.absoluteMaximumHeight, root.maximumHeight)
            - root.topPadding - root.bottomPadding

        readonly property real calculatedImplicitWidth: {
            let natural;
            if (singleContentChild && singleContentChild.implicitWidth > 0) {
                natural = singleContentChild.implicitWidth;
            } else if (flickable && flickable.implicitWidth > 0) {
                natural = flickable.implicitWidth;
            } else {
                natural = flickableWidth;
            }
            return natural + leftPadding + rightPadding;
        }
        readonly property real calculatedImplicitHeight: {
            let natural;
            if (singleContentChild && singleContentChild.implicitHeight > 0) {
                natural = singleContentChild.implicitHeight;
            } else if (flickable && flickable.implicitHeight > 0) {
                natural = flickable.implicitHeight;
            } else {
                natural = flickableHeight;
            }
            return natural + topPadding + bottomPadding;
        }

        // The flickable's own size as the last resort of the natural size. That
        // size comes from the dialog, so it is taken over a turn of the event
        // loop rather than read into the chain it results from.
        property real flickableWidth
        property real flickableHeight
        // Reading the content item of an empty scroll view creates its
        // flickable, which would change it in the middle of these bindings.
        property Item flickable
        Binding on flickable {
            value: contentControl.contentItem
            delayed: true
        }
        // With a list as content, the content children are its delegates,
        // which the list creates as the dialog gives it its width.
        property Item singleContentChild
        Binding on singleContentChild {
            value: contentControl.contentChildren.length === 1 ? contentControl.contentChildren[0] : null
            delayed: true
        }
        Binding on flickableWidth {
            value: contentControl.contentItem.width
            delayed: true
        }
        Binding on flickableHeight {
            value: contentControl.contentItem.height
            delayed: true
        }

        readonly property real preferredWidth: Math.max(root.preferredWidth, calculatedImplicitWidth)
        readonly property real preferredHeight: Math.max(root.preferredHeight - otherHeights, calculatedImplicitHeight)
        readonly property real maximumWidth: calculatedMaximumWidth
        readonly property real maximumHeight: calculatedMaximumHeight - otherHeights

        // Gives wrapping or eliding content a definite width, so it never
        // scrolls sideways.
        property Binding widthHint: Binding {
            target: contentControl.contentChildren.length > 0 ? contentControl.contentChildren[0] : null
            when: contentControl.contentChildren.length > 0
            property: "width"
            value: Math.min(contentControl.calculatedMaximumWidth - contentControl.leftPadding - contentControl.rightPadding,
                            contentControl.contentItem.width)
            restoreMode: Binding.RestoreBinding
        }

        Torvane.Theme.colorSet: Torvane.Theme.View
        Torvane.Theme.inherit: false

        implicitWidth: Math.max(0, Math.min(preferredWidth, maximumWidth))
        implicitHeight: Math.max(0, Math.min(preferredHeight, maximumHeight))

        QQC2.ScrollBar.horizontal.policy: QQC2.ScrollBar.AlwaysOff

        // A flickable syncs its content size with its contents only at start:
        // keep it bound so later size changes (wrapping text) still scroll.
        // The target is set when the content item changes rather than
        // declared, since reading the content item in a declared binding
        // would create an internal flickable before a flickable of the
        // dialog's own could take its place. Delayed, because the scroll view
        // answers a new content height synchronously with changes that
        // re-evaluate the natural height.
        property Binding flickableContentHeight: Binding {
            target: null
            property: "contentHeight"
            value: contentControl.calculatedImplicitHeight
            delayed: true
        }

        onContentItemChanged: {
            if (contentItem instanceof Flickable) {
                flickableContentHeight.target = contentItem;
                contentItem.clip = true;
            } else {
                flickableContentHeight.target = null;
            }
        }
    }

    header: T.Control {
        implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                implicitContentWidth + leftPadding + rightPadding)
        implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                 implicitContentHeight + topPadding + bottomPadding)

        padding: Torvane.Units.largeSpacing
        bottomPadding: verticalPadding + headerSeparator.implicitHeight

        contentItem: RowLayout {
            id: headerRow
            spacing: Torvane.Units.smallSpacing

            Torvane.Heading {
                id: heading
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                // One space keeps the header one line high without a title.
                text: root.title.length === 0 ? " " : root.title
                elide: Text.ElideRight

                HoverHandler {
                    id: headingHover
                }

                QQC2.ToolTip.visible: heading.truncated && headingHover.hovered
                QQC2.ToolTip.text: root.title
            }

            QQC2.ToolButton {
                id: closeIcon

                readonly property bool tallHeader: headerRow.height > Torvane.Units.iconSizes.smallMedium + Torvane.Units.largeSpacing * 2

                Layout.alignment: tallHeader ? Qt.AlignRight | Qt.AlignTop : Qt.AlignRight | Qt.AlignVCenter
                Layout.topMargin: tallHeader ? Torvane.Units.largeSpacing : 0

                visible: root.showCloseButton
                icon.name: hovered ? "window-close" : "window-close-symbolic"
                text: qsTr("Close", "@action:button close dialog")
                display: QQC2.AbstractButton.IconOnly

                onClicked: root.reject()
            }
        }

        background: Item {
            Torvane.Separator {
                id: headerSeparator
                anchors {
                    left: parent.left
                    right: parent.right
                    bottom: parent.bottom
                }
                visible: contentControl.contentHeight > contentControl.implicitHeight
            }
        }
    }

    footer: T.Control {
        id: footerToolBar

        // Nothing to show: a thin strip keeps the rounded bottom edge. The
        // button box counts by its buttons, not by its visibility, which is
        // false while the dialog is closed.
        readonly property bool bufferMode: !root.footerLeadingComponent
            && !root.footerTrailingComponent
            && dialogButtonBox.count === 0

        implicitHeight: bufferMode ? Math.round(Torvane.Units.smallSpacing / 2)
                                   : implicitContentHeight + topPadding + bottomPadding

        padding: bufferMode ? 0 : Torvane.Units.largeSpacing

        contentItem: RowLayout {
            spacing: footerToolBar.spacing
            // No interaction while the dialog fades in or out.
            enabled: root.opened

            Loader {
                id: leadingLoader
                sourceComponent: root.footerLeadingComponent
            }

            QQC2.DialogButtonBox {
                id: dialogButtonBox

                standardButtons: root.standardButtons
                visible: count > 0
                padding: 0
                Layout.fillWidth: true
                Layout.alignment: alignment
                position: QQC2.DialogButtonBox.Footer
                background: null

                onAccepted: root.accept()
                onRejected: root.reject()
                onApplied: root.applied()
                onDiscarded: root.discarded()
                onHelpRequested: root.helpRequested()
                onReset: root.reset()

                Repeater {
                    id: customFooterButtons
                    model: root.__visibleCustomFooterActions
                    // A Button rather than a ToolButton: it shows the disabled state.
                    delegate: QQC2.Button {
                        required property T.Action modelData
                        action: modelData
                        flat: root.flatFooterButtons
                    }
                }
            }

            Loader {
                id: trailingLoader
                sourceComponent: root.footerTrailingComponent
            }
        }

        background: Item {
            Torvane.Separator {
                id: footerSeparator
                anchors {
                    left: parent.left
                    right: parent.right
                    top: parent.top
                }
                visible: contentControl.contentHeight > contentControl.implicitHeight && footerToolBar.padding !== 0
            }
        }
    }

    Component.onCompleted: {
        // Open centred in the window when one offers its overlay; a window
        // without one, or none at all, leaves the parent as declared.
        if (typeof applicationWindow !== "undefined") {
            const window = applicationWindow();
            if (window && window.overlay) {
                parent = window.overlay;
            }
        }
    }
}
