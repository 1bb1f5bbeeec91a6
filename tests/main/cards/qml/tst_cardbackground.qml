import QtQuick
import QtTest
import org.halvex.torvane

// The card background as any control's background: its fill follows the
// parent's states, whatever parent it has.
TestCase {
    id: testCase
    name: "CardBackground"
    width: 300
    height: 200
    visible: true
    when: windowShown

    readonly property url backgroundUrl: "qrc:/qt/qml/org/halvex/torvane/private/DefaultCardBackground.qml"

    Component {
        id: stateParent
        Item {
            property bool checked: false
            property bool down: false
            property bool highlighted: false
            property bool hovered: false
            width: 100
            height: 60
        }
    }

    Component {
        id: plainParent
        Item {
            width: 100
            height: 60
        }
    }

    function createBackground(parentComponent, properties) {
        const owner = createTemporaryObject(parentComponent || stateParent, testCase);
        const component = Qt.createComponent(backgroundUrl);
        compare(component.status, Component.Ready, component.errorString());
        const props = Object.assign({ parent: owner, width: 100, height: 60 }, properties || {});
        const background = component.createObject(owner, props);
        verify(background);
        return { owner: owner, background: background, dropLine: background.children[0] };
    }

    function sameColor(a, b) {
        return Qt.colorEqual(a, b);
    }

    function test_fill_data() {
        return [
            { tag: "rest", click: false, hover: false, state: {}, fill: "default", line: true },
            { tag: "checked, no click feedback", click: false, hover: false, state: { checked: true }, fill: "pressed", line: true },
            { tag: "checked beats hover", click: false, hover: true, state: { checked: true, hovered: true }, fill: "pressed", line: true },
            { tag: "down without click feedback", click: false, hover: false, state: { down: true }, fill: "default", line: true },
            { tag: "down with click feedback", click: true, hover: false, state: { down: true }, fill: "pressed", line: false },
            { tag: "highlighted with click feedback", click: true, hover: false, state: { highlighted: true }, fill: "pressed", line: true },
            { tag: "highlighted without click feedback", click: false, hover: false, state: { highlighted: true }, fill: "default", line: true },
            { tag: "pressed beats hover", click: true, hover: true, state: { down: true, hovered: true }, fill: "pressed", line: false },
            { tag: "hovered with hover feedback", click: false, hover: true, state: { hovered: true }, fill: "hover", line: true },
            { tag: "hovered without hover feedback", click: true, hover: false, state: { hovered: true }, fill: "default", line: true },
        ];
    }

    function test_fill(data) {
        const f = createBackground(stateParent, { clickFeedback: data.click, hoverFeedback: data.hover });
        for (const key in data.state) {
            f.owner[key] = data.state[key];
        }
        const expected = { default: f.background.defaultColor, pressed: f.background.pressedColor, hover: f.background.hoverColor }[data.fill];
        verify(sameColor(f.background.color, expected), "fill " + f.background.color + " expected " + expected);
        compare(f.dropLine.visible, data.line);
        // The three colours differ, so the table tells them apart.
        verify(!sameColor(f.background.defaultColor, f.background.pressedColor));
        verify(!sameColor(f.background.defaultColor, f.background.hoverColor));
    }

    function test_parentWithoutStates() {
        // Like a popup's internal item: nothing to read, so always at rest.
        const f = createBackground(plainParent, { clickFeedback: true, hoverFeedback: true });
        verify(sameColor(f.background.color, f.background.defaultColor));
        verify(f.dropLine.visible);
    }

    function test_geometryAndDropLine() {
        const f = createBackground();
        compare(f.background.radius, 5);
        compare(f.background.border.width, 1);
        compare(f.background.shadow.size, 18);
        compare(f.background.shadow.yOffset, 2);
        compare(f.background.shadow.xOffset, 0);
        compare(f.dropLine.z, -1);
        compare(f.dropLine.y, 1);
        compare(f.dropLine.height, f.background.height);
        compare(f.dropLine.width, f.background.width);
        compare(f.dropLine.radius, f.background.radius);
        const bg = f.background.Theme.backgroundColor;
        verify(sameColor(f.dropLine.color, Qt.darker(Qt.rgba(bg.r, bg.g, bg.b, 0.6), 1.1)));
    }

    function test_defaultsBoundUntilWritten() {
        const f = createBackground();
        const b = f.background;
        verify(sameColor(b.defaultColor, b.Theme.backgroundColor));
        b.defaultColor = "#336699";
        verify(sameColor(b.pressedColor, ColorUtils.tintWithAlpha("#336699", b.Theme.highlightColor, 0.3)));
        verify(sameColor(b.hoverColor, ColorUtils.tintWithAlpha("#336699", b.Theme.highlightColor, 0.1)));
        b.pressedColor = "#ff0000";
        b.defaultColor = "#112233";
        verify(sameColor(b.pressedColor, "#ff0000"));
        verify(sameColor(b.hoverColor, ColorUtils.tintWithAlpha("#112233", b.Theme.highlightColor, 0.1)));
        verify(sameColor(b.borderColor, ColorUtils.linearInterpolation(b.Theme.backgroundColor, b.Theme.textColor, 0.2)));
        b.borderWidth = 3;
        compare(b.border.width, 3);
    }

    function test_themeChangeRecolours() {
        const f = createBackground();
        const b = f.background;
        // Colours written on the decorated control reach its background.
        f.owner.Theme.backgroundColor = "#204060";
        f.owner.Theme.textColor = "#f0f0f0";
        tryVerify(() => sameColor(b.color, "#204060"));
        tryVerify(() => sameColor(b.borderColor, ColorUtils.linearInterpolation("#204060", "#f0f0f0", 0.2)));
        verify(sameColor(f.dropLine.color, Qt.darker(Qt.rgba(0x20 / 255, 0x40 / 255, 0x60 / 255, 0.6), 1.1)));
        verify(sameColor(b.pressedColor, ColorUtils.tintWithAlpha("#204060", b.Theme.highlightColor, 0.3)));
        f.owner.Theme.backgroundColor = undefined;
        tryVerify(() => !sameColor(b.color, "#204060"));
        verify(sameColor(b.color, f.owner.Theme.backgroundColor));
    }
}
