import QtQuick
import QtQuick.Layouts
import org.halvex.torvane

/*!
 * A page's title as page headers show it by default: one line of heading text
 * that shrinks and elides in a row layout but never grows past its natural width.
 */
Item {
    property alias text: heading.text

    Layout.fillWidth: true
    Layout.minimumWidth: 0
    Layout.maximumWidth: implicitWidth

    implicitWidth: Math.ceil(heading.implicitWidth)
    implicitHeight: Math.ceil(heading.implicitHeight)

    Heading {
        id: heading
        anchors.fill: parent
        maximumLineCount: 1
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }
}
