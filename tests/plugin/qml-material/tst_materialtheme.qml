import QtQuick
import QtQuick.Controls.Material
import QtTest
import org.halvex.torvane

// With the Material style the basic theme takes its colours from the style's Theme.qml.
TestCase {
    name: "MaterialTheme"

    Item {
        id: window
        Theme.colorSet: Theme.Window
        Theme.inherit: false
    }
    Item {
        id: view
        Theme.colorSet: Theme.View
        Theme.inherit: false
    }
    Item {
        id: complementary
        Theme.colorSet: Theme.Complementary
        Theme.inherit: false
        Item { id: darkChild }
    }

    function test_windowColours() {
        compare(window.Theme.textColor, Material.foreground)
        compare(window.Theme.backgroundColor, Material.background)
        compare(window.Theme.highlightColor, Material.accent)
        compare(window.Theme.linkColor, "#2980b9")
        compare(window.Theme.negativeTextColor, "#da4453")
    }

    function test_viewBackgroundIsDialogColour() {
        compare(view.Theme.backgroundColor, Material.dialogColor)
    }

    // The definition's dark text metrics supply the complementary colours, and the
    // definition's sync handler gives the item the matching Material theme.
    function test_complementaryIsDark() {
        verify(complementary.Theme.backgroundColor.hslLightness < 0.5)
        compare(darkChild.Theme.backgroundColor, complementary.Theme.backgroundColor)
    }
}
