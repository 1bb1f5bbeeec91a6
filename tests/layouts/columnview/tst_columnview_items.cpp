// The column list of a ColumnView: insertion, replacement, moving, removal,
// popping and clearing with their signals, the current index through all of
// them, where removed columns go, and the content lists.

#include "columnviewtest.h"

#include <logcatcher.h>

#include <QPointer>
#include <QQmlListReference>
#include <QSignalSpy>

namespace
{
// Category that replaceItemWarnings() filters the caught log by. It has to equal the category the
// view logs under, or the expected message would not show up in the filtered list.
const char *const s_category = "vesk.torvane.layouts";

// Builds the QML document that most tests load. The raw string ends with the root Item and the
// ColumnView still open, so extra lands inside the view, ahead of the generated columns, and the
// returned tail closes both. Columns are named c0, c1 and so on, and the tests identify them by
// those names.
QByteArray viewSource(int columns, const QByteArray &extra = QByteArray())
{
    // The sizes give round numbers to check against: columns of 200 that do not fill, in a view of
    // 400, so column i rests at x = 200 * i. holder sits outside the view as a foreign parent, and
    // columnComponent lets JavaScript expressions create more columns.
    QByteArray source = R"(import QtQuick
import org.halvex.torvane.layouts
Item {
    width: 400; height: 300
    property Component columnComponent: Component { Item { } }
    Item { id: holder; objectName: "holder" }
    ColumnView {
        id: view
        objectName: "view"
        anchors.fill: parent
        columnWidth: 200
        scrollDuration: 0
)";
    source += extra;
    for (int i = 0; i < columns; ++i) {
        source += "        Item { objectName: \"c" + QByteArray::number(i) + "\"; ColumnView.fillWidth: false }\n";
    }
    return source + "    }\n}\n";
}

// Reads the order through the contentChildren property rather than a C++ accessor, so each
// comparison of names also exercises the count and element access that QML sees.
QStringList names(ColumnView *view)
{
    QStringList result;
    const QQmlListReference list(view, "contentChildren");
    for (qsizetype i = 0; i < list.count(); ++i) {
        result.append(list.at(i)->objectName());
    }
    return result;
}

// The item has neither an object parent nor a parent item, so the caller owns it. Most tests hold
// it in a unique_ptr declared after the harness, which therefore deletes the item before the
// harness goes.
QQuickItem *newColumn(const QString &name)
{
    auto item = new QQuickItem;
    item->setObjectName(name);
    return item;
}

// The object name of the current column, empty when none is current.
QString currentName(const ColumnView *view)
{
    return view->currentItem() ? view->currentItem()->objectName() : QString();
}

// The signals a change of the column list sends, recorded from construction.
struct ListSignals
{
    // Construct this after loading and after any setup whose signals should not count, because the
    // tests compare exact totals. viewSource() columns are already in the list by then and are not
    // recorded.
    explicit ListSignals(ColumnView *view)
        : inserted(view, &ColumnView::itemInserted)
        , removed(view, &ColumnView::itemRemoved)
        , children(view, &ColumnView::contentChildrenChanged)
        , count(view, &ColumnView::countChanged)
    {
    }

    // The position of the i-th itemInserted.
    int insertedAt(qsizetype i) const
    {
        return inserted.at(i).at(0).toInt();
    }

    // The column of the i-th itemRemoved.
    QQuickItem *removedItem(qsizetype i) const
    {
        return removed.at(i).at(0).value<QQuickItem *>();
    }

    // Each record holds the position and then the column, which is why insertedAt() reads argument
    // 0 and insertItem() reads the column from argument 1. The removed spy carries the column as
    // argument 0.
    QSignalSpy inserted;
    QSignalSpy removed;
    QSignalSpy children;
    QSignalSpy count;
};
}

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table for the
// slot it is named after, which then runs once per row. Each test loads its own harness, so no
// state passes between them. A failed QCOMPARE or QVERIFY returns from the slot at once, so
// cleanup written at the end is skipped on failure.
class TestColumnViewItems : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void insertItem()
    {
        ViewHarness h;
        QVERIFY(h.load(viewSource(3)));
        ColumnView *view = h.view();
        ListSignals spies(view);

        // Beyond the end: appended, but signalled with the position asked for.
        std::unique_ptr<QQuickItem> item(newColumn(QStringLiteral("x")));
        // With three columns, 99 is clamped to the end. The signal still reports 99 while the
        // attached index checked below is 3, so a listener cannot take the signalled position as
        // the real index.
        view->insertItem(99, item.get());
        QCOMPARE(names(view), (QStringList{"c0", "c1", "c2", "x"}));
        QCOMPARE(spies.inserted.count(), 1);
        QCOMPARE(spies.insertedAt(0), 99);
        QCOMPARE(spies.inserted.at(0).at(1).value<QQuickItem *>(), item.get());
        QCOMPARE(spies.children.count(), 1);
        // Only a lower bound is checked here, so the number of countChanged signals for one
        // insertion is left open. removal() does pin it to one per removed column.
        QVERIFY(spies.count.count() >= 1);
        QCOMPARE(view->count(), 4);
        QCOMPARE(item->parentItem(), view->contentItem());
        QCOMPARE(h.attached(item.get())->index(), 3);
        QVERIFY(item->hasFocus());

        // Null or already a column: nothing.
        view->insertItem(0, nullptr);
        // The item is already in the list at index 3. Asking for position 0 must neither move it
        // nor add it twice, so the signal total stays at one.
        view->insertItem(0, item.get());
        QCOMPARE(spies.inserted.count(), 1);
        QCOMPARE(view->count(), 4);

        // Negative positions insert at the front.
        std::unique_ptr<QQuickItem> front(newColumn(QStringLiteral("front")));
        view->insertItem(-3, front.get());
        QCOMPARE(names(view).constFirst(), QStringLiteral("front"));
        // Takes the columns out while they are still alive, so the unique_ptrs do not delete items
        // the view still lists. Deletion of a listed column is the subject of destroyedColumns().
        view->clear();
    }

    void insertBeforeCurrent()
    {
        ViewHarness h;
        QVERIFY(h.load(viewSource(3)));
        ColumnView *view = h.view();
        view->setCurrentIndex(2);
        // The view has to come to rest before the position is measured, otherwise place would
        // record a layout or scroll still in progress.
        QVERIFY(h.settleAll());
        QQuickItem *current = view->currentItem();
        const qreal place = current->mapToItem(view, QPointF(0, 0)).x();
        QSignalSpy index(view, &ColumnView::currentIndexChanged);
        QSignalSpy item(view, &ColumnView::currentItemChanged);

        // Inserting at 0 shifts the current column from index 2 to 3. The index changes but the
        // item does not, so exactly one currentIndexChanged and no currentItemChanged are
        // expected.
        std::unique_ptr<QQuickItem> column(newColumn(QStringLiteral("x")));
        view->insertItem(0, column.get());
        QCOMPARE(view->currentIndex(), 3);
        QCOMPARE(view->currentItem(), current);
        QCOMPARE(index.count(), 1);
        QCOMPARE(item.count(), 0);
        // The current column stays where it was in the view.
        QVERIFY(h.settleAll());
        QCOMPARE(current->mapToItem(view, QPointF(0, 0)).x(), place);
        view->clear();
    }

    void insertWithoutCurrent()
    {
        ViewHarness h;
        QVERIFY(h.load(viewSource(2)));
        ColumnView *view = h.view();
        // A loaded view starts without a current column, which -1 stands for. The insertion at the
        // front must not turn that -1 into 0, as a plain "shift everything behind the insertion"
        // would.
        QCOMPARE(view->currentIndex(), -1);
        std::unique_ptr<QQuickItem> column(newColumn(QStringLiteral("x")));
        view->insertItem(-1, column.get());
        // No current column to shift.
        QCOMPARE(view->currentIndex(), -1);
        QCOMPARE(view->currentItem(), nullptr);
        view->clear();
    }

    void removal_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("expectedIndex");
        QTest::addColumn<QString>("expectedItem");

        // Columns are c0 to c4 here. Removing c1 while c3 is current moves c3 from index 3 to 2,
        // so the index drops and the item stays.
        QTest::newRow("before the current one keeps the page") << 5 << 3 << 1 << 2 << "c3";
        QTest::newRow("the current one makes the previous current") << 5 << 3 << 3 << 2 << "c2";
        // The previous index of 0 is -1, so nothing is current afterwards even though four columns
        // remain. An empty expectedItem means no current column, matching what currentName()
        // returns.
        QTest::newRow("the first while current") << 5 << 0 << 0 << -1 << "";
        QTest::newRow("after the current one") << 5 << 1 << 3 << 1 << "c1";
        QTest::newRow("the last remaining") << 1 << 0 << 0 << -1 << "";
        QTest::newRow("without a current one") << 3 << -1 << 1 << -1 << "";
    }

    void removal()
    {
        QFETCH(int, columns);
        QFETCH(int, current);
        QFETCH(int, removed);
        QFETCH(int, expectedIndex);
        QFETCH(QString, expectedItem);

        ViewHarness h;
        QVERIFY(h.load(viewSource(columns)));
        ColumnView *view = h.view();
        view->setCurrentIndex(current);
        QVERIFY(h.settleAll());
        // Looked up before the removal, since positions from the removed one onward refer to other
        // columns afterwards.
        QQuickItem *column = h.column(removed);

        ListSignals spies(view);
        // removeItem() takes a QVariant because it accepts an index as well as an item. This test
        // passes the item, and removeItemArguments() covers the index. The removed column is also
        // the return value.
        QCOMPARE(view->removeItem(QVariant::fromValue(column)), column);
        QCOMPARE(view->count(), columns - 1);
        QCOMPARE(view->currentIndex(), expectedIndex);
        QCOMPARE(currentName(view), expectedItem);
        QCOMPARE(spies.removed.count(), 1);
        QCOMPARE(spies.removedItem(0), column);
        QCOMPARE(spies.children.count(), 1);
        QCOMPARE(spies.count.count(), 1);
        QVERIFY(!view->containsItem(column));
        QVERIFY(!column->isVisible());
        QVERIFY(h.settleAll());
        // Columns behind the gap have to be renumbered, so each attached index must again equal
        // the position in the list.
        for (int i = 0; i < view->count(); ++i) {
            QCOMPARE(h.attached(h.column(i))->index(), i);
        }
    }

    void removeItemArguments()
    {
        ViewHarness h;
        QVERIFY(h.load(viewSource(4)));
        ColumnView *view = h.view();
        // The expressions use removeItem and contentChildren unqualified, so they resolve against
        // the view. With four columns the valid indices are 0 to 3, which puts -1 and 4 just
        // outside on either side.
        QCOMPARE(h.evaluate(QStringLiteral("removeItem(-1)")).value<QObject *>(), nullptr);
        QCOMPARE(h.evaluate(QStringLiteral("removeItem(4)")).value<QObject *>(), nullptr);
        // A string is not converted to an index, so "1" removes nothing even though column 1
        // exists.
        QCOMPARE(h.evaluate(QStringLiteral("removeItem(\"1\")")).value<QObject *>(), nullptr);
        QCOMPARE(h.evaluate(QStringLiteral("removeItem(Qt.createQmlObject('import QtQml; QtObject {}', view))")).value<QObject *>(), nullptr);
        QCOMPARE(h.evaluate(QStringLiteral("removeItem(null)")).value<QObject *>(), nullptr);
        QCOMPARE(view->count(), 4);

        QCOMPARE(h.evaluate(QStringLiteral("removeItem(1)")).value<QObject *>()->objectName(), QStringLiteral("c1"));
        QQuickItem *holder = h.named(QStringLiteral("holder"));
        // Not a column: nothing.
        QCOMPARE(view->removeItem(QVariant::fromValue(holder)), nullptr);
        // c1 has already gone, but contentChildren[0] is still c0. Removing it by item leaves c2
        // and c3.
        QCOMPARE(h.evaluate(QStringLiteral("removeItem(contentChildren[0])")).value<QObject *>()->objectName(), QStringLiteral("c0"));
        QCOMPARE(names(view), (QStringList{"c2", "c3"}));
    }

    void whereRemovedColumnsGo()
    {
        ViewHarness h;
        QVERIFY(h.load(viewSource(1)));
        ColumnView *view = h.view();
        QQuickItem *holder = h.named(QStringLiteral("holder"));

        // Declared: no parent afterwards, still alive.
        QPointer<QQuickItem> declared = h.column(0);
        // A column declared in the document is only detached. The QPointer would read null if the
        // view had deleted it, and the check of its parent below would then fail.
        view->removeItem(QVariant::fromValue(declared.data()));
        QCOMPARE(declared->parentItem(), nullptr);

        // Created without a parent and owned by JavaScript: deleted.
        QPointer<QObject> owned = h.evaluate(QStringLiteral("(function() { var c = columnComponent.createObject(null); view.addItem(c); return c })()"),
                                             h.root())
                                      .value<QObject *>();
        QVERIFY(owned);
        // Records the precondition of this case: being added to the view has not changed the
        // ownership, which is what makes the item eligible for deletion on removal.
        QCOMPARE(QQmlEngine::objectOwnership(owned), QQmlEngine::JavaScriptOwnership);
        QVERIFY(view->containsItem(qobject_cast<QQuickItem *>(owned.data())));
        view->pop();
        // The deletion may be deferred to the event loop, so the check retries while events are
        // processed instead of looking once.
        QTRY_VERIFY(!owned);

        // Created inside another item: back there.
        QPointer<QObject> child = h.evaluate(QStringLiteral("(function() { var c = columnComponent.createObject(holder); view.addItem(c); return c })()"),
                                             h.root())
                                      .value<QObject *>();
        QVERIFY(child);
        QCOMPARE(qobject_cast<QQuickItem *>(child.data())->parentItem(), view->contentItem());
        view->pop();
        // Delivers any pending deferred deletion now. Without this the following check of child
        // would pass even if the view had scheduled the item for deletion.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(child);
        QCOMPARE(qobject_cast<QQuickItem *>(child.data())->parentItem(), holder);

        // Made a child of the content item by other means: deleted.
        QPointer<QObject> adopted = h.evaluate(QStringLiteral("(function() { var c = columnComponent.createObject(null); c.parent = view.contentItem; return c })()"),
                                               h.root())
                                        .value<QObject *>();
        QVERIFY(adopted);
        // No addItem() was called: setting the parent to the content item is enough to make the
        // item a column. Earlier columns have all been removed, so it is the only one.
        QCOMPARE(view->count(), 1);
        view->pop();
        QTRY_VERIFY(!adopted);

        // A child given to the view itself becomes its last column.
        std::unique_ptr<QQuickItem> given(newColumn(QStringLiteral("given")));
        // The view passes the new child on to its content item, so the parent read back is
        // contentItem and not the view that was set.
        given->setParentItem(view);
        QCOMPARE(view->count(), 1);
        QCOMPARE(given->parentItem(), view->contentItem());
        view->pop();
        // The item does not return to the view it was first given to. It ends without a parent,
        // and the unique_ptr still owns it.
        QCOMPARE(given->parentItem(), nullptr);
        QCOMPARE(view->count(), 0);
    }

    void contentListsAppend()
    {
        ViewHarness h;
        QVERIFY(h.load(viewSource(1)));
        ColumnView *view = h.view();

        // contentChildren: parentless and JavaScript-owned ones are deleted
        // when removed.
        QPointer<QQuickItem> owned = newColumn(QStringLiteral("owned"));
        // Ownership is set explicitly because an object created in C++ is not owned by JavaScript
        // by itself, and only then is deletion on removal expected.
        QQmlEngine::setObjectOwnership(owned, QQmlEngine::JavaScriptOwnership);
        QQmlListReference children(view, "contentChildren");
        QVERIFY(children.append(owned.data()));
        QCOMPARE(view->count(), 2);
        QCOMPARE(children.at(1), owned.data());
        view->pop();
        QTRY_VERIFY(!owned);

        // contentData: the same once the view is complete; other objects are
        // kept with the view as their parent.
        QPointer<QQuickItem> data = newColumn(QStringLiteral("data"));
        QQmlEngine::setObjectOwnership(data, QQmlEngine::JavaScriptOwnership);
        QQmlListReference content(view, "contentData");
        // Taken before both appends, so data lands at index before and plain at before + 1. Only
        // data is an item, so the column count rises to 2, c0 and data, while the content list
        // grows by two.
        const qsizetype before = content.count();
        QVERIFY(content.append(data.data()));
        auto plain = new QObject;
        QVERIFY(content.append(plain));
        QCOMPARE(plain->parent(), view);
        QCOMPARE(content.count(), before + 2);
        QCOMPARE(content.at(before + 1), plain);
        QCOMPARE(view->count(), 2);
        view->pop();
        QTRY_VERIFY(!data);
        // The index count() is one past the last entry, and reading there must give null.
        QVERIFY(content.at(content.count()) == nullptr);
    }

    void pop_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QStringList>("left");

        // result is the name of the object pop() returns, which is the last column it removed, and
        // an empty string means it returned null. For pop(contentChildren[1]), c3 goes first and
        // then c2, so c2 is returned and c0 and c1 stay.
        const QStringList all = {"c0", "c1", "c2", "c3"};
        QTest::newRow("no argument") << "pop()" << "c3" << QStringList{"c0", "c1", "c2"};
        // undefined behaves like a missing argument and removes one column, whereas null in a
        // later row removes them all. The two must be kept apart.
        QTest::newRow("undefined") << "pop(undefined)" << "c3" << QStringList{"c0", "c1", "c2"};
        QTest::newRow("to an item") << "pop(contentChildren[1])" << "c2" << QStringList{"c0", "c1"};
        QTest::newRow("to the last item") << "pop(contentChildren[3])" << "" << all;
        QTest::newRow("to null") << "pop(null)" << "c0" << QStringList{};
        QTest::newRow("to -1") << "pop(-1)" << "c0" << QStringList{};
        // Only -1 means "remove everything". Other numbers outside the range, such as -2 and 7,
        // leave the list untouched.
        QTest::newRow("to -2") << "pop(-2)" << "" << all;
        QTest::newRow("to an index") << "pop(1)" << "c2" << QStringList{"c0", "c1"};
        QTest::newRow("to the last index") << "pop(3)" << "" << all;
        QTest::newRow("past the end") << "pop(7)" << "" << all;
        QTest::newRow("to a non-item") << "pop(Qt.createQmlObject('import QtQml; QtObject {}', view))" << "" << all;
        // An item that is no column is never reached on the way down, so every column is removed
        // and c0, the last to go, is returned.
        QTest::newRow("to an item elsewhere") << "pop(columnComponent.createObject(null))" << "c0" << QStringList{};
    }

    void pop()
    {
        QFETCH(QString, call);
        QFETCH(QString, result);
        QFETCH(QStringList, left);
        ViewHarness h;
        QVERIFY(h.load(viewSource(4)));
        QSignalSpy removed(h.view(), &ColumnView::itemRemoved);
        QObject *popped = h.evaluate(call).value<QObject *>();
        // The columns here are declared ones, which stay alive after removal, so the name of the
        // returned object can still be read.
        QCOMPARE(popped ? popped->objectName() : QString(), result);
        QCOMPARE(names(h.view()), left);
        // One itemRemoved per column that left: with c0 and c1 remaining, 4 - 2 gives two signals.
        QCOMPARE(removed.count(), 4 - int(left.size()));
    }

    void popEmpty()
    {
        ViewHarness h;
        QVERIFY(h.load(viewSource(0)));
        // An empty view returns null both for the plain call and for -1, which would otherwise
        // return the last column removed.
        QCOMPARE(h.view()->pop(), nullptr);
        QCOMPARE(h.evaluate(QStringLiteral("pop(-1)")).value<QObject *>(), nullptr);
    }

    void clear()
    {
        ViewHarness h;
        QVERIFY(h.load(viewSource(3)));
        ColumnView *view = h.view();
        view->setCurrentIndex(2);
        ListSignals spies(view);
        const qsizetype data = QQmlListReference(view, "contentData").count();
        view->clear();
        QCOMPARE(view->count(), 0);
        QCOMPARE(spies.removed.count(), 3);
        // clear() removes from the front, unlike pop(), so c0 is the first column reported.
        QCOMPARE(spies.removedItem(0)->objectName(), QStringLiteral("c0"));
        // Three columns give three itemRemoved and three countChanged signals, but
        // contentChildrenChanged is sent once more than that.
        QCOMPARE(spies.children.count(), 4);
        QCOMPARE(spies.count.count(), 3);
        QCOMPARE(view->currentIndex(), -1);
        QCOMPARE(view->currentItem(), nullptr);
        // The content data list is left as it is.
        QCOMPARE(QQmlListReference(view, "contentData").count(), data);
        // The content width is only checked after settling, because it follows from the layout and
        // not directly from the list.
        QVERIFY(h.settle());
        QCOMPARE(view->contentWidth(), 0.0);
    }

    void replaceItem_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("expectedIndex");
        QTest::addColumn<QString>("expectedItem");

        // The replacement does not inherit the current state. Replacing c2 at index 2 while it is
        // current makes c1 at index 1 current, just as removing it would.
        QTest::newRow("the current one, past the first") << 2 << 2 << 1 << "c1";
        QTest::newRow("the first while current") << 0 << 0 << -1 << "";
        // The removal at 0 and the insertion at 0 cancel out, so c2 ends at index 2 again.
        QTest::newRow("before the current one keeps the page") << 2 << 0 << 2 << "c2";
        QTest::newRow("after the current one") << 1 << 3 << 1 << "c1";
    }

    void replaceItem()
    {
        QFETCH(int, current);
        QFETCH(int, position);
        QFETCH(int, expectedIndex);
        QFETCH(QString, expectedItem);

        ViewHarness h;
        QVERIFY(h.load(viewSource(4)));
        ColumnView *view = h.view();
        view->setCurrentIndex(current);
        QQuickItem *old = h.column(position);
        ListSignals spies(view);

        std::unique_ptr<QQuickItem> replacement(newColumn(QStringLiteral("new")));
        view->replaceItem(position, replacement.get());
        QCOMPARE(h.column(position), replacement.get());
        QCOMPARE(view->count(), 4);
        QCOMPARE(old->parentItem(), nullptr);
        QVERIFY(!old->isVisible());
        QCOMPARE(spies.removed.count(), 1);
        QCOMPARE(spies.removedItem(0), old);
        QCOMPARE(spies.inserted.count(), 1);
        QCOMPARE(spies.insertedAt(0), position);
        // A replacement reports one removal and one insertion, but announces the changed list only
        // once.
        QCOMPARE(spies.children.count(), 1);
        QCOMPARE(view->currentIndex(), expectedIndex);
        QCOMPARE(currentName(view), expectedItem);
        QCOMPARE(h.attached(replacement.get())->index(), position);
        view->clear();
    }

    void replaceWithColumn()
    {
        ViewHarness h;
        QVERIFY(h.load(viewSource(3)));
        ColumnView *view = h.view();
        ListSignals spies(view);
        // The replacement is already the column at index 2. The old column c0 leaves, and c2 is
        // neither inserted nor moved, so the list shrinks to two with c1 now at position 0.
        view->replaceItem(0, h.column(2));
        QCOMPARE(names(view), (QStringList{"c1", "c2"}));
        QCOMPARE(spies.inserted.count(), 0);
        QCOMPARE(spies.children.count(), 1);
    }

    void replaceItemWarnings_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("null");
        QTest::addColumn<QString>("message");

        QTest::newRow("negative") << -1 << false << "Position -1 passed to ColumnView::replaceItem is out of range.";
        QTest::newRow("past the end") << 3 << false << "Position 3 passed to ColumnView::replaceItem is out of range.";
        // Position 1 is valid, so this row reaches the null check without the range check
        // answering first.
        QTest::newRow("null") << 1 << true << "Null item passed to ColumnView::replaceItem.";
    }

    void replaceItemWarnings()
    {
        QFETCH(int, position);
        QFETCH(bool, null);
        QFETCH(QString, message);
        ViewHarness h;
        QVERIFY(h.load(viewSource(3)));
        QSignalSpy removed(h.view(), &ColumnView::itemRemoved);
        std::unique_ptr<QQuickItem> item(newColumn(QStringLiteral("new")));
        LogCatcher log;
        h.view()->replaceItem(position, null ? nullptr : item.get());
        // The whole list is compared, so a missing message and an additional one in this category
        // both fail. The checks after it make sure a rejected call changes nothing.
        QCOMPARE(log.messages(QLatin1String(s_category)), QStringList{message});
        QCOMPARE(removed.count(), 0);
        QCOMPARE(names(h.view()), (QStringList{"c0", "c1", "c2"}));
    }

    void moveItem_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<int>("expectedIndex");
        QTest::addColumn<int>("signalCount");
        // The list's own signal: bindings on its order follow a move.
        QTest::addColumn<int>("listSignalCount");

        // to is the index the column has after the move. Moving c0 from 0 to 2 shifts c1 and c2
        // down by one, so the current c2 goes from index 2 to 1.
        QTest::newRow("over the current one") << 2 << 0 << 2 << QStringList{"c1", "c2", "c0", "c3"} << 1 << 1 << 1;
        QTest::newRow("onto the current one") << 0 << 2 << 0 << QStringList{"c2", "c0", "c1", "c3"} << 1 << 1 << 1;
        QTest::newRow("the current one") << 1 << 1 << 3 << QStringList{"c0", "c2", "c3", "c1"} << 3 << 1 << 1;
        // Moving the current column onto its own place sends one currentIndexChanged although the
        // value stays at 1, while the unchanged order sends no list signal.
        QTest::newRow("the current one in place") << 1 << 1 << 1 << QStringList{"c0", "c1", "c2", "c3"} << 1 << 1 << 0;
        QTest::newRow("elsewhere") << 0 << 2 << 3 << QStringList{"c0", "c1", "c3", "c2"} << 0 << 0 << 1;
        QTest::newRow("from out of range") << 0 << 4 << 0 << QStringList{"c0", "c1", "c2", "c3"} << 0 << 0 << 0;
        QTest::newRow("to out of range") << 0 << 0 << -1 << QStringList{"c0", "c1", "c2", "c3"} << 0 << 0 << 0;
    }

    void moveItem()
    {
        QFETCH(int, current);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, order);
        QFETCH(int, expectedIndex);
        QFETCH(int, signalCount);
        QFETCH(int, listSignalCount);

        ViewHarness h;
        QVERIFY(h.load(viewSource(4)));
        ColumnView *view = h.view();
        view->setCurrentIndex(current);
        QQuickItem *currentItem = view->currentItem();
        QSignalSpy index(view, &ColumnView::currentIndexChanged);
        QSignalSpy list(view, &ColumnView::contentChildrenChanged);
        view->moveItem(from, to);
        QCOMPARE(list.count(), listSignalCount);
        QCOMPARE(names(view), order);
        QCOMPARE(view->currentIndex(), expectedIndex);
        // A move may change the index of the current column but never which column is current, so
        // the item is compared with the one taken before the move.
        QCOMPARE(view->currentItem(), currentItem);
        QCOMPARE(index.count(), signalCount);
        // Positions are read after the layout has settled. With columns of 200 that do not fill,
        // the column at index 3 has to be at 600.
        QVERIFY(h.settle());
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(h.attached(h.column(i))->index(), i);
            QCOMPARE(h.column(i)->x(), 200.0 * i);
        }
    }

    void currentIndexWrites()
    {
        ViewHarness h;
        QVERIFY(h.load(viewSource(3)));
        ColumnView *view = h.view();
        QSignalSpy index(view, &ColumnView::currentIndexChanged);
        QSignalSpy item(view, &ColumnView::currentItemChanged);
        // The valid range for three columns is -1 to 2, with -1 clearing the current column. Both
        // -2 and 3 lie just outside and are ignored without a signal.
        view->setCurrentIndex(-2);
        view->setCurrentIndex(3);
        QCOMPARE(index.count(), 0);
        view->setCurrentIndex(1);
        QCOMPARE(view->currentItem(), h.column(1));
        QCOMPARE(index.count(), 1);
        QCOMPARE(item.count(), 1);
        // Making a column current also gives it focus.
        QVERIFY(h.column(1)->hasFocus());
        // Writing the same index again sends nothing, so the total stays at one.
        view->setCurrentIndex(1);
        QCOMPARE(index.count(), 1);
        view->setCurrentIndex(-1);
        QCOMPARE(view->currentItem(), nullptr);
        QCOMPARE(index.count(), 2);
    }

    void destroyedColumns()
    {
        ViewHarness h;
        QVERIFY(h.load(viewSource(0)));
        ColumnView *view = h.view();
        // Plain pointers are used because the test deletes each column itself while the view still
        // lists it. The view must notice the destruction without any call to removeItem().
        QQuickItem *first = newColumn(QStringLiteral("a"));
        QQuickItem *second = newColumn(QStringLiteral("b"));
        QQuickItem *third = newColumn(QStringLiteral("c"));
        view->addItem(first);
        view->addItem(second);
        view->addItem(third);
        view->setCurrentIndex(2);
        QSignalSpy count(view, &ColumnView::countChanged);

        // A column destroyed before the current one keeps the page current.
        delete first;
        QCOMPARE(view->count(), 2);
        QCOMPARE(count.count(), 1);
        QCOMPARE(view->currentIndex(), 1);
        QCOMPARE(view->currentItem(), third);
        // The current column itself is destroyed at index 1, so the previous one, b at index 0,
        // takes over, by the same rule as for a removal.
        delete third;
        QCOMPARE(view->currentIndex(), 0);
        QCOMPARE(view->currentItem(), second);
        // With the last one gone nothing is current.
        delete second;
        QCOMPARE(view->count(), 0);
        QCOMPARE(view->currentIndex(), -1);
        QCOMPARE(view->currentItem(), nullptr);
        QVERIFY(h.settle());
        QCOMPARE(view->contentWidth(), 0.0);
    }

    void reparentedColumn()
    {
        ViewHarness h;
        QVERIFY(h.load(viewSource(3)));
        ColumnView *view = h.view();
        QQuickItem *holder = h.named(QStringLiteral("holder"));
        QQuickItem *column = h.column(1);
        // Taking a column away by reparenting forgets it.
        column->setParentItem(holder);
        QCOMPARE(names(view), (QStringList{"c0", "c2"}));
        QCOMPARE(h.attached(column)->view(), nullptr);
        QVERIFY(h.settle());
        // Index 1 now belongs to c2, which has closed the gap by moving from 400 to 200.
        QCOMPARE(h.column(1)->x(), 200.0);
    }

    void viewDestroyedFirst()
    {
        ViewHarness h;
        QVERIFY(h.load(viewSource(2)));
        // Created through the fixture of the harness, so this view shares an engine with the
        // loaded one. The long scrollDuration keeps a slide running when the view is deleted.
        auto view = qobject_cast<ColumnView *>(h.fixture().create("import QtQuick\nimport org.halvex.torvane.layouts\nColumnView { width: 300; height: 200; scrollDuration: 1000 }\n"));
        QVERIFY(view);
        view->setParentItem(h.window()->contentItem());
        // Both items live on the stack, so the view must only let go of them. Deleting either one
        // would destroy an object it does not own.
        QQuickItem column;
        QQuickItem header;
        // The header is set while the column belongs to no view yet, so the view has to pick it up
        // when the column is added.
        h.attached(&column)->setGlobalHeader(&header);
        view->addItem(&column);
        QVERIFY(QQuickTest::qWaitForPolish(view));
        // The header is not a direct child of the content item: one item lies between them. That
        // item belongs to the view's side, so the header has to be released as well when the view
        // goes.
        QCOMPARE(header.parentItem()->parentItem(), view->contentItem());
        // Mid-slide, with a column and a header owned elsewhere.
        view->setCurrentIndex(0);
        delete view;
        QCOMPARE(column.parentItem(), nullptr);
        QCOMPARE(h.attached(&column)->view(), nullptr);
        QCOMPARE(header.parentItem(), nullptr);
        // The other view of the engine is untouched.
        QCOMPARE(h.view()->count(), 2);
    }

    void repeater()
    {
        ViewHarness h;
        // The Repeater sits among the children of the view but must not count as a column itself.
        // Only its delegates r0 to r2 may appear in the list.
        QVERIFY(h.load(R"(import QtQuick
import org.halvex.torvane.layouts
Item {
    width: 400; height: 300
    ListModel {
        id: pages
        ListElement { name: "r0" }
        ListElement { name: "r1" }
        ListElement { name: "r2" }
    }
    ColumnView {
        objectName: "view"
        anchors.fill: parent
        columnWidth: 100
        Repeater {
            model: pages
            delegate: Item { objectName: model.name; ColumnView.fillWidth: false }
        }
    }
}
)"));
        ColumnView *view = h.view();
        QCOMPARE(names(view), (QStringList{"r0", "r1", "r2"}));

        // Reordering the model reorders the columns.
        h.evaluate(QStringLiteral("pages.move(0, 2, 1)"), h.root());
        QCOMPARE(names(view), (QStringList{"r1", "r2", "r0"}));
        QCOMPARE(view->count(), 3);
        QVERIFY(h.settle());
        // r0 is now last, and with a column width of 100 index 2 lies at 200.
        QCOMPARE(h.column(2)->x(), 200.0);
        QCOMPARE(h.attached(h.column(2))->index(), 2);

        // Delegates removed by the model leave; popped ones do not come back.
        h.evaluate(QStringLiteral("pages.remove(0)"), h.root());
        // After the move the model starts with r1, so removing row 0 takes r1 away and leaves r2
        // and r0.
        QCOMPARE(names(view), (QStringList{"r2", "r0"}));
        // The model still has a row for r0, and its delegate stays alive without a parent item.
        // The view must not take it back into the list.
        QQuickItem *popped = view->pop();
        QCOMPARE(popped->objectName(), QStringLiteral("r0"));
        QCOMPARE(popped->parentItem(), nullptr);
        QCOMPARE(names(view), (QStringList{"r2"}));
    }
};

// Supplies main() with the application object that Qt Quick items need. The moc file has to be
// included below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestColumnViewItems)

#include "tst_columnview_items.moc"
