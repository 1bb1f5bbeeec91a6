import QtQuick
import QtQuick.Layouts
import org.halvex.torvane
import org.halvex.torvane.platform
import org.halvex.torvane.primitives

/*!
 * The titles of a page row's pages side by side, separated by chevrons, the
 * current one emphasised; while layers are pushed, the layers instead. A tap
 * on a title navigates there.
 */
ListView {
    id: breadcrumb

    //! The page row of the strip whose loader holds the breadcrumb.
    // parent is an Item to qmllint; it is the strip's loader, which has a pageRow.
    readonly property PageRow pageRow: parent && parent.pageRow instanceof PageRow ? parent.pageRow : null // qmllint disable type

    // Layers above the base layer are listed instead of the pages.
    readonly property bool __layersShown: !!pageRow && pageRow.layers.depth > 1

    // Navigates to the entry at index. It belongs to the list, not to the
    // delegate: popping layers destroys the delegate that was clicked.
    function selectIndex(index) {
        if (!pageRow) {
            return;
        }
        if (__layersShown) {
            while (pageRow.layers.depth > index + 2) {
                pageRow.layers.pop();
            }
        } else {
            pageRow.currentIndex = index;
        }
    }

    // Depends on count, so that it is evaluated again once the list has
    // caught up with the page row rather than staying at -1.
    currentIndex: {
        void count;
        if (!pageRow) {
            return -1;
        }
        return __layersShown ? pageRow.layers.depth - 2 : pageRow.currentIndex;
    }
    model: {
        if (!pageRow) {
            return null;
        }
        return __layersShown ? pageRow.layers.depth - 1 : pageRow.depth;
    }
    contentHeight: height
    clip: true
    orientation: ListView.Horizontal
    boundsBehavior: Flickable.StopAtBounds
    interactive: Settings.hasTransientTouchInput

    // Centres the current entry as far as the content allows; content narrower
    // than the view stays at the leading edge, which the order of min and max
    // decides.
    contentX: {
        if (!currentItem) {
            return 0;
        }
        const preferred = currentItem.x + (currentItem.width - width) / 2;
        if (LayoutMirroring.enabled) {
            return Math.round(Math.min(-width, Math.max(preferred, -contentWidth)));
        }
        return Math.round(Math.max(0, Math.min(preferred, contentWidth - width)));
    }

    Behavior on contentX {
        NumberAnimation {
            duration: Units.longDuration
            easing.type: Easing.InOutQuad
        }
    }

    delegate: MouseArea {
        id: delegate

        required property int index
        // Any item of the row or the layers: its title is optional.
        readonly property var page: {
            if (!breadcrumb.pageRow) {
                return null;
            }
            return breadcrumb.__layersShown ? breadcrumb.pageRow.layers.get(index + 1) : breadcrumb.pageRow.get(index);
        }

        width: Math.ceil(layout.implicitWidth)
        height: ListView.view ? ListView.view.height : 0
        hoverEnabled: !Settings.tabletMode

        onClicked: breadcrumb.selectIndex(index)

        Rectangle {
            anchors.fill: parent
            color: Theme.highlightColor
            radius: Units.cornerRadius
            opacity: breadcrumb.count > 1 && delegate.containsMouse ? 0.1 : 0
        }

        RowLayout {
            id: layout

            anchors.fill: parent
            spacing: 0

            Icon {
                visible: delegate.index > 0
                Layout.alignment: Qt.AlignVCenter
                Layout.preferredWidth: Units.iconSizes.small
                Layout.preferredHeight: Units.iconSizes.small
                isMask: true
                color: Theme.textColor
                source: LayoutMirroring.enabled ? "go-next-symbolic-rtl" : "go-next-symbolic"
            }

            Heading {
                Layout.leftMargin: Units.largeSpacing
                Layout.rightMargin: Units.largeSpacing
                color: Theme.textColor
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.NoWrap
                text: delegate.page && delegate.page.title ? delegate.page.title : ""
                opacity: breadcrumb.currentIndex === delegate.index ? 1 : 0.4
            }
        }
    }
}
