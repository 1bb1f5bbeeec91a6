import QtQuick
import org.halvex.torvane.platform
import org.halvex.torvane.primitives
import org.halvex.torvane.templates.private

/*!
 * An icon at the leading side of a title and subtitle. The icon's space is
 * kept even without an icon; setting `icon.width` to 0 removes it.
 */
Item {
    id: root

    required property string title
    property alias subtitle: titleSubtitle.subtitle
    property alias color: titleSubtitle.color
    property alias subtitleColor: titleSubtitle.subtitleColor
    property alias font: titleSubtitle.font
    property alias subtitleFont: titleSubtitle.subtitleFont
    property alias reserveSpaceForSubtitle: titleSubtitle.reserveSpaceForSubtitle
    property alias selected: titleSubtitle.selected
    property alias elide: titleSubtitle.elide
    property alias wrapMode: titleSubtitle.wrapMode
    readonly property alias truncated: titleSubtitle.truncated

    property IconPropertiesGroup icon: IconPropertiesGroup {
        id: defaultIcon
        width: titleSubtitle.subtitleVisible ? Units.iconSizes.medium : Units.iconSizes.smallMedium
        height: defaultIcon.width
    }

    signal linkActivated(string link)
    signal linkHovered(string link)

    implicitWidth: iconItem.implicitWidth + titleSubtitle.anchors.leftMargin + titleSubtitle.implicitWidth
    implicitHeight: Math.max(iconItem.implicitHeight, titleSubtitle.implicitHeight)

    Icon {
        id: iconItem

        anchors {
            left: parent.left
            top: parent.top
            bottom: parent.bottom
        }

        source: root.icon.name.length > 0 ? root.icon.name : root.icon.source
        implicitWidth: root.icon.width
        implicitHeight: root.icon.height
        selected: root.selected
        color: root.icon.color
    }

    TitleSubtitle {
        id: titleSubtitle

        anchors {
            left: iconItem.right
            leftMargin: root.icon.width > 0 ? Units.mediumSpacing : 0
            top: parent.top
            bottom: parent.bottom
            right: parent.right
        }

        title: root.title

        onLinkActivated: link => root.linkActivated(link)
        onLinkHovered: link => root.linkHovered(link)
    }
}
