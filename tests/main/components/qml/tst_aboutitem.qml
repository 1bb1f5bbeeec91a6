import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.halvex.torvane

TestCase {
    id: testCase
    name: "AboutItem"
    width: 800
    height: 1200
    visible: true
    when: windowShown

    // What an application window offers an about page.
    property var windowForPages: null
    function applicationWindow() {
        return windowForPages;
    }

    Item {
        id: pageStackStandIn
    }

    function person(name, fields) {
        return Object.assign({ name: name }, fields || {});
    }

    function aboutData(fields) {
        return Object.assign({
            displayName: "Notes",
            version: "1.2",
            shortDescription: "Take notes",
            componentName: "notes",
            desktopFileName: "org.halvex.notes",
            productName: "notes",
            bugAddress: "submit@bugs.halvex.org",
            homepage: "https://notes.example.org",
            otherText: "Other text",
            copyrightStatement: "© 2024 The Notes authors",
            licenses: [{ name: "GPL", text: "The <b>licence</b> & its text" }],
            components: [{ name: "Engine", version: "3.1" }, { name: "Parser", version: "" }],
            authors: [person("Ada", { task: "Maintainer", emailAddress: "ada&x@example.org", webAddress: "https://ada.example.org" }),
                      person("Bob", { task: "" })],
            credits: [],
            translators: [],
        }, fields || {});
    }

    Component {
        id: itemComponent
        AboutItem {
            width: 700
        }
    }

    Component {
        id: pageComponent
        AboutPage {
            width: 700
            height: 1000
        }
    }

    function createItem(fields, properties) {
        const item = createTemporaryObject(itemComponent, testCase, Object.assign({ aboutData: aboutData(fields) }, properties || {}));
        verify(item);
        waitForItemPolished(item);
        return item;
    }

    function findAll(root, predicate) {
        const found = [];
        const walk = item => {
            if (!item) {
                return;
            }
            if (predicate(item)) {
                found.push(item);
            }
            const kids = item.children || [];
            for (let i = 0; i < kids.length; ++i) {
                walk(kids[i]);
            }
        };
        walk(root);
        return found;
    }

    function byText(root, text) {
        const found = findAll(root, item => item.text === text && item.visible);
        verify(found.length > 0, "an item showing " + text);
        return found[0];
    }

    function hasText(root, text) {
        return findAll(root, item => item.text === text && item.visible).length > 0;
    }

    function yOf(item) {
        return item.mapToItem(testCase, 0, 0).y;
    }

    function urlButton(root, text) {
        return findAll(root, item => item instanceof UrlButton && item.text === text)[0];
    }

    function test_formOrder() {
        const item = createItem({ credits: [person("Cyd")], translators: [person("Dee")] });
        const order = ["Notes 1.2", "Take notes", "Copyright", "Other text", "© 2024 The Notes authors",
                       "https://notes.example.org", "License: GPL", "Libraries in use", Settings.information[0],
                       Settings.information[2], "Engine 3.1", "Parser", "Authors", "Ada (Maintainer)", "Bob",
                       "Credits", "Cyd", "Translators", "Dee"];
        tryVerify(() => hasText(item, "Dee"), 10000);
        const misplaced = () => {
            let previous = -1;
            for (const text of order) {
                const found = findAll(item, i => i.text === text && i.visible);
                if (found.length === 0) {
                    return "missing " + text;
                }
                const y = yOf(found[0]);
                if (y <= previous) {
                    return text + " at " + y + ", not below " + previous;
                }
                previous = y;
            }
            return "";
        };
        tryVerify(() => misplaced() === "", 3000, misplaced());
        const separator = findAll(item, i => i instanceof Separator)[0];
        verify(yOf(separator) > yOf(byText(item, "Take notes")) && yOf(separator) < yOf(byText(item, "Copyright")));
    }

    function test_makerLinks_data() {
        return [
            { tag: "maker's application", desktopFileName: "org.halvex.notes", shown: true },
            { tag: "other application", desktopFileName: "com.example.notes", shown: false },
        ];
    }

    function test_makerLinks(data) {
        const item = createItem({ desktopFileName: data.desktopFileName });
        compare(item.getInvolvedUrl.toString().length > 0, data.shown);
        compare(item.donateUrl.toString().length > 0, data.shown);
        compare(urlButton(item, "Get Involved").visible, data.shown);
        compare(urlButton(item, "Donate").visible, data.shown);
        // The application's own values win.
        item.getInvolvedUrl = "https://example.com/join";
        verify(urlButton(item, "Get Involved").visible);
    }

    function test_bugLink_data() {
        const form = "https://bugs.halvex.org/enter_bug.cgi?format=guided";
        return [
            { tag: "product and component", productName: "notes/editor", version: "1.2",
              expected: form + "&product=notes&version=1.2&component=editor" },
            { tag: "product alone", productName: "notes", version: "1.2",
              expected: form + "&product=notes&version=1.2" },
            { tag: "three parts", productName: "notes/editor/extra", version: "1.2",
              expected: form + "&product=notes&version=1.2" },
            { tag: "encoded values", productName: "my notes&more/the editor", version: "1.2 beta&x",
              expected: form + "&product=my%20notes%26more&version=1.2%20beta%26x&component=the%20editor" },
            { tag: "own web address", bugAddress: "https://example.com/issues?new=1", productName: "notes/editor", version: "1.2",
              expected: "https://example.com/issues?new=1" },
            { tag: "own e-mail address", bugAddress: "bugs&cc@example.com", productName: "notes", version: "1.2",
              expected: "mailto:bugs%26cc@example.com" },
        ];
    }

    function test_bugLink(data) {
        const fields = { productName: data.productName, version: data.version };
        if (data.bugAddress) {
            fields.bugAddress = data.bugAddress;
        }
        const item = createItem(fields);
        const button = urlButton(item, "Report a Bug");
        verify(button.visible);
        compare(button.url, data.expected);
        TestSetup.clearOpenedUrls();
        mouseClick(button);
        compare(TestSetup.openedUrls.length, 1);
        // The recorder shows spaces decoded; "&" inside a value stays encoded.
        compare(decodeURI(TestSetup.openedUrls[0]), decodeURI(data.expected));
    }

    function test_personRows() {
        const item = createItem();
        tryVerify(() => hasText(item, "Ada (Maintainer)"), 10000);
        verify(hasText(item, "Bob"));
        verify(!hasText(item, "Bob ()"));
        const buttons = findAll(item, i => i instanceof QQC2.ToolButton && i.visible);
        const mail = buttons.find(b => b.icon.name === "mail-sent");
        const web = buttons.find(b => b.icon.name === "globe");
        verify(mail && web);
        compare(mail.QQC2.ToolTip.text, "Send an email to ada&x@example.org");
        TestSetup.clearOpenedUrls();
        mouseClick(mail);
        mouseClick(web);
        compare(TestSetup.openedUrls, ["mailto:ada%26x@example.org", "https://ada.example.org"]);
        // Bob has neither address: only Ada's two buttons show.
        compare(buttons.filter(b => b.icon.name === "mail-sent" || b.icon.name === "globe").length, 2);
    }

    function test_avatars() {
        const item = createItem({
            authors: [person("Ada", { avatarUrl: "file:///nonexistent/avatars/ada.png?v=2&s=128#crop" }), person("Bob")],
            credits: [person("Cyd", { avatarUrl: "file:///nonexistent/avatars/cyd.png" })],
            translators: [person("Dee", { avatarUrl: "file:///nonexistent/avatars/dee.png?size=big" })],
        });
        tryVerify(() => hasText(item, "Dee"), 10000);
        const box = findAll(item, i => i instanceof QQC2.CheckBox)[0];
        verify(box.visible);
        const avatars = () => findAll(item, i => i instanceof Icon && i.fallback === "user");
        compare(avatars().length, 4);
        for (const avatar of avatars()) {
            compare(String(avatar.source), "user");
        }
        mouseClick(box);
        verify(item.loadAvatars);
        const sources = avatars().map(a => String(a.source));
        compare(sources, ["file:///nonexistent/avatars/ada.png?v=2&s=32#crop", "user",
                          "file:///nonexistent/avatars/cyd.png?s=32", "file:///nonexistent/avatars/dee.png?size=big&s=32"]);
    }

    function test_noAvatarsHidesPhotoBox() {
        const item = createItem();
        compare(item.__hasAvatars, false);
        compare(findAll(item, i => i instanceof QQC2.CheckBox)[0].visible, false);
    }

    function test_emptyListsHideHeadings() {
        const item = createItem({ authors: [] });
        verify(!hasText(item, "Authors"));
        verify(!hasText(item, "Credits"));
        verify(!hasText(item, "Translators"));
        verify(hasText(item, "Copyright"));
    }

    function test_licenceAsLabel() {
        const item = createItem({}, { _usePageStack: false });
        verify(hasText(item, "License: GPL"));
        const link = findAll(item, i => i instanceof LinkButton && !(i instanceof UrlButton) && i.text === "GPL")[0];
        verify(!link.visible);
    }

    function test_licenceSheetOnPage() {
        windowForPages = { pageStack: pageStackStandIn };
        const page = createTemporaryObject(pageComponent, testCase, { aboutData: aboutData() });
        verify(page);
        compare(page.title, "About Notes");
        const link = findAll(page, i => i instanceof LinkButton && i.text === "GPL" && i.visible)[0];
        verify(link, "the licence is a link");
        verify(hasText(page, "License:"));
        mouseClick(link);
        const label = findAll(testCase.QQC2.Overlay.overlay, i => i instanceof SelectableLabel && i.text === "The <b>licence</b> & its text")[0];
        verify(label, "the sheet shows the licence text");
        tryVerify(() => label.visible, 10000);
        // Plain text: the markup shows as written.
        compare(label.length, "The <b>licence</b> & its text".length);
        windowForPages = null;
    }

    function test_pageOutsideWindow() {
        windowForPages = null;
        failOnWarning(/applicationWindow|TypeError|ReferenceError/);
        const page = createTemporaryObject(pageComponent, testCase, { aboutData: aboutData() });
        verify(page);
        verify(hasText(page, "License: GPL"));
    }
}
