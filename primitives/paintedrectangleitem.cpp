/*
 * Paints a rounded rectangle as filled shapes: the border colour first, if there is a border, then
 * the inset fill on top. Setters store values as given and schedule a repaint; limits are applied
 * while painting.
 */
#include "paintedrectangleitem_p.h"

#include <QPainter>

#include <cmath>

PaintedRectangleItem::PaintedRectangleItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
}

void PaintedRectangleItem::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void PaintedRectangleItem::setRadius(qreal radius)
{
    m_radius = radius;
    update();
}

void PaintedRectangleItem::setBorderColor(const QColor &color)
{
    m_borderColor = color;
    update();
}

void PaintedRectangleItem::setBorderWidth(qreal width)
{
    m_borderWidth = width;
    update();
}

void PaintedRectangleItem::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::transparent);

    // Negative radii and border widths count as none.
    const qreal radius = std::max(std::min(std::min(width(), height()) * 0.5, m_radius), 0.0);
    // Whole units only: 1.8 gives 1, and a width below 1 draws no border.
    const qreal border = std::max(std::floor(m_borderWidth), 0.0);

    if (border > 0) {
        painter->setBrush(m_borderColor);
        painter->drawRoundedRect(QRectF(0, 0, int(width()), int(height())), radius, radius);
    }
    painter->setBrush(m_color);
    // With width 20 and border 2, the fill starts at 2 and is 16 wide.
    painter->drawRoundedRect(QRectF(int(border), int(border), int(width() - 2 * border), int(height() - 2 * border)), radius, radius);
}
