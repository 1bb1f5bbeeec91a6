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

    Component {
        id: unevenComponent
        ColumnLayout {
            property alias cards: cards
            property alias fixed: fixed
            CardsLayout {
                id: cards
                // One card asks for much more width than the other.
                AbstractCard { contentItem: Item { implicitWidth: 340; implicitHeight: 20 } }
                AbstractCard { contentItem: Item { implicitWidth: 40; implicitHeight: 20 } }
                AbstractCard { contentItem: Item { implicitWidth: 10; implicitHeight: 20 } }
                AbstractCard {
                    id: fixed
                    Layout.preferredWidth: 100
                    contentItem: Item { implicitHeight: 20 }
                }
            }
        }
    }

    // The columns share the width equally, whatever their cards ask for; a
    // card with a preferred width of its own keeps it.
    function test_equalColumns_data() {
        return [
            { tag: "wide", parentWidth: 1000, columns: 2 },
            { tag: "narrower than the preferred width", parentWidth: 600, columns: 2 },
        ];
    }

    function test_equalColumns(data) {
        const page = createTemporaryObject(unevenComponent, testCase, { width: data.parentWidth });
        const cards = page.cards;
        tryCompare(cards, "columns", data.columns);
        waitForItemPolished(cards);
        const first = cards.children[0];
        const second = cards.children[1];
        const third = cards.children[2];
        const share = (cards.width - cards.columnSpacing) / 2;
        tryVerify(() => Math.abs(first.width - second.width) < 1, 10000, first.width + " and " + second.width);
        fuzzyCompare(first.width, share, 1);
        fuzzyCompare(third.width, share, 1);
        compare(page.fixed.Layout.preferredWidth, 100);
        // A card added later takes its share as well.
        const added = createTemporaryObject(cardComponent, cards);
        tryVerify(() => Math.abs(added.width - share) < 1, 10000, "added card " + added.width);
    }

    Component {
        id: holderComponent
        Item {
            property alias cards: cards
            ColumnLayout {
                width: parent.width
                CardsLayout {
                    id: cards
                    AbstractCard { contentItem: Item { implicitHeight: 20 } }
                    AbstractCard { contentItem: Item { implicitHeight: 30 } }
                    AbstractCard { contentItem: Item { implicitHeight: 40 } }
                }
            }
        }
    }

    // Unbounded, undefined and negative widths, from the parent or on the
    // layout itself: a sane column count and finite sizes, no loop.
    function test_badSizes_data() {
        const rows = [];
        for (const value of [Infinity, -Infinity, NaN, -50]) {
            for (const maximumColumns of [2, 0]) {
                rows.push({ tag: "parent " + value + ", at most " + maximumColumns, parentWidth: value, width: undefined, maximumColumns: maximumColumns });
                rows.push({ tag: "layout " + value + ", at most " + maximumColumns, parentWidth: 800, width: value, maximumColumns: maximumColumns });
            }
        }
        return rows;
    }

    function test_badSizes(data) {
        failOnWarning(/Binding loop|polish/);
        const holder = createTemporaryObject(holderComponent, testCase, { width: data.parentWidth });
        const cards = holder.cards;
        cards.maximumColumns = data.maximumColumns;
        if (data.width !== undefined) {
            cards.width = data.width;
        }
        tryVerify(() => !isPolishScheduled(cards), 5000, "the layout settles");
        verify(Number.isInteger(cards.columns) && cards.columns >= 1, "columns " + cards.columns);
        verify(cards.columns <= Math.max(1, data.maximumColumns > 0 ? data.maximumColumns : cards.children.length), "columns " + cards.columns);
        verify(isFinite(cards.Layout.preferredWidth) && cards.Layout.preferredWidth >= 0, "preferred width " + cards.Layout.preferredWidth);
        for (let i = 0; i < cards.children.length; ++i) {
            const child = cards.children[i];
            verify(isFinite(child.Layout.preferredWidth), "card preferred width " + child.Layout.preferredWidth);
            verify(isFinite(child.width) && child.width >= 0, "card width " + child.width);
        }
    }
}
