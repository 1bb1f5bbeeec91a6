/*
 * Keeps the action in a QPointer, so that action() returns null after the action is destroyed, not
 * a dangling pointer.
 */
#include "toolbarlayoutattached.h"

class ToolBarLayoutAttachedPrivate
{
public:
    QPointer<QObject> action;
};

ToolBarLayoutAttached::ToolBarLayoutAttached(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<ToolBarLayoutAttachedPrivate>())
{
}

ToolBarLayoutAttached::~ToolBarLayoutAttached() = default;

QObject *ToolBarLayoutAttached::action() const
{
    return d->action;
}

void ToolBarLayoutAttached::setAction(QObject *action)
{
    d->action = action;
}
