/*
 * Checks that the attached scene position equals the sum of an item's own x and y and those of its
 * visual ancestors, and that it signals when that sum may have changed. Tests build a tree from
 * QML or from stack and heap items, fetch the attached object, start a signal log, then move,
 * re-parent or destroy items. Results are read twice where bindings exist: straight from the
 * attached object and through properties on the root. Logging has to start before the change under
 * test, and taking the log empties it for the next step.
 */
#include "qmlfixture.h"
#include "signallog.h"

#include <scenepositionattached_p.h>

#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Passing true creates the attached object if the item has none yet. QML bindings on the same item
// share that one instance, so C++ checks and bindings observe the same object.
static ScenePositionAttached *scenePositionOf(QObject *object)
{
    return qobject_cast<ScenePositionAttached *>(qmlAttachedPropertiesObject<ScenePositionAttached>(object, true));
}

// Searches by QObject ownership, not by visual parent, so an item is still found after
// setParentItem has moved it elsewhere. An unknown name gives null, which callers dereference
// unchecked, so names must match the QML source.
static QQuickItem *item(QObject *root, const char *name)
{
    const QString objectName = QString::fromLatin1(name);
    // findChild looks only at descendants, so the root has to be compared separately.
    if (root->objectName() == objectName) {
        return qobject_cast<QQuickItem *>(root);
    }
    return root->findChild<QQuickItem *>(objectName);
}

// Logs the position's x and y changes as "x" and "y".
static void watchPosition(SignalLog &log, ScenePositionAttached *position)
{
    log.watch(position, &ScenePositionAttached::xChanged, QStringLiteral("x"));
    log.watch(position, &ScenePositionAttached::yChanged, QStringLiteral("y"));
}

// The position as the root's bindings to the attached properties see it.
static QPointF boundPosition(QObject *root)
{
    // A property missing from the root would read as 0 here, so the root must declare both boundX
    // and boundY.
    return QPointF(root->property("boundX").toDouble(), root->property("boundY").toDouble());
}

// root (0, 0) > tree (0, 0) > parent (5, 5) > item (10, 20); a second
// branch to move items into.
static const QByteArray treeSource = R"(
import QtQuick
import org.halvex.torvane
Item {
    objectName: "root"
    readonly property real boundX: leaf.ScenePosition.x
    readonly property real boundY: leaf.ScenePosition.y
    Item {
        objectName: "tree"
        Item {
            objectName: "parent"
            x: 5; y: 5
            Item { id: leaf; objectName: "item"; x: 10; y: 20 }
        }
    }
    Item {
        objectName: "other"
        x: 100; y: 200
        scale: 3
        rotation: 45
    }
}
)";

// An ancestor that tells how many connections its position signals have.
class CountingItem : public QQuickItem
{
public:
    // receivers() is protected in QObject, hence the subclass. It counts every connection to the
    // three signals, so a followed ancestor gives 3 only if nothing else listens to it.
    int positionReceivers() const
    {
        return receivers(SIGNAL(xChanged())) + receivers(SIGNAL(yChanged())) + receivers(SIGNAL(parentChanged(QQuickItem*)));
    }
};

class ScenePositionTest : public QObject
{
    Q_OBJECT

private:
    // Shared by all test functions. Each one creates its own root and destroys it on return, so no
    // item tree carries over.
    QmlFixture m_fixture;

private Q_SLOTS:
    void sums()
    {
        std::unique_ptr<QObject> root(m_fixture.create(treeSource));
        QVERIFY(root);
        ScenePositionAttached *position = scenePositionOf(item(root.get(), "item"));
        QCOMPARE(position->x(), 15.0);
        QCOMPARE(position->y(), 25.0);
        QCOMPARE(root->property("boundX").toDouble(), 15.0);
        QCOMPARE(root->property("boundY").toDouble(), 25.0);

        // The root counts too, and transforms are ignored.
        item(root.get(), "root")->setPosition(QPointF(1, 2));
        // Scaling "parent" by 4 would move the item's true scene point, but the expected sums stay
        // plain: 1 + 0 + 5 + 10 = 16 and 2 + 0 + 5 + 20 = 27.
        item(root.get(), "parent")->setScale(4);
        QCOMPARE(root->property("boundX").toDouble(), 16.0);
        QCOMPARE(root->property("boundY").toDouble(), 27.0);
    }

    void moves_data()
    {
        QTest::addColumn<QByteArray>("moved");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<QStringList>("expectedSignals");
        QTest::addColumn<QPointF>("scenePosition");
        const QString x = QStringLiteral("x");
        const QString y = QStringLiteral("y");
        // Only x differs from the starting (5, 5), so only "x" is expected: 8 + 10 = 18, while y
        // stays 5 + 20 = 25.
        QTest::newRow("parent sideways") << QByteArray("parent") << QPointF(8, 5) << QStringList{x} << QPointF(18, 25);
        QTest::newRow("parent down") << QByteArray("parent") << QPointF(5, 9) << QStringList{y} << QPointF(15, 29);
        QTest::newRow("root both") << QByteArray("root") << QPointF(1, 1) << QStringList{x, y} << QPointF(16, 26);
        QTest::newRow("item sideways") << QByteArray("item") << QPointF(0, 20) << QStringList{x} << QPointF(5, 25);
        // "other" is a sibling branch, not an ancestor, so moving it must leave both the log and
        // the position untouched.
        QTest::newRow("unrelated item") << QByteArray("other") << QPointF(0, 0) << QStringList() << QPointF(15, 25);
    }

    void moves()
    {
        QFETCH(QByteArray, moved);
        QFETCH(QPointF, to);
        QFETCH(QStringList, expectedSignals);
        QFETCH(QPointF, scenePosition);
        std::unique_ptr<QObject> root(m_fixture.create(treeSource));
        QVERIFY(root);
        ScenePositionAttached *position = scenePositionOf(item(root.get(), "item"));
        SignalLog log;
        watchPosition(log, position);

        item(root.get(), moved.constData())->setPosition(to);
        // Compares the whole log, so a repeated signal or one for the unchanged axis fails as
        // well.
        QCOMPARE(log.entries(), expectedSignals);
        QCOMPARE(QPointF(position->x(), position->y()), scenePosition);
        QCOMPARE(boundPosition(root.get()), scenePosition);
    }

    void reparenting_data()
    {
        QTest::addColumn<QByteArray>("reparented");
        QTest::addColumn<QPointF>("scenePosition");
        // Into "other" at (100, 200): its scale and rotation do not count.
        QTest::newRow("item") << QByteArray("item") << QPointF(110, 220);
        QTest::newRow("ancestor") << QByteArray("parent") << QPointF(115, 225);
    }

    // Re-parenting the item or an ancestor signals x then y and follows the
    // new chain only.
    void reparenting()
    {
        QFETCH(QByteArray, reparented);
        QFETCH(QPointF, scenePosition);
        std::unique_ptr<QObject> root(m_fixture.create(treeSource));
        QVERIFY(root);
        ScenePositionAttached *position = scenePositionOf(item(root.get(), "item"));
        SignalLog log;
        watchPosition(log, position);

        // Must be read before the move. It is "parent" in the first row and "tree" in the second,
        // and is used later to prove that the old link is gone.
        QQuickItem *oldParent = item(root.get(), reparented.constData())->parentItem();
        item(root.get(), reparented.constData())->setParentItem(item(root.get(), "other"));
        QCOMPARE(log.take(), (QStringList{QStringLiteral("x"), QStringLiteral("y")}));
        QCOMPARE(QPointF(position->x(), position->y()), scenePosition);
        QCOMPARE(boundPosition(root.get()), scenePosition);

        // The old chain no longer reaches the attached object, the new one does.
        oldParent->setX(oldParent->x() + 50);
        QCOMPARE(log.take(), QStringList());
        item(root.get(), "other")->setY(0);
        QCOMPARE(log.take(), QStringList{QStringLiteral("y")});
        // "other" went from y 200 to 0, so the sum drops by exactly 200, for example from 220 to
        // 20.
        QCOMPARE(position->y(), scenePosition.y() - 200);
    }

    // An item taken out of the scene and put back counts its new chain.
    void detachAndReattach()
    {
        std::unique_ptr<QObject> root(m_fixture.create(treeSource));
        QVERIFY(root);
        QQuickItem *leaf = item(root.get(), "item");
        ScenePositionAttached *position = scenePositionOf(leaf);
        QQuickItem *parent = leaf->parentItem();
        // Clears the visual parent only; the QObject parent still owns the leaf, so it stays alive
        // and its position shrinks to its own (10, 20).
        leaf->setParentItem(nullptr);
        QCOMPARE(QPointF(position->x(), position->y()), QPointF(10, 20));
        QSignalSpy xChanged(position, &ScenePositionAttached::xChanged);
        parent->setX(30);
        QCOMPARE(xChanged.count(), 0);
        leaf->setParentItem(parent);
        QCOMPARE(xChanged.count(), 1);
        // The parent's move to x 30 went unsignalled while detached, yet counts on return: 30 + 10
        // = 40 and 5 + 20 = 25.
        QCOMPARE(QPointF(position->x(), position->y()), QPointF(40, 25));
        parent->setX(31);
        QCOMPARE(xChanged.count(), 2);
    }

    void destroyedAncestors_data()
    {
        QTest::addColumn<int>("destroyed");
        // The number is an index into the chain, where 0 is the item itself and 3 the topmost
        // ancestor.
        QTest::newRow("parent") << 1;
        QTest::newRow("grandparent") << 2;
        QTest::newRow("root") << 3;
    }

    // Ancestors are held weakly: destroying any of them while the item lives
    // on leaves the item with the chain that remains, nothing dangling.
    void destroyedAncestors()
    {
        QFETCH(int, destroyed);
        // Visual parents only: no ancestor owns the item as an object.
        std::vector<std::unique_ptr<QQuickItem>> chain;
        for (int i = 0; i < 4; ++i) {
            chain.push_back(std::make_unique<QQuickItem>());
            // Positions double at each level, x being 1, 2, 4, 8 and y 10, 20, 40, 80, so every
            // subset has a distinct sum and a wrongly kept or dropped ancestor shows up. The full
            // x sum is 15.
            chain.back()->setPosition(QPointF(1 << i, 10 << i));
            if (i > 0) {
                chain[i - 1]->setParentItem(chain[i].get());
            }
        }
        ScenePositionAttached *position = scenePositionOf(chain[0].get());
        QCOMPARE(position->x(), 15.0);

        SignalLog log;
        watchPosition(log, position);
        chain[destroyed].reset();
        QVERIFY(!log.entries().isEmpty());
        // Only the last two entries are fixed, because destruction may signal more than once on
        // the way.
        QCOMPARE(log.entries().mid(log.entries().size() - 2), (QStringList{QStringLiteral("x"), QStringLiteral("y")}));
        log.take();

        double expectedX = 0;
        // Survivors are the items below the destroyed one: destroying index 2 leaves 1 + 2 = 3.
        for (int i = 0; i < destroyed; ++i) {
            expectedX += 1 << i;
        }
        QCOMPARE(position->x(), expectedX);

        // What remains still reports moves; what was cut off does not.
        chain[destroyed - 1]->setX(chain[destroyed - 1]->x() + 100);
        QCOMPARE(log.take(), QStringList{QStringLiteral("x")});
        QCOMPARE(position->x(), expectedX + 100);
        for (int i = destroyed + 1; i < 4; ++i) {
            chain[i]->setY(1000);
        }
        QCOMPARE(log.take(), QStringList());

        // Re-linking afterwards walks only living items.
        QQuickItem host;
        host.setX(7);
        chain[0]->setParentItem(&host);
        QCOMPARE(log.take(), (QStringList{QStringLiteral("x"), QStringLiteral("y")}));
        QCOMPARE(position->x(), chain[0]->x() + 7);
        host.setX(8);
        QCOMPARE(log.take(), QStringList{QStringLiteral("x")});
        // The host is declared after the chain and so dies first; unlinking here ends the relation
        // while both items are alive.
        chain[0]->setParentItem(nullptr);
    }

    // Destroying the whole tree, item included, in any order is clean.
    void destroyedTogether()
    {
        std::unique_ptr<QObject> root(m_fixture.create(R"(
import QtQuick
Item {
    objectName: "root"
    Item { objectName: "parent"; Item { objectName: "item" } }
})"));
        QVERIFY(root);
        QPointer<ScenePositionAttached> position = scenePositionOf(item(root.get(), "item"));
        // The root owns "parent", and deleting it also removes it from the root's children, so it
        // is not deleted twice. The item inside goes with it, and the attached object follows,
        // which the QPointer shows by turning null.
        delete item(root.get(), "parent");
        QVERIFY(!position);
        item(root.get(), "root")->setX(3);
    }

    // The chain is followed only while the position has listeners, whether
    // bindings or connections; what is read in between is still right, and
    // a listener that comes back follows the chain as it is then.
    void linksOnlyWhileListened()
    {
        CountingItem top;
        CountingItem middle;
        middle.setParentItem(&top);
        middle.setPosition(QPointF(5, 5));
        std::unique_ptr<QObject> root(m_fixture.create(R"(
import QtQuick
import org.halvex.torvane
Item {
    property bool follow: false
    readonly property real boundX: follow ? ScenePosition.x : -1
    x: 10; y: 20
})"));
        QVERIFY(root);
        auto *leaf = qobject_cast<QQuickItem *>(root.get());
        leaf->setParentItem(&middle);
        ScenePositionAttached *position = scenePositionOf(leaf);
        QCOMPARE(position->x(), 15.0);
        // Reading x from C++ gives the right sum, 10 + 5 + 0, without connecting to any ancestor.
        QCOMPARE(middle.positionReceivers(), 0);

        root->setProperty("follow", true);
        QCOMPARE(root->property("boundX").toDouble(), 15.0);
        // Three per ancestor: one connection each for x, y and parent changes, although the
        // binding reads x alone.
        QCOMPARE(middle.positionReceivers(), 3);
        QCOMPARE(top.positionReceivers(), 3);
        middle.setX(6);
        QCOMPARE(root->property("boundX").toDouble(), 16.0);

        root->setProperty("follow", false);
        QCOMPARE(root->property("boundX").toDouble(), -1.0);
        // The links are not necessarily dropped at once, so this waits with the event loop
        // running. By the time the middle item is released, the top one must be too.
        QTRY_COMPARE(middle.positionReceivers(), 0);
        QCOMPARE(top.positionReceivers(), 0);

        // Re-parented and moved while nobody listened.
        CountingItem other;
        other.setPosition(QPointF(100, 200));
        middle.setParentItem(&other);
        middle.setX(7);
        // Computed from the current chain with no links in place: 100 + 7 + 10 = 117 and 200 + 5 +
        // 20 = 225.
        QCOMPARE(QPointF(position->x(), position->y()), QPointF(117, 225));

        // A plain connection to yChanged alone must restore the links, and to the new chain:
        // "other" gets them while "top", no longer an ancestor, stays at 0.
        const QMetaObject::Connection connection = connect(position, &ScenePositionAttached::yChanged, this, [] {});
        QCOMPARE(other.positionReceivers(), 3);
        QCOMPARE(top.positionReceivers(), 0);
        root->setProperty("follow", true);
        QCOMPARE(root->property("boundX").toDouble(), 117.0);
        other.setX(0);
        QCOMPARE(root->property("boundX").toDouble(), 17.0);

        // One listener of two goes: the chain stays for the other.
        root->setProperty("follow", false);
        // Delivers events already posted to the attached object, so the next count is taken after
        // any pending release has run rather than before it.
        QCoreApplication::sendPostedEvents(position);
        QCOMPARE(other.positionReceivers(), 3);
        disconnect(connection);
        QTRY_COMPARE(other.positionReceivers(), 0);
        QCOMPARE(middle.positionReceivers(), 0);
        leaf->setParentItem(nullptr);
    }

    // On an object that is not an item there is no position to sum, and both values read as 0
    // instead of failing.
    void nonItem()
    {
        std::unique_ptr<QObject> object(m_fixture.create(R"(
import QtQml
import org.halvex.torvane
QtObject {
    readonly property real sx: ScenePosition.x
    readonly property real sy: ScenePosition.y
})"));
        QVERIFY(object);
        QCOMPARE(object->property("sx").toDouble(), 0.0);
        QCOMPARE(object->property("sy").toDouble(), 0.0);
    }

    void notCreatable()
    {
        // The type exists for attached use only, so instantiating it has to produce an error; the
        // wording of the error is not checked.
        const QString errors = m_fixture.errorsOf(R"(
import org.halvex.torvane
ScenePosition {}
)");
        QVERIFY2(!errors.isEmpty(), "ScenePosition must not be creatable");
    }
};

// The test class is declared in this source file, so its moc output has to be included below for
// the Q_OBJECT code to be built.
QTEST_MAIN(ScenePositionTest)
#include "tst_sceneposition.moc"
