// The delegates module as it is delivered: its module file, the versions its
// library registers, and what loads from the libraries' resources alone, with
// and without the main library.

#include <QFile>
#include <QLibraryInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include <memory>

namespace
{
// Splits a text file into lines so that a comparison can name the first one that differs. Two
// lines that each end in a newline split into three strings; the empty last one is dropped, while
// blank lines further up are kept.
QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // Takes the place of the contents, so the comparison in qmldir() fails with the path in
        // its message.
        return {QStringLiteral("cannot read ") + path};
    }
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.constLast().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

// An engine that finds the framework's modules only in the loaded libraries'
// resources, as an application does, and Qt's own modules where Qt keeps them.
std::unique_ptr<QQmlEngine> resourceEngine()
{
    auto engine = std::make_unique<QQmlEngine>();
    // Replaces the default list, so import paths from the environment or next to the executable
    // cannot supply a module by chance.
    engine->setImportPathList({QStringLiteral("qrc:/qt/qml"), QLibraryInfo::path(QLibraryInfo::QmlImportsPath)});
    return engine;
}

// Compiles and instantiates source from memory and returns the error text, empty on success. With
// created set, the object is handed to the caller, who must destroy it before the engine;
// otherwise it dies on return.
QString errorsOf(QQmlEngine *engine, const QByteArray &source, std::unique_ptr<QObject> *created = nullptr)
{
    QQmlComponent component(engine);
    // No file has to exist here; the URL serves as the base for relative names and as the location
    // in error messages.
    component.setData(source, QUrl(QStringLiteral("qrc:/test/Inline.qml")));
    std::unique_ptr<QObject> object(component.create());
    QString errors = component.errorString();
    // A null object without a message must not pass for success.
    if (!object && errors.isEmpty()) {
        errors = QStringLiteral("not created");
    }
    if (created) {
        *created = std::move(object);
    }
    return errors;
}
}

class DelegatesModuleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The copy embedded in the library and the one in the build tree must both match the same
    // list.
    void qmldir_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("resources") << QStringLiteral(":/qt/qml/org/halvex/torvane/delegates/qmldir");
        QTest::newRow("build tree") << QStringLiteral(TORVANE_QML_IMPORT_DIR "/org/halvex/torvane/delegates/qmldir");
    }

    void qmldir()
    {
        QFETCH(QString, path);
        // Order counts as well as content, so a QML file added to the module needs its line at the
        // same position here.
        const QStringList expected = {
            QStringLiteral("module org.halvex.torvane.delegates"),
            QStringLiteral("linktarget TorvaneDelegatesplugin"),
            QStringLiteral("optional plugin qml_org_halvex_torvane_delegates_TorvaneDelegatesplugin"),
            QStringLiteral("classname org_halvex_torvane_delegatesPlugin"),
            QStringLiteral("typeinfo TorvaneDelegates.qmltypes"),
            QStringLiteral("depends QtQuick"),
            QStringLiteral("depends org.halvex.torvane.platform"),
            QStringLiteral("depends org.halvex.torvane.primitives"),
            QStringLiteral("prefer :/qt/qml/org/halvex/torvane/delegates/"),
            QStringLiteral("IconTitleSubtitle 254.0 IconTitleSubtitle.qml"),
            QStringLiteral("TitleSubtitle 254.0 TitleSubtitle.qml"),
            QStringLiteral("SubtitleDelegate 254.0 SubtitleDelegate.qml"),
            QStringLiteral("CheckSubtitleDelegate 254.0 CheckSubtitleDelegate.qml"),
            QStringLiteral("RadioSubtitleDelegate 254.0 RadioSubtitleDelegate.qml"),
            QStringLiteral("SwitchSubtitleDelegate 254.0 SwitchSubtitleDelegate.qml"),
        };
        QCOMPARE(readLines(path), expected);
    }

    // The library registers the module and no types of its own: every type is
    // a file of the module.
    void noRegisteredTypes()
    {
        const QStringList types = readLines(QStringLiteral(TORVANE_QML_IMPORT_DIR "/org/halvex/torvane/delegates/TorvaneDelegates.qmltypes"));
        QVERIFY(!types.isEmpty());
        // A qmltypes file describes each registered C++ type in a Component block; the failure
        // message prints the whole file.
        QVERIFY2(!types.join(QLatin1Char('\n')).contains(QLatin1String("Component {")), qPrintable(types.join(QLatin1Char('\n'))));
        for (const char *file : {"TitleSubtitle.qml", "IconTitleSubtitle.qml", "SubtitleDelegate.qml", "CheckSubtitleDelegate.qml",
                                 "RadioSubtitleDelegate.qml", "SwitchSubtitleDelegate.qml"}) {
            QVERIFY2(QFile::exists(QStringLiteral(":/qt/qml/org/halvex/torvane/delegates/") + QLatin1String(file)), file);
        }
    }

    // Only major version 254 may import: the rows with a higher and a lower major must fail, while
    // minor versions 0 and 254 both work.
    void versions_data()
    {
        QTest::addColumn<QByteArray>("import");
        QTest::addColumn<bool>("valid");
        QTest::newRow("unversioned") << QByteArray("import org.halvex.torvane.delegates") << true;
        QTest::newRow("254.0") << QByteArray("import org.halvex.torvane.delegates 254.0") << true;
        QTest::newRow("254.254") << QByteArray("import org.halvex.torvane.delegates 254.254") << true;
        QTest::newRow("255.0") << QByteArray("import org.halvex.torvane.delegates 255.0") << false;
        QTest::newRow("2.0") << QByteArray("import org.halvex.torvane.delegates 2.0") << false;
    }

    void versions()
    {
        QFETCH(QByteArray, import);
        QFETCH(bool, valid);
        auto engine = resourceEngine();
        // TitleSubtitle needs the fewest libraries, so a failure points at the import version
        // rather than at a missing module.
        const QString errors = errorsOf(engine.get(), import + "\nTitleSubtitle { title: \"T\" }\n");
        // Checks both ways: for 2.0 valid is false, so empty errors fail the test just as errors
        // do for 254.0.
        QVERIFY2(errors.isEmpty() == valid, qPrintable(errors));
    }

    // TitleSubtitle needs the platform library only; IconTitleSubtitle and the
    // delegates also need the main library, which carries the icon group's
    // module and links the icon item's.
    void loading_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<bool>("needsMainLibrary");
        QTest::newRow("TitleSubtitle") << QByteArray("TitleSubtitle { title: \"T\" }") << false;
        QTest::newRow("IconTitleSubtitle") << QByteArray("IconTitleSubtitle { title: \"T\" }") << true;
        QTest::newRow("SubtitleDelegate") << QByteArray("SubtitleDelegate { text: \"T\" }") << true;
        QTest::newRow("CheckSubtitleDelegate") << QByteArray("CheckSubtitleDelegate { text: \"T\" }") << true;
        QTest::newRow("RadioSubtitleDelegate") << QByteArray("RadioSubtitleDelegate { text: \"T\" }") << true;
        QTest::newRow("SwitchSubtitleDelegate") << QByteArray("SwitchSubtitleDelegate { text: \"T\" }") << true;
    }

    void loading()
    {
        QFETCH(QByteArray, type);
        QFETCH(bool, needsMainLibrary);
#ifdef DELEGATES_WITH_MAIN_LIBRARY
        Q_UNUSED(needsMainLibrary)
        const bool loads = true;
#else
        // Without the main library only the TitleSubtitle row, whose flag is false, is expected to
        // load.
        const bool loads = !needsMainLibrary;
#endif
        auto engine = resourceEngine();
        // Declared after the engine so that it is destroyed first.
        std::unique_ptr<QObject> object;
        const QString errors = errorsOf(engine.get(), "import org.halvex.torvane.delegates\n" + type + "\n", &object);
        if (loads) {
            QVERIFY2(errors.isEmpty(), qPrintable(errors));
            QVERIFY(object);
            // A delegate shows its text through its title and subtitle item.
            QObject *titled = object.get();
            // A type without a contentItem yields null here and is asked for its title directly.
            if (auto content = object->property("contentItem").value<QObject *>()) {
                titled = content;
            }
            QCOMPARE(titled->property("title").toString(), QStringLiteral("T"));
        } else {
            // The failure has to be a missing module, not just any error, such as a typing mistake
            // in the source.
            QVERIFY2(errors.contains(QLatin1String("is not installed")), qPrintable(errors));
        }
    }
};

// Qt Quick items need a GUI application, so the guiless macro would not do.
QTEST_MAIN(DelegatesModuleTest)
#include "tst_delegatesmodule.moc"
