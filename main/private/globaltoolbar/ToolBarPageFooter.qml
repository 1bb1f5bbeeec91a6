import QtQuick
import QtQuick.Templates as T
import org.halvex.torvane.platform

/*!
 * The footer tool bar of a page's actions. Stand-in until the page footer is
 * built: it only finds its page through the loader that holds it and takes a
 * tool bar's height.
 */
Item {
    readonly property T.Page page: parent && parent.page ? parent.page : null

    implicitHeight: Units.iconSizes.medium + Units.smallSpacing * 2
}
