import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import org.halvex.torvane.platform

/*!
 * A placeholder for a view that is loading: "Loading…" over a progress bar,
 * busy unless `determinate` is set and the application feeds the bar's value.
 */
PlaceholderMessage {
    id: root

    property bool determinate: false
    readonly property alias progressBar: bar

    text: qsTr("Loading…")

    QQC2.ProgressBar {
        id: bar
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: true
        Layout.maximumWidth: Units.gridUnit * 20
        indeterminate: !root.determinate
        from: 0
        to: 100
    }
}
