/*
 * Stores the four shadow values; each setter drops a write of the same value, and otherwise stores
 * first and then emits the shared changed() signal.
 */
#include "shadowgroup.h"

ShadowGroup::ShadowGroup(QObject *parent)
    : QObject(parent)
{
}

qreal ShadowGroup::size() const
{
    return m_size;
}

void ShadowGroup::setSize(qreal size)
{
    // Writing 4.0 over 4.0 stops here, so bindings are not run again.
    if (size == m_size) {
        return;
    }
    m_size = size;
    Q_EMIT changed();
}

qreal ShadowGroup::xOffset() const
{
    return m_xOffset;
}

void ShadowGroup::setXOffset(qreal offset)
{
    if (offset == m_xOffset) {
        return;
    }
    m_xOffset = offset;
    Q_EMIT changed();
}

qreal ShadowGroup::yOffset() const
{
    return m_yOffset;
}

void ShadowGroup::setYOffset(qreal offset)
{
    if (offset == m_yOffset) {
        return;
    }
    m_yOffset = offset;
    Q_EMIT changed();
}

QColor ShadowGroup::color() const
{
    return m_color;
}

void ShadowGroup::setColor(const QColor &color)
{
    if (color == m_color) {
        return;
    }
    m_color = color;
    Q_EMIT changed();
}
