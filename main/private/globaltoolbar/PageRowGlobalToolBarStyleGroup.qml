import QtQuick
import org.halvex.torvane
import org.halvex.torvane.platform
import org.halvex.torvane.layouts

/*!
 * Settings of a page row's global toolbar. Created inside PageRow.qml, where
 * `root` names the page row whose wide mode decides the automatic style.
 */
QtObject {
    property int style: ApplicationHeaderStyle.None

    //! The style in use: Auto becomes ToolBar on the desktop, and on mobile
    //! Titles while the row shows several columns, Breadcrumb otherwise.
    readonly property int actualStyle: {
        if (style !== ApplicationHeaderStyle.Auto) {
            return style;
        }
        if (!Settings.isMobile) {
            return ApplicationHeaderStyle.ToolBar;
        }
        return root.wideMode ? ApplicationHeaderStyle.Titles : ApplicationHeaderStyle.Breadcrumb;
    }

    property int showNavigationButtons: (!Settings.isMobile || Qt.platform.os === "ios")
        ? (ApplicationHeaderStyle.ShowBackButton | ApplicationHeaderStyle.ShowForwardButton)
        : ApplicationHeaderStyle.NoNavigationButtons
    property bool separatorVisible: true
    property int colorSet: Theme.Header
    property bool hideWhenTouchScrolling: false
    property bool canContainHandles: true
    property int toolbarActionAlignment: Qt.AlignRight
    property int toolbarActionHeightMode: ToolBarLayout.ConstrainIfLarger

    property int minimumHeight: 0
    property int preferredHeight: Math.trunc((actualStyle === ApplicationHeaderStyle.ToolBar
                                              ? Units.iconSizes.medium
                                              : Units.gridUnit * 1.8) + Units.smallSpacing * 2)
    property int maximumHeight: preferredHeight
    property int titleLeftPadding: Units.gridUnit
}
