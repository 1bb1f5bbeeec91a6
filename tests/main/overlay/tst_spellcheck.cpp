/*
 * Loads small inline scenes to check an attached spell-check hint, the numeric values of two
 * enumeration namespaces, and the error for types that QML may not create. Qt Test runs a function
 * ending in _data first, and then the test of the same name once for each row it added. One
 * fixture does the loading for the whole class, so the tests differ in the QML text they hand it.
 */
#include "qmlfixture.h"

#include <spellcheckattached_p.h>

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The spell-check hint and the two enumeration namespaces, as QML sees them.
class SpellCheckTest : public QObject
{
    Q_OBJECT

private:
    QmlFixture m_fixture;

    // Binds the expression to a var property of a throwaway object and reads it back:
    // "MessageType.Warning" gives 2. If the scene does not load, the result is an invalid
    // QVariant.
    QVariant evaluate(const QByteArray &expression)
    {
        std::unique_ptr<QObject> object(m_fixture.create("import QtQml\nimport org.halvex.torvane\nQtObject { property var value: " + expression + " }"));
        return object ? object->property("value") : QVariant();
    }

private Q_SLOTS:
    void spellCheckFlag()
    {
        std::unique_ptr<QObject> root(m_fixture.create(R"(
import QtQuick
import org.halvex.torvane
Item {
    property bool plain: SpellCheck.enabled
    property alias checked: checkedItem.checkedHint
    Item {
        id: checkedItem
        objectName: "checked"
        property bool checkedHint: SpellCheck.enabled
        SpellCheck.enabled: true
    }
})"));
        QVERIFY(root);
        QCOMPARE(root->property("plain").toBool(), false);
        QCOMPARE(root->property("checked").toBool(), true);

        // Passing false looks up the attached object the scene already made, or gives null, so the
        // test drives the same object that the QML binding reads.
        auto spellCheck = qobject_cast<SpellCheckAttached *>(
            qmlAttachedPropertiesObject<SpellCheckAttached>(root->findChild<QObject *>(QStringLiteral("checked")), false));
        QVERIFY(spellCheck);
        QSignalSpy changed(spellCheck, &SpellCheckAttached::enabledChanged);
        spellCheck->setEnabled(true);
        QCOMPARE(changed.count(), 0);
        spellCheck->setEnabled(false);
        QCOMPARE(changed.count(), 1);
        // checkedHint is a binding, so it follows the C++ setter only through the change signal.
        QCOMPARE(root->property("checked").toBool(), false);
    }

    void enumerations_data()
    {
        QTest::addColumn<QByteArray>("expression");
        QTest::addColumn<int>("value");
        QTest::newRow("Auto") << QByteArray("ApplicationHeaderStyle.Auto") << 0;
        QTest::newRow("Breadcrumb") << QByteArray("ApplicationHeaderStyle.Breadcrumb") << 1;
        QTest::newRow("Titles") << QByteArray("ApplicationHeaderStyle.Titles") << 2;
        QTest::newRow("ToolBar") << QByteArray("ApplicationHeaderStyle.ToolBar") << 3;
        QTest::newRow("None") << QByteArray("ApplicationHeaderStyle.None") << 4;
        // Numbering starts again at 0 here and at MessageType.Information, because these are
        // separate enumerations.
        QTest::newRow("NoNavigationButtons") << QByteArray("ApplicationHeaderStyle.NoNavigationButtons") << 0;
        QTest::newRow("ShowBackButton") << QByteArray("ApplicationHeaderStyle.ShowBackButton") << 1;
        QTest::newRow("ShowForwardButton") << QByteArray("ApplicationHeaderStyle.ShowForwardButton") << 2;
        QTest::newRow("Information") << QByteArray("MessageType.Information") << 0;
        QTest::newRow("Positive") << QByteArray("MessageType.Positive") << 1;
        QTest::newRow("Warning") << QByteArray("MessageType.Warning") << 2;
        QTest::newRow("Error") << QByteArray("MessageType.Error") << 3;
    }

    void enumerations()
    {
        QFETCH(QByteArray, expression);
        QFETCH(int, value);
        const QVariant result = evaluate(expression);
        // toInt() turns an invalid QVariant into 0, which would pass for Auto, NoNavigationButtons
        // and Information, so validity is checked first.
        QVERIFY2(result.isValid(), expression.constData());
        QCOMPARE(result.toInt(), value);
    }

    void notCreatable_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QString>("reason");
        QTest::newRow("SpellCheck") << QByteArray("SpellCheck") << QStringLiteral("Attached property only");
        // Enumeration namespaces: Qt words the refusal itself.
        QTest::newRow("ApplicationHeaderStyle") << QByteArray("ApplicationHeaderStyle") << QStringLiteral("Element is not creatable.");
        QTest::newRow("MessageType") << QByteArray("MessageType") << QStringLiteral("Element is not creatable.");
    }

    void notCreatable()
    {
        QFETCH(QByteArray, type);
        QFETCH(QString, reason);
        const QString errors = m_fixture.errorsOf("import org.halvex.torvane\n" + type + " {}\n");
        QCOMPARE(errors, QStringLiteral("qrc:/test/Inline.qml:2 %1\n").arg(reason));
    }
};

QTEST_MAIN(SpellCheckTest)
#include "tst_spellcheck.moc"
