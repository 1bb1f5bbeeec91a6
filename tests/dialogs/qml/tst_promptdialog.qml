import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import QtTest
import org.halvex.torvane
import org.halvex.torvane.dialogs as Dialogs

TestCase {
    id: testCase
    name: "PromptDialog"
    width: 600
    height: 500
    visible: true
    when: windowShown

    Item {
        id: narrow
        width: 300
        height: 400
    }

    Component {
        id: promptComponent
        Dialogs.PromptDialog {
            parent: testCase
            title: "Delete the file?"
            subtitle: "The file goes for good."
        }
    }

    Component {
        id: promptWithItemComponent
        Dialogs.PromptDialog {
            property alias extra: extra
            parent: testCase
            title: "Title"
            subtitle: "Text"
            Rectangle {
                id: extra
                implicitWidth: 40
                implicitHeight: 30
            }
        }
    }

    // Sizes flow one way: any binding loop in the dialogs fails the test.
    function init() {
        failOnWarning(/Binding loop/);
    }

    function createPrompt(properties) {
        const prompt = createTemporaryObject(promptComponent, testCase, properties || {});
        verify(prompt);
        return prompt;
    }

    function parts(prompt) {
        const wrapper = prompt.contentItem.contentChildren[0];
        const row = wrapper.contentItem;
        const icon = row.children[0];
        const mainLayout = row.children[1];
        const texts = mainLayout.children[0];
        return { wrapper: wrapper, icon: icon, mainLayout: mainLayout,
                 heading: texts.children[0], label: texts.children[1] };
    }

    function test_iconByType_data() {
        return [
            { tag: "Success", type: Dialogs.PromptDialog.Success, icon: "data-success" },
            { tag: "Warning", type: Dialogs.PromptDialog.Warning, icon: "data-warning" },
            { tag: "Error", type: Dialogs.PromptDialog.Error, icon: "data-error" },
            { tag: "Information", type: Dialogs.PromptDialog.Information, icon: "data-information" },
            { tag: "None", type: Dialogs.PromptDialog.None, icon: "" },
            { tag: "7", type: 7, icon: "" },
        ];
    }

    function test_iconByType(data) {
        const prompt = createPrompt({ dialogType: data.type });
        compare(prompt.iconName, data.icon);
        prompt.open();
        tryCompare(prompt, "opened", true);
        const p = parts(prompt);
        compare(p.icon.visible, data.icon.length > 0);
        compare(p.icon.source, data.icon);
        if (data.icon.length > 0) {
            compare(p.icon.width, Units.iconSizes.huge);
            compare(p.icon.y, 0);
            compare(p.mainLayout.x, Units.iconSizes.huge + Units.largeSpacing);
        } else {
            compare(p.mainLayout.x, 0);
        }
        compare(p.wrapper.contentItem.x, Units.largeSpacing);
    }

    function test_defaults() {
        const prompt = createPrompt();
        compare(prompt.dialogType, Dialogs.PromptDialog.None);
        compare(prompt.header, null);
        compare(prompt.padding, 0);
        compare(prompt.preferredWidth, Units.gridUnit * 18);
        const p = parts(prompt);
        compare(p.heading.text, "Delete the file?");
        compare(p.label.text, "The file goes for good.");
        compare(p.label.wrapMode, TextEdit.Wrap);
        prompt.title = "";
        prompt.subtitle = "";
        verify(!p.heading.visible);
        verify(!p.label.visible);
    }

    function test_bottomPaddingByButtons_data() {
        return [
            { tag: "no buttons", buttons: T.Dialog.NoButton, padding: Units.largeSpacing },
            { tag: "Ok", buttons: T.Dialog.Ok, padding: 0 },
            { tag: "Ok and Cancel", buttons: T.Dialog.Ok | T.Dialog.Cancel, padding: 0 },
        ];
    }

    function test_bottomPaddingByButtons(data) {
        const prompt = createPrompt({ standardButtons: data.buttons });
        compare(prompt.contentBottomPadding, data.padding);
        compare(parts(prompt).wrapper.bottomPadding, data.padding);
        // Dropping the buttons gives the content its own padding back.
        prompt.standardButtons = T.Dialog.NoButton;
        tryCompare(prompt, "contentBottomPadding", Units.largeSpacing);
        prompt.standardButtons = T.Dialog.Ok;
        tryCompare(prompt, "contentBottomPadding", 0);
        prompt.footer = null;
        compare(prompt.contentBottomPadding, Units.largeSpacing);
    }

    function test_width_data() {
        return [
            { tag: "wide window", parent: testCase, width: Units.gridUnit * 18 + 2 },
            { tag: "narrow window", parent: narrow, width: 300 - 2 * Units.largeSpacing + 2 },
        ];
    }

    function test_width(data) {
        const prompt = createPrompt({ parent: data.parent, subtitle: "A much longer text that would like to be wide enough to need several lines of the dialog." });
        prompt.open();
        tryCompare(prompt, "opened", true);
        compare(prompt.width, data.width);
        const p = parts(prompt);
        verify(p.label.lineCount > 1);
        verify(p.label.width <= prompt.width);
    }

    function test_itemsFollowTheText() {
        const prompt = createTemporaryObject(promptWithItemComponent, testCase);
        prompt.open();
        tryCompare(prompt, "opened", true);
        const p = parts(prompt);
        compare(prompt.extra.parent, p.mainLayout);
        const texts = p.mainLayout.children[0];
        compare(texts.y, 0);
        tryCompare(prompt.extra, "y", texts.height + Units.smallSpacing);
    }
}
