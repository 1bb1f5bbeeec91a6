import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.halvex.torvane
import org.halvex.torvane.dialogs as Dialogs

TestCase {
    id: testCase
    name: "SearchDialog"
    width: 1000
    height: 800
    visible: true
    when: windowShown

    Item {
        id: small
        width: 500
        height: 300
    }

    Component {
        id: dialogComponent
        Dialogs.SearchDialog {
            parent: testCase
            delegate: QQC2.ItemDelegate {
                required property int index
                width: ListView.view.width
                height: 40
                text: "Row " + index
            }
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    // Sizes flow one way: any binding loop in the dialogs fails the test.
    function init() {
        failOnWarning(/Binding loop/);
    }

    function spyOn(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName });
    }

    function parts(dialog) {
        const column = dialog.contentItem;
        const scrollView = column.children[2];
        return { field: column.children[0], separator: column.children[1], list: scrollView.contentItem };
    }

    function openDialog(properties) {
        const dialog = createTemporaryObject(dialogComponent, testCase, properties || {});
        verify(dialog);
        dialog.open();
        tryCompare(dialog, "opened", true);
        return dialog;
    }

    // Makes the list 200 high, so that a page of 40-high rows is 5 rows.
    function makeListHeight(dialog, height) {
        const list = parts(dialog).list;
        dialog.height = dialog.height + height - list.height;
        tryCompare(list, "height", height);
    }

    function test_size_data() {
        return [
            { tag: "1000 x 800", parent: testCase, width: 630, height: 360 },
            { tag: "500 x 300", parent: small, width: 500, height: 300 },
            { tag: "no parent", parent: null, width: Units.gridUnit * 35, height: Units.gridUnit * 20 },
        ];
    }

    function test_size(data) {
        const dialog = createTemporaryObject(dialogComponent, null, { parent: data.parent });
        compare(dialog.width, data.width);
        compare(dialog.height, data.height);
        verify(dialog.modal);
        compare(dialog.padding, 0);
        if (data.parent) {
            dialog.open();
            tryCompare(dialog, "opened", true);
            compare(dialog.x, (data.parent.width - data.width) / 2);
            compare(dialog.y, (data.parent.height - data.height) / 2);
        }
    }

    function test_field() {
        const dialog = openDialog();
        const field = parts(dialog).field;
        verify(field instanceof SearchField);
        verify(field.activeFocus);
        verify(!field.autoAccept);
        compare(String(field.focusSequence), "");
        compare(field.background, null);
        compare(field.x, Units.smallSpacing);
        compare(field.width, dialog.availableWidth - 2 * Units.smallSpacing);
        dialog.searchFieldPlaceholderText = "Find a room";
        compare(field.placeholderText, "Find a room");
    }

    // Keys from the field and from the list. `list` says where the focus is
    // first; `start` is the current row before the key.
    function test_keys_data() {
        return [
            { tag: "first Down only focuses", rows: 10, list: false, start: 0, key: Qt.Key_Down, index: 0 },
            { tag: "second Down moves", rows: 10, list: true, start: 0, key: Qt.Key_Down, index: 1 },
            { tag: "Down wraps", rows: 10, list: true, start: 9, key: Qt.Key_Down, index: 0 },
            { tag: "Down from the field on the last row wraps", rows: 10, list: false, start: 9, key: Qt.Key_Down, index: 0 },
            { tag: "Up from the field moves at once", rows: 10, list: false, start: 4, key: Qt.Key_Up, index: 3 },
            { tag: "Up wraps", rows: 10, list: true, start: 0, key: Qt.Key_Up, index: 9 },
            { tag: "Down with no rows", rows: 0, list: false, start: 0, key: Qt.Key_Down, index: 0 },
            { tag: "Up with no rows", rows: 0, list: false, start: 0, key: Qt.Key_Up, index: -1 },
            { tag: "PageDown", rows: 10, list: true, start: 0, key: Qt.Key_PageDown, index: 5 },
            { tag: "PageDown past the end", rows: 4, list: false, start: 0, key: Qt.Key_PageDown, index: 3 },
            { tag: "PageUp", rows: 10, list: true, start: 3, key: Qt.Key_PageUp, index: 0 },
            { tag: "PageUp by a page", rows: 10, list: true, start: 8, key: Qt.Key_PageUp, index: 3 },
            { tag: "PageDown with no rows", rows: 0, list: false, start: 0, key: Qt.Key_PageDown, index: 0 },
        ];
    }

    function test_keys(data) {
        const dialog = openDialog({ model: data.rows });
        const { field, list } = parts(dialog);
        makeListHeight(dialog, 200);
        if (data.rows > 0) {
            list.currentIndex = data.start;
        }
        if (data.list) {
            list.forceActiveFocus();
        } else {
            field.forceActiveFocus();
        }
        keyClick(data.key);
        compare(list.currentIndex, data.index);
        // Every one of these keys leaves the focus in the list.
        verify(list.activeFocus);
        verify(!field.activeFocus);
    }

    function test_pageIsAtLeastOneRow() {
        const dialog = openDialog({ model: 10 });
        const list = parts(dialog).list;
        makeListHeight(dialog, 30);
        list.forceActiveFocus();
        keyClick(Qt.Key_PageDown);
        compare(list.currentIndex, 1);
        keyClick(Qt.Key_PageUp);
        compare(list.currentIndex, 0);
    }

    function test_typingInTheListEditsTheText() {
        const dialog = openDialog({ model: 10 });
        const { field, list } = parts(dialog);
        const texts = spyOn(dialog, "textChanged");
        keyClick(Qt.Key_Down);
        verify(list.activeFocus);
        keyClick(Qt.Key_R);
        keyClick(Qt.Key_O);
        compare(dialog.text, "ro");
        compare(field.text, "ro");
        compare(texts.count, 2);
        keyClick(Qt.Key_Backspace);
        compare(dialog.text, "r");
    }

    function test_returnAccepts() {
        const dialog = openDialog({ model: 3 });
        const accepted = spyOn(dialog, "accepted");
        keyClick(Qt.Key_A);
        compare(accepted.count, 0);
        keyClick(Qt.Key_Return);
        compare(accepted.count, 1);
        // The application closes it.
        verify(dialog.opened);
        verify(dialog.visible);
        // From the list, too.
        keyClick(Qt.Key_Down);
        keyClick(Qt.Key_Return);
        compare(accepted.count, 2);
    }

    function findPlaceholder(item) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i];
            if (child instanceof PlaceholderMessage) {
                return child;
            }
            const found = findPlaceholder(child);
            if (found) {
                return found;
            }
        }
        return null;
    }

    function test_placeholder_data() {
        return [
            { tag: "empty list with text", rows: 0, emptyText: "No rooms", shows: true },
            { tag: "empty list without text", rows: 0, emptyText: "", shows: false },
            { tag: "rows", rows: 3, emptyText: "No rooms", shows: false },
        ];
    }

    function test_placeholder(data) {
        const dialog = openDialog({ model: data.rows, emptyText: data.emptyText });
        const list = parts(dialog).list;
        const placeholder = findPlaceholder(list);
        verify(placeholder);
        // Centred over the list's visible area.
        compare(placeholder.parent, list);
        compare(placeholder.visible, data.shows);
        compare(placeholder.icon.name, "system-search-symbolic");
        compare(dialog.emptyIcon.name, "system-search-symbolic");
        compare(placeholder.width, list.width - Units.gridUnit * 4);
        if (data.shows) {
            tryCompare(placeholder, "y", (list.height - placeholder.height) / 2);
            compare(placeholder.x, Units.gridUnit * 2);
        }
        compare(dialog.count, data.rows);
    }

    function test_eachOpeningResets() {
        const dialog = openDialog({ model: 10 });
        const { field, list } = parts(dialog);
        keyClick(Qt.Key_A);
        keyClick(Qt.Key_Down);
        keyClick(Qt.Key_Down);
        keyClick(Qt.Key_Down);
        compare(list.currentIndex, 2);
        compare(dialog.text, "a");
        dialog.close();
        tryCompare(dialog, "visible", false);
        // Closing keeps the text until the next opening.
        compare(dialog.text, "a");
        dialog.open();
        tryCompare(dialog, "opened", true);
        compare(dialog.text, "");
        compare(list.currentIndex, 0);
        verify(field.activeFocus);
        compare(dialog.currentItem.text, "Row 0");
    }

    function test_clearActionAccepts() {
        const dialog = openDialog({ model: 3 });
        const accepted = spyOn(dialog, "accepted");
        keyClick(Qt.Key_A);
        const field = parts(dialog).field;
        const row = field._rightActionsRow;
        let clear = null;
        for (let i = 0; i < row.children.length; ++i) {
            if (row.children[i] instanceof Icon) {
                clear = row.children[i];
            }
        }
        tryVerify(() => clear.visible);
        mouseClick(clear);
        compare(dialog.text, "");
        compare(accepted.count, 1);
    }
}
