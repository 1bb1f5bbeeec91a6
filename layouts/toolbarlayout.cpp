/*
 * Lays out a row of tool-bar actions, moves those that do not fit into hiddenActions and shows a
 * more item for them. Changes mark the layout as not measured and call polish(), so that several
 * end in one performLayout. That pass first measures, choosing full, icon or hidden for the
 * delegates and setting the implicit size, then places what is shown. Items are made
 * asynchronously: a pass returns early until the delegates and the more item are ready or have
 * failed, and a finished item asks for the next pass.
 */
#include "toolbarlayout.h"

#include "layoutslogging_p.h"
#include "toolbardelegateincubator_p.h"
#include "toolbarlayoutdelegate_p.h"

#include <fuzzy_p.h>

#include <QHash>
#include <QPointer>
#include <QQmlEngine>
#include <QSet>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

using Torvane::Platform::Fuzzy;

namespace
{
// Cleared actions keep their delegates this long, in case they come back.
constexpr int RemovalDelay = 1000;
}

// Holds the state behind ToolBarLayout. Changes clear measured, sortedDelegatesValid or
// delegatesSettled, and the polish pass then renews what the cleared flags call stale.
class ToolBarLayoutPrivate
{
public:
    explicit ToolBarLayoutPrivate(ToolBarLayout *layout);
    ~ToolBarLayoutPrivate();

    static void appendAction(QQmlListProperty<QObject> *list, QObject *action);
    static qsizetype actionCount(QQmlListProperty<QObject> *list);
    static QObject *actionAt(QQmlListProperty<QObject> *list, qsizetype index);
    static void clearActions(QQmlListProperty<QObject> *list);
    static qsizetype hiddenActionCount(QQmlListProperty<QObject> *list);
    static QObject *hiddenActionAt(QQmlListProperty<QObject> *list, qsizetype index);

    void markNotMeasured();
    void invalidateSortedDelegates();
    bool hasComponents() const;
    bool canLayout();
    void performLayout();
    void calculateImplicitSize();
    void hideOrCollapse(int index, qreal available);
    void resetForEmptyList();
    qreal startX(qreal width) const;
    qreal moreReserve() const;
    template<typename Target>
    void applyHeightMode(Target *target, qreal implicitHeight, qreal height);

    QList<ToolBarLayoutDelegate *> createDelegates();
    ToolBarLayoutDelegate *createDelegate(QObject *action);
    void startMoreItem();
    void moreItemCreated(ToolBarDelegateIncubator *incubator);
    void applyShowMore();
    void releaseMoreItem();
    void retireIncubator(std::unique_ptr<ToolBarDelegateIncubator> incubator);
    void deleteRetiredIncubators();
    void destroyDelegates();
    void actionDestroyed(QObject *action);
    void removeClearedDelegates();

    ToolBarLayout *q;

    // Not null, as addAction drops null, but an action may be listed twice. The pointers are raw:
    // actionDestroyed takes an action out when it is destroyed.
    QList<QObject *> actions;
    // Not necessarily in the order of actions: those hidden by hint come first, then those without
    // room, and hideOrCollapse adds earlier ones from the last backwards.
    QList<QObject *> hiddenActions;
    QPointer<QQmlComponent> fullDelegate;
    QPointer<QQmlComponent> iconDelegate;
    QPointer<QQmlComponent> moreButton;
    qreal spacing = 0.0;
    Qt::Alignment alignment = Qt::AlignLeft;
    Qt::LayoutDirection layoutDirection = Qt::LeftToRight;
    ToolBarLayout::HeightMode heightMode = ToolBarLayout::ConstrainIfLarger;
    // Leaves out the more item. While calculateImplicitSize adds up delegate by delegate, it
    // carries one spacing after each shown one; the last spacing is taken off at the end.
    qreal shownWidth = 0.0;
    qreal visibleWidth = 0.0;
    bool completed = false;
    bool actionsChanged = false;
    // Stays false when a measuring pass has to give up and wait for items, so that the next polish
    // measures again.
    bool measured = false;
    // The width the last complete measuring pass fitted the actions into.
    qreal measuredWidth = std::numeric_limits<qreal>::quiet_NaN();

    QHash<QObject *, ToolBarLayoutDelegate *> delegates;
    // Kept from pass to pass while the actions and their delegates stay the
    // same, so that a pass for a new width only reads and places.
    QList<ToolBarLayoutDelegate *> sortedDelegates;
    bool sortedDelegatesValid = false;
    // Every delegate in the map is ready or has failed; cleared whenever one
    // is made or reports.
    bool delegatesSettled = false;
    // One connection for an action however often it is listed. It outlives clearActions, because
    // the delegate kept for the action must still go when the action does.
    QHash<QObject *, QMetaObject::Connection> destroyedConnections;

    QPointer<QQuickItem> moreItem;
    std::unique_ptr<ToolBarDelegateIncubator> moreIncubator;
    // Replaced incubators that may still be running, or be on the call stack when they are
    // replaced.
    std::vector<std::unique_ptr<ToolBarDelegateIncubator>> retiredIncubators;
    bool moreFailed = false;
    bool showMore = false;
    // Index in sortedDelegates of the first ordinary delegate that found no room, or -1. Hiding
    // earlier ones to make room does not change it.
    int firstHiddenIndex = -1;

    QList<QObject *> removedActions;
    QTimer *removalTimer;
};

ToolBarLayoutPrivate::ToolBarLayoutPrivate(ToolBarLayout *layout)
    : q(layout)
    , removalTimer(new QTimer(layout))
{
    removalTimer->setSingleShot(true);
    // A coarse timer could drop delegates up to 5% before the promised second.
    removalTimer->setTimerType(Qt::PreciseTimer);
    removalTimer->setInterval(RemovalDelay);
    QObject::connect(removalTimer, &QTimer::timeout, q, [this]() {
        removeClearedDelegates();
    });
}

ToolBarLayoutPrivate::~ToolBarLayoutPrivate()
{
    // These connections have q as their context, and this object goes before the QObject part of
    // q. An action destroyed in between, such as a child of q, would otherwise call into freed
    // state.
    for (const QMetaObject::Connection &connection : std::as_const(destroyedConnections)) {
        QObject::disconnect(connection);
    }
    destroyDelegates();
    releaseMoreItem();
    moreIncubator.reset();
    retiredIncubators.clear();
}

void ToolBarLayoutPrivate::appendAction(QQmlListProperty<QObject> *list, QObject *action)
{
    static_cast<ToolBarLayout *>(list->object)->addAction(action);
}

qsizetype ToolBarLayoutPrivate::actionCount(QQmlListProperty<QObject> *list)
{
    return static_cast<ToolBarLayout *>(list->object)->d->actions.size();
}

QObject *ToolBarLayoutPrivate::actionAt(QQmlListProperty<QObject> *list, qsizetype index)
{
    // value() gives null for an index out of range.
    return static_cast<ToolBarLayout *>(list->object)->d->actions.value(index);
}

void ToolBarLayoutPrivate::clearActions(QQmlListProperty<QObject> *list)
{
    static_cast<ToolBarLayout *>(list->object)->clearActions();
}

qsizetype ToolBarLayoutPrivate::hiddenActionCount(QQmlListProperty<QObject> *list)
{
    return static_cast<ToolBarLayout *>(list->object)->d->hiddenActions.size();
}

QObject *ToolBarLayoutPrivate::hiddenActionAt(QQmlListProperty<QObject> *list, qsizetype index)
{
    return static_cast<ToolBarLayout *>(list->object)->d->hiddenActions.value(index);
}

// polish() only schedules updatePolish, so several setters called in a row cost one measuring
// pass.
void ToolBarLayoutPrivate::markNotMeasured()
{
    measured = false;
    q->polish();
}

// Needed whenever the actions change or a delegate is disposed of, since sortedDelegates holds
// plain pointers to the delegates in the map.
void ToolBarLayoutPrivate::invalidateSortedDelegates()
{
    sortedDelegatesValid = false;
    sortedDelegates.clear();
}

// The components are guarded pointers, so this turns false again when one of them is deleted after
// it was set.
bool ToolBarLayoutPrivate::hasComponents() const
{
    return fullDelegate && iconDelegate && moreButton;
}

bool ToolBarLayoutPrivate::canLayout()
{
    if (!delegatesSettled) {
        // A delegate that could not be created is left out rather than waited for.
        for (ToolBarLayoutDelegate *delegate : delegates) {
            if (!delegate->isReady() && !delegate->hasFailed()) {
                return false;
            }
        }
        delegatesSettled = true;
    }
    // The more item's width decides how much room the actions have, so they wait for it unless its
    // creation has failed.
    return moreItem || moreFailed;
}

// Room the more item takes from the actions, with the spacing before it: a width of 40 at spacing
// 10 gives 50.
qreal ToolBarLayoutPrivate::moreReserve() const
{
    return moreItem ? moreItem->width() + spacing : 0.0;
}

// Returns the delegates in the order of actions and makes those missing from the map. A delegate
// kept from a cleared list is still found there, so refilling the list within RemovalDelay makes
// no new items for the same actions.
QList<ToolBarLayoutDelegate *> ToolBarLayoutPrivate::createDelegates()
{
    // Comes before the cached list is returned: a new more button leaves that list valid but still
    // needs its item made.
    if (!moreItem && !moreIncubator && !moreFailed) {
        startMoreItem();
    }
    if (sortedDelegatesValid) {
        return sortedDelegates;
    }
    // Set first: a change of the actions while items are made clears it.
    sortedDelegatesValid = true;
    QList<ToolBarLayoutDelegate *> result;
    result.reserve(actions.size());
    QSet<ToolBarLayoutDelegate *> seen;
    // A copy: creating items may run code that changes the list.
    const QList<QObject *> current = actions;
    for (QObject *action : current) {
        if (!action) {
            continue;
        }
        auto it = delegates.constFind(action);
        ToolBarLayoutDelegate *delegate = it != delegates.constEnd() ? *it : nullptr;
        if (!delegate) {
            delegate = createDelegate(action);
            delegates.insert(action, delegate);
        }
        // An action listed twice is laid out once.
        if (!seen.contains(delegate)) {
            seen.insert(delegate);
            result.append(delegate);
        }
    }
    return result;
}

ToolBarLayoutDelegate *ToolBarLayoutPrivate::createDelegate(QObject *action)
{
    QQmlComponent *component = fullDelegate;
    // A component in this property replaces the full delegate for this action; the icon delegate
    // stays the common one. An action without the property gives an invalid QVariant, which
    // converts to null and keeps the default.
    const QVariant displayComponent = action->property("displayComponent");
    if (auto custom = qobject_cast<QQmlComponent *>(displayComponent.value<QObject *>())) {
        component = custom;
    }
    auto delegate = new ToolBarLayoutDelegate(q, action);
    delegatesSettled = false;
    // The action may be destroyed before an item reaches the callback, which then gets null
    // instead of a dead address.
    QPointer<QObject> guardedAction(action);
    delegate->createItems(component, iconDelegate, [this, guardedAction](QQuickItem *item) {
        item->setParentItem(q);
        auto attached = qobject_cast<ToolBarLayoutAttached *>(qmlAttachedPropertiesObject<ToolBarLayout>(item, true));
        if (attached) {
            attached->setAction(guardedAction);
        }
    });
    return delegate;
}

void ToolBarLayoutPrivate::startMoreItem()
{
    if (!moreButton) {
        return;
    }
    // Stored before create() runs: with a component in error the incubator finishes inside that
    // call, and moreItemCreated recognises the current incubator by comparing it with this member.
    moreIncubator = std::make_unique<ToolBarDelegateIncubator>(moreButton, moreButton->creationContext());
    moreIncubator->setStateCallback([this](QQuickItem *item) {
        item->setVisible(false);
        item->setParentItem(q);
    });
    moreIncubator->setCompletedCallback([this](ToolBarDelegateIncubator *incubator) {
        moreItemCreated(incubator);
    });
    moreIncubator->create();
}

// Takes over the finished more item or records its failure. It runs inside the incubator's
// completed callback, so the incubator must not be deleted here; both ways of deleting it go
// through the event loop.
void ToolBarLayoutPrivate::moreItemCreated(ToolBarDelegateIncubator *incubator)
{
    QObject *object = incubator->hasFailed() ? nullptr : incubator->object();
    if (incubator != moreIncubator.get()) {
        // Made from a more button that has been replaced since.
        if (object) {
            object->deleteLater();
        }
        QMetaObject::invokeMethod(q, [this]() { deleteRetiredIncubators(); }, Qt::QueuedConnection);
        return;
    }
    // By the time this runs, a new more button may have brought a new incubator, which is left
    // alone while it is unfinished.
    QTimer::singleShot(0, q, [this]() {
        if (moreIncubator && moreIncubator->isFinished()) {
            moreIncubator.reset();
        }
    });

    auto item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        if (object) {
            object->deleteLater();
        }
        // The actions are laid out without a more item rather than not at all.
        moreFailed = true;
        if (incubator->contextLost()) {
            // Torn down while being made: nothing to report.
            return;
        }
        qCWarning(lcTorvaneLayouts, "Could not create delegate for ToolBarLayout");
        const QList<QQmlError> errors = incubator->failureErrors();
        for (const QQmlError &error : errors) {
            qCWarning(lcTorvaneLayouts).noquote() << error.toString();
        }
        markNotMeasured();
        return;
    }

    // Keeps the engine's garbage collector from deleting the item; releaseMoreItem does that.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    moreItem = item;
    // Hidden once more, since the item's own bindings ran after the state callback and may have
    // shown it.
    item->setVisible(false);
    // Undoes visibility changes made from elsewhere. The nested signal this causes finds the item
    // already at showMore, so the exchange ends there.
    QObject::connect(item, &QQuickItem::visibleChanged, q, [this]() {
        applyShowMore();
    });
    QObject::connect(item, &QQuickItem::widthChanged, q, &ToolBarLayout::minimumWidthChanged);
    // Its width decides how much room the actions have.
    QObject::connect(item, &QQuickItem::widthChanged, q, &ToolBarLayout::relayout);
    markNotMeasured();
    Q_EMIT q->minimumWidthChanged();
}

void ToolBarLayoutPrivate::applyShowMore()
{
    if (moreItem) {
        moreItem->setVisible(showMore);
    }
}

// The item is forgotten and its connections to q are cut before it is hidden, so that hiding it
// does not come back here. Deletion is deferred because a signal of the item may have led to this
// call.
void ToolBarLayoutPrivate::releaseMoreItem()
{
    if (!moreItem) {
        return;
    }
    QQuickItem *item = moreItem;
    moreItem = nullptr;
    item->disconnect(q);
    item->setVisible(false);
    item->setParentItem(nullptr);
    item->deleteLater();
}

void ToolBarLayoutPrivate::retireIncubator(std::unique_ptr<ToolBarDelegateIncubator> incubator)
{
    if (incubator) {
        // It may be the caller's caller: deleted once it has finished.
        retiredIncubators.push_back(std::move(incubator));
    }
}

// Reached through a queued call, after the completed callback has returned. Unfinished incubators
// stay, and each queues a call of its own when it finishes.
void ToolBarLayoutPrivate::deleteRetiredIncubators()
{
    retiredIncubators.erase(std::remove_if(retiredIncubators.begin(), retiredIncubators.end(),
                                           [](const std::unique_ptr<ToolBarDelegateIncubator> &incubator) {
                                               return incubator->isFinished();
                                           }),
                            retiredIncubators.end());
}

// Actions and their connections are kept, so the next pass makes new items from the components set
// by then.
void ToolBarLayoutPrivate::destroyDelegates()
{
    for (ToolBarLayoutDelegate *delegate : std::as_const(delegates)) {
        delegate->dispose();
    }
    delegates.clear();
    invalidateSortedDelegates();
}

// Called while the action is being destroyed: the pointer serves as a key here and is not
// dereferenced. An action that goes while it waits in removedActions is dropped here too, together
// with its delegate.
void ToolBarLayoutPrivate::actionDestroyed(QObject *action)
{
    destroyedConnections.remove(action);
    if (ToolBarLayoutDelegate *delegate = delegates.take(action)) {
        delegate->dispose();
    }
    invalidateSortedDelegates();
    removedActions.removeAll(action);
    if (actions.removeAll(action) > 0) {
        actionsChanged = true;
    }
    if (hiddenActions.removeAll(action) > 0) {
        Q_EMIT q->hiddenActionsChanged();
    }
    markNotMeasured();
}

void ToolBarLayoutPrivate::removeClearedDelegates()
{
    const QList<QObject *> removed = std::exchange(removedActions, {});
    for (QObject *action : removed) {
        // Added again since it was cleared: it keeps its delegate and its connection.
        if (actions.contains(action)) {
            continue;
        }
        if (ToolBarLayoutDelegate *delegate = delegates.take(action)) {
            delegate->dispose();
        }
        QObject::disconnect(destroyedConnections.take(action));
    }
    invalidateSortedDelegates();
}

template<typename Target>
void ToolBarLayoutPrivate::applyHeightMode(Target *target, qreal implicitHeight, qreal height)
{
    // setHeight fixes the height and resetHeight gives it back to the implicit one. In a layout 32
    // high, ConstrainIfLarger cuts an implicit height of 40 to 32 and leaves one of 24 at 24.
    switch (heightMode) {
    case ToolBarLayout::AlwaysFill:
        target->setHeight(height);
        break;
    case ToolBarLayout::ConstrainIfLarger:
        if (implicitHeight > height) {
            target->setHeight(height);
        } else {
            target->resetHeight();
        }
        break;
    case ToolBarLayout::AlwaysCenter:
        target->resetHeight();
        break;
    }
}

// Gives the left edge of the first delegate, or its right edge when going right to left; showMore
// must be settled before. With width 300, 100 shown, a more item of 40 and spacing 10, AlignRight
// has 250 available. Left to right it starts at 150 and fills up to 250. Right to left it starts
// at 300 - 150 = 150 and fills down to 50, beside the more item at 0.
qreal ToolBarLayoutPrivate::startX(qreal width) const
{
    const qreal shown = shownWidth;
    const qreal available = width - (showMore && moreItem ? moreItem->width() + spacing : 0.0);
    const bool leftToRight = layoutDirection == Qt::LeftToRight;
    if (alignment & Qt::AlignLeft) {
        return leftToRight ? 0.0 : width;
    }
    if (alignment & Qt::AlignHCenter) {
        return leftToRight ? width * 0.5 - shown * 0.5 : width * 0.5 + shown * 0.5;
    }
    if (alignment & Qt::AlignRight) {
        return leftToRight ? available - shown : width - (available - shown);
    }
    return 0.0;
}

// Sends the signals itself, because performLayout returns for an empty list before the placing
// that otherwise ends in them.
void ToolBarLayoutPrivate::resetForEmptyList()
{
    // Nothing is left to stand for: no more item, no hidden actions.
    if (!hiddenActions.isEmpty()) {
        hiddenActions.clear();
        Q_EMIT q->hiddenActionsChanged();
    }
    showMore = false;
    applyShowMore();
    shownWidth = 0.0;
    if (!Fuzzy::equal(visibleWidth, 0.0)) {
        visibleWidth = 0.0;
        Q_EMIT q->visibleWidthChanged();
    }
    if (actionsChanged) {
        actionsChanged = false;
        Q_EMIT q->actionsChanged();
    }
    invalidateSortedDelegates();
}

// Measures if needed, then places. An early return leaves the positions and a pending
// actionsChanged for a later pass.
void ToolBarLayoutPrivate::performLayout()
{
    if (!completed) {
        return;
    }
    if (actions.isEmpty()) {
        if (!measured) {
            calculateImplicitSize();
        }
        resetForEmptyList();
        return;
    }
    // A measuring pass that completes has just found every delegate ready;
    // nothing it runs can make one unready without asking to measure again.
    bool justMeasured = false;
    if (!measured) {
        calculateImplicitSize();
        // Not simply true: the measuring may have given up, or the new implicit size may have
        // changed the width and cleared measured again.
        justMeasured = measured;
    }
    if (!hasComponents()) {
        return;
    }
    // The list can be stale while the measurement still holds: removeClearedDelegates invalidates
    // it without asking to measure again.
    if (!sortedDelegatesValid) {
        sortedDelegates = createDelegates();
    }
    if (!justMeasured && !canLayout()) {
        return;
    }

    const qreal width = q->width();
    const qreal height = q->height();

    if (!hiddenActions.isEmpty() && moreItem) {
        moreItem->setX(layoutDirection == Qt::LeftToRight ? width - moreItem->width() : 0.0);
        applyHeightMode(moreItem.data(), moreItem->implicitHeight(), height);
        // Comes after the height is set, which it depends on. Rounding keeps the item on whole
        // units: 25 high in a layout of 40 gives 7.5, hence 8.
        moreItem->setY(std::round((height - moreItem->height()) * 0.5));
        showMore = true;
    } else {
        showMore = false;
    }
    applyShowMore();

    qreal x = startX(width);
    for (ToolBarLayoutDelegate *delegate : std::as_const(sortedDelegates)) {
        if (!delegate->isShown()) {
            continue;
        }
        applyHeightMode(delegate, delegate->implicitHeight(), height);
        const qreal y = std::round((height - delegate->height()) * 0.5);
        const qreal delegateWidth = delegate->width();
        // x is the left edge of the next delegate in one direction and its right edge in the
        // other. Going left from 150, a width of 60 at spacing 10 is placed at 90, and x moves on
        // to 80.
        if (layoutDirection == Qt::LeftToRight) {
            delegate->setPosition(x, y);
            x += delegateWidth + spacing;
        } else {
            delegate->setPosition(x - delegateWidth, y);
            x -= delegateWidth + spacing;
        }
        delegate->apply();
    }

    qreal newVisibleWidth = shownWidth;
    // The spacing counts only with actions before the more item: 190 of actions, spacing 10 and an
    // item of 40 make 240, while the item alone makes 40.
    if (showMore && moreItem) {
        newVisibleWidth += shownWidth > 0.0 ? moreItem->width() + spacing : moreItem->width();
    }
    if (!Fuzzy::equal(newVisibleWidth, visibleWidth)) {
        visibleWidth = newVisibleWidth;
        Q_EMIT q->visibleWidthChanged();
    }

    // Sent after placing, so that handlers find the new layout. The flag is cleared first because
    // a handler may change the actions again.
    if (actionsChanged) {
        actionsChanged = false;
        Q_EMIT q->actionsChanged();
    }
}

// Shows the delegates in their normal form, adds up their widths and, if that is too wide, goes
// through them again to hide or collapse. A return before the end leaves measured false, also for
// an empty list.
void ToolBarLayoutPrivate::calculateImplicitSize()
{
    if (!completed) {
        return;
    }
    if (!hasComponents()) {
        qCWarning(lcTorvaneLayouts, "ToolBarLayout: Unable to layout, required properties are not set");
        return;
    }
    if (actions.isEmpty()) {
        q->setImplicitSize(0.0, 0.0);
        return;
    }

    hiddenActions.clear();
    firstHiddenIndex = -1;
    sortedDelegates = createDelegates();
    if (!canLayout()) {
        return;
    }

    const qreal width = q->width();
    qreal sum = 0.0;
    qreal maxHeight = 0.0;
    for (ToolBarLayoutDelegate *delegate : std::as_const(sortedDelegates)) {
        // Such actions are left out of hiddenActions too, so the more item does not stand for
        // them.
        if (delegate->hasFailed() || !delegate->isActionVisible()) {
            delegate->hide();
            continue;
        }
        // Belongs to the more item whatever the width, so that item takes its room even when the
        // remaining actions would fit.
        if (delegate->isHiddenByHint()) {
            delegate->hide();
            hiddenActions.append(delegate->action());
            continue;
        }
        if (delegate->isIconOnly()) {
            delegate->showIcon();
        } else {
            delegate->showFull();
        }
        sum += delegate->width() + spacing;
        maxHeight = std::max(maxHeight, delegate->maxImplicitHeight());
    }

    // sum has one spacing too many: widths of 100, 80 and 60 at spacing 10 give 270, so total is
    // 260. With nothing shown there is no spacing to take off.
    const qreal total = qFuzzyIsNull(sum) ? 0.0 : sum - spacing;
    shownWidth = 0.0;
    // Unless a hint has hidden something, the actions are first tried against the full width. A
    // total of 260 fits into 260; at 250 the more item is needed, and 40 with spacing 10 leaves
    // 200 available.
    const qreal reserve = hiddenActions.isEmpty() ? 0.0 : moreReserve();
    if (total <= width - reserve) {
        shownWidth = total;
    } else {
        qreal available = width - moreReserve();
        if (alignment & Qt::AlignHCenter) {
            // Centred items stay clear of the more item on both sides.
            available -= moreReserve();
        }
        // In order, as shownWidth must hold the width before delegate i. With 200 available and
        // spacing 10, delegates of 100 and 80 stay (110 + 80 < 200) and bring shownWidth to 200.
        // One of 60 is then hidden, and without the last spacing 190 remains.
        for (int i = 0; i < sortedDelegates.size(); ++i) {
            hideOrCollapse(i, available);
            ToolBarLayoutDelegate *delegate = sortedDelegates.at(i);
            if (delegate->isShown()) {
                shownWidth += delegate->width() + spacing;
            }
        }
        if (!qFuzzyIsNull(shownWidth)) {
            shownWidth -= spacing;
        }
    }

    if (!hiddenActions.isEmpty() && moreItem) {
        maxHeight = std::max(maxHeight, moreItem->implicitHeight());
    }

    // Marked first: a size change caused by the new implicit size must be
    // able to ask for another pass.
    measured = true;
    measuredWidth = width;
    // total leaves out what was hidden for lack of room just now, so the layout goes on asking for
    // the width at which those actions would fit.
    q->setImplicitSize(total, maxHeight);
    Q_EMIT q->hiddenActionsChanged();
}

// Settles one delegate that may not fit. An ordinary one is hidden at once. One to be kept visible
// tries its icon, then hiding earlier ordinary delegates, then collapsing earlier kept ones, and
// is hidden when that is not enough either.
void ToolBarLayoutPrivate::hideOrCollapse(int index, qreal available)
{
    ToolBarLayoutDelegate *delegate = sortedDelegates.at(index);
    if (!delegate->isShown()) {
        return;
    }
    // A reference: room taken back from earlier delegates has to reach shownWidth, to which the
    // caller adds this delegate's own width afterwards.
    qreal &current = shownWidth;
    // Once a delegate before this one is hidden, this one does not fit
    // either: its width need not be read.
    const bool hiddenBefore = firstHiddenIndex >= 0 && firstHiddenIndex <= index;
    if (!hiddenBefore && current + delegate->width() < available) {
        return;
    }
    if (!delegate->isKeepVisible()) {
        delegate->hide();
        hiddenActions.append(delegate->action());
        if (firstHiddenIndex < 0) {
            firstHiddenIndex = index;
        }
        return;
    }
    if (current + delegate->iconWidth() <= available) {
        delegate->showIcon();
        return;
    }

    // Tries the full form before the icon, as the room just made may be enough for it. With 200
    // available and current at 190, hiding a delegate of 60 at spacing 10 lowers current to 120,
    // and a full width of 80 fits exactly.
    const auto fitsAfterMaking = [&]() {
        if (current + delegate->fullWidth() <= available) {
            delegate->showFull();
            return true;
        }
        if (current + delegate->iconWidth() <= available) {
            delegate->showIcon();
            return true;
        }
        return false;
    };

    // Make room by hiding earlier ordinary actions, last first.
    for (int j = index - 1; j >= 0; --j) {
        ToolBarLayoutDelegate *previous = sortedDelegates.at(j);
        if (!previous->isShown() || previous->isKeepVisible()) {
            continue;
        }
        const qreal previousWidth = previous->width();
        previous->hide();
        hiddenActions.append(previous->action());
        current -= previousWidth + spacing;
        if (fitsAfterMaking()) {
            break;
        }
    }
    // Reached both after a break and after the loop has run out of delegates, so the fit is
    // checked again with the form now shown.
    if (current + delegate->width() <= available) {
        return;
    }

    // Then by collapsing earlier kept actions to their icons.
    for (int j = index - 1; j >= 0; --j) {
        ToolBarLayoutDelegate *previous = sortedDelegates.at(j);
        if (!previous->isShown() || !previous->isKeepVisible()) {
            continue;
        }
        // The spacing stays, since the collapsed delegate is still shown: going from 80 to an icon
        // of 30 frees 50.
        current -= previous->width() - previous->iconWidth();
        previous->showIcon();
        if (fitsAfterMaking()) {
            break;
        }
    }
    if (current + delegate->width() <= available) {
        return;
    }
    // firstHiddenIndex is left as it is, so this alone does not rule out the delegates that
    // follow.
    delegate->hide();
    hiddenActions.append(delegate->action());
}

ToolBarLayout::ToolBarLayout(QQuickItem *parent)
    : QQuickItem(parent)
    , d(std::make_unique<ToolBarLayoutPrivate>(this))
{
}

ToolBarLayout::~ToolBarLayout() = default;

QQmlListProperty<QObject> ToolBarLayout::actionsProperty()
{
    return QQmlListProperty<QObject>(this, nullptr, &ToolBarLayoutPrivate::appendAction, &ToolBarLayoutPrivate::actionCount,
                                     &ToolBarLayoutPrivate::actionAt, &ToolBarLayoutPrivate::clearActions);
}

QList<QObject *> ToolBarLayout::actions() const
{
    return d->actions;
}

void ToolBarLayout::addAction(QObject *action)
{
    if (!action) {
        return;
    }
    d->actions.append(action);
    d->actionsChanged = true;
    d->invalidateSortedDelegates();
    // An action listed twice, or added back while its delegate is still kept, already has its
    // connection; a second one would run actionDestroyed twice.
    if (!d->destroyedConnections.contains(action)) {
        d->destroyedConnections.insert(action, connect(action, &QObject::destroyed, this, [this](QObject *object) {
                                           d->actionDestroyed(object);
                                       }));
    }
    d->markNotMeasured();
}

void ToolBarLayout::clearActions()
{
    // Hidden at once, while the delegates themselves stay in the map until the timer fires.
    for (QObject *action : std::as_const(d->actions)) {
        if (ToolBarLayoutDelegate *delegate = d->delegates.value(action)) {
            delegate->hide();
        }
    }
    for (QObject *action : std::as_const(d->actions)) {
        if (!d->removedActions.contains(action)) {
            d->removedActions.append(action);
        }
    }
    d->actions.clear();
    d->actionsChanged = true;
    d->invalidateSortedDelegates();
    // Starting a running timer begins its interval anew, so another clear also puts off the
    // removal of delegates waiting from an earlier one.
    d->removalTimer->start();
    d->markNotMeasured();
}

QQmlListProperty<QObject> ToolBarLayout::hiddenActionsProperty()
{
    // Read-only: only counting and indexing.
    return QQmlListProperty<QObject>(this, nullptr, &ToolBarLayoutPrivate::hiddenActionCount, &ToolBarLayoutPrivate::hiddenActionAt);
}

QList<QObject *> ToolBarLayout::hiddenActions() const
{
    return d->hiddenActions;
}

QQmlComponent *ToolBarLayout::fullDelegate() const
{
    return d->fullDelegate;
}

void ToolBarLayout::setFullDelegate(QQmlComponent *component)
{
    if (d->fullDelegate == component) {
        return;
    }
    d->fullDelegate = component;
    // Made from the old component, the delegates go as a whole, with their icon items and those of
    // actions that have their own displayComponent.
    d->destroyDelegates();
    d->markNotMeasured();
    Q_EMIT fullDelegateChanged();
}

QQmlComponent *ToolBarLayout::iconDelegate() const
{
    return d->iconDelegate;
}

void ToolBarLayout::setIconDelegate(QQmlComponent *component)
{
    if (d->iconDelegate == component) {
        return;
    }
    d->iconDelegate = component;
    d->destroyDelegates();
    d->markNotMeasured();
    Q_EMIT iconDelegateChanged();
}

QQmlComponent *ToolBarLayout::moreButton() const
{
    return d->moreButton;
}

void ToolBarLayout::setMoreButton(QQmlComponent *component)
{
    if (d->moreButton == component) {
        return;
    }
    d->moreButton = component;
    // Read before the item is released: minimumWidth falls to 0 with it, which needs a signal only
    // if it was not 0 before.
    const bool hadWidth = d->moreItem && !qFuzzyIsNull(d->moreItem->width());
    d->releaseMoreItem();
    // Not deleted directly, as this setter may be reached from a callback of that very incubator.
    d->retireIncubator(std::move(d->moreIncubator));
    // The failure belonged to the old component; with the flag cleared, createDelegates tries the
    // new one.
    d->moreFailed = false;
    d->markNotMeasured();
    Q_EMIT moreButtonChanged();
    if (hadWidth) {
        Q_EMIT minimumWidthChanged();
    }
}

qreal ToolBarLayout::spacing() const
{
    return d->spacing;
}

void ToolBarLayout::setSpacing(qreal spacing)
{
    if (spacing == d->spacing) {
        return;
    }
    d->spacing = spacing;
    d->markNotMeasured();
    Q_EMIT spacingChanged();
}

Qt::Alignment ToolBarLayout::alignment() const
{
    return d->alignment;
}

void ToolBarLayout::setAlignment(Qt::Alignment alignment)
{
    if (alignment == d->alignment) {
        return;
    }
    d->alignment = alignment;
    // Placing again would not be enough: AlignHCenter reserves the more item's room twice, so a
    // width of 300 with a reserve of 50 offers 200 instead of 250.
    d->markNotMeasured();
    Q_EMIT alignmentChanged();
}

qreal ToolBarLayout::visibleWidth() const
{
    return d->visibleWidth;
}

// 0 until the more item is made and again once it is released.
qreal ToolBarLayout::minimumWidth() const
{
    return d->moreItem ? d->moreItem->width() : 0.0;
}

Qt::LayoutDirection ToolBarLayout::layoutDirection() const
{
    return d->layoutDirection;
}

void ToolBarLayout::setLayoutDirection(Qt::LayoutDirection direction)
{
    if (direction == d->layoutDirection) {
        return;
    }
    d->layoutDirection = direction;
    d->markNotMeasured();
    Q_EMIT layoutDirectionChanged();
}

ToolBarLayout::HeightMode ToolBarLayout::heightMode() const
{
    return d->heightMode;
}

void ToolBarLayout::setHeightMode(HeightMode mode)
{
    if (mode == d->heightMode) {
        return;
    }
    d->heightMode = mode;
    d->markNotMeasured();
    Q_EMIT heightModeChanged();
}

ToolBarLayoutAttached *ToolBarLayout::qmlAttachedProperties(QObject *object)
{
    return new ToolBarLayoutAttached(object);
}

void ToolBarLayout::relayout()
{
    // Delegates call this when their items are made or fail.
    d->delegatesSettled = false;
    d->markNotMeasured();
}

void ToolBarLayout::componentComplete()
{
    QQuickItem::componentComplete();
    // Passes before this return at once, so nothing is created while the layout's initial
    // properties are still being set.
    d->completed = true;
    d->markNotMeasured();
}

void ToolBarLayout::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    if (!Fuzzy::equal(newGeometry, oldGeometry)) {
        // Only the width decides what fits; comparing with the width last
        // measured (not with the implicit width) also measures again when
        // the layout grows back to exactly its implicit width.
        if (!Fuzzy::equal(newGeometry.width(), d->measuredWidth)) {
            d->measured = false;
        }
        // Also for a change of height alone: the pass then keeps the choice of delegates and only
        // places them again.
        polish();
    }
    QQuickItem::geometryChange(newGeometry, oldGeometry);
}

void ToolBarLayout::itemChange(ItemChange change, const ItemChangeData &data)
{
    if (change == ItemSceneChange || change == ItemVisibleHasChanged) {
        // While the layout was hidden, outside writes to its items'
        // visibility went unsignalled: the next pass writes every item's.
        for (ToolBarLayoutDelegate *delegate : std::as_const(d->delegates)) {
            delegate->forgetApplied();
        }
        d->markNotMeasured();
    }
    QQuickItem::itemChange(change, data);
}

// Qt Quick calls this before the next frame is rendered, once for however many polish() calls came
// before.
void ToolBarLayout::updatePolish()
{
    d->performLayout();
}
