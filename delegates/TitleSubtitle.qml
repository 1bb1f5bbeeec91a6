import QtQuick
import org.halvex.torvane.platform

/*!
 * A title line with an optional smaller subtitle line below it, for the
 * content item of list delegates and other controls. The control using it
 * supplies the accessible name.
 */
Item {
    id: root

    required property string title
    property string subtitle

    property color color: root.selected ? Theme.highlightedTextColor : Theme.textColor
    property color subtitleColor: root.selected ? Theme.highlightedTextColor : ColorUtils.linearInterpolation(root.color, Theme.backgroundColor, 0.3)

    property font font: Theme.defaultFont
    property font subtitleFont: Theme.smallFont

    property int elide: Text.ElideRight
    property int wrapMode: Text.NoWrap

    // Counts the subtitle line in the implicit height even without a subtitle,
    // so rows with and without one line up.
    property bool reserveSpaceForSubtitle: false
    property bool selected: false

    // The subtitle line's own condition rather than its `visible`, which also
    // follows hidden ancestors and would relayout on every show and hide.
    readonly property bool subtitleVisible: root.subtitle.length > 0 || root.reserveSpaceForSubtitle
    readonly property bool truncated: labelItem.truncated || subtitleItem.truncated

    signal linkActivated(string link)
    signal linkHovered(string link)

    implicitWidth: Math.max(labelItem.implicitWidth, subtitleItem.implicitWidth)
    implicitHeight: labelItem.implicitHeight + (root.subtitleVisible ? subtitleItem.implicitHeight : 0)

    Text {
        id: labelItem

        anchors {
            left: parent.left
            right: parent.right
            verticalCenter: parent.verticalCenter
        }

        text: root.title
        color: root.color
        font: root.font
        elide: root.elide
        wrapMode: root.wrapMode
        // Set explicitly so that right-to-left layouts mirror the text too.
        horizontalAlignment: Text.AlignLeft
        renderType: Text.NativeRendering

        Accessible.ignored: true

        onLinkActivated: link => root.linkActivated(link)
        onLinkHovered: link => root.linkHovered(link)

        // A state, not conditional anchor bindings: their order of evaluation
        // is not defined, and they size the lines wrongly or anchor to a
        // missing item.
        states: State {
            name: "subtitle"
            when: root.subtitle.length > 0

            AnchorChanges {
                target: labelItem
                anchors.verticalCenter: undefined
                // Qt 6.4's qmllint checks this script value (state change) as a plain binding.
                anchors.bottom: subtitleItem.top // qmllint disable type
            }
        }
    }

    Text {
        id: subtitleItem

        anchors {
            left: parent.left
            right: parent.right
            bottom: parent.bottom
        }

        text: root.subtitle
        color: root.subtitleColor
        font: root.subtitleFont
        elide: root.elide
        wrapMode: root.wrapMode
        visible: text.length > 0
        horizontalAlignment: Text.AlignLeft
        renderType: Text.NativeRendering

        onLinkActivated: link => root.linkActivated(link)
        onLinkHovered: link => root.linkHovered(link)
    }
}
