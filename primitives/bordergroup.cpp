/*
 * Stores a border's width and colour; a setter emits the shared changed() signal only when the new
 * value differs, so equal writes notify nobody.
 */
#include "bordergroup.h"

BorderGroup::BorderGroup(QObject *parent)
    : QObject(parent)
{
}

qreal BorderGroup::width() const
{
    return m_width;
}

void BorderGroup::setWidth(qreal width)
{
    if (width == m_width) {
        return;
    }
    m_width = width;
    Q_EMIT changed();
}

QColor BorderGroup::color() const
{
    return m_color;
}

void BorderGroup::setColor(const QColor &color)
{
    if (color == m_color) {
        return;
    }
    m_color = color;
    Q_EMIT changed();
}
