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

ColumnView::ColumnView(QQuickItem *parent)
    : QQuickItem(parent)
{
    m_contentItem = new ContentItem(this);
    setClip(true);
    setAcceptedMouseButtons(Qt::LeftButton | Qt::BackButton | Qt::ForwardButton);
    // Touch reaches the view as synthesized mouse events.
    setAcceptTouchEvents(false);
    setFiltersChildMouseEvents(true);

    connect(m_contentItem->m_slideAnim, &QPropertyAnimation::finished, this, [this]() {
        m_moving = false;
        Q_EMIT movingChanged();
    });
    connect(m_contentItem, &QQuickItem::widthChanged, this, &ColumnView::contentWidthChanged);
    connect(m_contentItem, &QQuickItem::xChanged, this, &ColumnView::contentXChanged);
    connect(this, &QQuickItem::activeFocusChanged, this, [this]() {
        if (hasActiveFocus() && m_currentItem) {
            m_currentItem->forceActiveFocus();
        }
    });

    // The view's own attached object is made on demand (see
    // qmlAttachedProperties): QML sets up its bookkeeping only after the
    // constructor.
    attachedFor(m_contentItem)->setView(this);
}

ColumnView::~ColumnView()
{
    // The content item calls back into the view; let it go while the view is
    // still whole. Its columns stay with their owners.
    delete m_contentItem;
    m_contentItem = nullptr;
}

ColumnViewAttached *ColumnView::qmlAttachedProperties(QObject *object)
{
    auto attached = new ColumnViewAttached(object);
    // A view is its own view until it becomes a column of another one.
    if (auto view = qobject_cast<ColumnView *>(object)) {
        attached->setView(view);
    }
    return attached;
}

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
    return m_contentItem->m_columnResizeMode;
}

void ColumnView::setColumnResizeMode(ColumnResizeMode mode)
{
    if (m_contentItem->m_columnResizeMode == mode) {
        return;
    }
    m_contentItem->m_columnResizeMode = mode;
    if (mode == SingleColumn && m_currentItem) {
        m_contentItem->m_viewAnchorItem = m_currentItem;
    }
    m_contentItem->m_shouldAnimate = false;
    m_contentItem->requestLayout();
    Q_EMIT columnResizeModeChanged();
}

qreal ColumnView::columnWidth() const
{
    return m_contentItem->m_columnWidth;
}

void ColumnView::setColumnWidth(qreal width)
{
    // Any write, even of the same value, ends following the grid unit.
    m_columnWidthFollowsUnits = false;
    if (m_contentItem->m_columnWidth == width) {
        return;
    }
    m_contentItem->m_columnWidth = width;
    m_contentItem->m_shouldAnimate = false;
    m_contentItem->requestLayout();
    Q_EMIT columnWidthChanged();
}

int ColumnView::count() const
{
    return m_contentItem->m_items.size();
}

int ColumnView::currentIndex() const
{
    return m_currentIndex;
}

void ColumnView::setCurrentIndex(int index)
{
    if (index < -1 || index == m_currentIndex || index >= count()) {
        return;
    }
    m_currentIndex = index;

    if (index == -1) {
        setCurrentColumn(nullptr);
    } else {
        setCurrentColumn(m_contentItem->m_items.at(index));
        Q_ASSERT(m_currentItem);
        m_currentItem->forceActiveFocus();

        QRectF mapped = m_currentItem->mapRectToItem(this, QRectF(QPointF(0, 0), m_currentItem->size()));
        const bool sliding = m_contentItem->m_slideAnim->state() != QAbstractAnimation::Stopped;
        if (sliding) {
            // Judge the column where the running slide will leave it.
            mapped.moveLeft(mapped.left() - m_contentItem->x() + int(m_contentItem->m_slideAnim->endValue().toReal()));
        }
        const qreal left = m_contentItem->m_leftPinnedSpace;
        const QRectF freeArea(left, 0, width() - m_contentItem->m_rightPinnedSpace - left, height());

        if (!m_mouseDown) {
            if (freeArea.contains(mapped)) {
                // Already in view, or will be once the running slide ends: a
                // snap from halfway would throw that destination away.
                if (!sliding) {
                    m_contentItem->snapToItem();
                }
            } else {
                m_contentItem->m_viewAnchorItem = m_currentItem;
                if (isRightToLeft()) {
                    m_contentItem->animateX(-m_currentItem->x() - m_currentItem->width() + width());
                } else {
                    m_contentItem->animateX(left - m_currentItem->x());
                }
            }
        }
    }

    Q_EMIT currentIndexChanged();
    Q_EMIT currentItemChanged();
}

void ColumnView::columnRemovedAt(int position)
{
    if (m_contentItem->m_items.isEmpty()) {
        // Nothing left to be current.
        if (m_currentIndex != -1) {
            m_currentIndex = -1;
            setCurrentColumn(nullptr);
            Q_EMIT currentIndexChanged();
            Q_EMIT currentItemChanged();
        }
    } else if (m_currentIndex > position) {
        // The same column stays current; only its position moved.
        --m_currentIndex;
        Q_EMIT currentIndexChanged();
    } else if (m_currentIndex == position) {
        setCurrentIndex(position - 1);
    }
}

void ColumnView::setCurrentColumn(QQuickItem *item)
{
    if (m_currentItem == item) {
        return;
    }
    if (m_currentItem) {
        if (ColumnViewAttached *attached = attachedFor(m_currentItem, false)) {
            attached->setCurrent(false);
        }
    }
    m_currentItem = item;
    if (item) {
        attachedFor(item, true)->setCurrent(true);
    }
}

QQuickItem *ColumnView::currentItem() const
{
    return m_currentItem;
}

QQuickItem *ColumnView::contentItem() const
{
    return m_contentItem;
}

qreal ColumnView::contentX() const
{
    return -m_contentItem->x();
}

void ColumnView::setContentX(qreal x)
{
    // A running slide would overwrite the written position.
    m_contentItem->m_slideAnim->stop();
    m_contentItem->setX(std::round(-x));
}

qreal ColumnView::contentWidth() const
{
    return m_contentItem->width();
}

qreal ColumnView::topPadding() const
{
    return m_topPadding;
}

void ColumnView::setTopPadding(qreal padding)
{
    if (m_topPadding == padding) {
        return;
    }
    m_topPadding = padding;
    m_contentItem->requestLayout();
    Q_EMIT topPaddingChanged();
}

qreal ColumnView::bottomPadding() const
{
    return m_bottomPadding;
}

void ColumnView::setBottomPadding(qreal padding)
{
    if (m_bottomPadding == padding) {
        return;
    }
    m_bottomPadding = padding;
    m_contentItem->requestLayout();
    Q_EMIT bottomPaddingChanged();
}

int ColumnView::scrollDuration() const
{
    return m_contentItem->m_slideAnim->duration();
}

void ColumnView::setScrollDuration(int duration)
{
    m_scrollDurationFollowsUnits = false;
    if (m_contentItem->m_slideAnim->duration() == duration) {
        return;
    }
    m_contentItem->m_slideAnim->setDuration(duration);
    Q_EMIT scrollDurationChanged();
}

bool ColumnView::separatorVisible() const
{
    return m_separatorVisible;
}

void ColumnView::setSeparatorVisible(bool visible)
{
    if (m_separatorVisible == visible) {
        return;
    }
    m_separatorVisible = visible;
    Q_EMIT separatorVisibleChanged();
}

QList<QObject *> ColumnView::visibleItems() const
{
    QList<QObject *> items;
    items.reserve(m_contentItem->m_visibleItems.size());
    for (const QPointer<QQuickItem> &item : std::as_const(m_contentItem->m_visibleItems)) {
        if (item) {
            items.append(item.data());
        }
    }
    return items;
}

QQuickItem *ColumnView::leadingVisibleItem() const
{
    for (const QPointer<QQuickItem> &item : std::as_const(m_contentItem->m_visibleItems)) {
        if (item) {
            return item;
        }
    }
    return nullptr;
}

QQuickItem *ColumnView::trailingVisibleItem() const
{
    const auto &items = m_contentItem->m_visibleItems;
    for (auto it = items.crbegin(); it != items.crend(); ++it) {
        if (*it) {
            return *it;
        }
    }
    return nullptr;
}

bool ColumnView::dragging() const
{
    return m_dragging;
}

bool ColumnView::moving() const
{
    return m_moving;
}

bool ColumnView::interactive() const
{
    return m_interactive;
}

void ColumnView::setInteractive(bool interactive)
{
    if (m_interactive == interactive) {
        return;
    }
    m_interactive = interactive;
    if (!interactive) {
        stopInteraction();
    }
    Q_EMIT interactiveChanged();
}

bool ColumnView::acceptsMouse() const
{
    return m_acceptsMouse;
}

void ColumnView::setAcceptsMouse(bool accepts)
{
    if (m_acceptsMouse == accepts) {
        return;
    }
    m_acceptsMouse = accepts;
    if (!accepts) {
        stopInteraction();
    }
    Q_EMIT acceptsMouseChanged();
}

void ColumnView::stopInteraction()
{
    if (m_dragging) {
        setDragging(false);
    }
    m_contentItem->snapToItem();
    setKeepMouseGrab(false);
}

void ColumnView::setDragging(bool dragging)
{
    if (m_dragging == dragging) {
        return;
    }
    m_dragging = dragging;
    m_moving = true;
    Q_EMIT movingChanged();
    Q_EMIT draggingChanged();
}

// Item operations

void ColumnView::addItem(QQuickItem *item)
{
    insertItem(count(), item);
}

void ColumnView::adoptColumn(int pos, QQuickItem *item)
{
    const int position = qBound(0, pos, count());
    m_contentItem->m_items.insert(position, item);
    m_contentItem->columnInserted(position);
    connect(item, &QObject::destroyed, this, &ColumnView::columnDestroyed, Qt::UniqueConnection);

    ColumnViewAttached *attached = attachedFor(item);
    QQuickItem *parent = item->parentItem();
    attached->setShouldDeleteOnRemove(!parent && QQmlEngine::objectOwnership(item) == QQmlEngine::JavaScriptOwnership);
    // Sending a removed column back to the view (or its content) would make
    // it a column again at once.
    attached->setOriginalParent(parent == this || parent == m_contentItem ? nullptr : parent);

    if (parent == m_contentItem) {
        // No child change will come for an item that is a child already.
        m_contentItem->itemChange(ItemChildAddedChange, ItemChangeData(item));
    } else {
        item->setParentItem(m_contentItem);
    }
    attachGlobalItems(attached);
}

void ColumnView::attachGlobalItems(ColumnViewAttached *attached)
{
    auto column = qobject_cast<QQuickItem *>(attached->parent());
    if (QQuickItem *header = attached->globalHeader()) {
        m_contentItem->connectHeader(column, nullptr, header);
    }
    if (QQuickItem *footer = attached->globalFooter()) {
        m_contentItem->connectFooter(column, nullptr, footer);
    }
    m_contentItem->watchAttached(attached);
}

void ColumnView::insertItem(int pos, QQuickItem *item)
{
    if (!item || m_contentItem->m_items.contains(item)) {
        return;
    }
    adoptColumn(pos, item);
    item->forceActiveFocus();

    m_contentItem->m_shouldAnimate = true;
    m_contentItem->layoutItems();
    Q_EMIT contentChildrenChanged();

    // Without a current column there is nothing to shift.
    if (m_currentIndex >= 0 && m_currentIndex >= pos) {
        ++m_currentIndex;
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

    QQuickItem *oldItem = m_contentItem->m_items.at(pos);
    m_contentItem->forgetItem(oldItem);
    releaseColumn(oldItem);
    Q_EMIT itemRemoved(oldItem);

    if (m_contentItem->m_items.contains(item)) {
        m_contentItem->m_shouldAnimate = false;
        m_contentItem->layoutItems();
        Q_EMIT contentChildrenChanged();
        return;
    }

    adoptColumn(pos, item);
    if (m_currentIndex >= 0 && m_currentIndex >= pos) {
        ++m_currentIndex;
        Q_EMIT currentIndexChanged();
    }
    Q_EMIT itemInserted(pos, item);
    m_contentItem->m_shouldAnimate = false;
    m_contentItem->layoutItems();
    Q_EMIT contentChildrenChanged();
}

void ColumnView::moveItem(int from, int to)
{
    const int n = count();
    if (from < 0 || to < 0 || n == 0 || from >= n || to >= n) {
        return;
    }
    m_contentItem->m_items.move(from, to);
    m_contentItem->columnsReordered();
    m_contentItem->m_shouldAnimate = true;
    // The order changed without the count: bindings on the list (its last
    // entry, say) must hear of it.
    if (from != to) {
        Q_EMIT contentChildrenChanged();
    }

    // The current index keeps naming the same column.
    std::optional<int> current;
    if (from == m_currentIndex) {
        current = to;
    } else if (from < m_currentIndex && m_currentIndex <= to) {
        current = m_currentIndex - 1;
    } else if (to <= m_currentIndex && m_currentIndex < from) {
        current = m_currentIndex + 1;
    }
    if (current) {
        m_currentIndex = *current;
        Q_EMIT currentIndexChanged();
    }
    m_contentItem->requestLayout();
}

QQuickItem *ColumnView::removeItem(const QVariant &item)
{
    if (holdsObject(item)) {
        return removeColumn(qobject_cast<QQuickItem *>(item.value<QObject *>()));
    }
    if (const std::optional<int> index = integerOf(item)) {
        if (*index < 0 || *index >= count()) {
            return nullptr;
        }
        return removeColumn(m_contentItem->m_items.at(*index));
    }
    return nullptr;
}

QQuickItem *ColumnView::removeColumn(QQuickItem *item)
{
    if (!item || !m_contentItem->m_items.contains(item)) {
        return nullptr;
    }
    // Forgetting the column also keeps the current index on the right column.
    m_contentItem->forgetItem(item);
    releaseColumn(item);
    Q_EMIT contentChildrenChanged();
    Q_EMIT itemRemoved(item);
    return item;
}

void ColumnView::releaseColumn(QQuickItem *item)
{
    item->setVisible(false);
    ColumnViewAttached *attached = attachedFor(item, false);
    if (!attached) {
        item->setParentItem(nullptr);
    } else if (attached->shouldDeleteOnRemove()) {
        item->deleteLater();
    } else if (QQuickItem *parent = attached->originalParent()) {
        item->setParentItem(parent);
    } else {
        item->setParentItem(nullptr);
    }
}

void ColumnView::columnDestroyed(QObject *object)
{
    if (m_contentItem) {
        m_contentItem->forgetDestroyed(object);
    }
}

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
            return popToItem(m_contentItem->m_items.at(*index));
        }
        return nullptr;
    }
    if (!item.isValid() && count() > 0) {
        return removeColumn(m_contentItem->m_items.constLast());
    }
    return nullptr;
}

QQuickItem *ColumnView::pop()
{
    return pop(QVariant());
}

QQuickItem *ColumnView::popToItem(QQuickItem *item)
{
    auto &items = m_contentItem->m_items;
    if (items.isEmpty() || items.constLast() == item) {
        return nullptr;
    }
    QQuickItem *removed = nullptr;
    while (!items.isEmpty() && items.constLast() != item) {
        removed = removeColumn(items.constLast());
    }
    return removed;
}

void ColumnView::clear()
{
    while (!m_contentItem->m_items.isEmpty()) {
        removeColumn(m_contentItem->m_items.constFirst());
    }
    Q_EMIT contentChildrenChanged();
}

bool ColumnView::containsItem(QQuickItem *item)
{
    return item && m_contentItem->m_items.contains(item);
}

QQuickItem *ColumnView::itemAt(qreal x, qreal y)
{
    return m_contentItem->childAt(x, y);
}

// Content lists

void ColumnView::adoptContentItem(QQuickItem *item, bool deleteOnRemove)
{
    if (LayoutsQtPrivate::isRepeater(item)) {
        // Its delegates arrive as children of the view and become columns.
        item->setParentItem(this);
        connect(item, SIGNAL(modelChanged()), m_contentItem, SLOT(updateRepeaterModel()));
        m_contentItem->trackRepeater(item);
        return;
    }
    if (m_contentItem->m_items.contains(item)) {
        return;
    }
    m_contentItem->m_items.append(item);
    m_contentItem->columnInserted(int(m_contentItem->m_items.size()) - 1);
    connect(item, &QObject::destroyed, this, &ColumnView::columnDestroyed, Qt::UniqueConnection);
    ColumnViewAttached *attached = attachedFor(item);
    QQuickItem *parent = item->parentItem();
    attached->setOriginalParent(parent == this || parent == m_contentItem ? nullptr : parent);
    attached->setShouldDeleteOnRemove(deleteOnRemove);
    if (parent == m_contentItem) {
        m_contentItem->itemChange(ItemChildAddedChange, ItemChangeData(item));
    } else {
        item->setParentItem(m_contentItem);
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
    view->adoptContentItem(item, !item->parentItem() && QQmlEngine::objectOwnership(item) == QQmlEngine::JavaScriptOwnership);
}

qsizetype ColumnView::contentChildren_count(QQmlListProperty<QQuickItem> *prop)
{
    return static_cast<ColumnView *>(prop->object)->m_contentItem->m_items.size();
}

QQuickItem *ColumnView::contentChildren_at(QQmlListProperty<QQuickItem> *prop, qsizetype index)
{
    const auto &items = static_cast<ColumnView *>(prop->object)->m_contentItem->m_items;
    return index >= 0 && index < items.size() ? items.at(index) : nullptr;
}

void ColumnView::contentChildren_clear(QQmlListProperty<QQuickItem> *prop)
{
    static_cast<ColumnView *>(prop->object)->m_contentItem->m_items.clear();
    static_cast<ColumnView *>(prop->object)->m_contentItem->columnsReordered();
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
    view->m_contentData.append(object);
    auto item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        object->setParent(view);
        return;
    }
    view->adoptContentItem(item, view->m_complete && !item->parentItem() && QQmlEngine::objectOwnership(item) == QQmlEngine::JavaScriptOwnership);
}

qsizetype ColumnView::contentData_count(QQmlListProperty<QObject> *prop)
{
    return static_cast<ColumnView *>(prop->object)->m_contentData.size();
}

QObject *ColumnView::contentData_at(QQmlListProperty<QObject> *prop, qsizetype index)
{
    const auto &data = static_cast<ColumnView *>(prop->object)->m_contentData;
    return index >= 0 && index < data.size() ? data.at(index) : nullptr;
}

void ColumnView::contentData_clear(QQmlListProperty<QObject> *prop)
{
    static_cast<ColumnView *>(prop->object)->m_contentData.clear();
}

// Parser status, polish and geometry

void ColumnView::classBegin()
{
    QPointer<QmlComponentsPool> pool = QmlComponentsPool::instance(qmlEngine(this));
    if (pool && pool->units()) {
        auto followGridUnit = [this, pool]() {
            if (!m_columnWidthFollowsUnits || !pool || !pool->units()) {
                return;
            }
            m_contentItem->m_columnWidth = pool->units()->gridUnit() * 20;
            m_contentItem->requestLayout();
            Q_EMIT columnWidthChanged();
        };
        auto followDuration = [this, pool]() {
            if (!m_scrollDurationFollowsUnits || !pool || !pool->units()) {
                return;
            }
            m_contentItem->m_slideAnim->setDuration(pool->units()->veryLongDuration());
            Q_EMIT scrollDurationChanged();
        };
        connect(pool, &QmlComponentsPool::gridUnitChanged, this, followGridUnit);
        // The slides last veryLongDuration, so they follow that value's own
        // change signal.
        connect(pool, &QmlComponentsPool::veryLongDurationChanged, this, followDuration);
        followGridUnit();
        followDuration();
    }
    QQuickItem::classBegin();
}

void ColumnView::componentComplete()
{
    m_complete = true;
    QQuickItem::componentComplete();
    m_contentItem->requestLayout();
}

void ColumnView::updatePolish()
{
    m_contentItem->layoutItems();
}

void ColumnView::itemChange(ItemChange change, const ItemChangeData &value)
{
    // While the content item is made (or gone) nothing becomes a column.
    if (change == ItemChildAddedChange && m_contentItem && value.item != m_contentItem && !LayoutsQtPrivate::isRepeater(value.item)) {
        insertItem(count(), value.item);
    }
    QQuickItem::itemChange(change, value);
}

void ColumnView::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    m_contentItem->setY(m_topPadding);
    m_contentItem->setHeight(newGeometry.height() - m_topPadding - m_bottomPadding);
    m_contentItem->m_shouldAnimate = false;
    m_contentItem->requestLayout();
    m_contentItem->updateVisibleItems();
}

// Input

bool ColumnView::acceptsEvent(const QSinglePointEvent *event) const
{
    // Touch arrives synthesized and always counts; the real mouse only when
    // asked for.
    return m_acceptsMouse || LayoutsQtPrivate::mouseEventSource(event) != Qt::MouseEventNotSynthesized;
}

QQuickItem *ColumnView::columnOf(QQuickItem *item) const
{
    QQuickItem *column = item;
    while (column && column->parentItem() && column->parentItem() != m_contentItem) {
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
        event->accept();
        return;
    }
    if (!m_interactive) {
        event->ignore();
        return;
    }
    m_contentItem->snapToItem();
    m_oldMouseX = m_startMouseX = event->position().x();
    m_mouseDown = true;
    setKeepMouseGrab(false);
    event->accept();
}

void ColumnView::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & (Qt::BackButton | Qt::ForwardButton)) {
        event->accept();
        return;
    }
    if (!m_interactive) {
        event->ignore();
        return;
    }
    const bool dragging = keepMouseGrab() || qAbs(event->position().x() - m_startMouseX) > 2 * startDragDistance();
    setDragging(dragging);
    setKeepMouseGrab(m_dragging);

    const qreal x = std::round(event->position().x());
    if (m_dragging) {
        m_contentItem->setBoundedX(m_contentItem->x() + x - m_oldMouseX);
    }
    m_contentItem->m_lastDragDelta = x - m_oldMouseX;
    m_oldMouseX = x;
    event->accept();
}

void ColumnView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::ForwardButton) {
        setCurrentIndex(m_currentIndex + 1);
        event->accept();
        return;
    }
    if (event->button() == Qt::BackButton && m_currentIndex >= 1) {
        setCurrentIndex(m_currentIndex - 1);
        event->accept();
        return;
    }
    m_mouseDown = false;
    if (!m_interactive) {
        event->ignore();
        return;
    }
    m_contentItem->snapToItem();
    m_contentItem->m_lastDragDelta = 0;
    setDragging(false);
    setKeepMouseGrab(false);
    event->accept();
}

void ColumnView::mouseUngrabEvent()
{
    m_mouseDown = false;
    if (m_contentItem->m_slideAnim->state() != QAbstractAnimation::Running) {
        m_contentItem->snapToItem();
    }
    m_contentItem->m_lastDragDelta = 0;
    setDragging(false);
    setKeepMouseGrab(false);
}

bool ColumnView::childMouseEventFilter(QQuickItem *item, QEvent *event)
{
    if (!m_interactive || item == m_contentItem) {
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
        const int index = m_contentItem->m_items.indexOf(column);
        if (index >= 0 && column->parentItem() == m_contentItem) {
            setCurrentIndex(index);
        }
        if (!acceptsEvent(mouseEvent)) {
            mouseEvent->setAccepted(false);
            return false;
        }
        m_contentItem->m_slideAnim->stop();
        if (item->property("preventStealing").toBool()) {
            m_contentItem->snapToItem();
            return false;
        }
        const QPointF pos = mapFromItem(item, mouseEvent->position());
        m_oldMouseX = m_startMouseX = pos.x();
        m_oldMouseY = m_startMouseY = pos.y();
        m_mouseDown = true;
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
        if (column->parentItem() == m_contentItem && attached->preventStealing()) {
            return false;
        }

        const QPointF pos = mapFromItem(item, mouseEvent->position());
        ScrollIntentionEvent scrollIntention(QPointF(pos.x() - m_oldMouseX, pos.y() - m_oldMouseY));
        Q_EMIT attached->scrollIntention(&scrollIntention);
        if (scrollIntention.isAccepted()) {
            mouseEvent->accept();
        }

        // A child holding on to its grab (a slider being dragged) is never
        // taken over.
        if ((!keepMouseGrab() && (item->keepMouseGrab() || item->keepTouchGrab())) || item->property("preventStealing").toBool()) {
            m_contentItem->snapToItem();
            m_oldMouseX = pos.x();
            m_oldMouseY = pos.y();
            return false;
        }

        const bool dragging = keepMouseGrab() || qAbs(pos.x() - m_startMouseX) > 3 * startDragDistance();
        setDragging(dragging);
        if (m_dragging) {
            m_contentItem->setBoundedX(m_contentItem->x() + pos.x() - m_oldMouseX);
        }
        m_contentItem->m_lastDragDelta = pos.x() - m_oldMouseX;
        m_oldMouseX = pos.x();
        m_oldMouseY = pos.y();
        setKeepMouseGrab(m_dragging);
        mouseEvent->setAccepted(m_dragging);
        return m_dragging && !scrollIntention.isAccepted();
    }
    case QEvent::MouseButtonRelease: {
        auto mouseEvent = static_cast<QSinglePointEvent *>(event);
        if (item->property("preventStealing").toBool()) {
            return false;
        }
        if (mouseEvent->button() == Qt::ForwardButton) {
            setCurrentIndex(m_currentIndex + 1);
            mouseEvent->accept();
            return true;
        }
        if (mouseEvent->button() == Qt::BackButton && m_currentIndex >= 1) {
            setCurrentIndex(m_currentIndex - 1);
            mouseEvent->accept();
            return true;
        }
        if (!acceptsEvent(mouseEvent) || mouseEvent->button() != Qt::LeftButton) {
            return false;
        }
        m_mouseDown = false;
        if (m_dragging) {
            m_contentItem->snapToItem();
            m_contentItem->m_lastDragDelta = 0;
            setDragging(false);
        }
        const bool grabbed = keepMouseGrab();
        setKeepMouseGrab(false);
        mouseEvent->setAccepted(grabbed);
        return grabbed;
    }
    default:
        return QQuickItem::childMouseEventFilter(item, event);
    }
}
