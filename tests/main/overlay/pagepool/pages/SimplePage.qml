import QtQuick

Item {
    property string tag: "simple"
    property int number: 0
}
