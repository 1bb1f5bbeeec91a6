/*
 * Leaks a named QObject per call, and joins the engine's root context so that JavaScript can reach
 * it.
 */
#include "quickleakcanary.h"

#include <QQmlContext>
#include <QQmlEngine>

QString QuickLeakCanary::leak()
{
    auto leaked = new QObject;
    leaked->setObjectName(QStringLiteral("leaked on purpose"));
    return leaked->objectName();
}

void QuickLeakCanary::qmlEngineAvailable(QQmlEngine *engine)
{
    engine->rootContext()->setContextProperty(QStringLiteral("LeakCanary"), this);
}
