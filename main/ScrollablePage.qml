import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.halvex.torvane.platform
import org.halvex.torvane.templates as TT

/*!
 * A page whose content scrolls. Give it a flickable view (a ListView,
 * GridView or other Flickable), which becomes its flickable, or plain items,
 * which scroll in a flickable of the page's own. Offers "pull down to refresh".
 */
Page {
    id: root

    //! A refresh runs; the pull-down sets it, the application clears it when done.
    property bool refreshing: false
    //! Whether the content can be pulled down to refresh.
    property bool supportsRefreshing: false
    property int verticalScrollBarPolicy: QQC2.ScrollBar.AsNeeded
    property int horizontalScrollBarPolicy: QQC2.ScrollBar.AlwaysOff
    //! Everything declared inside the page.
    default property alias scrollablePageData: itemsParent.data
    property alias scrollablePageChildren: itemsParent.children
    //! Deprecated: declare the content inside the page instead.
    property QtObject mainItem
    //! Whether keys go to the flickable and its current item.
    property bool keyboardNavigationEnabled: true

    // There from the start so that code may rely on it; replaced at
    // completion when the content brings a flickable of its own.
    flickable: Flickable {}

    implicitWidth: {
        if (flickable && flickable.contentItem) {
            return flickable.contentItem.implicitWidth;
        }
        return Math.max(implicitBackgroundWidth + leftInset + rightInset,
                        contentWidth + leftPadding + rightPadding,
                        implicitHeaderWidth,
                        implicitFooterWidth);
    }
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding
                             + (implicitHeaderHeight > 0 ? implicitHeaderHeight + spacing : 0)
                             + (implicitFooterHeight > 0 ? implicitFooterHeight + spacing : 0))
    contentHeight: flickable ? flickable.contentHeight : 0

    Theme.inherit: false
    Theme.colorSet: flickable && flickable.hasOwnProperty("model") ? Theme.View : Theme.Window

    Keys.forwardTo: {
        if (!keyboardNavigationEnabled || !flickable) {
            return [];
        }
        // Views other than Flickable bring currentItem; the test above makes sure this one has it.
        if (flickable.hasOwnProperty("currentItem") && flickable.currentItem) { // qmllint disable type
            return [flickable.currentItem, flickable];
        }
        return [flickable];
    }

    onMainItemChanged: {
        console.warn("Warning: the mainItem property is deprecated");
        // Qt 6.4's qmllint does not match a list property with a list (copy or push).
        scrollablePageData.push(mainItem); // qmllint disable type
    }

    onFlickableChanged: scrollView.contentItem = flickable

    contentItem: QQC2.ScrollView {
        id: scrollView

        anchors {
            top: root.header && root.header.visible ? root.header.bottom : root.top
            bottom: root.footer && root.footer.visible ? root.footer.top : root.bottom
            left: root.left
            right: root.right
        }
        clip: true
        QQC2.ScrollBar.horizontal.policy: root.horizontalScrollBarPolicy
        QQC2.ScrollBar.vertical.policy: root.verticalScrollBarPolicy
    }

    data: [
        // Accepts presses, so that touch events reach the content on every platform.
        MouseArea {
            id: scrollingArea

            width: root.horizontalScrollBarPolicy === QQC2.ScrollBar.AlwaysOff
                   ? root.flickable.width : Math.max(root.flickable.width, implicitWidth)
            height: Math.max(root.flickable.height, implicitHeight)
            implicitWidth: {
                let widest = 0;
                for (let i = 0; i < itemsParent.visibleChildren.length; ++i) {
                    const child = itemsParent.visibleChildren[i];
                    widest = Math.max(widest, child.implicitWidth > 0 ? child.implicitWidth : child.width);
                }
                return widest + itemsParent.anchors.leftMargin + itemsParent.anchors.rightMargin;
            }
            implicitHeight: {
                let tallest = 0;
                for (let i = 0; i < itemsParent.visibleChildren.length; ++i) {
                    const child = itemsParent.visibleChildren[i];
                    tallest = Math.max(tallest, child.implicitHeight > 0 ? child.implicitHeight : child.height);
                }
                return tallest + itemsParent.anchors.topMargin + itemsParent.anchors.bottomMargin;
            }

            Item {
                id: itemsParent

                anchors {
                    fill: parent
                    topMargin: root.topPadding
                    leftMargin: root.leftPadding
                    rightMargin: root.rightPadding
                    bottomMargin: root.bottomPadding
                }

                onChildrenChanged: {
                    const last = children[children.length - 1];
                    if (last instanceof T.ScrollView) {
                        console.warn("Warning: it's not supported to have ScrollViews inside a ScrollablePage");
                    }
                }
            }
        },
        Binding {
            target: root.flickable
            property: "bottomMargin"
            value: root.bottomPadding
            restoreMode: Binding.RestoreBinding
        },
        Loader {
            id: busyIndicatorLoader

            active: root.supportsRefreshing
            sourceComponent: PullDownIndicator {
                parent: root
                active: root.refreshing
                onTriggered: root.refreshing = true
            }
        }
    ]

    Component.onCompleted: {
        let found = null;
        for (let i = 0; i < itemsParent.data.length; ++i) {
            const child = itemsParent.data[i];
            if (child instanceof Flickable) {
                child.activeFocusOnTab = true;
                found = child;
                if (child instanceof ListView) {
                    child.keyNavigationEnabled = true;
                    child.keyNavigationWraps = false;
                }
            } else if (child instanceof Item) {
                child.anchors.left = itemsParent.left;
                child.anchors.right = itemsParent.right;
            } else if (child instanceof TT.OverlaySheet) {
                if (!child.parent || child.parent === itemsParent) {
                    child.parent = root;
                }
            }
        }

        if (found) {
            flickable = found;
            scrollView.contentItem = found;
            found.parent = scrollView;
            // A focus given elsewhere meanwhile (a field in the header) stays there.
            Qt.callLater(() => {
                if (root.activeFocus) {
                    found.forceActiveFocus();
                }
            });
            found.anchors.fill = undefined;
            found.anchors.top = undefined;
            found.anchors.left = undefined;
            found.anchors.right = undefined;
            found.anchors.bottom = undefined;
            scrollingArea.visible = false;
        } else {
            scrollView.contentItem = flickable;
            scrollingArea.parent = flickable.contentItem;
            scrollingArea.visible = true;
            flickable.contentHeight = Qt.binding(() => scrollingArea.implicitHeight - root.flickable.topMargin - root.flickable.bottomMargin);
            flickable.contentWidth = Qt.binding(() => scrollingArea.implicitWidth);
            scrollView.forceActiveFocus(Qt.TabFocusReason);
        }
        flickable.flickableDirection = Flickable.VerticalFlick;
        flickable.flickDeceleration = 1500;
        flickable.maximumFlickVelocity = 5000;
    }
}
