import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.halvex.torvane

// Under the desktop style the main module registers the desktop header: a flat
// bar with a separator line where the styled header draws a shadow.
TestCase {
    id: testCase

    name: "DesktopApplicationHeader"
    width: 300
    height: 200
    visible: true
    when: windowShown

    Component {
        id: sceneComponent
        Rectangle {
            property alias header: header
            property alias row: row
            width: 300
            height: 200
            color: "white"

            PageRow {
                id: row
                anchors.fill: parent
            }

            AbstractApplicationHeader {
                id: header
                width: parent.width
                pageRow: row
                Item {
                    implicitHeight: 40
                }
            }
        }
    }

    // The row's own page headers and strip stay away: only this header is measured.
    Component {
        id: pageComponent
        Page {
            globalToolBarStyle: ApplicationHeaderStyle.None
        }
    }

    Component {
        id: controlsPage
        QQC2.Page {}
    }

    Component {
        id: toolBarHeader
        QQC2.ToolBar {}
    }

    function separatorOf(header) {
        const background = header.background;
        verify(background);
        for (let i = 0; i < background.children.length; ++i) {
            const child = background.children[i];
            if (child.Accessible.role === Accessible.Separator) {
                return child;
            }
        }
        return null;
    }

    function test_separatorInPlaceOfShadow() {
        const scene = createTemporaryObject(sceneComponent, testCase);
        tryCompare(scene.header, "height", 40);
        const separator = separatorOf(scene.header);
        verify(separator, "the desktop header draws a separator");
        compare(scene.header.background.children.length, 1);
        compare(separator.height, 1);
        // Along the bar's bottom edge while the header sits at the top.
        compare(separator.y, 39);
        scene.header.y = 10;
        compare(separator.y, 0);
        compare(separator.height, 1);

        waitForRendering(scene);
        scene.header.y = 0;
        waitForRendering(scene);
        const image = grabImage(scene);
        // The line differs from the bar above it.
        verify(!Qt.colorEqual(image.pixel(150, 39), image.pixel(150, 20)));
        compare(image.pixel(150, 38), image.pixel(150, 20));
    }

    function test_separatorVisibility_data() {
        return [
            { tag: "no page", page: false, visible: true },
            { tag: "page without header", page: true, visible: true },
            { tag: "tool bar header", page: true, toolBar: true, visible: false },
            { tag: "hidden tool bar header", page: true, toolBar: true, hidden: true, visible: true },
            { tag: "separator off", page: false, off: true, visible: false },
            // A current item that is not a page of the row's kind counts as no page.
            { tag: "Controls page with a tool bar header", page: true, controls: true, toolBar: true, visible: true },
        ];
    }

    function test_separatorVisibility(data) {
        const scene = createTemporaryObject(sceneComponent, testCase);
        if (data.page) {
            const page = scene.row.push(data.controls ? controlsPage : pageComponent);
            verify(page);
            if (data.toolBar) {
                page.header = toolBarHeader.createObject(page);
                page.header.visible = !data.hidden;
            }
            compare(scene.row.currentItem, page);
            compare(scene.header.page, data.controls ? null : page);
        }
        if (data.off) {
            scene.header.separatorVisible = false;
        }
        compare(separatorOf(scene.header).visible, data.visible);
    }

    // Not mobile: the bar fills the header and keeps its height after a drag.
    function test_fillsHeader() {
        TestSetup.setMobile(false);
        const scene = createTemporaryObject(sceneComponent, testCase);
        tryCompare(scene.header, "height", 40);
        scene.header.implicitHeight = 25;
        tryCompare(scene.header, "height", 25);
        compare(scene.header.paintedHeight, 24);
        compare(scene.header.background.height, 25);
        TestSetup.setMobile(true);
    }
}
