import QtQuick
import QtQuick.Layouts
import QtTest
import org.halvex.torvane

TestCase {
    id: testCase
    name: "CardsLayout"
    width: 1600
    height: 600
    visible: true
    when: windowShown

    Component {
        id: pageComponent
        ColumnLayout {
            property alias cards: cards
            CardsLayout {
                id: cards
                AbstractCard { contentItem: Item { implicitHeight: 20 } }
                AbstractCard { contentItem: Item { implicitHeight: 60 } }
                AbstractCard { contentItem: Item { implicitHeight: 40 } }
            }
        }
    }

    Component {
        id: standaloneComponent
        CardsLayout {}
    }

    Component {
        id: cardComponent
        AbstractCard { contentItem: Item { implicitHeight: 30 } }
    }

    // Default units: column widths 216 to 360, spacing 8.
    function test_columns_data() {
        return [
            { tag: "1000", parentWidth: 1000, maximumColumns: 2, columns: 2, width: 728 },
            { tag: "700", parentWidth: 700, maximumColumns: 2, columns: 2, width: 700 },
            { tag: "400", parentWidth: 400, maximumColumns: 2, columns: 1, width: 360 },
            { tag: "300", parentWidth: 300, maximumColumns: 2, columns: 1, width: 300 },
            { tag: "1200 with 3", parentWidth: 1200, maximumColumns: 3, columns: 3, width: 1096 },
            { tag: "1500 unbounded", parentWidth: 1500, maximumColumns: 0, columns: 5, width: 1500 },
            { tag: "100, narrower than a column", parentWidth: 100, maximumColumns: 2, columns: 1, width: 100 },
        ];
    }

    function test_columns(data) {
        const page = createTemporaryObject(pageComponent, testCase, { width: data.parentWidth });
        page.cards.maximumColumns = data.maximumColumns;
        tryCompare(page.cards, "columns", data.columns);
        tryCompare(page.cards, "width", data.width);
        // Centred in the parent.
        tryCompare(page.cards, "x", Math.round((data.parentWidth - data.width) / 2));
        compare(page.cards.Layout.maximumWidth, page.cards.Layout.preferredWidth);
    }

    function test_standaloneWidths_data() {
        return [
            { tag: "starting width", width: undefined, columns: 2 },
            { tag: "300 wide", width: 300, columns: 1 },
            { tag: "1500 wide, bound 2", width: 1500, columns: 2 },
        ];
    }

    function test_standaloneWidths(data) {
        const layout = createTemporaryObject(standaloneComponent, null);
        compare(layout.width, 2 * 360 + 8);
        if (data.width !== undefined) {
            layout.width = data.width;
        }
        compare(layout.columns, data.columns);
        // Without a parent the preferred width comes from its own width.
        compare(layout.Layout.preferredWidth, 360 * data.columns + 8 * (data.columns - 1));
    }

    function test_zeroColumnWidths() {
        const layout = createTemporaryObject(standaloneComponent, testCase);
        layout.width = 500;
        layout.minimumColumnWidth = 0;
        layout.maximumColumnWidth = 0;
        // Taken as 1: a column count, no NaN.
        compare(layout.columns, 2);
        verify(isFinite(layout.Layout.preferredWidth));
        layout.maximumColumns = 0;
        compare(layout.columns, 500);
    }

    function test_fillHeight() {
        const page = createTemporaryObject(pageComponent, testCase, { width: 1000 });
        for (let i = 0; i < 3; ++i) {
            verify(page.cards.children[i].Layout.fillHeight);
        }
        const late = createTemporaryObject(cardComponent, page.cards);
        verify(late.Layout.fillHeight);
        // The cards of one row share the row's height.
        tryCompare(page.cards.children[0], "height", page.cards.children[1].height);
        verify(page.cards.children[0].height > page.cards.children[0].implicitHeight);
    }
}
