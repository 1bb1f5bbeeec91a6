#pragma once

#include "torvaneplatform_export.h"

#include <QObject>

namespace Torvane::Platform
{
class PlatformTheme;
class Units;

/*!
 * Interface of platform plugins, which replace the basic theme and the fixed
 * units with a platform's own. Plugins are shared libraries named with the prefix
 * "libplugins_vesk6_torvane_platform_" found in the library paths.
 */
class TORVANEPLATFORM_EXPORT PlatformPluginFactory : public QObject
{
    Q_OBJECT

public:
    explicit PlatformPluginFactory(QObject *parent = nullptr);
    ~PlatformPluginFactory() override;

    // A new theme attached (and parented) to object, or null.
    virtual PlatformTheme *createThemeForObject(QObject *object) = 0;

    // The Units singleton of the engine.
    virtual Units *createUnitsForEngine(QObject *engine) = 0;

    // The factory of the plugin named pluginName (the Qt Quick Controls style when
    // empty), or null. Each name is searched once per process, misses included.
    static PlatformPluginFactory *findPlugin(const QString &pluginName = QString());
};

} // namespace Torvane::Platform

#define PlatformPluginFactory_iid "org.halvex.torvane.PlatformPluginFactory"
Q_DECLARE_INTERFACE(Torvane::Platform::PlatformPluginFactory, PlatformPluginFactory_iid)
