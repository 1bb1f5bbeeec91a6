/*
 * Exercises PagePool, which loads QML pages by URL, can keep them in a cache and reports each load
 * through signals or a callback. Each test copies the data directory to a temporary one and
 * creates Declarer.qml there, whose root object holds the pool, offers script functions and logs
 * signals and callbacks. Tests drive the pool from C++ or script, then compare the logged order
 * and check who owns a page by running the garbage collector. Pages served by a local HTTP server
 * cover asynchronous loading. Tear-down has to run from the pool to the root object, the engine
 * and finally the directory.
 */
#include "localhttpserver.h"
#include "logcatcher.h"
#include "qmlfixture.h"

#include <pagepool_p.h>

#include <QDebug>
#include <QDirIterator>
#include <QNetworkProxy>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// PagePool logs its warnings under this category; log checks use it to leave out messages from
// elsewhere.
static const QString category = QStringLiteral("vesk.torvane");

class PagePoolTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QmlFixture> m_fixture;
    // The root object of Declarer.qml. It needs the engine in m_fixture, so it must be reset
    // before the fixture.
    std::unique_ptr<QObject> m_root;
    // Borrowed from the root object's pool property. A test that destroys the pool has to set this
    // to null, because cleanup() calls clear() through it.
    PagePool *m_pool = nullptr;

    // Gives the absolute file URL within this test's own copy of the data, the form in which the
    // pool reports its URLs.
    QUrl fileUrl(const QString &relative) const
    {
        return QUrl::fromLocalFile(m_dir->filePath(relative));
    }

    // Fetches the entries logged since the last call; many tests call it just to discard what
    // their preparation logged. The script's array may arrive wrapped in a QJSValue or already as
    // a plain list, so both forms are converted.
    QStringList takeLog()
    {
        QVariant entries;
        QMetaObject::invokeMethod(m_root.get(), "takeLog", Q_RETURN_ARG(QVariant, entries));
        if (entries.metaType() == QMetaType::fromType<QJSValue>()) {
            return entries.value<QJSValue>().toVariant().toStringList();
        }
        return entries.toStringList();
    }

    // Untyped QML functions take and return their values as QVariant, so the argument and the
    // result must be passed as exactly that type for the call to match.
    QVariant call(const char *function, const QVariant &argument)
    {
        QVariant result;
        QMetaObject::invokeMethod(m_root.get(), function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, argument));
        return result;
    }

    // The collector may only schedule a QObject for deletion, so running it is not enough for a
    // QPointer to become null. DeferredDelete events are sent explicitly because processEvents()
    // alone need not deliver them here.
    void collect()
    {
        m_fixture->engine()->collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // The page that the script's callback stored last. This property is itself a script reference,
    // so tests about collection use script functions that keep no page.
    QObject *received() const
    {
        return m_root->property("received").value<QObject *>();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Remote pages come from a server on the loopback address, never through a proxy.
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    }

    void init()
    {
        // A fresh copy of the declaring file and its pages for every test, so
        // a test may rewrite a page.
        m_dir = std::make_unique<QTemporaryDir>();
        // A failing check leaves init() early with m_pool still null, which cleanup() allows for.
        QVERIFY(m_dir->isValid());
        QDirIterator files(QStringLiteral(PAGEPOOL_DATA_DIR), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString source = files.next();
            // The path below the data directory is kept, so pages/SimplePage.qml lands in pages/
            // of the copy and the relative names used in the tests still resolve.
            const QString relative = QDir(QStringLiteral(PAGEPOOL_DATA_DIR)).relativeFilePath(source);
            // QFile::copy() creates no directories, so the target's directory has to exist first.
            QDir().mkpath(QFileInfo(m_dir->filePath(relative)).path());
            QVERIFY(QFile::copy(source, m_dir->filePath(relative)));
        }

        m_fixture = std::make_unique<QmlFixture>();
        // Loading the file by its URL in the copy gives the pool a base for relative names:
        // pages/SimplePage.qml is looked up next to this Declarer.qml.
        QQmlComponent component(m_fixture->engine(), fileUrl(QStringLiteral("Declarer.qml")));
        m_root.reset(component.create());
        QVERIFY2(m_root, qPrintable(component.errorString()));
        m_pool = m_root->property("pool").value<PagePool *>();
        QVERIFY(m_pool);
    }

    void cleanup()
    {
        // The pointer is null when init() failed early or when the test has already destroyed the
        // pool.
        if (m_pool) {
            m_pool->clear();
        }
        m_pool = nullptr;
        m_root.reset();
        // Delivers deletions that clear() or the root object left pending while the engine still
        // exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_fixture.reset();
        m_dir.reset();
    }

    void cachedLoadsReuseThePage()
    {
        QQuickItem *first = m_pool->loadPage(QStringLiteral("pages/SimplePage.qml"));
        QVERIFY(first);
        QCOMPARE(first->property("tag").toString(), QStringLiteral("simple"));
        // The first load adds an entry, so items and urls are signalled before the two lastLoaded
        // signals.
        QCOMPARE(takeLog(), (QStringList{QStringLiteral("items"), QStringLiteral("urls"), QStringLiteral("lastLoadedUrl"), QStringLiteral("lastLoadedItem")}));

        // A cache hit adds no entry, so items and urls stay silent. The lastLoaded signals come
        // again even though both values are the same as before.
        QCOMPARE(m_pool->loadPage(QStringLiteral("pages/SimplePage.qml")), first);
        QCOMPARE(takeLog(), (QStringList{QStringLiteral("lastLoadedUrl"), QStringLiteral("lastLoadedItem")}));

        QCOMPARE(m_pool->items(), QList<QQuickItem *>{first});
        QCOMPARE(m_pool->urls(), QList<QUrl>{fileUrl(QStringLiteral("pages/SimplePage.qml"))});
        QCOMPARE(m_pool->lastLoadedUrl(), fileUrl(QStringLiteral("pages/SimplePage.qml")));
        QCOMPARE(m_pool->lastLoadedItem(), first);
        QCOMPARE(m_pool->urlForPage(first), fileUrl(QStringLiteral("pages/SimplePage.qml")));

        // Created in the pool's own context, owned by the pool.
        QCOMPARE(qmlContext(first)->parentContext(), qmlContext(m_pool));
        // With C++ ownership the collector must leave the page alone; the guard below proves it
        // after a real collection.
        QCOMPARE(QQmlEngine::objectOwnership(first), QQmlEngine::CppOwnership);
        QPointer<QQuickItem> guard = first;
        collect();
        QVERIFY(guard);

        // A second URL is a second entry.
        QQuickItem *other = m_pool->loadPage(QStringLiteral("pages/OtherPage.qml"));
        QVERIFY(other && other != first);
        QCOMPARE(m_pool->items().size(), 2);
        QCOMPARE(m_pool->urls().size(), 2);
        // As QML reads them.
        QCOMPARE(m_root->property("itemCount").toInt(), 2);
        QCOMPARE(m_root->property("urlCount").toInt(), 2);
        QCOMPARE(m_root->property("lastUrl").toUrl(), fileUrl(QStringLiteral("pages/OtherPage.qml")));
        // The two lists run in parallel: the page at an index belongs to the URL at the same
        // index.
        QCOMPARE(m_pool->items().indexOf(other), m_pool->urls().indexOf(fileUrl(QStringLiteral("pages/OtherPage.qml"))));
    }

    void uncachedLoadsCreateFreshPages()
    {
        m_pool->setCachePages(false);
        // The pool is still empty at this point, so only the property's own change is logged.
        QCOMPARE(takeLog(), QStringList{QStringLiteral("cachePages")});

        // The pool keeps no hold on uncached pages, so the test owns them through unique_ptr and
        // deletes them itself.
        std::unique_ptr<QQuickItem> first(m_pool->loadPage(QStringLiteral("pages/SimplePage.qml")));
        std::unique_ptr<QQuickItem> second(m_pool->loadPage(QStringLiteral("pages/SimplePage.qml")));
        QVERIFY(first && second);
        QVERIFY(first != second);
        // Two loads give two pairs of lastLoaded signals. Nothing enters the cache, so items and
        // urls are never signalled.
        QCOMPARE(takeLog(),
                 (QStringList{QStringLiteral("lastLoadedUrl"), QStringLiteral("lastLoadedItem"), QStringLiteral("lastLoadedUrl"), QStringLiteral("lastLoadedItem")}));
        QVERIFY(m_pool->items().isEmpty());
        QVERIFY(m_pool->urls().isEmpty());
        QVERIFY(!m_pool->contains(QStringLiteral("pages/SimplePage.qml")));
        QCOMPARE(m_pool->lastLoadedItem(), second.get());
        QCOMPARE(QQmlEngine::objectOwnership(first.get()), QQmlEngine::JavaScriptOwnership);

        // The component is made once and kept: a page rewritten on disk is not
        // read again while the pool holds it, even with the engine's cache cleared.
        QFile page(m_dir->filePath(QStringLiteral("pages/SimplePage.qml")));
        QVERIFY(page.open(QIODevice::WriteOnly | QIODevice::Truncate));
        page.write("import QtQuick\nItem { property string tag: \"rewritten\" }\n");
        page.close();
        // With the engine's cache emptied, the old tag can only come from the component that the
        // pool itself has kept.
        m_fixture->engine()->clearComponentCache();
        std::unique_ptr<QQuickItem> third(m_pool->loadPage(QStringLiteral("pages/SimplePage.qml")));
        QCOMPARE(third->property("tag").toString(), QStringLiteral("simple"));

        // clear() drops the kept component.
        m_pool->clear();
        // Both the pool's component and the engine's cached copy have to go before the rewritten
        // file is read.
        m_fixture->engine()->clearComponentCache();
        std::unique_ptr<QQuickItem> fourth(m_pool->loadPage(QStringLiteral("pages/SimplePage.qml")));
        QCOMPARE(fourth->property("tag").toString(), QStringLiteral("rewritten"));
    }

    void callbacks_data()
    {
        // firstLoad and secondLoad hold the complete log of each call in order, with the callback
        // as one more entry among the signals.
        QTest::addColumn<bool>("cache");
        QTest::addColumn<QStringList>("firstLoad");
        QTest::addColumn<QStringList>("secondLoad");
        const QString items = QStringLiteral("items");
        const QString urls = QStringLiteral("urls");
        const QString url = QStringLiteral("lastLoadedUrl");
        const QString item = QStringLiteral("lastLoadedItem");
        const QString callback = QStringLiteral("callback");
        // A page found in the cache reaches the callback before the signals.
        QTest::newRow("cached") << true << QStringList{items, urls, url, item, callback} << QStringList{callback, url, item};
        QTest::newRow("uncached") << false << QStringList{url, item, callback} << QStringList{url, item, callback};
    }

    void callbacks()
    {
        QFETCH(bool, cache);
        QFETCH(QStringList, firstLoad);
        QFETCH(QStringList, secondLoad);
        m_pool->setCachePages(cache);
        // Switching caching off logs cachePages, while setting it to true changes nothing.
        // Discarding the log makes both rows start from an empty one.
        takeLog();

        // With a callback the page is handed over only there; the call itself returns null even
        // though a local page is loaded at once.
        QVERIFY(call("loadWithCallback", QStringLiteral("pages/SimplePage.qml")).isNull());
        QCOMPARE(takeLog(), firstLoad);
        QPointer<QObject> first = received();
        QVERIFY(first);
        QCOMPARE(first->property("tag").toString(), QStringLiteral("simple"));
        QCOMPARE(m_pool->lastLoadedItem(), first.data());

        QVERIFY(call("loadWithCallback", QStringLiteral("pages/SimplePage.qml")).isNull());
        QCOMPARE(takeLog(), secondLoad);
        // The cached mode hands the same object to both callbacks, the uncached mode a different
        // one each time.
        QCOMPARE(received() == first.data(), cache);
        QCOMPARE(m_root->property("callbackCount").toInt(), 2);
    }

    void asynchronousLoad_data()
    {
        QTest::addColumn<bool>("cache");
        QTest::newRow("cached") << true;
        QTest::newRow("uncached") << false;
    }

    // A remote page reaches the callback once loaded, owned and recorded as
    // a page loaded synchronously in the same mode.
    void asynchronousLoad()
    {
        QFETCH(bool, cache);
        // The server's root is the pages directory, so the URL for Remote.qml has no pages/ part.
        LocalHttpServer server(m_dir->filePath(QStringLiteral("pages")));
        QVERIFY(server.listen());
        const QUrl url = server.url(QStringLiteral("Remote.qml"));
        // The URL not being local is what makes the pool load asynchronously, so this is checked
        // first.
        QVERIFY(!m_pool->isLocalUrl(url));
        m_pool->setCachePages(cache);
        takeLog();

        // This script function keeps no reference to the page it receives. With loadWithCallback
        // the received property would hold the page and spoil the collection check below.
        QVERIFY(call("loadWithForgetfulCallback", url.toString()).isNull());
        // Nothing may arrive before control returns to the event loop; the next line then waits
        // for the callback.
        QCOMPARE(m_root->property("callbackCount").toInt(), 0);
        QTRY_COMPARE(m_root->property("callbackCount").toInt(), 1);
        if (cache) {
            QCOMPARE(takeLog(), (QStringList{QStringLiteral("items"), QStringLiteral("urls"), QStringLiteral("lastLoadedUrl"), QStringLiteral("lastLoadedItem"), QStringLiteral("callback")}));
        } else {
            QCOMPARE(takeLog(), (QStringList{QStringLiteral("lastLoadedUrl"), QStringLiteral("lastLoadedItem"), QStringLiteral("callback")}));
        }
        QPointer<QQuickItem> page = m_pool->lastLoadedItem();
        QVERIFY(page);
        QCOMPARE(page->property("tag").toString(), QStringLiteral("remote"));
        QCOMPARE(m_pool->lastLoadedUrl(), url);
        QCOMPARE(QQmlEngine::objectOwnership(page), cache ? QQmlEngine::CppOwnership : QQmlEngine::JavaScriptOwnership);
        // Only the cached mode records the page under its URL. The lastLoaded properties are set
        // in both modes.
        QCOMPARE(m_pool->pageForUrl(url), cache ? page.data() : nullptr);
        QCOMPARE(m_pool->contains(url), cache);

        // Nothing in script refers to the page any more: the pool keeps a
        // cached one alive, an uncached one is the collector's.
        collect();
        // The QPointer turns null once the page is destroyed, so it must still be set exactly when
        // caching is on.
        QCOMPARE(bool(page), cache);

        // The loaded component (or page) is at hand now: the next load is synchronous.
        QVERIFY(call("loadWithForgetfulCallback", url.toString()).isNull());
        // There is no waiting here: the count must already be 2 when the call returns.
        QCOMPARE(m_root->property("callbackCount").toInt(), 2);
        if (cache) {
            QCOMPARE(m_pool->lastLoadedItem(), page.data());
        } else {
            QVERIFY(m_pool->lastLoadedItem());
        }
    }

    void asynchronousWithoutCallback()
    {
        LocalHttpServer server(m_dir->filePath(QStringLiteral("pages")));
        QVERIFY(server.listen());
        LogCatcher log;
        takeLog();
        // A remote page cannot be returned at once, and without a callback there is nobody to hand
        // it to later, so the result is null and the pool's state stays untouched.
        QVERIFY(!m_pool->loadPage(server.url(QStringLiteral("Remote.qml")).toString()));
        // That nothing happens cannot be waited for as a condition, so a fixed time gives a load
        // the chance to show up in the log or the pool.
        QTest::qWait(200);
        QCOMPARE(log.all(category).size(), 0);
        QCOMPARE(takeLog(), QStringList());
        QVERIFY(m_pool->items().isEmpty());
        QVERIFY(m_pool->lastLoadedUrl().isEmpty());
        QVERIFY(!m_pool->lastLoadedItem());
    }

    void asynchronousError()
    {
        LocalHttpServer server(m_dir->filePath(QStringLiteral("pages")));
        QVERIFY(server.listen());
        const QUrl url = server.url(QStringLiteral("Missing.qml"));
        LogCatcher log;
        takeLog();
        QVERIFY(call("loadWithCallback", url.toString()).isNull());
        // The failure is known only after the server has answered, so the warning is polled for.
        // It must name the URL that was asked for.
        QTRY_COMPARE(log.messages(category).size(), 1);
        QVERIFY2(log.messages(category).constFirst().contains(url.toString()), qPrintable(log.messages(category).constFirst()));
        // Leaves time for a late callback or signal before checking that none came.
        QTest::qWait(50);
        QCOMPARE(m_root->property("callbackCount").toInt(), 0);
        QCOMPARE(takeLog(), QStringList());
        QVERIFY(m_pool->items().isEmpty());
    }

    void relativeNames()
    {
        const QString name = QStringLiteral("pages/SimplePage.qml");
        const QUrl absolute = fileUrl(name);
        QCOMPARE(m_pool->resolvedUrl(name), absolute);
        // Dot segments are removed, so different spellings of a path lead to the same cache entry.
        QCOMPARE(m_pool->resolvedUrl(QStringLiteral("pages/../pages/SimplePage.qml")), absolute);
        QCOMPARE(m_pool->resolvedUrl(absolute.toString()), absolute);
        // A name that already has a scheme is taken as it is and not resolved against the
        // declaring file.
        QCOMPARE(m_pool->resolvedUrl(QStringLiteral("qrc:/elsewhere/Page.qml")), QUrl(QStringLiteral("qrc:/elsewhere/Page.qml")));
        QCOMPARE(m_pool->resolvedUrl(QStringLiteral("https://example.org/Page.qml")), QUrl(QStringLiteral("https://example.org/Page.qml")));

        QVERIFY(!m_pool->contains(name));
        // A relative QUrl is resolved just like a relative string, so lookups work with either
        // form before and after the load.
        QVERIFY(!m_pool->pageForUrl(QUrl(name)));
        QQuickItem *page = m_pool->loadPage(name);
        QVERIFY(page);
        QCOMPARE(m_pool->lastLoadedUrl(), absolute);

        QCOMPARE(m_pool->pageForUrl(QUrl(name)), page);
        QCOMPARE(m_pool->pageForUrl(absolute), page);
        QVERIFY(m_pool->contains(name));
        // contains() takes a string, a URL or the page itself in its variant, and a relative URL
        // is resolved first.
        QVERIFY(m_pool->contains(QVariant::fromValue(QUrl(name))));
        QVERIFY(m_pool->contains(absolute.toString()));
        QVERIFY(m_pool->contains(QVariant::fromValue(page)));
        QVERIFY(!m_pool->contains(QStringLiteral("pages/OtherPage.qml")));

        // An item that never went through the pool must be told apart from a page: it is not
        // contained and its URL is empty.
        QQuickItem stranger;
        QVERIFY(!m_pool->contains(QVariant::fromValue(&stranger)));
        QVERIFY(m_pool->urlForPage(&stranger).isEmpty());
        QVERIFY(!m_pool->contains(42));
        QVERIFY(!m_pool->contains(QVariant()));
        // The pool is a QObject but not an item, so it cannot match a page. The number and the
        // invalid variant above are turned down in the same way.
        QVERIFY(!m_pool->contains(QVariant::fromValue(static_cast<QObject *>(m_pool))));
    }

    void isLocalUrl_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<bool>("local");
        QTest::newRow("qrc") << QUrl(QStringLiteral("qrc:/pages/Page.qml")) << true;
        QTest::newRow("file") << QUrl::fromLocalFile(QStringLiteral("/tmp/Page.qml")) << true;
        // A URL without a scheme counts as local. Among the rows with a scheme, only qrc and file
        // do.
        QTest::newRow("relative") << QUrl(QStringLiteral("pages/Page.qml")) << true;
        QTest::newRow("http") << QUrl(QStringLiteral("http://example.org/Page.qml")) << false;
        QTest::newRow("https") << QUrl(QStringLiteral("https://example.org/Page.qml")) << false;
        QTest::newRow("assets") << QUrl(QStringLiteral("assets:/pages/Page.qml")) << false;
    }

    void isLocalUrl()
    {
        QFETCH(QUrl, url);
        QFETCH(bool, local);
        QCOMPARE(m_pool->isLocalUrl(url), local);
    }

    void deletePage_data()
    {
        // The number is an index into the forms array in deletePage(), so the rows and that array
        // must keep the same order.
        QTest::addColumn<int>("form");
        QTest::newRow("item") << 0;
        QTest::newRow("relative name") << 1;
        QTest::newRow("url value") << 2;
    }

    void deletePage()
    {
        QFETCH(int, form);
        QPointer<QQuickItem> page = m_pool->loadPage(QStringLiteral("pages/SimplePage.qml"));
        QVERIFY(page);
        takeLog();

        const QVariant forms[] = {QVariant::fromValue(page.data()), QStringLiteral("pages/SimplePage.qml"), QVariant::fromValue(fileUrl(QStringLiteral("pages/SimplePage.qml")))};
        m_pool->deletePage(forms[form]);
        // Removing the entry changes the two lists only. No lastLoaded signal comes, even though
        // the deleted page was the last one loaded.
        QCOMPARE(takeLog(), (QStringList{QStringLiteral("items"), QStringLiteral("urls")}));
        QVERIFY(m_pool->items().isEmpty());
        QVERIFY(!m_pool->contains(QStringLiteral("pages/SimplePage.qml")));
        // The last loaded URL stays as it was.
        QCOMPARE(m_pool->lastLoadedUrl(), fileUrl(QStringLiteral("pages/SimplePage.qml")));
        // The pool has dropped the page already, but the object may still await its deferred
        // deletion, which is delivered here before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!page);

        // The next load makes a new page.
        QQuickItem *again = m_pool->loadPage(QStringLiteral("pages/SimplePage.qml"));
        QVERIFY(again);
        QCOMPARE(m_pool->items(), QList<QQuickItem *>{again});
    }

    void deletePageOutsideThePool()
    {
        QPointer<QQuickItem> page = m_pool->loadPage(QStringLiteral("pages/SimplePage.qml"));
        takeLog();
        // Each of the following values matches no cached page: an item from elsewhere, a page that
        // was never loaded, an empty name, a number and an invalid variant. None may disturb the
        // cached one.
        QQuickItem stranger;
        m_pool->deletePage(QVariant::fromValue(&stranger));
        m_pool->deletePage(QStringLiteral("pages/OtherPage.qml"));
        m_pool->deletePage(QString());
        m_pool->deletePage(42);
        m_pool->deletePage(QVariant());
        QCOMPARE(takeLog(), QStringList());
        QCOMPARE(m_pool->items(), QList<QQuickItem *>{page.data()});
        // Without this a deletion scheduled by mistake would still be pending and the check below
        // would pass.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(page);
    }

    // clear() deletes pages shown nowhere; a page still shown is left to
    // whoever shows it and becomes the collector's once it is no longer shown.
    // The page is shown in an item that script never sees, so nothing but the
    // page's own ownership keeps it from the collector.
    void clearKeepsShownPagesAlive()
    {
        QQuickItem host;
        // loadAndForget returns only whether a page came back, so script keeps no reference that
        // would save it from the collector.
        QVERIFY(call("loadAndForget", QStringLiteral("pages/SimplePage.qml")).toBool());
        QPointer<QQuickItem> hidden = m_pool->lastLoadedItem();
        QVERIFY(call("loadAndForget", QStringLiteral("pages/OtherPage.qml")).toBool());
        QPointer<QQuickItem> shown = m_pool->lastLoadedItem();
        QVERIFY(hidden && shown);
        // Having a parent item is what makes a page count as shown; the hidden page has none.
        shown->setParentItem(&host);
        takeLog();

        m_pool->clear();
        // The lastLoaded properties are reset before the lists are emptied, and all four changes
        // are signalled.
        QCOMPARE(takeLog(), (QStringList{QStringLiteral("lastLoadedUrl"), QStringLiteral("lastLoadedItem"), QStringLiteral("items"), QStringLiteral("urls")}));
        QVERIFY(m_pool->lastLoadedUrl().isEmpty());
        QVERIFY(!m_pool->lastLoadedItem());
        QVERIFY(m_pool->items().isEmpty());
        QVERIFY(m_pool->urls().isEmpty());

        collect();
        collect();
        QVERIFY(!hidden);
        QVERIFY(shown);
        QCOMPARE(shown->parentItem(), &host);

        // Without its parent item the page has nothing left that keeps it, so one collection is
        // enough to remove it.
        shown->setParentItem(nullptr);
        collect();
        QVERIFY(!shown);
    }

    void clearedPageKeptByScript()
    {
        QQuickItem host;
        QVERIFY(call("loadAndForget", QStringLiteral("pages/OtherPage.qml")).toBool());
        QPointer<QQuickItem> shown = m_pool->lastLoadedItem();
        shown->setParentItem(&host);
        m_pool->clear();
        // The page is handed to script only after clear(), so from here on this reference can keep
        // it once the parent item is gone.
        m_root->setProperty("held", QVariant::fromValue(static_cast<QObject *>(shown.data())));

        shown->setParentItem(nullptr);
        collect();
        QVERIFY(shown);

        // Drops the last reference to the page, and the next collection takes it.
        m_root->setProperty("held", QVariant::fromValue(static_cast<QObject *>(nullptr)));
        collect();
        QVERIFY(!shown);
    }

    void switchingCachePages()
    {
        QQuickItem *cached = m_pool->loadPage(QStringLiteral("pages/SimplePage.qml"));
        takeLog();

        // Caching is on by default, so this changes nothing: there is no signal and the cached
        // page is not thrown away.
        m_pool->setCachePages(true);
        QCOMPARE(takeLog(), QStringList());

        // Switching caching off clears nothing: the cached page is still found.
        m_pool->setCachePages(false);
        QCOMPARE(takeLog(), QStringList{QStringLiteral("cachePages")});
        QCOMPARE(m_pool->loadPage(QStringLiteral("pages/SimplePage.qml")), cached);
        QCOMPARE(m_pool->items(), QList<QQuickItem *>{cached});
        takeLog();

        // Switching it on empties the pool first.
        m_pool->setCachePages(true);
        QCOMPARE(takeLog(),
                 (QStringList{QStringLiteral("lastLoadedUrl"),
                              QStringLiteral("lastLoadedItem"),
                              QStringLiteral("items"),
                              QStringLiteral("urls"),
                              QStringLiteral("cachePages")}));
        QVERIFY(m_pool->items().isEmpty());
        QVERIFY(m_pool->cachePages());
    }

    void failures_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("componentErrors");
        QTest::addColumn<bool>("cache");
        // Three kinds of failure in two modes give six rows. The componentErrors column tells
        // whether the warning carries the component's errors or the fixed text about non-items.
        for (const bool cache : {true, false}) {
            const char *mode = cache ? "cached" : "uncached";
            QTest::addRow("error in the file, %s", mode) << QStringLiteral("pages/Broken.qml") << true << cache;
            QTest::addRow("missing file, %s", mode) << QStringLiteral("pages/Missing.qml") << true << cache;
            QTest::addRow("not an item, %s", mode) << QStringLiteral("pages/NotAnItem.qml") << false << cache;
        }
    }

    void failures()
    {
        QFETCH(QString, page);
        QFETCH(bool, componentErrors);
        QFETCH(bool, cache);
        QString expected = QStringLiteral("Storing Non-QQuickItem in PagePool not supported");
        if (componentErrors) {
            // Compiling the same file separately yields the very errors the pool should report.
            // They contain paths in the temporary directory, so they cannot be written down as a
            // constant.
            QQmlComponent component(m_fixture->engine(), fileUrl(page));
            QVERIFY(component.isError());
            expected.clear();
            QDebug(&expected) << component.errors();
        }

        m_pool->setCachePages(cache);
        // A good page goes in first so that the failed load has a state it could damage; the
        // checks below compare against it.
        QQuickItem *before = m_pool->loadPage(QStringLiteral("pages/SimplePage.qml"));
        // A cached page belongs to the pool and must not be deleted here, while an uncached one is
        // the test's to free.
        std::unique_ptr<QQuickItem> uncached(cache ? nullptr : before);
        takeLog();
        LogCatcher log;
        QVERIFY(!m_pool->loadPage(page));
        QCOMPARE(log.messages(category).size(), 1);
        // QDebug may leave a space at the end of its text, so both sides are trimmed.
        QCOMPARE(log.messages(category).constFirst().trimmed(), expected.trimmed());
        // The pool is as it was.
        QCOMPARE(takeLog(), QStringList());
        QCOMPARE(m_pool->items().size(), cache ? 1 : 0);
        QCOMPARE(m_pool->lastLoadedUrl(), fileUrl(QStringLiteral("pages/SimplePage.qml")));
        QCOMPARE(m_pool->lastLoadedItem(), before);
        QVERIFY(!m_pool->contains(page));

        // And a callback is not called.
        QVERIFY(call("loadWithCallback", page).isNull());
        // The page is local and would be loaded within the call, so the count can be checked
        // without waiting.
        QCOMPARE(m_root->property("callbackCount").toInt(), 0);
    }

    void initialProperties()
    {
        const QVariantMap properties{{QStringLiteral("tag"), QStringLiteral("custom")}, {QStringLiteral("number"), 7}};
        QQuickItem *page = m_pool->loadPageWithProperties(QStringLiteral("pages/SimplePage.qml"), properties);
        QVERIFY(page);
        QCOMPARE(page->property("tag").toString(), QStringLiteral("custom"));
        QCOMPARE(page->property("number").toInt(), 7);

        // A cached page is returned as it is; the properties only apply at creation.
        QCOMPARE(m_pool->loadPageWithProperties(QStringLiteral("pages/SimplePage.qml"), {{QStringLiteral("number"), 9}}), page);
        QCOMPARE(page->property("number").toInt(), 7);

        // Empties the cache so that the call from script creates a new page, the only case in
        // which its properties take effect.
        m_pool->clear();
        QVariant fromScript;
        QMetaObject::invokeMethod(m_root.get(), "loadWithNumber", Q_RETURN_ARG(QVariant, fromScript),
                                  Q_ARG(QVariant, QStringLiteral("pages/SimplePage.qml")), Q_ARG(QVariant, 11));
        QObject *scripted = fromScript.value<QObject *>();
        QVERIFY(scripted);
        QCOMPARE(scripted->property("tag").toString(), QStringLiteral("from script"));
        QCOMPARE(scripted->property("number").toInt(), 11);
    }

    // A kept component still makes pages after one creation failed.
    void keptComponentSurvivesFailedCreation()
    {
        m_pool->setCachePages(false);
        std::unique_ptr<QQuickItem> first(m_pool->loadPage(QStringLiteral("pages/SimplePage.qml")));
        QVERIFY(first);
        {
            LogCatcher log;
            // A property that the page does not have makes the creation fail: the result is null
            // and one warning is logged, although the component itself is intact.
            std::unique_ptr<QQuickItem> failed(m_pool->loadPageWithProperties(QStringLiteral("pages/SimplePage.qml"), {{QStringLiteral("noSuchProperty"), 1}}));
            QVERIFY(!failed);
            QCOMPARE(log.messages(category).size(), 1);
        }
        // The failed attempt must leave the kept component usable, with nothing of its properties
        // carried over.
        std::unique_ptr<QQuickItem> second(m_pool->loadPage(QStringLiteral("pages/SimplePage.qml")));
        QVERIFY(second);
        QCOMPARE(second->property("tag").toString(), QStringLiteral("simple"));
    }

    void withoutEngine()
    {
        // A pool created directly in C++ has no QML context, and so neither an engine nor a base
        // URL for relative names.
        PagePool pool;
        LogCatcher log;
        QVERIFY(!pool.loadPage(QStringLiteral("pages/SimplePage.qml")));
        QCOMPARE(log.messages(category), QStringList{QStringLiteral("PagePool cannot load \"pages/SimplePage.qml\" without a QML engine")});
        // Without a base the name comes back as a relative URL, which still counts as local.
        QCOMPARE(pool.resolvedUrl(QStringLiteral("pages/SimplePage.qml")), QUrl(QStringLiteral("pages/SimplePage.qml")));
        QVERIFY(pool.isLocalUrl(pool.resolvedUrl(QStringLiteral("pages/SimplePage.qml"))));
    }

    // Destroying the pool deletes the cached pages nothing else holds; the
    // pages the application placed, and the uncached pages that belong to
    // the script engine, stay.
    void destroyingThePoolDeletesItsUnplacedPages()
    {
        QPointer<QQuickItem> unplaced = m_pool->loadPage(QStringLiteral("pages/SimplePage.qml"));
        QPointer<QQuickItem> placed = m_pool->loadPage(QStringLiteral("pages/OtherPage.qml"));
        QVERIFY(unplaced && placed);
        QCOMPARE(QQmlEngine::objectOwnership(unplaced), QQmlEngine::CppOwnership);
        // The root object of Declarer.qml is an item, so it can take the page as a child and
        // thereby count as the place where it is shown.
        auto *holder = qobject_cast<QQuickItem *>(m_root.get());
        QVERIFY(holder);
        placed->setParentItem(holder);
        m_pool->setCachePages(false);
        // The script engine's, and the collector's once nothing references it.
        QPointer<QQuickItem> uncached = m_pool->loadPage(QStringLiteral("pages/OtherPage.qml"));
        QVERIFY(uncached);

        delete m_pool;
        // Keeps cleanup() from calling clear() on the destroyed pool.
        m_pool = nullptr;
        // Gone at once: the pool may go with its engine, when nothing deferred runs any more.
        QVERIFY(!unplaced);
        QVERIFY(placed);
        QCOMPARE(placed->property("tag").toString(), QStringLiteral("other"));
        QVERIFY(uncached);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(placed);

        // The placed page now belongs to the script engine: once it is no longer
        // shown and nothing references it, the collector takes it.
        placed->setParentItem(nullptr);
        QCOMPARE(QQmlEngine::objectOwnership(placed), QQmlEngine::JavaScriptOwnership);
        // The comma expression runs a collection on each poll and then looks at the pointer, so
        // the page may take more than one round to go, up to five seconds.
        QTRY_VERIFY_WITH_TIMEOUT((collect(), !placed), 5000);
    }

    // A pool that goes with its engine takes its unplaced pages along; the
    // sanitizer build reports any page left behind.
    void poolGoesWithItsEngine()
    {
        QPointer<QQuickItem> page = m_pool->loadPage(QStringLiteral("pages/SimplePage.qml"));
        QVERIFY(page);
        // The pool is destroyed along with the root object below, so the pointer is dropped first
        // and cleanup() finds null.
        m_pool = nullptr;
        m_root.reset();
        m_fixture.reset();
        // No deferred deletions are delivered in between, so the page must have gone with the pool
        // or the engine itself.
        QVERIFY(!page);
    }

    // A cached page destroyed by someone else drops out of the pool.
    void cachedPageDestroyedElsewhere()
    {
        QQuickItem *page = m_pool->loadPage(QStringLiteral("pages/SimplePage.qml"));
        takeLog();
        // The pool has to notice the destruction by itself and drop the entry at once, or its
        // lists would keep a dangling pointer.
        delete page;
        QCOMPARE(takeLog(), (QStringList{QStringLiteral("items"), QStringLiteral("urls")}));
        QVERIFY(m_pool->items().isEmpty());
        QVERIFY(!m_pool->pageForUrl(QUrl(QStringLiteral("pages/SimplePage.qml"))));
        // The last loaded item turns null as well, but the log above shows that no lastLoadedItem
        // signal goes with it.
        QVERIFY(!m_pool->lastLoadedItem());
        QQuickItem *again = m_pool->loadPage(QStringLiteral("pages/SimplePage.qml"));
        QVERIFY(again);
        QCOMPARE(m_pool->items(), QList<QQuickItem *>{again});
    }
};

QTEST_MAIN(PagePoolTest)
#include "tst_pagepool.moc"
