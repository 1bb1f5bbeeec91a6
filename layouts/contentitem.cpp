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
    m_creating = true;
    m_globalHeaderParent = new QQuickItem(this);
    m_globalFooterParent = new QQuickItem(this);
    setFlag(ItemIsFocusScope);

    m_slideAnim = new QPropertyAnimation(this);
    m_slideAnim->setTargetObject(this);
    m_slideAnim->setPropertyName("x");
    m_slideAnim->setDuration(0);
    m_slideAnim->setEasingCurve(QEasingCurve(QEasingCurve::OutExpo));
    connect(m_slideAnim, &QPropertyAnimation::finished, this, &ContentItem::slideFinished);

    connect(this, &QQuickItem::xChanged, this, &ContentItem::repositionPinnedItems);
    m_creating = false;
}

ContentItem::~ContentItem()
{
    // Nothing may call back into a half-destroyed content item.
    m_slideAnim->stop();
    for (QQuickItem *item : std::as_const(m_items)) {
        disconnect(item, nullptr, this, nullptr);
        if (ColumnViewAttached *attached = ColumnView::attachedFor(item, false)) {
            disconnect(attached, nullptr, this, nullptr);
        }
    }
}

bool ContentItem::isHolder(const QQuickItem *item) const
{
    return item == m_globalHeaderParent || item == m_globalFooterParent;
}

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
    if (!parentItem()) {
        return 0.0;
    }
    const qreal viewWidth = parentItem()->width();

    if (m_columnResizeMode == ColumnView::SingleColumn) {
        return rounded(viewWidth);
    }
    if (attached->fillWidth()) {
        return rounded(qMax(m_columnWidth, qMin(viewWidth - attached->reservedSpace(), qMax(m_columnWidth, viewWidth))));
    }
    if (m_columnResizeMode == ColumnView::DynamicColumns) {
        const qreal width = child->implicitWidth() < 1.0 ? m_columnWidth : child->implicitWidth();
        return rounded(qMin(viewWidth, width));
    }
    return rounded(qMin(viewWidth, m_columnWidth));
}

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
    QQuickItem *separator = ensureTrailingSeparator(item);
    return separator ? std::trunc(separator->width()) : 0.0;
}

void ContentItem::layoutItems()
{
    if (!m_view) {
        return;
    }
    if (m_inLayout) {
        // A header resized by this very pass: lay out again afterwards.
        m_view->polish();
        return;
    }
    m_inLayout = true;
    const auto done = qScopeGuard([this]() {
        m_inLayout = false;
    });
    setY(m_view->topPadding());
    setHeight(m_view->height() - m_view->topPadding() - m_view->bottomPadding());
    m_leftPinnedSpace = 0;
    m_rightPinnedSpace = 0;

    const qreal contentHeight = height();
    const bool rtl = isRightToLeft();
    const int count = m_items.size();
    qreal sum = 0;
    qreal implicitSum = 0;
    qreal implicitMaxHeight = 0;
    int position = 0;

    const QList<QQuickItem *> order = layoutOrder();
    for (qsizetype k = 0; k < order.size(); ++k) {
        QQuickItem *child = order.at(k);
        if (isHolder(child)) {
            continue;
        }
        // order is m_items, reversed from right to left.
        const qsizetype index = rtl ? order.size() - 1 - k : k;
        ColumnViewAttached *attached = m_items.value(index) == child ? attachedAt(index) : ColumnView::attachedFor(child, true);
        if (child->isVisible()) {
            QQuickItem *header = attached->globalHeader();
            QQuickItem *footer = attached->globalFooter();

            if (attached->isPinned() && m_columnResizeMode != ColumnView::SingleColumn) {
                const qreal separatorWidth = trailingSeparatorWidth(child);
                const qreal width = childWidth(child, attached);
                const qreal fullWidth = width + separatorWidth;
                const qreal x = pinnedX(sum, fullWidth);
                qreal headerHeight = 0;
                qreal footerHeight = 0;
                if (header) {
                    headerHeight = header->isVisible() ? header->height() : 0;
                    header->setWidth(fullWidth);
                    header->setPosition(QPointF(x, 0));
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
                sum += child->width();
            }
        }
        attached->setIndex(rtl ? count - position - 1 : position);
        implicitSum += child->implicitWidth();
        implicitMaxHeight = qMax(implicitMaxHeight, child->implicitHeight());
        ++position;
    }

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
        accountPinnedSpace(sum, width, fullWidth);
        sum += width;
    }
}

void ContentItem::setBoundedX(qreal x)
{
    if (!parentItem()) {
        return;
    }
    m_slideAnim->stop();
    const qreal bounded = qMax(qMin(parentItem()->width() - width(), 0.0), qMin(x, 0.0));
    setX(rounded(bounded));
}

void ContentItem::animateX(qreal x)
{
    if (!parentItem()) {
        return;
    }
    const qreal bounded = qMax(qMin(parentItem()->width() - width(), 0.0), qMin(x, 0.0));
    m_slideAnim->stop();
    m_slideAnim->setStartValue(this->x());
    m_slideAnim->setEndValue(rounded(bounded));
    m_slideAnim->start();
}

void ContentItem::snapToItem()
{
    const qreal contentX = -x();
    const qreal middle = height() * 0.5;
    QQuickItem *firstItem = childAt(m_leftPinnedSpace + contentX, middle);
    if (!firstItem) {
        return;
    }
    QQuickItem *nextItem = childAt(firstItem->x() + firstItem->width() + 1, middle);

    QQuickItem *target = firstItem;
    if (m_view->dragging()) {
        if (nextItem && m_lastDragDelta < 0) {
            target = nextItem;
        }
    } else if (nextItem && width() - (contentX + m_view->width() - m_rightPinnedSpace) < contentX + m_leftPinnedSpace - firstItem->x()) {
        // Less is left beyond the trailing edge than is already scrolled out
        // of the first column.
        target = nextItem;
    } else if (nextItem && contentX + m_leftPinnedSpace > firstItem->x() + firstItem->width() * 0.5) {
        target = nextItem;
    }
    m_viewAnchorItem = target;
    animateX(m_leftPinnedSpace - target->x());
}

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

void ContentItem::updateVisibleItems()
{
    if (!m_view) {
        return;
    }
    const qreal viewWidth = m_view->width();
    const qreal contentX = x();
    QList<QQuickItem *> &newItems = m_visibleScratch;
    newItems.clear();
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        QQuickItem *item = m_items.at(i);
        if (isHolder(item)) {
            continue;
        }
        const bool inViewport = item->isVisible() && item->x() + contentX < viewWidth && item->x() + item->width() + contentX > 0;
        if (inViewport) {
            newItems.append(item);
        }
        attachedAt(i)->setInViewport(inViewport);
        item->setEnabled(inViewport);
    }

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

    for (QQuickItem *global : {attached->globalHeader(), attached->globalFooter()}) {
        if (global) {
            disconnect(global, nullptr, this, nullptr);
            global->setVisible(false);
            global->setParentItem(item);
            dropSeparators(global);
        }
    }

    m_items.removeAt(position);
    // An anchor that is no longer a column would send the next layout pass
    // to wherever that item happens to be.
    if (m_viewAnchorItem == item) {
        m_viewAnchorItem = nullptr;
    }
    updateVisibleItems();
    m_shouldAnimate = true;
    m_view->polish();
    m_view->columnRemovedAt(position);
    Q_EMIT m_view->countChanged();
}

void ContentItem::forgetDestroyed(QObject *object)
{
    // The object is past its QQuickItem part: only pointers are compared.
    const int position = m_items.indexOf(static_cast<QQuickItem *>(object));
    if (position < 0) {
        return;
    }
    m_items.removeAt(position);
    const auto key = static_cast<QQuickItem *>(object);
    for (auto *map : {&m_separators, &m_rightSeparators}) {
        if (QQuickItem *separator = map->take(key)) {
            separator->deleteLater();
        }
    }
    updateVisibleItems();
    m_shouldAnimate = true;
    m_view->polish();
    m_view->columnRemovedAt(position);
    Q_EMIT m_view->countChanged();
}

QQuickItem *ContentItem::createSeparator(QQmlComponent *component, QQuickItem *item, bool leading)
{
    QQmlContext *context = qmlContext(item);
    if (!component || !context) {
        return nullptr;
    }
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
    separator->setParent(this);
    separator->setParentItem(item);
    separator->setZ(9999);
    separator->setProperty("column", QVariant::fromValue(item));
    if (leading) {
        separator->setProperty("view", QVariant::fromValue(m_view));
    }
    component->completeCreate();
    return separator;
}

QQuickItem *ContentItem::ensureLeadingSeparator(QQuickItem *item)
{
    if (QQuickItem *separator = m_separators.value(item)) {
        return separator;
    }
    QmlComponentsPool *pool = QmlComponentsPool::instance(qmlEngine(item));
    QQuickItem *separator = pool ? createSeparator(pool->leadingSeparator(), item, true) : nullptr;
    if (separator) {
        m_separators.insert(item, separator);
    }
    return separator;
}

QQuickItem *ContentItem::ensureTrailingSeparator(QQuickItem *item)
{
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
    if (QQuickItem *separator = m_separators.take(item)) {
        separator->deleteLater();
    }
    dropTrailingSeparator(item);
}

void ContentItem::dropTrailingSeparator(QQuickItem *item)
{
    if (QQuickItem *separator = m_rightSeparators.take(item)) {
        separator->deleteLater();
    }
}

void ContentItem::attachGlobalItem(QQuickItem *holder, QQuickItem *oldItem, QQuickItem *newItem)
{
    // A header that is being destroyed is only forgotten.
    if (oldItem && !LayoutsQtPrivate::wasDeleted(oldItem)) {
        disconnect(oldItem, nullptr, this, nullptr);
        oldItem->setParentItem(nullptr);
    }
    if (newItem) {
        connect(newItem, &QQuickItem::heightChanged, this, &ContentItem::layoutItems);
        connect(newItem, &QQuickItem::visibleChanged, this, &ContentItem::layoutItems);
        newItem->setParentItem(holder);
    }
    m_view->polish();
}

void ContentItem::connectHeader(QQuickItem *oldHeader, QQuickItem *newHeader)
{
    attachGlobalItem(m_globalHeaderParent, oldHeader, newHeader);
}

void ContentItem::connectFooter(QQuickItem *oldFooter, QQuickItem *newFooter)
{
    attachGlobalItem(m_globalFooterParent, oldFooter, newFooter);
}

void ContentItem::watchAttached(ColumnViewAttached *attached)
{
    connect(attached, &ColumnViewAttached::globalHeaderChanged, this, &ContentItem::connectHeader, Qt::UniqueConnection);
    connect(attached, &ColumnViewAttached::globalFooterChanged, this, &ContentItem::connectFooter, Qt::UniqueConnection);
}

void ContentItem::trackRepeater(QObject *repeater)
{
    if (QObject *old = m_models.value(repeater)) {
        disconnect(old, nullptr, this, nullptr);
    }
    QObject *model = repeater->property("model").value<QObject *>();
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
        std::sort(places.begin(), places.end());
        for (qsizetype i = 0; i < places.size(); ++i) {
            ordered[places.at(i)] = delegates.at(i);
        }
    }
    if (ordered != m_items) {
        m_items = ordered;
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
        connect(attached, &ColumnViewAttached::fillWidthChanged, this, [this]() {
            m_view->polish();
        });
        connect(attached, &ColumnViewAttached::reservedSpaceChanged, this, [this]() {
            m_view->polish();
        });
        child->setVisible(true);
        if (!m_items.contains(child)) {
            m_items.append(child);
            connect(child, &QQuickItem::widthChanged, this, [this, child]() {
                // The width the running pass gives the column asks for no
                // second pass.
                if (child != m_sizing) {
                    m_view->polish();
                }
            });
            connect(child, &QObject::destroyed, m_view, &ColumnView::columnDestroyed, Qt::UniqueConnection);
        }
        if (m_view->separatorVisible()) {
            ensureLeadingSeparator(child);
        }
        m_shouldAnimate = true;
        m_view->polish();
        Q_EMIT m_view->countChanged();
        break;
    }
    case ItemChildRemovedChange:
        forgetItem(value.item);
        break;
    case ItemVisibleHasChanged:
        updateVisibleItems();
        if (value.boolValue) {
            m_view->polish();
        }
        break;
    default:
        break;
    }
    QQuickItem::itemChange(change, value);
}

void ContentItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A layout pass moves and sizes this item several times, then updates
    // the visible items once at its end.
    if (!m_inLayout) {
        updateVisibleItems();
    }
}
