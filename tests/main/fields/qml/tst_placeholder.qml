import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.halvex.torvane

TestCase {
    id: testCase
    name: "PlaceholderMessage"
    width: 500
    height: 500
    visible: true
    when: windowShown

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    Component {
        id: messageComponent
        PlaceholderMessage {
            width: 400
            x: 50
            y: 20
        }
    }

    Component {
        id: loadingComponent
        LoadingPlaceholder {
            width: 480
            x: 10
            y: 20
        }
    }

    Component {
        id: actionComponent
        QQC2.Action {
            text: "Add something"
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function spyOn(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName });
    }

    function parts(message) {
        return { icon: message.children[0], heading: message.children[1],
                 label: message.children[2], button: message.children[3] };
    }

    function test_textsShowWhenSet_data() {
        return [
            { tag: "text only", text: "Nothing here", explanation: "" },
            { tag: "explanation only", text: "", explanation: "Add an item first." },
            { tag: "both", text: "Nothing here", explanation: "Add an item first." },
            { tag: "neither", text: "", explanation: "" },
        ];
    }

    function test_textsShowWhenSet(data) {
        const message = createTemporaryObject(messageComponent, testCase,
                                              { text: data.text, explanation: data.explanation });
        const p = parts(message);
        compare(p.heading.visible, data.text.length > 0);
        compare(p.label.visible, data.explanation.length > 0);
        compare(p.heading.type, Heading.Primary);
        compare(message.spacing, Units.largeSpacing);
        verify(!p.icon.visible);
        verify(!p.button.visible);
        compare(message.type, PlaceholderMessage.Informational);
    }

    function test_helpfulAction() {
        const action = createTemporaryObject(actionComponent, testCase);
        const message = createTemporaryObject(messageComponent, testCase,
                                              { text: "Nothing here", explanation: "Why" });
        message.helpfulAction = action;
        const p = parts(message);
        verify(p.button.visible);
        compare(p.button.text, "Add something");
        compare(message.type, PlaceholderMessage.Actionable);
        compare(p.heading.opacity, 1);
        compare(p.label.opacity, 1);
        const triggered = spyOn(action, "triggered");
        mouseClick(p.button);
        compare(triggered.count, 1);

        action.enabled = false;
        verify(!p.button.visible);
        compare(message.type, PlaceholderMessage.Informational);
        compare(p.heading.opacity, 0.65);
        compare(p.label.opacity, 0.65);
        compare(p.icon.opacity, 0.5);

        action.enabled = true;
        verify(p.button.visible);
        compare(p.heading.opacity, 1);
    }

    function test_icon_data() {
        return [
            { tag: "name", name: "document-new", source: "", shown: "document-new" },
            { tag: "source beats name", name: "document-new", source: "file:///tmp/icon.png", shown: "file:///tmp/icon.png" },
            { tag: "source", name: "", source: "file:///tmp/icon.png", shown: "file:///tmp/icon.png" },
            { tag: "none", name: "", source: "", shown: undefined },
        ];
    }

    function test_icon(data) {
        const message = createTemporaryObject(messageComponent, testCase, { text: "Text" });
        message.icon.name = data.name;
        message.icon.source = data.source;
        const icon = parts(message).icon;
        compare(icon.source, data.shown);
        compare(icon.visible, data.shown !== undefined);
        if (data.shown !== undefined) {
            tryCompare(icon, "width", 96);
            compare(icon.height, 96);
            compare(icon.x, (message.width - 96) / 2);
            compare(icon.opacity, 0.5);
        }
    }

    function test_linkActivatedOpensNothing() {
        TestSetup.clearOpenedUrls();
        const message = createTemporaryObject(messageComponent, testCase,
                                              { explanation: "<a href=\"https://example.com/help\">Read the help</a>" });
        const activated = spyOn(message, "linkActivated");
        const label = parts(message).label;
        tryVerify(() => label.contentWidth > 0);
        // Hover follows the platform's hint, off on the offscreen platform.
        label.hoverEnabled = true;
        const point = Qt.point(label.width / 2, label.height / 2);
        mouseMove(label, point.x, point.y);
        tryCompare(message, "hoveredLink", "https://example.com/help");
        mouseClick(label, point.x, point.y);
        compare(activated.count, 1);
        compare(activated.signalArguments[0][0], "https://example.com/help");
        compare(TestSetup.openedUrls.length, 0);
    }

    function test_announceWithoutAccessibleAnnounce() {
        // Qt 6.4 has no announce function: the call returns quietly.
        const message = createTemporaryObject(messageComponent, testCase, { text: "Text", explanation: "More" });
        compare(typeof message.Accessible.announce, "undefined");
        message._announce();
        message.visible = false;
        message.visible = true;
        verify(message.visible);
    }

    function test_loadingPlaceholder() {
        const loading = createTemporaryObject(loadingComponent, testCase);
        compare(loading.text, "Loading…");
        const bar = loading.progressBar;
        verify(bar.indeterminate);
        compare(bar.from, 0);
        compare(bar.to, 100);
        // At most 20 grid units wide, centred.
        tryCompare(bar, "width", Units.gridUnit * 20);
        compare(bar.x, (loading.width - bar.width) / 2);
        compare(loading.children[4], bar);
    }

    function test_determinateBarRendersItsValue() {
        const loading = createTemporaryObject(loadingComponent, testCase, { determinate: true });
        const bar = loading.progressBar;
        verify(!bar.indeterminate);
        bar.value = 40;
        compare(bar.position, 0.4);
        tryCompare(bar, "width", Units.gridUnit * 20);
        waitForRendering(loading);
        const image = grabImage(testCase);
        const origin = bar.mapToItem(testCase, 0, bar.height / 2);
        const filled = image.pixel(origin.x + bar.width * 0.2, origin.y);
        const empty = image.pixel(origin.x + bar.width * 0.6, origin.y);
        verify(!Qt.colorEqual(filled, empty), filled + " " + empty);
        // The fill ends near 40 % of the bar.
        let edge = -1;
        for (let x = Math.round(bar.width * 0.2); x < bar.width; ++x) {
            if (!Qt.colorEqual(image.pixel(origin.x + x, origin.y), filled)) {
                edge = x;
                break;
            }
        }
        verify(Math.abs(edge - bar.width * 0.4) <= 4, "fill edge at " + edge + " of " + bar.width);
    }
}
