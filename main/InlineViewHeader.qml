import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.halvex.torvane

/*!
 * The header (or footer, with `position` ToolBar.Footer) of a list or grid
 * view: a title and the view's actions, which overflow into a menu.
 */
T.ToolBar {
    id: root

    property string text
    property list<T.Action> actions

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            Math.ceil(title.implicitWidth) + row.spacing
                            + Math.ceil(Math.max(buttonsLoader.implicitWidth, buttonsLoader.Layout.minimumWidth))
                            + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    topPadding: Units.smallSpacing + (position === T.ToolBar.Footer ? separator.implicitHeight : 0)
    bottomPadding: Units.smallSpacing + (position === T.ToolBar.Header ? separator.implicitHeight : 0)
    leftPadding: Units.largeSpacing
    rightPadding: Units.smallSpacing

    // Above the view's content, which never overlaps it.
    z: 999

    // A grid view cannot keep its header at the top while it scrolls: pin it.
    transform: Translate {
        y: root.GridView.view ? root.GridView.view.contentY + root.height : 0
    }

    background: Rectangle {
        Theme.colorSet: Theme.View
        Theme.inherit: false
        // A shade between the view and window backgrounds.
        color: Qt.tint(Theme.backgroundColor, Qt.rgba(Theme.textColor.r, Theme.textColor.g, Theme.textColor.b, 0.03))

        Separator {
            id: separator

            anchors {
                left: parent.left
                right: parent.right
                top: root.position === T.ToolBar.Footer ? parent.top : undefined
                bottom: root.position === T.ToolBar.Header ? parent.bottom : undefined
            }
        }
    }

    contentItem: RowLayout {
        id: row

        spacing: 0

        Heading {
            id: title

            level: 2
            text: root.text
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
            maximumLineCount: 1
            Layout.alignment: Qt.AlignVCenter
            Layout.fillWidth: root.actions.length === 0
            Layout.maximumWidth: root.actions.length > 0 ? row.width - row.spacing - buttonsLoader.Layout.minimumWidth : -1
        }

        Loader {
            id: buttonsLoader

            active: root.actions.length > 0
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            Layout.minimumWidth: item ? item.Layout.minimumWidth : 0

            sourceComponent: ActionToolBar {
                actions: root.actions
                alignment: Qt.AlignRight
            }
        }
    }
}
