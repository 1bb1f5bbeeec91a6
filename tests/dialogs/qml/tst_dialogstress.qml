import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import QtTest
import org.halvex.torvane
import org.halvex.torvane.dialogs as Dialogs

// Many open and close cycles of each dialog type: the window holds as many
// items after the last cycle as after the first, and nothing is printed.
TestCase {
    id: testCase
    name: "DialogStress"
    width: 640
    height: 480
    visible: true
    when: windowShown

    readonly property int cycles: 200

    Component {
        id: plainDialog
        Dialogs.Dialog {
            title: "Dialog"
            standardButtons: T.Dialog.Ok | T.Dialog.Cancel
            customFooterActions: [
                Action {
                    text: "Custom"
                }
            ]
            QQC2.Label {
                text: "Some text"
            }
        }
    }

    Component {
        id: menuDialog
        Dialogs.MenuDialog {
            title: "Menu"
            actions: [
                Action {
                    text: "First"
                    tooltip: "The first one"
                },
                QQC2.Action {
                    text: "Second"
                }
            ]
        }
    }

    Component {
        id: promptDialog
        Dialogs.PromptDialog {
            title: "Prompt"
            subtitle: "A question"
            dialogType: Dialogs.PromptDialog.Warning
            standardButtons: T.Dialog.Ok
        }
    }

    Component {
        id: searchDialog
        Dialogs.SearchDialog {
            model: 20
            emptyText: "Nothing"
            delegate: QQC2.ItemDelegate {
                required property int index
                width: ListView.view.width
                text: "Result " + index
            }
        }
    }

    // The window's items, its popup overlay included: the overlay sits
    // beside the content item, under the window's root item. A closed popup's
    // items leave the overlay, so they are counted while it is open.
    function windowRoot(window) {
        return window.contentItem.parent ? window.contentItem.parent : window.contentItem;
    }

    function countItems(item) {
        let count = 1;
        const children = item.children;
        for (let i = 0; i < children.length; ++i) {
            count += countItems(children[i]);
        }
        return count;
    }

    // One open and close; the window's items while open.
    function cycle(dialog, root) {
        dialog.open();
        tryCompare(dialog, "opened", true);
        const count = countItems(root);
        dialog.close();
        tryCompare(dialog, "visible", false);
        return count;
    }

    function init() {
        // Anything printed fails, but the notice that this machine has no
        // platform plugin for the style, printed once whatever the test does.
        failOnWarning(/^(?!Failed to find a Torvane platform plugin)/);
    }

    function cleanup() {
        TestSetup.setMobile(true);
    }

    function test_openClose_data() {
        const rows = [];
        for (const mobile of [true, false]) {
            for (const d of [["Dialog", plainDialog], ["MenuDialog", menuDialog],
                             ["PromptDialog", promptDialog], ["SearchDialog", searchDialog]]) {
                rows.push({ tag: (mobile ? "phone, " : "desktop, ") + d[0], mobile: mobile, component: d[1] });
            }
        }
        return rows;
    }

    function test_openClose(data) {
        TestSetup.setMobile(data.mobile);
        const dialog = createTemporaryObject(data.component, testCase, { parent: testCase });
        verify(dialog);
        // The cycles count, not the fades: without transitions a cycle takes
        // two turns of the event loop.
        dialog.enter = null;
        dialog.exit = null;
        const root = windowRoot(testCase.Window.window);
        const first = cycle(dialog, root);
        let last = first;
        for (let i = 1; i < cycles; ++i) {
            last = cycle(dialog, root);
        }
        compare(last, first);
    }
}
