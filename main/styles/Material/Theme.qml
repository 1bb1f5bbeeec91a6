import QtQuick
import QtQuick.Controls.Material
import org.halvex.torvane as Torvane

Torvane.BasicThemeDefinition {
    textColor: Material.foreground
    disabledTextColor: Qt.alpha(Material.foreground, 0.6)

    highlightColor: Material.accent
    highlightedTextColor: Material.background

    backgroundColor: Material.background
    alternateBackgroundColor: Qt.darker(Material.background, 1.05)

    hoverColor: Material.highlightedButtonColor
    focusColor: Material.highlightedButtonColor

    activeTextColor: Material.primary
    activeBackgroundColor: Material.primary

    linkColor: "#2980B9"
    linkBackgroundColor: "#2980B9"

    visitedLinkColor: "#7F8C8D"
    visitedLinkBackgroundColor: "#7F8C8D"

    negativeTextColor: "#DA4453"
    negativeBackgroundColor: "#DA4453"

    neutralTextColor: "#F67400"
    neutralBackgroundColor: "#F67400"

    positiveTextColor: "#27AE60"
    positiveBackgroundColor: "#27AE60"

    buttonTextColor: Material.foreground
    buttonBackgroundColor: Material.buttonColor
    buttonAlternateBackgroundColor: Qt.darker(Material.buttonColor, 1.05)
    buttonHoverColor: Material.highlightedButtonColor
    buttonFocusColor: Material.highlightedButtonColor

    viewTextColor: Material.foreground
    viewBackgroundColor: Material.dialogColor
    viewAlternateBackgroundColor: Qt.darker(Material.dialogColor, 1.05)
    viewHoverColor: Material.listHighlightColor
    viewFocusColor: Material.listHighlightColor

    selectionTextColor: Material.primaryHighlightedTextColor
    selectionBackgroundColor: Material.textSelectionColor
    selectionAlternateBackgroundColor: Qt.darker(Material.textSelectionColor, 1.05)
    selectionHoverColor: Material.highlightedButtonColor
    selectionFocusColor: Material.highlightedButtonColor

    tooltipTextColor: fontMetrics.Material.foreground
    tooltipBackgroundColor: fontMetrics.Material.tooltipColor
    tooltipAlternateBackgroundColor: Qt.darker(Material.tooltipColor, 1.05)
    tooltipHoverColor: fontMetrics.Material.highlightedButtonColor
    tooltipFocusColor: fontMetrics.Material.highlightedButtonColor

    complementaryTextColor: fontMetrics.Material.foreground
    complementaryBackgroundColor: fontMetrics.Material.background
    complementaryAlternateBackgroundColor: Qt.lighter(fontMetrics.Material.background, 1.05)
    complementaryHoverColor: Material.highlightedButtonColor
    complementaryFocusColor: Material.highlightedButtonColor

    headerTextColor: fontMetrics.Material.primaryTextColor
    headerBackgroundColor: fontMetrics.Material.primaryColor
    headerAlternateBackgroundColor: Qt.lighter(fontMetrics.Material.primaryColor, 1.05)
    headerHoverColor: Material.highlightedButtonColor
    headerFocusColor: Material.highlightedButtonColor

    defaultFont: fontMetrics.font

    property list<QtObject> children: [
        TextMetrics {
            id: fontMetrics
            // The source of the dark colours of the tooltip, complementary and header sets.
            Material.theme: Material.Dark
        }
    ]

    // Constants of the sync handler, looked up once rather than by name on each run.
    readonly property int complementarySet: Torvane.Theme.Complementary
    readonly property int darkTheme: Material.Dark
    readonly property int lightTheme: Material.Light

    // Carries an item's own theme colours over to its Material controls. This
    // runs for every themed item on every colour change, so each attached
    // object and colour is read once. Material already ignores a write of the
    // value it holds, more cheaply than a comparison here would.
    onSync: object => {
        const theme = object.Torvane.Theme;
        const material = object.Material;
        const highlight = theme.highlightColor;
        material.theme = theme.colorSet === complementarySet ? darkTheme : lightTheme;
        material.foreground = theme.textColor;
        material.background = theme.backgroundColor;
        material.primary = highlight;
        material.accent = highlight;
    }
}
