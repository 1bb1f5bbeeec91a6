import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.halvex.torvane
import org.halvex.torvane.platform
import org.halvex.torvane.primitives

/*!
 * A modal dialog centred in the window's overlay, with a title header, a
 * scrolling content area and a footer of buttons. Stand-in until the dialogs
 * are built: what the page row's dialog layer relies on, no more.
 */
T.Dialog {
    id: root

    //! Actions shown as buttons in the footer's button box, after the standard buttons.
    property list<T.Action> customFooterActions

    modal: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnReleaseOutside

    padding: 0
    // One pixel each side for the border.
    leftPadding: 1
    rightPadding: 1

    x: Math.round(((parent ? parent.width : 0) - width) / 2)
    y: Math.round(((parent ? parent.height : 0) - height) / 2) + Units.gridUnit * 2 * (1 - opacity)
    z: OverlayZStacking.z

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding,
                            implicitHeaderWidth, implicitFooterWidth)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding
                             + (implicitHeaderHeight > 0 ? implicitHeaderHeight + spacing : 0)
                             + (implicitFooterHeight > 0 ? implicitFooterHeight + spacing : 0))

    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            duration: Units.longDuration
            easing.type: Easing.InOutQuad
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "opacity"
            from: 1
            to: 0
            duration: Units.longDuration
            easing.type: Easing.InOutQuad
        }
    }

    QQC2.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.3)
        opacity: root.opacity
    }

    background: ShadowedRectangle {
        Theme.colorSet: Theme.View
        Theme.inherit: false
        color: Theme.backgroundColor
        radius: Units.cornerRadius
    }

    header: QQC2.Control {
        padding: Units.largeSpacing
        contentItem: RowLayout {
            Heading {
                Layout.fillWidth: true
                text: root.title
                elide: Text.ElideRight
            }
            QQC2.ToolButton {
                icon.name: "dialog-close"
                text: qsTr("Close")
                display: QQC2.AbstractButton.IconOnly
                onClicked: root.close()
            }
        }
    }

    contentItem: QQC2.ScrollView {}

    footer: RowLayout {
        id: footerRow

        readonly property bool hasContent: root.standardButtons !== T.Dialog.NoButton
                                           || root.customFooterActions.length > 0
                                           || !!leadingLoader.item || !!trailingLoader.item

        implicitHeight: hasContent ? Math.max(leadingLoader.implicitHeight, buttonBox.implicitHeight, trailingLoader.implicitHeight)
                                   : Math.round(Units.smallSpacing / 2)
        spacing: 0

        Loader {
            id: leadingLoader
        }
        QQC2.DialogButtonBox {
            id: buttonBox
            Layout.fillWidth: true
            visible: footerRow.hasContent
            standardButtons: root.standardButtons
            Repeater {
                model: root.customFooterActions
                delegate: QQC2.Button {
                    required property T.Action modelData
                    action: modelData
                }
            }
        }
        Loader {
            id: trailingLoader
        }
    }

    Component.onCompleted: {
        if (typeof applicationWindow === "function") {
            const window = applicationWindow();
            if (window && window.overlay) {
                parent = window.overlay;
            }
        }
    }
}
