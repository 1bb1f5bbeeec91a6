import QtQuick
import QtQuick.Controls as QQC2
import org.halvex.torvane

/*!
 * Small, passive, timed messages at the bottom of the application, each with an
 * optional action button, stacked from the bottom up. For messages of limited
 * importance that only make sense while the user works in the application.
 */
Item {
    id: root

    readonly property int maximumNotificationWidth: {
        const width = __window ? __window.width : 0;
        if (Settings.isMobile) {
            return width - Units.largeSpacing * 4;
        }
        return Math.min(Units.gridUnit * 25, width / 1.5);
    }
    //! At this count the oldest notification is evicted: at rest at most three show.
    readonly property int maximumNotificationCount: 4

    // The application window's size, or that of the window this item is shown
    // in when there is no application window to ask.
    readonly property var __window: typeof applicationWindow === "function" ? applicationWindow() : Window.window

    /*!
     * Shows message for timeout ("short", "long" or milliseconds; 7 seconds
     * otherwise), with an action button labelled actionText that closes the
     * notification and calls callBack.
     */
    function showNotification(message, timeout, actionText, callBack) {
        if (!message) {
            return;
        }
        let interval = 7000;
        if (timeout === "short") {
            interval = 4000;
        } else if (timeout === "long") {
            interval = 12000;
        } else if (Number(timeout) > 0) {
            interval = Number(timeout);
        }
        // A function stored in a model row would not stay callable: it travels
        // in an object of its own.
        const wrapper = callBackWrapperComponent.createObject(listView, { callBack: callBack });
        notificationsModel.append({
            text: String(message),
            actionButtonText: actionText ? String(actionText) : "",
            closeInterval: interval,
            callBackWrapper: wrapper
        });
        if (notificationsModel.count === maximumNotificationCount) {
            const oldest = listView.itemAtIndex(0) as QQC2.Control;
            hideNotification(oldest && oldest.hovered ? 1 : 0);
        }
    }

    //! Removes the notification at index, 0 being the oldest, when there is one.
    function hideNotification(index = 0) {
        if (typeof index !== "number" || !Number.isInteger(index) || index < 0 || index >= notificationsModel.count) {
            return;
        }
        const wrapper = notificationsModel.get(index).callBackWrapper;
        notificationsModel.remove(index);
        if (wrapper) {
            wrapper.destroy();
        }
    }

    height: Math.min(__window ? __window.height : 0, Units.gridUnit * 10)
    implicitWidth: listView.implicitWidth
    implicitHeight: listView.implicitHeight

    Theme.inherit: false
    Theme.colorSet: Theme.Complementary

    Component {
        id: callBackWrapperComponent
        QtObject {
            property var callBack
        }
    }

    ListModel {
        id: notificationsModel
    }

    ListView {
        id: listView

        anchors {
            fill: parent
            bottomMargin: Units.largeSpacing
        }
        implicitWidth: root.maximumNotificationWidth
        spacing: Units.smallSpacing
        model: notificationsModel
        // The oldest at the bottom.
        verticalLayoutDirection: ListView.BottomToTop
        keyNavigationEnabled: false
        reuseItems: false
        focus: false
        interactive: false

        add: Transition {
            id: addAnimation
            ParallelAnimation {
                alwaysRunToEnd: true
                FadeAnimation {
                    from: 0
                    to: 1
                    easing.type: Easing.OutCubic
                }
                SlideAnimation {
                    from: addAnimation.ViewTransition.destination.y - Units.gridUnit * 3
                    easing.type: Easing.OutCubic
                }
            }
        }
        displaced: Transition {
            ParallelAnimation {
                alwaysRunToEnd: true
                SlideAnimation {}
                NumberAnimation {
                    property: "opacity"
                    to: 1
                    duration: 0
                }
            }
        }
        remove: Transition {
            ParallelAnimation {
                alwaysRunToEnd: true
                FadeAnimation {
                    from: 1
                    to: 0
                    easing.type: Easing.InCubic
                }
                SlideAnimation {
                    to: Units.gridUnit * 3
                    easing.type: Easing.InCubic
                }
                SequentialAnimation {
                    PropertyAction {
                        property: "transformOrigin"
                        value: Item.Bottom
                    }
                    NumberAnimation {
                        property: "scale"
                        from: 1
                        to: 0
                        duration: Units.longDuration
                        easing.type: Easing.InCubic
                    }
                }
            }
        }

        delegate: QQC2.Control {
            id: delegate

            required property int index
            required property string text
            required property string actionButtonText
            required property int closeInterval
            required property QtObject callBackWrapper

            // Each removal goes by the row's index at that moment: rows
            // before it may have gone since it was shown.
            function close() {
                root.hideNotification(index);
            }

            hoverEnabled: true
            // Centred by a translation, not by x: the view keeps the x it
            // placed a delegate at and puts it back there on every relayout,
            // so an x binding goes stale once the view's width changes.
            transform: Translate {
                x: Math.round((delegate.ListView.view.width - delegate.width) / 2)
            }
            width: Math.min(implicitWidth, root.maximumNotificationWidth)
            implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                     implicitContentHeight + topPadding + bottomPadding)
            z: hovered ? 2 : (index === 0 ? 1 : 0)
            padding: Units.largeSpacing

            // Laid out by bindings rather than a layout: the label's width, so
            // its wrapped height, is known as soon as the notification is made,
            // before the view places it. A layout would size it in the next
            // polish, after the view had placed it for one line.
            contentItem: Item {
                implicitWidth: messageLabel.implicitWidth + (actionButton.visible ? Units.mediumSpacing + actionButton.implicitWidth : 0)
                implicitHeight: Math.max(messageLabel.implicitHeight, actionButton.visible ? actionButton.implicitHeight : 0)
                Theme.colorSet: root.Theme.colorSet
                Theme.inherit: false

                QQC2.Label {
                    id: messageLabel

                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(0, parent.width - (actionButton.visible ? actionButton.width + Units.mediumSpacing : 0))
                    text: delegate.text
                    elide: Text.ElideRight
                    wrapMode: Text.Wrap
                    color: Theme.textColor
                }

                QQC2.Button {
                    id: actionButton

                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: delegate.actionButtonText
                    visible: text.length > 0
                    onClicked: {
                        // Read before the row and its wrapper go.
                        const callBack = delegate.callBackWrapper ? delegate.callBackWrapper.callBack : undefined;
                        delegate.close();
                        if (typeof callBack === "function") {
                            callBack();
                        }
                    }
                }

                TapHandler {
                    acceptedButtons: Qt.LeftButton
                    onTapped: delegate.close()
                }

                Timer {
                    interval: delegate.closeInterval
                    // Stopped while hovered, from the start again when the pointer leaves.
                    running: !delegate.hovered
                    onTriggered: delegate.close()
                }
            }

            background: ShadowedRectangle {
                Theme.colorSet: root.Theme.colorSet
                Theme.inherit: false
                radius: Units.cornerRadius
                color: Theme.backgroundColor
                opacity: 0.9
                shadow {
                    size: Units.gridUnit / 2
                    color: Qt.rgba(0, 0, 0, 0.4)
                    yOffset: 2
                }
            }
        }
    }
}
