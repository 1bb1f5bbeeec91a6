// The accessibility press of the navigation tab button, through the accessible
// interface an assistive tool would use.

#include <qmlfixture.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

// Both rows make the same press on a tab button shown in a window and differ only in whether the
// button's action property is set.
class TabButtonAccessibilityTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pressAction_data()
    {
        QTest::addColumn<bool>("withAction");

        QTest::newRow("with an action") << true;
        QTest::newRow("without an action") << false;
    }

    void pressAction()
    {
        QFETCH(bool, withAction);

        QmlFixture qml;
        // tabAction is an extra property of this snippet and is not bound to the button's action,
        // so the Action object exists in both rows and can be watched even where it is never
        // assigned.
        std::unique_ptr<QObject> root(qml.create("import QtQuick\nimport org.halvex.torvane\n"
                                                 "NavigationTabButton {\n"
                                                 "    property Action tabAction: Action { text: \"Music\" }\n"
                                                 "    text: \"Music\"\n"
                                                 "}\n"));
        QVERIFY(root);
        auto item = qobject_cast<QQuickItem *>(root.get());
        if (withAction) {
            QObject *action = root->property("tabAction").value<QObject *>();
            QVERIFY(action);
            QVERIFY(root->setProperty("action", QVariant::fromValue(action)));
        }
        std::unique_ptr<QQuickWindow> window(showInWindow(item, 200, 100));
        QVERIFY(window);

        QSignalSpy clicked(root.get(), SIGNAL(clicked()));
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item);
        QVERIFY(accessible);
        QAccessibleActionInterface *actions = accessible->actionInterface();
        QVERIFY(actions);
        QObject *action = root->property("tabAction").value<QObject *>();
        // Watches the same tabAction in both rows. In the row that skipped the assignment above,
        // the press has no link to it, so the count must stay 0.
        QSignalSpy triggered(action, SIGNAL(triggered(QObject *)));
        // The counts are compared straight after this call without running the event loop, so the
        // press has to take effect synchronously.
        actions->doAction(QAccessibleActionInterface::pressAction());

        QCOMPARE(triggered.count(), withAction ? 1 : 0);
        if (!withAction) {
            // Nothing to trigger: no click and no check either.
            QCOMPARE(clicked.count(), 0);
            QCOMPARE(root->property("checked").toBool(), false);
        }
        // Takes the item out of the window's scene before the locals are destroyed in reverse
        // order, the window first and then root, which owns the item.
        item->setParentItem(nullptr);
    }
};

QTEST_MAIN(TabButtonAccessibilityTest)

#include "tst_tabbuttonaccessibility.moc"
