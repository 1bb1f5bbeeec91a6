/*
 * Lays out child items as a horizontal row of columns that can be scrolled, dragged and paged,
 * with one column current. The column list, the geometry and the slide animation live in the
 * content item, and the view changes them through it and emits the property signals. Columns
 * arrive from insertItem, from the QML list properties or as plain children of the view, and each
 * is listed first and then reparented to the content item. Removal runs the other way: the content
 * item forgets the column, then releaseColumn hides it and deletes it or hands it back. Mouse and
 * synthesized touch events, received directly or filtered from children, move the content item and
 * end in a snap.
 */
#include "columnview.h"

#include "contentitem_p.h"
#include "layoutslogging_p.h"
#include "layoutsqtprivate_p.h"
#include "qmlcomponentspool_p.h"
#include "scrollintentionevent.h"

#include <units.h>

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QQmlEngine>
#include <QStyleHints>


#include <cmath>
#include <optional>

namespace
{
bool isRightToLeft()
{
    return QGuiApplication::layoutDirection() == Qt::RightToLeft;
}

int startDragDistance()
{
    return QGuiApplication::styleHints()->startDragDistance();
}

// An object or null, as QML hands items (and null) to a variant argument.
bool holdsObject(const QVariant &value)
{
    return value.typeId() == QMetaType::Nullptr || (value.metaType().flags() & QMetaType::PointerToQObject);
}

// Gives a number for the integer and floating point types, since a QML number may arrive as int or
// as double. Strings, booleans and undefined give nullopt, so callers can tell "no index" from
// index 0.
std::optional<int> integerOf(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toInt();
    default:
        return std::nullopt;
    }
}
}

class ColumnViewPrivate
{
public:
    // A child of the view, deleted by the view's destructor. It is null while the content item
    // itself is being constructed and again after that deletion, so code reachable at those
    // moments has to test it.
    ContentItem *contentItem = nullptr;
    // Everything appended through the contentData property, in order, items and plain objects
    // alike. The columns themselves are kept in the content item's own list.
    QList<QObject *> contentData;
    // A guarded pointer: it turns null by itself if the current column is destroyed before the
    // index is updated.
    QPointer<QQuickItem> currentItem;
    // Position of currentItem in the column list, or -1 when no column is current. Insertions,
    // removals and moves ahead of the current column must shift it.
    int currentIndex = -1;
    qreal topPadding = 0;
    qreal bottomPadding = 0;
    // Pointer position at the previous event, in view coordinates; a drag step is the distance
    // from here. The start position below stays fixed from the press on and is measured against
    // the drag threshold.
    qreal oldMouseX = -1;
    qreal oldMouseY = -1;
    qreal startMouseX = -1;
    qreal startMouseY = -1;
    // True between an accepted press and its release or the loss of the grab. While it is set,
    // setCurrentIndex changes the current column without scrolling to it.
    bool mouseDown = false;
    bool interactive = true;
    bool dragging = false;
    bool moving = false;
    bool separatorVisible = true;
    // Set once QML has finished building the view. Until then, items appended through contentData
    // are not marked for deletion on removal.
    bool complete = false;
    bool acceptsMouse = false;
    // True until columnWidth is written from outside; after that, changes of the grid unit no
    // longer touch the width. The flag below does the same for the slide duration.
    bool columnWidthFollowsUnits = true;
    bool scrollDurationFollowsUnits = true;
};

ColumnView::ColumnView(QQuickItem *parent)
    : QQuickItem(parent)
    , d(std::make_unique<ColumnViewPrivate>())
{
    d->contentItem = new ContentItem(this);
    setClip(true);
    setAcceptedMouseButtons(Qt::LeftButton | Qt::BackButton | Qt::ForwardButton);
    // Touch reaches the view as synthesized mouse events.
    setAcceptTouchEvents(false);
    // Without this, childMouseEventFilter would not be called and a drag that starts on a column's
    // content could not scroll the view.
    setFiltersChildMouseEvents(true);

    // The counterpart of setDragging, which raises the moving flag; here the end of the slide
    // lowers it.
    connect(d->contentItem->m_slideAnim, &QPropertyAnimation::finished, this, [this]() {
        d->moving = false;
        Q_EMIT movingChanged();
    });
    connect(d->contentItem, &QQuickItem::widthChanged, this, &ColumnView::contentWidthChanged);
    connect(d->contentItem, &QQuickItem::xChanged, this, &ColumnView::contentXChanged);
    // Focus given to the view itself is passed on to the current column, so that keyboard input
    // reaches its content.
    connect(this, &QQuickItem::activeFocusChanged, this, [this]() {
        if (hasActiveFocus() && d->currentItem) {
            d->currentItem->forceActiveFocus();
        }
    });

    // The view's own attached object is made on demand (see
    // qmlAttachedProperties): QML sets up its bookkeeping only after the
    // constructor.
    attachedFor(d->contentItem)->setView(this);
}

ColumnView::~ColumnView()
{
    // The content item calls back into the view; let it go while the view is
    // still whole. Its columns stay with their owners.
    delete d->contentItem;
    // columnDestroyed and itemChange test this pointer, so it must not keep pointing at the
    // deleted item.
    d->contentItem = nullptr;
}

// Called by the QML engine and by attachedFor when an object needs its attached object. The object
// passed in is the column, and attachGlobalItems later gets back to it through the attached
// object's parent.
ColumnViewAttached *ColumnView::qmlAttachedProperties(QObject *object)
{
    auto attached = new ColumnViewAttached(object);
    // A view is its own view until it becomes a column of another one.
    if (auto view = qobject_cast<ColumnView *>(object)) {
        attached->setView(view);
    }
    return attached;
}

// With create set to false the result is null for an object that has no attached object yet. The
// release path uses this to avoid making one just to read its defaults.
ColumnViewAttached *ColumnView::attachedFor(QObject *object, bool create)
{
    // The factory itself, not the registry: a view made before its module
    // was imported still finds the attached objects QML sees. QML keys them by
    // this very function, registered as QQmlAttachedPropertiesFunc.
    static const auto function = reinterpret_cast<QQmlAttachedPropertiesFunc>(&ColumnView::qmlAttachedProperties);
    // The factory makes nothing but ColumnViewAttached objects.
    return static_cast<ColumnViewAttached *>(qmlAttachedPropertiesObject(object, function, create));
}

ColumnView::ColumnResizeMode ColumnView::columnResizeMode() const
{
    return d->contentItem->m_columnResizeMode;
}

void ColumnView::setColumnResizeMode(ColumnResizeMode mode)
{
    if (d->contentItem->m_columnResizeMode == mode) {
        return;
    }
    d->contentItem->m_columnResizeMode = mode;
    // In single column mode the current column becomes the anchor, so the layout has the column
    // the user was on to hold in view after the widths change.
    if (mode == SingleColumn && d->currentItem) {
        d->contentItem->m_viewAnchorItem = d->currentItem;
    }
    d->contentItem->m_shouldAnimate = false;
    d->contentItem->requestLayout();
    Q_EMIT columnResizeModeChanged();
}

qreal ColumnView::columnWidth() const
{
    return d->contentItem->m_columnWidth;
}

void ColumnView::setColumnWidth(qreal width)
{
    // Any write, even of the same value, ends following the grid unit.
    d->columnWidthFollowsUnits = false;
    if (d->contentItem->m_columnWidth == width) {
        return;
    }
    d->contentItem->m_columnWidth = width;
    d->contentItem->m_shouldAnimate = false;
    d->contentItem->requestLayout();
    Q_EMIT columnWidthChanged();
}

int ColumnView::count() const
{
    return d->contentItem->m_items.size();
}

int ColumnView::currentIndex() const
{
    return d->currentIndex;
}

// Values below -1, past the last column or equal to the present index are ignored without a
// signal, so callers may pass index + 1 blindly. -1 clears the current column. The index is stored
// before anything else happens, so a nested call with the same value returns at once.
void ColumnView::setCurrentIndex(int index)
{
    if (index < -1 || index == d->currentIndex || index >= count()) {
        return;
    }
    d->currentIndex = index;

    if (index == -1) {
        setCurrentColumn(nullptr);
    } else {
        setCurrentColumn(d->contentItem->m_items.at(index));
        Q_ASSERT(d->currentItem);
        d->currentItem->forceActiveFocus();

        // The column's rectangle in view coordinates, which is what the visible area below is
        // expressed in.
        QRectF mapped = d->currentItem->mapRectToItem(this, QRectF(QPointF(0, 0), d->currentItem->size()));
        const bool sliding = d->contentItem->m_slideAnim->state() != QAbstractAnimation::Stopped;
        // With the content at -200, sliding to -500, a column now seen at 300 is judged at 300 +
        // 200 - 500 = 0.
        if (sliding) {
            // Judge the column where the running slide will leave it.
            mapped.moveLeft(mapped.left() - d->contentItem->x() + int(d->contentItem->m_slideAnim->endValue().toReal()));
        }
        // Pinned columns cover the edges, so a column beneath them does not count as visible. In a
        // view 1000 wide with 200 pinned on the left and 100 on the right, the free area starts at
        // 200 and is 700 wide.
        const qreal left = d->contentItem->m_leftPinnedSpace;
        const QRectF freeArea(left, 0, width() - d->contentItem->m_rightPinnedSpace - left, height());

        // While the pointer is down the drag decides the position; a slide started here would work
        // against it.
        if (!d->mouseDown) {
            if (freeArea.contains(mapped)) {
                // Already in view, or will be once the running slide ends: a
                // snap from halfway would throw that destination away.
                if (!sliding) {
                    d->contentItem->snapToItem();
                }
            } else {
                d->contentItem->m_viewAnchorItem = d->currentItem;
                if (isRightToLeft()) {
                    // Puts the column's right edge on the view's right edge. A column at 600 with
                    // width 400 in a view 800 wide gives -600 - 400 + 800 = -200, so it is seen
                    // from 400 to 800.
                    d->contentItem->animateX(-d->currentItem->x() - d->currentItem->width() + width());
                } else {
                    // Puts the column's left edge just after the pinned space. A column at 600
                    // with 200 pinned gives -400, so it is seen starting at 200.
                    d->contentItem->animateX(left - d->currentItem->x());
                }
            }
        }
    }

    Q_EMIT currentIndexChanged();
    Q_EMIT currentItemChanged();
}

// Expects the column to be out of the list already, as the emptiness test shows. If column 2 was
// current and goes, column 1 becomes current; if column 0 was current and goes, the index becomes
// -1. With column 3 current, losing column 1 lowers the index to 2 and currentItem stays as it
// was.
void ColumnView::columnRemovedAt(int position)
{
    if (d->contentItem->m_items.isEmpty()) {
        // Nothing left to be current.
        if (d->currentIndex != -1) {
            d->currentIndex = -1;
            setCurrentColumn(nullptr);
            Q_EMIT currentIndexChanged();
            Q_EMIT currentItemChanged();
        }
    } else if (d->currentIndex > position) {
        // The same column stays current; only its position moved.
        --d->currentIndex;
        Q_EMIT currentIndexChanged();
    } else if (d->currentIndex == position) {
        setCurrentIndex(position - 1);
    }
}

// Moves the current mark from one attached object to the other and emits nothing; callers emit
// currentItemChanged themselves once the index is right too. The old column is looked up without
// creating an attached object, the new one gets one if needed.
void ColumnView::setCurrentColumn(QQuickItem *item)
{
    if (d->currentItem == item) {
        return;
    }
    if (d->currentItem) {
        if (ColumnViewAttached *attached = attachedFor(d->currentItem, false)) {
            attached->setCurrent(false);
        }
    }
    d->currentItem = item;
    if (item) {
        attachedFor(item, true)->setCurrent(true);
    }
}

QQuickItem *ColumnView::currentItem() const
{
    return d->currentItem;
}

QQuickItem *ColumnView::contentItem() const
{
    return d->contentItem;
}

// Scrolling right moves the content item left, so the two have opposite signs: content at x -300
// means contentX 300.
qreal ColumnView::contentX() const
{
    return -d->contentItem->x();
}

void ColumnView::setContentX(qreal x)
{
    // A running slide would overwrite the written position.
    d->contentItem->m_slideAnim->stop();
    // Rounded to whole pixels, so the columns do not land between pixels and blur: writing 100.4
    // puts the content at -100.
    d->contentItem->setX(std::round(-x));
}

qreal ColumnView::contentWidth() const
{
    return d->contentItem->width();
}

qreal ColumnView::topPadding() const
{
    return d->topPadding;
}

void ColumnView::setTopPadding(qreal padding)
{
    if (d->topPadding == padding) {
        return;
    }
    d->topPadding = padding;
    d->contentItem->requestLayout();
    Q_EMIT topPaddingChanged();
}

qreal ColumnView::bottomPadding() const
{
    return d->bottomPadding;
}

void ColumnView::setBottomPadding(qreal padding)
{
    if (d->bottomPadding == padding) {
        return;
    }
    d->bottomPadding = padding;
    d->contentItem->requestLayout();
    Q_EMIT bottomPaddingChanged();
}

// The animation object is the only store for the duration, so there is no second copy to keep in
// step.
int ColumnView::scrollDuration() const
{
    return d->contentItem->m_slideAnim->duration();
}

void ColumnView::setScrollDuration(int duration)
{
    // As with the column width, writing even the same value ends the following of the shared
    // units, which is why this comes before the comparison.
    d->scrollDurationFollowsUnits = false;
    if (d->contentItem->m_slideAnim->duration() == duration) {
        return;
    }
    d->contentItem->m_slideAnim->setDuration(duration);
    Q_EMIT scrollDurationChanged();
}

bool ColumnView::separatorVisible() const
{
    return d->separatorVisible;
}

void ColumnView::setSeparatorVisible(bool visible)
{
    if (d->separatorVisible == visible) {
        return;
    }
    d->separatorVisible = visible;
    Q_EMIT separatorVisibleChanged();
}

// The list holds guarded pointers, and a column destroyed since the last update leaves a null
// entry behind. Those are skipped here and in the two lookups below, so QML gets no dead entries.
QList<QObject *> ColumnView::visibleItems() const
{
    QList<QObject *> items;
    items.reserve(d->contentItem->m_visibleItems.size());
    for (const QPointer<QQuickItem> &item : std::as_const(d->contentItem->m_visibleItems)) {
        if (item) {
            items.append(item.data());
        }
    }
    return items;
}

QQuickItem *ColumnView::leadingVisibleItem() const
{
    for (const QPointer<QQuickItem> &item : std::as_const(d->contentItem->m_visibleItems)) {
        if (item) {
            return item;
        }
    }
    return nullptr;
}

QQuickItem *ColumnView::trailingVisibleItem() const
{
    const auto &items = d->contentItem->m_visibleItems;
    for (auto it = items.crbegin(); it != items.crend(); ++it) {
        if (*it) {
            return *it;
        }
    }
    return nullptr;
}

bool ColumnView::dragging() const
{
    return d->dragging;
}

bool ColumnView::moving() const
{
    return d->moving;
}

bool ColumnView::interactive() const
{
    return d->interactive;
}

void ColumnView::setInteractive(bool interactive)
{
    if (d->interactive == interactive) {
        return;
    }
    d->interactive = interactive;
    if (!interactive) {
        stopInteraction();
    }
    Q_EMIT interactiveChanged();
}

bool ColumnView::acceptsMouse() const
{
    return d->acceptsMouse;
}

void ColumnView::setAcceptsMouse(bool accepts)
{
    if (d->acceptsMouse == accepts) {
        return;
    }
    d->acceptsMouse = accepts;
    if (!accepts) {
        stopInteraction();
    }
    Q_EMIT acceptsMouseChanged();
}

// Used when input is switched off in the middle of a gesture: the drag ends, the content settles
// on a column, and the grab is given up so that other items can take the pointer again.
void ColumnView::stopInteraction()
{
    if (d->dragging) {
        setDragging(false);
    }
    d->contentItem->snapToItem();
    setKeepMouseGrab(false);
}

// Does nothing if the state is unchanged, so the move handlers can call it for each event. Moving
// is raised at the end of a drag as well as at its start, because the slide that settles the
// content comes with the release.
void ColumnView::setDragging(bool dragging)
{
    if (d->dragging == dragging) {
        return;
    }
    d->dragging = dragging;
    d->moving = true;
    Q_EMIT movingChanged();
    Q_EMIT draggingChanged();
}

// Item operations

void ColumnView::addItem(QQuickItem *item)
{
    insertItem(count(), item);
}

// The part shared by insertItem and replaceItem: it lists, connects and reparents the column but
// leaves focus, layout, the current index and the signals to them. A position outside the list is
// clamped, so -3 inserts at 0 and 99 in a list of four appends.
void ColumnView::adoptColumn(int pos, QQuickItem *item)
{
    const int position = qBound(0, pos, count());
    // Listed before it is reparented, so that the content item's child change finds the item among
    // the columns already.
    d->contentItem->m_items.insert(position, item);
    d->contentItem->columnInserted(position);
    // A column may leave and come back; the unique connection keeps columnDestroyed from running
    // twice for it.
    connect(item, &QObject::destroyed, this, &ColumnView::columnDestroyed, Qt::UniqueConnection);

    ColumnViewAttached *attached = attachedFor(item);
    // Read before the reparenting below, which would overwrite it. The deletion mark and the place
    // to return to both depend on the parent the item arrived with.
    QQuickItem *parent = item->parentItem();
    // An item without a parent that belongs to the JavaScript engine, such as one created from a
    // component with a null parent, has nobody else to keep or free it, so the view deletes it on
    // removal.
    attached->setShouldDeleteOnRemove(!parent && QQmlEngine::objectOwnership(item) == QQmlEngine::JavaScriptOwnership);
    // Sending a removed column back to the view (or its content) would make
    // it a column again at once.
    attached->setOriginalParent(parent == this || parent == d->contentItem ? nullptr : parent);

    if (parent == d->contentItem) {
        // No child change will come for an item that is a child already.
        d->contentItem->itemChange(ItemChildAddedChange, ItemChangeData(item));
    } else {
        item->setParentItem(d->contentItem);
    }
    attachGlobalItems(attached);
}

// A header or footer may have been set on the attached object before the item became a column;
// those are connected here with no previous item to replace. Later changes are picked up by
// watching the attached object.
void ColumnView::attachGlobalItems(ColumnViewAttached *attached)
{
    auto column = qobject_cast<QQuickItem *>(attached->parent());
    if (QQuickItem *header = attached->globalHeader()) {
        d->contentItem->connectHeader(column, nullptr, header);
    }
    if (QQuickItem *footer = attached->globalFooter()) {
        d->contentItem->connectFooter(column, nullptr, footer);
    }
    d->contentItem->watchAttached(attached);
}

void ColumnView::insertItem(int pos, QQuickItem *item)
{
    // An item that is a column already stays where it is; moving it is the job of moveItem.
    if (!item || d->contentItem->m_items.contains(item)) {
        return;
    }
    adoptColumn(pos, item);
    item->forceActiveFocus();

    d->contentItem->m_shouldAnimate = true;
    // Laid out at once and not on the next polish, so the geometry is up to date when the signals
    // below reach their handlers.
    d->contentItem->layoutItems();
    Q_EMIT contentChildrenChanged();

    // Without a current column there is nothing to shift.
    if (d->currentIndex >= 0 && d->currentIndex >= pos) {
        // With column 1 current, inserting at 0 or 1 pushes it to 2, while inserting at 2 leaves
        // it alone.
        ++d->currentIndex;
        Q_EMIT currentIndexChanged();
    }
    Q_EMIT itemInserted(pos, item);
}

void ColumnView::replaceItem(int pos, QQuickItem *item)
{
    if (pos < 0 || pos >= count()) {
        qCWarning(lcTorvaneLayouts, "Position %d passed to ColumnView::replaceItem is out of range.", pos);
        return;
    }
    if (!item) {
        qCWarning(lcTorvaneLayouts, "Null item passed to ColumnView::replaceItem.");
        return;
    }

    QQuickItem *oldItem = d->contentItem->m_items.at(pos);
    // Forgetting comes before releasing: the release reparents or deletes the item, and it must
    // not be a column any more by then.
    d->contentItem->forgetItem(oldItem);
    releaseColumn(oldItem);
    Q_EMIT itemRemoved(oldItem);

    // The new item is already a column elsewhere in the row. Listing it twice would break the one
    // entry per item rule, so the old column just goes and the rest closes up.
    if (d->contentItem->m_items.contains(item)) {
        d->contentItem->m_shouldAnimate = false;
        d->contentItem->layoutItems();
        Q_EMIT contentChildrenChanged();
        return;
    }

    adoptColumn(pos, item);
    if (d->currentIndex >= 0 && d->currentIndex >= pos) {
        // Makes up for the shift that forgetting the old column caused: with column 3 current and
        // column 1 replaced, the index went to 2 and returns to 3 here.
        ++d->currentIndex;
        Q_EMIT currentIndexChanged();
    }
    Q_EMIT itemInserted(pos, item);
    d->contentItem->m_shouldAnimate = false;
    d->contentItem->layoutItems();
    Q_EMIT contentChildrenChanged();
}

void ColumnView::moveItem(int from, int to)
{
    const int n = count();
    if (from < 0 || to < 0 || n == 0 || from >= n || to >= n) {
        return;
    }
    d->contentItem->m_items.move(from, to);
    d->contentItem->columnsReordered();
    d->contentItem->m_shouldAnimate = true;
    // The order changed without the count: bindings on the list (its last
    // entry, say) must hear of it.
    if (from != to) {
        Q_EMIT contentChildrenChanged();
    }

    // The current index keeps naming the same column.
    std::optional<int> current;
    if (from == d->currentIndex) {
        current = to;
    } else if (from < d->currentIndex && d->currentIndex <= to) {
        current = d->currentIndex - 1;
    } else if (to <= d->currentIndex && d->currentIndex < from) {
        current = d->currentIndex + 1;
    }
    if (current) {
        d->currentIndex = *current;
        Q_EMIT currentIndexChanged();
    }
    d->contentItem->requestLayout();
}

// Takes either the item itself or its position. Null, an object that is no column, an index out of
// range and other types remove nothing and return null.
QQuickItem *ColumnView::removeItem(const QVariant &item)
{
    if (holdsObject(item)) {
        return removeColumn(qobject_cast<QQuickItem *>(item.value<QObject *>()));
    }
    if (const std::optional<int> index = integerOf(item)) {
        if (*index < 0 || *index >= count()) {
            return nullptr;
        }
        return removeColumn(d->contentItem->m_items.at(*index));
    }
    return nullptr;
}

// The returned item is hidden and may already be queued for deletion by releaseColumn, so a caller
// can use it right away but must not keep it unless something else owns it.
QQuickItem *ColumnView::removeColumn(QQuickItem *item)
{
    if (!item || !d->contentItem->m_items.contains(item)) {
        return nullptr;
    }
    // Forgetting the column also keeps the current index on the right column.
    d->contentItem->forgetItem(item);
    releaseColumn(item);
    Q_EMIT contentChildrenChanged();
    Q_EMIT itemRemoved(item);
    return item;
}

// Decides where a former column goes, in this order: deleted if it was marked so on arrival, back
// to the parent it came from, or left without a parent. It is hidden first, so it does not show up
// in the old parent's scene.
void ColumnView::releaseColumn(QQuickItem *item)
{
    item->setVisible(false);
    ColumnViewAttached *attached = attachedFor(item, false);
    if (!attached) {
        item->setParentItem(nullptr);
    } else if (attached->shouldDeleteOnRemove()) {
        // Deferred, because the removal may have been started from a handler inside this very
        // column, and because the callers still pass the item on in itemRemoved.
        item->deleteLater();
    } else if (QQuickItem *parent = attached->originalParent()) {
        item->setParentItem(parent);
    } else {
        item->setParentItem(nullptr);
    }
}

// The signal comes from the QObject destructor, when the item part is gone. The pointer serves
// only to find the entry and must not be cast to an item or used as one.
void ColumnView::columnDestroyed(QObject *object)
{
    if (d->contentItem) {
        d->contentItem->forgetDestroyed(object);
    }
}

// An item or an index names the column to end up on top, and the ones after it are removed. Null
// and -1 remove every column, while undefined or no argument removes just the last one. An index
// that is the last column or beyond it removes nothing.
QQuickItem *ColumnView::pop(const QVariant &item)
{
    if (holdsObject(item)) {
        QObject *object = item.value<QObject *>();
        auto column = qobject_cast<QQuickItem *>(object);
        if (object && !column) {
            // Not an item at all: nothing to pop to.
            return nullptr;
        }
        return popToItem(column);
    }
    if (const std::optional<int> index = integerOf(item)) {
        if (*index == -1) {
            return popToItem(nullptr);
        }
        if (*index < 0) {
            return nullptr;
        }
        if (*index < count() - 1) {
            return popToItem(d->contentItem->m_items.at(*index));
        }
        return nullptr;
    }
    if (!item.isValid() && count() > 0) {
        return removeColumn(d->contentItem->m_items.constLast());
    }
    return nullptr;
}

QQuickItem *ColumnView::pop()
{
    return pop(QVariant());
}

// Returns the column removed last, which is the one nearest to the target: with four columns,
// popping to column 1 removes 3, then 2, and returns 2. Null matches no entry, so the loop runs
// until the list is empty.
QQuickItem *ColumnView::popToItem(QQuickItem *item)
{
    auto &items = d->contentItem->m_items;
    if (items.isEmpty() || items.constLast() == item) {
        return nullptr;
    }
    QQuickItem *removed = nullptr;
    // The list is read afresh on each pass because removeColumn shortens it and its signals may
    // run code that changes it further.
    while (!items.isEmpty() && items.constLast() != item) {
        removed = removeColumn(items.constLast());
    }
    return removed;
}

void ColumnView::clear()
{
    while (!d->contentItem->m_items.isEmpty()) {
        removeColumn(d->contentItem->m_items.constFirst());
    }
    Q_EMIT contentChildrenChanged();
}

bool ColumnView::containsItem(QQuickItem *item)
{
    return item && d->contentItem->m_items.contains(item);
}

// The point is in the content item's coordinates, not the view's: with contentX at 300, the spot
// 50 pixels from the view's left edge is x 350.
QQuickItem *ColumnView::itemAt(qreal x, qreal y)
{
    return d->contentItem->childAt(x, y);
}

// Content lists

void ColumnView::adoptContentItem(QQuickItem *item, bool deleteOnRemove)
{
    // The way in for items from the QML list properties. Unlike insertItem it appends at the end,
    // takes no focus, does no immediate layout and emits no insertion signal.
    if (LayoutsQtPrivate::isRepeater(item)) {
        // Its delegates arrive as children of the view and become columns.
        item->setParentItem(this);
        // Connected by name, since the repeater is known here only as a plain QQuickItem, whose
        // class does not declare modelChanged.
        connect(item, SIGNAL(modelChanged()), d->contentItem, SLOT(updateRepeaterModel()));
        d->contentItem->trackRepeater(item);
        return;
    }
    if (d->contentItem->m_items.contains(item)) {
        return;
    }
    d->contentItem->m_items.append(item);
    d->contentItem->columnInserted(int(d->contentItem->m_items.size()) - 1);
    connect(item, &QObject::destroyed, this, &ColumnView::columnDestroyed, Qt::UniqueConnection);
    ColumnViewAttached *attached = attachedFor(item);
    // As in adoptColumn, the parent has to be read before the item moves to the content item.
    QQuickItem *parent = item->parentItem();
    attached->setOriginalParent(parent == this || parent == d->contentItem ? nullptr : parent);
    attached->setShouldDeleteOnRemove(deleteOnRemove);
    if (parent == d->contentItem) {
        d->contentItem->itemChange(ItemChildAddedChange, ItemChangeData(item));
    } else {
        item->setParentItem(d->contentItem);
    }
    // Declared columns bring their global header and footer along too.
    attachGlobalItems(attached);
}

QQmlListProperty<QQuickItem> ColumnView::contentChildren()
{
    return QQmlListProperty<QQuickItem>(this, nullptr, contentChildren_append, contentChildren_count, contentChildren_at, contentChildren_clear);
}

void ColumnView::contentChildren_append(QQmlListProperty<QQuickItem> *prop, QQuickItem *item)
{
    auto view = static_cast<ColumnView *>(prop->object);
    if (!item) {
        return;
    }
    // Ownership is judged here, while the item still has the parent it came with.
    view->adoptContentItem(item, !item->parentItem() && QQmlEngine::objectOwnership(item) == QQmlEngine::JavaScriptOwnership);
}

qsizetype ColumnView::contentChildren_count(QQmlListProperty<QQuickItem> *prop)
{
    return static_cast<ColumnView *>(prop->object)->d->contentItem->m_items.size();
}

QQuickItem *ColumnView::contentChildren_at(QQmlListProperty<QQuickItem> *prop, qsizetype index)
{
    const auto &items = static_cast<ColumnView *>(prop->object)->d->contentItem->m_items;
    return index >= 0 && index < items.size() ? items.at(index) : nullptr;
}

void ColumnView::contentChildren_clear(QQmlListProperty<QQuickItem> *prop)
{
    ContentItem *content = static_cast<ColumnView *>(prop->object)->d->contentItem;
    // Items that stop being columns are drawn wherever they are.
    for (QQuickItem *item : std::as_const(content->m_items)) {
        // A column scrolled out of view may be culled, and once it leaves the list the column
        // layout no longer has it to bring back. The items are not released as removeColumn would
        // do: they keep their parent.
        ContentItem::setCulled(item, attachedFor(item, true), false);
    }
    content->m_items.clear();
    content->columnsReordered();
}

QQmlListProperty<QObject> ColumnView::contentData()
{
    return QQmlListProperty<QObject>(this, nullptr, contentData_append, contentData_count, contentData_at, contentData_clear);
}

void ColumnView::contentData_append(QQmlListProperty<QObject> *prop, QObject *object)
{
    auto view = static_cast<ColumnView *>(prop->object);
    if (!object) {
        return;
    }
    view->d->contentData.append(object);
    auto item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        // Timers, connections and other objects that are not items get the view as parent, so they
        // live as long as it does.
        object->setParent(view);
        return;
    }
    // Items declared inside the view arrive before completion and are not marked for deletion;
    // only ones appended later can be.
    view->adoptContentItem(item, view->d->complete && !item->parentItem() && QQmlEngine::objectOwnership(item) == QQmlEngine::JavaScriptOwnership);
}

qsizetype ColumnView::contentData_count(QQmlListProperty<QObject> *prop)
{
    return static_cast<ColumnView *>(prop->object)->d->contentData.size();
}

QObject *ColumnView::contentData_at(QQmlListProperty<QObject> *prop, qsizetype index)
{
    const auto &data = static_cast<ColumnView *>(prop->object)->d->contentData;
    return index >= 0 && index < data.size() ? data.at(index) : nullptr;
}

void ColumnView::contentData_clear(QQmlListProperty<QObject> *prop)
{
    // Empties only this list; the columns stay in the content item.
    static_cast<ColumnView *>(prop->object)->d->contentData.clear();
}

// Parser status, polish and geometry

void ColumnView::classBegin()
{
    // Done before QML assigns the declared properties, so these values are defaults: a columnWidth
    // written in QML comes later and ends the following.
    QPointer<QmlComponentsPool> pool = QmlComponentsPool::instance(qmlEngine(this));
    if (pool && pool->units()) {
        auto followGridUnit = [this, pool]() {
            if (!d->columnWidthFollowsUnits || !pool || !pool->units()) {
                return;
            }
            // Written directly and not through setColumnWidth, which would clear the very flag
            // tested above. A grid unit of 18 gives columns 360 wide.
            d->contentItem->m_columnWidth = pool->units()->gridUnit() * 20;
            d->contentItem->requestLayout();
            Q_EMIT columnWidthChanged();
        };
        auto followDuration = [this, pool]() {
            if (!d->scrollDurationFollowsUnits || !pool || !pool->units()) {
                return;
            }
            d->contentItem->m_slideAnim->setDuration(pool->units()->veryLongDuration());
            Q_EMIT scrollDurationChanged();
        };
        connect(pool, &QmlComponentsPool::gridUnitChanged, this, followGridUnit);
        // The slides last veryLongDuration, so they follow that value's own
        // change signal.
        connect(pool, &QmlComponentsPool::veryLongDurationChanged, this, followDuration);
        // Run once by hand, since the connections only report later changes.
        followGridUnit();
        followDuration();
    }
    QQuickItem::classBegin();
}

void ColumnView::componentComplete()
{
    d->complete = true;
    QQuickItem::componentComplete();
    d->contentItem->requestLayout();
}

// Qt Quick calls this before rendering, after a polish was asked for. Code that needs the geometry
// sooner, such as insertItem, calls layoutItems itself.
void ColumnView::updatePolish()
{
    d->contentItem->layoutItems();
}

// An item parented straight to the view, such as a repeater's delegate, becomes the last column. A
// repeater is left out because it only produces columns and is not one.
void ColumnView::itemChange(ItemChange change, const ItemChangeData &value)
{
    // While the content item is made (or gone) nothing becomes a column.
    if (change == ItemChildAddedChange && d->contentItem && value.item != d->contentItem && !LayoutsQtPrivate::isRepeater(value.item)) {
        insertItem(count(), value.item);
    }
    QQuickItem::itemChange(change, value);
}

void ColumnView::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    d->contentItem->setY(d->topPadding);
    // The columns get what the paddings leave: a view 600 high with 20 above and 10 below gives
    // 570.
    d->contentItem->setHeight(newGeometry.height() - d->topPadding - d->bottomPadding);
    d->contentItem->m_shouldAnimate = false;
    d->contentItem->requestLayout();
    d->contentItem->updateVisibleItems();
}

// Input

bool ColumnView::acceptsEvent(const QSinglePointEvent *event) const
{
    // Touch arrives synthesized and always counts; the real mouse only when
    // asked for.
    return d->acceptsMouse || LayoutsQtPrivate::mouseEventSource(event) != Qt::MouseEventNotSynthesized;
}

// Climbs from an item deep inside a column to the column. For an item outside the content it ends
// at the topmost ancestor instead, so callers must check that the result's parent is the content
// item.
QQuickItem *ColumnView::columnOf(QQuickItem *item) const
{
    QQuickItem *column = item;
    while (column && column->parentItem() && column->parentItem() != d->contentItem) {
        column = column->parentItem();
    }
    return column;
}

void ColumnView::mousePressEvent(QMouseEvent *event)
{
    if (!acceptsEvent(event)) {
        event->ignore();
        return;
    }
    if (event->button() == Qt::BackButton || event->button() == Qt::ForwardButton) {
        // The press has to be accepted for the release to be delivered here, and the release is
        // what changes the column.
        event->accept();
        return;
    }
    if (!d->interactive) {
        event->ignore();
        return;
    }
    d->contentItem->snapToItem();
    // Both positions start equal, so the first move yields a step from the press point and the
    // threshold counts from there.
    d->oldMouseX = d->startMouseX = event->position().x();
    d->mouseDown = true;
    setKeepMouseGrab(false);
    event->accept();
}

void ColumnView::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & (Qt::BackButton | Qt::ForwardButton)) {
        event->accept();
        return;
    }
    if (!d->interactive) {
        event->ignore();
        return;
    }
    // With a drag distance of 10, the pointer must travel more than 20 pixels. Once the grab is
    // kept the drag goes on even if the pointer returns to where it started.
    const bool dragging = keepMouseGrab() || qAbs(event->position().x() - d->startMouseX) > 2 * startDragDistance();
    setDragging(dragging);
    setKeepMouseGrab(d->dragging);

    const qreal x = std::round(event->position().x());
    if (d->dragging) {
        // Moves by the step since the last event: content at -100 with the pointer going from 300
        // to 290 ends at -110, within the bounds the content item sets.
        d->contentItem->setBoundedX(d->contentItem->x() + x - d->oldMouseX);
    }
    d->contentItem->m_lastDragDelta = x - d->oldMouseX;
    d->oldMouseX = x;
    event->accept();
}

void ColumnView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::ForwardButton) {
        // Past the last column setCurrentIndex ignores the value.
        setCurrentIndex(d->currentIndex + 1);
        event->accept();
        return;
    }
    // At index 0 a step back would pass -1 and leave no column current, so the lower limit is
    // tested here.
    if (event->button() == Qt::BackButton && d->currentIndex >= 1) {
        setCurrentIndex(d->currentIndex - 1);
        event->accept();
        return;
    }
    d->mouseDown = false;
    if (!d->interactive) {
        event->ignore();
        return;
    }
    // Snap first, then clear the delta: in the other order the direction of the last movement
    // would be lost to the snap.
    d->contentItem->snapToItem();
    d->contentItem->m_lastDragDelta = 0;
    setDragging(false);
    setKeepMouseGrab(false);
    event->accept();
}

// The grab was taken away and no release will follow, so the gesture is closed here. A slide
// already on its way is left to reach its destination.
void ColumnView::mouseUngrabEvent()
{
    d->mouseDown = false;
    if (d->contentItem->m_slideAnim->state() != QAbstractAnimation::Running) {
        d->contentItem->snapToItem();
    }
    d->contentItem->m_lastDragDelta = 0;
    setDragging(false);
    setKeepMouseGrab(false);
}

// Sees the events of items inside the columns before they do. Returning true keeps the event from
// the child; returning false lets it through, which is how clicks in a column work until the
// pointer has moved far enough to be a drag.
bool ColumnView::childMouseEventFilter(QQuickItem *item, QEvent *event)
{
    if (!d->interactive || item == d->contentItem) {
        return QQuickItem::childMouseEventFilter(item, event);
    }

    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto mouseEvent = static_cast<QSinglePointEvent *>(event);
        if (mouseEvent->button() != Qt::LeftButton) {
            return false;
        }
        // Pressing a column makes it current before any drag starts.
        QQuickItem *column = columnOf(item);
        const int index = d->contentItem->m_items.indexOf(column);
        if (index >= 0 && column->parentItem() == d->contentItem) {
            setCurrentIndex(index);
        }
        // Tested after the column was made current, so a click with a real mouse selects a column
        // even when mouse dragging is off.
        if (!acceptsEvent(mouseEvent)) {
            mouseEvent->setAccepted(false);
            return false;
        }
        d->contentItem->m_slideAnim->stop();
        // Read by name, as different item types declare it. Where an item has no such property the
        // value is invalid and converts to false.
        if (item->property("preventStealing").toBool()) {
            d->contentItem->snapToItem();
            return false;
        }
        // The child moves along with the content during a drag, so its own coordinates would
        // hardly change. Distances are therefore measured in the view's.
        const QPointF pos = mapFromItem(item, mouseEvent->position());
        d->oldMouseX = d->startMouseX = pos.x();
        d->oldMouseY = d->startMouseY = pos.y();
        d->mouseDown = true;
        mouseEvent->setAccepted(false);
        setKeepMouseGrab(false);
        return QQuickItem::childMouseEventFilter(item, event);
    }
    case QEvent::MouseMove: {
        auto mouseEvent = static_cast<QSinglePointEvent *>(event);
        if (!acceptsEvent(mouseEvent) || !(mouseEvent->buttons() & Qt::LeftButton)) {
            return false;
        }
        QQuickItem *column = columnOf(item);
        ColumnViewAttached *attached = attachedFor(column);
        if (column->parentItem() == d->contentItem && attached->preventStealing()) {
            return false;
        }

        const QPointF pos = mapFromItem(item, mouseEvent->position());
        // Carries the step since the last event and goes out for moves below the drag threshold
        // too. It lives on the stack, so a handler may use it only during the signal.
        ScrollIntentionEvent scrollIntention(QPointF(pos.x() - d->oldMouseX, pos.y() - d->oldMouseY));
        Q_EMIT attached->scrollIntention(&scrollIntention);
        if (scrollIntention.isAccepted()) {
            mouseEvent->accept();
        }

        // A child holding on to its grab (a slider being dragged) is never
        // taken over.
        if ((!keepMouseGrab() && (item->keepMouseGrab() || item->keepTouchGrab())) || item->property("preventStealing").toBool()) {
            d->contentItem->snapToItem();
            // The last position keeps following the pointer while the child has it. Otherwise the
            // first step after the child lets go would cover the whole distance at once and the
            // content would jump.
            d->oldMouseX = pos.x();
            d->oldMouseY = pos.y();
            return false;
        }

        // With a drag distance of 10, a press on a child turns into a drag after more than 30
        // pixels, against 20 for a press on the view itself. That leaves the child more room for
        // its own gestures.
        const bool dragging = keepMouseGrab() || qAbs(pos.x() - d->startMouseX) > 3 * startDragDistance();
        setDragging(dragging);
        if (d->dragging) {
            d->contentItem->setBoundedX(d->contentItem->x() + pos.x() - d->oldMouseX);
        }
        d->contentItem->m_lastDragDelta = pos.x() - d->oldMouseX;
        d->oldMouseX = pos.x();
        d->oldMouseY = pos.y();
        // Keeping the grab makes the next move count as dragging without the threshold.
        setKeepMouseGrab(d->dragging);
        mouseEvent->setAccepted(d->dragging);
        // The child loses the move only while the view is dragging and no handler has accepted the
        // scroll intention.
        return d->dragging && !scrollIntention.isAccepted();
    }
    case QEvent::MouseButtonRelease: {
        auto mouseEvent = static_cast<QSinglePointEvent *>(event);
        if (item->property("preventStealing").toBool()) {
            return false;
        }
        if (mouseEvent->button() == Qt::ForwardButton) {
            setCurrentIndex(d->currentIndex + 1);
            mouseEvent->accept();
            return true;
        }
        if (mouseEvent->button() == Qt::BackButton && d->currentIndex >= 1) {
            setCurrentIndex(d->currentIndex - 1);
            mouseEvent->accept();
            return true;
        }
        if (!acceptsEvent(mouseEvent) || mouseEvent->button() != Qt::LeftButton) {
            return false;
        }
        d->mouseDown = false;
        // A plain click leaves the content where it is; only a drag needs settling.
        if (d->dragging) {
            d->contentItem->snapToItem();
            d->contentItem->m_lastDragDelta = 0;
            setDragging(false);
        }
        // Read before it is cleared, because it decides the result: after a drag the release is
        // kept from the child, so that letting go does not count as a click on it.
        const bool grabbed = keepMouseGrab();
        setKeepMouseGrab(false);
        mouseEvent->setAccepted(grabbed);
        return grabbed;
    }
    default:
        return QQuickItem::childMouseEventFilter(item, event);
    }
}
