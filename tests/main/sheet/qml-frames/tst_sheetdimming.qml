import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.halvex.torvane

// The dimming as drawn: a sheet declared in a scrollable page darkens only the
// page's content area, fades in and out, and shows on the card surface.
TestCase {
    id: testCase
    name: "SheetDimming"
    width: 400
    height: 500
    visible: true
    when: windowShown

    readonly property color backdrop: "#40c040"

    Rectangle {
        anchors.fill: parent
        color: testCase.backdrop
    }

    Component {
        id: pageWithSheet
        ScrollablePage {
            property alias sheet: sheet
            x: 100
            y: 40
            width: 280
            height: 420
            header: Rectangle {
                implicitHeight: 50
                color: "#2050a0"
            }
            background: Rectangle {
                color: "#e0e0e0"
            }
            OverlaySheet {
                id: sheet
                Rectangle {
                    implicitWidth: 120
                    implicitHeight: 80
                    color: "#c04040"
                }
            }
        }
    }

    function channelsNear(actual, expectedColor, tolerance) {
        // Colour names become colour values.
        const expected = Qt.darker(expectedColor, 1.0);
        return Math.abs(actual.r - expected.r) * 255 <= tolerance
            && Math.abs(actual.g - expected.g) * 255 <= tolerance
            && Math.abs(actual.b - expected.b) * 255 <= tolerance;
    }

    function dimmed(color) {
        // Black at alpha 0.2 over it.
        return Qt.rgba(color.r * 0.8, color.g * 0.8, color.b * 0.8, 1);
    }

    function pixelAt(x, y) {
        return grabImage(testCase).pixel(x, y);
    }

    function test_dimsOnlyThePageContent() {
        const page = createTemporaryObject(pageWithSheet, testCase);
        const sheet = page.sheet;
        compare(sheet.parent, page);
        waitForRendering(page);
        // Sample points: the page content beside the sheet, the page header,
        // the window outside the page.
        const content = Qt.point(110, 300);
        const header = Qt.point(150, 60);
        const outside = Qt.point(40, 300);
        const before = grabImage(testCase);
        const contentColor = before.pixel(content.x, content.y);
        const headerColor = before.pixel(header.x, header.y);
        const outsideColor = before.pixel(outside.x, outside.y);
        verify(channelsNear(contentColor, "#e0e0e0", 2), "page content " + contentColor);
        verify(channelsNear(headerColor, "#2050a0", 2), "page header " + headerColor);
        verify(channelsNear(outsideColor, testCase.backdrop, 2), "outside " + outsideColor);

        sheet.open();
        tryCompare(sheet, "opened", true);
        // The dimming fades in with an animation of its own: wait for its end.
        tryVerify(() => channelsNear(pixelAt(content.x, content.y), dimmed(contentColor), 3), 10000,
                  "the page content darkens");
        const open = grabImage(testCase);
        verify(channelsNear(open.pixel(header.x, header.y), headerColor, 2), "the page header stays as it was");
        verify(channelsNear(open.pixel(outside.x, outside.y), outsideColor, 2), "outside the page stays as it was");
        // The dimmed area is exactly the content item's.
        const topLeft = page.contentItem.mapToItem(testCase, 0, 0);
        verify(channelsNear(open.pixel(topLeft.x + 1, topLeft.y + 1), dimmed(contentColor), 3), "content corner");
        verify(channelsNear(open.pixel(topLeft.x + 1, topLeft.y - 2), headerColor, 2), "just above the content");
        verify(channelsNear(open.pixel(topLeft.x - 2, topLeft.y + 10), outsideColor, 2), "just left of the page");

        // The sheet itself: on the card surface, its fill the surface's colour.
        const sheetTopLeft = sheet.contentItem.mapToItem(testCase, 0, 0);
        compare(sheetTopLeft.y - page.contentItem.mapToItem(testCase, 0, 0).y + page.contentItem.y, sheet.y);
        const surface = sheet.background;
        verify(channelsNear(open.pixel(sheetTopLeft.x + sheet.width / 2, sheetTopLeft.y + sheet.height - 3),
                            surface.color, 3), "the card surface below the content");
        verify(channelsNear(open.pixel(sheetTopLeft.x + sheet.width / 2, sheetTopLeft.y + sheet.height / 2 + 10),
                            "#c04040", 3), "the content");
        compare(surface.radius, 5);

        sheet.close();
        tryCompare(sheet, "visible", false);
        tryVerify(() => channelsNear(pixelAt(content.x, content.y), contentColor, 2), 10000, "the dimming goes");
    }
}
