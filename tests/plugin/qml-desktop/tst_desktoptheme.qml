import QtQuick
import QtTest
import org.halvex.torvane

// With the desktop style the basic theme follows the system palette.
TestCase {
    name: "DesktopTheme"

    SystemPalette { id: palette; colorGroup: SystemPalette.Active }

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

    function test_followsSystemPalette() {
        compare(window.Theme.textColor, palette.windowText)
        compare(window.Theme.backgroundColor, palette.window)
        compare(view.Theme.backgroundColor, palette.base)
        compare(view.Theme.textColor, palette.text)
        compare(window.Theme.highlightColor, palette.highlight)
    }
}
