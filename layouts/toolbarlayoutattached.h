#pragma once

#include "torvanelayouts_export.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>

#include <memory>

class ToolBarLayoutAttachedPrivate;

/*
 * Attached to every item a ToolBarLayout creates for an action, so that the
 * delegate knows the action it stands for.
 */
class TORVANELAYOUTS_EXPORT ToolBarLayoutAttached : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *action READ action CONSTANT FINAL)

public:
    explicit ToolBarLayoutAttached(QObject *parent = nullptr);
    ~ToolBarLayoutAttached() override;

    QObject *action() const;
    // Set by the layout once, before the delegate's bindings run.
    void setAction(QObject *action);

private:
    const std::unique_ptr<ToolBarLayoutAttachedPrivate> d;
};
