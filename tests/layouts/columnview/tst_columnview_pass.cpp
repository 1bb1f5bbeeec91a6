// The layout pass keeps the columns' attached objects between passes: columns
// that change places, are replaced or destroyed get their own attached state.

#include "columnviewtest.h"

#include <columnviewattached.h>

#include <memory>

namespace
{
const QByteArray Source = R"(
import QtQuick
import org.halvex.torvane.layouts
ColumnView {
    width: 900; height: 300
    columnWidth: 200
    Item { objectName: "c0" }
    Item { objectName: "c1" }
    Item { objectName: "c2" }
}
)";
}

class tst_ColumnViewPass : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void attachedStateFollowsTheColumns()
    {
        ViewHarness h;
        QVERIFY(h.load(Source));
        ColumnView *view = h.view();
        QQuickItem *first = h.column(0);
        QQuickItem *last = h.column(2);

        view->moveItem(0, 2);
        QVERIFY(h.settle());
        QCOMPARE(h.attached(first)->index(), 2);
        QCOMPARE(h.attached(last)->index(), 1);
        QCOMPARE(first->x(), 400.0);

        // A column removed and a new one in its place: the new one's own
        // attached object gets the index, the old one is let go.
        QQuickItem *removed = view->removeItem(QVariant::fromValue(h.column(1)));
        QVERIFY(removed);
        // The view does not own its columns: the test does.
        const auto replacement = std::make_unique<QQuickItem>();
        view->insertItem(1, replacement.get());
        QVERIFY(h.settle());
        QCOMPARE(h.attached(replacement.get())->index(), 1);
        QCOMPARE(h.attached(removed)->index(), -1);
        QCOMPARE(replacement->x(), 200.0);
        QVERIFY(h.attached(replacement.get())->inViewport());
        delete removed;

        // Everything still lays out after a column is destroyed outright.
        delete h.column(0);
        QVERIFY(h.settle());
        QCOMPARE(view->count(), 2);
        QCOMPARE(h.attached(h.column(0))->index(), 0);
        QCOMPARE(h.column(0)->x(), 0.0);
        QCOMPARE(h.column(1)->x(), 200.0);
    }
};

QTEST_MAIN(tst_ColumnViewPass)
#include "tst_columnview_pass.moc"
