import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.halvex.torvane
import org.halvex.torvane.templates as TT

// The application header hiding as a finger drags the current page, settling,
// following the page and the window controls, and sharing one height.
TestCase {
    id: testCase

    name: "ApplicationHeader"
    width: 400
    height: 600
    visible: true
    when: windowShown

    // A page whose scrolling drives the header: a flickable much taller than the view.
    Component {
        id: scrollPage
        Page {
            property alias content: content

            // The row's own page headers and strip stay away: only this header is measured.
            globalToolBarStyle: ApplicationHeaderStyle.None
            flickable: flick

            Flickable {
                id: flick
                anchors.fill: parent
                contentHeight: content.height
                Rectangle {
                    id: content
                    width: flick.width
                    height: 2000
                    color: "lightsteelblue"
                }
            }
        }
    }

    // The same page built on the Controls page: not a page of the row's kind.
    Component {
        id: controlsPage
        QQC2.Page {
            property Flickable flickable: flick
            Flickable {
                id: flick
                anchors.fill: parent
                contentHeight: 2000
            }
        }
    }

    Component {
        id: sceneComponent

        Item {
            property alias header: header
            property alias row: row
            readonly property Item page: row.depth > 0 ? row.get(0) : null
            readonly property Item secondPage: row.depth > 1 ? row.get(1) : null
            readonly property Flickable flick: page ? page.flickable : null
            readonly property Item content: page ? page.content : null

            width: testCase.width
            height: testCase.height

            PageRow {
                id: row
                anchors.fill: parent
            }

            AbstractApplicationHeader {
                id: header
                width: parent.width
                pageRow: row
                Item {
                    implicitWidth: 10
                    implicitHeight: 40
                }
            }
        }
    }

    Component {
        id: plainHeader
        TT.AbstractApplicationHeader {
            property alias bar: bar
            width: 100
            Rectangle {
                id: bar
                implicitWidth: 10
                implicitHeight: 30
            }
        }
    }

    Component {
        id: emptyHeader
        TT.AbstractApplicationHeader {}
    }

    Component {
        id: shadowScene
        Rectangle {
            width: 20
            height: 120
            color: "white"
        }
    }

    SignalSpy {
        id: settleSpy
        signalName: "triggered"
    }

    function init() {
        TestSetup.setMobile(true);
    }

    function cleanup() {
        TestSetup.setMobile(true);
    }

    // A scene whose row holds two pages, the first one current, in the
    // breadcrumb style with hiding on touch scrolling.
    function createScene() {
        const scene = createTemporaryObject(sceneComponent, testCase);
        verify(scene);
        verify(scene.row.push(scrollPage));
        verify(scene.row.push(scrollPage));
        scene.row.currentIndex = 0;
        scene.row.globalToolBar.style = ApplicationHeaderStyle.Breadcrumb;
        scene.row.globalToolBar.hideWhenTouchScrolling = true;
        verify(scene.page && scene.secondPage);
        compare(scene.header.page, scene.page);
        compare(scene.header.preferredHeight, 40);
        tryCompare(scene.header, "height", 40);
        // The column view lays its columns out on its next polish, and
        // scrolls back to the first page.
        tryVerify(() => scene.page.width > 0 && scene.page.height > 0);
        tryVerify(() => !scene.row.columnView.moving && scene.row.columnView.contentX === 0);
        return scene;
    }

    // Drags vertically with a real touch point in the middle of the page, by
    // each step in turn, and lifts the finger.
    function drag(steps, x = testCase.width / 2) {
        let y = 300;
        const touch = touchEvent(testCase);
        touch.press(0, testCase, x, y).commit();
        for (const step of steps) {
            y += step;
            touch.move(0, testCase, x, y).commit();
        }
        touch.release(0, testCase, x, y).commit();
    }

    // The settle timer has fired and the height animation finished.
    function waitSettled(header, expected) {
        tryCompare(header, "implicitHeight", expected, 10000);
        tryCompare(header, "height", expected);
    }

    function test_settlesAfterDrag_data() {
        return [
            // Half the height or less hides the bar, more brings it back.
            { tag: "exactly half", steps: [-20], during: 20, settled: 0 },
            { tag: "more than half left", steps: [-19], during: 21, settled: 40 },
            { tag: "in steps", steps: [-5, -10, -10], during: 15, settled: 0 },
            { tag: "back down", steps: [-30, 25], during: 35, settled: 40 },
            { tag: "clamped to nothing", steps: [-200], during: 0, settled: 0 },
        ];
    }

    function test_settlesAfterDrag(data) {
        const scene = createScene();
        drag(data.steps);
        compare(scene.header.implicitHeight, data.during);
        waitSettled(scene.header, data.settled);
        compare(scene.header.opacity, data.settled > 0 ? 1 : 0);
    }

    // A drag right after a page change takes over from the animation that runs.
    function test_dragDuringAnimation() {
        const scene = createScene();
        const animation = findChild(scene.header, "heightAnim");
        scene.row.currentIndex = 1;
        scene.row.currentIndex = 0;
        verify(animation.running);
        drag([-30]);
        verify(!animation.running);
        compare(scene.header.implicitHeight, 10);
        waitSettled(scene.header, 0);
    }

    function test_slidesOutOnMobile() {
        const scene = createScene();
        const touch = touchEvent(testCase);
        touch.press(0, testCase, 200, 300).commit();
        touch.move(0, testCase, 200, 270).commit();
        // The bar keeps its full height and slides out past the top edge.
        compare(scene.header.height, 10);
        compare(scene.header.paintedHeight, 9);
        touch.release(0, testCase, 200, 270).commit();
        waitSettled(scene.header, 0);
    }

    // Only a partly shown header claims the movement.
    function test_claimsOnlyWhilePartlyShown() {
        const scene = createScene();
        const claims = [];
        // A move can be offered twice, the second time with nothing left to move.
        scene.page.ColumnView.scrollIntention.connect(event => {
            if (event.delta.y !== 0) {
                claims.push(event.accepted);
            }
        });
        const touch = touchEvent(testCase);
        touch.press(0, testCase, 200, 300).commit();
        touch.move(0, testCase, 200, 290).commit();
        touch.move(0, testCase, 200, 200).commit();
        touch.move(0, testCase, 200, 195).commit();
        touch.release(0, testCase, 200, 195).commit();
        // The header's handler runs first, so each connection sees its verdict.
        compare(claims, [true, false, false]);
        waitSettled(scene.header, 0);
    }

    function test_ignoredDrags_data() {
        return [
            { tag: "content fits", fits: true },
            { tag: "titles style", style: ApplicationHeaderStyle.Titles },
            { tag: "tool bar style", style: ApplicationHeaderStyle.ToolBar },
            { tag: "no hiding", hide: false },
            { tag: "no flickable", noFlickable: true },
            // A current item that is not a page of the row's kind counts as no page.
            { tag: "Controls page", controlsPage: true },
        ];
    }

    function test_ignoredDrags(data) {
        const scene = createScene();
        if (data.fits) {
            scene.content.height = 100;
        }
        if (data.style !== undefined) {
            scene.row.globalToolBar.style = data.style;
            compare(scene.row.globalToolBar.actualStyle, data.style);
        }
        if (data.hide === false) {
            scene.row.globalToolBar.hideWhenTouchScrolling = false;
        }
        if (data.noFlickable) {
            scene.page.flickable = null;
        }
        let current = scene.page;
        let x = testCase.width / 2;
        if (data.controlsPage) {
            // Side by side with the first page, which keeps the row's strip
            // away: a Controls page has no toolbar style of its own.
            scene.row.defaultColumnWidth = scene.row.width / 2;
            scene.row.pop(scene.page);
            current = scene.row.push(controlsPage);
            verify(current);
            verify(scene.row.wideMode);
            compare(scene.row.currentItem, current);
            compare(scene.header.page, null);
            tryVerify(() => !scene.row.columnView.moving && current.width === scene.row.width / 2);
            x = current.mapToItem(testCase, current.width / 2, 0).x;
            tryCompare(scene.header, "implicitHeight", 40);
        }
        let claimed = false;
        current.ColumnView.scrollIntention.connect(event => claimed = claimed || event.accepted);
        drag([-15, -15], x);
        compare(scene.row.currentItem, current);
        compare(scene.header.implicitHeight, 40);
        compare(scene.header.height, 40);
        verify(!claimed);
    }

    // Outside a phone layout the bar stays where the finger left it.
    function test_keepsDraggedHeight_data() {
        return [
            { tag: "desktop", mobile: false, wide: false },
            { tag: "wide mode", mobile: true, wide: true },
        ];
    }

    function test_keepsDraggedHeight(data) {
        TestSetup.setMobile(data.mobile);
        const scene = createScene();
        if (data.wide) {
            // Two columns side by side: the finger on the first one.
            scene.row.defaultColumnWidth = scene.row.width / 2;
            verify(scene.row.wideMode);
            tryVerify(() => !scene.row.columnView.moving && scene.page.width === scene.row.width / 2);
        }
        drag([-25], scene.page.mapToItem(testCase, scene.page.width / 2, 0).x);
        compare(scene.header.page, scene.page);
        compare(scene.header.implicitHeight, 15);
        // The settle timer fires and leaves the height alone.
        settleSpy.target = findChild(scene.header, "slideResetTimer");
        settleSpy.wait(2000);
        compare(scene.header.implicitHeight, 15);
        compare(scene.header.height, 15);
        // A new current page brings it back.
        scene.row.currentIndex = 1;
        waitSettled(scene.header, 40);
    }

    function test_followsContent() {
        const header = createTemporaryObject(plainHeader, testCase);
        compare(header.preferredHeight, 30);
        tryCompare(header, "height", 30);
        header.topPadding = 4;
        header.bottomPadding = 6;
        compare(header.preferredHeight, 40);
        compare(header.implicitHeight, 40);
        tryCompare(header, "height", 40);
        header.bar.implicitHeight = 20.6;
        compare(header.preferredHeight, 30);
        tryCompare(header, "height", 30);
        // Content is centred between the paddings.
        const centre = header.bar.mapToItem(header, 0, 0).y + header.bar.height / 2;
        fuzzyCompare(centre, 4 + (30 - 10) / 2, 0.01);
        compare(createTemporaryObject(emptyHeader, testCase).preferredHeight, 0);
    }

    function test_sharesTallestHeight() {
        const first = createTemporaryObject(plainHeader, testCase);
        const second = plainHeader.createObject(testCase);
        second.bar.implicitHeight = 50;
        tryCompare(first, "height", 50);
        compare(second.height, 50);
        first.bar.implicitHeight = 60;
        tryCompare(second, "height", 60);
        first.bar.implicitHeight = 30;
        tryCompare(first, "height", 50);
        // The taller one goes: the other shrinks back to its own height.
        second.destroy();
        tryCompare(first, "height", 30);
    }

    // The window's controls flag hides and shows the header, and while hidden
    // nothing brings it back.
    function test_followsWindowControls() {
        const scene = createScene();
        const window = createTemporaryQmlObject("import QtQml; QtObject { property bool controlsVisible: true; property bool wideScreen: false }", testCase);
        scene.header.__appWindow = window;
        window.controlsVisible = false;
        waitSettled(scene.header, 0);
        // A new page and a new preferred height each run the animation, to 0.
        const animation = findChild(scene.header, "heightAnim");
        scene.row.currentIndex = 1;
        verify(animation.running);
        tryCompare(animation, "running", false);
        scene.header.topPadding = 2;
        compare(scene.header.preferredHeight, 42);
        scene.row.currentIndex = 0;
        tryCompare(animation, "running", false);
        compare(scene.header.implicitHeight, 0);
        compare(scene.header.height, 0);
        window.controlsVisible = true;
        waitSettled(scene.header, 42);
    }

    Component {
        id: toolBarComponent
        QQC2.ToolBar {}
    }

    // The styled header draws its shadow on the content below it, and leaves
    // it out while the page shows a tool bar of its own.
    function test_styledHeaderShadow() {
        const scene = createScene();
        const background = scene.header.background;
        verify(background);
        compare(background.color, scene.header.Theme.backgroundColor);
        let shadow = null;
        for (let i = 0; i < background.children.length; ++i) {
            if (background.children[i].edge !== undefined) {
                shadow = background.children[i];
            }
        }
        verify(shadow, "the background holds an edge shadow");
        compare(shadow.edge, Qt.TopEdge);
        compare(shadow.y, background.height);
        compare(shadow.width, background.width);
        compare(shadow.opacity, 1);

        // Drawn: just below the bar the content is darker than further down.
        waitForRendering(scene);
        const image = grabImage(scene);
        const x = scene.width / 2;
        const below = image.pixel(x, 40);
        const clear = image.pixel(x, 60);
        verify(below.r < clear.r, "below " + below + " clear " + clear);

        scene.page.header = toolBarComponent.createObject(scene.page);
        tryCompare(shadow, "opacity", 0);
        scene.page.header = null;
        tryCompare(shadow, "opacity", 1);
        scene.header.separatorVisible = false;
        verify(!shadow.visible);
    }

    function test_rightEdgeShadow() {
        const scene = createTemporaryObject(shadowScene, testCase);
        // An internal type of the main module, reached by its file.
        const component = Qt.createComponent("qrc:/qt/qml/org/halvex/torvane/private/EdgeShadow.qml");
        compare(component.status, Component.Ready, component.errorString());
        const shadow = component.createObject(scene, { x: 8, y: 10, width: 4, height: 100, edge: Qt.RightEdge });
        verify(shadow);
        const rect = shadow.children[0];
        compare(rect.width, 100);
        compare(rect.height, 4);
        compare(rect.rotation, 90);
        compare(rect.x, (4 - 100) / 2);
        compare(rect.y, (100 - 4) / 2);
        waitForRendering(scene);
        const image = grabImage(scene);
        // Darkest along the right side of the shadow, fading to the left;
        // nothing outside its 4 pixel width.
        const y = 60;
        const right = image.pixel(11, y);
        const left = image.pixel(8, y);
        // 0.25 black at the edge, 0.1 at a fifth of the way.
        verify(right.r < 0.92 && right.r > 0.7, "right " + right);
        verify(left.r > right.r, "left " + left + " right " + right);
        compare(image.pixel(12, y).r, 1);
        compare(image.pixel(7, y).r, 1);
        verify(left.r > 0.97, "left " + left);
    }
}
