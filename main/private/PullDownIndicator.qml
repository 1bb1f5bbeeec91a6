import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Shapes
import org.halvex.torvane.platform

/*!
 * "Pull down to refresh" for a flickable: an arc that fills while the content
 * is pulled down past its top, a trigger once the pull is held at full length
 * for refreshDelay, and a busy indicator with room above the content while
 * the refresh runs.
 */
Item {
    id: root

    //! The watched flickable: the first one up the parents, or the page's own
    //! when a scrollable page comes first.
    property Flickable flickable: {
        for (let item = parent; item; item = item.parent) {
            if (item instanceof Flickable) {
                return item;
            }
            if (isScrollablePage(item)) {
                return item.flickable;
            }
        }
        return null;
    }
    //! A refresh runs: the busy indicator shows.
    property bool active: false
    //! How far the content is pulled down, 0 to 1; 1 triggers.
    readonly property real progress: {
        if (ownerPage && ownerPage.refreshing) {
            return 0;
        }
        const overshoot = flickable ? flickable.verticalOvershoot : 0;
        return Math.min(-Math.min(overshoot, 0) / indicatorContainer.height, 1);
    }
    //! Milliseconds the pull must stay at full length before it triggers.
    property int refreshDelay: 500

    signal triggered()

    // The scrollable page this indicator serves, if any.
    readonly property Item ownerPage: {
        for (let item = parent; item; item = item.parent) {
            if (isScrollablePage(item)) {
                return item;
            }
        }
        return null;
    }

    function isScrollablePage(item) {
        return item.supportsRefreshing !== undefined && item.refreshing !== undefined && item.flickable !== undefined;
    }

    onProgressChanged: {
        if (!active && progress >= 1) {
            if (!refreshTriggerTimer.running) {
                refreshTriggerTimer.start();
            }
        } else {
            refreshTriggerTimer.stop();
        }
    }

    Item {
        id: indicatorContainer

        parent: root.flickable
        // Only once the container is the flickable's child can it anchor to the content.
        anchors.bottom: root.flickable && parent === root.flickable ? root.flickable.contentItem.top : undefined
        anchors.bottomMargin: root.flickable ? root.flickable.topMargin : 0
        width: root.flickable ? root.flickable.width : 0
        height: Units.gridUnit * 4

        // Made only while the content is pulled or a refresh runs: most
        // pages that offer the refresh are never pulled.
        Loader {
            anchors.fill: parent
            active: root.active || root.progress > 0
            sourceComponent: Item {
                QQC2.BusyIndicator {
                    id: busyIndicator
                    objectName: "busyIndicator"
                    z: 1
                    anchors.centerIn: parent
                    running: root.active
                    visible: root.active
                }

                Shape {
                    id: arc
                    objectName: "arc"
                    anchors.fill: busyIndicator
                    anchors.margins: Units.smallSpacing
                    visible: !root.active && root.progress > 0

                    ShapePath {
                        strokeWidth: Units.smallSpacing
                        strokeColor: Theme.highlightColor
                        fillColor: "transparent"

                        PathAngleArc {
                            centerX: arc.width / 2
                            centerY: arc.height / 2
                            radiusX: arc.width / 2 - Units.smallSpacing / 2
                            radiusY: arc.height / 2 - Units.smallSpacing / 2
                            startAngle: 0
                            sweepAngle: 360 * root.progress
                        }
                    }
                }
            }
        }
    }

    Timer {
        id: refreshTriggerTimer
        interval: root.refreshDelay
        onTriggered: {
            if (!root.active && root.progress >= 1) {
                root.triggered();
            }
        }
    }

    states: State {
        name: "active"
        when: root.active

        // Room for the busy indicator above the content; the margin the
        // flickable had is taken once, on entering.
        PropertyChanges {
            target: root.flickable
            explicit: true
            topMargin: indicatorContainer.height + root.flickable.topMargin
        }
        PropertyChanges {
            target: indicatorContainer
            anchors.bottomMargin: root.flickable.topMargin - indicatorContainer.height
        }
    }

    transitions: Transition {
        // While the content is still pulled down the room opens at once.
        enabled: !!root.flickable && root.flickable.verticalOvershoot >= 0
        reversible: true

        NumberAnimation {
            target: root.flickable
            property: "topMargin"
            easing.type: Easing.InOutQuad
            duration: Units.longDuration
        }
    }
}
