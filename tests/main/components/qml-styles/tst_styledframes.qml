import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.halvex.torvane

// Drawn frames in the Controls style of the process: the navigation tab bar's
// labels against its background, and the frame of an inline message's raised
// action at rest.
TestCase {
    id: testCase
    name: "StyledFrames"
    width: 800
    height: 500
    visible: true
    when: windowShown

    Component {
        id: plainBarComponent
        Item {
            property alias bar: bar
            width: 600
            height: 200
            NavigationTabBar {
                id: bar
                y: 100
                width: parent.width
            }
        }
    }

    Component {
        id: pageBarComponent
        QQC2.Page {
            property alias bar: bar
            width: 600
            height: 200
            footer: NavigationTabBar {
                id: bar
            }
        }
    }

    Component {
        id: actionComponent
        Action {}
    }

    Component {
        id: messageComponent
        InlineMessage {
            x: 20
            y: 20
            width: 500
            text: "Saved"
            visible: true
        }
    }

    function init() {
        TestSetup.setMobile(true);
        TestSetup.setTabletMode(true);
    }

    function cleanup() {
        TestSetup.setMobile(true);
        TestSetup.setTabletMode(true);
    }

    // Relative luminance and contrast ratio of sRGB colours.
    function luminance(c) {
        const channel = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4);
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
    }

    function contrast(a, b) {
        const la = luminance(a);
        const lb = luminance(b);
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
    }

    function rectInWindow(item) {
        const p = item.mapToItem(testCase, 0, 0);
        return Qt.rect(Math.round(p.x), Math.round(p.y), Math.round(item.width), Math.round(item.height));
    }

    function test_tabLabelsReadable_data() {
        return [
            { tag: "plain, phone", page: false, mobile: true },
            { tag: "plain, desktop", page: false, mobile: false },
            { tag: "page footer, phone", page: true, mobile: true },
            { tag: "page footer, desktop", page: true, mobile: false },
        ];
    }

    // Background and labels come from one colour set: the labels read at
    // least 4.5:1 against the bar wherever the bar stands.
    function test_tabLabelsReadable(data) {
        TestSetup.setMobile(data.mobile);
        TestSetup.setTabletMode(data.mobile);
        const holder = createTemporaryObject(data.page ? pageBarComponent : plainBarComponent, testCase);
        verify(holder);
        const bar = holder.bar;
        bar.actions = [createTemporaryObject(actionComponent, testCase, { text: "Recent", checkable: true, checked: true }),
                       createTemporaryObject(actionComponent, testCase, { text: "Music" }),
                       createTemporaryObject(actionComponent, testCase, { text: "Settings" })];
        tryCompare(bar, "count", 3);
        let tab = null;
        for (let i = 0; i < bar.tabGroup.buttons.length; ++i) {
            if (bar.tabGroup.buttons[i].tabIndex === 1) {
                tab = bar.tabGroup.buttons[i];
            }
        }
        verify(tab && !tab.checked);
        const label = tab.contentItem.children[1];
        tryVerify(() => label.width > 0 && label.height > 0);
        waitForItemPolished(bar);
        waitForRendering(bar);
        const image = grabImage(testCase);
        const barRect = rectInWindow(bar);
        // The bar's own background, beside the tab's highlight.
        const ground = image.pixel(barRect.x + 1, barRect.y + 1);
        const r = rectInWindow(label);
        let best = 1;
        for (let y = r.y; y < r.y + r.height; ++y) {
            for (let x = r.x; x < r.x + r.width; ++x) {
                best = Math.max(best, contrast(image.pixel(x, y), ground));
            }
        }
        verify(best >= 4.5, "label contrast " + best.toFixed(2) + " against " + ground);
    }

    // A raised action keeps a visible frame at rest: the top edge of the
    // button differs from the message around it.
    function test_raisedActionFramed() {
        const message = createTemporaryObject(messageComponent, testCase);
        message.actions = [createTemporaryObject(actionComponent, testCase, { text: "Details" })];
        let button = null;
        tryVerify(() => {
            button = findButton(message, "Details");
            return button !== null;
        }, 3000, "the action's button shows");
        verify(!button.flat && !button.hovered && !button.down);
        waitForItemPolished(message);
        waitForRendering(message);
        const image = grabImage(testCase);
        const r = rectInWindow(button);
        const outside = image.pixel(r.x + r.width / 2, r.y - 2);
        let framed = 0;
        for (let x = r.x + 4; x < r.x + r.width - 4; ++x) {
            const p = image.pixel(x, r.y);
            if (Math.abs(p.r - outside.r) + Math.abs(p.g - outside.g) + Math.abs(p.b - outside.b) > 0.1) {
                ++framed;
            }
        }
        verify(framed > (r.width - 8) / 2, "frame pixels along the top edge: " + framed + " of " + (r.width - 8));
    }

    function findButton(root, text) {
        for (let i = 0; i < root.children.length; ++i) {
            const child = root.children[i];
            if (child.action !== undefined && child.text === text && child.visible && child.width > 0) {
                return child;
            }
            const found = findButton(child, text);
            if (found) {
                return found;
            }
        }
        return null;
    }
}
