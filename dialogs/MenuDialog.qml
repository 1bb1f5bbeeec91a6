import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import QtQuick.Controls as QQC2
import org.halvex.torvane as Torvane

/*!
 * A dialog that lists actions as full-width rows, like a context menu: a row
 * triggers its action and closes the dialog.
 */
Dialog {
    id: root

    property list<T.Action> actions
    //! An item shown above the rows, below the title bar.
    property alias contentHeader: columnHeader.contentItem
    property alias contentHeaderControl: columnHeader

    preferredWidth: Torvane.Units.gridUnit * 20
    padding: 0
    standardButtons: QQC2.Dialog.NoButton
    showCloseButton: true

    ColumnLayout {
        id: column

        spacing: 0

        QQC2.Control {
            id: columnHeader

            topPadding: 0
            leftPadding: 0
            rightPadding: 0
            bottomPadding: 0
        }

        Repeater {
            model: root.actions

            delegate: QQC2.ItemDelegate {
                id: row

                required property T.Action modelData

                readonly property string toolTipText: modelData instanceof Torvane.Action ? modelData.tooltip : ""

                action: modelData
                visible: !(modelData instanceof Torvane.Action) || modelData.visible

                Layout.fillWidth: true
                Layout.preferredHeight: Torvane.Units.gridUnit * 2

                icon.width: Torvane.Units.gridUnit
                icon.height: Torvane.Units.gridUnit

                // Both sides follow horizontalPadding, whatever the style sets.
                horizontalPadding: Torvane.Units.largeSpacing + Torvane.Units.smallSpacing
                leftPadding: undefined
                rightPadding: undefined

                QQC2.ToolTip.text: toolTipText
                QQC2.ToolTip.visible: toolTipText.length > 0 && (Torvane.Settings.tabletMode ? pressed : hovered)
                // Qt 6.4's qmllint types Qt.styleHints as a plain QtObject.
                QQC2.ToolTip.delay: Torvane.Settings.tabletMode ? Qt.styleHints.mousePressAndHoldInterval : Torvane.Units.toolTipDelay // qmllint disable type

                onClicked: root.close()
            }
        }
    }
}
