import QtQuick
import QtTest
import org.halvex.torvane.platform 2.0

TestCase {
    name: "UnitsFromQml"

    // A default font is the application's font.
    FontMetrics {
        id: metrics
    }

    function rounded(size) {
        if (size >= 16 && size < 22) return 16
        if (size >= 22 && size < 32) return 22
        if (size >= 32 && size < 48) return 32
        if (size >= 48 && size < 64) return 48
        return size
    }

    function test_sizeForLabelsFromTheFont() {
        compare(Units.iconSizes.sizeForLabels, rounded(Math.floor(metrics.height)))
    }

    function test_roundedIconSize_data() {
        const sizes = [-5, 0, 15, 16, 21, 22, 31, 32, 47, 48, 63, 64, 100, 128, 200]
        let rows = []
        for (let i = 0; i < sizes.length; ++i)
            rows.push({ tag: String(sizes[i]), size: sizes[i] })
        return rows
    }

    function test_roundedIconSize(data) {
        compare(Units.iconSizes.roundedIconSize(data.size), rounded(data.size))
    }

    function test_readOnly_data() {
        return [
            { tag: "gridUnit", target: Units, name: "gridUnit" },
            { tag: "cornerRadius", target: Units, name: "cornerRadius" },
            { tag: "iconSizes", target: Units, name: "iconSizes" },
            { tag: "iconSizes.medium", target: Units.iconSizes, name: "medium" },
            { tag: "Settings.tabletMode", target: Settings, name: "tabletMode" }
        ]
    }

    function test_readOnly(data) {
        const before = data.target[data.name]
        let threw = false
        try {
            data.target[data.name] = 3
        } catch (e) {
            threw = true
        }
        verify(threw, data.tag + " accepted a write")
        compare(data.target[data.name], before)
    }
}
