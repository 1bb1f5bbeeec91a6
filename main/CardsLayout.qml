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

    // Columns for a width. Column widths below 1 count as 1, so that no width
    // divides by zero.
    function _columnsFor(availableWidth) {
        const bound = maximumColumns > 0 ? maximumColumns : Infinity;
        const narrowest = Math.max(1, minimumColumnWidth);
        const widest = Math.max(1, maximumColumnWidth);
        return Math.max(1, Math.min(bound, Math.floor(availableWidth / narrowest), Math.ceil(availableWidth / widest)));
    }

    columns: _columnsFor(width)
    rowSpacing: Units.largeSpacing
    columnSpacing: Units.largeSpacing

    // A starting width that breaks the loop between `columns` and a width that
    // depends on them; a parent layout replaces it.
    width: maximumColumnWidth * 2 + Units.largeSpacing

    Layout.preferredWidth: maximumColumnWidth * _columnsFor(parent ? parent.width : width)
                           + Units.largeSpacing * (columns - 1)
    Layout.maximumWidth: Layout.preferredWidth
    Layout.alignment: Qt.AlignHCenter

    // The cards of one row share the row's height.
    onChildrenChanged: {
        for (let i = 0; i < children.length; ++i) {
            children[i].Layout.fillHeight = true;
        }
    }

    Component.onCompleted: childrenChanged()
}
