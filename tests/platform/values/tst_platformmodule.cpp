/*
 * Checks the installed QML module from the outside: its qmldir, plugin and type information on
 * disk, then its types as seen by QML documents. Most tests wrap a QML body with importing(),
 * create it through a QmlFixture and read the results back as properties of the root object. Where
 * the C++ side matters, singletonOf() fetches the engine's own instance, so a test can drive it
 * natively and watch the QML bindings follow. Singletons belong to one engine, so tests that build
 * their own fixture start from default settings.
 */
#include <colorutils.h>
#include <iconsizes.h>
#include <inputmethod.h>
#include <settings.h>
#include <units.h>

#include "logcatcher.h"
#include "qmlfixture.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QPointer>
#include <QTest>

#include <memory>

using namespace Torvane::Platform;

namespace
{
const char *const uri = "org.halvex.torvane.platform";

// Returns an empty list when the file cannot be opened, which the caller sees as a wrong line
// count. Only the last empty piece is dropped: "a\nb\n" gives two lines, while a blank line in the
// middle is kept and counted.
QStringList qmldirLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // The file ends with a newline, which leaves one empty piece.
    if (!lines.isEmpty() && lines.constLast().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

QString moduleDirectory()
{
    // The macro has to expand to a string literal, because it is joined to the path by literal
    // concatenation at compile time.
    return QStringLiteral(TORVANE_QML_IMPORT_DIR "/org/halvex/torvane/platform");
}

// Looks the type up by name and asks the engine for its instance, creating it if QML has not used
// it yet. The lookup gives a negative id for a type that is not registered, so the module must
// have been imported first; the result is then null, as it also is when a later qobject_cast does
// not match.
QObject *singletonOf(QQmlEngine *engine, const char *name)
{
    const int id = qmlTypeId(uri, 2, 0, name);
    if (id < 0) {
        return nullptr;
    }
    return engine->singletonInstance<QObject *>(id);
}

// QtQuick has an InputMethod of its own, which an unqualified name finds first;
// the module is imported a second time under the qualifier P to reach ours.
QByteArray importing(const QByteArray &body, const QByteArray &version = "2.0")
{
    // An empty version leaves just a trailing space after the module name, which QML reads as an
    // import without a version.
    const QByteArray module = "import org.halvex.torvane.platform " + version;
    return "import QtQuick\n" + module + "\n" + module + " as P\n" + body;
}
}

class tst_PlatformModule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void qmldir_data()
    {
        QTest::addColumn<QString>("path");
        // The same text is expected from two places: the file in the build tree and the copy
        // compiled into the library's resources.
        QTest::newRow("build tree") << moduleDirectory() + QStringLiteral("/qmldir");
        QTest::newRow("resources") << QStringLiteral(":/qt/qml/org/halvex/torvane/platform/qmldir");
    }

    void qmldir()
    {
        QFETCH(QString, path);
        // Touch the library so that its resources are certainly loaded.
        QVERIFY(Units::staticMetaObject.className());
        QVERIFY2(QFile::exists(path), qPrintable(path));
        const QStringList expected = {
            QStringLiteral("module org.halvex.torvane.platform"),
            QStringLiteral("linktarget TorvanePlatformplugin"),
            QStringLiteral("optional plugin qml_org_halvex_torvane_platform_TorvanePlatformplugin"),
            QStringLiteral("classname org_halvex_torvane_platformPlugin"),
            QStringLiteral("typeinfo TorvanePlatform.qmltypes"),
            QStringLiteral("depends QtQuick"),
            QStringLiteral("prefer :/qt/qml/org/halvex/torvane/platform/"),
        };
        const QStringList lines = qmldirLines(path);
        // The sizes are compared first because QCOMPARE leaves the function on failure, so the
        // at() calls below cannot run past the shorter list.
        QCOMPARE(lines.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(lines.at(i), expected.at(i));
        }
    }

    void pluginAndTypeInfoBesideQmldir()
    {
        // The plugin the qmldir names, under the host's file name for it.
        const QDir dir(moduleDirectory());
        QStringList plugins;
        const QStringList files = dir.entryList(QDir::Files);
        for (const QString &file : files) {
            // isLibrary() judges by the file name's suffix, and contains() leaves room for a
            // platform prefix such as "lib".
            if (QLibrary::isLibrary(file) && file.contains(QLatin1String("qml_org_halvex_torvane_platform_TorvanePlatformplugin"))) {
                plugins.append(file);
            }
        }
        // Exactly one match is required before constFirst() is used, since that call is invalid on
        // an empty list.
        QCOMPARE(plugins.size(), 1);
        QCOMPARE(plugins.constFirst(), QStringLiteral("libqml_org_halvex_torvane_platform_TorvanePlatformplugin.so"));

        // The metadata is read from the file without loading the plugin. Its class name has to
        // agree with the classname line that qmldir() expects.
        const QPluginLoader loader(dir.absoluteFilePath(plugins.constFirst()));
        const QJsonObject metaData = loader.metaData();
        QCOMPARE(metaData.value(QLatin1String("IID")).toString(), QStringLiteral("org.qt-project.Qt.QQmlEngineExtensionInterface"));
        QCOMPARE(metaData.value(QLatin1String("className")).toString(), QStringLiteral("org_halvex_torvane_platformPlugin"));
        QVERIFY(dir.exists(QStringLiteral("TorvanePlatform.qmltypes")));
    }

    void typesRegistered_data()
    {
        QTest::addColumn<QByteArray>("name");
        for (const char *name : {"ColorUtils", "BasicThemeDefinition", "IconSizes", "InputMethod", "Theme", "Settings", "Units"}) {
            QTest::newRow(name) << QByteArray(name);
        }
    }

    void typesRegistered()
    {
        QFETCH(QByteArray, name);
        QmlFixture fixture;
        // Creating a document that imports the module gets its types registered; the lookups below
        // depend on that having happened.
        std::unique_ptr<QObject> root(fixture.create(importing("QtObject {}")));
        QVERIFY(root);
        // Two minor versions are tried, so a type has to be found both at 2.0 and under a later
        // minor of the same major version.
        for (int minor : {0, 5}) {
            QVERIFY2(qmlTypeId(uri, 2, minor, name.constData()) >= 0, name.constData());
        }
    }

    // The class name column holds the C++ name as the meta-object reports it, with its namespace
    // where there is one. The last column tells whether the singleton's QObject parent is the
    // engine or null.
    void singletonsPerEngine_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("className");
        QTest::addColumn<bool>("parentedToEngine");
        QTest::newRow("Units") << QByteArray("Units") << QByteArray("Torvane::Platform::Units") << true;
        QTest::newRow("Settings") << QByteArray("Settings") << QByteArray("Torvane::Platform::Settings") << false;
        QTest::newRow("ColorUtils") << QByteArray("ColorUtils") << QByteArray("ColorUtils") << false;
        QTest::newRow("InputMethod") << QByteArray("InputMethod") << QByteArray("Torvane::Platform::InputMethod") << false;
    }

    void singletonsPerEngine()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, className);
        QFETCH(bool, parentedToEngine);

        LogCatcher log;
        const QByteArray source = importing("QtObject { property QtObject instance: P." + name + " }");
        // The first fixture is held by pointer so that its engine can be destroyed in the middle
        // of the test while the second lives on.
        auto first = std::make_unique<QmlFixture>();
        QmlFixture second;

        std::unique_ptr<QObject> a1(first->create(source));
        std::unique_ptr<QObject> a2(first->create(source));
        // The roots are declared after both fixtures, so on an early return they are destroyed
        // before the engines that created them.
        std::unique_ptr<QObject> b1(second.create(source));
        QVERIFY(a1 && a2 && b1);

        // A QPointer turns null when its object is destroyed, which is how the end of the test
        // observes the deletion.
        QPointer<QObject> inFirst = a1->property("instance").value<QObject *>();
        QObject *inSecond = b1->property("instance").value<QObject *>();
        QVERIFY(inFirst);
        QVERIFY(inSecond);
        QCOMPARE(inFirst->metaObject()->className(), className.constData());
        // Two documents in one engine must share an instance, and the other engine must have a
        // different one. The lookups from C++ have to reach the same objects that QML saw.
        QCOMPARE(a2->property("instance").value<QObject *>(), inFirst.data());
        QVERIFY(inFirst != inSecond);
        QCOMPARE(singletonOf(first->engine(), name.constData()), inFirst.data());
        QCOMPARE(singletonOf(second.engine(), name.constData()), inSecond);
        QCOMPARE(inFirst->parent(), parentedToEngine ? static_cast<QObject *>(first->engine()) : nullptr);

        // The engine owns its singletons.
        a1.reset();
        a2.reset();
        // The QML objects are released before their engine goes, so nothing created by it outlives
        // it.
        first.reset();
        QVERIFY(!inFirst);
        // Destroying one engine must leave the singleton of the other untouched.
        QCOMPARE(b1->property("instance").value<QObject *>(), inSecond);
    }

    void uncreatable_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("reason");
        QTest::newRow("Theme") << QByteArray("Theme {}") << QStringLiteral("Attached Property");
        QTest::newRow("IconSizes") << QByteArray("IconSizes {}") << QStringLiteral("Grouped Property");
        QTest::newRow("Theme in an item") << QByteArray("Item { Theme { } }") << QStringLiteral("Attached Property");
    }

    // Creation has to fail with an error that mentions the registered reason. A substring is
    // enough, because the full error text also carries details such as the position in the
    // document.
    void uncreatable()
    {
        QFETCH(QByteArray, source);
        QFETCH(QString, reason);
        QmlFixture fixture;
        const QString errors = fixture.errorsOf(importing(source));
        QVERIFY2(errors.contains(reason), qPrintable(errors));
    }

    void settingsSignalsReachQml()
    {
        // The phone path is the default; the desktop path comes through the native setter.
        LogCatcher log;
        QmlFixture fixture;
        std::unique_ptr<QObject> root(fixture.create(importing("Item {\n"
                                                               "    property int tabletChanges: 0\n"
                                                               "    property bool tablet: Settings.tabletMode\n"
                                                               "    property bool touch: Settings.hasTransientTouchInput\n"
                                                               "    Connections {\n"
                                                               "        target: Settings\n"
                                                               "        function onTabletModeChanged() { tabletChanges++ }\n"
                                                               "    }\n"
                                                               "}")));
        QVERIFY(root);
        // Checked right after creation, so a warning from the initial bindings is caught before
        // the setters run.
        QVERIFY2(log.all().isEmpty(), qPrintable(log.all().value(0).text));
        auto settings = qobject_cast<Settings *>(singletonOf(fixture.engine(), "Settings"));
        QVERIFY(settings);
        QCOMPARE(root->property("tablet").toBool(), true);
        QCOMPARE(root->property("touch").toBool(), true);

        // One native call must notify once and update both bindings: without tablet mode, the
        // touch property falls to false as well.
        settings->setTabletMode(false);
        QCOMPARE(root->property("tabletChanges").toInt(), 1);
        QCOMPARE(root->property("tablet").toBool(), false);
        QCOMPARE(root->property("touch").toBool(), false);

        // Touch input can be reported again while tablet mode stays off, so the change counter has
        // to remain at 1.
        settings->setTransientTouchInput(true);
        QCOMPARE(root->property("touch").toBool(), true);
        QCOMPARE(root->property("tabletChanges").toInt(), 1);
    }

    void iconSizesOnlyThroughUnits()
    {
        QmlFixture fixture;
        std::unique_ptr<QObject> root(fixture.create(importing("QtObject { property QtObject sizes: Units.iconSizes; property int medium: Units.iconSizes.medium }")));
        QVERIFY(root);
        auto units = qobject_cast<Units *>(singletonOf(fixture.engine(), "Units"));
        QVERIFY(units);
        // Comparing pointers shows that QML receives the very object the C++ getter returns, not a
        // second one.
        QCOMPARE(root->property("sizes").value<QObject *>(), units->iconSizes());
        QCOMPARE(root->property("medium").toInt(), 32);
    }

    void basicThemeDefinitionDeclarable()
    {
        QmlFixture fixture;
        std::unique_ptr<QObject> root(fixture.create(importing("BasicThemeDefinition {\n"
                                                               "    property color base: \"#336699\"\n"
                                                               "    textColor: base\n"
                                                               "    backgroundColor: Qt.lighter(base, 2)\n"
                                                               "    highlightColor: Qt.rgba(0.1, 0.2, 0.3, 1)\n"
                                                               "}")));
        QVERIFY(root);
        // The property base is declared in the document itself, so this shows that the theme's own
        // colour properties can be bound to additions made by a derived definition.
        QCOMPARE(root->property("textColor").value<QColor>(), QColor(0x33, 0x66, 0x99));
        QCOMPARE(root->property("highlightColor").value<QColor>(), QColor::fromRgbF(0.1, 0.2, 0.3, 1));
        // Only the direction is checked: #336699 has a lightness of (51 + 153) / 2 = 102, and the
        // lightened background must exceed it.
        QVERIFY(root->property("backgroundColor").value<QColor>().lightness() > QColor(0x33, 0x66, 0x99).lightness());
        // The bindings stay live.
        root->setProperty("base", QColor(Qt::red));
        QCOMPARE(root->property("textColor").value<QColor>(), QColor(Qt::red));
    }

    // Minor versions of major version 2 and a missing version are accepted; other major versions
    // are refused. The empty row passes an empty array explicitly, so the default argument of
    // importing() does not step in.
    void importVersions_data()
    {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<bool>("works");
        QTest::newRow("2.0") << QByteArray("2.0") << true;
        QTest::newRow("2.5") << QByteArray("2.5") << true;
        QTest::newRow("2.15") << QByteArray("2.15") << true;
        QTest::newRow("unversioned") << QByteArray() << true;
        QTest::newRow("1.0") << QByteArray("1.0") << false;
        QTest::newRow("3.0") << QByteArray("3.0") << false;
    }

    void importVersions()
    {
        QFETCH(QByteArray, version);
        QFETCH(bool, works);
        QmlFixture fixture;
        // One document reads a value from several types, so a version that imports but lacks one
        // of them shows up in the comparisons below.
        const QByteArray source = importing("Item {\n"
                                            "    property int grid: Units.gridUnit\n"
                                            "    property int set: Theme.colorSet\n"
                                            "    property real tint: ColorUtils.tintWithAlpha(\"white\", \"red\", 1).g\n"
                                            "    property bool mobile: Settings.isMobile\n"
                                            "    property bool keyboard: P.InputMethod.available\n"
                                            "    property bool keyboardKnown: P.InputMethod.available !== undefined\n"
                                            "}",
                                            version);
        // A refused import yields no root object, so this branch checks the error text and stops
        // before the property checks.
        if (!works) {
            const QString errors = fixture.errorsOf(source);
            QVERIFY2(errors.contains(QLatin1String("is not installed")), qPrintable(errors));
            return;
        }
        std::unique_ptr<QObject> root(fixture.create(source));
        QVERIFY(root);
        QCOMPARE(root->property("grid").toInt(), 18);
        // A root item's theme has the Window set.
        QCOMPARE(root->property("set").toInt(), 1);
        // White tinted with red at full strength becomes pure red, whose green channel is 0.
        // QCOMPARE compares reals relatively, so against 0.0 it demands an exact zero.
        QCOMPARE(root->property("tint").toReal(), 0.0);
        QCOMPARE(root->property("mobile").toBool(), true);
        QCOMPARE(root->property("keyboard").toBool(), false);
        // An undefined value would also read as false through the bool property above. This second
        // property tells a real false from a missing one.
        QCOMPARE(root->property("keyboardKnown").toBool(), true);
    }

    void enumerationsAvailable()
    {
        QmlFixture fixture;
        std::unique_ptr<QObject> root(fixture.create(importing("QtObject {\n"
                                                               "    property var sets: [Theme.View, Theme.Window, Theme.Button, Theme.Selection, Theme.Tooltip, Theme.Complementary, Theme.Header]\n"
                                                               "    property var groups: [Theme.Disabled, Theme.Active, Theme.Inactive, Theme.Normal]\n"
                                                               "    property var brightness: [ColorUtils.Dark, ColorUtils.Light]\n"
                                                               "    property int light: ColorUtils.brightnessForColor(\"#808080\")\n"
                                                               "}")));
        QVERIFY(root);
        // The numbers are pinned as well as the names: Window is 1, the value importVersions()
        // expects for a root item's set.
        QCOMPARE(root->property("sets").toList(), QVariantList({0, 1, 2, 3, 4, 5, 6}));
        QCOMPARE(root->property("groups").toList().size(), 4);
        // A missing enumerator is undefined in QML and would still take up a place in the array,
        // so the size alone proves nothing. It arrives here as an invalid variant.
        for (const QVariant &group : root->property("groups").toList()) {
            QVERIFY(group.isValid());
        }
        QCOMPARE(root->property("brightness").toList(), QVariantList({0, 1}));
        // Mid grey, 128 in each channel, falls on the Light side, which is 1 in the list above.
        QCOMPARE(root->property("light").toInt(), 1);
    }
};

// Unlike a guiless main, this one sets up a GUI application, which the Qt Quick items created here
// need.
QTEST_MAIN(tst_PlatformModule)
#include "tst_platformmodule.moc"
