import QtQuick
import QtQuick.Layouts
import org.halvex.torvane.platform

/*!
 * A column whose content grows with the width it is given, up to
 * `maximumWidth`, and is then placed by `alignment`.
 */
ColumnLayout {
    id: root

    enum CrossAxis {
        Left,
        Center,
        Right
    }

    //! Margin between the content and the side(s) of the column.
    property real padding: Units.largeSpacing
    property real maximumWidth: Units.gridUnit * 50
    //! Placement of the content once it has reached its maximum width.
    property int alignment: Qt.AlignHCenter | Qt.AlignTop
    readonly property alias innerWidth: inner.width
    default property alias columnChildren: inner.children

    Layout.fillWidth: true
    Layout.fillHeight: true

    ColumnLayout {
        id: inner

        spacing: root.spacing
        Layout.maximumWidth: root.maximumWidth
        Layout.alignment: root.alignment
        Layout.leftMargin: root.alignment & (Qt.AlignLeft | Qt.AlignHCenter) ? root.padding : 0
        Layout.rightMargin: root.alignment & (Qt.AlignRight | Qt.AlignHCenter) ? root.padding : 0
    }
}
