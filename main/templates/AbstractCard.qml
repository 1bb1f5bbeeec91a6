import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.halvex.torvane.platform
import org.halvex.torvane.layouts

/*!
 * The base of cards: a framed, clickable panel with a `header` on top, the
 * control's own `contentItem` in the middle and a `footer` at the bottom.
 * The looks come from the public card types.
 */
T.ItemDelegate {
    id: root

    property alias header: headerFooterLayout.header
    //! Kept for compatibility: the header is always laid out above the content.
    property int headerOrientation: Qt.Vertical
    property alias footer: headerFooterLayout.footer
    //! Whether pressing (and, outside tablet mode, hovering) gives visual feedback.
    property bool showClickFeedback: false

    Layout.fillWidth: true

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, outerPaddingLayout.implicitWidth)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, outerPaddingLayout.implicitHeight)

    hoverEnabled: !Settings.tabletMode && showClickFeedback

    Theme.inherit: false
    Theme.colorSet: Theme.View

    padding: Units.largeSpacing

    Padding {
        id: outerPaddingLayout
        anchors.fill: parent

        topPadding: root.topPadding
        leftPadding: root.leftPadding
        rightPadding: root.rightPadding
        bottomPadding: root.bottomPadding

        contentItem: HeaderFooterLayout {
            id: headerFooterLayout

            contentItem: Padding {
                id: innerPaddingLayout

                contentItem: root.contentItem
                // Without content its paddings must not count in the card's height.
                visible: root.contentItem !== null
                topPadding: headerFooterLayout.header ? Units.largeSpacing : 0
                bottomPadding: headerFooterLayout.footer ? Units.largeSpacing : 0
            }
        }
    }

    // As a list delegate the card spans the view between its side margins;
    // elsewhere its width is left alone (a binding to undefined would reset a
    // width set at creation or by a layout).
    Binding {
        target: root
        property: "width"
        when: root.ListView.view !== null
        value: root.ListView.view ? root.ListView.view.width - root.ListView.view.leftMargin - root.ListView.view.rightMargin : 0
        restoreMode: Binding.RestoreBindingOrValue
    }

    // The control places its content item inside its own paddings whenever its
    // geometry changes; the card keeps it where the inner padding item puts it.
    Connections {
        target: root.contentItem
        ignoreUnknownSignals: true

        function onXChanged() {
            root.contentItem.x = 0;
        }

        function onYChanged() {
            root.contentItem.y = Qt.binding(() => innerPaddingLayout.topPadding);
        }
    }
}
