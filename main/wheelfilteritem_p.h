#pragma once

#include <QQuickItem>

/*!
 * An invisible item that WheelHandler lays over its flickable's content while
 * a wheel scroll is in progress, so that the content's own items cannot take
 * the following wheel events. It has no behaviour of its own: the handler
 * filters its events.
 */
class WheelFilterItem : public QQuickItem
{
    Q_OBJECT

public:
    explicit WheelFilterItem(QQuickItem *parent = nullptr);
    ~WheelFilterItem() override;
};
