// A Qt plugin of another interface that happens to carry the platform plugins'
// file name prefix. It must never be instantiated.

#include <QObject>
#include <QtPlugin>

class WrongIidPlugin : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvex.torvane.SomethingElse")

public:
    WrongIidPlugin()
    {
        qputenv("TST_PLUGIN_WRONGIID_CREATED", "1");
    }
};

#include "wrongiidplugin.moc"
