#pragma once

#include "torvaneprimitives_export.h"

#include <QColor>
#include <QQuickPaintedItem>

/*!
 * The software-rendering stand-in of a ShadowedRectangle: a rounded rectangle
 * with a border, painted; no shadow and one radius for all corners.
 */
class TORVANEPRIMITIVES_AUTOTEST_EXPORT PaintedRectangleItem : public QQuickPaintedItem
{
    Q_OBJECT

public:
    explicit PaintedRectangleItem(QQuickItem *parent = nullptr);

    void setColor(const QColor &color);
    void setRadius(qreal radius);
    void setBorderColor(const QColor &color);
    void setBorderWidth(qreal width);

    void paint(QPainter *painter) override;

private:
    QColor m_color;
    qreal m_radius = 0.0;
    QColor m_borderColor;
    qreal m_borderWidth = 0.0;
};
