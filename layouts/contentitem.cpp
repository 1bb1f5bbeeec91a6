/*
 * Places a view's columns in a row, scrolls the row by moving its own x, and tells the columns
 * where they stand. Children arriving in itemChange() join m_items, and their changes mark the
 * first dirty position. layoutItems() places the columns from there on, scrolls to the anchor and
 * updates the visible set. The slots and m_regular carry one pass's result to the next, so after a
 * removal or reorder columnsReordered() must run before they are used again. A scroll runs
 * contentMoved() for pinned columns and separators, then updateVisibleItems(). Except where noted,
 * contentX means -x().
 */
#include "contentitem_p.h"

#include "columnviewattached.h"
#include "layoutsqtprivate_p.h"
#include "qmlcomponentspool_p.h"

#include <QAbstractItemModel>
#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QScopeGuard>


#include <algorithm>
#include <limits>

#include <cmath>

namespace
{
bool isRightToLeft()
{
    return QGuiApplication::layoutDirection() == Qt::RightToLeft;
}

// std::round rounds halves away from zero, as every position and width here.
qreal rounded(qreal value)
{
    return std::round(value);
}
}

ContentItem::ContentItem(ColumnView *parent)
    : QQuickItem(parent)
    , m_view(parent)
{
    // The two holders are children as well: without this flag itemChange() would take them for
    // columns.
    m_creating = true;
    m_globalHeaderParent = new QQuickItem(this);
    m_globalFooterParent = new QQuickItem(this);
    setFlag(ItemIsFocusScope);

    m_slideAnim = new QPropertyAnimation(this);
    m_slideAnim->setTargetObject(this);
    m_slideAnim->setPropertyName("x");
    // At duration 0 a slide lands on its end value at once, until another duration is set.
    m_slideAnim->setDuration(0);
    m_slideAnim->setEasingCurve(QEasingCurve(QEasingCurve::OutExpo));
    connect(m_slideAnim, &QPropertyAnimation::finished, this, &ContentItem::slideFinished);

    // Drags, slides and bounded jumps all end in a change of x, so this one connection keeps
    // pinned columns and separators in step with them.
    connect(this, &QQuickItem::xChanged, this, &ContentItem::contentMoved);
    m_creating = false;
}

ContentItem::~ContentItem()
{
    // Nothing may call back into a half-destroyed content item.
    m_slideAnim->stop();
    for (QQuickItem *item : std::as_const(m_items)) {
        disconnect(item, nullptr, this, nullptr);
        // Looks the attached object up without creating one, as the view is on its way out.
        if (ColumnViewAttached *attached = ColumnView::attachedFor(item, false)) {
            disconnect(attached, nullptr, this, nullptr);
            // A column that outlives the view is drawn wherever it goes.
            setCulled(item, attached, false);
        }
    }
}

// The holders carry the global headers and footers and share this parent with the columns, but
// take no place in the row.
bool ContentItem::isHolder(const QQuickItem *item) const
{
    return item == m_globalHeaderParent || item == m_globalFooterParent;
}

// Cached lookup of a column's attached object; index must be valid in m_items. An entry counts
// when it names the same item, so after a reorder the stale entries simply miss and are filled
// again.
ColumnViewAttached *ContentItem::attachedAt(qsizetype index)
{
    QQuickItem *item = m_items.at(index);
    if (size_t(index) < m_attachedCache.size()) {
        const auto &[cachedItem, cached] = m_attachedCache[size_t(index)];
        // The guard is null once the attached object is gone, so a new item at
        // a freed item's address is never taken for it.
        if (cachedItem == item && cached && cached->parent() == item) {
            return cached;
        }
    }
    ColumnViewAttached *attached = ColumnView::attachedFor(item, true);
    if (m_attachedCache.size() != size_t(m_items.size())) {
        m_attachedCache.resize(size_t(m_items.size()));
    }
    m_attachedCache[size_t(index)] = {item, attached};
    return attached;
}

// The columns from left to right on screen: A, B, C become C, B, A in a right-to-left layout.
QList<QQuickItem *> ContentItem::layoutOrder() const
{
    if (!isRightToLeft()) {
        return m_items;
    }
    QList<QQuickItem *> reversed;
    reversed.reserve(m_items.size());
    for (auto it = m_items.crbegin(); it != m_items.crend(); ++it) {
        reversed.append(*it);
    }
    return reversed;
}

qreal ContentItem::childWidth(QQuickItem *child, ColumnViewAttached *attached) const
{
    // Without a parent item there is no viewport to measure against.
    if (!parentItem()) {
        return 0.0;
    }
    const qreal viewWidth = parentItem()->width();

    if (m_columnResizeMode == ColumnView::SingleColumn) {
        return rounded(viewWidth);
    }
    if (attached->fillWidth()) {
        // Takes what the reserved space leaves, but no less than the column width. With a view of
        // 1000 and a column width of 300, reserving 300 gives 700, reserving 800 gives 300 instead
        // of 200, and a negative reservation is capped at 1000.
        return rounded(qMax(m_columnWidth, qMin(viewWidth - attached->reservedSpace(), qMax(m_columnWidth, viewWidth))));
    }
    if (m_columnResizeMode == ColumnView::DynamicColumns) {
        // An implicit width below 1 is treated as not set.
        const qreal width = child->implicitWidth() < 1.0 ? m_columnWidth : child->implicitWidth();
        return rounded(qMin(viewWidth, width));
    }
    return rounded(qMin(viewWidth, m_columnWidth));
}

// Keeps a pinned column at its natural place while that is inside the viewport and holds it at the
// nearer edge otherwise. With contentX 500, a view of 1000 and a width of 200, a natural place of
// 100 becomes 500, 700 stays 700, and 1400 becomes 1300. A column wider than the view stays at
// contentX.
qreal ContentItem::pinnedX(qreal sum, qreal width) const
{
    const qreal contentX = -x();
    if (sum < contentX) {
        return contentX;
    }
    return qMin(sum, contentX + qMax(m_view->width() - width, 0.0));
}

void ContentItem::accountPinnedSpace(qreal sum, qreal columnWidth, qreal fullWidth)
{
    // Pinned columns held at the same edge overlap there, so the space is their maximum and not
    // their sum: widths of 200 and 250 take 250. The leading side leaves out the separator, the
    // trailing side includes it.
    const qreal contentX = -x();
    if (sum <= contentX) {
        m_leftPinnedSpace = qMax(m_leftPinnedSpace, columnWidth);
    } else if (sum > contentX + qMax(m_view->width() - fullWidth, 0.0)) {
        // Held at the trailing edge, exactly when pinnedX() moved it there.
        m_rightPinnedSpace = qMax(m_rightPinnedSpace, fullWidth);
    }
}

qreal ContentItem::trailingSeparatorWidth(QQuickItem *item)
{
    if (!m_view->separatorVisible()) {
        return 0.0;
    }
    // Creates the separator when it is missing. Some callers ignore the width and call this for
    // that effect alone.
    QQuickItem *separator = ensureTrailingSeparator(item);
    // Cut to whole pixels: a separator 1.5 wide counts as 1.
    return separator ? std::trunc(separator->width()) : 0.0;
}

void ContentItem::invalidateLayout(int from)
{
    // Keeps the smallest position asked for since the last pass and raises negative ones to 0.
    // With 5 pending, a call with 2 leaves 2 and a later call with 7 changes nothing.
    m_dirtyFrom = std::min(m_dirtyFrom, std::max(0, from));
}

void ContentItem::requestLayout(int from)
{
    invalidateLayout(from);
    if (m_view) {
        m_view->polish();
    }
}

// Marks the column without asking for a pass; requestLayoutFor() does both.
void ContentItem::invalidateLayoutFor(QQuickItem *column)
{
    // Everything is placed anew already: no need to look the column up.
    if (m_dirtyFrom > 0) {
        invalidateLayout(layoutPositionOf(column));
    }
}

void ContentItem::requestLayoutFor(QQuickItem *column)
{
    invalidateLayoutFor(column);
    m_view->polish();
}

void ContentItem::columnsReordered()
{
    // After a removal m_regular may still name the column that left. Clearing m_regularValid keeps
    // the binary searches off it until a full pass has rebuilt the list.
    m_dirtyFrom = 0;
    m_regularValid = false;
    m_viewportScanNeeded = true;
}

void ContentItem::columnInserted(int position)
{
    // The column before it may stop being the last one, and fill no more.
    invalidateLayout(position - 1);
}

// Trusts the attached index when m_items agrees with it, which saves a search. Right to left the
// answer is 0, since every pass starts from the first column there.
int ContentItem::layoutPositionOf(QQuickItem *column) const
{
    if (isRightToLeft()) {
        return 0;
    }
    const ColumnViewAttached *attached = ColumnView::attachedFor(column, false);
    const int index = attached ? attached->index() : -1;
    if (index >= 0 && index < m_items.size() && m_items.at(index) == column) {
        return index;
    }
    // Not laid out yet: a pointer search, no column touched.
    return std::max(0, int(m_items.indexOf(column)));
}

void ContentItem::layoutItems()
{
    if (!m_view) {
        return;
    }
    if (m_inLayout) {
        // A header resized by this very pass: lay out again afterwards, from
        // where the caller said.
        m_view->polish();
        return;
    }
    m_inLayout = true;
    const auto done = qScopeGuard([this]() {
        m_inLayout = false;
    });
    // The paddings are applied by moving and shrinking this item, so the positions below start at
    // 0.
    setY(m_view->topPadding());
    setHeight(m_view->height() - m_view->topPadding() - m_view->bottomPadding());

    const qreal contentHeight = height();
    const bool rtl = isRightToLeft();
    const int count = m_items.size();

    // Only what follows the first changed column is placed again, when the
    // columns before it are where the last pass left them. From right to
    // left every column moves when one is added, and pinned columns depend
    // on everything before them.
    int start = 0;
    // A partial pass needs the slot just before the dirty position. With ten columns and position
    // 9 dirty, slot 8 must exist and still name column 8; the totals it holds then let the loop
    // start at 9. If a condition fails, everything is placed again from 0.
    const int from = m_dirtyFrom;
    if (!rtl && !m_slotsRightToLeft && !m_hasPinned && m_regularValid && from > 0 && contentHeight == m_slotsHeight
        && size_t(from) <= m_slots.size() && from <= count && m_slots[size_t(from) - 1].item == m_items.at(from - 1)) {
        start = from;
    }
    // Reset before the loop and not after it: changes made while columns are being placed mark new
    // positions, and those must survive for the next pass.
    m_dirtyFrom = std::numeric_limits<int>::max();

    qreal sum = 0;
    qreal implicitSum = 0;
    qreal implicitMaxHeight = 0;
    int position = 0;
    if (start > 0) {
        const Slot &last = m_slots[size_t(start) - 1];
        sum = last.sum;
        implicitSum = last.implicitSum;
        implicitMaxHeight = last.implicitMaxHeight;
        position = last.position + 1;
        // The slot knows how many regular columns there were up to it, so the ones about to be
        // placed again are cut off and not listed twice.
        m_regular.resize(size_t(last.regular));
        m_slots.resize(size_t(start));
    } else {
        m_leftPinnedSpace = 0;
        m_rightPinnedSpace = 0;
        m_hasPinned = false;
        m_regular.clear();
        m_slots.clear();
        m_unsettledViewport.clear();
        m_viewportScanNeeded = true;
    }
    m_slotsHeight = contentHeight;
    m_slotsRightToLeft = rtl;
    // Anything moving the content while columns are placed must not trust
    // the half-made list.
    m_regularValid = false;

    // A copy, so the walk stays stable when handlers run by the placing change m_items. A partial
    // pass is left to right, where m_items is the order already.
    const QList<QQuickItem *> order = start > 0 ? m_items : layoutOrder();
    for (qsizetype k = start; k < order.size(); ++k) {
        QQuickItem *child = order.at(k);
        if (isHolder(child)) {
            // Keeps the slots in step with the list.
            m_slots.push_back({child, sum, implicitSum, implicitMaxHeight, position - 1, qsizetype(m_regular.size())});
            continue;
        }
        // order is m_items, reversed from right to left.
        const qsizetype index = rtl ? order.size() - 1 - k : k;
        // value() and the comparison cover an m_items that changed during the loop: a mismatch or
        // an index past the end falls back to the plain lookup.
        ColumnViewAttached *attached = m_items.value(index) == child ? attachedAt(index) : ColumnView::attachedFor(child, true);
        const bool pinned = attached->isPinned();
        m_hasPinned = m_hasPinned || pinned;
        // A hidden column takes no width, but still gets a slot and an index, so positions in
        // m_slots match those in m_items.
        if (child->isVisible()) {
            QQuickItem *header = attached->globalHeader();
            QQuickItem *footer = attached->globalFooter();

            if (pinned && m_columnResizeMode != ColumnView::SingleColumn) {
                const qreal separatorWidth = trailingSeparatorWidth(child);
                const qreal width = childWidth(child, attached);
                const qreal fullWidth = width + separatorWidth;
                const qreal x = pinnedX(sum, fullWidth);
                qreal headerHeight = 0;
                qreal footerHeight = 0;
                if (header) {
                    // A hidden header gives its height to the column, yet is sized and placed so
                    // that it fits when shown.
                    headerHeight = header->isVisible() ? header->height() : 0;
                    header->setWidth(fullWidth);
                    header->setPosition(QPointF(x, 0));
                    // Pinned headers and footers get 2 and regular ones 1, pinned columns 1 and
                    // regular ones 0, so the pinned ones are drawn over those scrolling beneath
                    // them.
                    header->setZ(2);
                    trailingSeparatorWidth(header);
                }
                if (footer) {
                    footerHeight = footer->isVisible() ? footer->height() : 0;
                    footer->setWidth(fullWidth);
                    footer->setPosition(QPointF(x, contentHeight - footerHeight));
                    footer->setZ(2);
                    trailingSeparatorWidth(footer);
                }
                // Tells the widthChanged handler from itemChange() that this width comes from the
                // pass itself, so it requests no further one.
                m_sizing = child;
                child->setSize(QSizeF(fullWidth, contentHeight - headerHeight - footerHeight));
                m_sizing = nullptr;
                child->setPosition(QPointF(x, headerHeight));
                child->setZ(1);
                accountPinnedSpace(sum, width, fullWidth);
                // The separator overlaps the next column: only the column's
                // own width advances.
                sum += width;
            } else {
                const qreal width = childWidth(child, attached);
                qreal headerHeight = 0;
                qreal footerHeight = 0;
                if (header) {
                    if (m_view->separatorVisible()) {
                        if (QQuickItem *separator = ensureLeadingSeparator(header)) {
                            separator->setProperty("inToolBar", true);
                        }
                    }
                    headerHeight = header->isVisible() ? header->height() : 0;
                    header->setWidth(width);
                    header->setPosition(QPointF(sum, 0));
                    header->setZ(1);
                    // The column may have been pinned before, and a regular one has no trailing
                    // separator.
                    dropTrailingSeparator(header);
                }
                if (footer) {
                    if (m_view->separatorVisible()) {
                        if (QQuickItem *separator = ensureLeadingSeparator(footer)) {
                            separator->setProperty("inToolBar", true);
                        }
                    }
                    footerHeight = footer->isVisible() ? footer->height() : 0;
                    footer->setWidth(width);
                    footer->setPosition(QPointF(sum, contentHeight - footerHeight));
                    footer->setZ(1);
                    dropTrailingSeparator(footer);
                }
                m_sizing = child;
                child->setSize(QSizeF(width, contentHeight - headerHeight - footerHeight));
                m_sizing = nullptr;
                dropTrailingSeparator(child);
                child->setPosition(QPointF(sum, headerHeight));
                child->setZ(0);
                // Uses the width the item really has, as repositionPinnedItems() does; otherwise
                // the two walks could disagree and pinned columns would jump when scrolling
                // starts.
                sum += child->width();
                // Visible, unpinned columns enter in the order of their x. The binary searches in
                // contentMoved() and updateVisibleItems() rely on that order.
                m_regular.push_back(child);
            }
        }
        updateColumnEdges(child, attached);
        // The width above was worked out with the old index. When the new index changes the fill
        // width, its signal marks this column dirty and polishes the view again. Right to left the
        // index counts back: of 3 columns, the one placed first gets 3 - 0 - 1 = 2.
        attached->setIndex(rtl ? count - position - 1 : position);
        implicitSum += child->implicitWidth();
        implicitMaxHeight = qMax(implicitMaxHeight, child->implicitHeight());
        m_slots.push_back({child, sum, implicitSum, implicitMaxHeight, position, qsizetype(m_regular.size())});
        // A partial pass skips the full viewport scan, so the columns it placed are noted here to
        // have their state settled by updateVisibleItems().
        if (start > 0) {
            m_unsettledViewport.append(child);
        }
        ++position;
    }
    m_regularValid = true;

    // Set before scrolling, because the bounds of x are computed from this width.
    setWidth(sum);
    setImplicitWidth(implicitSum);
    setImplicitHeight(implicitMaxHeight);
    m_view->setImplicitWidth(implicitSum);
    m_view->setImplicitHeight(implicitMaxHeight + m_view->topPadding() + m_view->bottomPadding());

    // The anchor goes where a snap puts it: just after the columns pinned to
    // the leading edge, not underneath them.
    const qreal target = m_viewAnchorItem ? m_leftPinnedSpace - m_viewAnchorItem->x() : 0.0;
    if (m_shouldAnimate) {
        animateX(target);
    } else {
        setBoundedX(target);
    }
    updateVisibleItems();
}

// Works out on which sides the item lies inside the viewport and writes just the separator
// properties that changed. With contentX 300, a view of 1000 and an item at 300 that is 400 wide,
// the leading bit is off and the trailing bit on, giving 2; coming from 3, only
// `__afterLeadingEdge` is written.
void ContentItem::updateEdges(QQuickItem *item)
{
    const auto it = m_separators.find(item);
    if (it == m_separators.end() || !it->item) {
        return;
    }
    enum { AfterLeading = 1, BeforeTrailing = 2 };
    const qreal contentX = -x();
    const int edges = (contentX < item->x() ? AfterLeading : 0) | (contentX + m_view->width() > item->x() + item->width() ? BeforeTrailing : 0);
    if (edges == it->edges) {
        return;
    }
    // A stored value below 0 means the separator has not been told anything yet, so both
    // properties are written.
    const int changed = it->edges < 0 ? (AfterLeading | BeforeTrailing) : (edges ^ it->edges);
    // Stored before the writes: bindings run by them may change m_separators, after which the
    // iterator cannot be used.
    it->edges = edges;
    // The separator may go while its properties are written.
    const QPointer<QQuickItem> separator = it->item;
    if (changed & AfterLeading) {
        separator->setProperty("__afterLeadingEdge", bool(edges & AfterLeading));
    }
    if (separator && (changed & BeforeTrailing)) {
        separator->setProperty("__beforeTrailingEdge", bool(edges & BeforeTrailing));
    }
}

// Header and footer have separators of their own, each with its own stored edges.
void ContentItem::updateColumnEdges(QQuickItem *column, ColumnViewAttached *attached)
{
    updateEdges(column);
    if (QQuickItem *header = attached->globalHeader()) {
        updateEdges(header);
    }
    if (QQuickItem *footer = attached->globalFooter()) {
        updateEdges(footer);
    }
}

void ContentItem::contentMoved()
{
    if (m_hasPinned) {
        // Pinned columns depend on x, so they move before any edge is compared.
        repositionPinnedItems();
    }
    if (!m_view) {
        return;
    }
    const qreal from = m_edgesContentX;
    const qreal to = -x();
    // Recorded before the early return, so the next move starts from the position the separators
    // were last updated for.
    m_edgesContentX = to;
    if (!m_regularValid) {
        // Until the next pass knows the places again.
        for (QQuickItem *column : std::as_const(m_items)) {
            updateColumnEdges(column, ColumnView::attachedFor(column, true));
        }
        return;
    }
    // Only the columns whose leading edge lies between the two positions,
    // or whose trailing edge lies between the two trailing positions, see a
    // separator come or go.
    const qreal low = std::min(from, to);
    const qreal high = std::max(from, to);
    const qreal viewWidth = m_view->width();
    // Scrolling from 0 to 300 in a view of 1000 with columns 200 wide updates the columns starting
    // at 0 and 200 here, and those ending at 1000 and 1200 in the second search. Both ends of the
    // range are included, since a column that stops exactly on the edge changes state too.
    auto it = std::partition_point(m_regular.cbegin(), m_regular.cend(), [low](const QQuickItem *column) {
        return column->x() < low;
    });
    for (; it != m_regular.cend() && (*it)->x() <= high; ++it) {
        updateColumnEdges(*it, ColumnView::attachedFor(*it, true));
    }
    it = std::partition_point(m_regular.cbegin(), m_regular.cend(), [low, viewWidth](const QQuickItem *column) {
        return column->x() + column->width() < low + viewWidth;
    });
    for (; it != m_regular.cend() && (*it)->x() + (*it)->width() <= high + viewWidth; ++it) {
        updateColumnEdges(*it, ColumnView::attachedFor(*it, true));
    }
}

// Repeats the layout pass's walk for positions alone and leaves sizes as they are. The pinned
// spaces start from 0 again because scrolling decides which columns are held at an edge.
void ContentItem::repositionPinnedItems()
{
    if (m_columnResizeMode == ColumnView::SingleColumn || !m_view) {
        return;
    }
    m_leftPinnedSpace = 0;
    m_rightPinnedSpace = 0;
    const qreal contentHeight = height();
    qreal sum = 0;

    // The walk and the sums are the layout pass's, so that a pinned column
    // does not move when scrolling starts.
    const QList<QQuickItem *> order = layoutOrder();
    for (QQuickItem *child : order) {
        if (isHolder(child) || !child->isVisible()) {
            continue;
        }
        ColumnViewAttached *attached = ColumnView::attachedFor(child, true);
        if (!attached->isPinned()) {
            sum += child->width();
            continue;
        }
        const qreal separatorWidth = trailingSeparatorWidth(child);
        const qreal fullWidth = child->width();
        // The layout pass made the pinned column wider by its separator; taking that off gives the
        // width that advances the sum.
        const qreal width = fullWidth - separatorWidth;
        const qreal x = pinnedX(sum, fullWidth);
        qreal headerHeight = 0;
        if (QQuickItem *header = attached->globalHeader()) {
            headerHeight = header->isVisible() ? header->height() : 0;
            header->setPosition(QPointF(x, 0));
            trailingSeparatorWidth(header);
        }
        if (QQuickItem *footer = attached->globalFooter()) {
            const qreal footerHeight = footer->isVisible() ? footer->height() : 0;
            footer->setPosition(QPointF(x, contentHeight - footerHeight));
            trailingSeparatorWidth(footer);
        }
        child->setPosition(QPointF(x, headerHeight));
        updateColumnEdges(child, attached);
        accountPinnedSpace(sum, width, fullWidth);
        sum += width;
    }
}

void ContentItem::setBoundedX(qreal x)
{
    if (!parentItem()) {
        return;
    }
    // A running slide would overwrite the new x at its next step.
    m_slideAnim->stop();
    // Keeps x between view width minus content width and 0. A view of 1000 over content of 2500
    // allows -1500 to 0, so -1800 becomes -1500. Content narrower than the view stays at 0.
    const qreal bounded = qMax(qMin(parentItem()->width() - width(), 0.0), qMin(x, 0.0));
    setX(rounded(bounded));
}

void ContentItem::animateX(qreal x)
{
    if (!parentItem()) {
        return;
    }
    const qreal bounded = qMax(qMin(parentItem()->width() - width(), 0.0), qMin(x, 0.0));
    // Stopping early does not emit finished(), so slideFinished() runs for slides that reach their
    // end and not for those replaced here.
    m_slideAnim->stop();
    m_slideAnim->setStartValue(this->x());
    m_slideAnim->setEndValue(rounded(bounded));
    m_slideAnim->start();
}

// Picks the column to rest on and slides there. The search starts just after the pinned leading
// space, where the first uncovered column shows; if no child is found there, the row stays put.
void ContentItem::snapToItem()
{
    const qreal contentX = -x();
    const qreal middle = height() * 0.5;
    QQuickItem *firstItem = childAt(m_leftPinnedSpace + contentX, middle);
    if (!firstItem) {
        return;
    }
    // One pixel past the end of the first column; null when nothing follows.
    QQuickItem *nextItem = childAt(firstItem->x() + firstItem->width() + 1, middle);

    // Outside a drag the remaining distance counts before the half-way rule. In a view of 1000
    // over content of 2000, contentX 950 leaves 50 at the end; a first column at 800, 400 wide, is
    // 150 scrolled out. As 50 < 150 the next column wins, although half of the first is not
    // passed, and the end of the row can be reached.
    QQuickItem *target = firstItem;
    if (m_view->dragging()) {
        if (nextItem && m_lastDragDelta < 0) {
            // During a drag the direction decides, however little the row has moved.
            target = nextItem;
        }
    } else if (nextItem && width() - (contentX + m_view->width() - m_rightPinnedSpace) < contentX + m_leftPinnedSpace - firstItem->x()) {
        // Less is left beyond the trailing edge than is already scrolled out
        // of the first column.
        target = nextItem;
    } else if (nextItem && contentX + m_leftPinnedSpace > firstItem->x() + firstItem->width() * 0.5) {
        target = nextItem;
    }
    // Kept as the anchor so that later layout passes scroll back to this column; animateX() still
    // limits the slide to the row's ends.
    m_viewAnchorItem = target;
    animateX(m_leftPinnedSpace - target->x());
}

// Keeps the current column while any part of it shows. Otherwise the anchor becomes current, or -1
// is set when there is none.
void ContentItem::slideFinished()
{
    QQuickItem *current = m_view->currentItem();
    bool currentVisible = false;
    if (current) {
        const QRectF mapped = current->mapRectToItem(m_view, QRectF(QPointF(0, 0), current->size()));
        currentVisible = QRectF(0, 0, m_view->width(), m_view->height()).intersects(mapped);
    }
    if (!currentVisible) {
        m_view->setCurrentIndex(m_viewAnchorItem ? int(m_items.indexOf(m_viewAnchorItem.data())) : -1);
    }
}

void ContentItem::setInViewport(QQuickItem *item, bool inViewport)
{
    ColumnViewAttached *attached = ColumnView::attachedFor(item, true);
    attached->setInViewport(inViewport);
    // A column outside the viewport is disabled as well, so it takes no input or focus while it
    // cannot be seen.
    item->setEnabled(inViewport);
    setCulled(item, attached, !inViewport);
}

void ContentItem::setCulled(QQuickItem *column, ColumnViewAttached *attached, bool culled)
{
    // The view clips: a column outside the viewport, with its header and
    // footer, costs the renderer nothing.
    LayoutsQtPrivate::setCulled(column, culled);
    for (QQuickItem *global : {attached->globalHeader(), attached->globalFooter()}) {
        if (global) {
            LayoutsQtPrivate::setCulled(global, culled);
        }
    }
}

void ContentItem::scanVisibleItems(QList<QQuickItem *> &newItems)
{
    const qreal viewWidth = m_view->width();
    // Here contentX is x() itself, the opposite sign of the other methods, and is therefore added.
    // At x -500 a column at 300 that is 200 wide ends at 0 and counts as outside.
    const qreal contentX = x();
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        QQuickItem *item = m_items.at(i);
        if (isHolder(item)) {
            continue;
        }
        const bool inViewport = item->isVisible() && item->x() + contentX < viewWidth && item->x() + item->width() + contentX > 0;
        if (inViewport) {
            newItems.append(item);
        }
        // Columns that stay outside are written too. This is the full walk, used when it is not
        // known which ones changed.
        ColumnViewAttached *attached = attachedAt(i);
        attached->setInViewport(inViewport);
        item->setEnabled(inViewport);
        setCulled(item, attached, !inViewport);
    }
}

void ContentItem::updateVisibleItems()
{
    if (!m_view) {
        return;
    }
    // A member reused from call to call, so scrolling does not allocate a new list at each step.
    QList<QQuickItem *> &newItems = m_visibleScratch;
    newItems.clear();
    if (!m_regularValid || m_hasPinned || m_viewportScanNeeded) {
        scanVisibleItems(newItems);
        m_unsettledViewport.clear();
        // While the places are not known the scan result is provisional, so the next update scans
        // again.
        m_viewportScanNeeded = !m_regularValid;
    } else {
        // The viewport holds a run of the placed columns: only those, the
        // ones that were in it and the ones placed since the last update
        // can have changed their state.
        const qreal contentX = -x();
        const qreal viewWidth = m_view->width();
        // Finds the run in two binary searches: the first column ending after contentX, then the
        // first one starting at or past the trailing edge. With columns 200 wide, contentX 300 and
        // a view of 500, the run is the columns at 200, 400 and 600.
        const auto first = std::partition_point(m_regular.cbegin(), m_regular.cend(), [contentX](const QQuickItem *column) {
            return column->x() + column->width() <= contentX;
        });
        const auto last = std::partition_point(first, m_regular.cend(), [contentX, viewWidth](const QQuickItem *column) {
            return column->x() < contentX + viewWidth;
        });
        // m_regular runs from left to right on screen; reversing it gives the order of m_items,
        // the same that scanVisibleItems() yields.
        if (m_slotsRightToLeft) {
            newItems.append(QList<QQuickItem *>(std::make_reverse_iterator(last), std::make_reverse_iterator(first)));
        } else {
            newItems.append(QList<QQuickItem *>(first, last));
        }
        for (const QPointer<QQuickItem> &item : std::as_const(m_visibleItems)) {
            if (item && !newItems.contains(item.data())) {
                setInViewport(item, false);
            }
        }
        for (const QPointer<QQuickItem> &item : std::as_const(m_unsettledViewport)) {
            if (item && !newItems.contains(item.data())) {
                setInViewport(item, false);
            }
        }
        m_unsettledViewport.clear();
        for (QQuickItem *item : std::as_const(newItems)) {
            setInViewport(item, true);
        }
    }

    // A destroyed column leaves a null pointer in m_visibleItems, which matches no new item, so
    // its disappearance counts as a change.
    const auto same = [this, &newItems]() {
        if (newItems.size() != m_visibleItems.size()) {
            return false;
        }
        for (qsizetype i = 0; i < newItems.size(); ++i) {
            if (m_visibleItems.at(i).data() != newItems.at(i)) {
                return false;
            }
        }
        return true;
    };
    if (same()) {
        return;
    }
    // Read before the list is replaced, to tell afterwards whether either end changed.
    QQuickItem *oldLeading = m_view->leadingVisibleItem();
    QQuickItem *oldTrailing = m_view->trailingVisibleItem();
    m_visibleItems.clear();
    m_visibleItems.reserve(newItems.size());
    for (QQuickItem *item : std::as_const(newItems)) {
        m_visibleItems.append(item);
    }
    Q_EMIT m_view->visibleItemsChanged();
    if (!newItems.isEmpty()) {
        if (newItems.constFirst() != oldLeading) {
            Q_EMIT m_view->leadingVisibleItemChanged();
        }
        if (newItems.constLast() != oldTrailing) {
            Q_EMIT m_view->trailingVisibleItemChanged();
        }
    }
}

// Undoes what itemChange() and attachGlobalItem() set up, for a column that is still alive.
// Connections go first, then separators and global items, and then the list. Items that are not
// columns are ignored.
void ContentItem::forgetItem(QQuickItem *item)
{
    const int position = m_items.indexOf(item);
    if (position < 0) {
        return;
    }

    ColumnViewAttached *attached = ColumnView::attachedFor(item, true);
    attached->setView(nullptr);
    attached->setIndex(-1);
    disconnect(attached, nullptr, this, nullptr);
    disconnect(item, nullptr, this, nullptr);
    disconnect(item, nullptr, m_view, nullptr);

    dropSeparators(item);
    setCulled(item, attached, false);

    for (QQuickItem *global : {attached->globalHeader(), attached->globalFooter()}) {
        if (global) {
            // Cut before the header is hidden and moved, as its visibleChanged would otherwise
            // start a layout pass in the middle of the removal.
            disconnect(global, nullptr, this, nullptr);
            m_globalOwners.remove(global);
            global->setVisible(false);
            // The header goes with its column, hidden, so it does not stay behind in the holder.
            global->setParentItem(item);
            dropSeparators(global);
        }
    }

    // The list is changed before the view hears of it: columnRemovedAt() and the listeners of
    // countChanged() then see the row without this column.
    m_items.removeAt(position);
    columnsReordered();
    // An anchor that is no longer a column would send the next layout pass
    // to wherever that item happens to be.
    if (m_viewAnchorItem == item) {
        m_viewAnchorItem = nullptr;
    }
    updateVisibleItems();
    m_shouldAnimate = true;
    requestLayout();
    m_view->columnRemovedAt(position);
    Q_EMIT m_view->countChanged();
}

// Counterpart of forgetItem() for a column already being destroyed: it leaves the attached object
// and the item's functions alone and uses the address as a key.
void ContentItem::forgetDestroyed(QObject *object)
{
    // The object is past its QQuickItem part: only pointers are compared.
    const int position = m_items.indexOf(static_cast<QQuickItem *>(object));
    if (position < 0) {
        return;
    }
    m_items.removeAt(position);
    columnsReordered();
    const auto key = static_cast<QQuickItem *>(object);
    // The separators have this content item as QObject parent and so outlive the column; they have
    // to be deleted here.
    if (QQuickItem *separator = m_separators.take(key).item) {
        separator->deleteLater();
    }
    if (QQuickItem *separator = m_rightSeparators.take(key)) {
        separator->deleteLater();
    }
    updateVisibleItems();
    m_shouldAnimate = true;
    requestLayout();
    m_view->columnRemovedAt(position);
    Q_EMIT m_view->countChanged();
}

QQuickItem *ContentItem::createSeparator(QQmlComponent *component, QQuickItem *item, bool leading)
{
    // An item without a QML context gets no separator, and callers must cope with null.
    QQmlContext *context = qmlContext(item);
    if (!component || !context) {
        return nullptr;
    }
    // Creation has two steps so that the parent, `column` and `view` are set before
    // completeCreate() finishes the object.
    QObject *object = component->beginCreate(context);
    if (!object) {
        return nullptr;
    }
    auto separator = qobject_cast<QQuickItem *>(object);
    if (!separator) {
        // Anything else is of no use as a separator; finish it so the
        // component can create again, and do not keep it.
        component->completeCreate();
        delete object;
        return nullptr;
    }
    // Owned by this item but shown inside the column or header: the two parents differ, so
    // separators must be deleted when that item leaves the row.
    separator->setParent(this);
    separator->setParentItem(item);
    separator->setZ(9999);
    separator->setProperty("column", QVariant::fromValue(item));
    if (leading) {
        separator->setProperty("view", QVariant::fromValue(m_view));
    }
    component->completeCreate();
    if (leading) {
        // Starts with edges at -1, which makes the following updateEdges() write both properties.
        m_separators.insert(item, {separator, -1});
        updateEdges(item);
    }
    return separator;
}

QQuickItem *ContentItem::ensureLeadingSeparator(QQuickItem *item)
{
    if (QQuickItem *separator = m_separators.value(item).item) {
        return separator;
    }
    QmlComponentsPool *pool = QmlComponentsPool::instance(qmlEngine(item));
    // Mapped by createSeparator(), which tells it the column's edges.
    return pool ? createSeparator(pool->leadingSeparator(), item, true) : nullptr;
}

QQuickItem *ContentItem::ensureTrailingSeparator(QQuickItem *item)
{
    // One trailing separator per item is kept; the layout pass asks again for it each time it
    // places a pinned column.
    if (QQuickItem *separator = m_rightSeparators.value(item)) {
        return separator;
    }
    QmlComponentsPool *pool = QmlComponentsPool::instance(qmlEngine(item));
    QQuickItem *separator = pool ? createSeparator(pool->trailingSeparator(), item, false) : nullptr;
    if (separator) {
        m_rightSeparators.insert(item, separator);
    }
    return separator;
}

void ContentItem::dropSeparators(QQuickItem *item)
{
    if (QQuickItem *separator = m_separators.take(item).item) {
        separator->deleteLater();
    }
    dropTrailingSeparator(item);
}

// Does nothing for an item without a trailing separator, so the layout pass can call it for each
// regular column.
void ContentItem::dropTrailingSeparator(QQuickItem *item)
{
    if (QQuickItem *separator = m_rightSeparators.take(item)) {
        separator->deleteLater();
    }
}

// Swaps the header or footer of a column: the old one is released without a parent, the new one is
// watched, given its z and put in the holder. Either may be null. Without a column the row is laid
// out from the start.
void ContentItem::attachGlobalItem(QQuickItem *holder, QQuickItem *column, QQuickItem *oldItem, QQuickItem *newItem)
{
    // A header that is being destroyed is only forgotten.
    if (oldItem) {
        m_globalOwners.remove(oldItem);
    }
    if (oldItem && !LayoutsQtPrivate::wasDeleted(oldItem)) {
        // Scrolled out with its column, it may still be culled, and would then stay invisible
        // wherever it is shown next.
        LayoutsQtPrivate::setCulled(oldItem, false);
        disconnect(oldItem, nullptr, this, nullptr);
        oldItem->setParentItem(nullptr);
    }
    if (newItem) {
        // Lets globalItemChanged() find the column again from nothing but the sender.
        m_globalOwners.insert(newItem, column);
        connect(newItem, &QQuickItem::heightChanged, this, &ContentItem::globalItemChanged);
        connect(newItem, &QQuickItem::visibleChanged, this, &ContentItem::globalItemChanged);
        // The z the layout pass gives it, set while it is still outside the
        // holder: changed inside, it would make the holder sort its children
        // by z once more, every header of the row.
        if (column && column->isVisible()) {
            const ColumnViewAttached *attached = ColumnView::attachedFor(column, false);
            const bool pinned = attached && attached->isPinned() && m_columnResizeMode != ColumnView::SingleColumn;
            newItem->setZ(pinned ? 2 : 1);
        }
        newItem->setParentItem(holder);
    }
    requestLayout(column ? layoutPositionOf(column) : 0);
}

void ContentItem::globalItemChanged()
{
    // Only its column and the ones after it move.
    auto global = qobject_cast<QQuickItem *>(sender());
    QQuickItem *column = global ? m_globalOwners.value(global) : nullptr;
    invalidateLayout(column ? layoutPositionOf(column) : 0);
    // Laid out at once and not at the next polish, so the column follows its header's height
    // without delay. When a running pass caused the change, layoutItems() just polishes, and the
    // position marked above is kept for the next pass.
    layoutItems();
}

void ContentItem::connectHeader(QQuickItem *column, QQuickItem *oldHeader, QQuickItem *newHeader)
{
    attachGlobalItem(m_globalHeaderParent, column, oldHeader, newHeader);
}

void ContentItem::connectFooter(QQuickItem *column, QQuickItem *oldFooter, QQuickItem *newFooter)
{
    attachGlobalItem(m_globalFooterParent, column, oldFooter, newFooter);
}

void ContentItem::watchAttached(ColumnViewAttached *attached)
{
    // Once per column: forgetting a column breaks these again.
    disconnect(attached, &ColumnViewAttached::globalHeaderChanged, this, nullptr);
    disconnect(attached, &ColumnViewAttached::globalFooterChanged, this, nullptr);
    auto column = qobject_cast<QQuickItem *>(attached->parent());
    connect(attached, &ColumnViewAttached::globalHeaderChanged, this, [this, column](QQuickItem *oldHeader, QQuickItem *newHeader) {
        connectHeader(column, oldHeader, newHeader);
    });
    connect(attached, &ColumnViewAttached::globalFooterChanged, this, [this, column](QQuickItem *oldFooter, QQuickItem *newFooter) {
        connectFooter(column, oldFooter, newFooter);
    });
}

// Follows the model of a repeater so that moved rows reorder the columns. Calling it again is how
// a changed model is taken over: the old connections are cut first, which also prevents doubles
// when the model is the same.
void ContentItem::trackRepeater(QObject *repeater)
{
    if (QObject *old = m_models.value(repeater)) {
        disconnect(old, nullptr, this, nullptr);
    }
    QObject *model = repeater->property("model").value<QObject *>();
    // A model that is no object, such as a number, has no order to follow.
    if (!model) {
        m_models.remove(repeater);
        return;
    }
    if (!m_models.contains(repeater)) {
        connect(repeater, &QObject::destroyed, this, [this, repeater]() {
            m_models.remove(repeater);
        });
    }
    m_models.insert(repeater, model);
    if (auto itemModel = qobject_cast<QAbstractItemModel *>(model)) {
        // Checked by name because the type is not known here; connecting blindly would warn about
        // models without that signal.
        connect(itemModel, &QAbstractItemModel::rowsMoved, this, &ContentItem::syncItemsOrder);
    } else if (model->metaObject()->indexOfSignal("childrenChanged()") >= 0) {
        connect(model, SIGNAL(childrenChanged()), this, SLOT(syncItemsOrder()));
    }
}

void ContentItem::updateRepeaterModel()
{
    if (QObject *repeater = sender()) {
        trackRepeater(repeater);
    }
}

// Delegates trade places among themselves and other columns stay put. If the row is A, r1, B, r2
// and the model now says r2, r1, the places 1 and 3 are filled in that order, giving A, r2, B, r1.
void ContentItem::syncItemsOrder()
{
    // A repeater's delegates keep the places they hold among the columns,
    // filled in the order of its model. The stacking order of the child items
    // cannot tell that order: the delegates' parent item is the view, so a
    // repeater cannot stack them beside itself.
    QList<QQuickItem *> ordered = m_items;
    for (auto it = m_models.cbegin(); it != m_models.cend(); ++it) {
        if (!LayoutsQtPrivate::isRepeater(it.key())) {
            continue;
        }
        QList<QQuickItem *> delegates;
        QList<qsizetype> places;
        for (QQuickItem *item : LayoutsQtPrivate::repeaterItems(it.key())) {
            const qsizetype place = item ? ordered.indexOf(item) : -1;
            if (place >= 0) {
                delegates.append(item);
                places.append(place);
            }
        }
        // The places come in model order; sorted, they hand the first free place to the first
        // delegate.
        std::sort(places.begin(), places.end());
        for (qsizetype i = 0; i < places.size(); ++i) {
            ordered[places.at(i)] = delegates.at(i);
        }
    }
    // An unchanged order costs no layout pass.
    if (ordered != m_items) {
        m_items = ordered;
        columnsReordered();
        layoutItems();
    }
}

void ContentItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (m_creating) {
        QQuickItem::itemChange(change, value);
        return;
    }
    switch (change) {
    case ItemChildAddedChange: {
        QQuickItem *child = value.item;
        ColumnViewAttached *attached = ColumnView::attachedFor(child, true);
        attached->setView(m_view);
        // What concerns one column moves that column and the ones after it.
        connect(attached, &ColumnViewAttached::fillWidthChanged, this, [this, child]() {
            requestLayoutFor(child);
        });
        connect(attached, &ColumnViewAttached::reservedSpaceChanged, this, [this, child]() {
            requestLayoutFor(child);
        });
        connect(attached, &ColumnViewAttached::pinnedChanged, this, [this]() {
            // Set for unpinning too: the flag rules out a partial pass, and the full pass that
            // follows works out its real value.
            m_hasPinned = true;
        });
        child->setVisible(true);
        // A child already in the list keeps its position; others join at the end.
        if (!m_items.contains(child)) {
            m_items.append(child);
            columnInserted(int(m_items.size()) - 1);
            connect(child, &QQuickItem::widthChanged, this, [this, child]() {
                // The width the running pass gives the column asks for no
                // second pass.
                if (child != m_sizing) {
                    requestLayoutFor(child);
                }
            });
            // Goes to the view and not to this item. UniqueConnection keeps a child from being
            // connected twice.
            connect(child, &QObject::destroyed, m_view, &ColumnView::columnDestroyed, Qt::UniqueConnection);
        }
        // Read by the next pass, whenever it comes, as before.
        connect(child, &QQuickItem::implicitWidthChanged, this, [this, child]() {
            invalidateLayoutFor(child);
        });
        connect(child, &QQuickItem::implicitHeightChanged, this, [this, child]() {
            invalidateLayoutFor(child);
        });
        connect(child, &QQuickItem::visibleChanged, this, [this, child]() {
            invalidateLayoutFor(child);
            // m_regular holds the columns that were visible at the last pass, so the binary
            // searches could miss this one; a full scan cannot.
            m_viewportScanNeeded = true;
        });
        if (m_view->separatorVisible()) {
            ensureLeadingSeparator(child);
        }
        m_shouldAnimate = true;
        m_view->polish();
        // Emitted after the child is in m_items, as the attached objects work out the last column
        // from the count.
        Q_EMIT m_view->countChanged();
        break;
    }
    case ItemChildRemovedChange:
        forgetItem(value.item);
        break;
    case ItemVisibleHasChanged:
        updateVisibleItems();
        // While this item is hidden its children report being invisible, and a pass would give
        // them no room. Once it shows, the row is placed from the start.
        if (value.boolValue) {
            requestLayout();
        }
        break;
    default:
        break;
    }
    QQuickItem::itemChange(change, value);
}

void ContentItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    // The base class goes first: it emits xChanged, so pinned columns are back at their edges
    // before visibility is worked out from their positions.
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A layout pass moves and sizes this item several times, then updates
    // the visible items once at its end.
    if (!m_inLayout) {
        updateVisibleItems();
    }
}
