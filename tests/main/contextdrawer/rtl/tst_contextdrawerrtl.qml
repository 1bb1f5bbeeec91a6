import QtQuick
import QtTest
import org.halvex.torvane

// A right-to-left application: the context drawer moves to the left edge,
// opens there and keeps its overflow glyph.
TestCase {
    id: testCase

    name: "ContextDrawerRightToLeft"
    when: windowShown

    Component {
        id: windowComponent
        ApplicationWindow {
            width: 640
            height: 480
            contextDrawer: ContextDrawer {}
        }
    }

    Component {
        id: titlesPage
        Page {
            title: "Titles"
            globalToolBarStyle: ApplicationHeaderStyle.Titles
        }
    }

    Component {
        id: looseDrawer
        ContextDrawer {}
    }

    Component {
        id: actionComponent
        Action {}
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

    function cleanup() {
        TestSetup.setMobile(true);
    }

    function test_leftEdge_data() {
        return [
            { tag: "mobile", mobile: true },
            { tag: "desktop", mobile: false }
        ];
    }

    function test_leftEdge(data) {
        compare(Qt.application.layoutDirection, Qt.RightToLeft, "the runner was started with -reverse");
        TestSetup.setMobile(data.mobile);
        const window = createTemporaryObject(windowComponent, null);
        verify(window);
        tryVerify(() => window.visible && window.contentItem.parent.width === window.width);
        const drawer = window.contextDrawer;
        compare(drawer.edge, Qt.LeftEdge);
        window.pageStack.push(titlesPage);
        drawer.actions = [createTemporaryObject(actionComponent, testCase, { text: "One" })];
        verify(drawer.enabled);

        drawer.drawerOpen = true;
        tryCompare(drawer, "position", 1);
        tryVerify(() => !drawer.animating);
        compare(drawer.background.mapToItem(null, 0, 0).x, 0);
        verify(drawer.background.width < window.width);

        // Seen mirrored, the left edge is the trailing one: the overflow glyph.
        const loader = findItem(drawer.handle, item => item instanceof Loader);
        verify(loader);
        verify(String(loader.source).endsWith("templates/private/ContextIcon.qml"), String(loader.source));
    }

    function test_looseDrawer() {
        const drawer = createTemporaryObject(looseDrawer, testCase);
        compare(drawer.edge, Qt.LeftEdge);
    }
}
