import QtQuick

Item {
    property string tag: "broken"
    thisPropertyDoesNotExist: 3
}
