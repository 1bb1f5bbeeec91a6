import QtQuick
import QtQuick.Controls as QQC2
import org.halvex.torvane.platform
import org.halvex.torvane.primitives

/*!
 * A search entry: a magnifier, the Find shortcut, a clear action, and the
 * typed text accepted by itself after a short pause.
 */
ActionTextField {
    id: root

    //! Emit `accepted` by itself after each change of the text, after a delay.
    property bool autoAccept: true
    //! Wait `Units.humanMoment` instead of `Units.shortDuration`, for expensive searches.
    property bool delaySearch: false

    placeholderText: qsTr("Search…")

    Accessible.name: qsTr("Search")
    Accessible.searchEdit: true

    focusSequence: StandardKey.Find
    inputMethodHints: Qt.ImhNoPredictiveText
    EnterKey.type: Qt.EnterKeySearch

    // The magnifier takes the leading side; the left actions get no room.
    leftPadding: __mirrored ? _rightActionsRow.width + Units.smallSpacing
                            : searchIcon.width + Units.smallSpacing * 3
    rightPadding: __mirrored ? searchIcon.width + Units.smallSpacing * 3
                             : _rightActionsRow.width + Units.smallSpacing

    rightActions: Action {
        // The suffix names the direction of the icon's arrow, not of the text.
        icon.name: root.__mirrored ? "edit-clear-locationbar-ltr" : "edit-clear-locationbar-rtl"
        visible: root.text.length > 0
        text: qsTr("Clear search")
        onTriggered: {
            root.clear();
            acceptTimer.stop();
            root.accepted();
        }
    }

    onTextChanged: {
        if (autoAccept) {
            acceptTimer.restart();
        } else {
            acceptTimer.stop();
        }
    }

    // Whoever accepted the text, a pending automatic acceptance is dropped.
    onAccepted: acceptTimer.stop()

    Icon {
        id: searchIcon
        LayoutMirroring.enabled: root.__mirrored
        anchors {
            left: parent.left
            leftMargin: Units.smallSpacing * 2
            verticalCenter: parent.verticalCenter
            verticalCenterOffset: Math.round((root.topPadding - root.bottomPadding) / 2)
        }
        implicitWidth: Units.iconSizes.sizeForLabels
        implicitHeight: Units.iconSizes.sizeForLabels
        color: root.placeholderTextColor
        source: "search"
    }

    Timer {
        id: acceptTimer
        interval: root.delaySearch ? Units.humanMoment : Units.shortDuration
        repeat: false
        onTriggered: {
            if (root.acceptableInput) {
                root.accepted();
            }
        }
    }
}
