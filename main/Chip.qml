import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import org.halvex.torvane.platform
import org.halvex.torvane.primitives
import org.halvex.torvane.templates as T

/*!
 * A chip: an icon, a label and a close button in a row, on the chip background.
 */
T.Chip {
    id: chip

    //! The inner label, for its text properties.
    property alias labelItem: label

    checkable: !closable
    implicitWidth: layout.implicitWidth
    // The close button's height also while it is hidden, so closable and
    // checkable chips line up.
    implicitHeight: toolButton.implicitHeight

    contentItem: RowLayout {
        id: layout

        spacing: 0

        Icon {
            id: icon

            source: chip.icon.name.length > 0 ? chip.icon.name : chip.icon.source
            color: chip.icon.color
            isMask: chip.iconMask
            visible: valid
            Layout.preferredWidth: Units.iconSizes.small
            Layout.preferredHeight: Units.iconSizes.small
            Layout.leftMargin: Units.smallSpacing
        }

        QQC2.Label {
            id: label

            text: chip.text
            color: Theme.textColor
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Layout.fillWidth: true
            Layout.minimumWidth: Units.gridUnit * 1.5
            Layout.leftMargin: icon.visible ? Units.smallSpacing : Units.largeSpacing
            Layout.rightMargin: chip.closable ? Units.smallSpacing : Units.largeSpacing
        }

        QQC2.ToolButton {
            id: toolButton

            visible: chip.closable
            // Not drawn; it names the button for accessibility.
            text: qsTr("Remove Tag")
            display: QQC2.AbstractButton.IconOnly
            icon.name: "edit-delete-remove"
            icon.width: Units.iconSizes.sizeForLabels
            icon.height: Units.iconSizes.sizeForLabels

            onClicked: chip.removed()
        }
    }

    background: DefaultChipBackground {}
}
