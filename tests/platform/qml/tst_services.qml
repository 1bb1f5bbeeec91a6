import QtQuick
import QtTest
import org.halvex.torvane.platform 2.0

// What the components of the framework read of the platform module, through
// the plain 2.0 import.
TestCase {
    id: testCase
    name: "PlatformServices"

    Item {
        id: header
        property int colorSetChanges: 0
        Theme.colorSet: Theme.Header
        Theme.inherit: false
        Theme.onColorSetChanged: colorSetChanges++

        Item {
            id: inner
        }
    }

    Item {
        id: plain
    }

    Item {
        id: overriding
        Theme.textColor: "#ff0000"
    }

    // A valid colour value, as a colour property gives it; a string that reads
    // like a colour is none.
    function isColor(value) {
        return value !== null && typeof value === "object" && value.valid === true
            && typeof value.r === "number" && typeof value.a === "number"
    }

    function test_isColor_data() {
        return [
            { tag: "colour property", value: overriding.Theme.textColor, expected: true },
            { tag: "colour text", value: "#ff0000", expected: false },
            { tag: "number", value: 0xff0000, expected: false },
            { tag: "undefined", value: undefined, expected: false },
            { tag: "null", value: null, expected: false },
            { tag: "object", value: ({ r: 1, a: 1 }), expected: false },
        ]
    }

    // The check the colour tests below rely on.
    function test_isColor(data) {
        compare(isColor(data.value), data.expected)
    }

    function test_colorSetValues_data() {
        return [
            { tag: "View", value: Theme.View, expected: 0 },
            { tag: "Window", value: Theme.Window, expected: 1 },
            { tag: "Button", value: Theme.Button, expected: 2 },
            { tag: "Selection", value: Theme.Selection, expected: 3 },
            { tag: "Tooltip", value: Theme.Tooltip, expected: 4 },
            { tag: "Complementary", value: Theme.Complementary, expected: 5 },
            { tag: "Header", value: Theme.Header, expected: 6 }
        ]
    }

    function test_colorSetValues(data) {
        compare(data.value, data.expected)
    }

    function test_inheritance() {
        compare(header.Theme.colorSet, Theme.Header)
        compare(header.Theme.inherit, false)
        compare(inner.Theme.colorSet, Theme.Header)
        compare(inner.Theme.inherit, true)
        compare(inner.Theme.textColor, header.Theme.textColor)
        compare(inner.Theme.backgroundColor, header.Theme.backgroundColor)
        compare(plain.Theme.inherit, true)
    }

    function test_colors_data() {
        const names = ["textColor", "backgroundColor", "alternateBackgroundColor", "highlightColor",
                       "highlightedTextColor", "linkColor", "activeTextColor", "positiveTextColor",
                       "neutralTextColor", "negativeTextColor"]
        let rows = []
        for (let i = 0; i < names.length; ++i)
            rows.push({ tag: names[i], name: names[i] })
        return rows
    }

    function test_colors(data) {
        verify(isColor(inner.Theme[data.name]), data.name + ": " + inner.Theme[data.name])
        verify(isColor(plain.Theme[data.name]), data.name + ": " + plain.Theme[data.name])
    }

    function test_writeAnotherItemsColorSet() {
        const before = header.colorSetChanges
        header.Theme.colorSet = Theme.Window
        compare(header.Theme.colorSet, Theme.Window)
        compare(inner.Theme.colorSet, Theme.Window)
        compare(header.colorSetChanges, before + 1)
        header.Theme.colorSet = Theme.Header
        compare(header.colorSetChanges, before + 2)
    }

    function test_customColorAndUndefined() {
        verify(Qt.colorEqual(overriding.Theme.textColor, "#ff0000"))
        // Undefined removes the override; what shows until the theme's next refresh
        // belongs to the theme implementation.
        overriding.Theme.textColor = undefined
        tryVerify(() => !Qt.colorEqual(overriding.Theme.textColor, "#ff0000"))
        overriding.Theme.textColor = "#00ff00"
        tryVerify(() => Qt.colorEqual(overriding.Theme.textColor, "#00ff00"))
    }

    function test_fontsAndContrast() {
        compare(typeof plain.Theme.defaultFont.pointSize, "number")
        compare(plain.Theme.smallFont.pointSize, plain.Theme.defaultFont.pointSize - 2)
        fuzzyCompare(plain.Theme.frameContrast, 0.2, 1e-9)
        fuzzyCompare(plain.Theme.lightFrameContrast, 0.1, 1e-9)
    }

    function test_units_data() {
        return [
            { tag: "gridUnit", value: Units.gridUnit, expected: 18 },
            { tag: "smallSpacing", value: Units.smallSpacing, expected: 4 },
            { tag: "mediumSpacing", value: Units.mediumSpacing, expected: 6 },
            { tag: "largeSpacing", value: Units.largeSpacing, expected: 8 },
            { tag: "veryShortDuration", value: Units.veryShortDuration, expected: 50 },
            { tag: "shortDuration", value: Units.shortDuration, expected: 100 },
            { tag: "longDuration", value: Units.longDuration, expected: 200 },
            { tag: "veryLongDuration", value: Units.veryLongDuration, expected: 400 },
            { tag: "humanMoment", value: Units.humanMoment, expected: 2000 },
            { tag: "toolTipDelay", value: Units.toolTipDelay, expected: 700 },
            { tag: "cornerRadius", value: Units.cornerRadius, expected: 5.0 },
            { tag: "iconSizes.small", value: Units.iconSizes.small, expected: 16 },
            { tag: "iconSizes.smallMedium", value: Units.iconSizes.smallMedium, expected: 22 },
            { tag: "iconSizes.medium", value: Units.iconSizes.medium, expected: 32 },
            { tag: "iconSizes.large", value: Units.iconSizes.large, expected: 48 },
            { tag: "iconSizes.huge", value: Units.iconSizes.huge, expected: 64 },
            { tag: "iconSizes.enormous", value: Units.iconSizes.enormous, expected: 128 }
        ]
    }

    function test_units(data) {
        compare(data.value, data.expected)
    }

    function test_settings() {
        compare(Settings.isMobile, true)
        compare(Settings.tabletMode, true)
        compare(Settings.hasTransientTouchInput, true)
        compare(Settings.applicationWindowIcon, undefined)
        const info = Settings.information
        compare(info.length, 3)
        compare(info[0], "Halvex Frameworks 6.5.0")
        compare(info[1], "The offscreen windowing system")
        verify(/^Qt \d+\.\d+\.\d+ \(built against \d+\.\d+\.\d+\)$/.test(info[2]), info[2])
    }

    function test_colorUtils() {
        verify(Qt.colorEqual(ColorUtils.tintWithAlpha("white", "red", 1), "red"))
        verify(Qt.colorEqual(ColorUtils.tintWithAlpha("white", "red", 0), "white"))
        const tinted = ColorUtils.tintWithAlpha("white", "black", 0.2)
        fuzzyCompare(tinted.r, 0.8, 0.005)
        fuzzyCompare(tinted.a, 1, 0.005)
        // Pure red's hue of 0 counts as none.
        // The result is given in HSV; compare its channels.
        const blue = ColorUtils.linearInterpolation("red", "blue", 0.5)
        compare([blue.r, blue.g, blue.b, blue.a], [0, 0, 1, 1])
        const mixed = ColorUtils.linearInterpolation("#00ff00", "#0000ff", 0.5)
        fuzzyCompare(mixed.hsvHue, 0.5, 0.005)
    }
}
