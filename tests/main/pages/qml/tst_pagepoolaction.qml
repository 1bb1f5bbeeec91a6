import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.halvex.torvane

TestCase {
    id: testCase
    name: "PagePoolAction"
    width: 400
    height: 400
    visible: true
    when: windowShown

    // A pool deletes none of its pages: each test's pools let go of theirs
    // (those still shown go once their row does).
    property var pools: []

    function sceneFrom(component) {
        const s = createTemporaryObject(component, testCase)
        if (s && s.pool)
            pools.push(s.pool)
        return s
    }

    function cleanup() {
        for (const pool of pools) {
            if (pool)
                pool.clear()
        }
        pools = []
    }

    Component {
        id: scene
        Item {
            property alias row: row
            property alias pool: pool
            property alias a: a
            property alias b: b
            property alias layerAction: layer
            anchors.fill: parent

            RowFixture {
                id: row
                anchors.fill: parent
            }
            PagePool {
                id: pool
            }
            PagePoolAction {
                id: a
                page: "pages/PageA.qml"
                pagePool: pool
                pageStack: row
            }
            PagePoolAction {
                id: b
                page: "pages/PageB.qml"
                pagePool: pool
                pageStack: row
            }
            PagePoolAction {
                id: layer
                page: "pages/PageC.qml"
                pagePool: pool
                pageStack: row
                useLayers: true
            }
        }
    }

    Component {
        id: realScene
        Item {
            property alias row: row
            property alias pool: pool
            property alias a: a
            property alias b: b
            property alias layerAction: layer
            anchors.fill: parent

            PageRow {
                id: row
                anchors.fill: parent
            }
            PagePool {
                id: pool
            }
            PagePoolAction {
                id: a
                page: "pages/PageA.qml"
                pagePool: pool
                pageStack: row
            }
            PagePoolAction {
                id: b
                page: "pages/PageB.qml"
                pagePool: pool
                pageStack: row
            }
            PagePoolAction {
                id: layer
                page: "pages/PageC.qml"
                pagePool: pool
                pageStack: row
                useLayers: true
            }
        }
    }

    Component {
        id: plainPage
        QQC2.Page {
            title: "plain"
        }
    }

    // The fixture row and the real page row behave alike for the action.
    function rows() {
        return [
            { tag: "row fixture", scene: scene },
            { tag: "page row", scene: realScene }
        ];
    }

    function titles(row) {
        const result = [];
        for (let i = 0; i < row.depth; ++i) {
            result.push(row.get(i).title);
        }
        return result;
    }

    function test_exclusiveEntries_data() {
        return rows();
    }

    function test_exclusiveEntries(data) {
        const s = sceneFrom(data.scene);
        s.a.trigger();
        compare(titles(s.row), ["A"]);
        verify(s.a.checked);
        verify(!s.b.checked);
        compare(s.a.pageItem(), s.row.currentItem);

        s.b.trigger();
        compare(titles(s.row), ["B"]);
        verify(s.b.checked);
        verify(!s.a.checked);
        // Both pages stay in the pool: A comes back as the same item.
        const pageA = s.a.pageItem();
        verify(pageA);
        s.a.trigger();
        compare(s.row.currentItem, pageA);
        verify(s.a.checked && !s.b.checked);
    }

    function test_currentPageAgain_data() {
        return rows();
    }

    function test_currentPageAgain(data) {
        const s = sceneFrom(data.scene);
        s.a.trigger();
        const page = s.row.currentItem;
        const spy = createTemporaryObject(spyComponent, testCase, { target: s.row, signalName: "currentItemChanged" });
        s.a.trigger();
        compare(spy.count, 0);
        compare(s.row.currentItem, page);
        compare(s.row.depth, 1);
        verify(s.a.checked);
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function test_basePage_data() {
        return rows();
    }

    function test_basePage(data) {
        const s = sceneFrom(data.scene);
        const first = createTemporaryObject(plainPage, testCase, { title: "first" });
        const second = createTemporaryObject(plainPage, testCase, { title: "second" });
        s.row.push(first);
        s.row.push(second);
        s.b.basePage = first;
        s.b.trigger();
        compare(titles(s.row), ["first", "B"]);
        verify(s.b.checked);
    }

    function test_layers_data() {
        return rows();
    }

    function test_layers(data) {
        const s = sceneFrom(data.scene);
        s.a.trigger();
        s.layerAction.trigger();
        compare(s.row.layers.depth, 2);
        compare(s.row.layers.currentItem.title, "C");
        verify(s.layerAction.checked);
        // The row stays under the layer, and its entry is still checked.
        compare(titles(s.row), ["A"]);

        // Showing another page in the row takes the layer away.
        s.b.trigger();
        compare(s.row.layers.depth, 1);
        verify(!s.layerAction.checked);

        // With layers above it, the layer's page comes back to the top.
        s.layerAction.trigger();
        const pageC = s.row.layers.currentItem;
        s.row.layers.push(createTemporaryObject(plainPage, testCase, { title: "over" }));
        s.row.layers.push(createTemporaryObject(plainPage, testCase, { title: "over again" }));
        compare(s.row.layers.depth, 4);
        s.layerAction.trigger();
        tryCompare(s.row.layers, "busy", false);
        compare(s.row.layers.depth, 2);
        compare(s.row.layers.currentItem, pageC);
        verify(s.layerAction.checked);
    }

    function test_rowEntryClearsLayers_data() {
        return rows();
    }

    function test_rowEntryClearsLayers(data) {
        const s = sceneFrom(data.scene);
        s.a.trigger();
        s.layerAction.trigger();
        compare(s.row.layers.depth, 2);
        // The row's own page is in the row: its entry takes the layers away.
        s.a.trigger();
        tryCompare(s.row.layers, "busy", false);
        compare(s.row.layers.depth, 1);
        verify(s.a.checked);
    }

    function test_initialProperties_data() {
        return [
            { tag: "map", value: { extra: "given" }, extra: "given", warning: false },
            { tag: "number", value: 5, extra: "", warning: true },
            { tag: "text", value: "extra", extra: "", warning: true },
            { tag: "unset", value: undefined, extra: "none", warning: false }
        ];
    }

    function test_initialProperties(data) {
        const s = sceneFrom(scene);
        s.a.initialProperties = data.value;
        if (data.warning) {
            ignoreWarning("initialProperties must be of type object");
        }
        s.a.trigger();
        if (data.warning) {
            compare(s.row.depth, 0);
            compare(s.a.pageItem(), null);
        } else {
            compare(s.row.currentItem.extra, data.extra);
        }
    }

    function test_missingPieces_data() {
        return [
            { tag: "no page", page: "", pool: true, stack: true },
            { tag: "no pool", page: "pages/PageA.qml", pool: false, stack: true },
            { tag: "no stack", page: "pages/PageA.qml", pool: true, stack: false }
        ];
    }

    function test_missingPieces(data) {
        const s = sceneFrom(scene);
        s.a.page = data.page;
        if (!data.pool) {
            s.a.pagePool = null;
        }
        if (!data.stack) {
            s.a.pageStack = null;
        }
        s.a.trigger();
        compare(s.row.depth, 0);
        compare(s.pool.items.length, 0);
    }

    Component {
        id: plainStackScene
        Item {
            property alias stack: stack
            property alias pool: pool
            property alias a: a
            property alias b: b
            anchors.fill: parent
            QQC2.StackView {
                id: stack
                anchors.fill: parent
            }
            PagePool {
                id: pool
            }
            PagePoolAction {
                id: a
                page: "pages/PageA.qml"
                pagePool: pool
                pageStack: stack
            }
            PagePoolAction {
                id: b
                page: "pages/PageB.qml"
                pagePool: pool
                pageStack: stack
            }
        }
    }

    // A plain StackView has no column view: the action finds its page with find().
    function test_plainStackView() {
        const s = sceneFrom(plainStackScene);
        s.a.trigger();
        compare(s.stack.depth, 1);
        compare(s.stack.currentItem.title, "A");
        verify(s.a.stackContainsPage());
        verify(s.a.checked);
        s.b.trigger();
        compare(s.stack.depth, 1);
        compare(s.stack.currentItem.title, "B");
        verify(!s.a.stackContainsPage());
        verify(s.b.checked && !s.a.checked);
    }
}
