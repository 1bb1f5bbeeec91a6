import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtTest
import org.halvex.torvane
import org.halvex.torvane.templates as TT

// Page headers and the footer tool bar as pages in an application window
// load them: the title's width, presses on the header, the footer's slide
// with the window controls, and one header per pushed page.
Item {
    id: stage

    width: 600
    height: 400

    property QtObject currentWindow: null

    function applicationWindow() {
        return currentWindow;
    }

    Component {
        id: windowComponent
        ApplicationWindow {
            width: 800
            height: 500
        }
    }

    Component {
        id: actionComponent
        Action {
            icon.name: "document-save"
        }
    }

    Component {
        id: pageComponent
        Page {
            title: "Page"
        }
    }

    // A title that asks for the whole width.
    Component {
        id: wideTitle
        Item {
            Layout.fillWidth: true
            implicitWidth: 40
            implicitHeight: 20
        }
    }

    // The page a header is made for, and what lies below the header.
    Page {
        id: headerPage

        title: "Fake"
        titleDelegate: wideTitle
        // What lies below reaches up under the header.
        padding: 0
        width: 500
        height: 300

        MouseArea {
            id: below
            anchors.fill: parent
            property int presses: 0
            onPressed: ++presses
        }
    }

    TestCase {
        id: testCase

        name: "PageHeaders"
        when: windowShown

        readonly property Component toolBarHeader: Qt.createComponent("qrc:/qt/qml/org/halvex/torvane/private/globaltoolbar/ToolBarPageHeader.qml")

        function cleanup() {
            stage.currentWindow = null;
            headerPage.actions = [];
            TestSetup.setMobile(true);
        }

        function makeWindow(mobile) {
            TestSetup.setMobile(mobile);
            const window = createTemporaryObject(windowComponent, null);
            verify(window);
            tryVerify(() => window.visible);
            stage.currentWindow = window;
            return window;
        }

        function findItem(item, test) {
            if (!item) {
                return null;
            }
            if (test(item)) {
                return item;
            }
            const children = item.children || [];
            for (let i = 0; i < children.length; ++i) {
                const found = findItem(children[i], test);
                if (found) {
                    return found;
                }
            }
            return null;
        }

        function makeHeader(actionCount) {
            compare(toolBarHeader.status, Component.Ready, toolBarHeader.errorString());
            const actions = [];
            for (let i = 0; i < actionCount; ++i) {
                actions.push(createTemporaryObject(actionComponent, testCase, { text: "Action " + i }));
            }
            headerPage.actions = actions;
            const header = createTemporaryObject(toolBarHeader, headerPage, { page: headerPage, width: headerPage.width });
            verify(header);
            return header;
        }

        function test_titleWidth_data() {
            return [
                { tag: "without actions", actions: 0, toolBar: false },
                { tag: "with actions", actions: 2, toolBar: true }
            ];
        }

        function test_titleWidth(data) {
            const header = makeHeader(data.actions);
            const title = findItem(header, item => item instanceof Loader && item.sourceComponent === wideTitle);
            const bar = findItem(header, item => item instanceof ActionToolBar);
            verify(title && bar);
            compare(bar.visible, data.toolBar);
            const layout = title.parent;
            waitForItemPolished(layout);
            if (data.toolBar) {
                tryVerify(() => bar.visibleWidth > 0, 5000, "the actions are shown");
                verify(title.width < layout.width - bar.visibleWidth);
            } else {
                compare(title.width, layout.width, "the title takes the whole width");
            }
        }

        // Actions given to a page after its header is made bring the tool
        // bar in, and taking them away gives the title the width back.
        function test_actionsComeAndGo() {
            const header = makeHeader(0);
            const title = findItem(header, item => item instanceof Loader && item.sourceComponent === wideTitle);
            const layout = title.parent;
            const bar = findItem(header, item => item instanceof ActionToolBar);
            compare(bar.visible, false);
            const plainHeight = header.implicitHeight;
            waitForItemPolished(layout);
            compare(title.width, layout.width);

            headerPage.actions = [createTemporaryObject(actionComponent, testCase, { text: "Late" })];
            tryCompare(bar, "visible", true);
            tryVerify(() => bar.visibleWidth > 0, 5000, "the action is shown");
            tryVerify(() => title.width < layout.width - bar.visibleWidth);
            tryVerify(() => findItem(bar, item => item instanceof QQC2.ToolButton && item.visible && item.text === "Late") !== null,
                      5000, "the action's button");
            verify(header.implicitHeight >= plainHeight);

            headerPage.actions = [];
            tryCompare(title, "width", layout.width);
            compare(bar.visible, false, "the tool bar hides with the actions");
            compare(header.implicitHeight, plainHeight);
        }

        function test_pressOnEmptySpace() {
            const header = makeHeader(1);
            const bar = findItem(header, item => item instanceof ActionToolBar);
            let button = null;
            tryVerify(() => {
                button = findItem(bar, item => item instanceof QQC2.ToolButton && item.visible && item.text === "Action 0");
                return button !== null;
            }, 5000);
            let triggered = 0;
            headerPage.actions[0].triggered.connect(() => ++triggered);
            below.presses = 0;
            stage.forceActiveFocus();
            verify(!headerPage.activeFocus);

            // Empty space of the header: the page gets the focus, the press goes on below.
            mouseClick(header, header.leftPadding + 5, header.height / 2);
            verify(headerPage.activeFocus, "the page has the focus");
            compare(below.presses, 1, "the press reached what lies below");

            mouseClick(button);
            compare(triggered, 1, "a press on a button goes to the button");
            compare(below.presses, 1);
        }

        function test_footerFollowsTheControls() {
            const window = makeWindow(true);
            const page = window.pageStack.push(pageComponent, {
                actions: [createTemporaryObject(actionComponent, testCase, { text: "Save" })]
            });
            const loader = page.ColumnView.globalFooter;
            tryVerify(() => loader.item !== null, 5000, "a phone's page with actions has a footer");
            const footer = loader.item;
            verify(footer.toString().indexOf("ToolBarPageFooter") >= 0);
            tryVerify(() => footer.implicitHeight > 0);
            const full = footer.implicitHeight;
            compare(footer.height, full);

            const heights = [];
            const record = () => heights.push(footer.height);
            footer.heightChanged.connect(record);
            window.controlsVisible = false;
            tryCompare(footer, "height", 0, 10000);
            verify(heights.some(h => h > 0 && h < full), "it slides rather than jumps");

            window.controlsVisible = true;
            tryCompare(footer, "height", full, 10000);
            footer.heightChanged.disconnect(record);

            // Shown again, it follows its implicit height as before.
            footer.implicitHeight = full + 20;
            compare(footer.height, full + 20);
        }

        function test_onePagePerHeader_data() {
            return [
                { tag: "one page", pages: 1 },
                { tag: "three pages", pages: 3 }
            ];
        }

        function test_onePagePerHeader(data) {
            const window = makeWindow(false);
            compare(window.pageStack.globalToolBar.actualStyle, ApplicationHeaderStyle.ToolBar);
            waitForItemPolished(window.pageStack);
            // Every header joins the size group once, when it is made.
            const before = TT.AppHeaderSizeGroup.items.length;
            for (let i = 0; i < data.pages; ++i) {
                const page = window.pageStack.push(pageComponent, { title: "Page " + i });
                verify(String(page.globalToolBarItem).indexOf("ToolBarPageHeader") >= 0);
            }
            waitForItemPolished(window.pageStack);
            compare(TT.AppHeaderSizeGroup.items.length - before, data.pages);
        }
    }
}
