import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import org.halvex.torvane as Torvane

/*!
 * A dialog that prompts with a title, a text and an icon for the kind of
 * message, above the buttons of the footer. Items declared inside it follow
 * the text.
 */
Dialog {
    id: root

    enum DialogType {
        Success,
        Warning,
        Error,
        Information,
        None
    }

    default property alias mainItem: mainLayout.data

    property int dialogType: PromptDialog.None
    property string subtitle

    property real contentPadding: Torvane.Units.largeSpacing
    property real contentTopPadding: contentPadding
    // A footer with buttons brings padding of its own; without a footer, or
    // with its thin empty strip, the content keeps its own.
    // A footer that is not a control has no padding of its own to count.
    property real contentBottomPadding: !footer || (footer as T.Control)?.padding === 0 ? contentPadding : 0
    property real contentLeftPadding: contentPadding
    property real contentRightPadding: contentPadding

    property string iconName: {
        switch (dialogType) {
        case PromptDialog.Success:
            return "data-success";
        case PromptDialog.Warning:
            return "data-warning";
        case PromptDialog.Error:
            return "data-error";
        case PromptDialog.Information:
            return "data-information";
        default:
            return "";
        }
    }

    padding: 0
    preferredWidth: Torvane.Units.gridUnit * 18
    // As wide as the preferred width unless the maximum is smaller.
    implicitWidth: Math.max(0, Math.min(preferredWidth, maximumWidth)) + leftPadding + rightPadding
    header: null

    Torvane.Padding {
        id: wrapper

        topPadding: root.contentTopPadding
        leftPadding: root.contentLeftPadding
        rightPadding: root.contentRightPadding
        bottomPadding: root.contentBottomPadding

        contentItem: RowLayout {
            spacing: Torvane.Units.largeSpacing

            Torvane.Icon {
                source: root.iconName
                visible: root.iconName.length > 0
                Layout.preferredWidth: Torvane.Units.iconSizes.huge
                Layout.preferredHeight: Torvane.Units.iconSizes.huge
                Layout.alignment: Qt.AlignTop
            }

            ColumnLayout {
                id: mainLayout

                spacing: Torvane.Units.smallSpacing
                Layout.fillWidth: true

                ColumnLayout {
                    spacing: 0
                    Layout.fillWidth: true

                    Torvane.Heading {
                        text: root.title
                        visible: text.length > 0
                        elide: Text.ElideRight
                        wrapMode: Text.WordWrap
                        Layout.fillWidth: true
                    }

                    Torvane.SelectableLabel {
                        text: root.subtitle
                        wrapMode: TextEdit.Wrap
                        visible: text.length > 0
                        Layout.fillWidth: true
                    }
                }
            }
        }
    }
}
