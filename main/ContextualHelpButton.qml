import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.halvex.torvane.platform

/*!
 * A help icon whose tool tip shows on hover and stays open once clicked, until
 * a second click, a focus change, Escape or a press elsewhere unpins it.
 */
QQC2.ToolButton {
    id: helpButton

    property alias toolTipText: toolTip.text
    //! True while a click keeps the tool tip open.
    property bool toolTipVisible: false

    text: qsTr("Show Contextual Help")
    display: QQC2.ToolButton.IconOnly
    icon.name: "help-contextual-symbolic"
    Accessible.description: toolTipText

    // Never taller than the row it sits in.
    Layout.maximumHeight: parent ? parent.height : -1

    onReleased: {
        toolTip.delay = toolTipVisible ? Units.toolTipDelay : 0;
        toolTipVisible = !toolTipVisible;
    }

    onActiveFocusChanged: {
        toolTip.delay = Units.toolTipDelay;
        toolTipVisible = false;
    }

    // A tool tip takes no focus, so Escape reaches the button: it closes a pinned
    // tip here, and the tip's own handler below unpins it.
    Keys.onEscapePressed: event => {
        if (toolTipVisible && toolTip.visible) {
            toolTip.close();
            event.accepted = true;
        } else {
            event.accepted = false;
        }
    }

    QQC2.ToolTip {
        id: toolTip
        visible: helpButton.hovered || helpButton.toolTipVisible
        timeout: -1
        onVisibleChanged: {
            // Closed from outside (Escape, a press elsewhere) while pinned.
            if (!visible && helpButton.toolTipVisible) {
                helpButton.toolTipVisible = false;
                delay = Units.toolTipDelay;
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.WhatsThisCursor
        acceptedButtons: Qt.NoButton
    }
}
