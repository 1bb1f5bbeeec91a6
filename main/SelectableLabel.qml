import QtQuick
import QtQuick.Controls as QQC2

/*!
 * A read-only label whose text can be selected and whose links can be clicked.
 * It keeps out of the tab chain and draws no frame, so it reads as plain text.
 */
QQC2.TextArea {
    id: selectableLabel

    //! The cursor over the label: a pointing hand over a link, else the text cursor.
    property alias cursorShape: hoverHandler.cursorShape

    // Every side follows `padding`, whatever the style sets per side.
    padding: 0
    topPadding: undefined
    leftPadding: undefined
    rightPadding: undefined
    bottomPadding: undefined

    activeFocusOnTab: false
    readOnly: true
    wrapMode: TextEdit.WordWrap
    textFormat: TextEdit.AutoText
    verticalAlignment: TextEdit.AlignTop

    Accessible.selectableText: true
    Accessible.editable: false

    background: Item {}

    HoverHandler {
        id: hoverHandler
        // An enabled hover handler takes the left button away from text
        // selection, and it cannot be set to accept no button at all, so it
        // only carries the cursor.
        enabled: false
        cursorShape: selectableLabel.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.IBeamCursor
    }
}
