import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.halvex.torvane

// A list reordered by dragging its grips, under an inline header with the
// list's actions, inside a flex column that stops growing on wide windows.
FlexColumn {
    id: page

    readonly property string title: qsTr("List helpers")

    maximumWidth: Units.gridUnit * 30

    ListView {
        id: list

        Layout.fillWidth: true
        Layout.preferredHeight: Units.gridUnit * 16
        clip: true
        // The column takes items only: the model belongs to the list.
        model: ListModel {
            id: fruit

            ListElement { name: "Apricot" }
            ListElement { name: "Blackberry" }
            ListElement { name: "Cherry" }
            ListElement { name: "Damson" }
            ListElement { name: "Elderberry" }
            ListElement { name: "Fig" }
        }
        interactive: false
        headerPositioning: ListView.OverlayHeader

        header: InlineViewHeader {
            width: list.width
            text: qsTr("Fruit, by preference")
            actions: [
                Action {
                    text: qsTr("Sort")
                    icon.name: "view-sort"
                    onTriggered: {
                        for (let i = 1; i < fruit.count; ++i) {
                            for (let j = i; j > 0 && fruit.get(j - 1).name > fruit.get(j).name; --j) {
                                fruit.move(j, j - 1, 1);
                            }
                        }
                    }
                },
                Action {
                    text: qsTr("Reverse")
                    icon.name: "view-sort-descending-symbolic"
                    onTriggered: {
                        for (let i = 0; i < fruit.count; ++i) {
                            fruit.move(fruit.count - 1, i, 1);
                        }
                    }
                }
            ]
        }

        delegate: Item {
            width: ListView.view.width
            height: row.height

            QQC2.ItemDelegate {
                id: row

                // Sized by the list, not the delegate: the row leaves its
                // delegate while it is dragged.
                width: list.width
                text: model.name
                rightPadding: handle.width + 2 * Units.smallSpacing

                ListItemDragHandle {
                    id: handle

                    anchors.right: parent.right
                    anchors.rightMargin: Units.smallSpacing
                    anchors.verticalCenter: parent.verticalCenter
                    listItem: row
                    listView: list
                    onMoveRequested: (oldIndex, newIndex) => fruit.move(oldIndex, newIndex, 1)
                }
            }
        }
    }
}
