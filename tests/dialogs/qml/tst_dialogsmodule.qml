import QtQuick
import QtTest

// The main module brings the four dialog types along; the dialogs module
// registers version 2.0.
TestCase {
    id: testCase
    name: "DialogsModule"
    width: 200
    height: 200

    function test_types_data() {
        return [
            { tag: "Dialog", type: "Dialog" },
            { tag: "MenuDialog", type: "MenuDialog" },
            { tag: "PromptDialog", type: "PromptDialog" },
            { tag: "SearchDialog", type: "SearchDialog" },
        ];
    }

    function test_types(data) {
        for (const module of ["org.halvex.torvane", "org.halvex.torvane.dialogs 2.0", "org.halvex.torvane.dialogs"]) {
            const object = Qt.createQmlObject("import QtQuick\nimport " + module + "\n" + data.type + " {}",
                                              testCase, data.type + ".qml");
            verify(object, module);
            verify(object.hasOwnProperty("open"), module);
            object.destroy();
        }
    }

    function test_laterMinorIsRefused() {
        let error = "";
        try {
            Qt.createQmlObject("import QtQuick\nimport org.halvex.torvane.dialogs 2.1\nDialog {}", testCase, "later.qml");
        } catch (e) {
            error = e.qmlErrors[0].message;
        }
        verify(error.length > 0, "import of 2.1 was not refused");
    }
}
