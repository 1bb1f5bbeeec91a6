import QtQuick

/*!
 * A page holding an application's about information, titled after the
 * application.
 */
ScrollablePage {
    id: page

    property alias aboutData: aboutItem.aboutData
    property alias getInvolvedUrl: aboutItem.getInvolvedUrl
    property alias donateUrl: aboutItem.donateUrl
    property alias loadAvatars: aboutItem.loadAvatars
    default property alias _content: aboutItem._content

    title: qsTr("About %1").arg(aboutItem._text("displayName"))

    AboutItem {
        id: aboutItem

        wideMode: page.width >= implicitWidth
        // Outside an application window licences stay labels.
        _usePageStack: typeof applicationWindow === "function" && !!applicationWindow() && !!applicationWindow().pageStack
    }
}
