// Downloads of http and https sources from servers on 127.0.0.1: placeholder,
// success, failures shown as the fallback, redirects and cancellation.

#include "httptestserver.h"
#include "icontestsupport.h"
#include "recordingnetworkaccessmanager.h"

#include <icon.h>
#include <qmlfixture.h>

#include <QBuffer>
#include <QFile>
#include <QNetworkProxy>
#include <QPointer>
#include <QQmlNetworkAccessManagerFactory>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace IconTest;

// Points an icon at two servers run by the test, one plain and one with TLS, and checks the
// painted colour, the icon's status and the requests counted on both ends. initTestCase() starts
// the servers and sets their routes once, so their request counts run on from test to test; init()
// gives each test a new window and a new engine, with the test object as its network factory. An
// icon asks for its picture when it is polished, so setting a source is followed by a grabbed
// frame or by waiting in the event loop.
Q_DECLARE_METATYPE(Icon::Status)

namespace
{
const QColor Green(0, 200, 0);

QByteArray png(const QSize &size, const QColor &color)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    solidImage(size, color).save(&buffer, "PNG");
    return bytes;
}

HttpTestServer::Reply image(const QColor &color)
{
    return HttpTestServer::Reply{200, png(QSize(16, 16), color), "image/png", {}, false};
}

HttpTestServer::Reply redirect(const QByteArray &location, int status = 302)
{
    return HttpTestServer::Reply{status, QByteArray(), "text/plain", location, false};
}
}

// Also the engine's network access factory, so that each test sees the
// requests its icon makes.
class tst_IconNetwork : public QObject, public QQmlNetworkAccessManagerFactory
{
    Q_OBJECT

public:
    QNetworkAccessManager *create(QObject *parent) override;

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void placeholderUntilDownloaded();
    void downloads_data();
    void downloads();
    void slowReplyCancelledBySourceChange();

private:
    Icon *newIcon();

    QTemporaryDir m_dir;
    std::unique_ptr<HttpTestServer> m_http;
    std::unique_ptr<HttpTestServer> m_https;
    std::unique_ptr<QmlFixture> m_fixture;
    QQuickWindow *m_window = nullptr;
    // Clears itself when the manager is deleted, so tests verify it before use, which also proves
    // that the engine called create().
    QPointer<RecordingNetworkAccessManager> m_manager;
};

QNetworkAccessManager *tst_IconNetwork::create(QObject *parent)
{
    auto manager = new RecordingNetworkAccessManager(parent);
    m_manager = manager;
    return manager;
}

void tst_IconNetwork::initTestCase()
{
    QVERIFY(m_dir.isValid());
    installTestTheme(m_dir.path());
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);

    QFile certificateFile(QStringLiteral(":/icontest/localhost.crt"));
    QFile keyFile(QStringLiteral(":/icontest/localhost.key"));
    QVERIFY(certificateFile.open(QIODevice::ReadOnly));
    QVERIFY(keyFile.open(QIODevice::ReadOnly));
    const QSslCertificate certificate(certificateFile.readAll(), QSsl::Pem);
    const QSslKey key(keyFile.readAll(), QSsl::Rsa, QSsl::Pem);
    QVERIFY(!certificate.isNull());
    QVERIFY(!key.isNull());
    // The client trusts the test certificate, and nothing is proxied.
    QSslConfiguration client = QSslConfiguration::defaultConfiguration();
    client.addCaCertificate(certificate);
    QSslConfiguration::setDefaultConfiguration(client);

    m_http = std::make_unique<HttpTestServer>();
    m_https = std::make_unique<HttpTestServer>(certificate, key);
    // Listening comes before the routes, because the absolute redirects below carry addresses
    // taken from m_http->url().
    QVERIFY(m_http->listen());
    QVERIFY(m_https->listen());

    m_http->route(QStringLiteral("/good.png"), image(Green));
    m_http->route(QStringLiteral("/picture"), image(Green));
    // Answers 200, so the transfer itself succeeds and the failure comes only when the body is
    // read as a picture.
    m_http->route(QStringLiteral("/page.png"), HttpTestServer::Reply{200, "<html><body>Hello</body></html>", "text/html", {}, false});
    HttpTestServer::Reply held = image(Green);
    // The server keeps this reply back until release() names its path, so a test can look at the
    // icon in Loading without a race. Two paths keep the two tests apart.
    held.held = true;
    m_http->route(QStringLiteral("/held.png"), held);
    m_http->route(QStringLiteral("/slow.png"), held);
    // /hop/n takes n + 1 redirects to reach /hop-end.png; the first is relative.
    for (int n = 0; n <= 8; ++n) {
        // Resolved against /hop/0, ../hop-end.png gives /hop-end.png. From /hop/2 the way is
        // /hop/1, /hop/0, /hop-end.png: three redirects.
        const QByteArray next = n == 0 ? QByteArray("../hop-end.png") : "/hop/" + QByteArray::number(n - 1);
        m_http->route(QStringLiteral("/hop/%1").arg(n), redirect(next));
    }
    m_http->route(QStringLiteral("/hop-end.png"), image(Green));
    m_http->route(QStringLiteral("/self"), redirect("/self"));
    m_http->route(QStringLiteral("/absolute"), redirect(m_http->url(QStringLiteral("/good.png")).toEncoded(), 301));
    // Points at the test-red picture of the installed test theme: an icon that followed it would
    // turn red instead of showing the fallback.
    m_http->route(QStringLiteral("/to-file"), redirect("file://" + QFile::encodeName(m_dir.path()) + "/torvanetest/48x48/apps/test-red.png"));
    // A good picture, so the fallback expected for /downgrade cannot come from a missing target.
    m_http->route(QStringLiteral("/downgraded.png"), image(Green));

    m_https->route(QStringLiteral("/good.png"), image(Green));
    m_https->route(QStringLiteral("/same-scheme"), redirect("/good.png"));
    m_https->route(QStringLiteral("/downgrade"), redirect(m_http->url(QStringLiteral("/downgraded.png")).toEncoded()));
}

void tst_IconNetwork::init()
{
    m_fixture = std::make_unique<QmlFixture>();
    // Set before any icon needs the network, since the engine keeps the manager it gets on first
    // use. A new engine per test means the recorded requests start from none.
    m_fixture->engine()->setNetworkAccessManagerFactory(this);
    m_window = createWindow();
    QVERIFY(m_window);
}

void tst_IconNetwork::cleanup()
{
    // The icons are children of the window's content item, so this deletes them while the engine
    // that made them still exists.
    delete m_window;
    m_window = nullptr;
    m_fixture.reset();
}

Icon *tst_IconNetwork::newIcon()
{
    Icon *icon = createIcon(*m_fixture, m_window->contentItem(), "x: 10; y: 10");
    if (icon) {
        icon->setParent(m_window->contentItem());
    }
    return icon;
}

void tst_IconNetwork::placeholderUntilDownloaded()
{
    Icon *icon = newIcon();
    QVERIFY(icon);
    QSignalSpy requested(m_http.get(), &HttpTestServer::requested);
    icon->setSource(m_http->url(QStringLiteral("/held.png")));
    QImage frame = m_window->grabWindow();
    QCOMPARE(icon->status(), Icon::Loading);
    // The frame's polish asked for the download.
    QVERIFY(m_manager);
    QCOMPARE(m_manager->requested(), QList<QUrl>{m_http->url(QStringLiteral("/held.png"))});
    ICON_COMPARE_COLOR(centerPixel(frame, icon), Placeholder);
    // The manager has recorded the request already, but it reaches the server only once the event
    // loop runs, hence the wait.
    QTRY_COMPARE(requested.count(), 1);

    m_http->release(QStringLiteral("/held.png"));
    QTRY_COMPARE(icon->status(), Icon::Ready);
    frame = m_window->grabWindow();
    // The 16 × 16 download is scaled into the item's whole-pixel size.
    ICON_COMPARE_COLOR(centerPixel(frame, icon), Green);
    QCOMPARE(coveredRect(frame), QRect(10, 10, 32, 32));
}

void tst_IconNetwork::downloads_data()
{
    QTest::addColumn<bool>("secure");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("notRequested"); // a path of the plain server that must stay untouched

    QTest::newRow("image") << false << "/good.png" << Green << QString();
    QTest::newRow("image without suffix") << false << "/picture" << Green << QString();
    QTest::newRow("404 page") << false << "/missing.png" << Fallback << QString();
    QTest::newRow("body that is no image") << false << "/page.png" << Fallback << QString();
    QTest::newRow("absolute redirect") << false << "/absolute" << Green << QString();
    QTest::newRow("8 redirects, relative ones too") << false << "/hop/7" << Green << QString();
    // From /hop/8 the ninth redirect would be the one to /hop-end.png, so the refusal shows as no
    // request there.
    QTest::newRow("9 redirects are too many") << false << "/hop/8" << Fallback << "/hop-end.png";
    QTest::newRow("redirect to itself") << false << "/self" << Fallback << QString();
    QTest::newRow("redirect to a local file") << false << "/to-file" << Fallback << QString();
    QTest::newRow("https image") << true << "/good.png" << Green << QString();
    QTest::newRow("https to https redirect") << true << "/same-scheme" << Green << QString();
    QTest::newRow("https to http refused") << true << "/downgrade" << Fallback << "/downgraded.png";
}

void tst_IconNetwork::downloads()
{
    QFETCH(bool, secure);
    QFETCH(QString, path);
    QFETCH(QColor, color);
    QFETCH(QString, notRequested);

    HttpTestServer *server = secure ? m_https.get() : m_http.get();
    // The servers live through all rows, so counts are compared with their value before the row.
    // /hop-end.png, for one, was already fetched once by the /hop/7 row and must stay at 1 during
    // the /hop/8 row.
    const int before = server->requestCount(path);
    const int untouched = notRequested.isEmpty() ? 0 : m_http->requestCount(notRequested);
    Icon *icon = newIcon();
    QVERIFY(icon);
    QList<Icon::Status> statuses;
    connect(icon, &Icon::statusChanged, icon, [icon, &statuses]() {
        statuses.append(icon->status());
    });
    icon->setSource(server->url(path));
    QTRY_COMPARE_WITH_TIMEOUT(icon->status(), Icon::Ready, 10000);
    const QImage frame = m_window->grabWindow();
    ICON_COMPARE_COLOR(centerPixel(frame, icon), color);
    // A failed download ends Ready with the fallback, never in Error.
    QCOMPARE(statuses, (QList<Icon::Status>{Icon::Loading, Icon::Ready}));
    // Exactly one request, even for /self: a redirect back to the same address does not lead to
    // asking again.
    QCOMPARE(server->requestCount(path), before + 1);
    if (!notRequested.isEmpty()) {
        QCOMPARE(m_http->requestCount(notRequested), untouched);
    }
    // Finished for good: later polishes download nothing more.
    QVERIFY(m_manager);
    const qsizetype asked = m_manager->requested().size();
    QCOMPARE(m_manager->running(), 0);
    // A change of selected brings another polish, which would show up below if it started the
    // download again.
    icon->setSelected(true);
    m_window->grabWindow();
    QCOMPARE(m_manager->requested().size(), asked);
    QCOMPARE(m_manager->running(), 0);
}

void tst_IconNetwork::slowReplyCancelledBySourceChange()
{
    Icon *icon = newIcon();
    QVERIFY(icon);
    QSignalSpy requested(m_http.get(), &HttpTestServer::requested);
    icon->setSource(m_http->url(QStringLiteral("/slow.png")));
    m_window->grabWindow();
    QVERIFY(m_manager);
    QCOMPARE(m_manager->requested().size(), 1);
    // The server must have the request before the source changes, or there would be no connection
    // for it to see abandoned.
    QTRY_COMPARE(requested.count(), 1);

    // Polishes while the reply is out do not ask again.
    icon->setColor(QColor(Qt::red));
    m_window->grabWindow();
    icon->setSize(QSizeF(40, 40));
    m_window->grabWindow();
    QCOMPARE(m_manager->requested().size(), 1);
    QCOMPARE(m_manager->running(), 1);
    QCOMPARE(icon->status(), Icon::Loading);

    icon->setSource(QStringLiteral("test-blue"));
    // The new source is a theme icon, yet the status stays Loading until the icon is polished
    // again.
    QCOMPARE(icon->status(), Icon::Loading);
    // The client dropped the pending connection.
    QTRY_COMPARE(m_http->abandoned(), 1);
    QImage frame = m_window->grabWindow();
    QCOMPARE(icon->status(), Icon::Ready);
    ICON_COMPARE_COLOR(centerPixel(frame, icon), Blue);

    // Nothing of the cancelled download is left to arrive.
    QCOMPARE(m_manager->running(), 0);
    // /slow.png carries a green picture, so a late reply that still got through would show in the
    // next frame instead of blue.
    m_http->release(QStringLiteral("/slow.png"));
    frame = m_window->grabWindow();
    QCOMPARE(icon->status(), Icon::Ready);
    ICON_COMPARE_COLOR(centerPixel(frame, icon), Blue);
}

QTEST_MAIN(tst_IconNetwork)
#include "tst_icon_network.moc"
