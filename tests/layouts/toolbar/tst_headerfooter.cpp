/*
 * Checks where HeaderFooterLayout puts a header, a content item and a footer, which implicit size
 * it reports, and when a change takes effect. Tests built on makeLayout() stay outside a window
 * and run each pass with forceLayout(); the others load QML, and one of them shows it in a window
 * to follow real polish events. Parts made by part() are owned by the tests, which detach those
 * still in use at the end, while both the parts and the layout exist.
 */
#include "headerfooterlayout.h"
#include "qmlfixture.h"
#include "signalrecorder.h"

#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQuickTest/quicktest.h>

class TestHeaderFooter : public QObject
{
    Q_OBJECT

private:
    // A completed layout, 200 x 300, not in a window: passes run only when asked.
    std::unique_ptr<HeaderFooterLayout> makeLayout()
    {
        auto layout = std::make_unique<HeaderFooterLayout>();
        // The QML engine makes these two calls for an object it loads. A layout made with new
        // needs them by hand, in this order, to count as completed.
        static_cast<QQmlParserStatus *>(layout.get())->classBegin();
        static_cast<QQmlParserStatus *>(layout.get())->componentComplete();
        layout->setSize(QSizeF(200, 300));
        // Uses up the pass caused by the new size, so a test starts with nothing pending.
        layout->forceLayout();
        return layout;
    }

    // Only the implicit size is set. The actual width and height of a plain item follow it until
    // they are set explicitly.
    static std::unique_ptr<QQuickItem> part(qreal implicitWidth, qreal implicitHeight)
    {
        auto item = std::make_unique<QQuickItem>();
        item->setImplicitWidth(implicitWidth);
        item->setImplicitHeight(implicitHeight);
        return item;
    }

private Q_SLOTS:
    void stacking_data()
    {
        QTest::addColumn<bool>("headerVisible");
        QTest::addColumn<bool>("footerVisible");
        QTest::addColumn<qreal>("contentY");
        QTest::addColumn<qreal>("contentHeight");
        QTest::addColumn<qreal>("implicitHeight");

        // The layout is 300 high, the header 40, the footer 50 and the content's implicit height
        // 100. With both bars the content gets 300 - 40 - 50 = 210 and the implicit height is 40 +
        // 100 + 50 = 190. An invisible bar drops out of both sums: without the header the content
        // starts at 0, is 300 - 50 = 250 high, and the implicit height is 150.
        QTest::newRow("header and footer") << true << true << 40.0 << 210.0 << 190.0;
        QTest::newRow("invisible header") << false << true << 0.0 << 250.0 << 150.0;
        QTest::newRow("invisible footer") << true << false << 40.0 << 260.0 << 140.0;
        QTest::newRow("neither") << false << false << 0.0 << 300.0 << 100.0;
    }

    void stacking()
    {
        QFETCH(bool, headerVisible);
        QFETCH(bool, footerVisible);
        QFETCH(qreal, contentY);
        QFETCH(qreal, contentHeight);
        QFETCH(qreal, implicitHeight);

        auto layout = makeLayout();
        auto header = part(120, 40);
        auto content = part(150, 100);
        auto footer = part(80, 50);
        // The explicit heights equal the implicit ones, so the figures in the table hold for the
        // placing as well as for the implicit size.
        header->setHeight(40);
        footer->setHeight(50);
        header->setVisible(headerVisible);
        footer->setVisible(footerVisible);
        layout->setHeader(header.get());
        layout->setContentItem(content.get());
        layout->setFooter(footer.get());
        // Without a window no polish comes, so the new parts are laid out only by this call.
        layout->forceLayout();

        // Checked in every row: even an invisible header is stretched to the full width and put at
        // the top.
        QCOMPARE(header->width(), 200.0);
        QCOMPARE(header->y(), 0.0);
        // An invisible footer is still moved to the bottom.
        QCOMPARE(footer->y(), 250.0);
        QCOMPARE(footer->width(), 200.0);
        QCOMPARE(content->y(), contentY);
        QCOMPARE(content->width(), 200.0);
        QCOMPARE(content->height(), contentHeight);
        QCOMPARE(layout->implicitHeight(), implicitHeight);
        // The implicit width is that of the widest visible part. The content's 150 wins in all
        // four rows, as neither 120 nor 80 exceeds it.
        const qreal implicitWidth = std::max({headerVisible ? 120.0 : 0.0, 150.0, footerVisible ? 80.0 : 0.0});
        QCOMPARE(layout->implicitWidth(), implicitWidth);
        layout->setHeader(nullptr);
        layout->setContentItem(nullptr);
        layout->setFooter(nullptr);
    }

    void implicitSizeOfContentAlone()
    {
        auto layout = makeLayout();
        auto content = part(150, 100);
        layout->setContentItem(content.get());
        layout->forceLayout();
        QCOMPARE(layout->implicitWidth(), 150.0);
        QCOMPARE(layout->implicitHeight(), 100.0);

        // Hidden content adds nothing to the implicit size, just like a hidden header or footer.
        content->setVisible(false);
        layout->forceLayout();
        QCOMPARE(layout->implicitWidth(), 0.0);
        QCOMPARE(layout->implicitHeight(), 0.0);
        layout->setContentItem(nullptr);
    }

    void partsAndStacking()
    {
        auto layout = makeLayout();
        auto header = part(10, 10);
        auto footer = part(10, 10);
        auto raised = part(10, 10);
        // A z set beforehand, to tell apart the default 0, which becomes 1 in a header or footer,
        // from a chosen value, which is kept.
        raised->setZ(5);

        QSignalSpy headerSpy(layout.get(), &HeaderFooterLayout::headerChanged);
        layout->setHeader(header.get());
        QCOMPARE(headerSpy.count(), 1);
        QCOMPARE(header->parentItem(), layout.get());
        QCOMPARE(header->z(), 1.0);
        // Setting the same item again is no change, so the count stays at 1.
        layout->setHeader(header.get());
        QCOMPARE(headerSpy.count(), 1);

        layout->setFooter(footer.get());
        QCOMPARE(footer->z(), 1.0);

        // A content item keeps its z.
        auto content = part(10, 10);
        layout->setContentItem(content.get());
        QCOMPARE(content->z(), 0.0);

        // Replacing the header detaches the old one and stops following it.
        layout->setHeader(raised.get());
        QCOMPARE(raised->z(), 5.0);
        // The old header is only detached, not deleted: the test still owns it and changes it
        // further down.
        QCOMPARE(header->parentItem(), nullptr);
        QCOMPARE(headerSpy.count(), 2);
        layout->forceLayout();
        // A pass would move the content back below the header.
        content->setY(123);
        // These changes to the detached header must not mark the layout as needing a pass. If they
        // did, forceLayout() would move the content and the 123 would be lost.
        header->setImplicitHeight(500);
        header->setVisible(false);
        layout->forceLayout();
        QCOMPARE(content->y(), 123.0);
        raised->setImplicitHeight(30);
        layout->forceLayout();
        // The new header is followed: the content starts below its 30, and the implicit height is
        // 30 + 10 + 10 = 50.
        QCOMPARE(content->y(), 30.0);
        QCOMPARE(layout->implicitHeight(), 50.0);

        // A destroyed part is left out.
        footer.reset();
        // Destroying the item is enough for the layout to forget it, with no call to setFooter().
        // The implicit height then drops to 30 + 10 = 40.
        QCOMPARE(layout->footer(), nullptr);
        layout->forceLayout();
        QCOMPARE(layout->implicitHeight(), 40.0);
        layout->setHeader(nullptr);
        layout->setContentItem(nullptr);
    }

    void controlsPosition()
    {
        QmlFixture qml;
        std::unique_ptr<QObject> root(qml.create(R"(
import QtQuick
import QtQuick.Controls
import org.halvex.torvane.layouts

HeaderFooterLayout {
    width: 200
    height: 300
    property Item plain: Item { property int position: 7 }
    header: ToolBar { position: ToolBar.Footer }
    footer: ToolBar { position: ToolBar.Header }
    property TabBar tabs: TabBar {}
    property DialogButtonBox buttons: DialogButtonBox { position: DialogButtonBox.Header }
}
)"));
        QVERIFY(root);
        auto layout = qobject_cast<HeaderFooterLayout *>(root.get());
        // The QML source asks for the opposite position on both tool bars, so 0 for the header and
        // 1 for the footer can only come from the layout.
        QCOMPARE(layout->header()->property("position").toInt(), 0);
        QCOMPARE(layout->footer()->property("position").toInt(), 1);

        auto tabs = root->property("tabs").value<QQuickItem *>();
        layout->setFooter(tabs);
        QCOMPARE(tabs->property("position").toInt(), 1);
        // The source sets the position to Header because a DialogButtonBox starts out as a footer;
        // otherwise the check could not show a write by the layout.
        auto buttons = root->property("buttons").value<QQuickItem *>();
        layout->setFooter(buttons);
        QCOMPARE(buttons->property("position").toInt(), 1);

        // A plain item keeps its properties.
        auto plain = root->property("plain").value<QQuickItem *>();
        // plain has a property of the same name but is none of the control types, so its 7 must
        // survive.
        layout->setHeader(plain);
        QCOMPARE(plain->property("position").toInt(), 7);
    }

    void passesAndForceLayout()
    {
        QmlFixture qml;
        std::unique_ptr<QObject> root(qml.create(R"(
import QtQuick
import org.halvex.torvane.layouts

Item {
    width: 200
    height: 300
    property alias layout: layout
    property alias header: headerItem
    property alias content: contentItem
    HeaderFooterLayout {
        id: layout
        anchors.fill: parent
        header: Item { id: headerItem; implicitWidth: 50; implicitHeight: 40; height: implicitHeight }
        contentItem: Item { id: contentItem; implicitWidth: 60; implicitHeight: 70 }
    }
}
)"));
        QVERIFY(root);
        auto layout = root->property("layout").value<HeaderFooterLayout *>();
        auto header = root->property("header").value<QQuickItem *>();
        auto content = root->property("content").value<QQuickItem *>();

        // Laid out on completion, before any frame.
        QCOMPARE(content->y(), 40.0);
        // The content gets what the header leaves, 300 - 40 = 260, and the implicit height is 40 +
        // 70 = 110.
        QCOMPARE(content->height(), 260.0);
        QCOMPARE(layout->implicitHeight(), 110.0);

        std::unique_ptr<QQuickWindow> window(showInWindow(root.get(), 200, 300));
        QVERIFY(window);
        // Lets the first polish pass, so that a polish found scheduled below is due to the
        // header's change.
        QVERIFY(QQuickTest::qWaitForPolish(layout));

        // A change is laid out at the next polish, or at once when forced.
        header->setImplicitHeight(60);
        QVERIFY(QQuickTest::qIsPolishScheduled(layout));
        // The old position still holds: the change has only scheduled a pass, not run one.
        QCOMPARE(content->y(), 40.0);
        layout->forceLayout();
        QCOMPARE(content->y(), 60.0);
        // 300 - 60 = 240 for the content, and 60 + 70 = 130 for the implicit height.
        QCOMPARE(content->height(), 240.0);
        QCOMPARE(layout->implicitHeight(), 130.0);

        // Nothing pending: forcing again changes nothing.
        content->setY(3);
        // Moving the content by hand does not request a pass, so the forced call leaves the 3
        // alone.
        layout->forceLayout();
        QCOMPARE(content->y(), 3.0);

        // The layout's own size change is followed at the next polish.
        root->setProperty("height", 400);
        // The layout fills the root and grows with it to 400. The pass also undoes the manual 3,
        // and the content becomes 400 - 60 = 340 high.
        QVERIFY(QQuickTest::qWaitForPolish(layout));
        QCOMPARE(content->y(), 60.0);
        QCOMPARE(content->height(), 340.0);

        header->setVisible(false);
        QVERIFY(QQuickTest::qWaitForPolish(layout));
        QCOMPARE(content->y(), 0.0);
        QCOMPARE(content->height(), 400.0);
        // The window is declared after the root and would be destroyed first. Resetting here
        // destroys the items while the window still exists.
        root.reset();
    }

    void changeSignalOrder()
    {
        auto layout = makeLayout();
        // Created after makeLayout(), so signals from building the layout are not recorded.
        SignalRecorder recorder(layout.get(), {QStringLiteral("headerChanged"), QStringLiteral("contentItemChanged"), QStringLiteral("footerChanged"),
                                               QStringLiteral("implicitWidthChanged"), QStringLiteral("implicitHeightChanged")});
        auto header = part(30, 20);
        auto content = part(40, 50);
        layout->setHeader(header.get());
        // The footer is already null, so this write must not add footerChanged to the log.
        layout->setFooter(nullptr);
        layout->setContentItem(content.get());
        // The part signals come from the setters at once, the implicit size signals only from this
        // pass, width before height. The size goes from nothing to 40 x 70: the wider of 30 and
        // 40, and 20 + 50.
        layout->forceLayout();
        const QStringList expected{QStringLiteral("headerChanged"), QStringLiteral("contentItemChanged"), QStringLiteral("implicitWidthChanged"),
                                   QStringLiteral("implicitHeightChanged")};
        QCOMPARE(recorder.log(), expected);
        QCOMPARE(recorder.spiedCount(), expected.size());
        layout->setHeader(nullptr);
        layout->setContentItem(nullptr);
    }
};

QTEST_MAIN(TestHeaderFooter)

#include "tst_headerfooter.moc"
