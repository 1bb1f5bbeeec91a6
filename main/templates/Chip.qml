import QtQuick
import QtQuick.Templates as T

/*!
 * The behaviour of chips: a compact button for one tag, filter or choice that
 * either offers a close button or toggles. A chip never removes itself: its
 * close button emits `removed()` and the application does the rest.
 */
T.AbstractButton {
    //! Whether the close button is shown; a closable chip is not checkable.
    property bool closable: true
    //! Draw the icon as a one-colour mask.
    property bool iconMask: false

    signal removed()
}
