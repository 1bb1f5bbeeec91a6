import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.halvex.torvane

TestCase {
    id: testCase
    name: "UrlButton"
    width: 400
    height: 300
    visible: true
    when: windowShown

    Component {
        id: buttonComponent
        UrlButton {
            x: 20
            y: 20
            width: 240
            height: 40
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function init() {
        TestSetup.clearOpenedUrls();
        TestSetup.clipboardText = "";
    }

    function createButton(properties) {
        const button = createTemporaryObject(buttonComponent, testCase, properties || {});
        verify(button);
        return button;
    }

    function findMenu(button) {
        for (let i = 0; i < button.data.length; ++i) {
            if (button.data[i] instanceof QQC2.Menu) {
                return button.data[i];
            }
        }
        return null;
    }

    function findToolTip(button) {
        for (let i = 0; i < button.data.length; ++i) {
            if (button.data[i] instanceof QQC2.ToolTip) {
                return button.data[i];
            }
        }
        return null;
    }

    function test_emptyUrl() {
        const button = createButton();
        verify(!button.visible);
        verify(!button.enabled);
        button.url = "https://example.org";
        verify(button.visible);
        verify(button.enabled);
        compare(button.text, "https://example.org");
    }

    function test_openPaths_data() {
        return [
            { tag: "click", how: "click" },
            { tag: "Space", how: "key", key: Qt.Key_Space },
            { tag: "Return", how: "key", key: Qt.Key_Return },
            { tag: "Enter", how: "key", key: Qt.Key_Enter },
            { tag: "Select", how: "key", key: Qt.Key_Select },
        ];
    }

    function test_openPaths(data) {
        const button = createButton({ url: "https://example.org/page" });
        button.forceActiveFocus();
        if (data.how === "click") {
            mouseClick(button);
        } else {
            keyClick(data.key);
        }
        compare(TestSetup.openedUrls, ["https://example.org/page"]);
        const menu = findMenu(button);
        verify(!menu.visible);
    }

    // What the address text opens: never a file of this module.
    function test_addresses_data() {
        return [
            { tag: "https", url: "https://example.org/a?b=1", opened: "https://example.org/a?b=1" },
            { tag: "http", url: "http://example.org", opened: "http://example.org" },
            { tag: "mailto", url: "mailto:someone@example.org", opened: "mailto:someone@example.org" },
            { tag: "tel", url: "tel:+4912345", opened: "tel:+4912345" },
            { tag: "scheme-less host", url: "www.example.com", opened: "https://www.example.com" },
            { tag: "scheme-less path", url: "example.com/docs/start", opened: "https://example.com/docs/start" },
            { tag: "host and port", url: "example.com:8080/x", opened: "https://example.com:8080/x" },
            { tag: "localhost port", url: "localhost:8080", opened: "https://localhost:8080" },
            { tag: "bare e-mail", url: "someone@example.org", opened: "mailto:someone@example.org" },
            { tag: "surrounding spaces", url: "  www.example.com ", opened: "https://www.example.com" },
        ];
    }

    function test_addresses(data) {
        const button = createButton({ url: data.url });
        mouseClick(button);
        compare(TestSetup.openedUrls, [data.opened]);
    }

    function test_rightPressOnlyOpensMenu() {
        const button = createButton({ url: "https://example.org/right" });
        const menu = findMenu(button);
        verify(menu);
        mouseClick(button, 30, 20, Qt.RightButton);
        tryCompare(menu, "opened", true);
        compare(TestSetup.openedUrls, []);
        menu.close();
        tryCompare(menu, "visible", false);
    }

    function test_menuKeyOnlyOpensMenu() {
        const button = createButton({ url: "https://example.org/menu" });
        const menu = findMenu(button);
        button.forceActiveFocus();
        keyClick(Qt.Key_Menu);
        tryCompare(menu, "opened", true);
        compare(TestSetup.openedUrls, []);
        menu.close();
        tryCompare(menu, "visible", false);
    }

    function test_copyPutsExactUrl_data() {
        return [
            { tag: "plain", url: "https://example.org/copy", text: "" },
            // The copy is the raw address, not what the button opens or shows.
            { tag: "scheme-less", url: "www.example.com", text: "" },
            { tag: "own text", url: "https://example.org/labelled", text: "Homepage" },
        ];
    }

    function test_copyPutsExactUrl(data) {
        const button = createButton({ url: data.url });
        if (data.text.length > 0) {
            button.text = data.text;
        }
        const menu = findMenu(button);
        mouseClick(button, 30, 20, Qt.RightButton);
        tryCompare(menu, "opened", true);
        const item = menu.itemAt(0);
        verify(item);
        compare(item.text, "Copy Link to Clipboard");
        compare(item.icon.name, "edit-copy");
        mouseClick(item);
        tryCompare(menu, "visible", false);
        compare(TestSetup.clipboardText, data.url);
        compare(TestSetup.openedUrls, []);
    }

    function test_descriptionsAndToolTip() {
        const button = createButton({ url: "https://example.org/about" });
        const toolTip = findToolTip(button);
        compare(button.Accessible.name, "https://example.org/about");
        compare(button.Accessible.description, "Open link");
        mouseMove(button, 30, 20);
        verify(button.mouseArea.containsMouse);
        verify(!toolTip.visible);

        button.text = "About us";
        compare(button.Accessible.name, "About us");
        compare(button.Accessible.description, "Open link https://example.org/about");
        tryCompare(toolTip, "visible", true);
        compare(toolTip.text, "https://example.org/about");
        mouseMove(testCase, 390, 290);
        tryCompare(toolTip, "visible", false);
    }
}
