import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import org.halvex.torvane
import org.halvex.torvane.platform
import org.halvex.torvane.primitives
import org.halvex.torvane.dialogs as D

/*!
 * A page shown as a dialog over the window on wide phones: a title bar with a
 * close icon above the page, which fills the rest.
 */
D.Dialog {
    id: dialog

    clip: true
    modal: true

    topPadding: 0
    leftPadding: 0
    rightPadding: 0
    bottomPadding: 0

    header: AbstractApplicationHeader {
        pageRow: null
        page: null
        minimumHeight: Math.round(Units.gridUnit * 1.6)
        maximumHeight: Math.round(Units.gridUnit * 1.6)
        preferredHeight: Math.round(Units.gridUnit * 1.6)

        Keys.onEscapePressed: event => {
            if (dialog.opened) {
                dialog.close();
            } else {
                event.accepted = false;
            }
        }

        RowLayout {
            width: parent.width

            Heading {
                Layout.leftMargin: Units.largeSpacing
                text: dialog.title
                elide: Text.ElideRight
            }
            Item {
                Layout.fillWidth: true
            }
            Icon {
                id: closeIcon
                Layout.alignment: Qt.AlignVCenter
                Layout.rightMargin: Units.largeSpacing
                Layout.preferredHeight: Units.iconSizes.smallMedium
                Layout.preferredWidth: Units.iconSizes.smallMedium
                source: closeMouseArea.containsMouse ? "window-close" : "window-close-symbolic"
                active: closeMouseArea.containsMouse

                MouseArea {
                    id: closeMouseArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: dialog.close()
                }
            }
        }
    }

    contentItem: QQC2.Control {
        topPadding: 0
        leftPadding: 0
        rightPadding: 0
        bottomPadding: 0
    }
}
