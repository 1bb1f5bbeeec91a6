#pragma once

#include "torvane_export.h"

#include <QObject>
#include <QPointF>
#include <QtQml/qqml.h>

class QWheelEvent;

/*!
 * A wheel event as WheelHandler offers it to QML before it scrolls. One object
 * is refilled for every event; a handler sets `accepted` to take the event over.
 */
class TORVANE_AUTOTEST_EXPORT TorvaneWheelEvent : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(TorvaneWheelEvent)
    QML_UNCREATABLE("")

    Q_PROPERTY(qreal x READ x CONSTANT FINAL)
    Q_PROPERTY(qreal y READ y CONSTANT FINAL)
    Q_PROPERTY(QPointF angleDelta READ angleDelta CONSTANT FINAL)
    Q_PROPERTY(QPointF pixelDelta READ pixelDelta CONSTANT FINAL)
    Q_PROPERTY(int buttons READ buttons CONSTANT FINAL)
    Q_PROPERTY(int modifiers READ modifiers CONSTANT FINAL)
    Q_PROPERTY(bool inverted READ inverted CONSTANT FINAL)
    Q_PROPERTY(bool accepted READ isAccepted WRITE setAccepted FINAL)

public:
    explicit TorvaneWheelEvent(QObject *parent = nullptr);
    ~TorvaneWheelEvent() override;

    // Copies everything of event and clears `accepted`.
    void initializeFromEvent(QWheelEvent *event);

    qreal x() const;
    qreal y() const;
    QPointF angleDelta() const;
    QPointF pixelDelta() const;
    int buttons() const;
    int modifiers() const;
    bool inverted() const;
    bool isAccepted() const;
    void setAccepted(bool accepted);

private:
    qreal m_x = 0;
    qreal m_y = 0;
    QPointF m_angleDelta;
    QPointF m_pixelDelta;
    Qt::MouseButtons m_buttons = Qt::NoButton;
    Qt::KeyboardModifiers m_modifiers = Qt::NoModifier;
    bool m_inverted = false;
    bool m_accepted = false;
};
