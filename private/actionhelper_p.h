#pragma once

#include "torvaneprivate_export.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqml.h>

/*!
 * The `ActionHelper` singleton: what QML cannot read of a platform action by
 * itself, its alternate shortcuts and its icon's theme name.
 */
class TORVANEPRIVATE_AUTOTEST_EXPORT ActionHelper : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ActionHelper(QObject *parent = nullptr);

    // Every shortcut of action but its first (the first is the action's own).
    Q_INVOKABLE QList<QKeySequence> alternateShortcuts(QAction *action) const;
    Q_INVOKABLE QString iconName(const QIcon &icon) const;
};
