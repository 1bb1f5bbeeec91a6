/*
 * Checks which value wins for each side of a Padding item, the content geometry and implicit size
 * that follow, and the exact order of the change signals. One test loads QML and waits for polish
 * in a window; the others build the item with completedPadding() and, where geometry matters, call
 * updatePolish() themselves. Signal tests attach a SignalRecorder over PaddingSignals once the
 * starting state is set, so the log holds only what the tested calls emit.
 */
#include "padding.h"
#include "qmlfixture.h"
#include "signalrecorder.h"

#include <QQmlParserStatus>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQuickTest/quicktest.h>
#include <functional>

namespace
{
// A signal missing here goes unnoticed by the tests. The order of the names has no effect on the
// log, and each must be a signal without parameters, as the recorder looks it up with empty
// parentheses.
const QStringList PaddingSignals{
    QStringLiteral("contentItemChanged"),
    QStringLiteral("paddingChanged"),
    QStringLiteral("horizontalPaddingChanged"),
    QStringLiteral("verticalPaddingChanged"),
    QStringLiteral("leftPaddingChanged"),
    QStringLiteral("topPaddingChanged"),
    QStringLiteral("rightPaddingChanged"),
    QStringLiteral("bottomPaddingChanged"),
    QStringLiteral("availableHeightChanged"),
    QStringLiteral("availableWidthChanged"),
    QStringLiteral("implicitContentWidthChanged"),
    QStringLiteral("implicitContentHeightChanged"),
};

// Lets a test run the polish step as Qt Quick would before a frame.
class TestablePadding : public Padding
{
public:
    using Padding::updatePolish;
};

using Operation = std::function<void(Padding *)>;
}

// Lets the test table carry a std::function in its columns. It has to stand outside the unnamed
// namespace, because the macro specialises a template of the global one.
Q_DECLARE_METATYPE(Operation)

class TestPadding : public QObject
{
    Q_OBJECT

private:
    static std::unique_ptr<TestablePadding> completedPadding()
    {
        auto padding = std::make_unique<TestablePadding>();
        // Stands in for the QML engine, which makes these calls around the loading of an object.
        static_cast<QQmlParserStatus *>(padding.get())->classBegin();
        static_cast<QQmlParserStatus *>(padding.get())->componentComplete();
        return padding;
    }

private Q_SLOTS:
    void precedenceAndGeometry()
    {
        QmlFixture qml;
        std::unique_ptr<QObject> root(qml.create(R"(
import QtQuick
import org.halvex.torvane.layouts

Padding {
    width: 200
    height: 100
    padding: 10
    leftPadding: 20
    contentItem: Item { implicitWidth: 100; implicitHeight: 50 }
}
)"));
        QVERIFY(root);
        auto padding = qobject_cast<Padding *>(root.get());
        // The side's own value beats the general one. The other three sides have none and fall
        // back to 10.
        QCOMPARE(padding->leftPadding(), 20.0);
        QCOMPARE(padding->topPadding(), 10.0);
        QCOMPARE(padding->rightPadding(), 10.0);
        QCOMPARE(padding->bottomPadding(), 10.0);
        // The group value comes from the general padding; the explicit left side does not affect
        // it.
        QCOMPARE(padding->horizontalPadding(), 10.0);
        // Laid out on completion, before any frame.
        QCOMPARE(padding->implicitWidth(), 130.0);
        // Implicit size is padding plus content: 20 + 100 + 10 = 130 wide and 10 + 50 + 10 = 70
        // high.
        QCOMPARE(padding->implicitHeight(), 70.0);
        QQuickItem *content = padding->contentItem();
        QCOMPARE(content->position(), QPointF(20, 10));
        // The content fills what the paddings leave: 200 - 20 - 10 = 170 by 100 - 10 - 10 = 80,
        // whatever its own implicit size.
        QCOMPARE(content->size(), QSizeF(170, 80));
        QCOMPARE(padding->availableWidth(), 170.0);
        QCOMPARE(padding->availableHeight(), 80.0);

        // Later changes are followed at the next polish.
        std::unique_ptr<QQuickWindow> window(showInWindow(root.get(), 300, 300));
        QVERIFY(window);
        content->setImplicitWidth(140);
        QVERIFY(QQuickTest::qWaitForPolish(padding));
        // 20 + 140 + 10 = 170. The item's explicit width of 200 stays as it is.
        QCOMPARE(padding->implicitWidth(), 170.0);
        // The group value ranks between the side and the general padding: left keeps its 20 and
        // right drops from 10 to 4, so the content is 200 - 20 - 4 = 176 wide.
        padding->setHorizontalPadding(4);
        QVERIFY(QQuickTest::qWaitForPolish(padding));
        QCOMPARE(content->position(), QPointF(20, 10));
        QCOMPARE(content->size(), QSizeF(176, 80));
        padding->setSize(QSizeF(300, 50));
        QVERIFY(QQuickTest::qWaitForPolish(padding));
        // 300 - 20 - 4 = 276 and 50 - 10 - 10 = 30.
        QCOMPARE(content->size(), QSizeF(276, 30));

        // Invisible content still counts and is still placed.
        content->setVisible(false);
        QVERIFY(QQuickTest::qWaitForPolish(padding));
        // This differs from HeaderFooterLayout, whose tests expect hidden content to count as
        // nothing.
        QCOMPARE(padding->implicitHeight(), 70.0);
        // Destroys the items before the window, which would otherwise go first as the later local.
        root.reset();
    }

    void changeSignals_data()
    {
        QTest::addColumn<Operation>("prepare");
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QStringList>("expected");

        // For rows that start from a fresh item. The row data must have the column's exact type,
        // which is why the other lambdas are wrapped in Operation(...).
        const Operation nothing = [](Padding *) {};
        // The full sequence: the property's own signal, the sides from left to bottom, the two
        // groups, then the available width and height.
        QTest::newRow("padding on a fresh item")
            << nothing << Operation([](Padding *p) { p->setPadding(8); })
            << QStringList{QStringLiteral("paddingChanged"),      QStringLiteral("leftPaddingChanged"),       QStringLiteral("topPaddingChanged"),
                           QStringLiteral("rightPaddingChanged"), QStringLiteral("bottomPaddingChanged"),     QStringLiteral("horizontalPaddingChanged"),
                           QStringLiteral("verticalPaddingChanged"), QStringLiteral("availableWidthChanged"), QStringLiteral("availableHeightChanged")};
        // The horizontal sides go from 4 back to the general 10. The general value and the
        // vertical sides don't change, so they stay silent.
        QTest::newRow("reset horizontal padding")
            << Operation([](Padding *p) {
                   p->setPadding(10);
                   p->setHorizontalPadding(4);
               })
            << Operation([](Padding *p) { p->resetHorizontalPadding(); })
            << QStringList{QStringLiteral("leftPaddingChanged"), QStringLiteral("rightPaddingChanged"), QStringLiteral("horizontalPaddingChanged"),
                           QStringLiteral("availableWidthChanged")};
        // The effective value is 0 before and after, so nothing is emitted, though the side now
        // counts as explicit, as the next row shows.
        QTest::newRow("left padding equal to the effective value") << nothing << Operation([](Padding *p) { p->setLeftPadding(0); }) << QStringList{};
        // The explicit 0 holds the left side, so leftPaddingChanged is absent. The horizontal
        // group has no value of its own and goes from 0 to 6, so its signal still comes.
        QTest::newRow("padding after an explicit left padding")
            << Operation([](Padding *p) { p->setLeftPadding(0); }) << Operation([](Padding *p) { p->setPadding(6); })
            << QStringList{QStringLiteral("paddingChanged"),        QStringLiteral("topPaddingChanged"),        QStringLiteral("rightPaddingChanged"),
                           QStringLiteral("bottomPaddingChanged"),  QStringLiteral("horizontalPaddingChanged"), QStringLiteral("verticalPaddingChanged"),
                           QStringLiteral("availableWidthChanged"), QStringLiteral("availableHeightChanged")};
        QTest::newRow("reset padding at 0") << nothing << Operation([](Padding *p) { p->resetPadding(); }) << QStringList{};
        // Going back from 6 to 0 emits the same sequence as setting the padding did.
        QTest::newRow("reset padding from 6")
            << Operation([](Padding *p) { p->setPadding(6); }) << Operation([](Padding *p) { p->resetPadding(); })
            << QStringList{QStringLiteral("paddingChanged"),      QStringLiteral("leftPaddingChanged"),       QStringLiteral("topPaddingChanged"),
                           QStringLiteral("rightPaddingChanged"), QStringLiteral("bottomPaddingChanged"),     QStringLiteral("horizontalPaddingChanged"),
                           QStringLiteral("verticalPaddingChanged"), QStringLiteral("availableWidthChanged"), QStringLiteral("availableHeightChanged")};
        // Both sides have their own value, so the 9 reaches neither of them, and not even the
        // group's signal is expected.
        QTest::newRow("horizontal padding under explicit sides")
            << Operation([](Padding *p) {
                   p->setLeftPadding(3);
                   p->setRightPadding(3);
               })
            << Operation([](Padding *p) { p->setHorizontalPadding(9); }) << QStringList{};
        QTest::newRow("one side never emits the group signal")
            << nothing << Operation([](Padding *p) { p->setTopPadding(5); })
            << QStringList{QStringLiteral("topPaddingChanged"), QStringLiteral("availableHeightChanged")};
        QTest::newRow("vertical padding")
            << nothing << Operation([](Padding *p) { p->setVerticalPadding(2); })
            << QStringList{QStringLiteral("topPaddingChanged"), QStringLiteral("bottomPaddingChanged"), QStringLiteral("verticalPaddingChanged"),
                           QStringLiteral("availableHeightChanged")};
        // The first write happens in the preparation, outside the recorder's view; the repeat is
        // silent.
        QTest::newRow("same side value again") << Operation([](Padding *p) { p->setBottomPadding(7); })
                                               << Operation([](Padding *p) { p->setBottomPadding(7); }) << QStringList{};
        // Only the width is set, yet both available size signals are expected, width first.
        QTest::newRow("size change") << nothing << Operation([](Padding *p) { p->setWidth(50); })
                                     << QStringList{QStringLiteral("availableWidthChanged"), QStringLiteral("availableHeightChanged")};
    }

    void changeSignals()
    {
        QFETCH(Operation, prepare);
        QFETCH(Operation, operation);
        QFETCH(QStringList, expected);

        auto padding = completedPadding();
        prepare(padding.get());
        // Must come between the two steps: attached earlier, it would also log the signals of the
        // preparation.
        SignalRecorder recorder(padding.get(), PaddingSignals);
        operation(padding.get());
        QCOMPARE(recorder.log(), expected);
        QCOMPARE(recorder.spiedCount(), expected.size());
    }

    void explicitVersusImplicit()
    {
        auto padding = completedPadding();
        padding->setPadding(10);
        padding->setHorizontalPadding(4);
        // Both horizontal sides take the group's 4, while top and bottom have only the general 10
        // to use.
        QCOMPARE(padding->leftPadding(), 4.0);
        QCOMPARE(padding->rightPadding(), 4.0);
        QCOMPARE(padding->topPadding(), 10.0);
        QCOMPARE(padding->bottomPadding(), 10.0);

        // An explicit zero stays put when the general padding changes.
        padding->setLeftPadding(0);
        // Three levels at once: left keeps its explicit 0, right its 4 from the group, and only
        // the vertical sides move to 12.
        padding->setPadding(12);
        QCOMPARE(padding->leftPadding(), 0.0);
        QCOMPARE(padding->rightPadding(), 4.0);
        padding->resetHorizontalPadding();
        // With the group value gone, right falls back to 12. Left stays at 0 until its own reset
        // below.
        QCOMPARE(padding->rightPadding(), 12.0);
        QCOMPARE(padding->horizontalPadding(), 12.0);
        padding->resetLeftPadding();
        QCOMPARE(padding->leftPadding(), 12.0);

        // Paddings wider than the item give a negative available width, passed on as is.
        auto content = std::make_unique<QQuickItem>();
        padding->setContentItem(content.get());
        padding->setSize(QSizeF(20, 30));
        padding->updatePolish();
        // 20 - 12 - 12 = -4, and 30 - 12 - 12 = 6 for the height. The content receives the same
        // figures, with no clamping to zero.
        QCOMPARE(padding->availableWidth(), -4.0);
        QCOMPARE(padding->availableHeight(), 6.0);
        QCOMPARE(content->position(), QPointF(12, 12));
        QCOMPARE(content->width(), -4.0);
        QCOMPARE(content->height(), 6.0);

        // Without content the implicit size is that of the paddings.
        padding->setContentItem(nullptr);
        padding->updatePolish();
        // Twice 12 in each direction.
        QCOMPARE(padding->implicitWidth(), 24.0);
        QCOMPARE(padding->implicitHeight(), 24.0);
    }

    void contentItem()
    {
        auto padding = completedPadding();
        auto first = std::make_unique<QQuickItem>();
        auto second = std::make_unique<QQuickItem>();
        first->setImplicitWidth(30);
        first->setImplicitHeight(40);
        SignalRecorder recorder(padding.get(), PaddingSignals);

        padding->setContentItem(first.get());
        // Taking the item changes the implicit content size from nothing to 30 x 40, hence two
        // more signals after the item's own. No polish is needed for them.
        QCOMPARE(recorder.log(), (QStringList{QStringLiteral("contentItemChanged"), QStringLiteral("implicitContentWidthChanged"),
                                              QStringLiteral("implicitContentHeightChanged")}));
        QCOMPARE(first->parentItem(), padding.get());
        QCOMPARE(padding->implicitContentWidth(), 30.0);
        recorder.clear();
        padding->setContentItem(first.get());
        QCOMPARE(recorder.log(), QStringList());

        first->setImplicitWidth(35);
        // A change in the content's implicit width is passed on at once, and only for that
        // dimension.
        QCOMPARE(recorder.log(), QStringList{QStringLiteral("implicitContentWidthChanged")});

        recorder.clear();
        // The second item has no implicit size, so both dimensions change, from 35 and 40 to 0.
        padding->setContentItem(second.get());
        QCOMPARE(first->parentItem(), nullptr);
        QCOMPARE(second->parentItem(), padding.get());
        QCOMPARE(padding->implicitContentWidth(), 0.0);
        // The replaced item is no longer followed: its new width must not add a fourth entry to
        // the log below.
        first->setImplicitWidth(80);
        QCOMPARE(recorder.log(), (QStringList{QStringLiteral("contentItemChanged"), QStringLiteral("implicitContentWidthChanged"),
                                              QStringLiteral("implicitContentHeightChanged")}));
        QCOMPARE(recorder.spiedCount(), 3);

        // A destroyed content item reads as null.
        second.reset();
        // The item was destroyed from outside, without a call to setContentItem(), and its
        // implicit size counts as 0 again.
        QCOMPARE(padding->contentItem(), nullptr);
        QCOMPARE(padding->implicitContentWidth(), 0.0);
    }
};

QTEST_MAIN(TestPadding)

#include "tst_padding.moc"
