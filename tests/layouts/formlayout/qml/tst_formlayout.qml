import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import org.halvex.torvane

TestCase {
    id: testCase
    name: "FormLayout"
    width: 800
    height: 600
    visible: true
    when: windowShown

    function grid(form) {
        return form.children[0];
    }

    function labelOf(form, field) {
        return grid(form).buddies.find(label => label.item === field);
    }

    // Every helper object the layout made for field: its section spacer, label and container.
    function helpersOf(form, field) {
        const helpers = [];
        for (let i = 0; i < grid(form).children.length; ++i) {
            if (grid(form).children[i].item === field) {
                helpers.push(grid(form).children[i]);
            }
        }
        return helpers;
    }

    function settle(form) {
        // Field scans and the width capture run on zero timers, the grid on
        // polish, and each may start the other once more.
        for (let i = 0; i < 3; ++i) {
            wait(0);
            verify(waitForItemPolished(grid(form)));
        }
    }

    function pos(item, form) {
        return item.mapToItem(form, 0, 0);
    }

    Component {
        id: oneField
        FormLayout {
            property alias field: nameField
            TextField {
                id: nameField
                FormData.label: "Name:"
            }
        }
    }

    // The threshold is the width the form needs in two columns, taken while it
    // is wide: a form starts wide whatever its width, so even a narrow one
    // asks for its two-column width.
    Component {
        id: scriptsForm
        FormLayout {
            property alias latin: latinField
            property alias arabic: arabicField
            TextField {
                id: latinField
                FormData.label: "E-mail:"
            }
            TextField {
                id: arabicField
                FormData.label: "\u0627\u0644\u0628\u0631\u064a\u062f:"
            }
        }
    }

    // A label in one column sits at the form's leading edge, the side its
    // field starts from, whatever the script of its text.
    function test_singleColumnLabelsStartAtTheLeadingEdge_data() {
        return [
            { tag: "left to right", mirrored: false, expected: Text.AlignLeft },
            { tag: "right to left", mirrored: true, expected: Text.AlignRight }
        ];
    }

    function test_singleColumnLabelsStartAtTheLeadingEdge(data) {
        const form = createTemporaryObject(scriptsForm, testCase, { width: 300, wideMode: false });
        form.LayoutMirroring.enabled = data.mirrored;
        form.LayoutMirroring.childrenInherit = true;
        settle(form);
        for (const field of [form.latin, form.arabic]) {
            const label = labelOf(form, field);
            compare(label.effectiveHorizontalAlignment, data.expected, label.text);
            verify(label.width >= label.contentWidth, "the label spans the column");
        }
    }

    function test_startsWide_data() {
        return [
            { tag: "very narrow", width: 20 },
            { tag: "narrow", width: 60 },
            { tag: "wide", width: 700 }
        ];
    }

    function test_startsWide(data) {
        const reference = createTemporaryObject(oneField, testCase, { width: 700 });
        settle(reference);
        const twoColumns = reference.implicitWidth;
        verify(twoColumns > reference.field.implicitWidth + labelOf(reference, reference.field).implicitWidth);

        const form = createTemporaryObject(oneField, testCase, { width: data.width });
        settle(form);
        compare(grid(form).wideImplicitWidth, twoColumns);
        compare(form.implicitWidth, twoColumns);
        compare(form.wideMode, data.width >= twoColumns);
    }

    function test_wideAndNarrow() {
        const form = createTemporaryObject(oneField, testCase, { width: 700 });
        settle(form);
        const twoColumns = form.implicitWidth;
        const field = form.field;
        const label = labelOf(form, field);
        verify(form.wideMode);

        // Beside the field, right-aligned against the field column, on its row.
        fuzzyCompare(pos(label, form).x + label.width + Units.largeSpacing, field.x, 1);
        fuzzyCompare(pos(label, form).y + label.height / 2, field.y + field.height / 2, 1);
        compare(label.horizontalAlignment & Qt.AlignRight, 0); // the cell aligns it, not the text
        compare(label.Layout.alignment & Qt.AlignRight, Qt.AlignRight);

        form.width = twoColumns - 1;
        settle(form);
        verify(!form.wideMode);
        compare(field.x, 0);
        compare(pos(label, form).x, 0);
        verify(pos(label, form).y + label.height <= field.y);
        compare(field.width, form.width);
        // Narrow, the grid is narrower still, but the stored width stays.
        verify(grid(form).implicitWidth < twoColumns);
        compare(form.implicitWidth, twoColumns);

        form.width = grid(form).implicitWidth + 1;
        settle(form);
        verify(!form.wideMode);

        form.width = twoColumns;
        settle(form);
        verify(form.wideMode);
        fuzzyCompare(pos(label, form).x + label.width + Units.largeSpacing, field.x, 1);
    }

    Component {
        id: emptyLabel
        FormLayout {
            property alias named: named
            property alias unnamed: unnamed
            TextField {
                id: named
                FormData.label: "Named:"
            }
            TextField {
                id: unnamed
            }
        }
    }

    function test_emptyLabel() {
        const form = createTemporaryObject(emptyLabel, testCase, { width: 700 });
        settle(form);
        const label = labelOf(form, form.unnamed);
        verify(label.visible);
        compare(label.text, "");
        compare(label.height, Units.smallSpacing);
        fuzzyCompare(form.unnamed.x, form.named.x, 0.5);

        form.width = 100;
        settle(form);
        verify(!form.wideMode);
        verify(!label.visible);
        verify(labelOf(form, form.named).visible);
        // No row for the empty label: the field follows the one above directly.
        fuzzyCompare(form.unnamed.y, form.named.y + form.named.height + grid(form).rowSpacing, 1);
    }

    Component {
        id: sections
        FormLayout {
            property bool sectionFirst
            property alias section: section
            TextField {
                FormData.label: "Before:"
            }
            Item {
                id: section
                FormData.isSection: true
                FormData.label: "Section"
            }
            TextField {
                FormData.label: "After:"
            }
            Component.onCompleted: {
                if (sectionFirst) {
                    section.parent = null;
                    section.parent = this;
                }
            }
        }
    }

    Component {
        id: sectionFirst
        FormLayout {
            property alias section: section
            Item {
                id: section
                FormData.isSection: true
                FormData.label: "Section"
            }
            TextField {
                FormData.label: "After:"
            }
        }
    }

    function test_section_data() {
        return [
            { tag: "later", component: sections, extra: Units.largeSpacing * 2 },
            { tag: "first", component: sectionFirst, extra: 0 }
        ];
    }

    function test_section(data) {
        const form = createTemporaryObject(data.component, testCase, { width: 700 });
        settle(form);
        const label = labelOf(form, form.section);
        const helpers = helpersOf(form, form.section);
        // Spacer, label and container, in this order in the grid.
        compare(helpers.length, 3);
        compare(helpers[1], label);
        compare(helpers[0].width, Units.smallSpacing);
        compare(label.level, 3);
        compare(label.type, Heading.Primary);
        compare(label.Layout.columnSpan, 2);
        compare(label.Layout.preferredHeight, label.implicitHeight + data.extra);
        compare(label.font.pointSize, Theme.defaultFont.pointSize * 1.15);
        // A section label counts for neither column.
        const fieldLabels = grid(form).buddies.filter(b => b !== label).map(b => b.implicitWidth);
        compare(grid(form).buddiesImplicitWidth, Math.floor(Math.max(...fieldLabels)));
    }

    Component {
        id: fills
        FormLayout {
            property alias line: line
            property alias area: area
            property alias box: box
            Rectangle {
                implicitWidth: 300
                implicitHeight: 20
                FormData.label: "Wide:"
            }
            TextField {
                id: line
                FormData.label: "Line:"
            }
            TextArea {
                id: area
                text: "one\ntwo\nthree\nfour"
                FormData.label: "Area:"
            }
            CheckBox {
                id: box
                FormData.label: "Box:"
            }
        }
    }

    function test_fillAndHeights() {
        const form = createTemporaryObject(fills, testCase, { width: 700 });
        settle(form);
        // A text input fills the field column; other controls keep their size.
        compare(form.line.width, 300);
        compare(form.box.width, form.box.implicitWidth);
        // A one-line control's label is as tall as the control, a multi-line editor's is not.
        compare(labelOf(form, form.line).height, form.line.height);
        const areaLabel = labelOf(form, form.area);
        verify(form.area.height > areaLabel.implicitHeight * 2);
        compare(areaLabel.height, areaLabel.implicitHeight);
    }

    Component {
        id: twins
        Column {
            property alias a: a
            property alias b: b
            property alias c: c
            width: 700
            FormLayout {
                id: a
                twinFormLayouts: [b]
                TextField {
                    FormData.label: "A:"
                }
            }
            FormLayout {
                id: b
                TextField {
                    FormData.label: "A much longer label:"
                }
            }
            FormLayout {
                id: c
                twinFormLayouts: [b]
                TextField {
                    FormData.label: "Middle label:"
                }
            }
        }
    }

    function fieldColumn(form) {
        return form.children[2].x - grid(form).x;
    }

    function test_twins() {
        const column = createTemporaryObject(twins, testCase);
        const forms = [column.a, column.b, column.c];
        tryVerify(() => fieldColumn(column.a) === fieldColumn(column.b) && fieldColumn(column.c) === fieldColumn(column.b));
        settle(column.b);
        // All three line up with the widest label.
        const widest = grid(column.b).buddiesImplicitWidth;
        for (const form of forms) {
            fuzzyCompare(fieldColumn(form), widest + Units.largeSpacing, 1);
        }
        const reverse = grid(column.b).reverseTwins;
        verify(reverse.length === 2 && reverse.indexOf(column.a) !== -1 && reverse.indexOf(column.c) !== -1);

        column.a.twinFormLayouts = [];
        column.c.twinFormLayouts = [];
        tryCompare(grid(column.b).reverseTwins, "length", 0);
        tryVerify(() => fieldColumn(column.a) < fieldColumn(column.c));
        tryVerify(() => fieldColumn(column.c) < fieldColumn(column.b));
        fuzzyCompare(fieldColumn(column.a), grid(column.a).buddiesImplicitWidth + Units.largeSpacing, 1);
    }

    function test_destroyedTwin() {
        const column = createTemporaryObject(twins, testCase);
        settle(column.b);
        compare(grid(column.b).reverseTwins.length, 2);
        column.c.destroy();
        tryCompare(grid(column.b).reverseTwins, "length", 1);
        compare(grid(column.b).reverseTwins[0], column.a);
    }

    Component {
        id: repeated
        FormLayout {
            property alias repeater: repeater
            width: 700
            Repeater {
                id: repeater
                model: 3
                TextField {
                    FormData.label: "Field " + index + ":"
                    implicitWidth: 100 + index * 10
                }
            }
        }
    }

    function test_repeater() {
        const form = createTemporaryObject(repeated, testCase);
        settle(form);
        compare(grid(form).knownItems.length, 3);
        verify(grid(form).knownItems.indexOf(form.repeater) === -1);
        for (let i = 0; i < 3; ++i) {
            const field = form.repeater.itemAt(i);
            compare(labelOf(form, field).text, "Field " + i + ":");
            compare(labelOf(form, field).index, i);
        }
        compare(grid(form).knownItemsImplicitWidth, 120);

        // Resets: the dead fields and labels leave the lists, widths follow the live ones.
        for (const count of [5, 2, 5, 2]) {
            form.repeater.model = count;
            settle(form);
            tryVerify(() => grid(form).knownItems.filter(f => form.isAlive(f)).length === count);
        }
        // One more scan after the last reset prunes what the reset left behind.
        form.repeater.model = 1;
        settle(form);
        tryCompare(grid(form), "knownItemsImplicitWidth", 100);
        form.repeater.model = 2;
        settle(form);
        tryVerify(() => grid(form).knownItems.length === 2 && grid(form).buddies.length === 2);
        compare(grid(form).knownItemsImplicitWidth, 110);
    }

    function test_destroyedField() {
        const form = createTemporaryObject(fills, testCase, { width: 700 });
        settle(form);
        const wide = form.children[2];
        compare(grid(form).knownItemsImplicitWidth, 300);
        const before = grid(form).children.length;
        wide.destroy();
        tryCompare(grid(form).children, "length", before - 2);
        verify(grid(form).knownItemsImplicitWidth < 300);
        compare(form.line.width, grid(form).knownItemsImplicitWidth);
    }

    Component {
        id: buddies
        FormLayout {
            property alias inner: inner
            property alias outer: outer
            property alias empty: empty
            width: 700
            Column {
                id: outer
                FormData.label: "Inner control:"
                FormData.buddyFor: inner
                Item {
                    width: 10
                    height: 12
                }
                TextField {
                    id: inner
                }
            }
            TextField {
                id: empty
                FormData.label: "No buddy:"
                FormData.buddyFor: null
            }
        }
    }

    // The label lines up with the control it describes; without one it
    // keeps its own height and no mnemonic.
    function test_buddy() {
        const form = createTemporaryObject(buddies, testCase);
        settle(form);
        const innerLabel = labelOf(form, form.outer);
        compare(innerLabel.Layout.topMargin, 12);
        compare(innerLabel.height, form.inner.height);
        fuzzyCompare(pos(innerLabel, form).y + innerLabel.height / 2, pos(form.inner, form).y + form.inner.height / 2, 1);

        const emptyLabel = labelOf(form, form.empty);
        compare(form.empty.FormData.buddyFor, null);
        compare(emptyLabel.Layout.topMargin, 0);
        compare(emptyLabel.height, emptyLabel.implicitHeight);
        verify(emptyLabel.MnemonicData.sequence.toString() === "");
        compare(emptyLabel.text, "No buddy:");
    }

    Component {
        id: mnemonics
        FormLayout {
            property alias first: first
            property alias second: second
            property alias innerEdit: innerEdit
            property alias row: row
            width: 700
            TextField {
                id: first
                FormData.label: "Name:"
            }
            TextField {
                id: second
                FormData.label: "Email:"
            }
            Row {
                id: row
                FormData.label: "Quantity:"
                FormData.buddyFor: innerEdit
                TextField {
                    id: innerEdit
                }
            }
        }
    }

    function shortcutOf(label) {
        for (let i = 0; i < label.data.length; ++i) {
            if (label.data[i] instanceof Shortcut) {
                return label.data[i];
            }
        }
        return null;
    }

    function test_mnemonic_data() {
        return [
            { tag: "field", field: "second", target: "second" },
            { tag: "control inside field", field: "row", target: "innerEdit" }
        ];
    }

    function test_mnemonic(data) {
        const form = createTemporaryObject(mnemonics, testCase);
        settle(form);
        form.first.forceActiveFocus();
        const shortcut = shortcutOf(labelOf(form, form[data.field]));
        verify(shortcut);
        verify(shortcut.nativeText.length > 0);
        verify(!form[data.target].activeFocus);
        keySequence(shortcut.nativeText);
        tryVerify(() => form[data.target].activeFocus);
    }
}
