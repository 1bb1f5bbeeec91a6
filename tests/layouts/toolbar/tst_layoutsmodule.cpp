/*
 * Checks the layouts module as a QML user meets it: the text of its qmldir file, the order in
 * which its types are registered, and whether documents using them load. The qmldir is read from
 * the resources and from the import directory, and both must match the same list. The order is
 * read through Qt's private type registry, which is filled only once an engine has imported the
 * module.
 */
#include "displayhint.h"
#include "qmlfixture.h"

#include <QFile>
#include <QQuickItem>
#include <QTest>
#include <private/qqmlmetatype_p.h>
#include <private/qqmltype_p.h>

namespace
{
const QString Uri = QStringLiteral("org.halvex.torvane.layouts");

// Compared line by line and in this order, so a new entry in the module's qmldir needs its line
// here at the same place.
const QStringList QmldirLines{
    QStringLiteral("module org.halvex.torvane.layouts"),
    QStringLiteral("linktarget TorvaneLayoutsplugin"),
    QStringLiteral("optional plugin qml_org_halvex_torvane_layouts_TorvaneLayoutsplugin"),
    QStringLiteral("classname org_halvex_torvane_layoutsPlugin"),
    QStringLiteral("typeinfo TorvaneLayouts.qmltypes"),
    QStringLiteral("depends QtQuick"),
    QStringLiteral("depends org.halvex.torvane.platform"),
    QStringLiteral("prefer :/qt/qml/org/halvex/torvane/layouts/"),
    QStringLiteral("FormLayout 2.0 FormLayout.qml"),
};

QStringList linesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // Returning the failure as a line makes the comparison fail with the path in its output,
        // instead of showing an empty list.
        return {QStringLiteral("<cannot open %1>").arg(path)};
    }
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // Only blank lines at the end are dropped: "a\n\nb\n" gives a, an empty line and b.
    while (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}
}

class TestLayoutsModule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void qmldir_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("resources") << QStringLiteral(":/qt/qml/org/halvex/torvane/layouts/qmldir");
        // The macro must expand to a string literal, as it is joined with the path at compile
        // time.
        QTest::newRow("import path") << QStringLiteral(TORVANE_QML_IMPORT_DIR "/org/halvex/torvane/layouts/qmldir");
    }

    void qmldir()
    {
        QFETCH(QString, path);
        QCOMPARE(linesOf(path), QmldirLines);
    }

    void registrationOrder()
    {
        // The engine registers the module's types on its first import.
        QmlFixture qml;
        std::unique_ptr<QObject> object(qml.create("import QtQml\nimport org.halvex.torvane.layouts 2.0\nQtObject {}\n"));
        QVERIFY(object);

        // Entries are QML names, or C++ class names for types registered without one, as the loop
        // below reads them.
        const QStringList listed{QStringLiteral("ColumnView"), QStringLiteral("QQuickItem"), QStringLiteral("DisplayHint"),
                                 QStringLiteral("FormData"), QStringLiteral("HeaderFooterLayout"), QStringLiteral("Padding"),
                                 QStringLiteral("SizeGroup"), QStringLiteral("ToolBarLayout")};
        QStringList order;
        QList<QQmlType> types = QQmlMetaType::qmlAllTypes();
        // The registry's list has no order to rely on; sorting by index brings back the order of
        // registration.
        std::sort(types.begin(), types.end(), [](const QQmlType &a, const QQmlType &b) {
            return a.index() < b.index();
        });
        for (const QQmlType &type : std::as_const(types)) {
            if (type.module() != Uri) {
                continue;
            }
            QString name = type.elementName();
            if (name.isEmpty() && type.metaObject()) {
                name = QString::fromLatin1(type.metaObject()->className());
            }
            // Anonymous helpers of single types (attached and event objects) are not listed.
            if (listed.contains(name) && !order.contains(name)) {
                // A type can be registered more than once, for instance per revision, so only its
                // first place counts.
                order.append(name);
            }
        }
        QCOMPARE(order, listed);
    }

    void typesAvailable_data()
    {
        QTest::addColumn<QByteArray>("declaration");
        QTest::addColumn<QByteArray>("className");

        QTest::newRow("ColumnView") << QByteArray("ColumnView {}") << QByteArray("ColumnView");
        QTest::newRow("HeaderFooterLayout") << QByteArray("HeaderFooterLayout {}") << QByteArray("HeaderFooterLayout");
        QTest::newRow("Padding") << QByteArray("Padding {}") << QByteArray("Padding");
        // Types that are not the document's root are held in a property named group or hint, the
        // two names the test looks for.
        QTest::newRow("SizeGroup") << QByteArray("Item { property SizeGroup group: SizeGroup {} }") << QByteArray("SizeGroup");
        QTest::newRow("ToolBarLayout") << QByteArray("ToolBarLayout {}") << QByteArray("ToolBarLayout");
        QTest::newRow("DisplayHint") << QByteArray("Item { property QtObject hint: DisplayHint }") << QByteArray("DisplayHint");
    }

    void typesAvailable()
    {
        QFETCH(QByteArray, declaration);
        QFETCH(QByteArray, className);

        QmlFixture qml;
        std::unique_ptr<QObject> object(qml.create("import QtQuick\nimport org.halvex.torvane.layouts 2.0\n" + declaration + "\n"));
        QVERIFY(object);
        QObject *typed = object.get();
        for (const char *holder : {"group", "hint"}) {
            // property() gives an invalid value for a name the object lacks, so without a holder
            // the root itself is checked.
            if (object->property(holder).isValid()) {
                typed = object->property(holder).value<QObject *>();
            }
        }
        QVERIFY(typed);
        // inherits() also accepts a subclass; on failure the message is the actual class name.
        QVERIFY2(typed->inherits(className.constData()), typed->metaObject()->className());
    }
};

QTEST_MAIN(TestLayoutsModule)

#include "tst_layoutsmodule.moc"
