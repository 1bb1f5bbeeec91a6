import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.halvex.torvane

TestCase {
    id: testCase
    name: "SearchField"
    width: 400
    height: 300
    visible: true
    when: windowShown

    Component {
        id: fieldComponent
        SearchField {
            x: 20
            y: 20
            width: 300
        }
    }

    Component {
        id: mirroredComponent
        SearchField {
            x: 20
            y: 20
            width: 300
            LayoutMirroring.enabled: true
        }
    }

    Component {
        id: validatedComponent
        SearchField {
            x: 20
            y: 20
            width: 300
            validator: IntValidator {
                bottom: 100
                top: 999
            }
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function spyOn(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName });
    }

    function createField(component, properties) {
        const field = createTemporaryObject(component || fieldComponent, testCase, properties || {});
        verify(field);
        field.forceActiveFocus();
        return field;
    }

    function timerOf(field) {
        for (let i = 0; i < field.data.length; ++i) {
            if (field.data[i] instanceof Timer) {
                return field.data[i];
            }
        }
        return null;
    }

    function searchIconOf(field) {
        for (let i = 0; i < field.children.length; ++i) {
            const child = field.children[i];
            if (child instanceof Icon && child.source === "search") {
                return child;
            }
        }
        return null;
    }

    function clearIconOf(field) {
        const row = field._rightActionsRow;
        for (let i = 0; i < row.children.length; ++i) {
            if (row.children[i] instanceof Icon) {
                return row.children[i];
            }
        }
        return null;
    }

    function test_defaults() {
        const field = createField();
        compare(field.placeholderText, "Search…");
        compare(field.Accessible.name, "Search");
        compare(field.inputMethodHints, Qt.ImhNoPredictiveText);
        verify(field.autoAccept);
        verify(!field.delaySearch);
        verify(field.focusSequence !== "");
        compare(searchIconOf(field).color, field.placeholderTextColor);
    }

    // Keys typed in quick succession are accepted once, after the delay.
    function test_autoAccept_data() {
        return [
            { tag: "short delay", delaySearch: false, interval: 100 },
            { tag: "long delay", delaySearch: true, interval: 2000 },
        ];
    }

    function test_autoAccept(data) {
        const field = createField(fieldComponent, { delaySearch: data.delaySearch });
        const accepted = spyOn(field, "accepted");
        const timer = timerOf(field);
        compare(timer.interval, data.interval);
        compare(timer.repeat, false);
        const fired = spyOn(timer, "triggered");
        keyClick(Qt.Key_A);
        keyClick(Qt.Key_B);
        keyClick(Qt.Key_C);
        compare(field.text, "abc");
        // Each key restarted the timer: nothing is accepted before it fires.
        verify(timer.running);
        compare(accepted.count, 0);
        tryCompare(fired, "count", 1, data.interval + 3000);
        compare(accepted.count, 1);
        verify(!timer.running);
    }

    function test_returnBeforeTheDelay() {
        const field = createField();
        const accepted = spyOn(field, "accepted");
        const timer = timerOf(field);
        keyClick(Qt.Key_A);
        keyClick(Qt.Key_B);
        verify(timer.running);
        keyClick(Qt.Key_Return);
        compare(accepted.count, 1);
        // The pending acceptance is dropped.
        verify(!timer.running);
    }

    function test_noAutoAccept() {
        const field = createField(fieldComponent, { autoAccept: false });
        const accepted = spyOn(field, "accepted");
        const timer = timerOf(field);
        keyClick(Qt.Key_A);
        keyClick(Qt.Key_B);
        verify(!timer.running);
        compare(accepted.count, 0);
        keyClick(Qt.Key_Return);
        compare(accepted.count, 1);
    }

    function test_rejectingValidator() {
        const field = createField(validatedComponent);
        const accepted = spyOn(field, "accepted");
        const timer = timerOf(field);
        const fired = spyOn(timer, "triggered");
        keyClick(Qt.Key_1);
        keyClick(Qt.Key_2);
        compare(field.text, "12");
        verify(!field.acceptableInput);
        tryCompare(fired, "count", 1);
        compare(accepted.count, 0);
        keyClick(Qt.Key_Return);
        compare(accepted.count, 0);
        // An acceptable text goes through.
        keyClick(Qt.Key_3);
        verify(field.acceptableInput);
        tryCompare(accepted, "count", 1);
    }

    function test_clearAction_data() {
        return [
            { tag: "auto accept", autoAccept: true },
            { tag: "no auto accept", autoAccept: false },
        ];
    }

    function test_clearAction(data) {
        const field = createField(fieldComponent, { autoAccept: data.autoAccept });
        const clear = clearIconOf(field);
        verify(clear);
        compare(clear.source, "edit-clear-locationbar-rtl");
        verify(!clear.visible);
        tryCompare(field, "rightPadding", field._rightActionsRow.width + Units.smallSpacing);
        const emptyPadding = field.rightPadding;

        keyClick(Qt.Key_X);
        verify(clear.visible);
        tryCompare(field, "rightPadding", emptyPadding + Units.iconSizes.sizeForLabels);
        const accepted = spyOn(field, "accepted");
        const timer = timerOf(field);
        mouseClick(clear);
        compare(field.text, "");
        compare(accepted.count, 1);
        verify(!timer.running);
        verify(!clear.visible);
        tryCompare(field, "rightPadding", emptyPadding);
    }

    function test_mirrored_data() {
        return [
            { tag: "left to right", component: fieldComponent, clearIcon: "edit-clear-locationbar-rtl", mirrored: false },
            { tag: "right to left", component: mirroredComponent, clearIcon: "edit-clear-locationbar-ltr", mirrored: true },
        ];
    }

    function test_mirrored(data) {
        const field = createField(data.component, { text: "query" });
        const icon = searchIconOf(field);
        const clear = clearIconOf(field);
        compare(clear.source, data.clearIcon);
        const iconSide = icon.width + 3 * Units.smallSpacing;
        const actionSide = field._rightActionsRow.width + Units.smallSpacing;
        tryCompare(field, data.mirrored ? "rightPadding" : "leftPadding", iconSide);
        tryCompare(field, data.mirrored ? "leftPadding" : "rightPadding", actionSide);
        const clearX = clear.mapToItem(field, 0, 0).x;
        if (data.mirrored) {
            compare(icon.x + icon.width, field.width - 2 * Units.smallSpacing);
            verify(clearX < field.width / 2);
        } else {
            compare(icon.x, 2 * Units.smallSpacing);
            verify(clearX > field.width / 2);
        }
        // Vertically centred on the text.
        fuzzyCompare(icon.y + icon.height / 2,
                     field.height / 2 + Math.round((field.topPadding - field.bottomPadding) / 2), 0.5);
    }
}
