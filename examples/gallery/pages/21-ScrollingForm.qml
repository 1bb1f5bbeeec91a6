import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.halvex.torvane

// Plain items in a scrollable page: they scroll in the page's own flickable,
// inside the page's paddings.
ScrollablePage {
    title: qsTr("Scrolling form")

    ColumnLayout {
        spacing: Units.largeSpacing

        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: qsTr("A long form scrolls with the page; the form switches to one column on narrow screens.")
        }

        FormLayout {
            Repeater {
                model: 12
                TextField {
                    required property int index

                    FormData.label: qsTr("Field %1:").arg(index + 1)
                }
            }
            Item {
                FormData.isSection: true
                FormData.label: qsTr("Preferences")
            }
            Switch {
                FormData.label: qsTr("Notifications:")
            }
            SpinBox {
                FormData.label: qsTr("Items per page:")
                value: 20
            }
        }
    }
}
