import QtQuick
import QtQuick.Controls as QQC2
import org.halvex.torvane.platform

/*!
 * A RadioDelegate with a subtitle below its text and an icon before both; the
 * full text shows in a tool tip while either line is elided.
 */
QQC2.RadioDelegate {
    id: delegate

    // The second line below the delegate's text.
    property string subtitle

    QQC2.ToolTip.text: delegate.subtitle.length > 0 ? delegate.text + "\n\n" + delegate.subtitle : delegate.text
    // A content item without `truncated` (an application's own) never asks for the tip.
    QQC2.ToolTip.visible: (Settings.tabletMode ? delegate.down : delegate.hovered) && (delegate.contentItem?.truncated ?? false) === true
    QQC2.ToolTip.delay: Units.toolTipDelay

    contentItem: IconTitleSubtitle {
        // The delegate's own icon, so its size is the style's icon size.
        icon: icon.fromControlsIcon(delegate.icon)
        title: delegate.text
        subtitle: delegate.subtitle
        selected: delegate.highlighted || delegate.down
        font: delegate.font
    }
}
