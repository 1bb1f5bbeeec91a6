import QtQuick
import QtQuick.Controls as QQC2
import org.halvex.torvane.platform

/*!
 * A label for titles and section headings, with size levels 1 (largest) to 5
 * and three kinds of emphasis.
 */
QQC2.Label {
    id: heading

    enum Type {
        Normal,
        Primary,
        Secondary
    }

    //! Size level; 1 is the largest, anything but 1 to 4 takes the default size.
    property int level: 1
    property int type: Heading.Type.Normal

    font.pointSize: {
        switch (level) {
        case 1:
            return Theme.defaultFont.pointSize * 1.35;
        case 2:
            return Theme.defaultFont.pointSize * 1.20;
        case 3:
            return Theme.defaultFont.pointSize * 1.15;
        case 4:
            return Theme.defaultFont.pointSize * 1.10;
        default:
            return Theme.defaultFont.pointSize;
        }
    }
    font.weight: type === Heading.Type.Primary ? Font.DemiBold : Font.Normal
    opacity: type === Heading.Type.Secondary ? 0.7 : 1

    Accessible.role: Accessible.Heading
}
