import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtTest
import org.halvex.torvane

TestCase {
    id: testCase
    name: "ContextualHelpButton"
    width: 400
    height: 300
    visible: true
    when: windowShown

    Component {
        id: buttonComponent
        Item {
            property alias button: helpButton
            property alias other: otherButton
            anchors.fill: parent
            ContextualHelpButton {
                id: helpButton
                x: 20
                y: 20
                toolTipText: "Some help"
            }
            QQC2.Button {
                id: otherButton
                x: 200
                y: 200
                text: "Other"
            }
        }
    }

    function toolTipOf(button) {
        for (let i = 0; i < button.data.length; ++i) {
            if (button.data[i] instanceof QQC2.ToolTip) {
                return button.data[i];
            }
        }
        return null;
    }

    function create() {
        const root = createTemporaryObject(buttonComponent, testCase);
        verify(root);
        const tip = toolTipOf(root.button);
        verify(tip);
        return { button: root.button, other: root.other, tip: tip };
    }

    function moveAway() {
        mouseMove(testCase, 380, 20);
    }

    function test_settings() {
        const f = create();
        compare(f.button.text, "Show Contextual Help");
        compare(f.button.display, QQC2.AbstractButton.IconOnly);
        compare(f.button.icon.name, "help-contextual-symbolic");
        compare(f.button.Accessible.description, "Some help");
        compare(f.tip.text, "Some help");
        compare(f.tip.timeout, -1);
        compare(f.button.Layout.maximumHeight, testCase.height);
    }

    function test_pinThenUnpin() {
        const f = create();
        moveAway();
        verify(!f.tip.visible);
        mouseClick(f.button);
        verify(f.button.toolTipVisible);
        compare(f.tip.delay, 0);
        moveAway();
        // Pinned: shown without hovering and without a time-out.
        tryCompare(f.tip, "opened", true);
        verify(f.tip.visible);

        mouseClick(f.button);
        verify(!f.button.toolTipVisible);
        compare(f.tip.delay, Units.toolTipDelay);
        moveAway();
        tryCompare(f.tip, "visible", false);
    }

    function test_focusLossUnpins() {
        const f = create();
        mouseClick(f.button);
        verify(f.button.toolTipVisible);
        f.other.forceActiveFocus();
        verify(!f.button.activeFocus);
        verify(!f.button.toolTipVisible);
        compare(f.tip.delay, Units.toolTipDelay);
        moveAway();
        tryCompare(f.tip, "visible", false);
    }

    function test_escapeUnpinsAndNextClickPinsAgain() {
        const f = create();
        mouseClick(f.button);
        moveAway();
        tryCompare(f.tip, "opened", true);
        keyClick(Qt.Key_Escape);
        tryCompare(f.tip, "visible", false);
        verify(!f.button.toolTipVisible);
        compare(f.tip.delay, Units.toolTipDelay);

        mouseClick(f.button);
        verify(f.button.toolTipVisible);
        compare(f.tip.delay, 0);
        moveAway();
        tryCompare(f.tip, "opened", true);
    }

    function test_noParentNoHeightLimit() {
        const button = createTemporaryObject(buttonComponent, null);
        verify(button);
        compare(button.button.Layout.maximumHeight, button.height);
        button.button.parent = null;
        // No parent, no limit: the layout reads -1 as unbounded.
        const limit = button.button.Layout.maximumHeight;
        verify(limit === -1 || limit === Infinity, "limit " + limit);
    }
}
