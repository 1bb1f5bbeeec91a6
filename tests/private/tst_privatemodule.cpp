/*
 * Checks how the private QML module is described, found and instantiated. The qmldir is compared
 * line by line in its resource and build tree copies, and the build tree must hold no shared
 * library. Small QML sources are then loaded through fixtures, each with an engine of its own, to
 * see which import versions are accepted and how long the singletons live.
 */
#include "qmlfixture.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QQmlEngine>
#include <QTest>

#include <memory>

// The module itself: its qmldir, its versions and its singletons.
class PrivateModuleTest : public QObject
{
    Q_OBJECT

private:
    // The expected content in file order. The comparison covers the whole list, so an added,
    // missing or moved line fails the test.
    static QStringList qmldirLines()
    {
        return {
            QStringLiteral("module org.halvex.torvane.private"),
            QStringLiteral("linktarget TorvanePrivateplugin"),
            QStringLiteral("optional plugin qml_org_halvex_torvane_private_TorvanePrivateplugin"),
            QStringLiteral("classname org_halvex_torvane_privatePlugin"),
            QStringLiteral("typeinfo TorvanePrivate.qmltypes"),
            QStringLiteral("prefer :/qt/qml/org/halvex/torvane/private/"),
        };
    }

    static QStringList readLines(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            // The failure is returned as a line of its own, so the comparison in qmldir() fails
            // and can report the path.
            return {QStringLiteral("cannot read ") + path};
        }
        QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        // Splitting text that ends in a newline leaves an empty last entry: "a\n" gives "a" and
        // "". Empty lines at the end are dropped, while those in the middle stay and count as
        // differences.
        while (!lines.isEmpty() && lines.constLast().isEmpty()) {
            lines.removeLast();
        }
        return lines;
    }

private Q_SLOTS:
    void qmldir_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("resources") << QStringLiteral(":/qt/qml/org/halvex/torvane/private/qmldir");
        QTest::newRow("build tree") << QStringLiteral(TORVANE_QML_IMPORT_DIR "/org/halvex/torvane/private/qmldir");
    }

    void qmldir()
    {
        QFETCH(QString, path);
        QCOMPARE(readLines(path), qmldirLines());
    }

    // No plugin file is delivered: the types come from the library's own
    // registration, which loading it records.
    void noPluginFile()
    {
        const QDir moduleDir(QStringLiteral(TORVANE_QML_IMPORT_DIR "/org/halvex/torvane/private"));
        // Listing a missing directory also gives an empty list, so without this check the next one
        // would pass for a wrong path.
        QVERIFY(moduleDir.exists());
        QVERIFY(moduleDir.entryList({QStringLiteral("*.so")}, QDir::Files).isEmpty());
    }

    void versions_data()
    {
        QTest::addColumn<QByteArray>("import");
        QTest::addColumn<bool>("valid");
        QTest::newRow("unversioned") << QByteArray("import org.halvex.torvane.private") << true;
        QTest::newRow("254.0") << QByteArray("import org.halvex.torvane.private 254.0") << true;
        // Major version 254 is accepted with minor versions 0 and 254, while the majors 255 and 2
        // below are expected to fail.
        QTest::newRow("254.254") << QByteArray("import org.halvex.torvane.private 254.254") << true;
        QTest::newRow("255.0") << QByteArray("import org.halvex.torvane.private 255.0") << false;
        QTest::newRow("2.0") << QByteArray("import org.halvex.torvane.private 2.0") << false;
    }

    void versions()
    {
        QFETCH(QByteArray, import);
        QFETCH(bool, valid);
        QmlFixture fixture;
        // The source names two of the module's types, so a valid row needs them to resolve as well
        // as the import itself.
        const QString errors = fixture.errorsOf(import + "\nimport QtQml\nQtObject { property var helper: ActionHelper; property var copy: CopyHelperPrivate }\n");
        QCOMPARE(errors.isEmpty(), valid);
    }

    // One instance of each per engine, without a parent, gone with its engine.
    void singletons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("ActionHelper") << QStringLiteral("ActionHelper");
        QTest::newRow("CopyHelperPrivate") << QStringLiteral("CopyHelperPrivate");
        QTest::newRow("ComponentCache") << QStringLiteral("ComponentCache");
    }

    void singletons()
    {
        QFETCH(QString, name);
        const QByteArray source = "import org.halvex.torvane.private\nimport QtQml\nQtObject { property QtObject instance: " + name.toLatin1() + " }\n";
        auto first = std::make_unique<QmlFixture>();
        // A second engine alongside the first shows that instances are shared within an engine but
        // not between engines.
        QmlFixture second;
        std::unique_ptr<QObject> a(first->create(source));
        std::unique_ptr<QObject> b(first->create(source));
        std::unique_ptr<QObject> c(second.create(source));
        QVERIFY(a && b && c);
        // The guarded pointer becomes null when the singleton is deleted, which the last check
        // relies on.
        QPointer<QObject> instance = a->property("instance").value<QObject *>();
        QVERIFY(instance);
        QCOMPARE(instance->metaObject()->className(), name.toLatin1());
        QCOMPARE(b->property("instance").value<QObject *>(), instance.data());
        QVERIFY(c->property("instance").value<QObject *>() != instance.data());
        QCOMPARE(instance->parent(), nullptr);

        // qmlTypeId() returns -1 for a type it cannot find. With a valid id, the lookup from C++
        // must give the very instance that QML received.
        const int typeId = qmlTypeId("org.halvex.torvane.private", 254, 0, name.toLatin1().constData());
        QVERIFY(typeId >= 0);
        QCOMPARE(first->engine()->singletonInstance<QObject *>(typeId), instance.data());

        // The objects made by the first engine go before it does. Destroying the fixture then ends
        // the engine, and the singleton must go with it.
        a.reset();
        b.reset();
        first.reset();
        QVERIFY(!instance);
    }
};

QTEST_MAIN(PrivateModuleTest)
#include "tst_privatemodule.moc"
