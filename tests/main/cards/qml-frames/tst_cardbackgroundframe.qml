import QtQuick
import QtTest
import org.halvex.torvane

// The card background as drawn: corners, border and the drop line below the
// bottom edge, read from grabbed frames.
TestCase {
    id: testCase
    name: "CardBackgroundFrame"
    width: 240
    height: 200
    visible: true
    when: windowShown

    readonly property color backdrop: "#c000c0"

    Rectangle {
        anchors.fill: parent
        color: testCase.backdrop
    }

    AbstractCard {
        id: card
        x: 40
        y: 40
        width: 120
        height: 80
    }

    function channelsNear(actual, expected, tolerance) {
        return Math.abs(actual.r - expected.r) * 255 <= tolerance
            && Math.abs(actual.g - expected.g) * 255 <= tolerance
            && Math.abs(actual.b - expected.b) * 255 <= tolerance;
    }

    function expectNear(image, x, y, expectedColor, tolerance, what) {
        // Colour names become colour values.
        const expected = Qt.darker(expectedColor, 1.0);
        const actual = image.pixel(x, y);
        verify(channelsNear(actual, expected, tolerance),
               what + " at " + x + "," + y + ": " + actual + ", expected about " + expected);
    }

    function distance(a, b) {
        return Math.abs(a.r - b.r) + Math.abs(a.g - b.g) + Math.abs(a.b - b.b);
    }

    // Antialiased pixels: nearer the first colour than the second.
    function expectCloserTo(image, x, y, nearer, farther, what) {
        const actual = image.pixel(x, y);
        verify(distance(actual, nearer) < distance(actual, farther),
               what + " at " + x + "," + y + ": " + actual + ", expected nearer " + nearer + " than " + farther);
    }

    function over(top, alpha, bottom) {
        return Qt.rgba(top.r * alpha + bottom.r * (1 - alpha), top.g * alpha + bottom.g * (1 - alpha),
                       top.b * alpha + bottom.b * (1 - alpha), 1);
    }

    function test_cornersBorderAndDropLine() {
        waitForRendering(card);
        const image = grabImage(testCase);
        const background = card.background;
        const dropLine = background.children[0];
        expectNear(image, 100, 80, background.color, 3, "fill");
        expectNear(image, 41, 80, background.color, 6, "fill inside the left border");
        // A border one pixel wide on every side.
        expectNear(image, 40, 80, background.borderColor, 24, "left border");
        expectNear(image, 159, 80, background.borderColor, 24, "right border");
        expectNear(image, 100, 40, background.borderColor, 24, "top border");
        expectNear(image, 100, 119, background.borderColor, 24, "bottom border");
        // Rounded by 5: the corner pixels are the backdrop (with a faint shadow).
        expectNear(image, 40, 40, testCase.backdrop, 24, "top-left corner");
        expectNear(image, 159, 40, testCase.backdrop, 24, "top-right corner");
        expectNear(image, 40, 119, testCase.backdrop, 40, "bottom-left corner");
        // The curve spans five pixels: two in from the corner still outside, the
        // sixth on the edge already border.
        expectCloserTo(image, 40, 42, testCase.backdrop, background.borderColor, "left edge inside the curve");
        expectCloserTo(image, 42, 40, testCase.backdrop, background.borderColor, "top edge inside the curve");
        expectNear(image, 40, 46, background.borderColor, 24, "left edge past the curve");
        expectNear(image, 46, 40, background.borderColor, 24, "top edge past the curve");
        // The drop line: one row below the bottom edge, then the backdrop again.
        expectNear(image, 100, 120, over(dropLine.color, dropLine.color.a, testCase.backdrop), 20, "drop line");
        expectNear(image, 100, 121, testCase.backdrop, 24, "below the drop line");
        verify(!channelsNear(image.pixel(100, 120), image.pixel(100, 121), 20), "drop line stands out");
    }

    function test_paletteChangeRecolours() {
        waitForRendering(card);
        card.Theme.backgroundColor = "#2060a0";
        waitForRendering(card);
        const image = grabImage(testCase);
        expectNear(image, 100, 80, "#2060a0", 3, "new fill");
        expectNear(image, 100, 40, card.background.borderColor, 24, "new border");
        card.Theme.backgroundColor = undefined;
        waitForRendering(card);
        expectNear(grabImage(testCase), 100, 80, card.background.defaultColor, 3, "fill restored");
    }
}
