import QtQuick
import QtQuick.Layouts

/*!
 * A page header that shows the page's title alone.
 */
AbstractPageHeader {
    id: header

    Loader {
        id: titleLoader

        anchors {
            verticalCenter: parent.verticalCenter
            left: parent.left
            right: parent.right
        }
        // Without a preferred height the loader takes the title's own height;
        // binding it to the title's implicit height would loop through an
        // eliding text, whose implicit height follows the height it is given.
        Binding on height {
            when: !!titleLoader.item && titleLoader.item.Layout.preferredHeight > 0
            value: titleLoader.item ? Math.min(header.height, titleLoader.item.Layout.preferredHeight) : 0
            restoreMode: Binding.RestoreBindingOrValue
        }
        // Made at once, so that the page content does not change height while a title loads.
        asynchronous: false
        sourceComponent: header.page ? header.page.titleDelegate : null
    }
}
