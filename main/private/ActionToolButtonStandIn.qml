import QtQml
import QtQuick.Templates as T

/*!
 * What a tool button hands Controls in place of an action that is not
 * checkable while the button toggles the action's menu: it shows the action
 * and triggers it, and takes the checked state the button writes through.
 */
T.Action {
    //! The action shown.
    property T.Action shownAction: null
    //! The button, passed on as the source of the trigger.
    property QtObject source: null

    checkable: true
    text: shownAction ? shownAction.text : ""
    icon.name: shownAction ? shownAction.icon.name : ""
    icon.source: shownAction ? shownAction.icon.source : ""
    icon.width: shownAction ? shownAction.icon.width : 0
    icon.height: shownAction ? shownAction.icon.height : 0
    icon.color: shownAction ? shownAction.icon.color : "transparent"
    enabled: shownAction ? shownAction.enabled : true
    shortcut: shownAction ? shownAction.shortcut : undefined
    onTriggered: {
        if (shownAction) {
            shownAction.trigger(source);
        }
    }
}
