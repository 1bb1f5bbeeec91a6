import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.halvex.torvane

ColumnLayout {
    id: page

    readonly property string title: qsTr("Helpers")
    property string lastAction: qsTr("none yet")
    property bool underlineMnemonics: true

    spacing: Units.gridUnit

    // A button that takes its Alt+letter shortcut from its own label and
    // underlines that letter while Alt is held.
    component MnemonicButton: Button {
        id: button

        property string label
        property bool preview: false

        signal triggered(string key)

        MnemonicData.label: label
        MnemonicData.enabled: enabled && visible
        MnemonicData.controlType: MnemonicData.DialogButton
        // Made active once the label is there: a label given to an active
        // control shows plain until the control is made active again.
        MnemonicData.active: preview && MnemonicData.mnemonicLabel.length > 0

        // Plain text while inactive, the letter underlined (as rich text) while active.
        contentItem: Label {
            text: button.MnemonicData.richTextLabel
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textColor
        }

        Shortcut {
            id: shortcut
            sequence: button.MnemonicData.sequence
            enabled: button.enabled
            onActivated: button.clicked()
        }

        onClicked: button.triggered(shortcut.nativeText)

        ToolTip.visible: hovered
        ToolTip.text: shortcut.nativeText
    }

    // Mnemonics: every label gets a letter of its own; two labels that both
    // start with O share nothing, and a letter marked with & wins.
    GroupBox {
        Layout.fillWidth: true
        title: qsTr("Keyboard mnemonics (hold Alt)")

        ColumnLayout {
            anchors.fill: parent
            spacing: Units.smallSpacing

            CheckBox {
                text: qsTr("Underline the letters without Alt")
                checked: page.underlineMnemonics
                onToggled: page.underlineMnemonics = checked
            }

            Flow {
                Layout.fillWidth: true
                spacing: Units.smallSpacing

                MnemonicButton {
                    label: qsTr("Open")
                    preview: page.underlineMnemonics
                    onTriggered: key => page.lastAction = key
                }
                MnemonicButton {
                    label: qsTr("Options")
                    preview: page.underlineMnemonics
                    onTriggered: key => page.lastAction = key
                }
                MnemonicButton {
                    label: qsTr("Save &As")
                    preview: page.underlineMnemonics
                    onTriggered: key => page.lastAction = key
                }
                MnemonicButton {
                    label: qsTr("Print & Share")
                    preview: page.underlineMnemonics
                    onTriggered: key => page.lastAction = key
                }
                MnemonicButton {
                    label: qsTr("&&Copy")
                    preview: page.underlineMnemonics
                    onTriggered: key => page.lastAction = key
                }
                MnemonicButton {
                    label: qsTr("Close")
                    preview: page.underlineMnemonics
                    onTriggered: key => page.lastAction = key
                }
            }

            Label {
                text: qsTr("Last activated: %1").arg(page.lastAction)
                textFormat: Text.PlainText
                color: Theme.textColor
            }
        }
    }

    // Side by side while there is room, else one above the other.
    GridLayout {
        Layout.fillWidth: true
        columns: page.width >= Units.gridUnit * 36 ? 2 : 1
        columnSpacing: Units.gridUnit
        rowSpacing: Units.gridUnit

        // Scene position: the plain sum of an item's and its ancestors' positions.
        GroupBox {
            Layout.alignment: Qt.AlignTop
            title: qsTr("Scene position (drag the square)")

            ColumnLayout {
                spacing: Units.smallSpacing

                Rectangle {
                    Layout.preferredWidth: 260
                    Layout.preferredHeight: 150
                    color: Theme.alternateBackgroundColor
                    radius: Units.cornerRadius

                    Rectangle {
                        x: 30; y: 20
                        width: 200; height: 110
                        color: "transparent"
                        border.color: Theme.disabledTextColor
                        radius: Units.cornerRadius

                        Rectangle {
                            id: square
                            x: 60; y: 35
                            width: 40; height: 40
                            radius: Units.cornerRadius
                            color: Theme.highlightColor

                            DragHandler {
                                xAxis.minimum: 0
                                xAxis.maximum: 160
                                yAxis.minimum: 0
                                yAxis.maximum: 70
                            }
                        }
                    }
                }

                Label {
                    text: qsTr("In its frame: %1, %2").arg(square.x).arg(square.y)
                    color: Theme.textColor
                }
                Label {
                    text: qsTr("In the scene: %1, %2").arg(square.ScenePosition.x.toFixed(0)).arg(square.ScenePosition.y.toFixed(0))
                    color: Theme.textColor
                }
            }
        }

        // Popup stacking: each popup binds its z to OverlayZStacking.z and
        // stacks above the popup it was opened from.
        GroupBox {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            title: qsTr("Popup stacking")

            ColumnLayout {
                spacing: Units.smallSpacing

                Button {
                    text: qsTr("Open a dialog")
                    onClicked: dialog.open()
                }

                Label {
                    text: qsTr("Dialog z: %1").arg(dialog.z)
                    color: Theme.textColor
                }
                Label {
                    text: qsTr("Menu opened from it, z: %1").arg(menu.z)
                    color: Theme.textColor
                }
                Label {
                    text: qsTr("Drawer opened from the menu, z: %1").arg(drawer.z)
                    color: Theme.textColor
                }
                Label {
                    text: qsTr("Sheet on its own layer, z: %1").arg(sheet.z)
                    color: Theme.textColor
                }
            }
        }
    }

    Dialog {
        id: dialog
        title: qsTr("A dialog")
        z: OverlayZStacking.z
        modal: true
        anchors.centerIn: Overlay.overlay
        standardButtons: Dialog.Close

        Button {
            text: qsTr("Open a menu (this dialog stacks at %1)").arg(dialog.z)
            onClicked: menu.open()
        }
    }

    // Opened from inside the dialog: its parent lies in the dialog.
    Menu {
        id: menu
        parent: dialog.contentItem
        z: OverlayZStacking.z

        MenuItem {
            text: qsTr("Menu at z %1").arg(menu.z)
        }
        MenuItem {
            text: qsTr("Open a drawer")
            onTriggered: drawer.open()
        }
    }

    Drawer {
        id: drawer
        parent: menu.contentItem
        z: OverlayZStacking.z
        width: 240
        height: page.Window.height

        Label {
            anchors.centerIn: parent
            text: qsTr("Drawer at z %1").arg(drawer.z)
        }
    }

    Popup {
        id: sheet
        OverlayZStacking.layer: OverlayZStacking.FullScreen
        z: OverlayZStacking.z
    }
}
