// A platform plugin that only serves units: with TESTUNITSPLUGIN_DECLINE it
// declines, otherwise it makes units with a grid unit of 30. Either way it marks
// the engine it was asked for, so a test can tell the plugin was consulted.

#include <platformpluginfactory.h>
#include <units.h>

#include <QObject>

class TestUnitsPlugin : public Torvane::Platform::PlatformPluginFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PlatformPluginFactory_iid)
    Q_INTERFACES(Torvane::Platform::PlatformPluginFactory)

public:
    Torvane::Platform::PlatformTheme *createThemeForObject(QObject *) override
    {
        return nullptr;
    }

    Torvane::Platform::Units *createUnitsForEngine(QObject *engine) override
    {
        engine->setProperty("_testUnitsPluginAsked", engine->property("_testUnitsPluginAsked").toInt() + 1);
#ifdef TESTUNITSPLUGIN_DECLINE
        return nullptr;
#else
        auto units = new Torvane::Platform::Units(engine);
        units->setGridUnit(30);
        return units;
#endif
    }
};

#include "testunitsplugin.moc"
