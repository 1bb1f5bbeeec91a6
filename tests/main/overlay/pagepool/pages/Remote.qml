import QtQuick

Item {
    property string tag: "remote"
}
