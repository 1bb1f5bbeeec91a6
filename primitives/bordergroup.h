/*
 * Declares a small value holder for QML whose two properties share one changed() signal: a
 * listener needs a single connection, but cannot tell from it which value changed. QML can use an
 * existing object but not create one.
 */
#pragma once

#include "torvaneprimitives_export.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqml.h>

/*!
 * The `border` group of a ShadowedRectangle: a border drawn inside the edge.
 */
class TORVANEPRIMITIVES_EXPORT BorderGroup : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY changed FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed FINAL)

public:
    explicit BorderGroup(QObject *parent = nullptr);

    qreal width() const;
    void setWidth(qreal width);

    QColor color() const;
    void setColor(const QColor &color);

Q_SIGNALS:
    void changed();

private:
    qreal m_width = 0.0;
    QColor m_color = Qt::black;
};
