import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import org.halvex.torvane as Torvane
import org.halvex.torvane.layouts

/*!
 * The standard card: a banner image (with optional title, title icon and check
 * box) on top, the application's `contentItem` in the middle and a tool bar of
 * the card's `actions` at the bottom.
 */
// Qualified: inside the module the bare name is the template of the same name.
Torvane.AbstractCard {
    id: root

    //! Shown in the footer, left to right; no effect once the footer is replaced.
    property list<T.Action> actions
    //! The banner image of the header: set its source, title and alignment here.
    readonly property alias banner: bannerImage

    // The header reaches over the card's paddings to the inside of the border.
    header: Padding {
        id: headerPadding

        // A background without a border group (an application's own) counts as borderless.
        // background is an Item to qmllint; the card's own background is a rectangle with border and radius.
        readonly property real borderWidth: root.background && root.background.border ? root.background.border.width : 0 // qmllint disable type

        topPadding: -root.topPadding + borderWidth
        leftPadding: -root.leftPadding + borderWidth
        rightPadding: -root.rightPadding + borderWidth
        bottomPadding: root.contentItem ? 0 : -root.bottomPadding + borderWidth

        contentItem: BannerImage {
            id: bannerImage

            readonly property real widthWithBorder: width + 2 * headerPadding.borderWidth
            readonly property real heightWithBorder: height + 2 * headerPadding.borderWidth
            readonly property real radiusFromBackground: (root.background && root.background.radius !== undefined ? root.background.radius : 0) - headerPadding.borderWidth // qmllint disable type

            implicitWidth: Layout.preferredWidth
            implicitHeight: {
                const aspectHeight = String(source).length > 0 && sourceSize.width > 0 && sourceSize.height > 0
                    ? width / (sourceSize.width / sourceSize.height)
                    : Layout.minimumHeight;
                return aspectHeight + headerPadding.topPadding + headerPadding.bottomPadding;
            }

            corners.topLeftRadius: radiusFromBackground
            corners.topRightRadius: radiusFromBackground
            // Square at the bottom unless the banner covers the whole card.
            corners.bottomLeftRadius: heightWithBorder < root.height ? 0 : radiusFromBackground
            corners.bottomRightRadius: heightWithBorder < root.height ? 0 : radiusFromBackground

            checkable: root.checkable
            checked: root.checkable && root.checked

            onToggled: checked => {
                root.checked = checked;
                root.toggled();
            }
        }
    }

    footer: ActionToolBar {
        // Qt 6.4's qmllint does not match a list property with a list (copy or push).
        actions: root.actions // qmllint disable type
        position: QQC2.ToolBar.Footer
    }

    // The item whose anchor margins the card binds, and the margins it had before.
    property Item _marginsItem: null
    property var _savedMargins: null

    onHeaderChanged: _bindHeaderMargins()
    Component.onCompleted: _bindHeaderMargins()

    function _bindHeaderMargins() {
        if (_marginsItem === header) {
            return;
        }
        // A header the card no longer uses gets its own margins back.
        if (_marginsItem && _savedMargins) {
            _marginsItem.anchors.topMargin = _savedMargins.top;
            _marginsItem.anchors.leftMargin = _savedMargins.left;
            _marginsItem.anchors.rightMargin = _savedMargins.right;
            _marginsItem.anchors.bottomMargin = _savedMargins.bottom;
        }
        _marginsItem = header;
        _savedMargins = null;
        if (!header) {
            return;
        }
        _savedMargins = {
            top: header.anchors.topMargin,
            left: header.anchors.leftMargin,
            right: header.anchors.rightMargin,
            bottom: header.anchors.bottomMargin
        };
        header.anchors.topMargin = Qt.binding(() => -root.topPadding);
        header.anchors.leftMargin = Qt.binding(() => -root.leftPadding);
        header.anchors.rightMargin = Qt.binding(() => -root.rightPadding);
        header.anchors.bottomMargin = 0;
    }
}
