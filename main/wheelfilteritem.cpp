/*
 * Starts the item disabled; WheelHandler enables it only while scrolling.
 */
#include "wheelfilteritem_p.h"

WheelFilterItem::WheelFilterItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    setEnabled(false);
}

WheelFilterItem::~WheelFilterItem() = default;
