import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.halvex.torvane.platform
import org.halvex.torvane.primitives

/*!
 * Section delegate of a list view: a small heading, a separator line and
 * optional items declared inside the header, at the trailing side.
 */
QQC2.ItemDelegate {
    id: sectionHeader

    /*!
     * \deprecated Use base type's AbstractButton::text property directly
     */
    property alias label: sectionHeader.text
    default property alias _contents: rowLayout.data

    hoverEnabled: false
    activeFocusOnTab: false
    background: Item {}
    topPadding: Units.largeSpacing + Units.smallSpacing

    contentItem: RowLayout {
        id: rowLayout
        spacing: Units.largeSpacing

        Heading {
            level: 5
            type: Heading.Primary
            text: sectionHeader.text
            opacity: 0.7
            // Bold rather than the primary type's demibold: contrast at the small size.
            font.weight: Font.Bold
            elide: Text.ElideRight
            Layout.maximumWidth: rowLayout.width
            Layout.alignment: Qt.AlignVCenter
            Accessible.ignored: true
        }

        Separator {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            Accessible.ignored: true
        }
    }
}
