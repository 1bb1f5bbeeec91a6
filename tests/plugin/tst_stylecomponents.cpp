// The engine plugin registers each public component from the copy the style chain
// picks. The chain is fixed for the life of a process, so every scenario runs in a
// process of its own: the expected origins come from the command line.
//
//   tst_stylecomponents <FlexColumn origin> <InlineMessage origin> <SwipeListItem origin>
//
// An override fixture says where it comes from in its `origin`; "plain" is the
// module's own file, which is the test's stand-in (origin "plain") until the real
// component ships, and has no `origin` after that.

#include <qmlfixture.h>

#include <QtTest>
#include <private/qqmlmetatype_p.h>

static QStringList s_expected;

class StyleComponentsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void registeredFromStyleChain_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("origin");

        QTest::newRow("FlexColumn") << "FlexColumn" << s_expected.value(0);
        QTest::newRow("SwipeListItem") << "SwipeListItem" << s_expected.value(2);
    }

    void registeredFromStyleChain()
    {
        QFETCH(QString, type);
        QFETCH(QString, origin);

        QmlFixture qml;
        std::unique_ptr<QObject> object(qml.create(QStringLiteral("import org.halvex.torvane\n%1 {}\n").arg(type).toUtf8()));
        QVERIFY(object);
        const QVariant actual = object->property("origin");
        if (origin == QLatin1String("plain") && !actual.isValid()) {
            return;
        }
        QCOMPARE(actual.toString(), origin);
    }

    // The inline message ships with a Material override of its own; the test
    // reads the URL its type was registered from, since the real component
    // needs a Qt Quick Controls style that some scenarios only name.
    void inlineMessageRegisteredFromStyleChain()
    {
        QmlFixture qml;
        // Importing the module loads the plugin, which registers the components.
        const QString errors = qml.errorsOf("import QtQml\nimport org.halvex.torvane\nQtObject {}\n");
        QVERIFY2(errors.isEmpty(), qPrintable(errors));
        const QQmlType type = QQmlMetaType::qmlType(QStringLiteral("org.halvex.torvane/InlineMessage"), QTypeRevision::fromVersion(2, 4));
        QVERIFY(type.isValid());
        const QString origin = s_expected.value(1);
        const QString file = origin == QLatin1String("plain") ? QStringLiteral("/org/halvex/torvane/InlineMessage.qml")
                                                              : QStringLiteral("/org/halvex/torvane/styles/%1/InlineMessage.qml").arg(origin);
        QVERIFY2(type.sourceUrl().toString().endsWith(file), qPrintable(type.sourceUrl().toString()));
    }
};

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QStringList arguments = app.arguments();
    // The last three arguments are the scenario's; the rest go to QtTest.
    if (arguments.size() < 4) {
        qCritical("usage: %s <FlexColumn origin> <InlineMessage origin> <SwipeListItem origin>", argv[0]);
        return 2;
    }
    s_expected = arguments.mid(arguments.size() - 3);
    arguments = arguments.mid(0, arguments.size() - 3);
    StyleComponentsTest test;
    return QTest::qExec(&test, arguments);
}

#include "tst_stylecomponents.moc"
