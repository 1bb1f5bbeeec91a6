import QtQuick
import QtQuick.Layouts
import org.halvex.torvane
import org.halvex.torvane.platform
import org.halvex.torvane.layouts

/*!
 * A page header with the page's title and a tool bar of the page's actions.
 */
AbstractPageHeader {
    id: header

    implicitWidth: layout.implicitWidth + Units.smallSpacing * 2
    implicitHeight: Math.max(titleLoader.implicitHeight, toolBar.implicitHeight) + Units.smallSpacing * 2

    // A press on the bar's empty parts focuses the page and goes on to what
    // lies below the header.
    MouseArea {
        anchors {
            left: parent.left
            right: parent.right
        }
        height: parent.height
        onPressed: (mouse) => {
            if (header.page) {
                header.page.forceActiveFocus();
            }
            mouse.accepted = false;
        }
    }

    RowLayout {
        id: layout

        anchors {
            left: parent.left
            right: parent.right
            rightMargin: Units.smallSpacing
        }
        height: parent.height
        spacing: Units.smallSpacing

        Loader {
            id: titleLoader

            Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
            Layout.fillWidth: item ? item.Layout.fillWidth : false
            Layout.minimumWidth: item ? item.Layout.minimumWidth : -1
            Layout.preferredWidth: item ? item.Layout.preferredWidth : -1
            Layout.maximumWidth: item ? item.Layout.maximumWidth : -1

            // Made at once, so that the page content does not change height while a title loads.
            asynchronous: false
            sourceComponent: header.page && header.page.titleDelegate ? header.page.titleDelegate : null
        }

        ActionToolBar {
            id: toolBar

            Layout.alignment: Qt.AlignVCenter
            Layout.fillWidth: true
            Layout.fillHeight: true

            visible: actions.length > 0
            alignment: header.__toolBar ? header.__toolBar.toolbarActionAlignment : Qt.AlignRight
            heightMode: header.__toolBar ? header.__toolBar.toolbarActionHeightMode : ToolBarLayout.ConstrainIfLarger
            actions: header.page ? header.page.actions : []
        }
    }
}
