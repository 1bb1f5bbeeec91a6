import QtQuick
import org.halvex.torvane.platform

/*!
 * A list view of cards stretched over its width, with the spacing and margins
 * of the card design. Home and End move to the first and the last card.
 */
ListView {
    id: root

    spacing: Units.largeSpacing * 2
    topMargin: headerPositioning !== ListView.InlineHeader ? spacing : 0
    leftMargin: Units.largeSpacing * 2
    rightMargin: Units.largeSpacing * 2
    reuseItems: true
    headerPositioning: ListView.OverlayHeader

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Home) {
            positionViewAtBeginning();
            currentIndex = 0;
            event.accepted = true;
        } else if (event.key === Qt.Key_End) {
            positionViewAtEnd();
            currentIndex = count - 1;
            event.accepted = true;
        } else {
            event.accepted = false;
        }
    }
}
