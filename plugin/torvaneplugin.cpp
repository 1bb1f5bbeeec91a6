#include "torvaneplugin.h"

#include <QQmlEngine>

extern void qml_register_types_org_halvex_torvane();

TorvanePlugin::TorvanePlugin(QObject *parent)
    : QQmlExtensionPlugin(parent)
{
    // Referring to the registration function keeps libTorvane linked, whose
    // loading registers the module's native types.
    volatile auto registration = &qml_register_types_org_halvex_torvane;
    Q_UNUSED(registration)
}

void TorvanePlugin::registerTypes(const char *uri)
{
    Q_UNUSED(uri)
}

void TorvanePlugin::initializeEngine(QQmlEngine *engine, const char *uri)
{
    Q_UNUSED(engine)
    Q_UNUSED(uri)
}
