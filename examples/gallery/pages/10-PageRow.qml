import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.halvex.torvane

// A page row of its own: push, pop and insert pages; at 1100 pixels wide (and
// two pages or more) the pages stand side by side as columns.
ColumnLayout {
    id: page

    readonly property string title: qsTr("Page row")
    property int pushed: 0

    spacing: Units.largeSpacing

    Component {
        id: samplePage

        Page {
            id: sample
            property color tint: "steelblue"

            background: Rectangle {
                color: Qt.tint(Theme.backgroundColor, Qt.rgba(sample.tint.r, sample.tint.g, sample.tint.b, 0.15))
            }

            ColumnLayout {
                anchors.fill: parent
                spacing: Units.smallSpacing

                Heading {
                    text: sample.title
                    level: 2
                }
                QQC2.Label {
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    color: Theme.textColor
                    text: sample.isCurrentPage ? qsTr("The current page.") : qsTr("Click to make this page current.")
                }
                Item {
                    Layout.fillHeight: true
                }
            }

            TapHandler {
                onTapped: row.currentIndex = sample.ColumnView.index
            }
        }
    }

    function pageProperties() {
        const tints = ["steelblue", "seagreen", "darkorange", "mediumpurple", "indianred"];
        const properties = {title: qsTr("Page %1").arg(page.pushed + 1), tint: tints[page.pushed % tints.length]};
        ++page.pushed;
        return properties;
    }

    Flow {
        Layout.fillWidth: true
        spacing: Units.smallSpacing

        QQC2.Button {
            text: qsTr("Push")
            onClicked: row.push(samplePage, page.pageProperties())
        }
        QQC2.Button {
            text: qsTr("Pop")
            enabled: row.depth > 1
            onClicked: row.pop()
        }
        QQC2.Button {
            text: qsTr("Insert after the current page")
            onClicked: row.insertPage(row.currentIndex + 1, samplePage, page.pageProperties())
        }
        QQC2.Button {
            text: qsTr("Back")
            enabled: row.currentIndex > 0
            onClicked: row.goBack()
        }
        QQC2.Switch {
            id: wide
            text: qsTr("1100 pixels wide")
            checked: true
        }
    }

    QQC2.Label {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        color: Theme.textColor
        text: qsTr("%1 pages, page %2 current; %3.")
            .arg(row.depth).arg(row.currentIndex + 1)
            .arg(row.wideMode ? qsTr("columns side by side") : qsTr("one page at a time"))
    }

    // The row keeps its width; narrower windows scroll to see all of it.
    Flickable {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: Units.gridUnit * 14
        contentWidth: row.width
        contentHeight: height
        clip: true
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds

        PageRow {
            id: row
            width: wide.checked ? 1100 : Math.min(600, page.width)
            height: parent.height
            Component.onCompleted: {
                push(samplePage, page.pageProperties());
                push(samplePage, page.pageProperties());
            }
        }
    }
}
