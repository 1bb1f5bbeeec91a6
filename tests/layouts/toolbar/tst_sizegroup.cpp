#include "qmlfixture.h"
#include "sizegroup.h"

#include <QQmlContext>
#include <QQmlListReference>
#include <QQmlProperty>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace
{
// Three items in two layouts; the group lists them but writes nothing until told.
const QByteArray GroupSource = R"(
import QtQuick
import QtQuick.Layouts
import org.halvex.torvane.layouts

Item {
    property alias group: group
    property alias a: a
    property alias b: b
    property alias c: c
    property alias d: d
    ColumnLayout {
        Item { id: a; implicitWidth: 10; implicitHeight: 30 }
        Item { id: b; implicitWidth: 20; implicitHeight: 40 }
    }
    RowLayout {
        Item { id: c; implicitWidth: 15; implicitHeight: 36 }
        Item { id: d; implicitWidth: 5; implicitHeight: 48; Layout.preferredHeight: -1 }
    }
    SizeGroup {
        id: group
        mode: SizeGroup.%1
        items: [a, b, c]
    }
}
)";

qreal preferred(QQuickItem *item, const char *name)
{
    return QQmlProperty(item, QString::fromLatin1(name), qmlContext(item)).read().toReal();
}
}

class TestSizeGroup : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QmlFixture> m_qml;
    std::unique_ptr<QObject> m_root;
    SizeGroup *m_group = nullptr;
    QQuickItem *m_a = nullptr;
    QQuickItem *m_b = nullptr;
    QQuickItem *m_c = nullptr;
    QQuickItem *m_d = nullptr;

    bool create(const char *mode)
    {
        m_qml = std::make_unique<QmlFixture>();
        m_root.reset(m_qml->create(QString::fromUtf8(GroupSource).arg(QLatin1String(mode)).toUtf8()));
        if (!m_root) {
            return false;
        }
        m_group = m_root->property("group").value<SizeGroup *>();
        m_a = m_root->property("a").value<QQuickItem *>();
        m_b = m_root->property("b").value<QQuickItem *>();
        m_c = m_root->property("c").value<QQuickItem *>();
        m_d = m_root->property("d").value<QQuickItem *>();
        return m_group && m_a && m_b && m_c && m_d;
    }

    QList<qreal> heights() const
    {
        return {preferred(m_a, "Layout.preferredHeight"), preferred(m_b, "Layout.preferredHeight"), preferred(m_c, "Layout.preferredHeight")};
    }

    QList<qreal> widths() const
    {
        return {preferred(m_a, "Layout.preferredWidth"), preferred(m_b, "Layout.preferredWidth"), preferred(m_c, "Layout.preferredWidth")};
    }

private Q_SLOTS:
    void cleanup()
    {
        m_root.reset();
        m_qml.reset();
    }

    void heightGroup()
    {
        QVERIFY(create("Height"));
        // Adjusted on completion.
        QCOMPARE(heights(), (QList<qreal>{40, 40, 40}));
        QCOMPARE(widths(), (QList<qreal>{-1, -1, -1}));

        // Shrinking the largest shrinks the group.
        m_b->setImplicitHeight(20);
        QCOMPARE(heights(), (QList<qreal>{36, 36, 36}));

        // A width change does not concern a height group.
        m_a->setImplicitWidth(99);
        QCOMPARE(widths(), (QList<qreal>{-1, -1, -1}));

        // A new, taller member raises everyone, itself included.
        QQmlListReference items(m_group, "items");
        items.append(m_d);
        QCOMPARE(heights(), (QList<qreal>{48, 48, 48}));
        QCOMPARE(preferred(m_d, "Layout.preferredHeight"), 48.0);
        QCOMPARE(items.count(), 4);
    }

    void appendWithinTheMaximum_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<qreal>("newWidth");
        QTest::addColumn<qreal>("newHeight");
        QTest::addColumn<bool>("othersRewritten");
        QTest::addColumn<qreal>("expected");
        QTest::newRow("height, shorter") << "Height" << 5.0 << 20.0 << false << 40.0;
        QTest::newRow("height, as tall") << "Height" << 5.0 << 40.0 << false << 40.0;
        QTest::newRow("height, taller") << "Height" << 5.0 << 48.0 << true << 48.0;
        QTest::newRow("height, wider only") << "Height" << 90.0 << 20.0 << false << 40.0;
        QTest::newRow("width, narrower") << "Width" << 5.0 << 90.0 << false << 20.0;
        QTest::newRow("width, wider") << "Width" << 25.0 << 1.0 << true << 25.0;
        QTest::newRow("both, taller only") << "Both" << 5.0 << 48.0 << true << 48.0;
    }

    // An item that does not raise the common size is given it alone: the
    // others are not written again (a value set in between stays); one that
    // raises it sizes everyone anew.
    void appendWithinTheMaximum()
    {
        QFETCH(QString, mode);
        QFETCH(qreal, newWidth);
        QFETCH(qreal, newHeight);
        QFETCH(bool, othersRewritten);
        QFETCH(qreal, expected);
        QVERIFY(create(mode.toLatin1().constData()));
        const bool height = mode != QLatin1String("Width");
        const char *name = height ? "Layout.preferredHeight" : "Layout.preferredWidth";
        QQmlProperty(m_a, QString::fromLatin1(name), qmlContext(m_a)).write(7);
        m_d->setImplicitWidth(newWidth);
        m_d->setImplicitHeight(newHeight);
        QQmlListReference(m_group, "items").append(m_d);
        QCOMPARE(preferred(m_d, name), expected);
        QCOMPARE(preferred(m_b, name), expected);
        QCOMPARE(preferred(m_a, name), othersRewritten ? expected : 7.0);
    }

    // A member whose implicit size changes without moving the common size
    // costs no writes (a value set in between stays); one that moves it
    // sizes everyone anew.
    void resizeWithinTheMaximum()
    {
        QVERIFY(create("Height"));
        QQmlProperty(m_a, QStringLiteral("Layout.preferredHeight"), qmlContext(m_a)).write(7);
        m_c->setImplicitHeight(38);
        QCOMPARE(heights(), (QList<qreal>{7, 40, 40}));
        m_b->setImplicitHeight(20);
        QCOMPARE(heights(), (QList<qreal>{38, 38, 38}));
        // The mode's other dimension changes nothing either way.
        QQmlProperty(m_a, QStringLiteral("Layout.preferredHeight"), qmlContext(m_a)).write(7);
        m_c->setImplicitWidth(400);
        QCOMPARE(heights(), (QList<qreal>{7, 38, 38}));
        // relayout() writes everyone whatever.
        m_group->relayout();
        QCOMPARE(heights(), (QList<qreal>{38, 38, 38}));
    }

    void widthGroup()
    {
        QVERIFY(create("Width"));
        QCOMPARE(widths(), (QList<qreal>{20, 20, 20}));
        m_c->setImplicitHeight(100);
        QCOMPARE(heights(), (QList<qreal>{-1, -1, -1}));
        m_c->setImplicitWidth(25);
        QCOMPARE(widths(), (QList<qreal>{25, 25, 25}));
    }

    void bothGroup()
    {
        QVERIFY(create("Both"));
        QCOMPARE(widths(), (QList<qreal>{20, 20, 20}));
        QCOMPARE(heights(), (QList<qreal>{40, 40, 40}));
        // Either change rewrites both preferred sizes.
        QQmlProperty(m_a, QStringLiteral("Layout.preferredWidth"), qmlContext(m_a)).write(3);
        m_a->setImplicitHeight(50);
        QCOMPARE(widths(), (QList<qreal>{20, 20, 20}));
        QCOMPARE(heights(), (QList<qreal>{50, 50, 50}));
    }

    void noneGroupAndModeChange()
    {
        QVERIFY(create("None"));
        QCOMPARE(heights(), (QList<qreal>{-1, -1, -1}));
        m_b->setImplicitHeight(70);
        m_group->relayout();
        QCOMPARE(heights(), (QList<qreal>{-1, -1, -1}));

        QSignalSpy modeSpy(m_group, &SizeGroup::modeChanged);
        m_group->setMode(SizeGroup::Height);
        QCOMPARE(modeSpy.count(), 1);
        m_group->setMode(SizeGroup::Height);
        QCOMPARE(modeSpy.count(), 1);
        // The mode alone writes nothing.
        QCOMPARE(heights(), (QList<qreal>{-1, -1, -1}));
        m_group->relayout();
        QCOMPARE(heights(), (QList<qreal>{70, 70, 70}));
    }

    void clearedAndDestroyedItems()
    {
        QVERIFY(create("Height"));
        QQmlListReference items(m_group, "items");

        // Destroyed items stay as empty entries and are skipped.
        delete m_b;
        m_b = nullptr;
        QCOMPARE(items.count(), 3);
        QCOMPARE(items.at(1), nullptr);
        m_group->relayout();
        QCOMPARE(preferred(m_a, "Layout.preferredHeight"), 36.0);

        // Cleared: sizes stay as last written, later changes are ignored.
        items.clear();
        QCOMPARE(items.count(), 0);
        m_a->setImplicitHeight(90);
        QCOMPARE(preferred(m_a, "Layout.preferredHeight"), 36.0);
        QCOMPARE(preferred(m_c, "Layout.preferredHeight"), 36.0);

        // A null entry counts and is skipped.
        items.append(nullptr);
        items.append(m_c);
        QCOMPARE(items.count(), 2);
        QCOMPARE(preferred(m_c, "Layout.preferredHeight"), 36.0);
        m_c->setImplicitHeight(12);
        QCOMPARE(preferred(m_c, "Layout.preferredHeight"), 12.0);

        // Removing the last entry rebuilds the list from the rest.
        items.removeLast();
        QCOMPARE(items.count(), 1);
        QCOMPARE(items.at(0), nullptr);
        m_c->setImplicitHeight(14);
        QCOMPARE(preferred(m_c, "Layout.preferredHeight"), 12.0);
    }
};

QTEST_MAIN(TestSizeGroup)

#include "tst_sizegroup.moc"
