/*
 * Watches a flickable, its scroll bars and an overlay item through one event filter, and turns
 * wheel notches and keys into new contentX and contentY values. eventFilter passes events to
 * handleWheel and handleKeyPress, and both end in scrollFlickable, which computes, limits and
 * aligns the position. A wheel event that scrolls enables the overlay; a timeout, a mouse move or
 * release, or a wheel event that moves nothing disables it. setTarget and _v_rebindScrollBars move
 * the filters and connections when the watched items change. m_touchLikeInput, updated by wheel,
 * press and touch events, decides whether vertical movement is animated.
 */
#include "wheelhandler_p.h"

#include "wheelfilteritem_p.h"

#include <settings.h>
#include <units.h>

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQmlInfo>
#include <QQuickWindow>
#include <QStyleHints>
#include <QWheelEvent>

#include <cmath>

using Torvane::Platform::Settings;
using Torvane::Platform::Units;

namespace
{
// Angle delta of one wheel notch.
constexpr qreal NotchAngle = 120.0;
// Three lines per notch therefore make a step of 60.
constexpr qreal PixelsPerLine = 20.0;
// Milliseconds from the last wheel event that scrolled until the overlay is disabled.
constexpr int ScrollingTimeout = 400;

bool isZero(qreal value)
{
    return std::abs(value) <= 1e-12;
}

// The flickable stores positions in its own terms, so a value written is not
// always read back to the last bit; closer than this is the same position.
bool samePosition(qreal one, qreal two)
{
    return std::abs(one - two) < 1e-6;
}

// Positions land on whole device pixels; halves round away from zero.
qreal alignedToPixels(qreal value, qreal devicePixelRatio)
{
    // At a ratio of 1.5, 10.4 becomes 15.6 device pixels, rounds to 16 and comes back as about
    // 10.67.
    return std::round(value * devicePixelRatio) / devicePixelRatio;
}

// Flickable's C++ class is private to Qt Quick, so its values are read by property name. A
// property that does not exist reads as 0. The item must not be null.
qreal number(const QQuickItem *item, const char *name)
{
    return item->property(name).toReal();
}

QQuickItem *itemProperty(const QObject *object, const char *name)
{
    return object ? object->property(name).value<QQuickItem *>() : nullptr;
}

// Finds the attached ScrollBar object among the direct children by class name, as its type is
// private too. Null means that no scroll bar was attached to the object.
QObject *scrollBarAttachedOf(const QObject *object)
{
    if (!object) {
        return nullptr;
    }
    for (QObject *child : object->children()) {
        if (child->inherits("QQuickScrollBarAttached")) {
            return child;
        }
    }
    return nullptr;
}
}

WheelHandler::WheelHandler(QObject *parent)
    : QObject(parent)
    , m_filterItem(new WheelFilterItem)
{
    // The filter stays installed for good; eventFilter ignores the overlay while it is disabled.
    m_filterItem->installEventFilter(this);
    // The QML engine must not delete either object: the destructor deletes the overlay, and the
    // wheel event is a member of this handler.
    QQmlEngine::setObjectOwnership(m_filterItem, QQmlEngine::CppOwnership);
    QQmlEngine::setObjectOwnership(&m_wheelEvent, QQmlEngine::CppOwnership);

    const int lines = QGuiApplication::styleHints()->wheelScrollLines();
    m_defaultStep = lines * PixelsPerLine;
    m_verticalStepSize = m_defaultStep;
    m_horizontalStepSize = m_defaultStep;

    m_scrollingTimer.setSingleShot(true);
    m_scrollingTimer.setInterval(ScrollingTimeout);
    connect(&m_scrollingTimer, &QTimer::timeout, this, &WheelHandler::leaveScrolling);

    // No start value is ever set, so each run begins at the flickable's current contentY.
    m_scrollAnimation.setPropertyName("contentY");
    m_scrollAnimation.setEasingCurve(QEasingCurve::OutCubic);

    connect(QGuiApplication::styleHints(), &QStyleHints::wheelScrollLinesChanged, this, &WheelHandler::setScrollLines);
}

WheelHandler::~WheelHandler()
{
    m_scrollAnimation.stop();
    if (m_target) {
        m_target->removeEventFilter(this);
    }
    // The pointer is null if the overlay has already been destroyed, and deleting null does
    // nothing.
    delete m_filterItem.data();
}

// The QML engine calls this before it assigns the properties. A handler created directly from C++
// does not pass through here unless its creator calls it, so m_engine stays null and
// scrollFlickable moves the content without animation.
void WheelHandler::classBegin()
{
    m_engine = qmlEngine(this);
    if (!m_engine) {
        return;
    }
    // First: it registers the platform module's types when no engine imported it.
    m_units = Units::forEngine(m_engine);
    const int settingsId = qmlTypeId("org.halvex.torvane.platform", 2, 0, "Settings");
    // The type id is negative when Settings is not registered. m_settings is then null, which
    // updateAnimationDuration treats as smooth scrolling being off.
    m_settings = settingsId >= 0 ? m_engine->singletonInstance<Settings *>(settingsId) : nullptr;
    updateAnimationDuration();
    if (m_units) {
        connect(m_units, &Units::longDurationChanged, this, &WheelHandler::updateAnimationDuration);
    }
    if (m_settings) {
        connect(m_settings, &Settings::smoothScrollChanged, this, &WheelHandler::updateAnimationDuration);
    }
}

// Nothing is left to do here, but QQmlParserStatus requires the method.
void WheelHandler::componentComplete()
{
}

void WheelHandler::updateAnimationDuration()
{
    const bool smooth = m_settings && m_settings->smoothScroll();
    // A duration of 0 makes the animation reach its end value as soon as it starts, so
    // scrollFlickable needs no separate path for smooth scrolling being off.
    m_scrollAnimation.setDuration(smooth && m_units ? m_units->longDuration() : 0);
}

// The default follows the system even while a step is set explicitly, so that a later reset lands
// on the current value. Only steps that were not set explicitly change along with it.
void WheelHandler::setScrollLines(int lines)
{
    m_defaultStep = lines * PixelsPerLine;
    if (!m_explicitVerticalStep && m_verticalStepSize != m_defaultStep) {
        m_verticalStepSize = m_defaultStep;
        Q_EMIT verticalStepSizeChanged();
    }
    if (!m_explicitHorizontalStep && m_horizontalStepSize != m_defaultStep) {
        m_horizontalStepSize = m_defaultStep;
        Q_EMIT horizontalStepSizeChanged();
    }
}

QQuickItem *WheelHandler::target() const
{
    return m_target;
}

// Null is allowed and detaches the handler. Anything but a flickable is refused with a warning,
// and the previous target stays.
void WheelHandler::setTarget(QQuickItem *target)
{
    if (m_target == target) {
        return;
    }
    if (target && !target->inherits("QQuickFlickable")) {
        qmlWarning(this) << "target must be a QQuickFlickable";
        return;
    }

    if (m_target) {
        m_target->removeEventFilter(this);
        if (m_filterItem) {
            // The overlay is the context object of the two size connections made below, so this
            // one call drops both.
            disconnect(m_target, nullptr, m_filterItem, nullptr);
        }
        disconnect(m_target, &QQuickItem::parentChanged, this, &WheelHandler::_v_rebindScrollBars);
    }
    // If this stayed connected, destroying the old target later would take the overlay and the
    // animation away from the new one.
    disconnect(m_targetDestroyedConnection);
    // Disables the overlay before it moves, so that it does not cover the new target until a wheel
    // event has scrolled there.
    leaveScrolling();

    m_target = target;
    if (m_filterItem) {
        m_filterItem->setParentItem(target);
    }
    // QPropertyAnimation refuses a new target object while it is running, so it has to be stopped
    // first.
    if (m_scrollAnimation.targetObject()) {
        m_scrollAnimation.stop();
    }
    m_scrollAnimation.setTargetObject(target);

    if (target) {
        target->installEventFilter(this);
        m_targetDestroyedConnection = connect(target, &QObject::destroyed, this, &WheelHandler::targetDestroyed);
        if (m_filterItem) {
            if (QQuickItem *contentItem = itemProperty(target, "contentItem")) {
                // Puts the overlay above the content item among the flickable's children, so that
                // once enabled it gets wheel events before the content does.
                m_filterItem->stackAfter(contentItem);
            }
            m_filterItem->setSize(target->size());
            // The overlay has no anchors, so its size is copied now and again at each change. The
            // connections end with either object, so the captured target is valid whenever they
            // run.
            connect(target, &QQuickItem::widthChanged, m_filterItem, [this, target]() {
                m_filterItem->setWidth(target->width());
            });
            connect(target, &QQuickItem::heightChanged, m_filterItem, [this, target]() {
                m_filterItem->setHeight(target->height());
            });
        }
    }

    // The scroll bars are settled before the signal, so handlers of targetChanged find the handler
    // fully switched over.
    _v_rebindScrollBars();
    Q_EMIT targetChanged();
}

void WheelHandler::targetDestroyed()
{
    // The target is already gone as an item; forget everything that pointed at it.
    m_scrollAnimation.stop();
    m_scrollAnimation.setTargetObject(nullptr);
    if (m_filterItem) {
        m_filterItem->setParentItem(nullptr);
    }
    leaveScrolling();
    // m_target is a QPointer and already reads null while destroyed() is emitted, so this call
    // finds no target and lets go of both scroll bars.
    _v_rebindScrollBars();
    Q_EMIT targetChanged();
}

// Chooses each bar separately: one attached to the flickable wins, otherwise the one of a
// ScrollView that is its direct parent. A flickable with only a vertical bar of its own can thus
// take the horizontal one from the view. Runs again when the target, its parent or a bar in use
// changes, so it must cope with finding nothing new.
void WheelHandler::_v_rebindScrollBars()
{
    QObject *targetAttached = scrollBarAttachedOf(m_target);
    QObject *viewAttached = nullptr;
    QQuickItem *parent = m_target ? m_target->parentItem() : nullptr;
    if (parent && parent->inherits("QQuickScrollView")) {
        viewAttached = scrollBarAttachedOf(parent);
    }

    // The supplier is remembered along with the bar because it is the object that announces a
    // replacement.
    QObject *verticalSupplier = targetAttached;
    QQuickItem *vertical = itemProperty(targetAttached, "vertical");
    if (!vertical) {
        verticalSupplier = viewAttached;
        vertical = itemProperty(viewAttached, "vertical");
    }
    QObject *horizontalSupplier = targetAttached;
    QQuickItem *horizontal = itemProperty(targetAttached, "horizontal");
    if (!horizontal) {
        horizontalSupplier = viewAttached;
        horizontal = itemProperty(viewAttached, "horizontal");
    }
    if (!m_target) {
        vertical = nullptr;
        horizontal = nullptr;
    }

    if (m_target) {
        // With both bars on the flickable itself, a new parent cannot alter the choice. Otherwise
        // the parent is watched, as moving into a ScrollView may supply a missing bar; the unique
        // connection keeps repeated runs from adding duplicates.
        const bool ownBars = vertical && horizontal && verticalSupplier == targetAttached && horizontalSupplier == targetAttached;
        if (ownBars) {
            disconnect(m_target, &QQuickItem::parentChanged, this, &WheelHandler::_v_rebindScrollBars);
        } else {
            connect(m_target, &QQuickItem::parentChanged, this, &WheelHandler::_v_rebindScrollBars, Qt::UniqueConnection);
        }
    }

    // The filter and the connection move only when the bar really differs. The old bar is released
    // first, so that its events and its supplier's signal no longer arrive here.
    if (vertical != m_verticalScrollBar) {
        if (m_verticalScrollBar) {
            m_verticalScrollBar->removeEventFilter(this);
        }
        disconnect(m_verticalChangedConnection);
        m_verticalScrollBar = vertical;
        if (vertical) {
            vertical->installEventFilter(this);
            // The attached type is not available at compile time, so the connection is made by
            // name; this is why _v_rebindScrollBars has to be a slot.
            m_verticalChangedConnection = connect(verticalSupplier, SIGNAL(verticalChanged()), this, SLOT(_v_rebindScrollBars()));
        }
    }
    if (horizontal != m_horizontalScrollBar) {
        if (m_horizontalScrollBar) {
            m_horizontalScrollBar->removeEventFilter(this);
        }
        disconnect(m_horizontalChangedConnection);
        m_horizontalScrollBar = horizontal;
        if (horizontal) {
            horizontal->installEventFilter(this);
            m_horizontalChangedConnection = connect(horizontalSupplier, SIGNAL(horizontalChanged()), this, SLOT(_v_rebindScrollBars()));
        }
    }
}

qreal WheelHandler::verticalStepSize() const
{
    return m_verticalStepSize;
}

void WheelHandler::setVerticalStepSize(qreal stepSize)
{
    // Set before the comparison, so that assigning the current value also pins it: with a step of
    // 60, assigning 60 keeps it at 60 when the system's line count changes later.
    m_explicitVerticalStep = true;
    if (qFuzzyCompare(m_verticalStepSize, stepSize)) {
        return;
    }
    // Zero stands for the default. The reset also clears the flag set above, so the step follows
    // the system again.
    if (isZero(stepSize)) {
        resetVerticalStepSize();
        return;
    }
    m_verticalStepSize = stepSize;
    Q_EMIT verticalStepSizeChanged();
}

void WheelHandler::resetVerticalStepSize()
{
    // Cleared even when the value is already the default, so that the next change of the line
    // count is followed.
    m_explicitVerticalStep = false;
    if (qFuzzyCompare(m_verticalStepSize, m_defaultStep)) {
        return;
    }
    m_verticalStepSize = m_defaultStep;
    Q_EMIT verticalStepSizeChanged();
}

qreal WheelHandler::horizontalStepSize() const
{
    return m_horizontalStepSize;
}

void WheelHandler::setHorizontalStepSize(qreal stepSize)
{
    // As for the vertical step, even an unchanged value counts as an explicit choice.
    m_explicitHorizontalStep = true;
    if (qFuzzyCompare(m_horizontalStepSize, stepSize)) {
        return;
    }
    if (isZero(stepSize)) {
        resetHorizontalStepSize();
        return;
    }
    m_horizontalStepSize = stepSize;
    Q_EMIT horizontalStepSizeChanged();
}

void WheelHandler::resetHorizontalStepSize()
{
    m_explicitHorizontalStep = false;
    if (qFuzzyCompare(m_horizontalStepSize, m_defaultStep)) {
        return;
    }
    m_horizontalStepSize = m_defaultStep;
    Q_EMIT horizontalStepSizeChanged();
}

Qt::KeyboardModifiers WheelHandler::pageScrollModifiers() const
{
    return m_pageScrollModifiers;
}

void WheelHandler::setPageScrollModifiers(Qt::KeyboardModifiers modifiers)
{
    if (m_pageScrollModifiers == modifiers) {
        return;
    }
    m_pageScrollModifiers = modifiers;
    Q_EMIT pageScrollModifiersChanged();
}

void WheelHandler::resetPageScrollModifiers()
{
    // Has to match the member's initial value in the header. Going through the setter emits the
    // signal only on a real change.
    setPageScrollModifiers(Qt::ControlModifier | Qt::ShiftModifier);
}

bool WheelHandler::filterMouseEvents() const
{
    return m_filterMouseEvents;
}

void WheelHandler::setFilterMouseEvents(bool enabled)
{
    if (m_filterMouseEvents == enabled) {
        return;
    }
    m_filterMouseEvents = enabled;
    Q_EMIT filterMouseEventsChanged();
}

bool WheelHandler::keyNavigationEnabled() const
{
    return m_keyNavigationEnabled;
}

void WheelHandler::setKeyNavigationEnabled(bool enabled)
{
    if (m_keyNavigationEnabled == enabled) {
        return;
    }
    m_keyNavigationEnabled = enabled;
    Q_EMIT keyNavigationEnabledChanged();
}

bool WheelHandler::blockTargetWheel() const
{
    return m_blockTargetWheel;
}

void WheelHandler::setBlockTargetWheel(bool block)
{
    if (m_blockTargetWheel == block) {
        return;
    }
    m_blockTargetWheel = block;
    Q_EMIT blockTargetWheelChanged();
}

bool WheelHandler::scrollFlickableTarget() const
{
    return m_scrollFlickableTarget;
}

void WheelHandler::setScrollFlickableTarget(bool scroll)
{
    if (m_scrollFlickableTarget == scroll) {
        return;
    }
    m_scrollFlickableTarget = scroll;
    Q_EMIT scrollFlickableTargetChanged();
}

// Zero is refused and a negative value stands for the current step. A positive delta lowers
// contentY: from 100, a step of 60 leads to 40.
bool WheelHandler::scrollUp(qreal stepSize)
{
    if (isZero(stepSize)) {
        return false;
    }
    if (stepSize < 0) {
        stepSize = m_verticalStepSize;
    }
    return scrollFlickable(QPointF(0, stepSize));
}

bool WheelHandler::scrollDown(qreal stepSize)
{
    if (isZero(stepSize)) {
        return false;
    }
    if (stepSize < 0) {
        stepSize = m_verticalStepSize;
    }
    // The negated delta raises contentY: from 100, a step of 60 leads to 160.
    return scrollFlickable(QPointF(0, -stepSize));
}

bool WheelHandler::scrollLeft(qreal stepSize)
{
    if (isZero(stepSize)) {
        return false;
    }
    if (stepSize < 0) {
        stepSize = m_horizontalStepSize;
    }
    // Horizontal steps lose their fraction: 62.5 moves by 62, and a step below 1 becomes a null
    // delta, for which scrollFlickable returns false.
    return scrollFlickable(QPointF(std::trunc(stepSize), 0));
}

bool WheelHandler::scrollRight(qreal stepSize)
{
    if (isZero(stepSize)) {
        return false;
    }
    if (stepSize < 0) {
        stepSize = m_horizontalStepSize;
    }
    return scrollFlickable(QPointF(-std::trunc(stepSize), 0));
}

// The flickable's width without its margins. Without a target it is 0, a step that scrollLeft and
// scrollRight refuse.
qreal WheelHandler::visibleWidth() const
{
    if (!m_target) {
        return 0;
    }
    return m_target->width() - number(m_target, "leftMargin") - number(m_target, "rightMargin");
}

qreal WheelHandler::visibleHeight() const
{
    if (!m_target) {
        return 0;
    }
    return m_target->height() - number(m_target, "topMargin") - number(m_target, "bottomMargin");
}

// Moves each axis on its own and returns whether either got a new position; for an animated move
// this is true as soon as the animation starts. Deltas follow the wheel's sign, so positive values
// go towards the start of the content. On each axis a pixel delta wins over the angle, except in
// page scrolling, which looks at the angle alone.
bool WheelHandler::scrollFlickable(QPointF pixelDelta, QPointF angleDelta, Qt::KeyboardModifiers modifiers)
{
    if (!m_target || (pixelDelta.isNull() && angleDelta.isNull())) {
        return false;
    }

    // All geometry is read before anything is written, since setting contentX can run QML bindings
    // and handlers.
    const qreal width = m_target->width();
    const qreal height = m_target->height();
    const qreal contentWidth = number(m_target, "contentWidth");
    const qreal contentHeight = number(m_target, "contentHeight");
    const qreal contentX = number(m_target, "contentX");
    const qreal contentY = number(m_target, "contentY");
    const qreal topMargin = number(m_target, "topMargin");
    const qreal bottomMargin = number(m_target, "bottomMargin");
    const qreal leftMargin = number(m_target, "leftMargin");
    const qreal rightMargin = number(m_target, "rightMargin");
    const qreal originX = number(m_target, "originX");
    const qreal originY = number(m_target, "originY");
    const qreal devicePixelRatio = m_target->window() ? m_target->window()->effectiveDevicePixelRatio() : qGuiApp->devicePixelRatio();

    // The xcb platform swaps the axes for Alt by itself.
    if (modifiers.testFlag(Qt::AltModifier) && QGuiApplication::platformName() != QLatin1String("xcb")) {
        // A vertical notch of (0, 120) becomes (120, 0) and scrolls sideways.
        pixelDelta = pixelDelta.transposed();
        angleDelta = angleDelta.transposed();
    }
    // One of the configured modifiers is enough: with the defaults, either Control or Shift
    // scrolls by pages.
    const bool pageScroll = (modifiers & m_pageScrollModifiers).toInt() != 0;

    bool scrolled = false;

    const qreal visibleWidth = width - leftMargin - rightMargin;
    // Content that fits between the margins leaves this axis alone.
    if (visibleWidth < contentWidth) {
        qreal dx;
        if (pageScroll) {
            // With 400 visible, an angle of 30 moves 100 and one of 120 moves 400; 240 is held at
            // 400, so that one event cannot skip a page.
            dx = std::clamp(visibleWidth * angleDelta.x() / NotchAngle, -visibleWidth, visibleWidth);
        } else {
            dx = pixelDelta.x() != 0 ? pixelDelta.x() : angleDelta.x() / NotchAngle * m_horizontalStepSize;
        }
        // With contentWidth 1000, a right margin of 10, origin 0 and width 400, the furthest
        // position is 610. The lower limit is applied afterwards and puts the left margin into
        // view.
        qreal newX = std::min(contentX - dx, contentWidth + rightMargin + originX - width);
        newX = std::max(newX, originX - leftMargin);
        newX = alignedToPixels(newX, devicePixelRatio);
        // At an edge the limited position equals the old one, and the result stays false;
        // handleWheel relies on that to end the scrolling state.
        if (!samePosition(newX, contentX)) {
            // Horizontal movement is written directly; the animation handles contentY alone.
            m_target->setProperty("contentX", newX);
            scrolled = true;
        }
    }

    const qreal visibleHeight = height - topMargin - bottomMargin;
    if (visibleHeight < contentHeight) {
        qreal dy;
        if (pageScroll) {
            dy = std::clamp(visibleHeight * angleDelta.y() / NotchAngle, -visibleHeight, visibleHeight);
        } else {
            dy = pixelDelta.y() != 0 ? pixelDelta.y() : angleDelta.y() / NotchAngle * m_verticalStepSize;
        }
        const qreal minimum = originY - topMargin;
        const qreal maximum = contentHeight + bottomMargin + originY - height;
        qreal newY;
        // Notches during an animation add up: continue from where it was going.
        if (m_scrollAnimation.state() == QAbstractAnimation::Running) {
            // With contentY at 25 on its way to 60, another downward step of 60 aims at 120 rather
            // than 85. If the limits bring the result back to the current contentY, the animation
            // simply stays stopped.
            m_scrollAnimation.stop();
            newY = m_scrollAnimation.endValue().toReal() - dy;
        } else {
            newY = contentY - dy;
        }
        newY = std::max(std::min(newY, maximum), minimum);
        newY = alignedToPixels(newY, devicePixelRatio);
        if (!samePosition(newY, contentY)) {
            // Touch-like input already arrives in small portions, so its positions are written at
            // once instead of being animated.
            if (m_touchLikeInput || !m_engine) {
                m_target->setProperty("contentY", newY);
            } else {
                m_scrollAnimation.setEndValue(newY);
                m_scrollAnimation.start();
            }
            scrolled = true;
        }
    }

    return scrolled;
}

void WheelHandler::setScrollBarsInteractive(bool interactive)
{
    if (m_verticalScrollBar) {
        m_verticalScrollBar->setProperty("interactive", interactive);
    }
    if (m_horizontalScrollBar) {
        m_horizontalScrollBar->setProperty("interactive", interactive);
    }
}

void WheelHandler::enterScrolling()
{
    if (!m_scrolling) {
        m_scrolling = true;
        if (m_filterItem) {
            m_filterItem->setEnabled(true);
        }
    }
    // Started on entering too, so that a single notch does not keep the state for good.
    m_scrollingTimer.start();
}

// Can be called in any state: the timer is stopped regardless, and the overlay is touched only if
// scrolling was on.
void WheelHandler::leaveScrolling()
{
    m_scrollingTimer.stop();
    if (!m_scrolling) {
        return;
    }
    m_scrolling = false;
    if (m_filterItem) {
        m_filterItem->setEnabled(false);
    }
}

// Returns true when the event is used up. QML gets it first, then the flickable is scrolled, and
// the outcome decides whether the overlay is enabled for the wheel events that follow.
bool WheelHandler::handleWheel(QObject *watched, QWheelEvent *event)
{
    Q_UNUSED(watched)
    if (m_filterMouseEvents) {
        setScrollBarsInteractive(true);
    }

    const int angleY = event->angleDelta().y();
    // Whole notches such as 120 or -240 count as a mouse wheel, while 30 counts as touch-like. An
    // event without a vertical angle does not count as touch-like.
    m_touchLikeInput = angleY != 0 && angleY % int(NotchAngle) != 0;

    m_wheelEvent.initializeFromEvent(event);
    if (event->pixelDelta() == event->angleDelta()) {
        // Some platforms report the angle as pixels too; it is no pixel distance.
        QWheelEvent withoutPixels(event->position(),
                                  event->globalPosition(),
                                  QPoint(),
                                  event->angleDelta(),
                                  event->buttons(),
                                  event->modifiers(),
                                  event->phase(),
                                  event->inverted(),
                                  event->source(),
                                  event->pointingDevice());
        m_wheelEvent.initializeFromEvent(&withoutPixels);
    }

    // Handlers connected directly have run by the time this returns, so their decision can be read
    // on the next line. Accepting ends the handling here and leaves the scrolling state as it was.
    Q_EMIT wheel(&m_wheelEvent);
    if (m_wheelEvent.isAccepted()) {
        event->accept();
        return true;
    }

    bool scrolled = false;
    if (m_scrollFlickableTarget) {
        const QPointF angleDelta = m_wheelEvent.angleDelta();
        // The pixel delta is passed on only when there is no angle, as scrollFlickable would
        // otherwise prefer it. An angle of 120 with 45 pixels therefore moves by the step size,
        // not by 45.
        scrolled = scrollFlickable(angleDelta.isNull() ? m_wheelEvent.pixelDelta() : QPointF(),
                                   angleDelta,
                                   Qt::KeyboardModifiers(m_wheelEvent.modifiers()));
    }
    if (scrolled) {
        enterScrolling();
    } else {
        // Once the content is at its edge the overlay goes away, so that items in the content can
        // get the next wheel event.
        leaveScrolling();
    }

    // Synthesized events with a pixel distance are used up even if nothing moved, and so is every
    // event while m_blockTargetWheel is set. This keeps the flickable from also acting on them.
    const bool synthesizedPixels = event->source() != Qt::MouseEventNotSynthesized && !event->pixelDelta().isNull();
    if (m_blockTargetWheel || scrolled || synthesizedPixels) {
        event->accept();
        return true;
    }
    return false;
}

// Alt turns the page, Home and End keys to the horizontal axis. A key that moves nothing returns
// false, so the watched item still receives it.
bool WheelHandler::handleKeyPress(QKeyEvent *event)
{
    const bool alt = event->modifiers().testFlag(Qt::AltModifier);
    const qreal contentWidth = m_target ? number(m_target, "contentWidth") : 0;
    const qreal contentHeight = m_target ? number(m_target, "contentHeight") : 0;
    bool scrolled = false;
    switch (event->key()) {
    case Qt::Key_Up:
        scrolled = scrollUp();
        break;
    case Qt::Key_Down:
        scrolled = scrollDown();
        break;
    case Qt::Key_Left:
        scrolled = scrollLeft();
        break;
    case Qt::Key_Right:
        scrolled = scrollRight();
        break;
    case Qt::Key_PageUp:
        scrolled = alt ? scrollLeft(visibleWidth()) : scrollUp(visibleHeight());
        break;
    case Qt::Key_PageDown:
        scrolled = alt ? scrollRight(visibleWidth()) : scrollDown(visibleHeight());
        break;
    case Qt::Key_Home:
        // Stepping by the whole content size always overshoots, and the limits in scrollFlickable
        // turn that into the exact start. End works the same way in the other direction.
        scrolled = alt ? scrollLeft(contentWidth) : scrollUp(contentHeight);
        break;
    case Qt::Key_End:
        scrolled = alt ? scrollRight(contentWidth) : scrollDown(contentHeight);
        break;
    default:
        return false;
    }
    if (scrolled) {
        event->accept();
    }
    return scrolled;
}

bool WheelHandler::eventFilter(QObject *watched, QEvent *event)
{
    auto item = qobject_cast<QQuickItem *>(watched);
    // The overlay is watched all the time, so this check is what keeps it without effect between
    // scrolls. A disabled flickable or scroll bar is left alone too.
    if (!item || !item->isEnabled()) {
        return false;
    }

    switch (event->type()) {
    case QEvent::Wheel:
        return handleWheel(watched, static_cast<QWheelEvent *>(event));

    case QEvent::KeyPress:
        return m_keyNavigationEnabled && handleKeyPress(static_cast<QKeyEvent *>(event));

    case QEvent::MouseButtonPress: {
        auto mouseEvent = static_cast<QMouseEvent *>(event);
        const bool realMouse = mouseEvent->source() == Qt::MouseEventNotSynthesized;
        // A synthesized press comes from touch, whereas a real one ends touch-like handling. The
        // press itself is always passed on.
        m_touchLikeInput = !realMouse;
        if (m_filterMouseEvents && realMouse) {
            setScrollBarsInteractive(true);
        }
        return false;
    }

    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        // Moving or releasing the pointer ends the scrolling state at once, so that the overlay no
        // longer covers the content.
        leaveScrolling();
        auto mouseEvent = static_cast<QMouseEvent *>(event);
        // Holds back real mouse moves and releases from the flickable only, so it is not dragged
        // with the mouse; the scroll bars still get theirs.
        return m_filterMouseEvents && mouseEvent->source() == Qt::MouseEventNotSynthesized && watched == m_target;
    }

    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        // TouchBegin makes the bars non-interactive; a pointer hovering over one of them brings
        // them back.
        if (m_filterMouseEvents && m_touchLikeInput && (watched == m_verticalScrollBar || watched == m_horizontalScrollBar)) {
            setScrollBarsInteractive(true);
        }
        return false;

    case QEvent::TouchBegin:
        m_touchLikeInput = true;
        if (m_filterMouseEvents) {
            setScrollBarsInteractive(false);
        }
        return false;

    case QEvent::TouchEnd:
        m_touchLikeInput = false;
        return false;

    default:
        return false;
    }
}
