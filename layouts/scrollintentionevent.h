#pragma once

#include "torvanelayouts_export.h"

#include <QObject>
#include <QPointF>
#include <QtQml/qqml.h>

/*!
 * Offered to a column through `ColumnView.scrollIntention` before the view
 * takes a drag over it. A handler that uses the movement itself sets
 * `accepted`, and the pressed child then keeps receiving the events.
 *
 * Lives on the stack for one emission only: handlers must not keep it.
 */
class TORVANELAYOUTS_EXPORT ScrollIntentionEvent : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

    Q_PROPERTY(QPointF delta READ delta CONSTANT FINAL)
    Q_PROPERTY(bool accepted READ isAccepted WRITE setAccepted FINAL)

public:
    explicit ScrollIntentionEvent(const QPointF &delta, QObject *parent = nullptr);
    ~ScrollIntentionEvent() override;

    QPointF delta() const;
    bool isAccepted() const;
    void setAccepted(bool accepted);

private:
    QPointF m_delta;
    bool m_accepted = false;
};
