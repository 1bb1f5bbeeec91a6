import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.halvex.torvane

TestCase {
    id: testCase
    name: "LinkButton"
    width: 400
    height: 300
    visible: true
    when: windowShown

    Component {
        id: buttonComponent
        LinkButton {
            width: 200
            height: 40
        }
    }

    Component {
        id: actionComponent
        QQC2.Action {
            text: "Act"
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function createButton(properties) {
        const button = createTemporaryObject(buttonComponent, testCase, properties || {});
        verify(button);
        return button;
    }

    function spyOn(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName });
    }

    function test_withoutAction() {
        const button = createButton();
        const clicks = spyOn(button, "clicked");
        compare(button.text, "");
        verify(button.enabled);
        compare(button.color, button.Theme.linkColor);
        verify(button.font.underline);
        mouseClick(button);
        compare(clicks.count, 1);
        compare(clicks.signalArguments[0][0].button, Qt.LeftButton);
    }

    function test_actionDrivesTextEnabledAndTrigger() {
        const action = createTemporaryObject(actionComponent, testCase);
        const triggers = spyOn(action, "triggered");
        const button = createButton({ action: action });
        compare(button.text, "Act");
        compare(button.Accessible.name, "Act");
        mouseClick(button);
        compare(triggers.count, 1);

        action.enabled = false;
        const clicks = spyOn(button, "clicked");
        verify(!button.enabled);
        compare(button.color, button.Theme.textColor);
        verify(!button.font.underline);
        mouseClick(button);
        compare(clicks.count, 0);
        compare(triggers.count, 1);
    }

    function test_boldWhileFocused() {
        const button = createButton({ text: "Focus me" });
        verify(!button.font.bold);
        button.forceActiveFocus();
        verify(button.activeFocus);
        verify(button.font.bold);
        button.focus = false;
        verify(!button.activeFocus);
        verify(!button.font.bold);
    }

    function test_tabReachesButton() {
        const button = createButton({ text: "Tab" });
        verify(button.activeFocusOnTab);
    }

    function test_keys_data() {
        return [
            { tag: "Space", key: Qt.Key_Space, clicks: 1, presses: 0, accepted: true },
            { tag: "Return", key: Qt.Key_Return, clicks: 1, presses: 0, accepted: true },
            { tag: "Enter", key: Qt.Key_Enter, clicks: 1, presses: 0, accepted: true },
            { tag: "Select", key: Qt.Key_Select, clicks: 1, presses: 0, accepted: true },
            { tag: "Menu", key: Qt.Key_Menu, clicks: 0, presses: 1, accepted: true },
            { tag: "A", key: Qt.Key_A, clicks: 0, presses: 0, accepted: false },
            { tag: "Escape", key: Qt.Key_Escape, clicks: 0, presses: 0, accepted: false },
        ];
    }

    // Keys the button leaves alone reach its parent.
    Item {
        id: keyParent
        property int unhandled: 0
        Keys.onPressed: event => ++unhandled
    }

    function test_keys(data) {
        keyParent.unhandled = 0;
        const button = createTemporaryObject(buttonComponent, keyParent, { text: "Keys" });
        const clicks = spyOn(button, "clicked");
        const presses = spyOn(button, "pressed");
        button.forceActiveFocus();
        keyClick(data.key);
        compare(clicks.count, data.clicks);
        compare(presses.count, data.presses);
        if (data.clicks > 0) {
            compare(clicks.signalArguments[0][0].button, Qt.LeftButton);
        }
        if (data.presses > 0) {
            compare(presses.signalArguments[0][0].button, Qt.RightButton);
        }
        compare(keyParent.unhandled > 0, !data.accepted);
    }

    function test_acceptedButtons() {
        const button = createButton({ text: "Buttons" });
        const clicks = spyOn(button, "clicked");
        mouseClick(button, 10, 10, Qt.RightButton);
        compare(clicks.count, 0);
        button.acceptedButtons = Qt.LeftButton | Qt.RightButton;
        compare(button.mouseArea.acceptedButtons, Qt.LeftButton | Qt.RightButton);
        mouseClick(button, 10, 10, Qt.RightButton);
        compare(clicks.count, 1);
        compare(clicks.signalArguments[0][0].button, Qt.RightButton);
    }
}
