import QtQuick

// What a component needs to draw one icon. Components that draw it hand the
// icon item `name` when it is set, else `source`, and `color` as the tint.
QtObject {
    id: group

    // Name of an icon of the platform icon theme; wins over `source`.
    property string name
    // A URL, a path or a name, loaded as a plain image.
    property var source
    // Transparent means no tint.
    property color color: Qt.rgba(0, 0, 0, 0)
    property real width
    property real height

    // Binds every member to those of a Qt Quick Controls icon group (live:
    // the group follows later changes of that icon), replacing whatever
    // values or bindings they had, and returns this group, so that a
    // component can write `icon: icon.fromControlsIcon(control.icon)`.
    function fromControlsIcon(icon) {
        group.name = Qt.binding(() => icon.name);
        group.source = Qt.binding(() => icon.source);
        group.color = Qt.binding(() => icon.color);
        group.width = Qt.binding(() => icon.width);
        group.height = Qt.binding(() => icon.height);
        return group;
    }
}
