/*
 * Copies a QWheelEvent's values into members that QML reads through getters. The event pointer is
 * not kept, so the values outlive the event until the next refill overwrites them.
 */
#include "torvanewheelevent_p.h"

#include <QWheelEvent>

TorvaneWheelEvent::TorvaneWheelEvent(QObject *parent)
    : QObject(parent)
{
}

TorvaneWheelEvent::~TorvaneWheelEvent() = default;

void TorvaneWheelEvent::initializeFromEvent(QWheelEvent *event)
{
    // The event must not be null. Refilling emits no signals, so handlers have to read the values
    // afresh for each event.
    m_x = event->position().x();
    m_y = event->position().y();
    m_angleDelta = event->angleDelta();
    m_pixelDelta = event->pixelDelta();
    m_buttons = event->buttons();
    m_modifiers = event->modifiers();
    m_inverted = event->inverted();
    // Without this reset, an acceptance from the previous event would carry over.
    m_accepted = false;
}

qreal TorvaneWheelEvent::x() const
{
    return m_x;
}

qreal TorvaneWheelEvent::y() const
{
    return m_y;
}

QPointF TorvaneWheelEvent::angleDelta() const
{
    return m_angleDelta;
}

QPointF TorvaneWheelEvent::pixelDelta() const
{
    return m_pixelDelta;
}

int TorvaneWheelEvent::buttons() const
{
    return int(m_buttons);
}

int TorvaneWheelEvent::modifiers() const
{
    return int(m_modifiers);
}

bool TorvaneWheelEvent::inverted() const
{
    return m_inverted;
}

bool TorvaneWheelEvent::isAccepted() const
{
    return m_accepted;
}

void TorvaneWheelEvent::setAccepted(bool accepted)
{
    m_accepted = accepted;
}
