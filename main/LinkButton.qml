import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.halvex.torvane.platform

/*!
 * Text drawn as a link that behaves as a button, optionally driven by an action.
 * Bold text shows keyboard focus; hover and press leave the look alone.
 */
QQC2.Label {
    id: linkButton

    //! Supplies text and enabled state, and is triggered on click.
    property T.Action action: null
    property alias acceptedButtons: area.acceptedButtons
    property alias mouseArea: area

    //! The inner mouse area's event, or `{ button }` from the keyboard or accessibility.
    signal pressed(var mouse)
    signal clicked(var mouse)

    text: action ? action.text : ""
    enabled: action ? action.enabled : true

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: linkButton.clicked({ button: Qt.LeftButton })

    font.bold: activeFocus
    font.underline: enabled
    color: enabled ? Theme.linkColor : Theme.textColor
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideRight

    onClicked: {
        if (action) {
            action.trigger();
        }
    }

    Keys.onPressed: event => {
        switch (event.key) {
        case Qt.Key_Space:
        case Qt.Key_Enter:
        case Qt.Key_Return:
        case Qt.Key_Select:
            linkButton.clicked({ button: Qt.LeftButton });
            event.accepted = true;
            break;
        case Qt.Key_Menu:
            linkButton.pressed({ button: Qt.RightButton });
            event.accepted = true;
            break;
        default:
            event.accepted = false;
            break;
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: mouse => linkButton.clicked(mouse)
        onPressed: mouse => linkButton.pressed(mouse)
    }
}
