import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.impl as QQC2Impl
import QtQuick.Templates as T
import org.halvex.torvane.platform
import org.halvex.torvane.layouts
import org.halvex.torvane as Torvane
import org.halvex.torvane.private as TorvanePrivate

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
    property bool showMenuArrow: !DisplayHint.displayHintSet(__shownAction, DisplayHint.HideChildIndicator)
    property list<T.Action> menuActions: __shownAction instanceof Torvane.Action ? __shownAction.children : []
    property Component menuComponent: ActionsMenu {
        submenuComponent: ActionsMenu {}
    }
    //! The menu, once made.
    property QtObject menu: null
    // The menu as the Menu the button pops up and dismisses (null for any
    // other object a menu component made).
    readonly property T.Menu __menu: menu as T.Menu

    // The action the button stands for: what action was last set to. While
    // the button only toggles a menu for an action that is not checkable
    // itself, Controls holds a stand-in instead, since a Controls button
    // writes its checkable and checked state through to its action, and the
    // action's own state must not change because a button shows it. Most
    // buttons never toggle a menu: the stand-in is made the first time one
    // does.
    property T.Action __shownAction: null
    property T.Action __menuStandIn: null
    // Follows the shown action's own checkable state, which decides whether
    // the stand-in is needed.
    readonly property bool __shownCheckable: __shownAction ? __shownAction.checkable : false

    // The making of the menu while it runs: there is only ever one. A plain
    // object, so that its callback needs nothing of a button that is gone.
    property var __menuRequest: null
    // A press that came before the menu existed opens it once it is ready.
    property bool __openWhenReady: false
    // For a button that mostly stays hidden (a bar's overflow button): the
    // menu is made on the first press rather than in advance.
    property bool __menuOnDemand: false
    // The menu is made once the button is complete, from the component it
    // was given, and no more once it is being destroyed.
    property bool __completed: false
    // Set while the button changes what Controls holds.
    property bool __rerouting: false
    property bool __gone: false
    // Whether __iconMissing also resolves the icon; only those who read it
    // need the probe that does.
    property bool __probeIcon: true
    //! Whether the icon resolves to nothing: no source, or a name no theme has
    //! (the latter only while __probeIcon is set).
    readonly property bool __iconMissing: (icon.name.length === 0 && String(icon.source).length === 0)
        || (__iconProbe !== null && __iconProbe.status !== Image.Ready && __iconProbe.status !== Image.Loading)
    // Resolves the icon as the style does, made once there is one to resolve.
    property QQC2Impl.IconImage __iconProbe: null
    // The frame of a raised button, made once the button is not flat.
    property Item __frame: null
    // A separator action stands for a line between buttons, not for a button.
    readonly property bool __separator: __shownAction instanceof Torvane.Action && __shownAction.separator
    property Item __separatorPart: null
    property bool __toolTipBound: false

    // Makes one of the parts that not every button needs, once it is needed,
    // from its own file: as an inline Component, each button would hold an
    // object for it from the start. The components are made once per engine.
    function __makePart(file, properties) {
        const component = TorvanePrivate.ComponentCache.component(Qt.resolvedUrl(file));
        const part = component && component.status === Component.Ready ? component.createObject(control, properties) : null;
        if (!part) {
            console.warn("PrivateActionToolButton: could not make", file, component ? component.errorString() : "");
        }
        return part;
    }

    function __makeStandIn() {
        const standIn = __makePart("ActionToolButtonStandIn.qml", { source: control });
        if (standIn) {
            standIn.shownAction = Qt.binding(() => control.__shownAction);
        }
        return standIn;
    }

    function __updateIconProbe() {
        if (__completed && !__gone && !__iconProbe && __probeIcon
            && (icon.name.length > 0 || String(icon.source).length > 0)) {
            __iconProbe = __makePart("ActionToolButtonIconProbe.qml", { button: control });
        }
    }

    function __updateSeparator() {
        if (__completed && !__gone && !__separatorPart && __separator) {
            __separatorPart = __makePart("ActionToolButtonSeparator.qml", { button: control, active: true });
            if (__separatorPart) {
                __separatorPart.active = Qt.binding(() => control.__separator);
            }
        }
    }

    function __updateFrame() {
        if (__completed && !__gone && !__frame && !flat) {
            __frame = __makePart("ActionToolButtonFrame.qml", { button: control });
        }
    }

    // Tool tips show on hover only: their bindings are set the first time
    // the button is hovered.
    function __bindToolTip() {
        if (__toolTipBound) {
            return;
        }
        __toolTipBound = true;
        control.QQC2.ToolTip.delay = Qt.binding(() => Units.toolTipDelay);
        control.QQC2.ToolTip.text = Qt.binding(() => {
            if (control.__shownAction instanceof Torvane.Action && control.__shownAction.tooltip.length > 0) {
                return control.__shownAction.tooltip;
            }
            return control.display === QQC2.Button.IconOnly ? control.text : "";
        });
        control.QQC2.ToolTip.visible = Qt.binding(() => control.hovered && control.QQC2.ToolTip.text.length > 0
            && !(control.__menu && control.__menu.visible) && !control.pressed);
    }

    // Gives Controls the action itself, or the stand-in while the button
    // toggles a menu for an action that is not checkable.
    function __routeAction() {
        const shown = __shownAction;
        const needsStandIn = shown && !shown.checkable && menuActions.length > 0;
        if (needsStandIn && !__menuStandIn && !__gone) {
            __menuStandIn = __makeStandIn();
        }
        const wanted = needsStandIn && __menuStandIn ? __menuStandIn : shown;
        if (action === wanted) {
            return;
        }
        if (action && action === __menuStandIn) {
            // Unchecking closes the menu the stand-in was toggling.
            __menuStandIn.checked = false;
        }
        // Through no action: Controls copies the new action's state into the
        // button while it still writes through to the old action.
        __rerouting = true;
        action = null;
        action = wanted;
        __rerouting = false;
    }

    function __keepMenu(object) {
        control.menu = object;
        object.closePolicy = T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent;
        object.closed.connect(() => {
            // The menu also closes while the button is being destroyed.
            if (control && !control.__gone) {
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
        if (!__completed || __gone || !menuComponent || menuActions.length === 0) {
            return;
        }
        if (menu) {
            menu.actions = menuActions;
            return;
        }
        if (__menuRequest) {
            // The running incubation picks up the current actions when it is ready.
            return;
        }
        if (__menuOnDemand && !now) {
            return;
        }
        const button = control;
        const incubator = menuComponent.incubateObject(button, { actions: button.menuActions });
        if (!incubator) {
            console.warn("PrivateActionToolButton: could not create the menu of", button.text);
            return;
        }
        if (incubator.status === Component.Ready) {
            __keepMenu(incubator.object);
            return;
        }
        const request = { cancelled: false, incubator: incubator };
        __menuRequest = request;
        incubator.onStatusChanged = (status) => {
            if (status !== Component.Ready && status !== Component.Error) {
                return;
            }
            // A destroyed button reads undefined here: nobody keeps what was made for it.
            if (request.cancelled || button.__menuRequest !== request) {
                if (status === Component.Ready) {
                    incubator.object.destroy();
                }
                return;
            }
            button.__menuRequest = null;
            if (status === Component.Ready) {
                button.__keepMenu(incubator.object);
            } else {
                button.__openWhenReady = false;
                button.checked = false;
                console.warn("PrivateActionToolButton: could not create the menu of", button.text);
            }
        };
    }

    function __openMenu() {
        control.menuAboutToShow();
        if (control.__menu) {
            control.__menu.popup(control, 0, control.height);
        }
    }

    hoverEnabled: true
    display: QQC2.ToolButton.TextBesideIcon
    visible: __shownAction instanceof Torvane.Action ? __shownAction.visible : true

    onActionChanged: {
        if (__rerouting) {
            return;
        }
        if (!action || action !== __menuStandIn) {
            __shownAction = action;
        }
        __routeAction();
    }
    onMenuActionsChanged: {
        __routeAction();
        __updateMenu(false);
    }
    onMenuComponentChanged: {
        __routeAction();
        __updateMenu(false);
    }
    on__ShownCheckableChanged: {
        if (__completed) {
            __routeAction();
        }
    }
    onIconChanged: __updateIconProbe()
    on__ProbeIconChanged: __updateIconProbe()
    onFlatChanged: __updateFrame()
    on__SeparatorChanged: __updateSeparator()
    onHoveredChanged: {
        if (hovered) {
            __bindToolTip();
        }
    }
    Component.onCompleted: {
        __completed = true;
        __routeAction();
        __updateMenu(false);
        __updateIconProbe();
        __updateSeparator();
        __updateFrame();
    }

    // Opening follows this button's own toggling: the checked state also
    // arrives through an action shared with another button (the bar's full
    // and icon-only buttons of one action), which must not open this menu.
    onToggled: {
        if (menuActions.length === 0 || !checked) {
            return;
        }
        if (!menu && !__menuRequest) {
            __updateMenu(true);
        }
        if (menu) {
            __openMenu();
        } else if (__menuRequest) {
            __openWhenReady = true;
        } else {
            // Nothing will ever open: a button with a menu is never checked without one.
            checked = false;
        }
    }

    onCheckedChanged: {
        if (!checked) {
            __openWhenReady = false;
            if (__menu && __menu.visible) {
                __menu.dismiss();
            }
        }
    }

    Component.onDestruction: {
        __gone = true;
        const request = __menuRequest;
        if (request) {
            __menuRequest = null;
            request.cancelled = true;
            // Ends the making now, so that no incubation outlives the button;
            // whatever it made is destroyed by its callback.
            request.incubator.forceCompletion();
        }
    }

    Accessible.role: showMenuArrow && menuActions.length > 0 ? Accessible.ButtonMenu : Accessible.Button
    Accessible.ignored: !visible
}
