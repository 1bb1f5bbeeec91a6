import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.halvex.torvane

TestCase {
    id: testCase
    name: "InlineMessage"
    width: 800
    height: 600
    visible: true
    when: windowShown

    Component {
        id: messageComponent
        InlineMessage {
            width: 600
            text: "Saved"
        }
    }

    Component {
        id: actionComponent
        QQC2.Action {
            text: "Undo"
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function createMessage(properties) {
        const message = createTemporaryObject(messageComponent, testCase, properties || {});
        verify(message);
        return message;
    }

    function parts(message) {
        const c = message.contentItem.children;
        return { icon: c[0], label: c[1], toolBar: c[2], closeButton: c[3] };
    }

    function withAction(properties) {
        const message = createMessage(properties);
        // Objects in a list given at creation arrive as null on Qt 6.4.
        message.actions = [createTemporaryObject(actionComponent, testCase)];
        return message;
    }

    function test_createdHidden() {
        const message = createMessage();
        compare(message.visible, false);
        compare(message.implicitHeight, 0);
        compare(message.height, 0);
        compare(message.opacity, 0);
        compare(message.animating, false);
    }

    function test_createdVisible() {
        const message = createMessage({ visible: true });
        const full = message.contentItem.implicitHeight + message.topPadding + message.bottomPadding;
        verify(full > 0);
        compare(message.implicitHeight, full);
        compare(message.height, full);
        compare(message.opacity, 1);
        compare(message.contentItem.opacity, 1);
        compare(message.animating, false);
    }

    // Showing a hidden message: height over 200 ms and opacity over 100 ms
    // together, then the content fades in over 200 ms; `animating` holds for the
    // whole 300 ms. Times are lower bounds: an animation never ends early.
    function test_reveal() {
        const message = createMessage();
        const log = [];
        let start = 0;
        const record = what => log.push({ what: what, t: Date.now() - start, height: message.height,
                                          opacity: message.opacity, content: message.contentItem.opacity,
                                          animating: message.animating });
        const heightChanged = () => record("height");
        const opacityChanged = () => record("opacity");
        const contentChanged = () => record("content");
        const animatingChanged = () => record("animating");
        message.heightChanged.connect(heightChanged);
        message.opacityChanged.connect(opacityChanged);
        message.contentItem.opacityChanged.connect(contentChanged);
        message.animatingChanged.connect(animatingChanged);

        start = Date.now();
        message.visible = true;
        compare(message.animating, true);
        const full = message.contentItem.implicitHeight + message.topPadding + message.bottomPadding;
        verify(message.height < full, "height grows, it does not jump: " + message.height);
        tryCompare(message, "animating", false, 10000);

        message.heightChanged.disconnect(heightChanged);
        message.opacityChanged.disconnect(opacityChanged);
        message.contentItem.opacityChanged.disconnect(contentChanged);
        message.animatingChanged.disconnect(animatingChanged);

        compare(message.height, full);
        compare(message.opacity, 1);
        compare(message.contentItem.opacity, 1);

        const firstFull = log.find(e => e.what === "height" && e.height === full);
        verify(firstFull && firstFull.t >= 190, "full height at " + (firstFull ? firstFull.t : "never"));
        verify(log.some(e => e.what === "height" && e.height > 0 && e.height < full), "intermediate heights");
        const opaque = log.find(e => e.what === "opacity" && e.opacity === 1);
        verify(opaque && opaque.t >= 90, "opaque at " + (opaque ? opaque.t : "never"));
        // The content stays transparent until the message is opaque.
        verify(log.every(e => e.what !== "content" || e.content === 0 || e.opacity === 1), "content fades after the message");
        const contentFull = log.find(e => e.what === "content" && e.content === 1);
        verify(contentFull && contentFull.t >= 290, "content shown at " + (contentFull ? contentFull.t : "never"));
        verify(log.some(e => e.what === "content" && e.content > 0 && e.content < 1), "content fades in");
        // `animating` holds until the content is shown, not longer.
        const cleared = log.find(e => e.what === "animating" && !e.animating);
        verify(cleared && cleared.content === 1, "cleared with the content shown");
        verify(log.filter(e => e.what !== "animating" && e.what !== "content" || e.content < 1).every(e => e.animating),
               "animating throughout the reveal");
    }

    function test_hidingTakesSpaceAtOnce_data() {
        return [
            { tag: "after the reveal", waitForReveal: true },
            { tag: "during the height animation", waitForReveal: false },
        ];
    }

    function test_hidingTakesSpaceAtOnce(data) {
        const message = createMessage();
        message.visible = true;
        if (data.waitForReveal) {
            tryCompare(message, "animating", false, 10000);
        } else {
            compare(message.contentItem.opacity, 0);
        }
        message.visible = false;
        compare(message.implicitHeight, 0);
        compare(message.height, 0);
        compare(message.opacity, 0);
        compare(message.animating, false);
        // Showing again replays the reveal.
        message.visible = true;
        compare(message.animating, true);
        tryCompare(message, "animating", false, 10000);
        compare(message.contentItem.opacity, 1);
    }

    function test_closeButton() {
        const message = createMessage({ showCloseButton: true });
        message.visible = true;
        tryCompare(message, "animating", false, 10000);
        const button = parts(message).closeButton;
        verify(button.visible);
        compare(button.icon.name, "dialog-close");
        mouseClick(button);
        compare(message.visible, false);
        compare(message.height, 0);
        message.visible = true;
        compare(message.animating, true);
        tryCompare(message, "animating", false, 10000);
        verify(message.height > 0);
        compare(message.height, message.implicitHeight);
    }

    function test_iconChoice_data() {
        return [
            { tag: "information", type: MessageType.Information, expected: "emblem-information" },
            { tag: "positive", type: MessageType.Positive, expected: "emblem-positive" },
            { tag: "warning", type: MessageType.Warning, expected: "emblem-warning" },
            { tag: "error", type: MessageType.Error, expected: "emblem-error" },
            { tag: "unknown type", type: 17, expected: "emblem-information" },
            { tag: "source beats type", type: MessageType.Error, source: "qrc:/some/icon.png", expected: "qrc:/some/icon.png" },
            { tag: "name beats source", type: MessageType.Error, name: "document-save", source: "qrc:/some/icon.png", expected: "document-save" },
        ];
    }

    function test_iconChoice(data) {
        const message = createMessage({ type: data.type, visible: true });
        if (data.source) {
            message.icon.source = data.source;
        }
        if (data.name) {
            message.icon.name = data.name;
        }
        compare(String(parts(message).icon.source), data.expected);
    }

    // The Material look, which the style chain picks by default, ignores the position.
    function test_materialPaddings_data() {
        return [
            { tag: "inline", position: 0 },
            { tag: "header", position: 1 },
            { tag: "footer", position: 2 },
        ];
    }

    function test_materialPaddings(data) {
        const message = createMessage({ position: data.position, visible: true });
        compare(message.leftPadding, 5);
        compare(message.topPadding, 5);
        compare(message.rightPadding, 5);
        compare(message.bottomPadding, 5);
        verify(message.background instanceof ShadowedRectangle, "Material background");
        compare(message.background.shadow.size, 12);
    }

    function test_actionsMoveBelowWhenNarrow() {
        const message = withAction({ showCloseButton: true, visible: true, width: 600 });
        const p = parts(message);
        tryVerify(() => p.toolBar.implicitWidth > 0, 10000, "tool bar laid out");
        verify(!message.contentItem.atBottom);
        compare(p.toolBar.y, 0);
        // Packed to the right, up to the close button.
        compare(p.toolBar.x + p.toolBar.width, p.closeButton.x - 4);
        fuzzyCompare(p.icon.y + p.icon.height / 2, message.contentItem.height / 2, 0.5);
        const rowHeight = message.contentItem.height;

        // Narrow until the actions no longer fit beside the text.
        const content = message.contentItem;
        message.width = content.width - content.remainingWidth + p.toolBar.implicitWidth - 1 + message.leftPadding + message.rightPadding;
        verify(content.atBottom);
        verify(content.multiline);
        compare(p.toolBar.y, p.label.y + p.label.height + 8);
        compare(p.icon.y, 0);
        compare(p.closeButton.y, 0);
        compare(p.toolBar.x, 0);
        compare(p.toolBar.width, content.width);
        compare(content.implicitHeight, p.label.implicitHeight + 8 + p.toolBar.implicitHeight);
        compare(message.height, content.implicitHeight + message.topPadding + message.bottomPadding);
        verify(message.height > rowHeight);

        // One pixel more and they fit again.
        message.width += 2;
        verify(!content.atBottom);
        compare(p.toolBar.y, 0);
    }

    function test_twoLineTextPutsActionsBelow() {
        const message = withAction({ text: "First line\nsecond line", visible: true, width: 780 });
        const p = parts(message);
        tryVerify(() => p.toolBar.implicitWidth > 0, 10000, "tool bar laid out");
        compare(p.label.lineCount, 2);
        verify(p.toolBar.implicitWidth < message.contentItem.remainingWidth, "the actions would fit beside");
        verify(message.contentItem.atBottom);
        compare(p.toolBar.y, p.label.y + p.label.height + 8);
    }

    function test_longTextWithoutActions() {
        const message = createMessage({ showCloseButton: true, visible: true, width: 300,
                                        text: "A long message that cannot stay on one line at this width, so it wraps over "
                                            + "several lines and grows taller than the icon and the close button beside it" });
        const p = parts(message);
        const content = message.contentItem;
        verify(!p.toolBar.visible);
        verify(!content.atBottom);
        verify(p.label.lineCount > 3);
        verify(p.label.implicitHeight > Math.max(p.icon.implicitHeight, p.closeButton.implicitHeight));
        // The wrapped label sets the row's height and shows whole.
        compare(content.implicitHeight, p.label.implicitHeight);
        compare(p.label.height, p.label.implicitHeight);
        // Icon and close button stay centred beside the text.
        fuzzyCompare(p.icon.y + p.icon.height / 2, content.height / 2, 0.5);
        fuzzyCompare(p.closeButton.y + p.closeButton.height / 2, content.height / 2, 0.5);
    }

    function test_rowAtLeastAsTallAsHiddenParts() {
        const message = createMessage({ visible: true, text: "x" });
        const p = parts(message);
        verify(!p.closeButton.visible);
        const content = message.contentItem;
        verify(content.implicitHeight >= p.closeButton.implicitHeight);
        verify(content.implicitHeight >= p.icon.implicitHeight);
        compare(p.icon.implicitHeight, 32);
        // The label fills the row and centres its text.
        compare(p.label.height, content.height);
    }

    function test_links() {
        const message = createMessage({ visible: true, text: "<a href=\"https://example.org/help\">Details about it</a>" });
        const hovered = createTemporaryObject(spyComponent, testCase, { target: message, signalName: "linkHovered" });
        const activated = createTemporaryObject(spyComponent, testCase, { target: message, signalName: "linkActivated" });
        const label = parts(message).label;
        // Hover follows the platform's hover effects, which offscreen has none of.
        label.hoverEnabled = true;
        waitForRendering(message);
        const rect = label.positionToRectangle(2);
        mouseMove(label, rect.x + 2, rect.y + rect.height / 2);
        tryCompare(hovered, "count", 1);
        compare(hovered.signalArguments[0][0], "https://example.org/help");
        compare(message.hoveredLink, "https://example.org/help");
        mouseClick(label, rect.x + 2, rect.y + rect.height / 2);
        tryCompare(activated, "count", 1);
        compare(activated.signalArguments[0][0], "https://example.org/help");
    }
}
