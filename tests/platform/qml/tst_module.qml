import QtQuick
import QtTest
import org.halvex.torvane.platform 2.5

TestCase {
    name: "PlatformModule"

    Item {
        id: themed
        Theme.colorSet: Theme.View
        Theme.inherit: false
        Item {
            id: child
        }
    }

    function test_themeInheritsDownTheTree() {
        compare(themed.Theme.colorSet, Theme.View)
        compare(child.Theme.colorSet, Theme.View)
        compare(child.Theme.backgroundColor, themed.Theme.backgroundColor)
    }

    function test_unitsDefaults() {
        compare(Units.gridUnit, 18)
        compare(Units.iconSizes.medium, 32)
        compare(Units.iconSizes.roundedIconSize(21), 16)
    }
}
