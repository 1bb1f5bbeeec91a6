/*
 * Finds the platform plugin for a name or for the current Qt Quick Controls style, and creates the
 * theme attached to an object from it. A lookup goes first to a process-wide table, then through
 * the library paths, where candidates are filtered by file name and by interface identifier before
 * their code is used. Theme creation tries the plugin named on the engine, then the style's
 * plugin, and ends with the basic theme, so it always yields one.
 */
#include "platformpluginfactory.h"
#include "basictheme.h"
#include "platformlogging_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QQmlEngine>
#include <QQuickStyle>

namespace Torvane::Platform
{

namespace
{
const QLatin1String pluginPrefix("libplugins_vesk6_torvane_platform_");

QHash<QString, PlatformPluginFactory *> &pluginTable()
{
    // Null entries are remembered misses. The factories stay valid because destroying a
    // QPluginLoader does not unload its library.
    static QHash<QString, PlatformPluginFactory *> table;
    return table;
}

// The interface identifier is read from the metadata before the plugin's code
// runs: a library that claims another interface is never instantiated.
PlatformPluginFactory *loadFactory(const QString &path)
{
    QPluginLoader loader(path);
    // A loader pins what it loads by default; a refused file must really go.
    loader.setLoadHints(loader.loadHints() & ~QLibrary::PreventUnloadHint);
    const QString iid = loader.metaData().value(QLatin1String("IID")).toString();
    if (iid != QLatin1String(PlatformPluginFactory_iid)) {
        if (loader.isLoaded()) {
            loader.unload();
        }
        return nullptr;
    }
    qCDebug(lcTorvanePlatform) << "Loading style plugin from" << path;
    QObject *instance = loader.instance();
    auto factory = qobject_cast<PlatformPluginFactory *>(instance);
    // Covers both a failed load, where instance is null, and a root object of another type;
    // unloading deletes that object too.
    if (!factory) {
        loader.unload();
    }
    return factory;
}
}

PlatformPluginFactory::PlatformPluginFactory(QObject *parent)
    : QObject(parent)
{
}

PlatformPluginFactory::~PlatformPluginFactory() = default;

PlatformPluginFactory *PlatformPluginFactory::findPlugin(const QString &pluginName)
{
    const QString key = pluginName.isEmpty() ? QQuickStyle::name() : pluginName;

    auto &table = pluginTable();
    const auto it = table.constFind(key);
    if (it != table.cend()) {
        return it.value();
    }
    // Recorded as a miss before any plugin code runs: if loading one asks for the same key again,
    // it gets null instead of starting the search anew. A search that fails leaves this entry in
    // place.
    table.insert(key, nullptr);

    // A name is matched against file names; one that names a path is no plugin name.
    const bool plainKey = !key.isEmpty() && !key.contains(QLatin1Char('/')) && !key.contains(QLatin1Char('\\'));

    PlatformPluginFactory *factory = nullptr;
    if (plainKey) {
        const QStringList paths = QCoreApplication::libraryPaths();
        for (const QString &path : paths) {
            const QDir dir(path);
            const QStringList files = dir.entryList(QDir::Files, QDir::Unsorted);
            for (const QString &file : files) {
                if (!file.startsWith(pluginPrefix) || !QLibrary::isLibrary(file) || !file.contains(key)) {
                    continue;
                }
                factory = loadFactory(dir.absoluteFilePath(file));
                // A candidate that is refused or fails to load does not end the search; the first
                // usable factory wins, in library path order.
                if (factory) {
                    break;
                }
            }
            if (factory) {
                break;
            }
        }
    }

    if (!factory) {
        qCWarning(lcTorvanePlatform) << "Failed to find a Torvane platform plugin for style" << QQuickStyle::name();
        return nullptr;
    }
    table.insert(key, factory);
    return factory;
}

PlatformTheme *PlatformTheme::qmlAttachedProperties(QObject *object)
{
    PlatformTheme *theme = createAttached(object);
    // Runs on a fully constructed theme, whichever branch of createAttached() made it.
    finishCreation(theme);
    return theme;
}

PlatformTheme *PlatformTheme::createAttached(QObject *object)
{
    QQmlEngine *engine = qmlEngine(object);
    // Without an engine the name stays empty, which findPlugin() takes as the current style.
    const QString name = engine ? engine->property("_torvaneTheme").toString() : QString();

    if (PlatformPluginFactory *factory = PlatformPluginFactory::findPlugin(name)) {
        if (PlatformTheme *theme = factory->createThemeForObject(object)) {
            return theme;
        }
        // A plugin that was found but declines the object leads straight to the basic theme; the
        // style's plugin is tried only when the named one does not exist.
        return new BasicTheme(object);
    }
    // With an empty name the first lookup was already for the style, so repeating it would find
    // nothing new.
    if (!name.isEmpty()) {
        if (PlatformPluginFactory *factory = PlatformPluginFactory::findPlugin()) {
            if (PlatformTheme *theme = factory->createThemeForObject(object)) {
                return theme;
            }
        }
    }
    return new BasicTheme(object);
}

bool PlatformTheme::isPluginTheme(QObject *object)
{
    if (PlatformTheme *existing = get(object, false)) {
        // The exact class: a plugin's theme may derive from the basic one.
        return existing->metaObject() != &BasicTheme::staticMetaObject;
    }
    // The lookup of qmlAttachedProperties(), whose results are cached per name.
    QQmlEngine *engine = qmlEngine(object);
    const QString name = engine ? engine->property("_torvaneTheme").toString() : QString();
    // Judges by whether a factory exists, without creating a theme for the object.
    return PlatformPluginFactory::findPlugin(name) || (!name.isEmpty() && PlatformPluginFactory::findPlugin());
}

} // namespace Torvane::Platform
