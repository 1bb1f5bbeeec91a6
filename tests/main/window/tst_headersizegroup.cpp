// A size group whose members go away, as application headers do, and members
// declared in documents that do not import Qt Quick Layouts themselves.

#include "qmlfixture.h"

#include <QQmlContext>
#include <QQmlListReference>
#include <QQmlProperty>
#include <QQuickItem>
#include <QTest>

namespace
{
// Heights 30, 40 and 36 in a height group.
const QByteArray MembersSource = R"(
import QtQuick
import QtQuick.Layouts
import org.halvex.torvane.layouts

Item {
    property SizeGroup group: SizeGroup {
        mode: SizeGroup.Height
        items: [a, b, c]
    }
    Item { id: a; objectName: "a"; implicitHeight: 30 }
    Item { id: b; objectName: "b"; implicitHeight: 40 }
    Item { id: c; objectName: "c"; implicitHeight: 36 }
}
)";

// The same without an import of Qt Quick Layouts in the members' document.
const QByteArray NoLayoutsSource = R"(
import QtQuick
import org.halvex.torvane.layouts

Item {
    property SizeGroup group: SizeGroup {
        mode: SizeGroup.Both
        items: [a, b]
    }
    Item { id: a; objectName: "a"; implicitWidth: 12; implicitHeight: 30 }
    Item { id: b; objectName: "b"; implicitWidth: 7; implicitHeight: 50 }
}
)";
}

class TestHeaderSizeGroup : public QObject
{
    Q_OBJECT

    // A context that knows the attached Layout type, to read what was written.
    QQmlContext *layoutsContext(QmlFixture &qml)
    {
        m_reader.reset(qml.create("import QtQml\nimport QtQuick.Layouts\nQtObject {}\n"));
        return m_reader ? qmlContext(m_reader.get()) : nullptr;
    }

    static qreal preferred(QQuickItem *item, const char *name, QQmlContext *context)
    {
        return QQmlProperty(item, QString::fromLatin1(name), context).read().toReal();
    }

    std::unique_ptr<QObject> m_reader;

private Q_SLOTS:
    void cleanup()
    {
        m_reader.reset();
    }

    void destroyedMemberLeavesItsHeight_data()
    {
        QTest::addColumn<QStringList>("destroyed");
        QTest::addColumn<qreal>("expected");

        QTest::newRow("tallest") << QStringList{QStringLiteral("b")} << 36.0;
        QTest::newRow("shortest") << QStringList{QStringLiteral("a")} << 40.0;
        QTest::newRow("two tallest") << QStringList{QStringLiteral("b"), QStringLiteral("c")} << 30.0;
    }

    // Nothing but the destruction re-measures: no relayout, no size change.
    void destroyedMemberLeavesItsHeight()
    {
        QFETCH(QStringList, destroyed);
        QFETCH(qreal, expected);

        QmlFixture qml;
        std::unique_ptr<QObject> root(qml.create(MembersSource));
        QVERIFY(root);
        QQmlContext *context = layoutsContext(qml);
        QVERIFY(context);
        for (const QString &name : std::as_const(destroyed)) {
            delete root->findChild<QQuickItem *>(name);
        }
        const QList<QQuickItem *> alive = root->findChildren<QQuickItem *>();
        QCOMPARE(alive.size(), 3 - destroyed.size());
        for (QQuickItem *item : alive) {
            QCOMPARE(preferred(item, "Layout.preferredHeight", context), expected);
        }

        // The entries stay, empty, and later changes still reach the rest.
        auto *group = root->property("group").value<QObject *>();
        QQmlListReference items(group, "items");
        QCOMPARE(items.count(), 3);
        alive.first()->setImplicitHeight(80);
        for (QQuickItem *item : alive) {
            QCOMPARE(preferred(item, "Layout.preferredHeight", context), 80.0);
        }
    }

    // The group reaches the attached Layout properties even where the members'
    // own document does not import Qt Quick Layouts.
    void writesWithoutLayoutsImport()
    {
        QmlFixture qml;
        std::unique_ptr<QObject> root(qml.create(NoLayoutsSource));
        QVERIFY(root);
        QQmlContext *context = layoutsContext(qml);
        QVERIFY(context);
        auto *a = root->findChild<QQuickItem *>(QStringLiteral("a"));
        auto *b = root->findChild<QQuickItem *>(QStringLiteral("b"));
        QVERIFY(a && b);
        for (QQuickItem *item : {a, b}) {
            QCOMPARE(preferred(item, "Layout.preferredWidth", context), 12.0);
            QCOMPARE(preferred(item, "Layout.preferredHeight", context), 50.0);
        }
        b->setImplicitHeight(10);
        QCOMPARE(preferred(a, "Layout.preferredHeight", context), 30.0);
    }

    // Real headers: a header that goes away no longer holds the others up.
    void destroyedHeaderLeavesGroup()
    {
        QmlFixture qml;
        std::unique_ptr<QObject> root(qml.create(R"(
import QtQuick
import org.halvex.torvane

Item {
    property Component headerComponent: Component {
        AbstractApplicationHeader {
            property alias content: content
            Item { id: content; implicitHeight: 20 }
        }
    }
}
)"));
        QVERIFY(root);
        auto *component = root->property("headerComponent").value<QQmlComponent *>();
        QVERIFY(component);
        std::unique_ptr<QObject> short_(component->create());
        std::unique_ptr<QObject> tall(component->create());
        QVERIFY(short_ && tall);
        tall->property("content").value<QQuickItem *>()->setImplicitHeight(48);
        auto *shortItem = qobject_cast<QQuickItem *>(short_.get());
        QCOMPARE(shortItem->height(), 48.0);
        tall.reset();
        QCOMPARE(shortItem->height(), 20.0);
    }
};

QTEST_MAIN(TestHeaderSizeGroup)

#include "tst_headersizegroup.moc"
