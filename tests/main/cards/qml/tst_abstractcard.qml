import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtTest
import org.halvex.torvane

TestCase {
    id: testCase
    name: "AbstractCard"
    width: 500
    height: 500
    visible: true
    when: windowShown

    Component {
        id: cardComponent
        AbstractCard {}
    }

    Component {
        id: blockComponent
        Rectangle {
            implicitWidth: 50
            color: "gray"
        }
    }

    function cleanup() {
        TestSetup.setTabletMode(true);
    }

    function block(h, w) {
        return createTemporaryObject(blockComponent, testCase, { implicitHeight: h, implicitWidth: w || 50 });
    }

    function posIn(item, card) {
        return item.mapToItem(card, 0, 0);
    }

    // P = 8 on every side; header 30, content 40, footer 20 when present.
    function test_geometry_data() {
        return [
            { tag: "empty", header: false, content: false, footer: false, implicitHeight: 16 },
            { tag: "content only", header: false, content: true, footer: false, implicitHeight: 16 + 40, contentY: 8 },
            { tag: "header and content", header: true, content: true, footer: false, implicitHeight: 16 + 30 + 8 + 40, contentY: 8 + 30 + 8 },
            { tag: "content and footer", header: false, content: true, footer: true, implicitHeight: 16 + 40 + 8 + 20, contentY: 8 },
            { tag: "all three", header: true, content: true, footer: true, implicitHeight: 16 + 30 + 8 + 40 + 8 + 20, contentY: 46 },
            { tag: "header and footer, no content", header: true, content: false, footer: true, implicitHeight: 16 + 30 + 20 },
        ];
    }

    function test_geometry(data) {
        const card = createTemporaryObject(cardComponent, testCase, { width: 300 });
        const header = data.header ? block(30, 120) : null;
        const content = data.content ? block(40, 200) : null;
        const footer = data.footer ? block(20, 80) : null;
        card.header = header;
        card.contentItem = content;
        card.footer = footer;
        tryCompare(card, "implicitHeight", data.implicitHeight);
        card.height = card.implicitHeight + 50;
        // Implicit width: the widest slot plus the side paddings.
        compare(card.implicitWidth, 16 + (content ? 200 : header ? 120 : footer ? 80 : 0));
        if (header) {
            tryVerify(() => posIn(header, card).y === 8, 5000, "header y " + posIn(header, card).y);
            compare(posIn(header, card).x, 8);
            compare(header.width, 300 - 16);
        }
        if (footer) {
            tryVerify(() => posIn(footer, card).y === card.height - 8 - 20, 5000, "footer y " + posIn(footer, card).y);
            compare(footer.width, 300 - 16);
        }
        if (content) {
            tryVerify(() => posIn(content, card).y === data.contentY, 5000, "content y " + posIn(content, card).y);
            compare(posIn(content, card).x, 8);
            compare(content.width, 300 - 16);
            // The content takes the height between the gaps.
            const below = footer ? 8 + 20 + 8 : 8;
            tryCompare(content, "height", card.height - data.contentY - below);
        }
    }

    function test_headerOrientationLeavesLayout() {
        const card = createTemporaryObject(cardComponent, testCase, { width: 300 });
        const header = block(30);
        const content = block(40);
        card.header = header;
        card.contentItem = content;
        card.headerOrientation = Qt.Horizontal;
        tryVerify(() => posIn(content, card).y === 46, 5000, "content y " + posIn(content, card).y);
        compare(posIn(header, card).y, 8);
        compare(card.implicitHeight, 16 + 30 + 8 + 40);
    }

    function test_contentStaysAfterResize_data() {
        return [
            { tag: "wider", width: 420, height: 200 },
            { tag: "narrower", width: 180, height: 150 },
            { tag: "paddings", width: 300, height: 200, padding: 20 },
        ];
    }

    function test_contentStaysAfterResize(data) {
        const card = createTemporaryObject(cardComponent, testCase, { width: 300, height: 160 });
        const content = block(40);
        card.header = block(30);
        card.contentItem = content;
        waitForRendering(card);
        card.width = data.width;
        card.height = data.height;
        if (data.padding !== undefined) {
            card.padding = data.padding;
        }
        const p = card.topPadding;
        // The control's own placement is undone: x 0 and y the inner top padding.
        tryCompare(content, "x", 0);
        tryCompare(content, "y", 8);
        tryCompare(content, "width", data.width - 2 * card.leftPadding);
        tryVerify(() => posIn(content, card).y === p + 30 + 8);
    }

    Component {
        id: listComponent
        ListView {
            width: 400
            height: 300
            leftMargin: 16
            rightMargin: 16
            model: 3
            delegate: AbstractCard {
                contentItem: Item { implicitHeight: 20 }
            }
        }
    }

    function test_listDelegateWidth() {
        const view = createTemporaryObject(listComponent, testCase);
        tryVerify(() => view.itemAtIndex(0) !== null);
        compare(view.itemAtIndex(0).width, 400 - 32);
        view.width = 300;
        compare(view.itemAtIndex(1).width, 300 - 32);
        // Outside a list view the card keeps its own width.
        const card = createTemporaryObject(cardComponent, testCase, { contentItem: block(10, 77) });
        compare(card.width, 77 + 16);
    }

    function test_hoverFeedback_data() {
        return [
            { tag: "desktop", tablet: false, feedback: true, hover: true },
            { tag: "desktop without feedback", tablet: false, feedback: false, hover: false },
            { tag: "tablet", tablet: true, feedback: true, hover: false },
        ];
    }

    function test_hoverFeedback(data) {
        TestSetup.setTabletModeAvailable(true);
        TestSetup.setTabletMode(data.tablet);
        const card = createTemporaryObject(cardComponent, testCase,
                                           { x: 10, y: 10, width: 200, height: 100, showClickFeedback: data.feedback });
        compare(card.hoverEnabled, data.hover);
        compare(card.background.hoverFeedback, data.hover);
        compare(card.background.clickFeedback, data.feedback);
        const rest = card.background.color;
        mouseMove(testCase, 400, 400);
        mouseMove(card, 100, 50);
        if (data.hover) {
            tryCompare(card, "hovered", true);
            verify(Qt.colorEqual(card.background.color, card.background.hoverColor));
        } else {
            verify(!card.hovered);
            verify(Qt.colorEqual(card.background.color, rest));
        }
        // Switching the mode at run time switches the hover rule.
        TestSetup.setTabletMode(!data.tablet);
        compare(card.hoverEnabled, !Settings.tabletMode && data.feedback);
    }

    function test_themeAndLayout() {
        const card = createTemporaryObject(cardComponent, testCase);
        compare(card.Theme.colorSet, Theme.View);
        verify(!card.Theme.inherit);
        verify(card.Layout.fillWidth);
        compare(card.padding, 8);
    }

    function test_pressFeedback() {
        const card = createTemporaryObject(cardComponent, testCase,
                                           { x: 10, y: 10, width: 200, height: 100, showClickFeedback: true });
        const clicks = createTemporaryObject(spyComponent, testCase, { target: card, signalName: "clicked" });
        mousePress(card, 50, 50);
        verify(card.down);
        verify(Qt.colorEqual(card.background.color, card.background.pressedColor));
        verify(!card.background.children[0].visible);
        mouseRelease(card, 50, 50);
        compare(clicks.count, 1);
        verify(card.background.children[0].visible);
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }
}
