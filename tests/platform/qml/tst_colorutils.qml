import QtQuick
import QtTest
import org.halvex.torvane.platform 2.0

// Colour utilities as QML calls them, with real script objects for the adjustments.
TestCase {
    name: "ColorUtilsFromQml"

    function channels(c) {
        return [Math.round(c.r * 255), Math.round(c.g * 255), Math.round(c.b * 255), Math.round(c.a * 255)]
    }

    function test_brightness() {
        compare(ColorUtils.brightnessForColor("#808080"), ColorUtils.Light)
        compare(ColorUtils.brightnessForColor("#7f7f7f"), ColorUtils.Dark)
        fuzzyCompare(ColorUtils.grayForColor("#00ff00"), 0.587, 1e-9)
    }

    function test_alphaBlend() {
        compare(channels(ColorUtils.alphaBlend(Qt.rgba(1, 0, 0, 128 / 255), "blue")), [128, 0, 127, 255])
        compare(channels(ColorUtils.alphaBlend("transparent", "#01020304")), [2, 3, 4, 1])
    }

    function test_adjustColor_data() {
        return [
            { tag: "red out of bounds", color: "#323c46", adjustments: { red: 300 }, expected: [255, 60, 70, 255] },
            { tag: "text counts as 0", color: "#323c46", adjustments: { red: "300", green: 5 }, expected: [50, 65, 70, 255] },
            { tag: "null counts as 0", color: "#323c46", adjustments: { blue: null, alpha: -55 }, expected: [50, 60, 70, 200] },
            { tag: "empty", color: "#323c46", adjustments: {}, expected: [50, 60, 70, 255] },
            { tag: "red and hue", color: "#323c46", adjustments: { red: 10, hue: 10 }, expected: [60, 60, 70, 255] }
        ]
    }

    function test_adjustColor(data) {
        compare(channels(ColorUtils.adjustColor(data.color, data.adjustments)), data.expected)
    }

    function test_adjustHueWraps() {
        const result = ColorUtils.adjustColor(Qt.hsva(10 / 360, 200 / 255, 150 / 255, 1), { hue: -20 })
        verify(result.valid)
        fuzzyCompare(result.hsvHue * 360, 350, 0.5)
    }

    function test_scaleColor() {
        const halved = ColorUtils.scaleColor(Qt.hsva(1 / 3, 200 / 255, 200 / 255, 1), { value: -50 })
        fuzzyCompare(halved.hsvValue * 255, 100, 0.5)
        const raised = ColorUtils.scaleColor(Qt.hsva(1 / 3, 200 / 255, 100 / 255, 1), { value: 50 })
        fuzzyCompare(raised.hsvValue * 255, 177, 0.5)
        const hue = ColorUtils.scaleColor(Qt.hsva(1 / 3, 200 / 255, 100 / 255, 1), { hue: 10 })
        fuzzyCompare(hue.hsvHue * 360, 120, 0.5)
    }

    function test_staticConversions() {
        fuzzyCompare(ColorUtils.chroma("white"), 0, 0.05)
        fuzzyCompare(ColorUtils.chroma("#808080"), 0, 0.05)
        fuzzyCompare(ColorUtils.chroma("red"), 104.58, 0.01)
    }
}
