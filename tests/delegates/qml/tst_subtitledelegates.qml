import QtQuick
import QtQuick.Controls
import QtTest
import org.halvex.torvane

// The four subtitle delegates, each from one table, with real mouse input.
TestCase {
    id: testCase
    name: "SubtitleDelegates"
    width: 600
    height: 400
    visible: true
    when: windowShown

    Component {
        id: subtitleDelegate
        SubtitleDelegate { hoverEnabled: true }
    }
    Component {
        id: checkSubtitleDelegate
        CheckSubtitleDelegate { hoverEnabled: true }
    }
    Component {
        id: radioSubtitleDelegate
        RadioSubtitleDelegate { hoverEnabled: true }
    }
    Component {
        id: switchSubtitleDelegate
        SwitchSubtitleDelegate { hoverEnabled: true }
    }
    Component {
        id: plainContent
        Text { text: "plain" }
    }
    Component {
        id: holderComponent
        Item { width: 300; height: 100 }
    }
    Component {
        id: checkDelegate
        CheckDelegate {}
    }
    Component {
        id: radioDelegate
        RadioDelegate {}
    }
    Component {
        id: switchDelegate
        SwitchDelegate {}
    }

    SignalSpy {
        id: toolTipShown
        signalName: "opened"
    }

    readonly property string longText: "A title much too long for the narrow delegate"

    function delegates() {
        return [
            { tag: "SubtitleDelegate", component: subtitleDelegate, base: null },
            { tag: "CheckSubtitleDelegate", component: checkSubtitleDelegate, base: checkDelegate },
            { tag: "RadioSubtitleDelegate", component: radioSubtitleDelegate, base: radioDelegate },
            { tag: "SwitchSubtitleDelegate", component: switchSubtitleDelegate, base: switchDelegate },
        ];
    }

    function create(data, properties) {
        const delegate = createTemporaryObject(data.component, testCase, properties);
        verify(delegate, data.tag);
        return delegate;
    }

    // The inner title and subtitle item of the content item.
    function titleSubtitleOf(delegate) {
        return delegate.contentItem.children[1];
    }

    function init() {
        // Moves away from any delegate of the previous test.
        mouseMove(testCase, testCase.width - 1, testCase.height - 1);
        toolTipShown.clear();
    }

    function cleanup() {
        TestSetup.setTabletMode(true);
        toolTipShown.target = null;
    }

    function test_contentFollowsDelegate_data() {
        return delegates();
    }

    function test_contentFollowsDelegate(data) {
        const delegate = create(data, { text: "Title", subtitle: "Subtitle", width: 300 });
        const content = delegate.contentItem;
        compare(content.title, "Title");
        compare(content.subtitle, "Subtitle");
        compare(content.font, delegate.font);
        delegate.text = "Other";
        delegate.subtitle = "";
        compare(content.title, "Other");
        compare(content.subtitle, "");
        verify(!content.selected);
        delegate.highlighted = true;
        verify(content.selected);
        compare(delegate.ToolTip.delay, Units.toolTipDelay);
        compare(delegate.ToolTip.delay, 700);
    }

    // Whether hovering (outside tablet mode) or pressing (in tablet mode)
    // offers the full text, by how much of it fits.
    function test_toolTip_data() {
        const rows = [];
        for (const d of delegates()) {
            for (const tablet of [false, true]) {
                const mode = tablet ? ", tablet mode" : "";
                rows.push(Object.assign({}, d, { tag: d.tag + ", both fit" + mode, tablet: tablet, narrow: false, subtitle: "Sub",
                                                 tip: "" }));
                rows.push(Object.assign({}, d, { tag: d.tag + ", narrowed" + mode, tablet: tablet, narrow: true, subtitle: "Sub",
                                                 tip: longText + "\n\nSub" }));
                rows.push(Object.assign({}, d, { tag: d.tag + ", narrowed, no subtitle" + mode, tablet: tablet, narrow: true, subtitle: "",
                                                 tip: longText }));
            }
        }
        return rows;
    }

    // Whether the delegate has asked the shared tool tip to show its text:
    // the tip then belongs to it and waits out its delay before opening.
    function requested(delegate, text) {
        const tip = delegate.ToolTip.toolTip;
        return tip.parent === delegate && tip.text === text;
    }

    function test_toolTip(data) {
        TestSetup.setTabletMode(data.tablet);
        const delegate = create(data, {
            text: data.narrow ? longText : "Title",
            subtitle: data.subtitle,
            width: data.narrow ? 120 : 500,
        });
        const tipText = data.narrow ? data.tip : (data.subtitle ? "Title\n\nSub" : "Title");
        compare(delegate.contentItem.truncated, data.narrow);
        compare(delegate.ToolTip.text, tipText);
        if (data.subtitle === "") {
            // The title alone is centred.
            const inner = titleSubtitleOf(delegate);
            const title = inner.children[0];
            fuzzyCompare(title.y + title.height / 2, inner.height / 2, 0.5);
        }
        waitForRendering(delegate);

        toolTipShown.target = delegate.ToolTip.toolTip;
        verify(!requested(delegate, tipText));
        mouseMove(delegate, delegate.width / 2, delegate.height / 2);
        verify(delegate.hovered);
        compare(requested(delegate, tipText), data.narrow && !data.tablet);
        if (data.tablet) {
            mousePress(delegate, delegate.width / 2, delegate.height / 2);
            compare(requested(delegate, tipText), data.narrow);
        }
        if (data.narrow) {
            // Not at once: after the tool tip delay (a coarse timer of the
            // delay read above, which may fire a little early, so the time
            // itself is not checked).
            verify(!delegate.ToolTip.visible);
            toolTipShown.wait(5000);
            verify(delegate.ToolTip.visible);
            compare(delegate.ToolTip.toolTip.text, data.tip);
        }
        if (data.tablet) {
            mouseRelease(delegate, delegate.width / 2, delegate.height / 2);
            verify(!delegate.ToolTip.visible);
        }
        mouseMove(testCase, testCase.width - 1, testCase.height - 1);
        verify(!delegate.ToolTip.visible);
        compare(toolTipShown.count, data.narrow ? 1 : 0);
    }

    // An application's own content item without `truncated`: no tip and no warning.
    function test_replacedContentItem_data() {
        return delegates();
    }

    function test_replacedContentItem(data) {
        failOnWarning(/.*/);
        TestSetup.setTabletMode(false);
        const delegate = create(data, { text: longText, subtitle: "Sub", width: 80 });
        delegate.contentItem = createTemporaryObject(plainContent, delegate);
        mouseMove(delegate, delegate.width / 2, delegate.height / 2);
        verify(delegate.hovered);
        verify(delegate.ToolTip.toolTip.parent !== delegate);
    }

    // Pressing toggles the checked state as the Qt Quick Controls delegate
    // does, and draws the content selected while pressed.
    function test_press_data() {
        return delegates();
    }

    function test_press(data) {
        const delegate = create(data, { text: "Title", subtitle: "Subtitle", width: 300 });
        // Beside, under a parent of its own: radio delegates of one parent
        // exclude each other.
        const holder = createTemporaryObject(holderComponent, testCase, { y: 100 });
        const base = data.base ? createTemporaryObject(data.base, holder, { text: "Title", width: 300 }) : null;
        const inner = titleSubtitleOf(delegate);
        const title = inner.children[0];
        for (let round = 0; round < 2; ++round) {
            mousePress(delegate, 20, delegate.height / 2);
            verify(delegate.down);
            verify(delegate.contentItem.selected);
            verify(Qt.colorEqual(title.color, inner.Theme.highlightedTextColor));
            verify(Qt.colorEqual(inner.subtitleColor, inner.Theme.highlightedTextColor));
            mouseRelease(delegate, 20, delegate.height / 2);
            verify(!delegate.contentItem.selected);
            verify(Qt.colorEqual(title.color, inner.Theme.textColor));
            if (base) {
                mouseClick(base, 20, base.height / 2);
                compare(delegate.checked, base.checked, "round " + round);
            }
        }
        if (base) {
            // A radio delegate stays checked; the others toggle back.
            compare(delegate.checked, data.base === radioDelegate);
        }
    }

    // The content shows the delegate's own icon at the delegate's icon size.
    function test_icon_data() {
        return delegates();
    }

    function test_icon(data) {
        const delegate = create(data, { text: "Title", subtitle: "Subtitle", width: 300 });
        const icon = delegate.contentItem.children[0];
        const inner = titleSubtitleOf(delegate);
        verify(delegate.icon.width > 0);
        compare(delegate.contentItem.icon.width, delegate.icon.width);
        // The space is kept without any icon.
        compare(icon.width, delegate.icon.width);
        compare(inner.x, delegate.icon.width + Units.mediumSpacing);

        delegate.icon.name = "document-open";
        compare(String(icon.source), "document-open");
        delegate.icon.width = 40;
        delegate.icon.height = 40;
        compare(icon.width, 40);
        compare(icon.implicitHeight, 40);
        compare(inner.x, 40 + Units.mediumSpacing);

        delegate.icon.name = "";
        delegate.icon.source = "qrc:/nowhere/picture.png";
        compare(String(icon.source), "qrc:/nowhere/picture.png");

        delegate.icon.width = 0;
        compare(icon.width, 0);
        compare(inner.x, 0);
    }
}
