import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.halvex.torvane

// Pages laid out as columns: drag them sideways (mouse or touch) and they snap
// to a column edge; the contents column on the left is pinned and stays put
// while the pages scroll underneath.
ColumnLayout {
    id: page

    readonly property string title: qsTr("Columns")

    spacing: Units.largeSpacing

    Flow {
        Layout.fillWidth: true
        spacing: Units.smallSpacing

        Button {
            text: qsTr("Previous")
            enabled: view.currentIndex > 1
            onClicked: view.currentIndex -= 1
        }
        Button {
            text: qsTr("Next")
            enabled: view.currentIndex < view.count - 1
            onClicked: view.currentIndex += 1
        }
        Button {
            text: qsTr("Add page")
            onClicked: page.addPage()
        }
        Button {
            text: qsTr("Remove last")
            enabled: view.count > 2
            onClicked: view.pop()
        }
        Label {
            verticalAlignment: Text.AlignVCenter
            leftPadding: Units.largeSpacing
            text: qsTr("Page %1 of %2%3").arg(view.currentIndex).arg(view.count - 1).arg(view.dragging ? qsTr(", dragging") : "")
            color: Theme.textColor
        }
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: Units.gridUnit * 14
        color: Theme.backgroundColor
        border.color: Theme.alternateBackgroundColor

        ColumnView {
            id: view

            anchors.fill: parent
            anchors.margins: 1
            columnResizeMode: ColumnView.DynamicColumns
            columnWidth: Units.gridUnit * 14
            acceptsMouse: true

            // The contents column: pinned to the leading edge.
            Rectangle {
                implicitWidth: Units.gridUnit * 8
                ColumnView.pinned: true
                ColumnView.fillWidth: false
                Theme.colorSet: Theme.Window
                Theme.inherit: false
                color: Theme.backgroundColor

                ListView {
                    id: contents

                    anchors.fill: parent
                    anchors.margins: Units.smallSpacing
                    model: view.count - 1
                    interactive: false
                    currentIndex: -1
                    onCurrentIndexChanged: {
                        if (currentIndex >= 0) {
                            view.currentIndex = currentIndex + 1;
                        }
                    }
                    delegate: ItemDelegate {
                        required property int index
                        width: ListView.view.width
                        text: qsTr("Page %1").arg(index + 1)
                        highlighted: ListView.isCurrentItem
                        onClicked: ListView.view.currentIndex = index
                    }
                }

                Connections {
                    target: view
                    function onCurrentIndexChanged() {
                        contents.currentIndex = view.currentIndex - 1;
                    }
                }
            }
        }
    }

    Component {
        id: pageComponent

        Rectangle {
            id: column

            property int number

            implicitWidth: Units.gridUnit * 14
            color: number % 2 ? Theme.backgroundColor : Theme.alternateBackgroundColor

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: Units.largeSpacing
                spacing: Units.smallSpacing

                Label {
                    text: qsTr("Page %1").arg(column.number)
                    font.bold: true
                    font.pointSize: Theme.defaultFont.pointSize * 1.3
                    color: Theme.textColor
                }
                Label {
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    color: Theme.textColor
                    text: column.ColumnView.inViewport ? qsTr("Column %1, in view.").arg(column.ColumnView.index) : qsTr("Column %1, scrolled away.").arg(column.ColumnView.index)
                }
                Button {
                    // The attached view is the ColumnView holding this page.
                    text: qsTr("Open the next page")
                    enabled: column.ColumnView.view !== null && column.ColumnView.index < column.ColumnView.view.count - 1
                    onClicked: column.ColumnView.view.currentIndex = column.ColumnView.index + 1
                }
                Item {
                    Layout.fillHeight: true
                }
            }
        }
    }

    function addPage() {
        view.addItem(pageComponent.createObject(null, { number: view.count }));
    }

    Component.onCompleted: {
        for (let i = 0; i < 6; ++i) {
            addPage();
        }
        // Scrolled on, so the contents column shows pinned over the pages.
        view.currentIndex = 4;
    }
}
