import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.halvex.torvane.platform
import org.halvex.torvane.primitives

/*!
 * A message for the centre of an empty view: a large icon, a title, an
 * explanation whose links can be clicked, and a button for an action that
 * helps the user on. Applications place and show it themselves.
 */
ColumnLayout {
    id: root

    enum Type {
        Actionable,
        Informational
    }

    //! The look: full opacity while a helpful action is offered, dimmed text otherwise.
    property int type: actionButton.action && actionButton.action.enabled
                       ? PlaceholderMessage.Type.Actionable
                       : PlaceholderMessage.Type.Informational
    property string text
    property string explanation
    //! Only `name` and `source` are read; the source wins over the name.
    property ActionIconGroup icon: ActionIconGroup {}
    property alias helpfulAction: actionButton.action
    readonly property alias hoveredLink: label.hoveredLink

    signal linkHovered(string link)
    //! A link of the explanation was clicked; nothing opens it by itself.
    signal linkActivated(string link)

    spacing: Units.largeSpacing

    // Announcing needs Qt 6.8's Accessible.announce; older Qt says nothing.
    function _announce() {
        // Accessible.announce is newer than Qt 6.4; the typeof test finds it where it exists.
        if (!visible || typeof Accessible.announce !== "function") { // qmllint disable type
            return;
        }
        if (text.length > 0) {
            Accessible.announce(text);
        }
        if (explanation.length > 0) {
            Accessible.announce(explanation);
        }
    }

    Component.onCompleted: _announce()
    onVisibleChanged: _announce()

    Icon {
        source: {
            if (root.icon.source.length > 0) {
                return root.icon.source;
            }
            if (root.icon.name.length > 0) {
                return root.icon.name;
            }
            return undefined;
        }
        visible: source !== undefined
        opacity: 0.5

        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Math.round(Units.iconSizes.huge * 1.5)
        Layout.preferredHeight: Math.round(Units.iconSizes.huge * 1.5)
    }

    Heading {
        text: root.text
        visible: text.length > 0
        type: Heading.Primary
        opacity: root.type === PlaceholderMessage.Type.Actionable ? 1 : 0.65

        Layout.fillWidth: true
        horizontalAlignment: Qt.AlignHCenter
        verticalAlignment: Qt.AlignVCenter
        wrapMode: Text.WordWrap
    }

    SelectableLabel {
        id: label
        text: root.explanation
        visible: text.length > 0
        opacity: root.type === PlaceholderMessage.Type.Actionable ? 1 : 0.65
        horizontalAlignment: Qt.AlignHCenter
        wrapMode: Text.WordWrap

        Layout.fillWidth: true

        onLinkHovered: link => root.linkHovered(link)
        onLinkActivated: link => root.linkActivated(link)
    }

    QQC2.Button {
        id: actionButton
        visible: !!action && action.enabled

        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Units.gridUnit
    }
}
