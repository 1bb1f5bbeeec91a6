import QtQuick
import QtQuick.Controls
import org.halvex.torvane

// A list that scrolls in a scrollable page; pull it down past its top and hold
// it there to refresh. It starts out refreshing.
ScrollablePage {
    id: page

    title: qsTr("Pull to refresh")
    supportsRefreshing: true
    refreshing: true

    onRefreshingChanged: {
        if (refreshing) {
            refreshTimer.restart();
        }
    }

    Timer {
        id: refreshTimer
        interval: 3000
        running: true
        onTriggered: {
            page.refreshing = false;
            ++list.refreshes;
        }
    }

    ListView {
        id: list

        property int refreshes: 0

        model: 40
        delegate: ItemDelegate {
            width: ListView.view.width
            text: qsTr("Item %1 (refreshed %2 times)").arg(index + 1).arg(list.refreshes)
        }
    }
}
