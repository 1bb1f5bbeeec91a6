#include "localhttpserver.h"
#include "logcatcher.h"
#include "qmlfixture.h"

#include <QNetworkProxy>
#include <QPointer>
#include <QQmlContext>
#include <QQuickItem>
#include <QTest>

#include <memory>

namespace
{
// A row of pages, a pool and an action for a page on the local server.
const QByteArray Source = R"(
import QtQuick
import org.halvex.torvane

Item {
    property alias row: row
    property alias pool: pool
    property alias action: action
    width: 400
    height: 400
    RowFixture {
        id: row
        anchors.fill: parent
    }
    PagePool {
        id: pool
    }
    PagePoolAction {
        id: action
        pagePool: pool
        pageStack: row
    }
}
)";
}

// Pages that the pool loads over the network reach the row asynchronously.
class PagePoolActionRemoteTest : public QObject
{
    Q_OBJECT

private:
    LocalHttpServer m_server{QStringLiteral(PAGES_DATA_DIR)};

    QUrl sceneUrl() const
    {
        // Beside the row fixture, which the scene names by its file.
        return QUrl::fromLocalFile(QStringLiteral(PAGES_DATA_DIR "/RemoteScene.qml"));
    }

    static QObject *member(QObject *root, const char *name)
    {
        return root->property(name).value<QObject *>();
    }

    // A pool deletes none of its pages: the scene's pool lets go of them
    // (those still shown go once their row does) before the scene and its
    // engine go away.
    static void releasePages(QObject *root)
    {
        QVERIFY(QMetaObject::invokeMethod(member(root, "pool"), "clear"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        QVERIFY(m_server.listen());
    }

    void pushedWithPropertiesOnceLoaded()
    {
        QmlFixture fixture;
        std::unique_ptr<QObject> root(fixture.create(Source, sceneUrl()));
        QVERIFY(root);
        QObject *row = member(root.get(), "row");
        QObject *action = member(root.get(), "action");
        action->setProperty("page", m_server.url(QStringLiteral("pages/PageB.qml")).toString());
        action->setProperty("initialProperties", QVariantMap{{QStringLiteral("extra"), QStringLiteral("remote")}});

        QVERIFY(QMetaObject::invokeMethod(action, "trigger"));
        // Not there yet: the component is still on its way.
        QVERIFY(!row->property("currentItem").value<QObject *>());
        QTRY_VERIFY(row->property("currentItem").value<QObject *>());
        auto page = row->property("currentItem").value<QObject *>();
        QCOMPARE(page->property("title").toString(), QStringLiteral("B"));
        QCOMPARE(page->property("extra").toString(), QStringLiteral("remote"));
        QCOMPARE(row->property("depth").toInt(), 1);
        QVERIFY(action->property("checked").toBool());
        releasePages(root.get());
    }

    // The callback arrives after its action or stack is gone, or with no page.
    void lateCallback_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("removed");
        QTest::newRow("action destroyed") << QStringLiteral("pages/PageA.qml") << QStringLiteral("action");
        QTest::newRow("stack destroyed") << QStringLiteral("pages/PageA.qml") << QStringLiteral("row");
        QTest::newRow("no page") << QStringLiteral("pages/Missing.qml") << QString();
    }

    void lateCallback()
    {
        QFETCH(QString, file);
        QFETCH(QString, removed);

        LogCatcher log;
        QmlFixture fixture;
        std::unique_ptr<QObject> root(fixture.create(Source, sceneUrl()));
        QVERIFY(root);
        QObject *row = member(root.get(), "row");
        QObject *pool = member(root.get(), "pool");
        QObject *action = member(root.get(), "action");

        // A page already in the row shows whether the late callback cleared it.
        QQmlComponent pageComponent(fixture.engine());
        pageComponent.setData("import QtQuick.Controls\nPage { title: \"kept\" }", QUrl(QStringLiteral("qrc:/test/Kept.qml")));
        std::unique_ptr<QObject> kept(pageComponent.create());
        QVERIFY(kept);
        QVERIFY(QMetaObject::invokeMethod(row, "push", Q_ARG(QVariant, QVariant::fromValue(kept.get()))));
        QCOMPARE(row->property("depth").toInt(), 1);

        action->setProperty("page", m_server.url(file).toString());
        const int requests = m_server.requests();
        QVERIFY(QMetaObject::invokeMethod(action, "trigger"));

        QPointer<QObject> rowGuard(row);
        if (removed == QLatin1String("action")) {
            delete action;
        } else if (removed == QLatin1String("row")) {
            delete row;
        }
        QTRY_VERIFY(m_server.requests() > requests);
        // The pool has the page (or has given up) once its items settle.
        if (!removed.isEmpty()) {
            QTRY_COMPARE(pool->property("items").value<QList<QQuickItem *>>().size(), 1);
        } else {
            QTRY_VERIFY(!log.messages(QStringLiteral("vesk.torvane")).isEmpty());
        }
        QCoreApplication::processEvents();

        if (rowGuard) {
            QCOMPARE(rowGuard->property("depth").toInt(), 1);
            QCOMPARE(rowGuard->property("currentItem").value<QObject *>(), kept.get());
        }
        QVERIFY2(log.messages(QStringLiteral("qml")).isEmpty(), qPrintable(log.messages(QStringLiteral("qml")).join(u'\n')));
        QVERIFY2(log.messages(QStringLiteral("js")).isEmpty(), qPrintable(log.messages(QStringLiteral("js")).join(u'\n')));
        releasePages(root.get());
    }
};

QTEST_MAIN(PagePoolActionRemoteTest)
#include "tst_pagepoolaction_remote.moc"
