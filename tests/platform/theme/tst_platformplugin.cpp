// Lookup of platform plugins by name and the creation of themes through them,
// with real plugin files built for the test. The library paths searched are
//   first/  libplugins_vesk6_torvane_platform_vesktest_junk.so       not a library at all
//           libplugins_vesk6_torvane_platform_vesktest_wrongiid.so   another interface
//           libplugins_vesk6_torvane_platform_vesktest_nointerface.so  right metadata, wrong object
//   second/ libplugins_vesk6_torvane_platform_vesktest_good.so       the plugin
//   third/  libplugins_vesk6_torvane_platform_vesktest_shadow.so     a copy that must stay unread
// then Qt's own. The plugin table is process-wide: scenarios that depend on
// what it has seen run as CTest entries of their own.

#include "basictheme.h"
#include "logcatcher.h"
#include "platformpluginfactory.h"
#include "platformtheme.h"
#include "qmlfixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QTest>

#include <dlfcn.h>

#include <memory>

using namespace Torvane::Platform;

namespace
{
const QString category = QStringLiteral("vesk.torvane.platform");
const QString pluginDir = QStringLiteral(TST_PLUGIN_DIR);
const QString prefix = QStringLiteral("libplugins_vesk6_torvane_platform_");
const QByteArray imports = QByteArrayLiteral("import QtQuick\nimport org.halvex.torvane.platform\n");

QString pluginFile(const char *dir, const char *name)
{
    return pluginDir + QLatin1Char('/') + QLatin1String(dir) + QLatin1Char('/') + prefix + QLatin1String(name) + QStringLiteral(".so");
}

// Whether the dynamic linker has the file loaded, without loading it.
bool isLoaded(const QString &path)
{
    void *handle = dlopen(QFile::encodeName(path).constData(), RTLD_LAZY | RTLD_NOLOAD);
    if (handle) {
        dlclose(handle);
    }
    return handle;
}

QString miss()
{
    return QStringLiteral("Failed to find a Torvane platform plugin for style \"%1\"").arg(QQuickStyle::name());
}

const QString noThemeFile = QStringLiteral("Requested an unexisting component \"Theme.qml\"");

PlatformTheme *themeOf(QObject *object)
{
    return qobject_cast<PlatformTheme *>(qmlAttachedPropertiesObject<PlatformTheme>(object, true));
}
}

class TestPlatformPlugin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    // Scenario: the Qt Quick Controls style has no plugin; names are asked for.
    void lookupSkipsRejectedFiles();
    void themeFromNamedPlugin();
    void keyWithPathSeparator_data();
    void keyWithPathSeparator();
    void missedOncePerName();

    // Scenario: nothing names a plugin, and the style has none.
    void noPluginForStyle();

    // Scenario: the engine names a plugin that does not exist.
    void unknownNamedPlugin();

    // Scenario: the Qt Quick Controls style is the plugin's name.
    void pluginOfStyle();

private:
    std::unique_ptr<QObject> create(const QByteArray &body);

    std::unique_ptr<QmlFixture> m_qml;
};

void TestPlatformPlugin::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("vesk.torvane.platform.debug=true"));
    for (const char *name : {"vesktest_wrongiid", "vesktest_nointerface"}) {
        QVERIFY2(QFile::exists(pluginFile("first", name)), name);
    }
    QVERIFY(QFile::exists(pluginFile("second", "vesktest_good")));
    QVERIFY(QFile::exists(pluginFile("third", "vesktest_shadow")));
    QCoreApplication::setLibraryPaths(QStringList{pluginDir + QStringLiteral("/first"), pluginDir + QStringLiteral("/second"),
                                                  pluginDir + QStringLiteral("/third")}
                                      + QCoreApplication::libraryPaths());
    m_qml = std::make_unique<QmlFixture>();
}

std::unique_ptr<QObject> TestPlatformPlugin::create(const QByteArray &body)
{
    return std::unique_ptr<QObject>(m_qml->create(imports + body));
}

void TestPlatformPlugin::lookupSkipsRejectedFiles()
{
    LogCatcher log;
    PlatformPluginFactory *factory = PlatformPluginFactory::findPlugin(QStringLiteral("vesktest"));
    QVERIFY(factory);
    QCOMPARE(factory->metaObject()->className(), "TestPlatformPlugin");
    QCOMPARE(log.messages(category), QStringList());
    // Only files that claim the interface are loaded (the order within a
    // directory is the file system's).
    QStringList loaded = log.messages(category, QtDebugMsg);
    loaded.sort();
    QCOMPARE(loaded,
             QStringList({QStringLiteral("Loading style plugin from \"%1\"").arg(pluginFile("first", "vesktest_nointerface")),
                          QStringLiteral("Loading style plugin from \"%1\"").arg(pluginFile("second", "vesktest_good"))}));

    // The other interface's plugin was told by its metadata: never loaded.
    QVERIFY(!qEnvironmentVariableIsSet("TST_PLUGIN_WRONGIID_CREATED"));
    QVERIFY(!isLoaded(pluginFile("first", "vesktest_wrongiid")));
    // The one whose object is no factory was refused, destroyed and unloaded.
    QVERIFY(qEnvironmentVariableIsSet("TST_PLUGIN_NOINTERFACE_CREATED"));
    QVERIFY(qEnvironmentVariableIsSet("TST_PLUGIN_NOINTERFACE_DESTROYED"));
    QVERIFY(!isLoaded(pluginFile("first", "vesktest_nointerface")));
    // The scan stopped with the directory that had the plugin.
    QVERIFY(isLoaded(pluginFile("second", "vesktest_good")));
    QVERIFY(!isLoaded(pluginFile("third", "vesktest_shadow")));

    // Looked up once: the table answers from now on.
    log.clear();
    QCOMPARE(PlatformPluginFactory::findPlugin(QStringLiteral("vesktest")), factory);
    QCOMPARE(log.all().size(), 0);
}

void TestPlatformPlugin::themeFromNamedPlugin()
{
    m_qml->engine()->setProperty("_torvaneTheme", QStringLiteral("vesktest"));
    LogCatcher log;
    auto root = create(R"(Item {
        Item { objectName: "plain" }
        Item { objectName: "wantsBasicTheme" }
    })");
    QVERIFY(root);
    PlatformTheme *theme = themeOf(root.get());
    QCOMPARE(theme->metaObject()->className(), "TestPluginTheme");
    QCOMPARE(theme->parent(), root.get());
    QCOMPARE(theme->textColor(), QColor(QStringLiteral("#123456")));

    QQuickItem *plain = root->findChild<QQuickItem *>(QStringLiteral("plain"));
    QCOMPARE(themeOf(plain)->metaObject()->className(), "TestPluginTheme");

    // The plugin declines this one: it still gets a working theme.
    QQuickItem *declined = root->findChild<QQuickItem *>(QStringLiteral("wantsBasicTheme"));
    PlatformTheme *basic = themeOf(declined);
    QVERIFY(qobject_cast<BasicTheme *>(basic));
    QCOMPARE(basic->parent(), declined);
    QCOMPARE(basic->textColor(), QColor(QStringLiteral("#123456"))); // inherited from the plugin's theme
    basic->setInherit(false);
    QCOMPARE(basic->textColor(), QColor(QStringLiteral("#31363b")));

    // Only the basic theme's search for a style file had something to say.
    QCOMPARE(log.messages(category), QStringList{noThemeFile});
    m_qml->engine()->setProperty("_torvaneTheme", QVariant());
}

void TestPlatformPlugin::keyWithPathSeparator_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("file");

    // A file name of the plugin with a path into another library directory.
    QTest::newRow("relative path") << QStringLiteral("../third/libplugins_vesk6_torvane_platform_vesktest_shadow.so")
                                   << pluginFile("third", "vesktest_shadow");
    // On this system a backslash is part of a file name, and this one exists.
    QTest::newRow("backslash") << QStringLiteral("sep\\key") << QString();
}

void TestPlatformPlugin::keyWithPathSeparator()
{
    QFETCH(QString, key);
    QFETCH(QString, file);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList libraryPaths = QCoreApplication::libraryPaths();
    if (file.isEmpty()) {
        file = dir.filePath(prefix + key + QStringLiteral(".so"));
        QVERIFY(QFile::copy(pluginFile("second", "vesktest_good"), file));
        QCoreApplication::setLibraryPaths(QStringList{dir.path()} + libraryPaths);
    }

    LogCatcher log;
    QCOMPARE(PlatformPluginFactory::findPlugin(key), nullptr);
    QCOMPARE(PlatformPluginFactory::findPlugin(key), nullptr);
    QCoreApplication::setLibraryPaths(libraryPaths);
    QCOMPARE(log.messages(category), QStringList{miss()});
    QCOMPARE(log.messages(category, QtDebugMsg), QStringList());
    QVERIFY(!isLoaded(file));
}

void TestPlatformPlugin::missedOncePerName()
{
    LogCatcher log;
    QCOMPARE(PlatformPluginFactory::findPlugin(QStringLiteral("nosuchplugin")), nullptr);
    QCOMPARE(PlatformPluginFactory::findPlugin(QStringLiteral("nosuchplugin")), nullptr);
    // The warning names the style, whatever name was searched.
    QCOMPARE(log.messages(category), QStringList{miss()});
    QCOMPARE(PlatformPluginFactory::findPlugin(QStringLiteral("otherplugin")), nullptr);
    QCOMPARE(log.messages(category), QStringList({miss(), miss()}));
    QCOMPARE(log.messages(category, QtDebugMsg), QStringList());
}

void TestPlatformPlugin::noPluginForStyle()
{
    LogCatcher log;
    auto first = create("Item {}");
    auto second = create("Item {}");
    QVERIFY(first && second);
    QVERIFY(qobject_cast<BasicTheme *>(themeOf(first.get())));
    QVERIFY(qobject_cast<BasicTheme *>(themeOf(second.get())));
    // One lookup of the style's name for both themes, and no file loaded.
    QCOMPARE(log.messages(category), QStringList({miss(), noThemeFile}));
    QCOMPARE(log.messages(category, QtDebugMsg), QStringList{QStringLiteral("No Theme file found, using default Basic theme")});
    QVERIFY(!isLoaded(pluginFile("second", "vesktest_good")));
}

void TestPlatformPlugin::unknownNamedPlugin()
{
    m_qml->engine()->setProperty("_torvaneTheme", QStringLiteral("nosuchtheme"));
    LogCatcher log;
    auto first = create("Item {}");
    auto second = create("Item {}");
    QVERIFY(first && second);
    QVERIFY(qobject_cast<BasicTheme *>(themeOf(first.get())));
    QVERIFY(qobject_cast<BasicTheme *>(themeOf(second.get())));
    // The name, then the style: two misses, both naming the style.
    QCOMPARE(log.messages(category), QStringList({miss(), miss(), noThemeFile}));
}

void TestPlatformPlugin::pluginOfStyle()
{
    QCOMPARE(QQuickStyle::name(), QStringLiteral("vesktest"));
    LogCatcher log;
    auto root = create("Item { Item { objectName: \"wantsBasicTheme\" } }");
    QVERIFY(root);
    QCOMPARE(themeOf(root.get())->metaObject()->className(), "TestPluginTheme");
    QCOMPARE(log.messages(category), QStringList());

    // A named plugin that does not exist falls back to the style's plugin.
    m_qml->engine()->setProperty("_torvaneTheme", QStringLiteral("nosuchtheme"));
    auto named = create("Item { Item { objectName: \"wantsBasicTheme\" } }");
    QVERIFY(named);
    QCOMPARE(themeOf(named.get())->metaObject()->className(), "TestPluginTheme");
    QCOMPARE(log.messages(category), QStringList{miss()});
    // ... and when that declines, to the basic theme.
    QVERIFY(qobject_cast<BasicTheme *>(themeOf(named->findChild<QQuickItem *>(QStringLiteral("wantsBasicTheme")))));
    QVERIFY(qobject_cast<BasicTheme *>(themeOf(root->findChild<QQuickItem *>(QStringLiteral("wantsBasicTheme")))));
    QCOMPARE(log.messages(category), QStringList({miss(), noThemeFile}));
}

QTEST_MAIN(TestPlatformPlugin)

#include "tst_platformplugin.moc"
