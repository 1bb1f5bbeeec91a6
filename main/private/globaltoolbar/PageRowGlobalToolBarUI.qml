import QtQuick

/*!
 * The global toolbar strip of a page row. Stand-in until the global toolbar is
 * built: it reserves no space, offers no handle anchors, shows no breadcrumb and
 * takes the toolbar's preferred height. Created inside PageRow.qml, where
 * `globalToolBar` names the row's style group.
 */
Item {
    readonly property int leftReservedSpace: 0
    readonly property int rightReservedSpace: 0
    readonly property Item leftHandleAnchor: null
    readonly property Item rightHandleAnchor: null
    readonly property bool breadcrumbVisible: false

    implicitHeight: globalToolBar.preferredHeight
}
