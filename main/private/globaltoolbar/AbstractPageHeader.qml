import QtQuick
import org.halvex.torvane
import org.halvex.torvane.platform
import org.halvex.torvane.templates.private as TP

/*!
 * Base of the page headers. The page gives it `pageRow` and `page`; inside a
 * page row it takes the row's toolbar settings and pads itself clear of the
 * room the global toolbar strip reserves at the row's edges.
 */
AbstractApplicationHeader {
    id: header

    // The row's style group, or any object with its settings: the headers
    // take whatever row they are given by its members.
    readonly property var __toolBar: pageRow && pageRow.globalToolBar ? pageRow.globalToolBar : null

    minimumHeight: __toolBar ? __toolBar.minimumHeight : Units.iconSizes.medium + Units.smallSpacing * 2
    maximumHeight: __toolBar ? __toolBar.maximumHeight : minimumHeight
    preferredHeight: __toolBar ? __toolBar.preferredHeight : minimumHeight
    separatorVisible: __toolBar ? __toolBar.separatorVisible : true
    Theme.colorSet: __toolBar ? __toolBar.colorSet : Theme.Header

    // Whether the padding follows the page as it moves. A column outside the
    // row's viewport moves with every slide of the row, and following it
    // would re-evaluate the paddings of every header in the row on each
    // push; it is not seen, so its header keeps the distances it had when it
    // left the viewport (for a page wholly past an edge they give the same
    // padding as its distance now would) and follows again once it is back.
    readonly property bool __followsPage: !page || !page.ColumnView.view || page.ColumnView.inViewport
    property real __leftDistance: 0
    property real __rightDistance: 0

    function __distances() {
        const rowX = pageRow.ScenePosition.x;
        const pageX = page ? page.ScenePosition.x : rowX;
        const pageWidth = page ? page.width : pageRow.width;
        const before = pageX - rowX;
        const after = (rowX + pageRow.width) - (pageX + pageWidth);
        const rtl = TP.ApplicationDirection.rightToLeft;
        return {left: rtl ? after : before, right: rtl ? before : after};
    }

    function __keepDistances() {
        if (__followsPage || !pageRow) {
            return;
        }
        const distances = __distances();
        __leftDistance = distances.left;
        __rightDistance = distances.right;
    }

    on__FollowsPageChanged: __keepDistances()
    Component.onCompleted: __keepDistances()

    // The part of the strip's reserved areas that overlaps this page; a titled
    // page gets at least the title padding, and never more than half the width.
    // pageRow is checked as well: at teardown it can go before __toolBar's
    // own binding has followed.
    leftPadding: {
        if (!__toolBar || !pageRow) {
            return Units.smallSpacing;
        }
        const reserved = __toolBar.leftReservedSpace;
        const title = page && page.title ? __toolBar.titleLeftPadding : 0;
        const distance = __followsPage ? __distances().left : __leftDistance;
        return Math.min(width / 2, Math.max(title, Math.min(reserved, reserved - distance) + Units.smallSpacing));
    }
    rightPadding: {
        if (!__toolBar || !pageRow) {
            return 0;
        }
        const reserved = __toolBar.rightReservedSpace;
        const distance = __followsPage ? __distances().right : __rightDistance;
        return Math.max(0, reserved - distance);
    }
}
