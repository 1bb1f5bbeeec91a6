// Claims the platform plugins' interface in its metadata, but its root object
// does not implement it: it is instantiated, refused and unloaded.

#include "platformpluginfactory.h"

#include <QObject>

class NoInterfacePlugin : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PlatformPluginFactory_iid)

public:
    NoInterfacePlugin()
    {
        qputenv("TST_PLUGIN_NOINTERFACE_CREATED", "1");
    }
    ~NoInterfacePlugin() override
    {
        qputenv("TST_PLUGIN_NOINTERFACE_DESTROYED", "1");
    }
};

#include "nointerfaceplugin.moc"
