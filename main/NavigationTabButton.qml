import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.halvex.torvane

/*!
 * A tab of the navigation tab bar, drawn whole: an icon above a label inside a
 * rounded highlight, or with `display` TextBesideIcon an icon beside a label,
 * for tabs stacked in a column.
 */
T.TabButton {
    id: control

    //! Index of the tab in its bar: the abstract buttons before it among its parent's children.
    readonly property int tabIndex: {
        _siblingOrder; // re-evaluate once the parent's children settle
        if (!parent) {
            return -1;
        }
        let index = 0;
        const siblings = parent.children;
        for (let i = 0; i < siblings.length; ++i) {
            if (siblings[i] === control) {
                return index;
            }
            if (siblings[i] instanceof T.AbstractButton) {
                ++index;
            }
        }
        return -1;
    }

    // A Repeater restacks its delegates right after adding them, which the
    // parent does not signal; a count after the change sees the final order.
    property int _siblingOrder: 0
    Connections {
        target: control.parent
        function onChildrenChanged() {
            siblingsSettled.restart();
        }
    }
    // A timer of its own rather than a deferred call: it dies with the button.
    Timer {
        id: siblingsSettled
        interval: 0
        onTriggered: ++control._siblingOrder
    }

    function _highlightWithAlpha(alpha) {
        const c = Theme.highlightColor;
        return Qt.rgba(c.r, c.g, c.b, alpha);
    }

    readonly property color __foregroundColor: Theme.textColor
    // The checked tab shows through its bold label, fill and border, not its colour.
    readonly property color __highlightForegroundColor: Theme.textColor
    readonly property color __pressedColor: _highlightWithAlpha(0.3)
    readonly property color __hoverSelectColor: _highlightWithAlpha(0.2)
    readonly property color __checkedBorderColor: _highlightWithAlpha(0.7)
    readonly property color __pressedBorderColor: _highlightWithAlpha(0.9)
    readonly property real __verticalMargins: display === T.AbstractButton.TextBesideIcon ? Units.largeSpacing : 0

    readonly property bool _besideIcon: display === T.AbstractButton.TextBesideIcon

    display: T.AbstractButton.TextUnderIcon

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding)

    Theme.colorSet: Theme.Window
    Theme.inherit: false

    hoverEnabled: true
    padding: Units.smallSpacing
    spacing: Units.smallSpacing

    icon.width: _besideIcon ? Units.iconSizes.small : Units.iconSizes.smallMedium
    icon.height: _besideIcon ? Units.iconSizes.small : Units.iconSizes.smallMedium
    icon.color: checked ? __highlightForegroundColor : __foregroundColor

    // A "&" in a Controls button's text makes the button grab Alt+letter
    // itself, beside the registry's sequence: the two are then ambiguous, and
    // the button's own path leaves a checkable action as it was. So the button
    // shows its action's text without the marker, and the registry reads the
    // text as written.
    function _withoutMnemonic(label) {
        return label.replace(/&(.)/g, "$1");
    }
    function _hasMnemonic(label) {
        return _withoutMnemonic(label) !== label.replace(/&&/g, "&");
    }
    // The text as the application wrote it: the action's, unless the
    // application gave the button a text of its own.
    readonly property string _writtenLabel: action && text === _withoutMnemonic(action.text) ? action.text : text
    // Only an application's own text on the button can still carry a marker.
    readonly property bool _controlsGrabsMnemonic: _hasMnemonic(text)
    // A click that no press began: the Controls mnemonic of the button's own
    // text, which clicks without toggling.
    property bool _pressBegan: false

    text: action ? _withoutMnemonic(action.text) : ""

    onPressed: _pressBegan = true
    onClicked: {
        const fromMnemonic = !_pressBegan && _controlsGrabsMnemonic && !action;
        _pressBegan = false;
        if (fromMnemonic) {
            _activateFromKeyboard();
        }
    }
    onCanceled: _pressBegan = false

    MnemonicData.enabled: enabled && visible
    MnemonicData.controlType: MnemonicData.MenuItem
    MnemonicData.label: _writtenLabel

    Accessible.onPressAction: {
        if (control.action) {
            control.action.trigger();
        }
    }

    // Selects the tab as a click would, for its mnemonic.
    function _activateFromKeyboard() {
        if (action) {
            action.trigger();
            return;
        }
        // A click leaves a checked tab of an exclusive group checked.
        const exclusive = autoExclusive || T.ButtonGroup.group !== null;
        if (checkable && !(checked && exclusive)) {
            toggle();
        }
    }

    // The underlined letter activates the tab as a click would. While the
    // Controls button grabs the same letter for its own text, that grab alone
    // answers it.
    Shortcut {
        sequence: control.MnemonicData.sequence
        enabled: control.enabled && control.visible && !control._controlsGrabsMnemonic
        onActivated: {
            control._activateFromKeyboard();
            if (!control.action) {
                control.clicked();
            }
        }
    }

    background: Rectangle {
        implicitHeight: control._besideIcon ? 0 : Units.gridUnit * 3 + Units.smallSpacing * 2
        color: "transparent"

        Rectangle {
            width: parent.width - Units.largeSpacing
            height: parent.height - Units.largeSpacing
            anchors.centerIn: parent

            radius: Units.cornerRadius
            color: control.down ? control.__pressedColor
                                : (control.checked || control.hovered) ? control.__hoverSelectColor : "transparent"
            border.width: 1
            border.color: control.checked ? control.__checkedBorderColor
                                          : control.down ? control.__pressedBorderColor : color

            Behavior on color {
                ColorAnimation {
                    duration: Units.shortDuration
                }
            }
            Behavior on border.color {
                ColorAnimation {
                    duration: Units.shortDuration
                }
            }
        }
    }

    contentItem: GridLayout {
        columnSpacing: 0
        rowSpacing: (label.visible && label.lineCount > 1) ? 0 : control.spacing
        columns: control._besideIcon ? 2 : 1

        Icon {
            id: icon

            source: control.icon.name !== "" ? control.icon.name : control.icon.source
            visible: (control.icon.name !== "" || String(control.icon.source) !== "")
                     && control.display !== T.AbstractButton.TextOnly
            color: control.icon.color
            implicitWidth: source.toString() !== "" ? control.icon.width : 0
            implicitHeight: source.toString() !== "" ? control.icon.height : 0

            Layout.topMargin: control.__verticalMargins
            Layout.bottomMargin: control.__verticalMargins
            Layout.leftMargin: control._besideIcon ? Units.gridUnit : 0
            Layout.rightMargin: control._besideIcon ? Units.gridUnit : 0
            Layout.alignment: {
                if (control._besideIcon) {
                    return Qt.AlignVCenter | Qt.AlignRight;
                }
                if (!label.visible || label.lineCount > 1) {
                    return Qt.AlignHCenter | Qt.AlignVCenter;
                }
                return Qt.AlignHCenter | Qt.AlignBottom;
            }

            Behavior on color {
                ColorAnimation {
                    duration: Units.shortDuration
                }
            }
        }

        QQC2.Label {
            id: label

            readonly property string _shown: control.MnemonicData.richTextLabel

            text: _shown
            // Rich only while it carries the underline; the registry escapes
            // everything else then, and plain text shows "<" and "&" as written.
            textFormat: control.MnemonicData.active && _shown.indexOf("<u>") >= 0 ? Text.StyledText : Text.PlainText
            visible: control.display !== T.AbstractButton.IconOnly
            horizontalAlignment: control._besideIcon ? Text.AlignLeft : Text.AlignHCenter
            wrapMode: Text.Wrap
            elide: Text.ElideMiddle
            color: control.checked ? control.__highlightForegroundColor : control.__foregroundColor
            font.bold: control.checked
            font.pointSize: !icon.visible && control.display === T.AbstractButton.TextUnderIcon
                            ? Theme.defaultFont.pointSize * 1.20 : Theme.defaultFont.pointSize

            Layout.topMargin: control.__verticalMargins
            Layout.bottomMargin: control.__verticalMargins
            Layout.fillWidth: true
            Layout.alignment: {
                if (control._besideIcon) {
                    return Qt.AlignVCenter | Qt.AlignLeft;
                }
                if (icon.visible) {
                    return Qt.AlignHCenter | Qt.AlignTop;
                }
                return Qt.AlignCenter;
            }

            Accessible.ignored: true

            Behavior on color {
                ColorAnimation {
                    duration: Units.shortDuration
                }
            }
        }
    }
}
