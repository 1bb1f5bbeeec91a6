import QtQuick

// A style file whose root object is no theme definition.
QtObject {
}
