import QtQuick
import QtQuick.Controls as QQC2
import org.halvex.torvane.platform
import org.halvex.torvane

/*!
 * What the back and forward buttons share: the window's page row they act on,
 * whichever strip holds them, the navigation-button flags of that strip's
 * style group, and their look, an icon with its text in a tool tip.
 */
QQC2.ToolButton {
    id: button

    // The window's page row, null outside an application window or where
    // its pageStack is not a page row.
    readonly property PageRow __pageRow: {
        const window = typeof applicationWindow === "function" ? applicationWindow() : null;
        return window && window.pageStack ? window.pageStack as PageRow : null;
    }
    // Navigation-button flags of the style group of the strip that holds the button.
    readonly property int __navigationButtons: typeof globalToolBar !== "undefined" && globalToolBar
        && globalToolBar.showNavigationButtons !== undefined
        ? globalToolBar.showNavigationButtons : ApplicationHeaderStyle.NoNavigationButtons
    //! Time-out of the tool tip in milliseconds; none at -1.
    property int __toolTipTimeout: -1
    // The tool tip, made the first time the button is hovered.
    property QQC2.ToolTip __toolTip: null

    display: QQC2.ToolButton.IconOnly

    onHoveredChanged: {
        if (hovered && !__toolTip) {
            __toolTip = toolTipComponent.createObject(button);
        }
    }

    Component {
        id: toolTipComponent

        QQC2.ToolTip {
            visible: button.hovered
            text: button.text
            delay: Units.toolTipDelay
            timeout: button.__toolTipTimeout
            y: button.height
        }
    }
}
