import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.halvex.torvane

/*!
 * A bar of a few tabs that switch between the top-level pages of an
 * application, most often the footer of the window. Each visible action gets a
 * tab; the tabs share the bar's width, and the row is centred once the bar is
 * wider than `maximumContentWidth`.
 */
QQC2.ToolBar {
    id: root

    property list<T.Action> actions
    //! The actions that get a tab: non-null, and framework actions only while visible.
    readonly property list<T.Action> visibleActions: {
        const shown = [];
        for (let i = 0; i < actions.length; ++i) {
            const action = actions[i];
            if (action && !(action instanceof Action && !action.visible)) {
                shown.push(action);
            }
        }
        return shown;
    }
    //! At least five five-grid-unit slots, so a bar with few tabs keeps narrow tabs.
    property real maximumContentWidth: Units.gridUnit * 5 * Math.max(visibleActions.length, 5)
    property int currentIndex: tabGroup.checkedButton && tabGroup.buttons.length > 0 ? __tabIndexOf(tabGroup.checkedButton) : -1
    readonly property int count: tabGroup.buttons.length
    readonly property alias tabGroup: tabGroup
    //! The width of every generated tab.
    property real buttonWidth: {
        const row = rowItem;
        // The Row takes the available area, which unbounded sizes leave unbounded.
        const rowWidth = isFinite(row.width) ? _size(row.width) : contentWidth;
        const minimum = _size(isFinite(row.height) ? row.height : 0) * 0.75;
        const kids = row.visibleChildren;
        let n = 0;
        for (let i = 0; i < kids.length; ++i) {
            // Width / 0 counts as unbounded for a positive width.
            const fits = n === 0 ? rowWidth > 0 : rowWidth / n >= minimum;
            if (fits && kids[i] instanceof T.AbstractButton) {
                ++n;
            }
        }
        // Without a counted tab there is no usable share: the tabs keep
        // their own width.
        return n > 0 ? Math.round(rowWidth / n) : NaN;
    }

    // A size as the bar can use it: not a number or below 0 is 0.
    function _size(value) {
        return isNaN(value) || value < 0 ? 0 : value;
    }
    // The widths the rules below work with. A bar of unbounded width is laid
    // out as if it were exactly as wide as its row may be.
    readonly property real _maximumContentWidth: maximumContentWidth === Infinity ? Infinity : _size(maximumContentWidth)
    readonly property real _width: isFinite(width) ? _size(width)
        : isFinite(_maximumContentWidth) ? _maximumContentWidth : Units.gridUnit * 5 * Math.max(visibleActions.length, 5)

    spacing: 0
    padding: 0
    topPadding: undefined
    leftPadding: undefined
    rightPadding: undefined
    bottomPadding: undefined
    verticalPadding: undefined
    // Floor keeps the content from shifting a pixel back and forth while resizing.
    horizontalPadding: Math.floor(Math.max(0, _width - Math.min(_width, _maximumContentWidth)) / 2)
    contentWidth: Math.ceil(_size(Math.min(isFinite(availableWidth) ? availableWidth : _width, _maximumContentWidth, _width)))

    // Only finite, positive paddings and insets take room.
    function _room(value) {
        return isFinite(value) && value > 0 ? value : 0;
    }
    implicitWidth: Math.max(_room(implicitBackgroundWidth + leftInset + rightInset),
                            contentWidth + _room(leftPadding) + _room(rightPadding))
    implicitHeight: Math.max(_room(implicitBackgroundHeight + topInset + bottomInset),
                             _room(contentHeight) + _room(topPadding) + _room(bottomPadding))

    position: {
        const window = T.ApplicationWindow.window;
        if (window && window.footer === root) {
            return QQC2.ToolBar.Footer;
        }
        if (parent && parent.footer === root) {
            return QQC2.ToolBar.Footer;
        }
        if (parent && parent.parent && parent.parent.footer === parent) {
            return QQC2.ToolBar.Footer;
        }
        return QQC2.ToolBar.Header;
    }

    // The Repeater restacks its delegates right after adding them, which the
    // Row does not signal; the group is listed again after the change.
    property int _rowOrder: 0
    Connections {
        target: rowItem
        function onChildrenChanged() {
            rowSettled.restart();
        }
    }
    Timer {
        id: rowSettled
        interval: 0
        onTriggered: ++root._rowOrder
    }

    // Only tabs have an index in the bar; any other button counts as none.
    function __tabIndexOf(button: T.AbstractButton): int {
        const tab = button as NavigationTabButton;
        return tab ? tab.tabIndex : -1;
    }

    onCurrentIndexChanged: {
        if (currentIndex === -1) {
            if (tabGroup.checkState !== Qt.Unchecked) {
                tabGroup.checkState = Qt.Unchecked;
            }
            return;
        }
        if (!tabGroup.checkedButton || __tabIndexOf(tabGroup.checkedButton) !== currentIndex) {
            const button = tabGroup.buttons[currentIndex];
            if (!button) {
                return;
            }
            if (button.action) {
                button.action.trigger();
            } else {
                button.toggle();
            }
        }
    }

    T.ButtonGroup {
        id: tabGroup

        exclusive: true
        // Only buttons join; the Repeater and other items are skipped, hidden
        // buttons are members too.
        buttons: {
            root._rowOrder; // re-evaluate once the Row's children settle
            const members = [];
            const kids = rowItem.children;
            for (let i = 0; i < kids.length; ++i) {
                if (kids[i] instanceof T.AbstractButton) {
                    members.push(kids[i]);
                }
            }
            return members;
        }

        onCheckedButtonChanged: {
            const tab = checkedButton as NavigationTabButton;
            if (tab && tab.tabIndex !== root.currentIndex) {
                root.currentIndex = tab.tabIndex;
            }
        }
    }

    // The tabs draw with the bar's colour set; a style's own tool-bar
    // background may come from elsewhere (Material paints its primary colour),
    // which left the labels unreadable. The background follows the same set.
    background: Rectangle {
        color: root.Theme.backgroundColor
    }

    contentItem: Row {
        id: rowItem

        spacing: root.spacing

        Repeater {
            model: root.visibleActions

            delegate: NavigationTabButton {
                required property T.Action modelData

                parent: rowItem
                action: modelData
                width: isNaN(root.buttonWidth) ? implicitWidth : root.buttonWidth
                Theme.textColor: root.Theme.textColor
                Theme.backgroundColor: root.Theme.backgroundColor
                Theme.highlightColor: root.Theme.highlightColor

                // Every tab can be checked; this replaces the action's own
                // binding for good.
                onActionChanged: {
                    if (action) {
                        action.checkable = true;
                    }
                }
                Component.onCompleted: {
                    if (action) {
                        action.checkable = true;
                    }
                }
            }
        }
    }
}
