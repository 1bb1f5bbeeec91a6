/*
 * Keeps the settings and the running state that wheel, key, mouse and touch handling share. The
 * target, scroll bars, overlay, units and settings are held through QPointer, so any of them may
 * be destroyed before the handler. Each step size has a system default behind it and a flag that
 * tells whether it was set explicitly. The engine-dependent members are filled in classBegin, and
 * without them scrolling works unanimated.
 */
#pragma once

#include "torvane_export.h"
#include "torvanewheelevent_p.h"

#include <QMetaObject>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QPropertyAnimation>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QTimer>
#include <QtQml/qqml.h>

class QQmlEngine;
class WheelFilterItem;

namespace Torvane::Platform
{
class Settings;
class Units;
}

/*!
 * Takes over wheel and keyboard scrolling of a Flickable: wheel notches become
 * steps of the platform's lines per notch, modifiers scroll by pages, positions
 * stay within the content and on the device pixel grid, and vertical wheel
 * scrolling is animated. QML sees each wheel event first through `wheel`.
 */
class TORVANE_AUTOTEST_EXPORT WheelHandler : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged FINAL)
    Q_PROPERTY(qreal verticalStepSize READ verticalStepSize WRITE setVerticalStepSize RESET resetVerticalStepSize NOTIFY verticalStepSizeChanged FINAL)
    Q_PROPERTY(
        qreal horizontalStepSize READ horizontalStepSize WRITE setHorizontalStepSize RESET resetHorizontalStepSize NOTIFY horizontalStepSizeChanged FINAL)
    Q_PROPERTY(Qt::KeyboardModifiers pageScrollModifiers READ pageScrollModifiers WRITE setPageScrollModifiers RESET resetPageScrollModifiers NOTIFY
                   pageScrollModifiersChanged FINAL)
    Q_PROPERTY(bool filterMouseEvents READ filterMouseEvents WRITE setFilterMouseEvents NOTIFY filterMouseEventsChanged FINAL)
    Q_PROPERTY(bool keyNavigationEnabled READ keyNavigationEnabled WRITE setKeyNavigationEnabled NOTIFY keyNavigationEnabledChanged FINAL)
    Q_PROPERTY(bool blockTargetWheel READ blockTargetWheel WRITE setBlockTargetWheel NOTIFY blockTargetWheelChanged FINAL)
    Q_PROPERTY(bool scrollFlickableTarget READ scrollFlickableTarget WRITE setScrollFlickableTarget NOTIFY scrollFlickableTargetChanged FINAL)

public:
    explicit WheelHandler(QObject *parent = nullptr);
    ~WheelHandler() override;

    QQuickItem *target() const;
    // Takes a flickable or null; other items are refused and the current target is kept.
    void setTarget(QQuickItem *target);

    qreal verticalStepSize() const;
    // Zero restores the default; another value stops the step from following the system's line
    // count.
    void setVerticalStepSize(qreal stepSize);
    void resetVerticalStepSize();

    qreal horizontalStepSize() const;
    void setHorizontalStepSize(qreal stepSize);
    void resetHorizontalStepSize();

    Qt::KeyboardModifiers pageScrollModifiers() const;
    void setPageScrollModifiers(Qt::KeyboardModifiers modifiers);
    void resetPageScrollModifiers();

    bool filterMouseEvents() const;
    void setFilterMouseEvents(bool enabled);

    bool keyNavigationEnabled() const;
    void setKeyNavigationEnabled(bool enabled);

    bool blockTargetWheel() const;
    // While on, which is the default, wheel events are used up even when they scroll nothing.
    void setBlockTargetWheel(bool block);

    bool scrollFlickableTarget() const;
    // Applies to wheel events alone: when off, they are still announced through the signal but do
    // not move the content, while keys and the scroll methods below keep working.
    void setScrollFlickableTarget(bool scroll);

    // Each returns whether anything scrolled; a negative step means the step size.
    Q_INVOKABLE bool scrollUp(qreal stepSize = -1);
    Q_INVOKABLE bool scrollDown(qreal stepSize = -1);
    Q_INVOKABLE bool scrollLeft(qreal stepSize = -1);
    Q_INVOKABLE bool scrollRight(qreal stepSize = -1);

    void classBegin() override;
    void componentComplete() override;

Q_SIGNALS:
    void targetChanged();
    void verticalStepSizeChanged();
    void horizontalStepSizeChanged();
    void pageScrollModifiersChanged();
    void filterMouseEventsChanged();
    void keyNavigationEnabledChanged();
    void blockTargetWheelChanged();
    void scrollFlickableTargetChanged();
    // Emitted before the content moves; accepting the event prevents the move. The object belongs
    // to the handler and is refilled for each wheel event, so it should not be kept.
    void wheel(TorvaneWheelEvent *wheel);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    // Connected by name to signals of the attached scroll bar objects, so it must remain a slot
    // with exactly this name.
    void _v_rebindScrollBars();

private:
    void setScrollLines(int lines);
    void updateAnimationDuration();
    // The scroll methods pass a pixel delta alone, which makes the modifiers irrelevant for them.
    bool scrollFlickable(QPointF pixelDelta, QPointF angleDelta = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void setScrollBarsInteractive(bool interactive);
    void enterScrolling();
    void leaveScrolling();
    void targetDestroyed();
    qreal visibleWidth() const;
    qreal visibleHeight() const;
    bool handleWheel(QObject *watched, QWheelEvent *event);
    bool handleKeyPress(QKeyEvent *event);

    QPointer<QQuickItem> m_target;
    QPointer<Torvane::Platform::Units> m_units;
    QPointer<Torvane::Platform::Settings> m_settings;
    // Null until classBegin has found an engine; scrollFlickable then writes contentY directly.
    QQmlEngine *m_engine = nullptr;
    QPointer<QQuickItem> m_verticalScrollBar;
    QPointer<QQuickItem> m_horizontalScrollBar;
    // The connections are kept as handles because their sender, the supplier of the bar, is not
    // stored.
    QMetaObject::Connection m_verticalChangedConnection;
    QMetaObject::Connection m_horizontalChangedConnection;
    QMetaObject::Connection m_targetDestroyedConnection;
    QPointer<WheelFilterItem> m_filterItem;
    // Starting value for three lines of 20 pixels; the constructor replaces it with the system's
    // setting.
    qreal m_defaultStep = 60;
    qreal m_verticalStepSize = 60;
    qreal m_horizontalStepSize = 60;
    bool m_explicitVerticalStep = false;
    bool m_explicitHorizontalStep = false;
    // True while the overlay is enabled and the timer is running.
    bool m_scrolling = false;
    bool m_filterMouseEvents = false;
    bool m_keyNavigationEnabled = false;
    bool m_blockTargetWheel = true;
    bool m_scrollFlickableTarget = true;
    Qt::KeyboardModifiers m_pageScrollModifiers = Qt::ControlModifier | Qt::ShiftModifier;
    QTimer m_scrollingTimer;
    TorvaneWheelEvent m_wheelEvent;
    QPropertyAnimation m_scrollAnimation;
    // While true, vertical movement skips the animation.
    bool m_touchLikeInput = false;
};
