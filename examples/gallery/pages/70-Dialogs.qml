import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import QtQuick.Layouts
import org.halvex.torvane
import gallery

// Dialogs and text fields: a prompt, a menu, a dialog whose content scrolls,
// fields with actions, and a search over the gallery's own pages.
ColumnLayout {
    id: page

    readonly property string title: qsTr("Dialogs and fields")
    property string lastEvent: qsTr("none yet")

    readonly property var pages: GalleryPages.urls
    readonly property var matchingPages: {
        const needle = searchDialog.text.toLowerCase();
        return pages.filter(url => labelOf(url).toLowerCase().indexOf(needle) >= 0);
    }

    function labelOf(url) {
        return typeof window !== "undefined" ? window.labelOf(url) : url.toString();
    }

    spacing: Units.gridUnit

    Flow {
        Layout.fillWidth: true
        spacing: Units.largeSpacing

        QQC2.Button {
            text: qsTr("Prompt")
            onClicked: prompt.open()
        }
        QQC2.Button {
            text: qsTr("Menu")
            onClicked: menu.open()
        }
        QQC2.Button {
            text: qsTr("Scrolling dialog")
            onClicked: scrolling.open()
        }
        QQC2.Button {
            text: qsTr("Search the pages")
            onClicked: searchDialog.open()
        }
    }

    QQC2.Label {
        text: qsTr("Last event: %1").arg(page.lastEvent)
    }

    ActionTextField {
        Layout.fillWidth: true
        placeholderText: qsTr("A field with actions (Ctrl+L focuses it)")
        focusSequence: "Ctrl+L"
        leftActions: Action {
            icon.name: "edit-copy-symbolic"
            text: qsTr("Copy")
            onTriggered: page.lastEvent = qsTr("copy triggered")
        }
        rightActions: Action {
            icon.name: "edit-clear-symbolic"
            text: qsTr("Clear")
            onTriggered: page.lastEvent = qsTr("clear triggered")
        }
    }

    SearchField {
        Layout.fillWidth: true
        onAccepted: page.lastEvent = qsTr("search accepted: \"%1\"").arg(text)
    }

    PasswordField {
        Layout.fillWidth: true
    }

    PlaceholderMessage {
        Layout.fillWidth: true
        icon.name: "mail-unread-symbolic"
        text: qsTr("No messages")
        explanation: qsTr("New mail shows here. <a href=\"help:mail\">What is mail?</a>")
        helpfulAction: Action {
            icon.name: "mail-message-new-symbolic"
            text: qsTr("Write one")
            onTriggered: page.lastEvent = qsTr("helpful action triggered")
        }
        onLinkActivated: link => page.lastEvent = qsTr("link %1").arg(link)
    }

    LoadingPlaceholder {
        Layout.fillWidth: true
        determinate: true
        progressBar.value: 40
    }

    PromptDialog {
        id: prompt
        title: qsTr("Delete the draft?")
        subtitle: qsTr("The draft cannot be brought back once it is deleted.")
        dialogType: PromptDialog.Warning
        standardButtons: QQC2.Dialog.Ok | QQC2.Dialog.Cancel
        onAccepted: page.lastEvent = qsTr("prompt accepted")
        onRejected: page.lastEvent = qsTr("prompt rejected")
    }

    MenuDialog {
        id: menu
        title: qsTr("Share")
        actions: [
            Action {
                icon.name: "mail-message-new-symbolic"
                text: qsTr("By mail")
                tooltip: qsTr("Opens a new mail with the link")
                onTriggered: page.lastEvent = qsTr("shared by mail")
            },
            Action {
                icon.name: "edit-copy-symbolic"
                text: qsTr("Copy the link")
                onTriggered: page.lastEvent = qsTr("link copied")
            },
            Action {
                icon.name: "document-print-symbolic"
                text: qsTr("Print")
                enabled: false
            }
        ]
    }

    Dialog {
        id: scrolling
        title: qsTr("A long read")
        standardButtons: QQC2.Dialog.Close
        preferredWidth: Units.gridUnit * 20
        customFooterActions: Action {
            text: qsTr("Copy all")
            icon.name: "edit-copy-symbolic"
            onTriggered: page.lastEvent = qsTr("copied from the dialog")
        }

        // The dialog's content brings its own margins.
        QQC2.Label {
            padding: Units.largeSpacing
            wrapMode: Text.Wrap
            text: Array(40).fill(qsTr("The content of this dialog is taller than the window allows, so it scrolls between the header and the footer.")).join(" ")
        }
    }

    SearchDialog {
        id: searchDialog
        parent: QQC2.Overlay.overlay
        model: page.matchingPages
        emptyText: qsTr("No page matches")
        searchFieldPlaceholderText: qsTr("Search the gallery's pages…")
        delegate: QQC2.ItemDelegate {
            required property var modelData
            required property int index
            width: ListView.view.width
            text: page.labelOf(modelData)
            highlighted: ListView.isCurrentItem
            onClicked: {
                searchDialog.close();
                if (typeof window !== "undefined") {
                    window.showPage(modelData);
                }
            }
        }
        onAccepted: {
            if (currentItem) {
                (currentItem as T.AbstractButton).clicked();
            }
        }
    }
}
