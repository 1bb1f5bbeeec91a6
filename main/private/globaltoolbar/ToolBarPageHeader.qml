import QtQuick
import QtQuick.Templates as T
import org.halvex.torvane.platform

/*!
 * A page's header in the tool-bar style. Stand-in until the page headers are built:
 * it only holds its row and page and takes the toolbar's preferred height.
 */
Item {
    property T.Control pageRow: null
    property T.Page page: null

    implicitHeight: pageRow && pageRow.globalToolBar
        ? pageRow.globalToolBar.preferredHeight
        : Units.iconSizes.medium + Units.smallSpacing * 2
}
