import QtQuick
import QtQuick.Layouts
import org.halvex.torvane.platform

/*!
 * A grid of card columns, from one up to `maximumColumns`, chosen from the width
 * available: centred when the page is wide, a single column on a phone. Meant
 * for a few cards inside a ColumnLayout, which sizes it.
 */
GridLayout {
    id: root

    //! The layout never uses more columns; 0 or less sets no bound.
    property int maximumColumns: 2
    //! Once the layout is wider than this it moves to more columns.
    property int maximumColumnWidth: Units.gridUnit * 20
    property int minimumColumnWidth: Units.gridUnit * 12

    // A width the column rule can use: not a number or below 0 is 0.
    function _saneWidth(value) {
        return isNaN(value) || value < 0 ? 0 : value;
    }

    // Columns for a width. Column widths below 1 count as 1, so that no width
    // divides by zero; an unbounded count over an unbounded width is one
    // column per child.
    function _columnsFor(availableWidth) {
        const available = _saneWidth(availableWidth);
        const bound = maximumColumns > 0 ? maximumColumns : Infinity;
        const narrowest = Math.max(1, minimumColumnWidth);
        const widest = Math.max(1, maximumColumnWidth);
        const count = Math.max(1, Math.min(bound, Math.floor(available / narrowest), Math.ceil(available / widest)));
        return isFinite(count) ? count : Math.max(1, children.length);
    }

    // The width of one column: all columns share the layout's width equally,
    // whatever their cards would ask for.
    readonly property real _columnWidth: {
        const available = isFinite(width) ? _saneWidth(width) : Math.max(1, maximumColumnWidth) * columns;
        return Math.max(0, (available - columnSpacing * (columns - 1)) / columns);
    }

    columns: _columnsFor(width)
    rowSpacing: Units.largeSpacing
    columnSpacing: Units.largeSpacing

    // A starting width that breaks the loop between `columns` and a width that
    // depends on them; a parent layout replaces it.
    width: maximumColumnWidth * 2 + Units.largeSpacing

    Layout.preferredWidth: Math.max(0, maximumColumnWidth * _columnsFor(parent ? parent.width : width)
                                       + Units.largeSpacing * (columns - 1))
    Layout.maximumWidth: Layout.preferredWidth
    Layout.alignment: Qt.AlignHCenter

    // The children whose preferred width the layout sets: those that left it unset.
    property var _equalised: []

    // The cards of one row share the row's height.
    onChildrenChanged: {
        const equalised = [];
        for (let i = 0; i < children.length; ++i) {
            const child = children[i];
            child.Layout.fillHeight = true;
            // A child with a preferred width of its own keeps it; the others
            // take their columns' share, so that cards asking for more (a
            // long title) do not widen their column.
            if (_equalised.indexOf(child) >= 0 || child.Layout.preferredWidth < 0) {
                child.Layout.preferredWidth = Qt.binding(() => {
                    const span = Math.max(1, Math.min(root.columns, child.Layout.columnSpan));
                    return root._columnWidth * span + root.columnSpacing * (span - 1);
                });
                equalised.push(child);
            }
        }
        _equalised = equalised;
    }

    Component.onCompleted: childrenChanged()
}
