import QtQuick
import QtTest
import org.halvex.torvane

// Drawn frames: a chip's mask icon tinted with its icon colour or the text
// colour, and the Material message card.
TestCase {
    id: testCase
    name: "ComponentFrames"
    width: 400
    height: 300
    visible: true
    when: windowShown

    readonly property color backdrop: "#ffffff"
    // Two colours side by side, so a plain draw and a mask draw differ.
    readonly property url twoColourIcon: Qt.resolvedUrl("data/two-colour.svg")

    Rectangle {
        anchors.fill: parent
        color: testCase.backdrop
    }

    Component {
        id: chipComponent
        Chip {
            x: 20
            y: 20
            text: "Tag"
            closable: false
        }
    }

    Component {
        id: messageComponent
        InlineMessage {
            x: 40
            y: 120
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

    function iconPixels(chip) {
        const icon = chip.contentItem.children[0];
        waitForRendering(chip);
        const image = grabImage(testCase);
        const origin = icon.mapToItem(testCase, 0, 0);
        // Centres of the icon's left and right halves.
        return [image.pixel(Math.round(origin.x + icon.width / 4), Math.round(origin.y + icon.height / 2)),
                image.pixel(Math.round(origin.x + icon.width * 3 / 4), Math.round(origin.y + icon.height / 2))];
    }

    function test_iconMask_data() {
        return [
            { tag: "plain icon keeps its colours", mask: false, tint: undefined },
            { tag: "mask in the icon colour", mask: true, tint: "#0000ff" },
            { tag: "mask in the text colour", mask: true, tint: undefined },
        ];
    }

    function test_iconMask(data) {
        const chip = createTemporaryObject(chipComponent, testCase, { iconMask: data.mask });
        verify(chip);
        chip.icon.source = twoColourIcon;
        if (data.tint !== undefined) {
            chip.icon.color = data.tint;
        }
        const icon = chip.contentItem.children[0];
        tryCompare(icon, "status", Icon.Ready);
        const pixels = iconPixels(chip);
        if (!data.mask) {
            verify(near(pixels[0], Qt.rgba(1, 0, 0, 1), 8), "left half red: " + pixels[0]);
            verify(near(pixels[1], Qt.rgba(0, 0.5, 0, 1), 8), "right half green: " + pixels[1]);
            return;
        }
        // The text colour may be translucent: it lies over the chip's fill.
        const tint = data.tint !== undefined ? Qt.darker(data.tint, 1.0) : chip.Theme.textColor;
        const under = chip.background.color;
        const expected = Qt.rgba(tint.r * tint.a + under.r * (1 - tint.a), tint.g * tint.a + under.g * (1 - tint.a),
                                 tint.b * tint.a + under.b * (1 - tint.a), 1);
        verify(near(pixels[0], expected, 8), "left half " + pixels[0] + ", expected " + expected);
        verify(near(pixels[1], expected, 8), "right half " + pixels[1] + ", expected " + expected);
    }

    function test_materialCard() {
        const message = createTemporaryObject(messageComponent, testCase, { type: MessageType.Positive });
        verify(message);
        waitForRendering(message);
        const image = grabImage(testCase);
        const frame = message.Theme.positiveTextColor;
        const midY = 120 + Math.floor(message.height / 2);
        // A one-pixel frame in the type colour on every side, rounded corners,
        // and a shadow below the card.
        verify(near(image.pixel(40, midY), frame, 24), "left frame " + image.pixel(40, midY));
        verify(near(image.pixel(339, midY), frame, 24), "right frame " + image.pixel(339, midY));
        verify(near(image.pixel(190, 120), frame, 24), "top frame " + image.pixel(190, 120));
        const below = image.pixel(190, 120 + Math.ceil(message.height) + 1);
        verify(below.r < 0.97 && near(Qt.rgba(below.r, below.g, below.b, 1), Qt.rgba(below.r, below.r, below.r, 1), 3),
               "grey shadow below: " + below);
        verify(near(image.pixel(40, 120), testCase.backdrop, 40) || image.pixel(40, 120).r > frame.r,
               "rounded corner " + image.pixel(40, 120));
    }
}
