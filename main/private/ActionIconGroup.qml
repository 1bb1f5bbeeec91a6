import QtQuick

/*!
 * Icon data of a page or a placeholder: a theme name or a source, a size and a
 * tint. Plain data; whoever shows the icon reads it.
 */
QtObject {
    property string name
    property string source
    property int width: 0
    property int height: 0
    property color color: Qt.rgba(0, 0, 0, 0)
}
