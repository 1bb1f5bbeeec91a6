import QtQuick
import org.halvex.torvane
import org.halvex.torvane.platform

/*!
 * Base of the page headers. The page gives it `pageRow` and `page`; inside a
 * page row it takes the row's toolbar settings and pads itself clear of the
 * room the global toolbar strip reserves at the row's edges.
 */
AbstractApplicationHeader {
    id: header

    // The row's style group, or any object with its settings: the headers
    // take whatever row they are given by its members.
    // pageRow is an Item in the base header; the row it names has a globalToolBar.
    readonly property var __toolBar: pageRow && pageRow.globalToolBar ? pageRow.globalToolBar : null // qmllint disable type

    minimumHeight: __toolBar ? __toolBar.minimumHeight : Units.iconSizes.medium + Units.smallSpacing * 2
    maximumHeight: __toolBar ? __toolBar.maximumHeight : minimumHeight
    preferredHeight: __toolBar ? __toolBar.preferredHeight : minimumHeight
    separatorVisible: __toolBar ? __toolBar.separatorVisible : true
    Theme.colorSet: __toolBar ? __toolBar.colorSet : Theme.Header

    // The part of the strip's reserved areas that overlaps this page; a titled
    // page gets at least the title padding, and never more than half the width.
    // pageRow is checked as well: at teardown it can go before __toolBar's
    // own binding has followed.
    leftPadding: {
        if (!__toolBar || !pageRow) {
            return Units.smallSpacing;
        }
        const reserved = __toolBar.leftReservedSpace;
        const rowX = pageRow.ScenePosition.x;
        const pageX = page ? page.ScenePosition.x : rowX;
        const pageWidth = page ? page.width : pageRow.width;
        const title = page && page.title ? __toolBar.titleLeftPadding : 0;
        const distance = Qt.application.layoutDirection === Qt.RightToLeft
            ? (rowX + pageRow.width) - (pageX + pageWidth)
            : pageX - rowX;
        return Math.min(width / 2, Math.max(title, Math.min(reserved, reserved - distance) + Units.smallSpacing));
    }
    rightPadding: {
        if (!__toolBar || !pageRow) {
            return 0;
        }
        const reserved = __toolBar.rightReservedSpace;
        const rowX = pageRow.ScenePosition.x;
        const pageX = page ? page.ScenePosition.x : rowX;
        const pageWidth = page ? page.width : pageRow.width;
        const distance = Qt.application.layoutDirection === Qt.RightToLeft
            ? pageX - rowX
            : (rowX + pageRow.width) - (pageX + pageWidth);
        return Math.max(0, reserved - distance);
    }
}
