import QtQuick
import org.halvex.torvane.platform as Torvane

// Every colour set has colours of its own, so a test can tell which set a theme
// picked. The text colour follows the engine's context property themeTextColor.
Torvane.BasicThemeDefinition {
    // qmllint disable unqualified
    textColor: typeof themeTextColor === "undefined" ? "#100001" : themeTextColor
    // qmllint enable unqualified
    backgroundColor: "#100002"
    alternateBackgroundColor: "#100003"
    hoverColor: "#100004"
    focusColor: "#100005"

    buttonTextColor: "#200001"
    buttonBackgroundColor: "#200002"
    buttonAlternateBackgroundColor: "#200003"
    buttonHoverColor: "#200004"
    buttonFocusColor: "#200005"

    viewTextColor: "#300001"
    viewBackgroundColor: "#300002"
    viewAlternateBackgroundColor: "#300003"
    viewHoverColor: "#300004"
    viewFocusColor: "#300005"

    selectionTextColor: "#400001"
    selectionBackgroundColor: "#400002"
    selectionAlternateBackgroundColor: "#400003"
    selectionHoverColor: "#400004"
    selectionFocusColor: "#400005"

    tooltipTextColor: "#500001"
    tooltipBackgroundColor: "#500002"
    tooltipAlternateBackgroundColor: "#500003"
    tooltipHoverColor: "#500004"
    tooltipFocusColor: "#500005"

    complementaryTextColor: "#600001"
    complementaryBackgroundColor: "#600002"
    complementaryAlternateBackgroundColor: "#600003"
    complementaryHoverColor: "#600004"
    complementaryFocusColor: "#600005"

    headerTextColor: "#700001"
    headerBackgroundColor: "#700002"
    headerAlternateBackgroundColor: "#700003"
    headerHoverColor: "#700004"
    headerFocusColor: "#700005"

    disabledTextColor: "#80ff0000"
    negativeTextColor: "#ff0000"
}
