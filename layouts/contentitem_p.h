#pragma once

#include "columnview.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QQuickItem>

#include <utility>
#include <vector>

class ColumnViewAttached;
class QPropertyAnimation;

/*!
 * The item inside a ColumnView that holds the columns: sizes and places them
 * side by side, keeps pinned columns at the view's edges, places the global
 * headers and footers, keeps the separators, tracks which columns are in the
 * viewport, and scrolls itself, either at once within bounds or by a slide
 * that ends on a column edge.
 *
 * Not a QML type: QML reaches it as `ColumnView.contentItem`.
 */
class ContentItem : public QQuickItem
{
    Q_OBJECT

public:
    explicit ContentItem(ColumnView *parent);
    ~ContentItem() override;

    // Sizes and places the columns, headers, footers and separators from the
    // first one whose place may have changed, then moves or slides to the
    // anchor column.
    void layoutItems();
    // The next layout pass places the columns again from layout position
    // from on (everything for 0).
    void invalidateLayout(int from = 0);
    // As invalidateLayout(), and polishes the view.
    void requestLayout(int from = 0);
    // The same from a column on.
    void invalidateLayoutFor(QQuickItem *column);
    void requestLayoutFor(QQuickItem *column);
    // The column list changed other than by an insertion: no column may be
    // where the last pass left it.
    void columnsReordered();
    // A column was inserted at position: the ones before it keep their places.
    void columnInserted(int position);
    qreal childWidth(QQuickItem *child, ColumnViewAttached *attached) const;

    // Sets the content x at once, clamped to the content and rounded.
    void setBoundedX(qreal x);
    // Slides the content x to the clamped, rounded target.
    void animateX(qreal x);
    // Chooses the anchor column from the current position and slides to it.
    void snapToItem();

    void updateVisibleItems();
    void forgetItem(QQuickItem *item);
    // Drops a destroyed column without touching it.
    void forgetDestroyed(QObject *object);

    QQuickItem *ensureLeadingSeparator(QQuickItem *item);
    QQuickItem *ensureTrailingSeparator(QQuickItem *item);

    void connectHeader(QQuickItem *column, QQuickItem *oldHeader, QQuickItem *newHeader);
    void connectFooter(QQuickItem *column, QQuickItem *oldFooter, QQuickItem *newFooter);

    // Starts following a repeater's model so that reordering it reorders the
    // columns.
    void trackRepeater(QObject *repeater);

    // Connects an attached object's header and footer changes.
    void watchAttached(ColumnViewAttached *attached);

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private Q_SLOTS:
    void syncItemsOrder();
    void updateRepeaterModel();

private:
    friend class ColumnView;

    void repositionPinnedItems();
    // Follows a move of the content: the pinned columns, and the separators
    // of the columns whose edges the move crossed.
    void contentMoved();
    // Tells the leading separators of a column, its header and its footer
    // where they stand against the view's edges.
    void updateColumnEdges(QQuickItem *column, ColumnViewAttached *attached);
    void updateEdges(QQuickItem *item);
    // The layout position of a column, 0 when it is not known cheaply.
    int layoutPositionOf(QQuickItem *column) const;
    void globalItemChanged();
    void setInViewport(QQuickItem *item, bool inViewport);
    static void setCulled(QQuickItem *column, ColumnViewAttached *attached, bool culled);
    void scanVisibleItems(QList<QQuickItem *> &newItems);
    // Left edge of a pinned column of width at running x sum: stuck to the
    // leading edge when scrolled past it, held inside the trailing edge.
    qreal pinnedX(qreal sum, qreal width) const;
    void accountPinnedSpace(qreal sum, qreal columnWidth, qreal fullWidth);
    qreal trailingSeparatorWidth(QQuickItem *item);
    QQuickItem *createSeparator(QQmlComponent *component, QQuickItem *item, bool leading);
    void dropSeparators(QQuickItem *item);
    void dropTrailingSeparator(QQuickItem *item);
    void attachGlobalItem(QQuickItem *holder, QQuickItem *column, QQuickItem *oldItem, QQuickItem *newItem);
    void slideFinished();
    bool isHolder(const QQuickItem *item) const;
    QList<QQuickItem *> layoutOrder() const;
    // The attached object of m_items[index], created when missing.
    ColumnViewAttached *attachedAt(qsizetype index);

    ColumnView *m_view;
    QQuickItem *m_globalHeaderParent = nullptr;
    QQuickItem *m_globalFooterParent = nullptr;
    QPropertyAnimation *m_slideAnim = nullptr;

    QList<QQuickItem *> m_items;
    QList<QPointer<QQuickItem>> m_visibleItems;
    // Scratch list of the items in the viewport, kept between passes so that a
    // pass allocates nothing when the set stays the same.
    QList<QQuickItem *> m_visibleScratch;
    // The attached object of each column, by index in m_items, with the item
    // it belongs to: spares the layout passes a lookup per column. An entry
    // counts only while its item is at that index and the attached object is
    // alive and still the item's.
    std::vector<std::pair<QQuickItem *, QPointer<ColumnViewAttached>>> m_attachedCache;
    QPointer<QQuickItem> m_viewAnchorItem;
    struct LeadingSeparator {
        QPointer<QQuickItem> item;
        // The edge flags last written to it, -1 before the first write.
        int edges = -1;
    };
    QHash<QQuickItem *, LeadingSeparator> m_separators;
    QHash<QQuickItem *, QPointer<QQuickItem>> m_rightSeparators;
    QHash<QObject *, QPointer<QObject>> m_models;

    // Where the last pass left each column, by layout position: the running
    // sums after it, so that a pass can start at any column.
    struct Slot {
        QQuickItem *item;
        qreal sum;
        qreal implicitSum;
        qreal implicitMaxHeight;
        int position;
        qsizetype regular;
    };
    std::vector<Slot> m_slots;
    // The visible unpinned columns in layout order, as the last pass placed
    // them: their edges grow along the list, so the ones a move crosses or
    // the ones in the viewport are found by bisection.
    std::vector<QQuickItem *> m_regular;
    // Columns a partial pass placed whose viewport state is not set yet.
    QList<QPointer<QQuickItem>> m_unsettledViewport;
    // The global header or footer of each column, to its column.
    QHash<QQuickItem *, QPointer<QQuickItem>> m_globalOwners;
    qreal m_slotsHeight = -1;
    qreal m_edgesContentX = 0;
    int m_dirtyFrom = 0;
    bool m_regularValid = false;
    bool m_slotsRightToLeft = false;
    bool m_hasPinned = false;
    bool m_viewportScanNeeded = true;

    qreal m_leftPinnedSpace = 0;
    qreal m_rightPinnedSpace = 0;
    qreal m_columnWidth = 0;
    qreal m_lastDragDelta = 0;
    ColumnView::ColumnResizeMode m_columnResizeMode = ColumnView::FixedColumns;
    bool m_shouldAnimate = false;
    bool m_creating = false;
    bool m_inLayout = false;
    // The column the running layout pass is sizing.
    QQuickItem *m_sizing = nullptr;
};
