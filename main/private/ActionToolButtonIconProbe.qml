import QtQuick.Templates as T
import QtQuick.Controls.impl as QQC2Impl

/*!
 * Resolves a button's icon as the style does, unseen, to tell whether there
 * is an icon to show.
 */
QQC2Impl.IconImage {
    //! The button whose icon is resolved.
    property T.AbstractButton button: null

    visible: false
    name: button ? button.icon.name : ""
    source: button ? button.icon.source : ""
}
