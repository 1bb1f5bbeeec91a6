import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import QtTest
import org.halvex.torvane

// Where a sheet lives: the page it is declared in, the window's overlay after
// the deferred step, or the parent it was given.
TestCase {
    id: testCase
    name: "SheetParenting"
    width: 400
    height: 600
    visible: true
    when: windowShown

    // What this file's sheets get from applicationWindow().
    property var windowStub: null

    function applicationWindow() {
        return windowStub;
    }

    Item {
        id: overlayStandIn
        anchors.fill: parent
    }

    Item {
        id: otherParent
        width: 300
        height: 300
    }

    Component {
        id: pageWithSheet
        ScrollablePage {
            id: page
            property alias sheet: sheet
            property alias content: content
            property real headerHeight: 40
            property real sheetContentHeight: 100
            width: 300
            height: 500
            header: Rectangle {
                implicitHeight: page.headerHeight
                color: "steelblue"
            }
            QQC2.Label {
                text: "Page text"
            }
            OverlaySheet {
                id: sheet
                Rectangle {
                    id: content
                    implicitWidth: 120
                    implicitHeight: page.sheetContentHeight
                }
            }
        }
    }

    Component {
        id: bareSheet
        OverlaySheet {}
    }

    Component {
        id: windowComponent
        WindowFixture {}
    }

    Component {
        id: stackingPopup
        T.Popup {
            property alias sheet: sheet
            OverlayZStacking.layer: OverlayZStacking.Dialog
            z: OverlayZStacking.z
            width: 200
            height: 200
            contentItem: Item {
                OverlaySheet {
                    id: sheet
                }
            }
        }
    }

    function init() {
        windowStub = null;
        failOnWarning(/Binding loop/);
    }

    // The header bar: the title with its paddings, or the close button's room.
    function headerBarHeight(sheet) {
        const title = sheet.header ? sheet.header.implicitHeight : 0;
        return Math.max(title + 2 * Units.smallSpacing, Units.iconSizes.smallMedium) + 2 * Units.smallSpacing;
    }

    // Resolves once every call queued with Qt.callLater before it has run.
    function flushDeferred() {
        let done = false;
        Qt.callLater(() => {
            done = true;
        });
        tryVerify(() => done);
    }

    function test_declaredInScrollablePage_data() {
        // y: centred on the page, never above its content item nor above 54.
        return [
            { tag: "short content, centred", headerHeight: 40, contentHeight: 100 },
            { tag: "tall content, below the grid-unit minimum", headerHeight: 40, contentHeight: 2000 },
            { tag: "tall content, below the page header", headerHeight: 80, contentHeight: 2000 },
            { tag: "no header", headerHeight: 0, contentHeight: 2000 }
        ];
    }

    function test_declaredInScrollablePage(data) {
        const page = createTemporaryObject(pageWithSheet, testCase,
                                           { headerHeight: data.headerHeight, sheetContentHeight: data.contentHeight });
        verify(page);
        compare(page.sheet.parent, page);
        compare(page.contentItem.y, data.headerHeight);
        flushDeferred();
        compare(page.sheet.parent, page, "the deferred step keeps the page");
        const sheet = page.sheet;
        // A popup reports its position once it is shown.
        sheet.open();
        tryCompare(sheet, "opened", true);
        compare(sheet.width, 120);
        compare(sheet.x, Math.round(page.width / 2 - 60));
        const uncapped = data.contentHeight + 16 + headerBarHeight(sheet) + 8;
        const expectedY = Math.round(Math.max(data.headerHeight, page.height / 2 - uncapped / 2, 3 * Units.gridUnit));
        compare(sheet.y, expectedY);
        verify(sheet.y >= page.contentItem.y);
        verify(sheet.y >= 54);
        compare(sheet.height, Math.min(uncapped, page.height - expectedY));
        // Scene position: the popup lies over the page, below its header.
        const scene = sheet.contentItem.mapToItem(null, 0, 0);
        const pageScene = page.mapToItem(null, 0, 0);
        compare(scene.y - pageScene.y, expectedY);
    }

    function test_withoutParentTakesOverlay() {
        windowStub = { overlay: overlayStandIn };
        const sheet = createTemporaryObject(bareSheet, null);
        verify(sheet);
        compare(sheet.parent, null, "the step waits a turn of the event loop");
        tryCompare(sheet, "parent", overlayStandIn);
        compare(sheet.width, overlayStandIn.width);
    }

    function test_realWindowOverlay() {
        const window = createTemporaryObject(windowComponent, null);
        verify(window);
        const sheet = window.createSheet();
        verify(sheet);
        compare(sheet.parent, null);
        tryCompare(sheet, "parent", window.overlay);
        verify(window.overlay !== null);
        sheet.destroy();
    }

    function test_parentGivenBeforeTheStepStays_data() {
        return [
            { tag: "at creation", atCreation: true },
            { tag: "after creation", atCreation: false }
        ];
    }

    function test_parentGivenBeforeTheStepStays(data) {
        windowStub = { overlay: overlayStandIn };
        const sheet = data.atCreation ? createTemporaryObject(bareSheet, null, { parent: otherParent })
                                      : createTemporaryObject(bareSheet, null);
        if (!data.atCreation) {
            sheet.parent = otherParent;
        }
        flushDeferred();
        compare(sheet.parent, otherParent);
        compare(sheet.width, otherParent.width);
    }

    function test_deferredStepWithoutWindow_data() {
        return [
            { tag: "applicationWindow() returns null", stub: null },
            { tag: "window without overlay", stub: { overlay: null } }
        ];
    }

    function test_deferredStepWithoutWindow(data) {
        failOnWarning(/.+/);
        windowStub = data.stub;
        const sheet = createTemporaryObject(bareSheet, null);
        flushDeferred();
        compare(sheet.parent, null);
        // Nowhere to appear: no width, and no height without content.
        compare(sheet.implicitWidth, 0);
        compare(sheet.implicitHeight, 0);
    }

    // The step is dropped with a sheet destroyed before it runs: no error, no
    // access to the dead object (the sanitizers watch that).
    function test_destroyedBeforeTheStep() {
        failOnWarning(/.+/);
        windowStub = { overlay: overlayStandIn };
        const sheet = bareSheet.createObject(null);
        verify(sheet);
        sheet.destroy();
        flushDeferred();
        const before = overlayStandIn.children.length;
        flushDeferred();
        compare(overlayStandIn.children.length, before);
    }

    function test_zStacking() {
        const sheet = createTemporaryObject(bareSheet, testCase);
        compare(sheet.z, 200);
        const popup = createTemporaryObject(stackingPopup, testCase);
        popup.open();
        tryCompare(popup, "opened", true);
        compare(popup.z, 300);
        compare(popup.sheet.z, 301, "one above the popup that contains it");
    }
}
