import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.halvex.torvane as Torvane
import org.halvex.torvane.platform
import org.halvex.torvane.primitives

/*!
 * The banner of a card: an image with an optional title row (icon and heading)
 * over it and an optional check box in its top right corner.
 */
ShadowedImage {
    id: root

    //! Icon before the title: a theme name, a URL or an icon value.
    property alias titleIcon: headingIcon.source
    property alias title: heading.text
    property int titleAlignment: Qt.AlignTop | Qt.AlignLeft
    property alias titleLevel: heading.level
    property alias titleWrapMode: heading.wrapMode

    property bool checkable: false
    //! The check box's state; outside a card the owner binds it and handles `toggled`.
    property bool checked: false

    // Margins of the title row; the top one is also the check box's.
    property int leftPadding: headingIcon.valid ? Units.smallSpacing * 2 : Units.largeSpacing
    property int topPadding: headingIcon.valid ? Units.smallSpacing * 2 : Units.largeSpacing
    property int rightPadding: headingIcon.valid ? Units.smallSpacing * 2 : Units.largeSpacing
    property int bottomPadding: headingIcon.valid ? Units.smallSpacing * 2 : Units.largeSpacing

    // QML readers see the preferred width; layouts, which ask the item itself,
    // see none, so a large picture does not widen its card's column.
    property int implicitWidth: Layout.preferredWidth

    readonly property bool empty: title.length === 0 && String(source).length === 0 && !titleIcon

    signal toggled(bool checked)

    Layout.fillWidth: true
    Layout.preferredWidth: titleLayout.implicitWidth !== 0 ? titleLayout.implicitWidth : sourceSize.width
    // Until the image has a size the minimum height applies.
    Layout.preferredHeight: titleLayout.completed && String(source).length > 0
                            && sourceSize.width > 0 && sourceSize.height > 0
                            ? width / (sourceSize.width / sourceSize.height)
                            : Layout.minimumHeight
    Layout.minimumHeight: titleLayout.implicitHeight > 0 ? titleLayout.implicitHeight + Units.smallSpacing * 2 : 0

    fillMode: Image.PreserveAspectCrop
    asynchronous: true
    color: "transparent"

    onTitleAlignmentChanged: alignTitle()
    Component.onCompleted: {
        alignTitle();
        titleLayout.completed = true;
    }

    function alignTitle() {
        titleLayout.anchors.top = undefined;
        titleLayout.anchors.verticalCenter = undefined;
        titleLayout.anchors.bottom = undefined;
        shadowedRectangle.anchors.top = undefined;
        shadowedRectangle.anchors.verticalCenter = undefined;
        shadowedRectangle.anchors.bottom = undefined;

        if (titleAlignment & Qt.AlignTop) {
            titleLayout.anchors.top = root.top;
            shadowedRectangle.anchors.top = root.top;
        } else if (titleAlignment & Qt.AlignVCenter) {
            titleLayout.anchors.verticalCenter = root.verticalCenter;
            shadowedRectangle.anchors.verticalCenter = root.verticalCenter;
        } else if (titleAlignment & Qt.AlignBottom) {
            titleLayout.anchors.bottom = root.bottom;
            shadowedRectangle.anchors.bottom = root.bottom;
        }

        titleLayout.anchors.left = undefined;
        titleLayout.anchors.horizontalCenter = undefined;
        titleLayout.anchors.right = undefined;

        if (titleAlignment & Qt.AlignRight) {
            titleLayout.anchors.right = root.right;
        } else if (titleAlignment & Qt.AlignHCenter) {
            titleLayout.anchors.horizontalCenter = root.horizontalCenter;
        } else if (titleAlignment & Qt.AlignLeft) {
            titleLayout.anchors.left = root.left;
        }
    }

    ShadowedRectangle {
        id: shadowedRectangle
        anchors {
            left: parent.left
            right: parent.right
        }
        height: Math.min(root.height, titleLayout.height * 1.5)
        opacity: 0.5
        color: "black"
        corners.topLeftRadius: root.titleAlignment & Qt.AlignTop ? root.corners.topLeftRadius : 0
        corners.topRightRadius: root.titleAlignment & Qt.AlignTop ? root.corners.topRightRadius : 0
        corners.bottomLeftRadius: root.titleAlignment & Qt.AlignBottom ? root.corners.bottomLeftRadius : 0
        corners.bottomRightRadius: root.titleAlignment & Qt.AlignBottom ? root.corners.bottomRightRadius : 0
        visible: String(root.source).length > 0 && root.title.length > 0
                 && (root.titleAlignment & (Qt.AlignTop | Qt.AlignVCenter | Qt.AlignBottom)) !== 0
    }

    RowLayout {
        id: titleLayout

        property bool completed: false

        anchors {
            leftMargin: root.leftPadding
            topMargin: root.topPadding
            rightMargin: root.rightPadding
            bottomMargin: root.bottomPadding
        }
        width: Math.min(implicitWidth, root.width - root.leftPadding - root.rightPadding
                        - (checkboxLoader.active ? Units.largeSpacing : 0))
        height: Math.min(implicitHeight, root.height - root.topPadding - root.bottomPadding)

        Icon {
            id: headingIcon
            Layout.minimumWidth: Units.iconSizes.large
            Layout.minimumHeight: width
            visible: valid
            isMask: false
        }

        Torvane.Heading {
            id: heading
            Layout.fillWidth: true
            Layout.fillHeight: true
            verticalAlignment: Text.AlignVCenter
            visible: text.length > 0
            level: 1
            color: String(root.source).length > 0 ? "white" : Theme.textColor
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
    }

    Loader {
        id: checkboxLoader
        anchors {
            top: parent.top
            right: parent.right
            topMargin: root.topPadding
        }
        active: root.checkable
        sourceComponent: QQC2.CheckBox {
            checked: root.checked
            onToggled: root.toggled(checked)
        }
    }
}
