/*
 * Keeps the movement given at construction unchanged, beside an answer that starts as not accepted
 * and follows the last setAccepted call.
 */
#include "scrollintentionevent.h"

ScrollIntentionEvent::ScrollIntentionEvent(const QPointF &delta, QObject *parent)
    : QObject(parent)
    , m_delta(delta)
{
}

ScrollIntentionEvent::~ScrollIntentionEvent() = default;

QPointF ScrollIntentionEvent::delta() const
{
    return m_delta;
}

bool ScrollIntentionEvent::isAccepted() const
{
    return m_accepted;
}

void ScrollIntentionEvent::setAccepted(bool accepted)
{
    m_accepted = accepted;
}
