import QtQuick.Controls as QQC2
import "private"

/*!
 * A SwitchDelegate with a subtitle below its text and an icon before both; the
 * full text shows in a tool tip while either line is elided.
 */
QQC2.SwitchDelegate {
    id: delegate

    // The second line below the delegate's text.
    property string subtitle

    contentItem: SubtitleDelegateContent {
        control: delegate
        subtitle: delegate.subtitle
    }
}
