import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.halvex.torvane

TestCase {
    id: testCase
    name: "PasswordField"
    width: 400
    height: 300
    visible: true
    when: windowShown

    Component {
        id: passwordComponent
        PasswordField {
            x: 20
            y: 20
            width: 300
        }
    }

    Component {
        id: actionFieldComponent
        ActionTextField {
            x: 20
            y: 20
            width: 300
        }
    }

    function revealIcon(field) {
        const row = field._rightActionsRow;
        for (let i = 0; i < row.children.length; ++i) {
            if (row.children[i] instanceof Icon) {
                return row.children[i];
            }
        }
        return null;
    }

    function test_revealToggles() {
        const field = createTemporaryObject(passwordComponent, testCase, { text: "secret" });
        compare(field.placeholderText, "Password");
        compare(field.inputMethodHints, Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | Qt.ImhSensitiveData);
        const action = field.rightActions[0];
        const icon = revealIcon(field);
        const states = [
            { show: false, echo: TextInput.Password, text: "Show Password", icon: "password-show-on" },
            { show: true, echo: TextInput.Normal, text: "Hide Password", icon: "password-show-off" },
            { show: false, echo: TextInput.Password, text: "Show Password", icon: "password-show-on" },
        ];
        for (let i = 0; i < states.length; ++i) {
            const state = states[i];
            compare(field.showPassword, state.show, "step " + i);
            compare(field.echoMode, state.echo, "step " + i);
            compare(action.text, state.text, "step " + i);
            compare(icon.source, state.icon, "step " + i);
            if (!state.show) {
                verify(field.displayText !== "secret");
            } else {
                compare(field.displayText, "secret");
            }
            mouseClick(icon);
        }
    }

    // Undo works in a plain field and does nothing in a password field.
    function test_undo_data() {
        return [
            { tag: "password field", component: passwordComponent, after: "abc" },
            { tag: "action text field", component: actionFieldComponent, after: "" },
        ];
    }

    function test_undo(data) {
        const field = createTemporaryObject(data.component, testCase);
        field.forceActiveFocus();
        keyClick(Qt.Key_A);
        keyClick(Qt.Key_B);
        keyClick(Qt.Key_C);
        compare(field.text, "abc");
        keySequence(StandardKey.Undo);
        compare(field.text, data.after);
        // Other keys still reach the text.
        keyClick(Qt.Key_D);
        compare(field.text, data.after + "d");
    }
}
