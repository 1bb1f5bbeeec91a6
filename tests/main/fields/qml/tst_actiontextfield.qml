import QtQuick
import QtQuick.Controls
import QtQuick.Controls as QQC2
import QtTest
import org.halvex.torvane

TestCase {
    id: testCase
    name: "ActionTextField"
    width: 400
    height: 300
    visible: true
    when: windowShown

    Component {
        id: fieldComponent
        ActionTextField {
            x: 20
            y: 20
            width: 300
        }
    }

    Component {
        id: mirroredComponent
        ActionTextField {
            x: 20
            y: 20
            width: 300
            LayoutMirroring.enabled: true
        }
    }

    Component {
        id: frameworkAction
        Action {}
    }

    Component {
        id: plainAction
        QQC2.Action {}
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    Component {
        id: otherFieldComponent
        QQC2.TextField {
            x: 20
            y: 200
            width: 100
        }
    }

    readonly property int iconSize: Units.iconSizes.sizeForLabels

    function spyOn(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName });
    }

    function createField(component, properties) {
        const field = createTemporaryObject(component || fieldComponent, testCase, properties || {});
        verify(field);
        return field;
    }

    function icons(row) {
        const found = [];
        for (let i = 0; i < row.children.length; ++i) {
            if (row.children[i] instanceof Icon) {
                found.push(row.children[i]);
            }
        }
        return found;
    }

    function mouseAreaOf(icon) {
        return icon.children[0];
    }

    function hint(field) {
        for (let i = 0; i < field.data.length; ++i) {
            if (field.data[i] instanceof QQC2.ToolTip) {
                return field.data[i];
            }
        }
        return null;
    }

    // Row width: its own padding on both sides, the icons and the spacing between them.
    function rowWidth(count) {
        return 2 * Units.smallSpacing + count * iconSize + Math.max(0, count - 1) * Units.smallSpacing;
    }

    function test_paddings_data() {
        return [
            { tag: "no actions", left: 0, right: 0 },
            { tag: "one left", left: 1, right: 0 },
            { tag: "two right", left: 0, right: 2 },
            { tag: "both", left: 2, right: 1 },
        ];
    }

    function test_paddings(data) {
        const field = createField();
        const lefts = [];
        const rights = [];
        for (let i = 0; i < data.left; ++i) {
            lefts.push(createTemporaryObject(plainAction, testCase, { "icon.name": "list-add" }));
        }
        for (let i = 0; i < data.right; ++i) {
            rights.push(createTemporaryObject(frameworkAction, testCase, { "icon.name": "list-remove" }));
        }
        field.leftActions = lefts;
        field.rightActions = rights;
        tryCompare(field, "leftPadding", Units.smallSpacing + rowWidth(data.left));
        tryCompare(field, "rightPadding", Units.smallSpacing + rowWidth(data.right));
        if (data.left + data.right === 0) {
            compare(field.leftPadding, 12);
            compare(field.rightPadding, 12);
        }
        // The rows sit inside the frame, a small spacing from each edge.
        compare(field._leftActionsRow.x, Units.smallSpacing);
        compare(field._rightActionsRow.x + field._rightActionsRow.width, field.width - Units.smallSpacing);
    }

    function test_hiddenActionTakesNoRoom() {
        const field = createField();
        const hidden = createTemporaryObject(frameworkAction, testCase, { "icon.name": "edit-clear" });
        const plain = createTemporaryObject(plainAction, testCase, { "icon.name": "edit-copy" });
        field.rightActions = [hidden, plain];
        tryCompare(field, "rightPadding", Units.smallSpacing + rowWidth(2));

        hidden.visible = false;
        const [hiddenIcon, plainIcon] = icons(field._rightActionsRow);
        verify(!hiddenIcon.visible);
        verify(plainIcon.visible);
        // Animated: the padding starts from where it was.
        verify(field.rightPadding > Units.smallSpacing + rowWidth(1));
        tryCompare(field, "rightPadding", Units.smallSpacing + rowWidth(1));
        // A Controls action has no visibility of its own and always shows.
        compare(plainIcon.x, Units.smallSpacing + field._rightActionsRow.width - rowWidth(1));
    }

    function test_mirrored() {
        const field = createField(mirroredComponent);
        compare(field.effectiveHorizontalAlignment, TextInput.AlignRight);
        const left = createTemporaryObject(plainAction, testCase, { "icon.name": "list-add" });
        const right1 = createTemporaryObject(plainAction, testCase, { "icon.name": "list-remove" });
        const right2 = createTemporaryObject(plainAction, testCase, { "icon.name": "edit-copy" });
        field.leftActions = [left];
        field.rightActions = [right1, right2];
        // The paddings swap with the rows.
        tryCompare(field, "leftPadding", Units.smallSpacing + rowWidth(2));
        tryCompare(field, "rightPadding", Units.smallSpacing + rowWidth(1));
        // Left actions at the right edge, right actions at the left edge.
        compare(field._leftActionsRow.x + field._leftActionsRow.width, field.width - Units.smallSpacing);
        compare(field._rightActionsRow.x, Units.smallSpacing);
        // The first right action sits nearest its edge, now the left one.
        const [first, second] = icons(field._rightActionsRow);
        verify(first.x < second.x);
    }

    function test_firstActionNearestTheEdge() {
        const field = createField();
        const a = createTemporaryObject(plainAction, testCase, { "icon.name": "list-add" });
        const b = createTemporaryObject(plainAction, testCase, { "icon.name": "list-remove" });
        field.leftActions = [a, b];
        field.rightActions = [a, b];
        const [leftA, leftB] = icons(field._leftActionsRow);
        const [rightA, rightB] = icons(field._rightActionsRow);
        tryVerify(() => leftA.x < leftB.x);
        tryVerify(() => rightA.x > rightB.x);
        compare(leftA.source, "list-add");
        compare(leftA.width, iconSize);
    }

    function test_iconSourceFromAction() {
        const field = createField();
        const named = createTemporaryObject(plainAction, testCase, { "icon.name": "list-add", "icon.source": "file:///x.png" });
        const sourced = createTemporaryObject(plainAction, testCase, { "icon.source": "file:///y.png" });
        field.leftActions = [named, sourced];
        const [first, second] = icons(field._leftActionsRow);
        compare(first.source, "list-add");
        compare(String(second.source), "file:///y.png");
    }

    function test_tabSpaceAndDisabled() {
        const field = createField();
        const first = createTemporaryObject(frameworkAction, testCase, { text: "First", "icon.name": "list-add" });
        const off = createTemporaryObject(frameworkAction, testCase, { text: "Off", "icon.name": "list-remove", enabled: false });
        const last = createTemporaryObject(plainAction, testCase, { text: "Last", "icon.name": "edit-copy" });
        field.rightActions = [first, off, last];
        const firstTriggered = spyOn(first, "triggered");
        const offTriggered = spyOn(off, "triggered");
        const lastTriggered = spyOn(last, "triggered");
        const [firstIcon, offIcon, lastIcon] = icons(field._rightActionsRow);

        field.forceActiveFocus();
        keyClick(Qt.Key_Tab);
        verify(mouseAreaOf(firstIcon).activeFocus);
        verify(firstIcon.active);
        compare(mouseAreaOf(firstIcon).Accessible.name, "First");
        keyClick(Qt.Key_Space);
        compare(firstTriggered.count, 1);
        keyClick(Qt.Key_Return);
        compare(firstTriggered.count, 2);
        // Other keys pass on.
        keyClick(Qt.Key_A);
        compare(firstTriggered.count, 2);

        // The disabled icon is out of the tab chain.
        keyClick(Qt.Key_Tab);
        verify(!offIcon.enabled);
        verify(mouseAreaOf(lastIcon).activeFocus);
        verify(!firstIcon.active);
        keyClick(Qt.Key_Space);
        compare(lastTriggered.count, 1);

        mouseClick(offIcon);
        compare(offTriggered.count, 0);
        mouseClick(firstIcon);
        compare(firstTriggered.count, 3);
    }

    function test_iconToolTip_data() {
        return [
            { tag: "with text", text: "Copy", shows: true },
            { tag: "without text", text: "", shows: false },
        ];
    }

    function test_iconToolTip(data) {
        const field = createField();
        const action = createTemporaryObject(plainAction, testCase, { text: data.text, "icon.name": "edit-copy" });
        field.rightActions = [action];
        const icon = icons(field._rightActionsRow)[0];
        let tip = null;
        for (let i = 0; i < icon.data.length; ++i) {
            if (icon.data[i] instanceof QQC2.ToolTip) {
                tip = icon.data[i];
            }
        }
        verify(tip);
        verify(!tip.visible);
        mouseMove(icon, icon.width / 2, icon.height / 2);
        tryVerify(() => mouseAreaOf(icon).containsMouse);
        compare(tip.visible, data.shows);
        compare(tip.text, data.text);
        mouseMove(testCase, 1, 1);
        tryVerify(() => !tip.visible);
    }

    function test_shortcutHint() {
        const field = createField(fieldComponent, { focusSequence: "Ctrl+K" });
        const tip = hint(field);
        verify(tip);
        compare(tip.text, "Ctrl+K");
        verify(!tip.visible);
        mouseMove(field, field.width / 2, field.height / 2);
        tryCompare(field, "hovered", true);
        tryCompare(tip, "visible", true);
        field.text = "typed";
        verify(!tip.visible);
        field.text = "";
        verify(tip.visible);
        mouseMove(testCase, 1, 299);
        tryCompare(field, "hovered", false);
        verify(!tip.visible);

        // No sequence, no hint.
        const plain = createField(fieldComponent, { y: 100 });
        mouseMove(plain, plain.width / 2, plain.height / 2);
        tryCompare(plain, "hovered", true);
        verify(!hint(plain).visible);
        compare(hint(plain).text, "");
    }

    function test_shortcutFocusesAndSelects_data() {
        return [
            { tag: "shown and enabled", visible: true, enabled: true, focuses: true },
            { tag: "hidden", visible: false, enabled: true, focuses: false },
            { tag: "disabled", visible: true, enabled: false, focuses: false },
        ];
    }

    function test_shortcutFocusesAndSelects(data) {
        const field = createField(fieldComponent, { focusSequence: "Ctrl+K", text: "some text" });
        const other = createTemporaryObject(otherFieldComponent, testCase);
        other.forceActiveFocus();
        field.visible = data.visible;
        field.enabled = data.enabled;
        keySequence("Ctrl+K");
        compare(field.activeFocus, data.focuses);
        compare(other.activeFocus, !data.focuses);
        if (data.focuses) {
            compare(field.focusReason, Qt.ShortcutFocusReason);
            compare(field.selectedText, "some text");
        } else {
            compare(field.selectedText, "");
        }
    }

    function test_ambiguousShortcutFocusesOne() {
        const first = createField(fieldComponent, { focusSequence: "Ctrl+J" });
        const second = createField(fieldComponent, { focusSequence: "Ctrl+J", y: 100 });
        const other = createTemporaryObject(otherFieldComponent, testCase);
        other.forceActiveFocus();
        keySequence("Ctrl+J");
        verify(first.activeFocus || second.activeFocus);
        verify(!other.activeFocus);
    }
}
