import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import org.halvex.torvane.platform
import org.halvex.torvane.primitives
import org.halvex.torvane.layouts
import "private/AddressHelper.js" as AddressHelper

/*!
 * An application's about information as a form: name, version, description,
 * links, copyright, licences, the platform and libraries in use, components,
 * authors, credits and translators, read from an about-data object.
 */
Item {
    id: aboutItem

    //! The about-data object; only read.
    property var aboutData
    // The maker object is any QtObject with these properties, as the about data gives it.
    property url getInvolvedUrl: _fromMaker ? _maker.getInvolvedUrl : "" // qmllint disable type
    property url donateUrl: _fromMaker ? _maker.donateUrl : "" // qmllint disable type
    //! Load the people's avatars; without it every person shows the "user" icon.
    property bool loadAvatars: false
    property alias wideMode: form.wideMode
    //! Licences as links that open a sheet, rather than as plain labels.
    property bool _usePageStack: false
    default property alias _content: form.data
    readonly property bool __hasAvatars: _list("authors").some(person => __hasAvatar(person))

    function __hasAvatar(person) {
        return person !== undefined && person !== null && person.avatarUrl !== undefined
            && person.avatarUrl !== null && String(person.avatarUrl).length > 0;
    }

    // The maker's endpoints, kept in one place.
    readonly property QtObject _maker: QtObject {
        readonly property string getInvolvedUrl: "https://community.halvex.org/get-involved"
        readonly property string donateUrl: "https://halvex.org/donate"
        readonly property string bugTracker: "https://bugs.halvex.org/enter_bug.cgi"
        readonly property string bugAddress: "submit@bugs.halvex.org"
    }

    readonly property bool _fromMaker: _text("desktopFileName").startsWith("org.halvex.")

    function _text(field) {
        const value = aboutData ? aboutData[field] : undefined;
        return value === undefined || value === null ? "" : String(value);
    }

    function _list(field) {
        const value = aboutData ? aboutData[field] : undefined;
        if (!value) {
            return [];
        }
        const list = [];
        for (let i = 0; i < value.length; ++i) {
            list.push(value[i]);
        }
        return list;
    }

    // A mailto: URL whose address cannot add header fields: everything but
    // the "@" is percent-encoded.
    function _mailUrl(address) {
        return "mailto:" + encodeURIComponent(address).replace(/%40/g, "@");
    }

    readonly property string _bugUrl: {
        const address = _text("bugAddress");
        if (address !== _maker.bugAddress) {
            return /^[^\s@/:?#]+@[^\s@/:?#]+$/.test(address) ? _mailUrl(address) : address;
        }
        const parts = _text("productName").split("/");
        let url = _maker.bugTracker + "?format=guided&product=" + encodeURIComponent(parts[0])
            + "&version=" + encodeURIComponent(_text("version"));
        if (parts.length === 2) {
            url += "&component=" + encodeURIComponent(parts[1]);
        }
        return url;
    }

    // The avatar address with its "s" query parameter set to size; the other
    // parameters and a fragment stay.
    function _avatarSource(address, size) {
        let text = String(address);
        let fragment = "";
        const hash = text.indexOf("#");
        if (hash >= 0) {
            fragment = text.slice(hash);
            text = text.slice(0, hash);
        }
        let parameters = [];
        const question = text.indexOf("?");
        if (question >= 0) {
            parameters = text.slice(question + 1).split("&").filter(p => p.length > 0 && p.split("=")[0] !== "s");
            text = text.slice(0, question);
        }
        parameters.push("s=" + size);
        return text + "?" + parameters.join("&") + fragment;
    }

    implicitWidth: form.implicitWidth
    implicitHeight: form.implicitHeight

    Component {
        id: personDelegate

        RowLayout {
            id: personRow

            required property var modelData

            Layout.fillWidth: true
            spacing: Units.smallSpacing * 2

            Icon {
                id: avatar

                implicitWidth: Units.iconSizes.medium
                implicitHeight: Units.iconSizes.medium
                fallback: "user"
                source: aboutItem.__hasAvatar(personRow.modelData) && aboutItem.loadAvatars
                        ? aboutItem._avatarSource(personRow.modelData.avatarUrl, width) : "user"
                visible: status !== Icon.Loading
            }

            QQC2.BusyIndicator {
                implicitWidth: Units.iconSizes.medium
                implicitHeight: Units.iconSizes.medium
                visible: avatar.status === Icon.Loading
                running: visible
            }

            QQC2.Label {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: personRow.modelData.task !== undefined && String(personRow.modelData.task).length > 0
                      ? qsTr("%1 (%2)").arg(personRow.modelData.name).arg(personRow.modelData.task)
                      : personRow.modelData.name
            }

            QQC2.ToolButton {
                readonly property string address: personRow.modelData.emailAddress === undefined ? "" : String(personRow.modelData.emailAddress)

                visible: address.length > 0
                icon.name: "mail-sent"
                QQC2.ToolTip.text: qsTr("Send an email to %1").arg(address)
                QQC2.ToolTip.visible: hovered
                QQC2.ToolTip.delay: Units.toolTipDelay
                onClicked: AddressHelper.open(aboutItem._mailUrl(address))
            }

            QQC2.ToolButton {
                readonly property string address: personRow.modelData.webAddress === undefined ? "" : String(personRow.modelData.webAddress)

                visible: address.length > 0
                icon.name: "globe"
                QQC2.ToolTip.text: address
                QQC2.ToolTip.visible: hovered && address.length > 0
                QQC2.ToolTip.delay: Units.toolTipDelay
                onClicked: AddressHelper.open(address)
            }
        }
    }

    FormLayout {
        id: form

        anchors.fill: parent

        GridLayout {
            columns: 2
            Layout.fillWidth: true

            Icon {
                Layout.rowSpan: 3
                Layout.preferredHeight: Units.iconSizes.huge
                Layout.preferredWidth: height
                Layout.maximumWidth: aboutItem.width / 3
                Layout.rightMargin: Units.largeSpacing
                source: {
                    const candidates = [Settings.applicationWindowIcon, aboutItem.aboutData ? aboutItem.aboutData.programLogo : undefined,
                                        aboutItem._text("programIconName"), aboutItem._text("componentName")];
                    for (const candidate of candidates) {
                        if (candidate !== undefined && candidate !== null && String(candidate).length > 0) {
                            return candidate;
                        }
                    }
                    return "";
                }
            }

            Heading {
                Layout.fillWidth: true
                level: 1
                wrapMode: Text.WordWrap
                text: aboutItem._text("displayName") + " " + aboutItem._text("version")
            }

            Heading {
                Layout.fillWidth: true
                level: 2
                wrapMode: Text.WordWrap
                text: aboutItem._text("shortDescription")
            }

            RowLayout {
                spacing: Units.largeSpacing * 2

                UrlButton {
                    text: qsTr("Get Involved")
                    url: String(aboutItem.getInvolvedUrl)
                    visible: url.length > 0
                }

                UrlButton {
                    text: qsTr("Donate")
                    url: String(aboutItem.donateUrl)
                    visible: url.length > 0
                }

                UrlButton {
                    text: qsTr("Report a Bug")
                    url: aboutItem._bugUrl
                    visible: url.length > 0
                }
            }
        }

        Separator {
            Layout.fillWidth: true
        }

        Heading {
            FormData.isSection: true
            text: qsTr("Copyright")
        }

        QQC2.Label {
            Layout.leftMargin: Units.gridUnit
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: aboutItem._text("otherText")
            visible: text.length > 0
        }

        QQC2.Label {
            Layout.leftMargin: Units.gridUnit
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: aboutItem._text("copyrightStatement")
            visible: text.length > 0
        }

        UrlButton {
            Layout.leftMargin: Units.gridUnit
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            url: aboutItem._text("homepage")
            visible: url.length > 0
        }

        OverlaySheet {
            id: licenseSheet

            property alias text: licenseLabel.text

            contentItem: SelectableLabel {
                id: licenseLabel
                wrapMode: Text.Wrap
                textFormat: TextEdit.PlainText
            }
        }

        Repeater {
            model: aboutItem._list("licenses")

            delegate: RowLayout {
                id: licenseRow

                required property var modelData

                Layout.leftMargin: Units.smallSpacing
                Layout.fillWidth: true

                QQC2.Label {
                    text: aboutItem._usePageStack ? qsTr("License:") : qsTr("License: %1").arg(licenseRow.modelData.name)
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    Layout.fillWidth: !aboutItem._usePageStack
                }

                LinkButton {
                    visible: aboutItem._usePageStack
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    text: licenseRow.modelData.name
                    onClicked: {
                        licenseSheet.text = licenseRow.modelData.text;
                        licenseSheet.title = licenseRow.modelData.name;
                        licenseSheet.open();
                    }
                }
            }
        }

        Heading {
            FormData.isSection: visible
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: qsTr("Libraries in use")
            visible: Settings.information !== undefined && Settings.information.length !== undefined
        }

        Repeater {
            model: Settings.information

            delegate: QQC2.Label {
                required property string modelData
                Layout.leftMargin: Units.gridUnit
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: modelData
            }
        }

        Repeater {
            model: aboutItem._list("components")

            delegate: QQC2.Label {
                required property var modelData
                Layout.leftMargin: Units.gridUnit
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: modelData.version !== undefined && String(modelData.version).length > 0
                      ? modelData.name + " " + modelData.version : modelData.name
            }
        }

        Heading {
            FormData.isSection: visible
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: qsTr("Authors")
            visible: aboutItem._list("authors").length > 0
        }

        QQC2.CheckBox {
            text: qsTr("Show author photos")
            visible: aboutItem.__hasAvatars
            checked: aboutItem.loadAvatars
            onToggled: aboutItem.loadAvatars = checked
        }

        Repeater {
            id: authorsRepeater
            model: aboutItem._list("authors")
            delegate: personDelegate
        }

        Heading {
            FormData.isSection: visible
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: qsTr("Credits")
            visible: creditsRepeater.count > 0
        }

        Repeater {
            id: creditsRepeater
            model: aboutItem._list("credits")
            delegate: personDelegate
        }

        Heading {
            FormData.isSection: visible
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: qsTr("Translators")
            visible: translatorsRepeater.count > 0
        }

        Repeater {
            id: translatorsRepeater
            model: aboutItem._list("translators")
            delegate: personDelegate
        }
    }
}
