import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import QtTest
import org.halvex.torvane
import org.halvex.torvane.dialogs as Dialogs

// Sizes and paddings that are no sizes, set on open dialogs: a popup placed by
// an infinite size would be polished again on every frame.
TestCase {
    id: testCase
    name: "DialogSizes"
    width: 640
    height: 480
    visible: true
    when: windowShown

    Rectangle {
        id: backdrop
        anchors.fill: parent
        color: "white"
    }

    Component {
        id: plainDialog
        Dialogs.Dialog {
            title: "Dialog"
            standardButtons: T.Dialog.Ok
            QQC2.Label {
                text: "short"
            }
        }
    }

    Component {
        id: menuDialog
        Dialogs.MenuDialog {
            title: "Menu"
            actions: [
                QQC2.Action {
                    text: "First"
                }
            ]
        }
    }

    Component {
        id: promptDialog
        Dialogs.PromptDialog {
            title: "Prompt"
            subtitle: "A question"
            standardButtons: T.Dialog.Ok
        }
    }

    Component {
        id: searchDialog
        Dialogs.SearchDialog {
            model: 3
            delegate: QQC2.ItemDelegate {
                required property int index
                text: "Result " + index
            }
        }
    }

    function init() {
        failOnWarning(/Binding loop/);
        failOnWarning(/polish\(\) loop/);
    }

    function cleanup() {
        TestSetup.setMobile(true);
    }

    function test_sizesThatAreNoSizes_data() {
        const dialogs = [
            { name: "Dialog", component: plainDialog },
            { name: "MenuDialog", component: menuDialog },
            { name: "PromptDialog", component: promptDialog },
            { name: "SearchDialog", component: searchDialog },
        ];
        const properties = ["width", "height", "padding", "horizontalPadding", "topPadding"];
        const rows = [];
        for (const mobile of [true, false]) {
            for (const d of dialogs) {
                for (const property of properties) {
                    for (const value of [Infinity, -Infinity, NaN, -10]) {
                        rows.push({ tag: (mobile ? "phone, " : "desktop, ") + d.name + " " + property + " " + value,
                                    mobile: mobile, component: d.component, property: property, value: value });
                    }
                }
            }
        }
        return rows;
    }

    function test_sizesThatAreNoSizes(data) {
        TestSetup.setMobile(data.mobile);
        const dialog = createTemporaryObject(data.component, testCase, { parent: testCase });
        verify(dialog);
        dialog.open();
        tryCompare(dialog, "opened", true);
        dialog[data.property] = data.value;
        for (const name of ["x", "y", "width", "height", "leftPadding", "rightPadding", "topPadding", "bottomPadding"]) {
            tryVerify(() => isFinite(dialog[name]), 5000, name + " " + dialog[name]);
        }
        verify(dialog.width >= 0 && dialog.height >= 0, dialog.width + " × " + dialog.height);
        tryVerify(() => dialog.x >= 0 && dialog.x + dialog.width <= testCase.width, 5000,
                  "x " + dialog.x + ", width " + dialog.width);
        tryVerify(() => dialog.y >= 0 && dialog.y + dialog.height <= testCase.height, 5000,
                  "y " + dialog.y + ", height " + dialog.height);
        // The window still draws new frames, and the dialog still closes.
        let frames = 0;
        const window = testCase.Window.window;
        const count = () => ++frames;
        window.frameSwapped.connect(count);
        backdrop.color = Qt.colorEqual(backdrop.color, "white") ? "whitesmoke" : "white";
        tryVerify(() => frames > 0);
        window.frameSwapped.disconnect(count);
        dialog.close();
        tryCompare(dialog, "visible", false);
    }

    Component {
        id: room
        Item {}
    }

    // A parent with no room for the margins (not laid out yet, a hidden
    // page) is no bad input: the dialog takes what there is, without a word.
    function test_parentWithoutRoom_data() {
        const rows = [];
        for (const mobile of [true, false]) {
            for (const d of [["Dialog", plainDialog], ["MenuDialog", menuDialog], ["PromptDialog", promptDialog],
                             ["SearchDialog", searchDialog]]) {
                for (const size of [[0, 0], [10, 10], [20, 400], [400, 20]]) {
                    rows.push({ tag: (mobile ? "phone, " : "desktop, ") + d[0] + " in " + size[0] + "x" + size[1],
                                mobile: mobile, component: d[1], width: size[0], height: size[1] });
                }
            }
        }
        return rows;
    }

    function test_parentWithoutRoom(data) {
        failOnWarning(/is no size/);
        failOnWarning(/is no padding/);
        TestSetup.setMobile(data.mobile);
        const parentItem = createTemporaryObject(room, testCase, { width: data.width, height: data.height });
        const dialog = createTemporaryObject(data.component, parentItem);
        verify(dialog);
        dialog.open();
        tryCompare(dialog, "opened", true);
        for (const name of ["width", "height", "implicitWidth", "implicitHeight"]) {
            verify(dialog[name] >= 0 && isFinite(dialog[name]), name + " " + dialog[name]);
        }
        // Room again: the dialog grows back to its own size.
        parentItem.width = testCase.width;
        parentItem.height = testCase.height;
        tryVerify(() => dialog.width > Math.min(data.width, 20) && dialog.height > Math.min(data.height, 20), 5000,
                  dialog.width + " × " + dialog.height);
        dialog.close();
        tryCompare(dialog, "visible", false);
    }
}
