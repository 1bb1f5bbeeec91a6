import QtQml

QtObject {
    property string tag: "not an item"
}
