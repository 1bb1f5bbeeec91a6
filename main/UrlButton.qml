import QtQuick
import QtQuick.Controls as QQC2
import org.halvex.torvane.private as TorvanePrivate
import "private/AddressHelper.js" as AddressHelper

/*!
 * A link button that shows an address and opens it when clicked. A right press
 * or the Menu key offers to copy the address instead.
 */
LinkButton {
    id: urlButton

    //! The address shown and opened.
    property string url

    text: url
    enabled: url.length > 0
    visible: text.length > 0
    acceptedButtons: Qt.LeftButton | Qt.RightButton

    Accessible.name: text
    Accessible.description: text !== url
        ? qsTr("Open link %1", "@info:whatsthis").arg(url)
        : qsTr("Open link", "@info:whatsthis")

    onPressed: mouse => {
        if (mouse.button === Qt.RightButton) {
            menu.popup();
        }
    }

    onClicked: mouse => {
        if (mouse.button !== Qt.RightButton) {
            AddressHelper.open(url);
        }
    }

    QQC2.ToolTip {
        // A button whose text was replaced shows its raw address on hover.
        text: urlButton.url
        visible: urlButton.text !== urlButton.url && urlButton.mouseArea.containsMouse
    }

    QQC2.Menu {
        id: menu

        QQC2.MenuItem {
            text: qsTr("Copy Link to Clipboard")
            icon.name: "edit-copy"
            onClicked: TorvanePrivate.CopyHelperPrivate.copyTextToClipboard(urlButton.url)
        }
    }
}
