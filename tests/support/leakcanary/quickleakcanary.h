#pragma once

#include <QObject>

class QQmlEngine;

/*!
 * The setup object of the QML leak canary. The canary's test calls `leak()`
 * from JavaScript, so the leaked object is allocated under the QML engine's
 * and Qt Quick Test's frames.
 */
class QuickLeakCanary : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Allocates an object that nothing owns or deletes; returns its name.
    Q_INVOKABLE QString leak();

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine);
};
