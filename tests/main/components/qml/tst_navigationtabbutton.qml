import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtTest
import org.halvex.torvane

TestCase {
    id: testCase
    name: "NavigationTabButton"
    width: 600
    height: 400
    visible: true
    when: windowShown

    Component {
        id: buttonComponent
        NavigationTabButton {
            text: "Files"
            icon.name: "folder"
        }
    }

    Component {
        id: plainLabelComponent
        QQC2.Label {
            textFormat: Text.PlainText
        }
    }

    Component {
        id: actionComponent
        Action {
            text: "Music"
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    Component {
        id: rowComponent
        Row {
            property alias repeater: repeater
            property alias own: own
            Rectangle {
                width: 10
                height: 10
            }
            Repeater {
                id: repeater
                model: 2
                NavigationTabButton {
                    text: "Tab " + index
                }
            }
            Item {
                width: 10
                height: 10
            }
            NavigationTabButton {
                id: own
                text: "Own"
                visible: false
            }
        }
    }

    function createButton(properties) {
        const button = createTemporaryObject(buttonComponent, testCase, properties || {});
        verify(button);
        return button;
    }

    function parts(button) {
        const c = button.contentItem.children;
        return { grid: button.contentItem, icon: c[0], label: c[1], highlight: button.background.children[0] };
    }

    function test_displayLayouts_data() {
        const defaultSize = Theme.defaultFont.pointSize;
        return [
            { tag: "text under icon", display: QQC2.AbstractButton.TextUnderIcon, iconName: "folder", columns: 1,
              iconSize: 22, background: 62, iconVisible: true, labelVisible: true, pointSize: defaultSize, margins: 0 },
            { tag: "text under icon, no icon", display: QQC2.AbstractButton.TextUnderIcon, iconName: "", columns: 1,
              iconSize: 22, background: 62, iconVisible: false, labelVisible: true, pointSize: defaultSize * 1.2, margins: 0 },
            { tag: "text beside icon", display: QQC2.AbstractButton.TextBesideIcon, iconName: "folder", columns: 2,
              iconSize: 16, background: 0, iconVisible: true, labelVisible: true, pointSize: defaultSize, margins: 8 },
            { tag: "icon only", display: QQC2.AbstractButton.IconOnly, iconName: "folder", columns: 1,
              iconSize: 22, background: 62, iconVisible: true, labelVisible: false, pointSize: defaultSize, margins: 0 },
            { tag: "text only", display: QQC2.AbstractButton.TextOnly, iconName: "folder", columns: 1,
              iconSize: 22, background: 62, iconVisible: false, labelVisible: true, pointSize: defaultSize, margins: 0 },
            { tag: "text only, no icon", display: QQC2.AbstractButton.TextOnly, iconName: "", columns: 1,
              iconSize: 22, background: 62, iconVisible: false, labelVisible: true, pointSize: defaultSize, margins: 0 },
        ];
    }

    function test_displayLayouts(data) {
        const button = createButton({ display: data.display });
        button.icon.name = data.iconName;
        const p = parts(button);
        compare(p.grid.columns, data.columns);
        compare(button.icon.width, data.iconSize);
        compare(button.icon.height, data.iconSize);
        compare(button.background.implicitHeight, data.background);
        compare(p.icon.visible, data.iconVisible);
        compare(p.label.visible, data.labelVisible);
        compare(p.label.font.pointSize, data.pointSize);
        compare(p.label.Layout.topMargin, data.margins);
        compare(p.icon.Layout.topMargin, data.margins);
        compare(p.icon.Layout.leftMargin, data.margins ? 18 : 0);
        // The mnemonic stays registered whatever is shown.
        compare(button.MnemonicData.label, "Files");
        if (data.background > 0) {
            compare(button.implicitHeight, Math.max(62, p.grid.implicitHeight + 8));
        } else {
            compare(button.implicitHeight, p.grid.implicitHeight + 8);
            verify(button.implicitHeight < 62);
        }
        // Icon and label meet in the middle of a text-under-icon button.
        if (data.display === QQC2.AbstractButton.TextUnderIcon && data.iconVisible) {
            compare(p.icon.Layout.alignment, Qt.AlignHCenter | Qt.AlignBottom);
            compare(p.label.Layout.alignment, Qt.AlignHCenter | Qt.AlignTop);
        }
        if (data.display === QQC2.AbstractButton.TextBesideIcon) {
            compare(p.label.horizontalAlignment, Text.AlignLeft);
            waitForRendering(button);
            verify(p.label.x > p.icon.x + p.icon.width, "label beside the icon");
        }
    }

    function test_twoLineLabel() {
        const button = createButton({ width: 70, text: "Downloaded music" });
        const p = parts(button);
        tryVerify(() => p.label.lineCount > 1, 10000, "wraps");
        compare(p.grid.rowSpacing, 0);
        compare(p.icon.Layout.alignment, Qt.AlignHCenter | Qt.AlignVCenter);
    }

    function alphaOf(c) {
        return Math.round(c.a * 100) / 100;
    }

    function test_stateColours_data() {
        return [
            { tag: "idle", checked: false, hovered: false, pressed: false, fill: 0, border: 0 },
            { tag: "hovered", checked: false, hovered: true, pressed: false, fill: 0.2, border: 0.2 },
            { tag: "checked", checked: true, hovered: false, pressed: false, fill: 0.2, border: 0.7 },
            { tag: "checked and hovered", checked: true, hovered: true, pressed: false, fill: 0.2, border: 0.7 },
            { tag: "pressed", checked: false, hovered: true, pressed: true, fill: 0.3, border: 0.9 },
            { tag: "pressed while checked", checked: true, hovered: true, pressed: true, fill: 0.3, border: 0.7 },
        ];
    }

    function test_stateColours(data) {
        const button = createButton({ x: 100, y: 100, checked: data.checked });
        const highlight = parts(button).highlight;
        const label = parts(button).label;
        mouseMove(testCase, 5, 5);
        if (data.hovered) {
            mouseMove(button);
            tryCompare(button, "hovered", true);
        }
        if (data.pressed) {
            mousePress(button);
            tryCompare(button, "down", true);
        }
        const highlightColour = button.Theme.highlightColor;
        tryVerify(() => alphaOf(highlight.color) === data.fill, 10000, "fill " + highlight.color);
        tryVerify(() => alphaOf(highlight.border.color) === data.border, 10000, "border " + highlight.border.color);
        if (data.fill > 0) {
            verify(Qt.colorEqual(Qt.rgba(highlight.color.r, highlight.color.g, highlight.color.b, 1),
                                 Qt.rgba(highlightColour.r, highlightColour.g, highlightColour.b, 1)));
        }
        compare(highlight.radius, Units.cornerRadius);
        compare(highlight.border.width, 1);
        compare(highlight.width, button.width - 8);
        // Only the weight marks the checked tab; the colour stays the text colour.
        compare(label.font.bold, data.checked);
        tryVerify(() => Qt.colorEqual(label.color, button.Theme.textColor), 10000);
        tryVerify(() => Qt.colorEqual(button.icon.color, button.Theme.textColor), 10000);
        if (data.pressed) {
            mouseRelease(button);
        }
    }

    function test_windowColourSet() {
        const button = createButton();
        compare(button.Theme.colorSet, Theme.Window);
        compare(button.Theme.inherit, false);
    }

    function test_tabIndex() {
        const row = createTemporaryObject(rowComponent, testCase);
        verify(row);
        tryCompare(row.own, "tabIndex", 2);
        compare(row.repeater.itemAt(0).tabIndex, 0);
        compare(row.repeater.itemAt(1).tabIndex, 1);
        // Hidden buttons count; the Repeater and plain items do not.
        row.repeater.model = 3;
        tryCompare(row.own, "tabIndex", 3);
        compare(row.repeater.itemAt(2).tabIndex, 2);
        const loose = createButton();
        loose.parent = null;
        compare(loose.tabIndex, -1);
    }

    function test_labelShowsTextAsWritten_data() {
        return [
            { tag: "mnemonics hidden", active: false },
            { tag: "mnemonics shown", active: true },
        ];
    }

    function test_labelShowsTextAsWritten(data) {
        const text = "Rock < Pop & Jazz";
        const button = createButton({ text: text });
        const label = parts(button).label;
        const reference = createTemporaryObject(plainLabelComponent, testCase, { text: text, font: label.font });
        button.MnemonicData.active = data.active;
        if (data.active) {
            tryVerify(() => button.MnemonicData.richTextLabel.indexOf("<u>") >= 0, 10000, button.MnemonicData.richTextLabel);
        }
        waitForRendering(label);
        fuzzyCompare(label.implicitWidth, reference.implicitWidth, 1.5);
        compare(label.lineCount, 1);
    }

    Component {
        id: bareButtonComponent
        NavigationTabButton {}
    }

    function test_mnemonicActivates_data() {
        return [
            { tag: "with an action", withAction: true, written: "Zebra", letter: "" },
            { tag: "without an action", withAction: false, written: "Zebra", letter: "" },
            { tag: "with an action, marked letter", withAction: true, written: "Ze&bra", letter: "B" },
            { tag: "without an action, marked letter", withAction: false, written: "Ze&bra", letter: "B" },
        ];
    }

    // One press of the letter checks the tab once, whether the text marks the
    // letter with "&" or the registry picks it.
    function test_mnemonicActivates(data) {
        const button = data.withAction ? createTemporaryObject(bareButtonComponent, testCase)
                                       : createButton({ text: data.written, checkable: true });
        verify(button);
        const clicked = createTemporaryObject(spyComponent, testCase, { target: button, signalName: "clicked" });
        let triggered = null;
        if (data.withAction) {
            const action = createTemporaryObject(actionComponent, testCase, { text: data.written, checkable: true });
            triggered = createTemporaryObject(spyComponent, testCase, { target: action, signalName: "triggered" });
            button.action = action;
            // The button shows the text without the marker; the label underlines the letter.
            compare(button.text, data.written.replace("&", ""));
        }
        tryVerify(() => button.MnemonicData.sequence.toString() !== "", 1000, "a letter is assigned");
        const letter = button.MnemonicData.sequence.toString().slice(-1);
        if (data.letter !== "") {
            compare(letter, data.letter);
        }
        keyClick(letter.toLowerCase(), Qt.AltModifier);
        tryCompare(button, "checked", true);
        if (triggered) {
            compare(triggered.count, 1);
        } else {
            compare(clicked.count, 1);
        }
        // Disabled tabs ignore their letter.
        button.checked = false;
        button.enabled = false;
        keyClick(letter.toLowerCase(), Qt.AltModifier);
        if (triggered) {
            compare(triggered.count, 1);
        }
        compare(button.checked, false);
    }

    function test_accessiblePressAction_data() {
        return [
            { tag: "with an action", withAction: true },
            { tag: "without an action", withAction: false },
        ];
    }

    // The handler an accessibility press reaches (the interface path is tested in C++).
    function test_accessiblePressAction(data) {
        const button = createButton();
        const clicked = createTemporaryObject(spyComponent, testCase, { target: button, signalName: "clicked" });
        let triggered = null;
        if (data.withAction) {
            const action = createTemporaryObject(actionComponent, testCase);
            triggered = createTemporaryObject(spyComponent, testCase, { target: action, signalName: "triggered" });
            button.action = action;
        }
        button.Accessible.pressAction();
        if (triggered) {
            compare(triggered.count, 1);
        } else {
            compare(clicked.count, 0);
            compare(button.checked, false);
        }
    }
}
