import QtQuick
import org.halvex.torvane.templates as T

/*!
 * A card to fill with a layout of one's own, on the default card background.
 */
T.AbstractCard {
    id: root

    background: DefaultCardBackground {
        clickFeedback: root.showClickFeedback
        hoverFeedback: root.hoverEnabled
    }
}
