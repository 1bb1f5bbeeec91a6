import QtQuick
import org.halvex.torvane.platform
import org.halvex.torvane.templates as T

/*!
 * A panel over the page or window it belongs to, with a title, scrolling
 * content and an optional footer; declare the content inside it and call
 * open(). The behaviour is the template's; this type adds the card surface.
 */
T.OverlaySheet {
    id: root

    background: DefaultCardBackground {
        Theme.colorSet: root.Theme.colorSet
        Theme.inherit: false
    }
}
