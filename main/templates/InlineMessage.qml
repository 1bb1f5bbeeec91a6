import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.halvex.torvane
import org.halvex.torvane.templates.private as TP

/*!
 * The behaviour of inline messages: an icon, a text that may hold links,
 * optional actions and an optional close button, laid out in one row while
 * they fit and with the actions below the text otherwise. The message starts
 * hidden, reveals itself with an animation when shown and takes its space at
 * once when hidden. The looks come from the public type.
 */
T.Control {
    id: root

    enum Position {
        Inline,
        Header,
        Footer
    }

    //! Where the message stands; the look reads it.
    property int position: 0 // Inline
    property int type: MessageType.Information
    //! The colour of the message's type, which every look tints with.
    readonly property color _typeColor: {
        switch (root.type) {
        case MessageType.Positive:
            return Theme.positiveTextColor;
        case MessageType.Warning:
            return Theme.neutralTextColor;
        case MessageType.Error:
            return Theme.negativeTextColor;
        default:
            return Theme.activeTextColor;
        }
    }
    //! A custom icon: its `name` wins over its `source`, which wins over the type's icon.
    property TP.IconPropertiesGroup icon: TP.IconPropertiesGroup {}
    property string text
    property bool showCloseButton: false
    property list<T.Action> actions
    readonly property alias hoveredLink: label.hoveredLink
    readonly property bool animating: _animating
    property bool _animating: false

    signal linkHovered(string link)
    signal linkActivated(string link)

    // Whether the message takes its space; follows `visible` once the message
    // is complete, written by the handlers below so that the animations are
    // switched on or off before the values they animate change.
    property bool _shown: false
    property bool _revealing: false
    property bool _contentFades: false
    property bool _complete: false

    visible: false
    padding: Units.smallSpacing
    implicitHeight: _shown ? contentLayout.implicitHeight + topPadding + bottomPadding : 0
    opacity: _shown ? 1 : 0

    Behavior on implicitHeight {
        enabled: root._revealing
        SequentialAnimation {
            PropertyAction {
                target: root
                property: "_animating"
                value: true
            }
            NumberAnimation {
                duration: Units.longDuration
                easing.type: Easing.Linear
            }
        }
    }

    Behavior on opacity {
        enabled: root._revealing
        NumberAnimation {
            duration: Units.shortDuration
            easing.type: Easing.Linear
        }
    }

    onImplicitHeightChanged: height = implicitHeight

    onOpacityChanged: {
        if (opacity === 0) {
            contentLayout.opacity = 0;
        } else if (opacity === 1) {
            contentLayout.opacity = 1;
        }
    }

    onVisibleChanged: {
        if (!_complete) {
            return;
        }
        if (visible) {
            _revealing = true;
            _shown = true;
            _revealing = false;
            _contentFades = true;
        } else {
            // Behind a hidden message nothing shows, so the content drops at
            // once and no animation is left running to hold `animating` true.
            _contentFades = false;
            contentLayout.opacity = 0;
            _shown = false;
            _animating = false;
        }
    }

    Component.onCompleted: {
        contentLayout.opacity = visible ? 1 : 0;
        _shown = visible;
        _contentFades = visible;
        _complete = true;
    }

    contentItem: Item {
        id: contentLayout

        property bool complete: false

        readonly property real remainingWidth: width - (icon.width + label.anchors.leftMargin + label.implicitWidth
                                                        + label.anchors.rightMargin + (root.showCloseButton ? closeButton.width : 0))
        readonly property bool atBottom: root.actions.length > 0
                                         && (label.lineCount > 1 || actionsLayout.implicitWidth > remainingWidth)
        readonly property bool multiline: remainingWidth <= 0 || atBottom

        implicitHeight: atBottom
                        ? label.implicitHeight + actionsLayout.implicitHeight + actionsLayout.anchors.topMargin
                        : Math.max(icon.implicitHeight, label.implicitHeight, closeButton.implicitHeight, actionsLayout.implicitHeight)

        Component.onCompleted: complete = true

        Behavior on opacity {
            enabled: root._contentFades && contentLayout.complete
            SequentialAnimation {
                NumberAnimation {
                    duration: Units.shortDuration * 2
                    easing.type: Easing.Linear
                }
                PropertyAction {
                    target: root
                    property: "_animating"
                    value: false
                }
            }
        }

        Icon {
            id: icon

            width: Units.iconSizes.smallMedium
            height: Units.iconSizes.smallMedium
            anchors.left: parent.left

            source: {
                if (root.icon.name.length > 0) {
                    return root.icon.name;
                }
                if (root.icon.source) {
                    return root.icon.source;
                }
                switch (root.type) {
                case MessageType.Positive:
                    return "emblem-positive";
                case MessageType.Warning:
                    return "emblem-warning";
                case MessageType.Error:
                    return "emblem-error";
                default:
                    return "emblem-information";
                }
            }
            color: root.icon.color

            states: [
                State {
                    name: "top"
                    when: contentLayout.atBottom
                    AnchorChanges {
                        target: icon
                        // Qt 6.4's qmllint checks this script value (state change) as a plain binding.
                        anchors.top: contentLayout.top // qmllint disable type
                    }
                },
                State {
                    name: "centered"
                    when: true
                    AnchorChanges {
                        target: icon
                        anchors.verticalCenter: contentLayout.verticalCenter // qmllint disable type
                    }
                }
            ]
        }

        SelectableLabel {
            id: label

            anchors.left: icon.right
            anchors.leftMargin: Units.smallSpacing
            anchors.right: root.showCloseButton ? closeButton.left : parent.right
            anchors.rightMargin: root.showCloseButton ? Units.smallSpacing : 0
            anchors.top: parent.top

            color: Theme.textColor
            wrapMode: Text.WordWrap
            text: root.text
            verticalAlignment: Text.AlignVCenter

            onLinkHovered: link => root.linkHovered(link)
            onLinkActivated: link => root.linkActivated(link)

            // A text edit resizes correctly only with an explicit height while
            // it sizes itself, and with a bottom anchor while it fills the row.
            states: [
                State {
                    name: "multi-line"
                    when: contentLayout.multiline
                    AnchorChanges {
                        target: label
                        anchors.bottom: undefined
                    }
                    PropertyChanges {
                        target: label
                        height: label.implicitHeight
                    }
                },
                State {
                    name: "single-line"
                    when: true
                    AnchorChanges {
                        target: label
                        anchors.bottom: contentLayout.bottom // qmllint disable type
                    }
                }
            ]
        }

        ActionToolBar {
            id: actionsLayout

            flat: false
            // Qt 6.4's qmllint does not match a list property with a list (copy or push).
            actions: root.actions // qmllint disable type
            visible: root.actions.length > 0
            alignment: Qt.AlignRight

            anchors.left: parent.left
            anchors.top: contentLayout.atBottom ? label.bottom : parent.top
            anchors.topMargin: contentLayout.atBottom ? Units.largeSpacing : 0
            anchors.right: !contentLayout.atBottom && root.showCloseButton ? closeButton.left : parent.right
            anchors.rightMargin: !contentLayout.atBottom && root.showCloseButton ? Units.smallSpacing : 0
        }

        QQC2.ToolButton {
            id: closeButton

            visible: root.showCloseButton
            anchors.right: parent.right
            height: implicitHeight
            icon.name: "dialog-close"

            onClicked: root.visible = false

            // The two vertical anchors cannot both hold; states apply them in
            // the order that leaves no conflict.
            states: [
                State {
                    name: "onTop"
                    when: contentLayout.atBottom
                    AnchorChanges {
                        target: closeButton
                        anchors.top: contentLayout.top // qmllint disable type
                        anchors.verticalCenter: undefined
                    }
                },
                State {
                    name: "centered"
                    when: true
                    AnchorChanges {
                        target: closeButton
                        anchors.top: undefined
                        anchors.verticalCenter: contentLayout.verticalCenter // qmllint disable type
                    }
                }
            ]
        }
    }
}
