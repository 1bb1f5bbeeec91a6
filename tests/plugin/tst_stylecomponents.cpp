// The engine plugin registers each public component from the copy the style chain
// picks. The chain is fixed for the life of a process, so every scenario runs in a
// process of its own: the expected origins come from the command line.
//
//   tst_stylecomponents <FlexColumn origin> <InlineMessage origin> <AbstractApplicationHeader origin>
//
// An origin is a style directory or "plain", the module's own file. FlexColumn has
// overrides only in this test (fixtures/components), which say where they come
// from in their `origin`; the other two have overrides of their own in the module.

#include <logcatcher.h>
#include <qmlfixture.h>
#include <torvanepublictypes_p.h>

#include <QtTest>
#include <private/qqmlmetatype_p.h>

static QStringList s_expected;

namespace
{
// The origin this scenario expects for type: only three have style copies.
QString expectedOrigin(const QString &type)
{
    const QStringList styled = {QStringLiteral("FlexColumn"), QStringLiteral("InlineMessage"), QStringLiteral("AbstractApplicationHeader")};
    const int index = styled.indexOf(type);
    return index < 0 ? QStringLiteral("plain") : s_expected.value(index);
}

QString describe(const QList<LogCatcher::Message> &messages)
{
    QStringList lines;
    for (const LogCatcher::Message &message : messages) {
        lines.append(message.category + QStringLiteral(": ") + message.text);
    }
    return lines.join(QLatin1Char('\n'));
}
}

class StyleComponentsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs first: the process's first import of the module loads the plugin,
    // which computes the style chain and registers every component.
    void importLogsNothing()
    {
        LogCatcher log;
        {
            QmlFixture qml;
            const QString errors = qml.errorsOf("import QtQml\nimport org.halvex.torvane\nQtObject {}\n");
            QVERIFY2(errors.isEmpty(), qPrintable(errors));
        }
        const QList<LogCatcher::Message> messages = log.all();
        QVERIFY2(messages.isEmpty(), qPrintable(describe(messages)));
    }

    void everyTypeRegistered_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("majorVersion");
        QTest::addColumn<int>("minorVersion");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("origin");

        for (const PublicType &type : publicTypes) {
            const QString name = QLatin1String(type.name);
            QTest::newRow(type.name) << name << type.majorVersion << type.minorVersion << QString::fromLatin1(type.fileName) << expectedOrigin(name);
        }
    }

    // Each public component is a composite type of the module from the version it
    // appeared in, made from the most specific copy of its file.
    void everyTypeRegistered()
    {
        QFETCH(QString, type);
        QFETCH(int, majorVersion);
        QFETCH(int, minorVersion);
        QFETCH(QString, fileName);
        QFETCH(QString, origin);

        QmlFixture qml;
        const QString errors = qml.errorsOf("import QtQml\nimport org.halvex.torvane\nQtObject {}\n");
        QVERIFY2(errors.isEmpty(), qPrintable(errors));

        const QString qualified = QStringLiteral("org.halvex.torvane/") + type;
        const QQmlType registered = QQmlMetaType::qmlType(qualified, QTypeRevision::fromVersion(majorVersion, minorVersion));
        QVERIFY(registered.isValid());
        QVERIFY(registered.isComposite());
        const QString directory = origin == QLatin1String("plain") ? QString() : QStringLiteral("styles/%1/").arg(origin);
        QCOMPARE(registered.sourceUrl(), QUrl(QStringLiteral("qrc:/qt/qml/org/halvex/torvane/") + directory + fileName));
        if (minorVersion > 0) {
            QVERIFY(!QQmlMetaType::qmlType(qualified, QTypeRevision::fromVersion(majorVersion, minorVersion - 1)).isValid());
        }
    }

    // The plugin registers the listed components and nothing besides: every
    // composite type of the module, with its version, is one of the list.
    void registeredTypesAreTheList()
    {
        QmlFixture qml;
        const QString errors = qml.errorsOf("import QtQml\nimport org.halvex.torvane\nQtObject {}\n");
        QVERIFY2(errors.isEmpty(), qPrintable(errors));

        QStringList expected;
        for (const PublicType &type : publicTypes) {
            expected.append(QStringLiteral("%1 %2.%3").arg(QLatin1String(type.name)).arg(type.majorVersion).arg(type.minorVersion));
        }
        QStringList registered;
        const QList<QQmlType> types = QQmlMetaType::qmlTypes();
        for (const QQmlType &type : types) {
            if (type.module() == QLatin1String("org.halvex.torvane") && type.isComposite()) {
                registered.append(QStringLiteral("%1 %2.%3").arg(type.elementName()).arg(type.version().majorVersion()).arg(type.version().minorVersion()));
            }
        }
        expected.sort();
        registered.sort();
        QCOMPARE(registered, expected);
    }

    // An object of a registered type comes from the file registered for it.
    void createdFromRegisteredCopy()
    {
        QmlFixture qml;
        std::unique_ptr<QObject> object(qml.create("import org.halvex.torvane\nFlexColumn {}\n"));
        QVERIFY(object);
        const QVariant origin = object->property("origin");
        if (s_expected.value(0) == QLatin1String("plain")) {
            // The module's own file declares no origin.
            QVERIFY(!origin.isValid());
        } else {
            QCOMPARE(origin.toString(), s_expected.value(0));
        }
    }
};

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QStringList arguments = app.arguments();
    // The last three arguments are the scenario's; the rest go to QtTest.
    if (arguments.size() < 4) {
        qCritical("usage: %s <FlexColumn origin> <InlineMessage origin> <AbstractApplicationHeader origin>", argv[0]);
        return 2;
    }
    s_expected = arguments.mid(arguments.size() - 3);
    arguments = arguments.mid(0, arguments.size() - 3);
    StyleComponentsTest test;
    return QTest::qExec(&test, arguments);
}

#include "tst_stylecomponents.moc"
