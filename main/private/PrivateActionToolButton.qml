import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.halvex.torvane.platform
import org.halvex.torvane.layouts
import org.halvex.torvane as Torvane

/*!
 * The tool button of one action. When the action has child actions the button
 * opens a menu of them, made in the background the first time there is
 * something to show.
 */
QQC2.ToolButton {
    id: control

    //! Emitted just before the menu opens.
    signal menuAboutToShow()

    //! Whether the style should draw a menu indicator.
    property bool showMenuArrow: !DisplayHint.displayHintSet(action, DisplayHint.HideChildIndicator)
    property list<T.Action> menuActions: action instanceof Torvane.Action ? action.children : []
    property Component menuComponent: ActionsMenu {
        submenuComponent: ActionsMenu {}
    }
    //! The menu, once made.
    property QtObject menu: null

    // The incubation of the menu while one runs: there is only ever one.
    property var __menuIncubator: null
    // A press that came before the menu existed opens it once it is ready.
    property bool __openWhenReady: false
    // For a button that mostly stays hidden (a bar's overflow button): the
    // menu is made on the first press rather than in advance.
    property bool __menuOnDemand: false

    function __keepMenu(object) {
        control.menu = object;
        object.closePolicy = T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent;
        object.closed.connect(() => {
            // The menu also closes while the button is being destroyed.
            if (control) {
                control.checked = false;
            }
        });
        object.actions = control.menuActions;
        if (control.__openWhenReady) {
            control.__openWhenReady = false;
            if (control.checked) {
                control.__openMenu();
            }
        }
    }

    // Makes the menu, or gives the one there is the current actions; `now`
    // makes it also for a button whose menu waits for a press.
    function __updateMenu(now) {
        if (!menuComponent || menuActions.length === 0) {
            return;
        }
        if (menu) {
            menu.actions = menuActions;
            return;
        }
        if (__menuIncubator) {
            // The running incubation picks up the current actions when it is ready.
            return;
        }
        if (__menuOnDemand && !now) {
            return;
        }
        const incubator = menuComponent.incubateObject(control, { actions: control.menuActions });
        if (!incubator) {
            console.warn("PrivateActionToolButton: could not create the menu of", control.text);
            return;
        }
        if (incubator.status === Component.Ready) {
            __keepMenu(incubator.object);
            return;
        }
        __menuIncubator = incubator;
        incubator.onStatusChanged = (status) => {
            if (control.__menuIncubator !== incubator) {
                // The button is gone: nobody keeps what was made for it.
                if (status === Component.Ready) {
                    incubator.object.destroy();
                }
                return;
            }
            if (status === Component.Ready) {
                control.__menuIncubator = null;
                control.__keepMenu(incubator.object);
            } else if (status === Component.Error) {
                control.__menuIncubator = null;
                control.__openWhenReady = false;
                control.checked = false;
                console.warn("PrivateActionToolButton: could not create the menu of", control.text);
            }
        };
    }

    function __openMenu() {
        control.menuAboutToShow();
        // menu is a QtObject to qmllint; it is the button's ActionsMenu.
        control.menu.popup(control, 0, control.height); // qmllint disable type
    }

    hoverEnabled: true
    display: QQC2.ToolButton.TextBesideIcon
    visible: action instanceof Torvane.Action ? action.visible : true

    // A button with a menu toggles it.
    Binding {
        target: control
        property: "checkable"
        // Menu actions first: the button writes checkable through to its action,
        // which must not feed back while it has a menu.
        value: control.menuActions.length > 0 || (control.action !== null && control.action.checkable)
        restoreMode: Binding.RestoreBinding
    }

    onMenuActionsChanged: __updateMenu(false)
    onMenuComponentChanged: __updateMenu(false)
    Component.onCompleted: __updateMenu(false)

    // Opening follows this button's own toggling: the checked state also
    // arrives through an action shared with another button (the bar's full
    // and icon-only buttons of one action), which must not open this menu.
    onToggled: {
        if (menuActions.length === 0 || !checked) {
            return;
        }
        if (!menu && !__menuIncubator) {
            __updateMenu(true);
        }
        if (menu) {
            __openMenu();
        } else if (__menuIncubator) {
            __openWhenReady = true;
        } else {
            // Nothing will ever open: a button with a menu is never checked without one.
            checked = false;
        }
    }

    onCheckedChanged: {
        if (!checked) {
            __openWhenReady = false;
            if (menu && menu.visible) { // qmllint disable type
                menu.dismiss();
            }
        }
    }

    Component.onDestruction: {
        const incubator = __menuIncubator;
        if (incubator) {
            __menuIncubator = null;
            // Finish now, while the button still exists, so that the result
            // is destroyed rather than left parented to nothing.
            incubator.forceCompletion();
        }
    }

    QQC2.ToolTip.text: {
        if (action instanceof Torvane.Action && action.tooltip.length > 0) {
            return action.tooltip;
        }
        return display === QQC2.Button.IconOnly ? text : "";
    }
    QQC2.ToolTip.visible: hovered && QQC2.ToolTip.text.length > 0 && !(menu && menu.visible) && !pressed // qmllint disable type
    QQC2.ToolTip.delay: Units.toolTipDelay

    Accessible.role: showMenuArrow && menuActions.length > 0 ? Accessible.ButtonMenu : Accessible.Button
    Accessible.ignored: !visible

    // Styles frame a tool button only while it is hovered or pressed (Fusion,
    // Material): a raised one keeps a frame at rest, beneath the style's own.
    Rectangle {
        z: -2
        anchors.fill: parent
        visible: !control.flat
        radius: Units.cornerRadius
        color: control.palette.button
        border.width: 1
        border.color: control.palette.mid
    }
}
