import QtQuick.Controls

Page {
    property string extra: "none"
    title: "B"
}
