/*
 * Manages the pair of items, full and icon-only, that stand for one action in the toolbar.
 * createItems() starts two incubators, itemCreated() takes over their results, and the delegate is
 * ready once both items exist. The layout then picks a form with showFull(), showIcon() or hide(),
 * and apply() carries that choice to the items. Changes of the action or of an item's implicit
 * size go back to the layout as relayout() calls. At the end dispose() detaches everything at once
 * and leaves the deletion to the event loop.
 */
#include "toolbarlayoutdelegate_p.h"

#include "layoutslogging_p.h"
#include "toolbardelegateincubator_p.h"
#include "toolbarlayout.h"

#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace
{
// Connects the parameterless signal of sender named signature, when it has one.
void connectByName(QObject *sender, const char *signature, QObject *receiver, const char *slot)
{
    const QMetaObject *senderMeta = sender->metaObject();
    const int signalIndex = senderMeta->indexOfSignal(signature);
    if (signalIndex < 0) {
        return;
    }
    // The slot is looked up by its text at run time, so renaming a handler without changing the
    // string breaks the connection and not the build.
    const QMetaObject *receiverMeta = receiver->metaObject();
    const QMetaMethod method = receiverMeta->method(receiverMeta->indexOfSlot(slot));
    QObject::connect(sender, senderMeta->method(signalIndex), receiver, method);
}
}

ToolBarLayoutDelegate::ToolBarLayoutDelegate(ToolBarLayout *layout, QObject *action)
    : m_layout(layout)
    , m_action(action)
{
    // Properties are read by name, so any QObject can serve as an action; one without the property
    // gives an invalid QVariant and the member keeps its default.
    const QVariant visible = action->property("visible");
    if (visible.isValid()) {
        m_actionVisible = visible.toBool();
    }
    const QVariant hint = action->property("displayHint");
    if (hint.isValid()) {
        m_hint = DisplayHint::DisplayHints::fromInt(hint.toInt());
    }
    connectByName(action, "visibleChanged()", this, "actionVisibleChanged()");
    connectByName(action, "displayHintChanged()", this, "displayHintChanged()");
}

ToolBarLayoutDelegate::~ToolBarLayoutDelegate()
{
    // Aborts incubations still running; finished ones have let go of their objects.
    m_fullIncubator.reset();
    m_iconIncubator.reset();
    for (QQuickItem *item : {m_full.data(), m_icon.data()}) {
        if (item) {
            // Disconnected first, so that no visibleChanged sent during the item's teardown
            // reaches itemVisibleChanged().
            item->disconnect(this);
            delete item;
        }
    }
}

// Takes the delegate out of use without deleting it on the spot, so it can be called while the
// delegate's own code is on the stack. The items are only hidden and unparented here; the
// destructor deletes them.
void ToolBarLayoutDelegate::dispose()
{
    if (m_disposed) {
        return;
    }
    m_disposed = true;
    if (m_action) {
        m_action->disconnect(this);
    }
    releaseItem(m_full);
    releaseItem(m_icon);
    deleteLater();
}

void ToolBarLayoutDelegate::releaseItem(QQuickItem *item)
{
    if (!item) {
        return;
    }
    item->disconnect(this);
    if (m_layout) {
        item->disconnect(m_layout);
    }
    item->setVisible(false);
    item->setParentItem(nullptr);
}

QObject *ToolBarLayoutDelegate::action() const
{
    return m_action;
}

// Both components must be non-null. The callbacks are set before create(), so none is missed
// however early an incubation ends, and state is captured by value because it outlives this call.
void ToolBarLayoutDelegate::createItems(QQmlComponent *fullComponent, QQmlComponent *iconComponent, const StateCallback &state)
{
    const auto guardedState = [this, state](QQuickItem *item) {
        // Keeps the half-made item out of sight until the layout places it.
        item->setVisible(false);
        if (!m_disposed && state) {
            state(item);
        }
    };

    m_fullIncubator = std::make_unique<ToolBarDelegateIncubator>(fullComponent, fullComponent->creationContext());
    m_fullIncubator->setStateCallback(guardedState);
    m_fullIncubator->setCompletedCallback([this](ToolBarDelegateIncubator *incubator) {
        itemCreated(incubator, true);
    });
    m_iconIncubator = std::make_unique<ToolBarDelegateIncubator>(iconComponent, iconComponent->creationContext());
    m_iconIncubator->setStateCallback(guardedState);
    m_iconIncubator->setCompletedCallback([this](ToolBarDelegateIncubator *incubator) {
        itemCreated(incubator, false);
    });

    m_fullIncubator->create();
    m_iconIncubator->create();
}

// Runs once per incubator, in whichever order they finish. A result that is no QQuickItem counts
// as a failure, and the first failure marks the whole delegate as failed.
void ToolBarLayoutDelegate::itemCreated(ToolBarDelegateIncubator *incubator, bool full)
{
    // The incubator is still running its own code: delete it from the event loop.
    QMetaObject::invokeMethod(this, &ToolBarLayoutDelegate::deleteFinishedIncubators, Qt::QueuedConnection);

    QObject *object = incubator->hasFailed() ? nullptr : incubator->object();
    auto item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        if (object) {
            object->deleteLater();
        }
        if (!m_failed && !m_disposed && incubator->contextLost()) {
            // Torn down while being made: the layout is going too.
            m_failed = true;
        } else if (!m_failed && !m_disposed) {
            // Reported once for the delegate; the layout goes on without it.
            m_failed = true;
            qCWarning(lcTorvaneLayouts, "Could not create delegate for ToolBarLayout");
            const QList<QQmlError> errors = incubator->failureErrors();
            for (const QQmlError &error : errors) {
                qCWarning(lcTorvaneLayouts).noquote() << error.toString();
            }
            if (m_layout) {
                m_layout->relayout();
            }
        }
        return;
    }

    // Keeps the QML engine's garbage collector from deleting the item, which the destructor
    // deletes instead.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    if (full) {
        m_full = item;
    } else {
        m_icon = item;
    }
    // Finished after dispose(): the item stays stored so that the destructor still deletes it, but
    // it is never connected or shown.
    if (m_disposed) {
        releaseItem(item);
        return;
    }
    item->setVisible(false);
    if (m_layout) {
        connect(item, &QQuickItem::implicitWidthChanged, m_layout, &ToolBarLayout::relayout);
        connect(item, &QQuickItem::implicitHeightChanged, m_layout, &ToolBarLayout::relayout);
    }
    // The new item has not received the recorded state yet. If showIcon() was applied while only
    // the full item existed, apply() would otherwise see unchanged flags and leave the new icon
    // hidden.
    m_applied = false;
    m_heightReset = false;
    // Undoes outside changes of the item's visibility.
    connect(item, &QQuickItem::visibleChanged, this, &ToolBarLayoutDelegate::itemVisibleChanged);
    if (m_full && m_icon) {
        m_ready = true;
    }
    if (m_layout) {
        m_layout->relayout();
    }
}

void ToolBarLayoutDelegate::deleteFinishedIncubators()
{
    // One queued call may clear both incubators; the other then finds nothing to do. An incubator
    // still running is left alone.
    if (m_fullIncubator && m_fullIncubator->isFinished()) {
        m_fullIncubator.reset();
    }
    if (m_iconIncubator && m_iconIncubator->isFinished()) {
        m_iconIncubator.reset();
    }
}

bool ToolBarLayoutDelegate::isReady() const
{
    // The pointers are tested again because m_ready stays set after an item is gone.
    return m_ready && m_full && m_icon;
}

bool ToolBarLayoutDelegate::hasFailed() const
{
    return m_failed;
}

bool ToolBarLayoutDelegate::isActionVisible() const
{
    return m_actionVisible;
}

DisplayHint::DisplayHints ToolBarLayoutDelegate::hint() const
{
    return m_hint;
}

bool ToolBarLayoutDelegate::isHiddenByHint() const
{
    return DisplayHint::displayHintSet(m_hint, DisplayHint::AlwaysHide);
}

bool ToolBarLayoutDelegate::isIconOnly() const
{
    return DisplayHint::displayHintSet(m_hint, DisplayHint::IconOnly);
}

bool ToolBarLayoutDelegate::isKeepVisible() const
{
    return DisplayHint::displayHintSet(m_hint, DisplayHint::KeepVisible);
}

bool ToolBarLayoutDelegate::isShown() const
{
    return m_fullShown || m_iconShown;
}

bool ToolBarLayoutDelegate::isFullShown() const
{
    return m_fullShown;
}

bool ToolBarLayoutDelegate::isIconShown() const
{
    return m_iconShown;
}

QQuickItem *ToolBarLayoutDelegate::shownItem() const
{
    // Falls back to the full item when nothing is shown. With a full width of 80 and an icon width
    // of 32, a hidden delegate reports a width of 80.
    return m_iconShown ? m_icon.data() : m_full.data();
}

qreal ToolBarLayoutDelegate::width() const
{
    QQuickItem *item = shownItem();
    return item ? item->width() : 0.0;
}

qreal ToolBarLayoutDelegate::height() const
{
    QQuickItem *item = shownItem();
    return item ? item->height() : 0.0;
}

qreal ToolBarLayoutDelegate::implicitHeight() const
{
    QQuickItem *item = shownItem();
    return item ? item->implicitHeight() : 0.0;
}

qreal ToolBarLayoutDelegate::maxImplicitHeight() const
{
    // Covers both forms, whichever is shown: implicit heights of 30 and 36 give 36, and an absent
    // item counts as 0.
    return std::max(m_full ? m_full->implicitHeight() : 0.0, m_icon ? m_icon->implicitHeight() : 0.0);
}

qreal ToolBarLayoutDelegate::fullWidth() const
{
    return m_full ? m_full->width() : 0.0;
}

qreal ToolBarLayoutDelegate::iconWidth() const
{
    return m_icon ? m_icon->width() : 0.0;
}

QQuickItem *ToolBarLayoutDelegate::fullItem() const
{
    return m_full;
}

QQuickItem *ToolBarLayoutDelegate::iconItem() const
{
    return m_icon;
}

// Takes effect at once, while showIcon() and showFull() only record the choice until apply() is
// called.
void ToolBarLayoutDelegate::hide()
{
    m_fullShown = false;
    m_iconShown = false;
    apply();
}

void ToolBarLayoutDelegate::showIcon()
{
    m_iconShown = true;
    m_fullShown = false;
}

void ToolBarLayoutDelegate::showFull()
{
    m_fullShown = true;
    m_iconShown = false;
}

void ToolBarLayoutDelegate::apply()
{
    if (m_disposed || (m_applied && m_appliedFull == m_fullShown && m_appliedIcon == m_iconShown)) {
        return;
    }
    // Recorded before the items are touched, since setVisible() can emit visibleChanged and
    // re-enter through itemVisibleChanged(). The nested call sets the same values, and setting an
    // unchanged value emits nothing, so the recursion ends.
    m_applied = true;
    m_appliedFull = m_fullShown;
    m_appliedIcon = m_iconShown;
    if (m_full) {
        m_full->setVisible(m_fullShown);
    }
    if (m_icon) {
        m_icon->setVisible(m_iconShown);
    }
}

void ToolBarLayoutDelegate::forgetApplied()
{
    m_applied = false;
}

void ToolBarLayoutDelegate::itemVisibleChanged()
{
    // Without this, apply() would find its flags unchanged and return, leaving the outside change
    // in place.
    forgetApplied();
    apply();
}

void ToolBarLayoutDelegate::setPosition(qreal x, qreal y)
{
    // Moves the hidden item too, so that switching between the forms needs no new position.
    for (QQuickItem *item : {m_full.data(), m_icon.data()}) {
        if (item) {
            item->setPosition(QPointF(x, y));
        }
    }
}

void ToolBarLayoutDelegate::setHeight(qreal height)
{
    m_heightReset = false;
    for (QQuickItem *item : {m_full.data(), m_icon.data()}) {
        if (item) {
            item->setHeight(height);
        }
    }
}

void ToolBarLayoutDelegate::resetHeight()
{
    // Skips the work only if the last change was a reset and the heights still match. After
    // setHeight(40) on items with an implicit height of 30, the first call restores 30 and a
    // second returns here.
    if (m_heightReset && (!m_full || m_full->height() == m_full->implicitHeight()) && (!m_icon || m_icon->height() == m_icon->implicitHeight())) {
        return;
    }
    m_heightReset = true;
    for (QQuickItem *item : {m_full.data(), m_icon.data()}) {
        if (item) {
            item->resetHeight();
        }
    }
}

void ToolBarLayoutDelegate::actionVisibleChanged()
{
    if (m_action) {
        m_actionVisible = m_action->property("visible").toBool();
    }
    // Asks for a full layout pass, not just apply(), because one action coming or going alters the
    // room left for the others.
    if (m_layout) {
        m_layout->relayout();
    }
}

void ToolBarLayoutDelegate::displayHintChanged()
{
    if (m_action) {
        m_hint = DisplayHint::DisplayHints::fromInt(m_action->property("displayHint").toInt());
    }
    if (m_layout) {
        m_layout->relayout();
    }
}
