/*
 * Drives back and forward navigation of an application item's page row, by direct calls and by key
 * presses, and checks where the row ends up, how many pages were asked and whether the engine was
 * told to quit. setUp() builds the scene for a test, with the phone or desktop setting and a
 * number of pages; the focus test builds a scene of its own. The pages count their back requests
 * in properties of the root item, which the tests read afterwards. cleanup() drops everything, so
 * counters and settings start afresh for each table row.
 */
#include "logcatcher.h"
#include "qmlfixture.h"

#include <settings.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using Torvane::Platform::Settings;

namespace
{
// Pages that count their back requests and accept them on demand.
const QByteArray Source = R"(
import QtQuick
import org.halvex.torvane

ApplicationItem {
    id: app
    width: 400
    height: 300
    property int backRequests: 0
    property int layerBackRequests: 0
    property bool acceptBack: false
    property Component pageComponent: Page {
        onBackRequested: event => {
            app.backRequests++;
            event.accepted = app.acceptBack;
        }
    }
    property Component layerComponent: Page {
        onBackRequested: event => app.layerBackRequests++
    }
    function pushPages(count) {
        for (let i = 0; i < count; ++i) {
            pageStack.push(pageComponent);
        }
    }
    function pushLayer() {
        pageStack.layers.push(layerComponent);
    }
}
)";

// Gives null when the type is not registered, which setUp() reports as a failure.
Settings *settingsOf(QQmlEngine *engine)
{
    const int id = qmlTypeId("org.halvex.torvane.platform", 2, 0, "Settings");
    return id < 0 ? nullptr : engine->singletonInstance<Settings *>(id);
}
}

// Back and forward navigation of the application item's page row.
class ApplicationItemBackTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QmlFixture> m_fixture;
    std::unique_ptr<QObject> m_app;
    std::unique_ptr<QQuickWindow> m_window;

    QObject *pageStack() const
    {
        return m_app->property("pageStack").value<QObject *>();
    }

    // An empty row has index -1.
    int currentIndex() const
    {
        return pageStack()->property("currentIndex").toInt();
    }

    // The depth is 1 with no layer pushed and 2 after pushLayer().
    int layerDepth() const
    {
        return pageStack()->property("layers").value<QObject *>()->property("depth").toInt();
    }

    // Returns false at the first step that fails. QVERIFY would leave only this function and let
    // the test run on, so callers wrap the call in QVERIFY instead. The pages are pushed last,
    // with the setting applied and the window up, and the last one pushed becomes current.
    bool setUp(bool mobile, int pages, bool layer = false)
    {
        m_fixture = std::make_unique<QmlFixture>();
        // The module must be imported before its Settings singleton exists.
        m_app.reset(m_fixture->create(Source));
        if (!m_app) {
            return false;
        }
        Settings *settings = settingsOf(m_fixture->engine());
        if (!settings) {
            return false;
        }
        settings->setIsMobile(mobile);
        m_window.reset(showInWindow(m_app.get(), 400, 300));
        if (!m_window) {
            return false;
        }
        QMetaObject::invokeMethod(m_app.get(), "pushPages", Q_ARG(QVariant, pages));
        if (layer) {
            QMetaObject::invokeMethod(m_app.get(), "pushLayer");
        }
        return true;
    }

private Q_SLOTS:
    void cleanup()
    {
        // Resetting an empty pointer does nothing, so this also works after setUp() stopped
        // halfway. The fixture goes last because the scene runs in its engine.
        m_window.reset();
        m_app.reset();
        m_fixture.reset();
    }

    void goBack_data()
    {
        QTest::addColumn<bool>("mobile");
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("layer");
        QTest::addColumn<int>("quits");
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("index");

        // With one page the row is at index 0 and has nowhere to go back to: a phone quits once
        // and the page is not asked.
        QTest::newRow("phone, first page") << true << 1 << false << false << 1 << 0 << 0;
        QTest::newRow("phone, empty row") << true << 0 << false << false << 1 << 0 << -1;
        // Two pages start at index 1. The page is asked once and does not accept the event, so the
        // row moves to 0; in the next row it accepts and the index stays 1.
        QTest::newRow("phone, second page") << true << 2 << false << false << 0 << 1 << 0;
        QTest::newRow("phone, second page keeps it") << true << 2 << true << false << 0 << 1 << 1;
        QTest::newRow("desktop, first page") << false << 1 << false << false << 0 << 0 << 0;
        QTest::newRow("desktop, second page") << false << 2 << false << false << 0 << 1 << 0;
        // The layer takes the request, so the count for ordinary pages stays 0 and the phone does
        // not quit although its first page is current.
        QTest::newRow("phone, layer") << true << 1 << false << true << 0 << 0 << 0;
        QTest::newRow("phone, layer over two pages") << true << 2 << false << true << 0 << 0 << 1;
    }

    void goBack()
    {
        QFETCH(bool, mobile);
        QFETCH(int, pages);
        QFETCH(bool, accept);
        QFETCH(bool, layer);
        QFETCH(int, quits);
        QFETCH(int, requests);
        QFETCH(int, index);

        QVERIFY(setUp(mobile, pages, layer));
        m_app->setProperty("acceptBack", accept);
        QCOMPARE(layerDepth(), layer ? 2 : 1);
        // Qt.quit() in QML arrives as this engine signal, so quitting can be counted.
        QSignalSpy quit(m_fixture->engine(), &QQmlEngine::quit);

        // This checks that the method exists and could be called; the outcome is checked below.
        QVERIFY(QMetaObject::invokeMethod(pageStack(), "goBack"));

        QCOMPARE(quit.count(), quits);
        QCOMPARE(m_app->property("backRequests").toInt(), requests);
        QCOMPARE(currentIndex(), index);
        if (layer) {
            // The layer was asked first, then went; nothing under it moved.
            QCOMPARE(m_app->property("layerBackRequests").toInt(), 1);
            QTRY_COMPARE(layerDepth(), 1);
        }
    }

    void goForward()
    {
        QVERIFY(setUp(false, 3));
        // Pushing three pages leaves index 2 current, so the start has to be set by hand.
        pageStack()->setProperty("currentIndex", 0);
        QVERIFY(QMetaObject::invokeMethod(pageStack(), "goForward"));
        QCOMPARE(currentIndex(), 1);
        pageStack()->setProperty("currentIndex", 2);
        // Going forward from the last page changes nothing.
        QVERIFY(QMetaObject::invokeMethod(pageStack(), "goForward"));
        QCOMPARE(currentIndex(), 2);
    }

    // One key press or shortcut activation is one step, and goes through the
    // item's own navigation: on a phone's first page it quits, once.
    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("quits");

        // The columns after the key and modifiers read: start at 2, end at 1, one page asked, no
        // quit.
        QTest::newRow("Back key") << int(Qt::Key_Back) << int(Qt::NoModifier) << 2 << 1 << 1 << 0;
        QTest::newRow("Alt+Left") << int(Qt::Key_Left) << int(Qt::AltModifier) << 2 << 1 << 1 << 0;
        // Going forward from 0 to 1 asks no page, so the request count stays 0.
        QTest::newRow("Alt+Right") << int(Qt::Key_Right) << int(Qt::AltModifier) << 0 << 1 << 0 << 0;
        QTest::newRow("Back key, first page") << int(Qt::Key_Back) << int(Qt::NoModifier) << 0 << 0 << 0 << 1;
        QTest::newRow("Alt+Left, first page") << int(Qt::Key_Left) << int(Qt::AltModifier) << 0 << 0 << 0 << 1;
    }

    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, start);
        QFETCH(int, index);
        QFETCH(int, requests);
        QFETCH(int, quits);

        // Created before the scene so that messages logged while it loads are caught too.
        LogCatcher log;
        QVERIFY(setUp(true, 3));
        // Shortcuts are matched in the active window, so a key sent earlier could go unanswered.
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        pageStack()->setProperty("currentIndex", start);
        QSignalSpy quit(m_fixture->engine(), &QQmlEngine::quit);

        QTest::keyClick(m_window.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        QCOMPARE(currentIndex(), index);
        QCOMPARE(m_app->property("backRequests").toInt(), requests);
        QCOMPARE(quit.count(), quits);
        // No two shortcuts fight over one sequence.
        for (const auto &message : log.all()) {
            // Leaving out the first letter matches both "Ambiguous" and "ambiguous", as the search
            // is case-sensitive.
            QVERIFY2(!message.text.contains(QLatin1String("mbiguous")), qPrintable(message.text));
        }
    }

    void completionFocusesCurrentPage()
    {
        // The application item is nested so that a Binding beside it can supply the initial page
        // during loading, which setUp() with its fixed scene cannot do.
        const QByteArray source = R"(
import QtQuick
import org.halvex.torvane
Item {
    width: 400
    height: 300
    property alias app: app
    ApplicationItem {
        id: app
        anchors.fill: parent
    }
    Page {
        id: first
    }
    // Set before the item completes.
    Binding {
        target: app.pageStack
        property: "initialPage"
        value: first
    }
}
)";
        m_fixture = std::make_unique<QmlFixture>();
        m_app.reset(m_fixture->create(source));
        QVERIFY(m_app);
        m_window.reset(showInWindow(m_app.get(), 400, 300));
        QVERIFY(m_window);
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        auto app = m_app->property("app").value<QObject *>();
        auto page = app->property("pageStack").value<QObject *>()->property("currentItem").value<QQuickItem *>();
        QVERIFY(page);
        // Active focus also needs an active window, hence the wait above. Nothing here sets focus
        // by hand, so the item must have passed it to the page itself.
        QTRY_VERIFY(page->hasActiveFocus());
    }
};

QTEST_MAIN(ApplicationItemBackTest)
#include "tst_applicationitem_back.moc"
