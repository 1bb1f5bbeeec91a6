import QtQuick

Item {
    property string tag: "other"
}
