import QtQuick

// Colour and width of a border, held by an object-valued property.
QtObject {
    // Unset (invalid) until written.
    property color color
    property real width
}
