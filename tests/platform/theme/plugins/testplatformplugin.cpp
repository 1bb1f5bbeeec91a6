// A platform plugin as an integration would write one: its own theme for every
// object, except objects named "wantsBasicTheme", for which it declines.

#include "platformpluginfactory.h"
#include "platformtheme.h"
#include "units.h"

using namespace Torvane::Platform;

class TestPluginTheme : public PlatformTheme
{
    Q_OBJECT

public:
    explicit TestPluginTheme(QObject *parent)
        : PlatformTheme(parent)
    {
        setTextColor(QColor(QStringLiteral("#123456")));
    }
};

class TestPlatformPlugin : public PlatformPluginFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PlatformPluginFactory_iid)
    Q_INTERFACES(Torvane::Platform::PlatformPluginFactory)

public:
    PlatformTheme *createThemeForObject(QObject *object) override
    {
        if (object->objectName() == QLatin1String("wantsBasicTheme")) {
            return nullptr;
        }
        return new TestPluginTheme(object);
    }

    Units *createUnitsForEngine(QObject *engine) override
    {
        return new Units(engine);
    }
};

#include "testplatformplugin.moc"
