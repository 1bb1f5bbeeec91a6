#pragma once

#include "displayhint.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class QQmlComponent;
class QQuickItem;
class ToolBarDelegateIncubator;
class ToolBarLayout;

/*
 * The two items a ToolBarLayout shows for one action, full and icon-only,
 * with the state the layout keeps for that action.
 */
class ToolBarLayoutDelegate : public QObject
{
    Q_OBJECT

public:
    ToolBarLayoutDelegate(ToolBarLayout *layout, QObject *action);
    ~ToolBarLayoutDelegate() override;

    // Takes the delegate out of use at once and deletes it, with its items,
    // from the event loop: the items may be running the very code that
    // caused this (an action removed from its own button's handler).
    void dispose();

    using StateCallback = std::function<void(QQuickItem *)>;

    QObject *action() const;
    // Starts creating the full item from fullComponent and the icon item from
    // iconComponent; state is called with each new item before its bindings run.
    void createItems(QQmlComponent *fullComponent, QQmlComponent *iconComponent, const StateCallback &state);

    bool isReady() const;
    // The creation of an item failed: the delegate will never become ready.
    bool hasFailed() const;
    bool isActionVisible() const;
    DisplayHint::DisplayHints hint() const;

    bool isHiddenByHint() const;
    bool isIconOnly() const;
    bool isKeepVisible() const;

    bool isShown() const;
    bool isFullShown() const;
    bool isIconShown() const;
    qreal width() const;
    qreal height() const;
    qreal implicitHeight() const;
    qreal maxImplicitHeight() const;
    qreal fullWidth() const;
    qreal iconWidth() const;

    QQuickItem *fullItem() const;
    QQuickItem *iconItem() const;

    void hide();
    void showIcon();
    void showFull();
    void apply();
    // Makes the next apply() write the items' visibility even when the shown
    // flags have not changed since the last one.
    void forgetApplied();
    void setPosition(qreal x, qreal y);
    void setHeight(qreal height);
    void resetHeight();

private Q_SLOTS:
    void actionVisibleChanged();
    void displayHintChanged();
    void itemVisibleChanged();

private:
    void itemCreated(ToolBarDelegateIncubator *incubator, bool full);
    void releaseItem(QQuickItem *item);
    void deleteFinishedIncubators();
    QQuickItem *shownItem() const;

    QPointer<ToolBarLayout> m_layout;
    QPointer<QObject> m_action;
    QPointer<QQuickItem> m_full;
    QPointer<QQuickItem> m_icon;
    std::unique_ptr<ToolBarDelegateIncubator> m_fullIncubator;
    std::unique_ptr<ToolBarDelegateIncubator> m_iconIncubator;
    DisplayHint::DisplayHints m_hint = DisplayHint::NoPreference;
    bool m_disposed = false;
    bool m_ready = false;
    bool m_failed = false;
    bool m_actionVisible = true;
    bool m_fullShown = false;
    bool m_iconShown = false;
    // What the last apply() wrote, so that a pass that changes nothing
    // writes nothing; an outside change of an item's visibility is seen
    // through its visibleChanged and forgets it.
    bool m_applied = false;
    bool m_appliedFull = false;
    bool m_appliedIcon = false;
    // The layout reset the items' heights last and they still have their
    // implicit heights: resetting again would change nothing.
    bool m_heightReset = false;
};
