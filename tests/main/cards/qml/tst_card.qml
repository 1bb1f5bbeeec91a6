import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtTest
import org.halvex.torvane

TestCase {
    id: testCase
    name: "Card"
    width: 600
    height: 600
    visible: true
    when: windowShown

    readonly property url bannerImage: Qt.resolvedUrl("data/banner-600x300.png")

    Component {
        id: cardComponent
        Card {}
    }

    Component {
        id: contentComponent
        Rectangle {
            implicitWidth: 100
            implicitHeight: 40
            color: "gray"
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function createCard(properties, withContent) {
        const card = createTemporaryObject(cardComponent, testCase, properties || {});
        verify(card);
        if (withContent) {
            card.contentItem = createTemporaryObject(contentComponent, testCase);
        }
        return card;
    }

    // The banner's children: title backdrop, title row, check box loader.
    function parts(card) {
        const banner = card.banner;
        const n = banner.children.length;
        return { banner: banner, backdrop: banner.children[n - 3], row: banner.children[n - 2], checkLoader: banner.children[n - 1] };
    }

    function waitForBanner(card) {
        tryCompare(card.banner, "sourceSize", Qt.size(600, 300));
    }

    function test_wideExample() {
        const card = createCard({ width: 402 }, true);
        card.banner.source = bannerImage;
        waitForBanner(card);
        card.height = Qt.binding(() => card.implicitHeight);
        tryCompare(card.banner, "width", 400);
        compare(card.banner.implicitHeight, 193);
        compare(card.header.implicitHeight, 186);
        tryVerify(() => card.banner.mapToItem(card, 0, 0).y === 1, 5000, "banner top " + card.banner.mapToItem(card, 0, 0).y);
        compare(card.banner.mapToItem(card, 0, 0).x, 1);
        tryVerify(() => card.contentItem.mapToItem(card, 0, 0).y === 202, 5000, "content top " + card.contentItem.mapToItem(card, 0, 0).y);
        compare(card.banner.corners.topLeftRadius, 4);
        compare(card.banner.corners.topRightRadius, 4);
        compare(card.banner.corners.bottomLeftRadius, 0);
        compare(card.banner.corners.bottomRightRadius, 0);
        // Content, then the footer gap and the card's bottom padding.
        compare(card.implicitHeight, 8 + 186 + 8 + 40 + 8 + 0 + 8);
    }

    function test_bannerCoversCardWithoutContent() {
        const card = createCard({ width: 402 });
        card.banner.source = bannerImage;
        waitForBanner(card);
        card.height = Qt.binding(() => card.implicitHeight);
        tryCompare(card, "height", 188);
        compare(card.header.bottomPadding, -7);
        tryCompare(card.banner, "height", 186);
        compare(card.banner.mapToItem(card, 0, 0).y, 1);
        compare(card.banner.corners.bottomLeftRadius, 4);
        compare(card.banner.corners.bottomRightRadius, 4);
        compare(card.banner.corners.topLeftRadius, 4);
        // A taller card leaves the banner's bottom corners square again.
        card.height = 250;
        compare(card.banner.corners.bottomLeftRadius, 0);
    }

    function test_lateImageGrowsCard() {
        const card = createCard({ width: 402 }, true);
        card.banner.title = "Late";
        tryVerify(() => card.banner.Layout.minimumHeight > 0);
        const minimum = card.banner.Layout.minimumHeight;
        card.banner.source = bannerImage;
        // Asynchronous: until the size is known the minimum height applies.
        compare(card.banner.asynchronous, true);
        if (card.banner.sourceSize.width === 0) {
            compare(card.banner.implicitHeight, minimum - 7);
            verify(isFinite(card.banner.Layout.preferredHeight));
            compare(card.banner.Layout.preferredHeight, minimum);
        }
        waitForBanner(card);
        tryCompare(card.banner, "implicitHeight", 193);
        compare(card.banner.Layout.preferredHeight, 200);
        tryCompare(card, "implicitHeight", 8 + 186 + 8 + 40 + 8 + 8);
    }

    function test_noImageNoTitle() {
        const card = createCard({ width: 300 }, true);
        // Nothing to show: no minimum height and no NaN from the empty size.
        compare(card.banner.Layout.minimumHeight, 0);
        compare(card.banner.Layout.preferredHeight, 0);
        compare(card.banner.implicitHeight, -7);
        verify(card.banner.empty);
        card.banner.title = "T";
        verify(!card.banner.empty);
    }

    function test_titleWithoutAndWithImage() {
        const card = createCard({ width: 402 }, true);
        const p = parts(card);
        card.banner.title = "A title";
        verify(!p.backdrop.visible);
        verify(Qt.colorEqual(p.row.children[1].color, card.banner.Theme.textColor));
        card.banner.source = bannerImage;
        waitForBanner(card);
        verify(p.backdrop.visible);
        verify(Qt.colorEqual(p.row.children[1].color, "white"));
        compare(p.backdrop.opacity, 0.5);
        verify(Qt.colorEqual(p.backdrop.color, "black"));
        tryCompare(p.backdrop, "height", Math.min(card.banner.height, p.row.height * 1.5));
    }

    function test_alignment_data() {
        return [
            { tag: "default top left", alignment: Qt.AlignTop | Qt.AlignLeft, v: "top", h: "left" },
            { tag: "top beats bottom", alignment: Qt.AlignTop | Qt.AlignBottom, v: "top", h: "none" },
            { tag: "right beats left", alignment: Qt.AlignLeft | Qt.AlignRight | Qt.AlignTop, v: "top", h: "right" },
            { tag: "bottom centre", alignment: Qt.AlignBottom | Qt.AlignHCenter, v: "bottom", h: "centre" },
            { tag: "vertical centre", alignment: Qt.AlignVCenter | Qt.AlignLeft, v: "centre", h: "left" },
        ];
    }

    function test_alignment(data) {
        const card = createCard({ width: 402, height: 300 }, true);
        const p = parts(card);
        card.banner.source = bannerImage;
        card.banner.title = "Aligned";
        waitForBanner(card);
        if (data.tag !== "default top left") {
            card.banner.titleAlignment = data.alignment;
        } else {
            compare(card.banner.titleAlignment, data.alignment);
        }
        const b = card.banner;
        waitForRendering(card);
        const pad = b.topPadding;
        if (data.v === "top") {
            tryCompare(p.row, "y", pad);
            compare(p.backdrop.y, 0);
            compare(p.backdrop.corners.topLeftRadius, b.corners.topLeftRadius);
            compare(p.backdrop.corners.bottomLeftRadius, 0);
        } else if (data.v === "bottom") {
            tryCompare(p.row, "y", b.height - pad - p.row.height);
            compare(p.backdrop.y + p.backdrop.height, b.height);
            compare(p.backdrop.corners.topLeftRadius, 0);
            compare(p.backdrop.corners.topRightRadius, 0);
            compare(p.backdrop.corners.bottomLeftRadius, b.corners.bottomLeftRadius);
        } else {
            tryVerify(() => Math.abs(p.row.y - (b.height - p.row.height) / 2) <= 0.5);
            fuzzyCompare(p.row.y, (b.height - p.row.height) / 2, 0.5);
            fuzzyCompare(p.backdrop.y, (b.height - p.backdrop.height) / 2, 0.5);
        }
        if (data.h === "left") {
            compare(p.row.x, b.leftPadding);
        } else if (data.h === "right") {
            compare(p.row.x + p.row.width, b.width - b.rightPadding);
        } else if (data.h === "centre") {
            fuzzyCompare(p.row.x, (b.width - p.row.width) / 2, 0.5);
        }
        // The backdrop always spans the banner.
        compare(p.backdrop.x, 0);
        compare(p.backdrop.width, b.width);
    }

    function test_checkBox() {
        const card = createCard({ width: 402, height: 300 }, true);
        const p = parts(card);
        card.checked = true;
        verify(!p.checkLoader.active);
        verify(!card.banner.checked);
        card.checked = false;

        const toggles = createTemporaryObject(spyComponent, testCase, { target: card, signalName: "toggled" });
        card.checkable = true;
        tryVerify(() => p.checkLoader.item !== null);
        const box = p.checkLoader.item;
        verify(!box.checked);
        // The title row's width limit shrinks by a fixed spacing while the box shows.
        card.banner.title = "A title long enough to be cut by the width limit of the title row, surely";
        tryCompare(p.row, "width", card.banner.width - card.banner.leftPadding - card.banner.rightPadding - 8);
        mouseClick(box);
        verify(card.checked);
        compare(toggles.count, 1);
        verify(box.checked);
        mouseClick(box);
        verify(!card.checked);
        compare(toggles.count, 2);
        card.checkable = false;
        verify(!p.checkLoader.active);
        tryCompare(p.row, "width", card.banner.width - card.banner.leftPadding - card.banner.rightPadding);
    }

    function test_emptyFooterKeepsGap() {
        const card = createCard({ width: 300 }, true);
        verify(card.footer);
        compare(card.footer.implicitHeight, 0);
        compare(card.footer.position, QQC2.ToolBar.Footer);
        card.height = Qt.binding(() => card.implicitHeight);
        const content = card.contentItem;
        tryVerify(() => content.mapToItem(card, 0, content.height).y === card.height - 8 - 8, 5000,
                  "content bottom " + content.mapToItem(card, 0, content.height).y);
    }

    Component {
        id: actionComponent
        QQC2.Action {}
    }

    function test_actionsReachFooter() {
        const card = createCard({ width: 300 }, true);
        const one = createTemporaryObject(actionComponent, testCase, { text: "One" });
        const two = createTemporaryObject(actionComponent, testCase, { text: "Two" });
        card.actions = [one, two];
        compare(card.footer.actions.length, 2);
        compare(card.footer.actions[1], two);
    }

    Component {
        id: ownHeaderComponent
        Rectangle {
            implicitHeight: 20
            anchors.topMargin: 3
            anchors.leftMargin: 4
            anchors.rightMargin: 5
            anchors.bottomMargin: 6
        }
    }

    function test_headerMarginsBoundAndReleased() {
        const card = createCard({ width: 300 }, true);
        const first = createTemporaryObject(ownHeaderComponent, testCase);
        const second = createTemporaryObject(ownHeaderComponent, testCase);
        card.header = first;
        compare(first.anchors.topMargin, -8);
        compare(first.anchors.leftMargin, -8);
        compare(first.anchors.rightMargin, -8);
        compare(first.anchors.bottomMargin, 0);
        card.topPadding = 12;
        compare(first.anchors.topMargin, -12);

        card.header = second;
        compare(second.anchors.topMargin, -12);
        // The item the card stops using has its own margins back, unbound.
        compare(first.anchors.topMargin, 3);
        compare(first.anchors.leftMargin, 4);
        compare(first.anchors.rightMargin, 5);
        compare(first.anchors.bottomMargin, 6);
        card.topPadding = 2;
        compare(first.anchors.topMargin, 3);
        compare(second.anchors.topMargin, -2);
    }

    // Pixels of the frame inside an item's rectangle for which test holds.
    function pixelsIn(item, test) {
        const image = grabImage(testCase);
        const origin = item.mapToItem(testCase, 0, 0);
        let count = 0;
        for (let y = Math.ceil(origin.y); y < Math.floor(origin.y + item.height); ++y) {
            for (let x = Math.ceil(origin.x); x < Math.floor(origin.x + item.width); ++x) {
                if (test(image.pixel(x, y))) {
                    ++count;
                }
            }
        }
        return count;
    }

    // On the renderer this runner has (software, offscreen) the banner's
    // title and check box draw over its picture.
    function test_bannerChildrenOverThePicture() {
        const card = createCard({ x: 20, y: 20, width: 402, checkable: true }, true);
        card.banner.source = bannerImage;
        card.banner.title = "Hills at noon";
        waitForBanner(card);
        card.height = Qt.binding(() => card.implicitHeight);
        const p = parts(card);
        const heading = p.row.children[1];
        tryVerify(() => heading.visible && heading.width > 0);
        const white = c => c.r > 0.9 && c.g > 0.9 && c.b > 0.9;
        tryVerify(() => pixelsIn(heading, white) > 20, 10000, "the white title shows over the picture");
        const box = p.checkLoader.item;
        verify(box);
        tryVerify(() => pixelsIn(box, c => true) > 0);
        const before = pixelsIn(box, white);
        card.checked = true;
        tryVerify(() => pixelsIn(box, white) !== before, 10000, "the check box draws its state");
    }
}
