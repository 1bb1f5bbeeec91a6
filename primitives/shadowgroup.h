/*
 * Holds a shadow's size, offsets and colour as QML properties that an owner can watch through one
 * signal.
 */
#pragma once

#include "torvaneprimitives_export.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqml.h>

/*!
 * The `shadow` group of a ShadowedRectangle: a blurred drop shadow.
 */
class TORVANEPRIMITIVES_EXPORT ShadowGroup : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    Q_PROPERTY(qreal size READ size WRITE setSize NOTIFY changed FINAL)
    Q_PROPERTY(qreal xOffset READ xOffset WRITE setXOffset NOTIFY changed FINAL)
    Q_PROPERTY(qreal yOffset READ yOffset WRITE setYOffset NOTIFY changed FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed FINAL)

public:
    explicit ShadowGroup(QObject *parent = nullptr);

    qreal size() const;
    void setSize(qreal size);

    qreal xOffset() const;
    void setXOffset(qreal offset);

    qreal yOffset() const;
    void setYOffset(qreal offset);

    QColor color() const;
    void setColor(const QColor &color);

Q_SIGNALS:
    /* Shared by all four properties, so a binding on color also runs again when only size changes;
       it does not say which value moved. */
    void changed();

private:
    qreal m_size = 0.0;
    qreal m_xOffset = 0.0;
    qreal m_yOffset = 0.0;
    /* Set explicitly because a default QColor is invalid. */
    QColor m_color = Qt::black;
};
