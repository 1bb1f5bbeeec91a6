// The engine plugin registers each public component from the copy the style chain
// picks. The chain is fixed for the life of a process, so every scenario runs in a
// process of its own: the expected origins come from the command line.
//
//   tst_stylecomponents <FlexColumn origin> <Chip origin> <SwipeListItem origin>
//
// An override fixture says where it comes from in its `origin`; "plain" is the
// module's own file, which is the test's stand-in (origin "plain") until the real
// component ships, and has no `origin` after that.

#include <qmlfixture.h>

#include <QtTest>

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
        QTest::newRow("Chip") << "Chip" << s_expected.value(1);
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
};

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QStringList arguments = app.arguments();
    // The last three arguments are the scenario's; the rest go to QtTest.
    if (arguments.size() < 4) {
        qCritical("usage: %s <FlexColumn origin> <Chip origin> <SwipeListItem origin>", argv[0]);
        return 2;
    }
    s_expected = arguments.mid(arguments.size() - 3);
    arguments = arguments.mid(0, arguments.size() - 3);
    StyleComponentsTest test;
    return QTest::qExec(&test, arguments);
}

#include "tst_stylecomponents.moc"
