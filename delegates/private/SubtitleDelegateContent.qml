import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.halvex.torvane.platform
import org.halvex.torvane.delegates

/*!
 * The content of the subtitle delegates: an IconTitleSubtitle bound to the
 * delegate, which also gives the delegate's own attached tool tip the full
 * text, shown while either line is elided.
 */
IconTitleSubtitle {
    id: content

    //! The delegate this is the content item of; its `subtitle` is bound by the delegate.
    required property T.ItemDelegate control

    // The delegate's own icon, so its size is the style's icon size.
    icon: icon.fromControlsIcon(content.control.icon)
    title: content.control.text
    selected: content.control.highlighted || content.control.down
    font: content.control.font

    Component.onCompleted: {
        const owner = content.control;
        // The tool tip stays the delegate's attached one; it reads the content
        // item through the delegate, since an application may replace it with
        // an item that has no `truncated`.
        const tip = owner.QQC2.ToolTip;
        tip.text = Qt.binding(() => content.subtitle.length > 0 ? owner.text + "\n\n" + content.subtitle : owner.text);
        tip.visible = Qt.binding(() => (Settings.tabletMode ? owner.down : owner.hovered) && (owner.contentItem?.truncated ?? false) === true);
        tip.delay = Qt.binding(() => Units.toolTipDelay);
    }
}
