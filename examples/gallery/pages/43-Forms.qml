import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.halvex.torvane

// Two forms that line up as twins: labels beside the fields while the page is
// wide enough, above them when it is narrow. Alt+letter focuses a field.
ColumnLayout {
    id: page

    readonly property string title: qsTr("Forms")

    spacing: Units.largeSpacing

    FormLayout {
        id: account
        Layout.fillWidth: true
        twinFormLayouts: [delivery]

        TextField {
            FormData.label: qsTr("&Name:")
            placeholderText: qsTr("Your full name")
        }
        TextField {
            FormData.label: qsTr("&Email:")
            placeholderText: qsTr("name@example.org")
        }
        ComboBox {
            FormData.label: qsTr("&Plan:")
            model: [qsTr("Free"), qsTr("Standard"), qsTr("Premium")]
        }
        CheckBox {
            FormData.label: qsTr("Newsletter:")
            text: qsTr("Send me the monthly letter")
        }
    }

    FormLayout {
        id: delivery
        Layout.fillWidth: true
        twinFormLayouts: [account]

        Item {
            FormData.isSection: true
            FormData.label: qsTr("Delivery")
        }
        TextField {
            FormData.label: qsTr("Street and house number:")
        }
        RowLayout {
            FormData.label: qsTr("&Postcode and city:")
            FormData.buddyFor: postcode
            TextField {
                id: postcode
                implicitWidth: Units.gridUnit * 5
            }
            TextField {
                Layout.fillWidth: true
            }
        }
        TextArea {
            FormData.label: qsTr("Notes:")
            implicitHeight: Units.gridUnit * 4
            wrapMode: TextEdit.Wrap
        }
        // One row of the form for the two choices, so they sit as close as
        // any two radio buttons do.
        ColumnLayout {
            FormData.label: qsTr("Time:")
            spacing: 0
            RadioButton {
                text: qsTr("Morning")
                checked: true
            }
            RadioButton {
                text: qsTr("Afternoon")
            }
        }
    }
}
