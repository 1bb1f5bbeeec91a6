import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.halvex.torvane.platform
import org.halvex.torvane.primitives

/*!
 * A text field with clickable action icons inside its frame, at the leading
 * (`leftActions`) and trailing (`rightActions`) side, and a shortcut that
 * focuses it. The text keeps clear of the icons: the paddings follow the icon
 * rows and move, animated, when an icon shows or hides.
 */
QQC2.TextField {
    id: root

    //! Focuses the field and selects its text.
    property alias focusSequence: focusShortcut.sequence
    property list<T.Action> leftActions
    property list<T.Action> rightActions

    // For derived fields that lay their paddings out themselves.
    property alias _leftActionsRow: leftActionsRow
    property alias _rightActionsRow: rightActionsRow

    // The alignment is set explicitly, so that the effective alignment tells a
    // mirrored layout. Mirroring given while the field is created changes the
    // effective alignment without notice: the binding is made again once the
    // field is complete.
    property bool __mirrored: effectiveHorizontalAlignment === TextInput.AlignRight
    Component.onCompleted: __mirrored = Qt.binding(() => effectiveHorizontalAlignment === TextInput.AlignRight)

    hoverEnabled: true
    horizontalAlignment: TextInput.AlignLeft

    leftPadding: Units.smallSpacing + (__mirrored ? rightActionsRow : leftActionsRow).width
    rightPadding: Units.smallSpacing + (__mirrored ? leftActionsRow : rightActionsRow).width

    Behavior on leftPadding {
        NumberAnimation {
            duration: Units.longDuration
            easing.type: Easing.InOutQuad
        }
    }

    Behavior on rightPadding {
        NumberAnimation {
            duration: Units.longDuration
            easing.type: Easing.InOutQuad
        }
    }

    function __focusFromShortcut() {
        forceActiveFocus(Qt.ShortcutFocusReason);
        selectAll();
    }

    Shortcut {
        id: focusShortcut
        enabled: root.visible && root.enabled
        onActivated: root.__focusFromShortcut()
        // With two fields on the same sequence Qt reports only the ambiguity
        // (two search fields share Find): focus this one all the same.
        onActivatedAmbiguously: root.__focusFromShortcut()
    }

    QQC2.ToolTip {
        visible: focusShortcut.nativeText.length > 0 && root.text.length === 0 && root.hovered
        text: focusShortcut.nativeText
    }

    Row {
        id: leftActionsRow
        padding: Units.smallSpacing
        spacing: Units.smallSpacing
        layoutDirection: Qt.LeftToRight
        LayoutMirroring.enabled: root.__mirrored
        anchors {
            left: parent.left
            leftMargin: Units.smallSpacing
            top: parent.top
            topMargin: root.topPadding
            bottom: parent.bottom
            bottomMargin: root.bottomPadding
        }

        Repeater {
            model: root.leftActions
            InlineActionIcon {}
        }
    }

    Row {
        id: rightActionsRow
        padding: Units.smallSpacing
        spacing: Units.smallSpacing
        // The first action sits nearest the edge on both sides.
        layoutDirection: Qt.RightToLeft
        LayoutMirroring.enabled: root.__mirrored
        anchors {
            right: parent.right
            rightMargin: Units.smallSpacing
            top: parent.top
            topMargin: root.topPadding
            bottom: parent.bottom
            bottomMargin: root.bottomPadding
        }

        Repeater {
            model: root.rightActions
            InlineActionIcon {}
        }
    }

    component InlineActionIcon: Icon {
        id: actionIcon

        required property T.Action modelData

        implicitWidth: Units.iconSizes.sizeForLabels
        implicitHeight: Units.iconSizes.sizeForLabels
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined

        source: {
            if (!modelData) {
                return "";
            }
            return modelData.icon.name.length > 0 ? modelData.icon.name : modelData.icon.source;
        }
        visible: !(modelData instanceof Action) || modelData.visible
        active: actionArea.pressed || actionArea.activeFocus
        enabled: modelData ? modelData.enabled : false

        MouseArea {
            id: actionArea

            anchors.fill: parent
            activeFocusOnTab: true
            cursorShape: Qt.PointingHandCursor
            hoverEnabled: true

            Accessible.name: actionIcon.modelData ? actionIcon.modelData.text : ""
            Accessible.role: Accessible.Button

            // Key presses click with no mouse event: the handler must not need one.
            onClicked: {
                if (actionIcon.modelData) {
                    actionIcon.modelData.trigger();
                }
            }

            Keys.onPressed: event => {
                switch (event.key) {
                case Qt.Key_Space:
                case Qt.Key_Enter:
                case Qt.Key_Return:
                case Qt.Key_Select:
                    clicked(null);
                    event.accepted = true;
                    break;
                default:
                    event.accepted = false;
                }
            }
        }

        QQC2.ToolTip {
            visible: (actionArea.containsMouse || actionArea.activeFocus)
                     && !!actionIcon.modelData && actionIcon.modelData.text.length > 0
            text: actionIcon.modelData ? actionIcon.modelData.text : ""
        }
    }
}
