import QtQuick
import QtTest
import org.halvex.torvane

// The module's own inline message, which a process with a forced style chain
// gets: paddings and frame by position, read from grabbed frames.
TestCase {
    id: testCase
    name: "InlineMessageLook"
    width: 400
    height: 300
    visible: true
    when: windowShown

    readonly property color backdrop: "#00c000"

    Rectangle {
        anchors.fill: parent
        color: testCase.backdrop
    }

    Component {
        id: messageComponent
        InlineMessage {
            x: 50
            y: 50
            width: 300
            text: "Saved"
            visible: true
        }
    }

    function near(actual, expected, tolerance) {
        return Math.abs(actual.r - expected.r) * 255 <= tolerance
            && Math.abs(actual.g - expected.g) * 255 <= tolerance
            && Math.abs(actual.b - expected.b) * 255 <= tolerance;
    }

    function expectPixel(image, x, y, expected, what) {
        const actual = image.pixel(x, y);
        verify(near(actual, expected, 6), what + " at " + x + "," + y + ": " + actual + ", expected " + expected);
    }

    // Background colour with the type colour at 20 % over it.
    function tinted(base, tint) {
        return Qt.rgba(tint.r * 0.2 + base.r * 0.8, tint.g * 0.2 + base.g * 0.8, tint.b * 0.2 + base.b * 0.8, 1);
    }

    function test_paddingsAndFrame_data() {
        return [
            { tag: "inline", position: 0, paddings: [5, 5, 5, 5], radius: 5, fillRadius: 3,
              edges: { left: true, top: true, right: true, bottom: true } },
            { tag: "header", position: 1, paddings: [4, 4, 4, 5], radius: 0, fillRadius: 0,
              edges: { left: false, top: false, right: false, bottom: true } },
            { tag: "footer", position: 2, paddings: [4, 5, 4, 4], radius: 0, fillRadius: 0,
              edges: { left: false, top: true, right: false, bottom: false } },
        ];
    }

    function test_paddingsAndFrame(data) {
        const message = createTemporaryObject(messageComponent, testCase, { position: data.position, type: MessageType.Error });
        verify(message);
        compare([message.leftPadding, message.topPadding, message.rightPadding, message.bottomPadding], data.paddings);
        verify(!(message.background instanceof ShadowedRectangle), "the module's own look");
        compare(message.background.radius, data.radius);
        compare(message.background.children[0].radius, data.fillRadius);

        waitForRendering(message);
        const image = grabImage(testCase);
        const frame = message.Theme.negativeTextColor;
        const body = tinted(message.Theme.backgroundColor, frame);
        const midX = 50 + 150;
        const midY = 50 + Math.floor(message.height / 2);
        const right = 50 + 299;
        const bottom = 50 + Math.ceil(message.height) - 1;
        expectPixel(image, 50, midY, data.edges.left ? frame : body, "left edge");
        expectPixel(image, right, midY, data.edges.right ? frame : body, "right edge");
        expectPixel(image, midX, 50, data.edges.top ? frame : body, "top edge");
        expectPixel(image, midX, bottom, data.edges.bottom ? frame : body, "bottom edge");
        expectPixel(image, 51 + 20, 51, body, "inside the frame");
        // Outside the message the backdrop shows.
        expectPixel(image, midX, 48, testCase.backdrop, "above");
        expectPixel(image, midX, bottom + 2, testCase.backdrop, "below");
    }
}
