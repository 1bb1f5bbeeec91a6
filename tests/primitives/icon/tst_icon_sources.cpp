// Resolution of every kind of source, the status it reports, icon modes and
// mask tinting, checked on grabbed frames.

#include "icontestsupport.h"

#include <icon.h>
#include <platformtheme.h>
#include <qmlfixture.h>

#include <QBitmap>
#include <QIcon>
#include <QMutex>
#include <QPainter>
#include <QPointer>
#include <QQuickImageProvider>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>

using namespace IconTest;

// The data tables carry Icon::Status as a column type, and addColumn and QFETCH find values by
// their meta type.
Q_DECLARE_METATYPE(Icon::Status)

namespace
{
// Green and Cyan also stand for the colours of image files in the compiled-in resources, so
// changing a value here without the matching file breaks the qrc rows.
const QColor Green(0, 200, 0);
const QColor Cyan(0, 200, 200);

// Shared by the image, pixmap and texture providers. An unknown id gives an invalid QColor, which
// callers test with isValid() and turn into their own kind of failure.
QColor colorForId(const QString &id)
{
    if (id == QLatin1String("red")) {
        return Red;
    }
    if (id == QLatin1String("blue")) {
        return Blue;
    }
    if (id == QLatin1String("green item")) {
        return Green;
    }
    return QColor();
}

// id names a colour; anything else gives nothing.
class ColorImageProvider : public QQuickImageProvider
{
public:
    ColorImageProvider()
        : QQuickImageProvider(QQuickImageProvider::Image)
    {
    }
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override
    {
        // Recorded before the lookup, so a request for an unknown id leaves its size behind as
        // well.
        lastRequestedSize = requestedSize;
        const QColor color = colorForId(id);
        if (!color.isValid()) {
            // A null image is how this provider says that it has nothing, and the icon is expected
            // to answer with Error and the fallback.
            return QImage();
        }
        // The out parameter is optional, so it is written only when the caller passed one.
        if (size) {
            *size = QSize(48, 48);
        }
        // The requested size is ignored on purpose of the contract with the tests: the result is
        // 48 × 48 whatever was asked for, and fitting it to the item is left to the icon.
        return solidImage(QSize(48, 48), color);
    }
    // Stays an invalid size until the first request, so a comparison with a real size also fails
    // when the provider was never asked.
    QSize lastRequestedSize;
};

// The same lookup by way of requestPixmap(). The type given to the base constructor tells callers
// which request function to use, so it must match the function overridden here.
class ColorPixmapProvider : public QQuickImageProvider
{
public:
    ColorPixmapProvider()
        : QQuickImageProvider(QQuickImageProvider::Pixmap)
    {
    }
    QPixmap requestPixmap(const QString &id, QSize *size, const QSize &requestedSize) override
    {
        Q_UNUSED(size)
        Q_UNUSED(requestedSize)
        const QColor color = colorForId(id);
        return color.isValid() ? QPixmap::fromImage(solidImage(QSize(48, 48), color)) : QPixmap();
    }
};

// Wraps a QImage as a texture factory for the texture provider and the threaded responses. The
// image may be null, which is how a factory without usable content is produced.
class ImageTextureFactory : public QQuickTextureFactory
{
public:
    explicit ImageTextureFactory(const QImage &image)
        : m_image(image)
    {
    }
    QSGTexture *createTexture(QQuickWindow *window) const override
    {
        return window->createTextureFromImage(m_image);
    }
    QSize textureSize() const override
    {
        return m_image.size();
    }
    int textureByteCount() const override
    {
        return int(m_image.sizeInBytes());
    }
    QImage image() const override
    {
        return m_image;
    }

private:
    QImage m_image;
};

// "none" gives no factory, "empty" a factory without an image.
class ColorTextureProvider : public QQuickImageProvider
{
public:
    ColorTextureProvider()
        : QQuickImageProvider(QQuickImageProvider::Texture)
    {
    }
    QQuickTextureFactory *requestTexture(const QString &id, QSize *size, const QSize &requestedSize) override
    {
        Q_UNUSED(size)
        Q_UNUSED(requestedSize)
        if (id == QLatin1String("none")) {
            // No factory at all, as distinct from a factory whose image is null; the icon has to
            // survive both and report Error.
            return nullptr;
        }
        const QColor color = colorForId(id);
        // The id "empty" has no branch of its own: any id without a colour, other than "none",
        // ends up here with a null image. The new factory belongs to the caller.
        return new ImageTextureFactory(color.isValid() ? solidImage(QSize(48, 48), color) : QImage());
    }
};

// Registered under a valid name but with a type that offers no request function. Even the id
// "red", which the other providers know, must therefore end in Error.
class InvalidProvider : public QQuickImageProvider
{
public:
    InvalidProvider()
        : QQuickImageProvider(QQuickImageProvider::Invalid)
    {
    }
};

// A response finished by the test, from a thread of its own.
class ThreadedResponse : public QQuickImageResponse
{
    Q_OBJECT
public:
    QQuickTextureFactory *textureFactory() const override
    {
        // Locked because finishOnWorkerThread() writes the image from another thread. Each call
        // makes a new factory for the caller to own, and before the result is set it holds a null
        // image.
        QMutexLocker lock(&m_mutex);
        return new ImageTextureFactory(m_image);
    }
    QString errorString() const override
    {
        // A non-empty text marks the response as failed, even if an image was set along with it.
        QMutexLocker lock(&m_mutex);
        return m_error;
    }
    void cancel() override
    {
        // Only takes note of the call. finished() is still left to the test, which can thus
        // deliver a result after the cancellation.
        cancelled = true;
    }

    // Sets the result and emits finished() on another thread, then joins it.
    void finishOnWorkerThread(const QImage &image, const QString &error = QString())
    {
        // image and error are captured by value, while the response itself is captured by pointer
        // and must outlive the thread; the wait() below sees to that.
        std::unique_ptr<QThread> worker(QThread::create([this, image, error]() {
            {
                // The lock ends with this inner block, before finished() is emitted. The mutex is
                // not recursive, so a directly connected slot that called textureFactory() or
                // errorString() would otherwise deadlock.
                QMutexLocker lock(&m_mutex);
                m_image = image;
                m_error = error;
            }
            Q_EMIT finished();
        }));
        worker->start();
        // Once this returns, the signal has been emitted and the thread object can be destroyed,
        // which would be fatal while it still ran. Slots queued to the test's thread have not run
        // yet, so callers go on with QTRY_ macros.
        worker->wait();
    }

    bool cancelled = false;

private:
    // Mutable because the const getters have to lock it.
    mutable QMutex m_mutex;
    QImage m_image;
    QString m_error;
};

// Hands out responses that stay pending until a test finishes them, and logs each request, so
// tests can count requests and pick the moment and thread of the answer.
class ThreadedProvider : public QQuickAsyncImageProvider
{
public:
    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override
    {
        Q_UNUSED(requestedSize)
        ids.append(id);
        auto response = new ThreadedResponse;
        responses.append(response);
        return response;
    }
    QStringList ids;
    // The requester owns the responses, so they are only watched here. A QPointer turns null when
    // its response is deleted, which is how tests see the clean-up.
    QList<QPointer<ThreadedResponse>> responses;
};
}

// Each test function, and each row of a data table, runs between init() and cleanup() with its own
// engine, providers and window. The usual path is to create an icon, set properties, grab a frame
// and compare status and pixels; nothing loads before the grab.
class tst_IconSources : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void freshIcon();
    void textSources_data();
    void textSources();
    void emptySource();
    void sameSourceKeepsStatus();
    void fallbackChangeWaitsForNextPolish();
    void subPixelItemLoadsNothing();
    void valueSources_data();
    void valueSources();
    void iconModes_data();
    void iconModes();
    void masks_data();
    void masks();
    void themeColorChangeRetints();
    void providerSources_data();
    void providerSources();
    void providerGetsWholePixelSize();
    void asyncResponseFromAnotherThread();
    void asyncResponseFailures_data();
    void asyncResponseFailures();
    void asyncResponseNotRequestedTwice();
    void asyncResponseCancelledBySourceChange();

private:
    Icon *newIcon(const QByteArray &properties = QByteArray());
    QImage frame();

    // Holds the generated theme and files for the whole run, unlike the fixture and window, and
    // removes them when the test object goes.
    QTemporaryDir m_dir;
    std::unique_ptr<QmlFixture> m_fixture;
    QQuickWindow *m_window = nullptr;
    // The engine takes ownership of its providers, so this pointer and the next are borrowed and
    // valid only while m_fixture lives. init() sets both anew.
    ColorImageProvider *m_imageProvider = nullptr;
    ThreadedProvider *m_threadedProvider = nullptr;
    QString m_localFile;
};

void tst_IconSources::initTestCase()
{
    QVERIFY(m_dir.isValid());
    installTestTheme(m_dir.path() + QStringLiteral("/icons"));
    // A local file whose path needs percent-encoding as a URL.
    m_localFile = m_dir.path() + QStringLiteral("/dir with space/50% cyan#1.png");
    QVERIFY(writeSolidPng(m_localFile, QSize(48, 48), Cyan));
    // Checks that the resources are linked in. Without this the qrc rows would fail one by one
    // with colour mismatches that hide the cause.
    QVERIFY(QFile::exists(QStringLiteral(":/icontest/green square.png")));
}

void tst_IconSources::init()
{
    // A new engine for every row brings empty request logs, so ids.count() and
    // responses.constFirst() refer to the running test alone.
    m_fixture = std::make_unique<QmlFixture>();
    m_imageProvider = new ColorImageProvider;
    m_threadedProvider = new ThreadedProvider;
    m_fixture->engine()->addImageProvider(QStringLiteral("images"), m_imageProvider);
    m_fixture->engine()->addImageProvider(QStringLiteral("pixmaps"), new ColorPixmapProvider);
    m_fixture->engine()->addImageProvider(QStringLiteral("textures"), new ColorTextureProvider);
    m_fixture->engine()->addImageProvider(QStringLiteral("invalid"), new InvalidProvider);
    m_fixture->engine()->addImageProvider(QStringLiteral("threaded"), m_threadedProvider);
    m_window = createWindow();
    QVERIFY(m_window);
}

void tst_IconSources::cleanup()
{
    // The window goes first, since it deletes the icons parented to its content item while the
    // engine that created them still exists. Resetting the fixture first would reverse that order.
    delete m_window;
    m_window = nullptr;
    m_fixture.reset();
}

// properties is QML text put into the icon's declaration. The result can be null, and each test
// checks it itself, because QVERIFY returns without a value and cannot be used in a function that
// returns a pointer.
Icon *tst_IconSources::newIcon(const QByteArray &properties)
{
    Icon *icon = createIcon(*m_fixture, m_window->contentItem(), properties);
    if (icon) {
        // Deleted with the window's content item.
        icon->setParent(m_window->contentItem());
    }
    return icon;
}

// Tests rely on the grab being synchronous: a status read before it shows what the setters did,
// and one read after it shows what the polish resolved.
QImage tst_IconSources::frame()
{
    // grabWindow() runs the polish pass, synchronises and renders.
    return m_window->grabWindow();
}

void tst_IconSources::freshIcon()
{
    Icon *icon = newIcon("x: 10; y: 10");
    QVERIFY(icon);
    // Read before the first frame, because the first polish already moves the status on to Ready.
    QCOMPARE(icon->status(), Icon::Null);
    QVERIFY(!icon->valid());
    // Tests that give no width or height depend on this 32 × 32 size for their expected
    // rectangles.
    QCOMPARE(icon->implicitWidth(), 32.0);
    QCOMPARE(icon->implicitHeight(), 32.0);
    QCOMPARE(icon->fallback(), QStringLiteral("unknown"));
    QCOMPARE(icon->placeholder(), QStringLiteral("image-png"));
    // Transparent acts as "no colour of its own": the mask tests expect the theme's text colour
    // for it.
    QCOMPARE(icon->color(), QColor(Qt::transparent));
    QVERIFY(icon->roundToIconSize());
    QVERIFY(!icon->isAnimated());

    // A null source resolves to Ready, and draws nothing.
    const QImage shown = frame();
    QCOMPARE(icon->status(), Icon::Ready);
    QCOMPARE(coveredRect(shown), QRect());
}

void tst_IconSources::textSources_data()
{
    QTest::addColumn<QVariant>("source");
    QTest::addColumn<Icon::Status>("status");
    QTest::addColumn<QColor>("color");

    QTest::newRow("theme name") << QVariant(QStringLiteral("test-red")) << Icon::Ready << Red;
    // Error and a visible picture go together: the status reports the failed source although the
    // fallback is drawn.
    QTest::newRow("unknown name shows the fallback") << QVariant(QStringLiteral("no-such-icon")) << Icon::Error << Fallback;
    QTest::newRow("qrc text, encoded") << QVariant(QStringLiteral("qrc:/icontest/green%20square.png")) << Icon::Ready << Green;
    // Text with a bare space must reach the same file as the percent-encoded form in the row
    // above.
    QTest::newRow("qrc text, plain") << QVariant(QStringLiteral("qrc:/icontest/green square.png")) << Icon::Ready << Green;
    QTest::newRow("qrc url") << QVariant(QUrl(QStringLiteral("qrc:/icontest/green square.png"))) << Icon::Ready << Green;
    // %25 decodes to a single percent sign, so the file meant is 50%.png. Decoding the path a
    // second time would trip over that remaining sign.
    QTest::newRow("qrc url with percent") << QVariant(QUrl(QStringLiteral("qrc:/icontest/50%25.png"))) << Icon::Ready << Cyan;
    QTest::newRow("resource path") << QVariant(QStringLiteral(":/icontest/green square.png")) << Icon::Ready << Green;
    QTest::newRow("missing resource") << QVariant(QStringLiteral("qrc:/icontest/missing.png")) << Icon::Error << Fallback;
    QTest::newRow("missing file") << QVariant(QStringLiteral("file:///nonexistent/missing.png")) << Icon::Error << Fallback;
}

void tst_IconSources::textSources()
{
    QFETCH(QVariant, source);
    QFETCH(Icon::Status, status);
    QFETCH(QColor, color);

    Icon *icon = newIcon("x: 20; y: 20");
    QVERIFY(icon);
    // Attached after creation and before setSource(), so it counts exactly the steps that the new
    // source causes.
    QSignalSpy statusSpy(icon, &Icon::statusChanged);
    icon->setSource(source);
    // setSource() changes the status at once, whereas loading waits for the polish inside frame().
    QCOMPARE(icon->status(), Icon::Loading);
    // valid() tells whether a source is set, not whether it can be found, so it holds for the
    // missing files in the table too.
    QVERIFY(icon->valid());

    const QImage shown = frame();
    QCOMPARE(icon->status(), status);
    ICON_COMPARE_COLOR(centerPixel(shown, icon), color);
    QCOMPARE(coveredRect(shown), QRect(20, 20, 32, 32));
    // One change from Null to Loading and one from Loading to the final status; a third would mean
    // that an intermediate state leaked out.
    QCOMPARE(statusSpy.count(), 2);
}

void tst_IconSources::emptySource()
{
    Icon *icon = newIcon();
    QVERIFY(icon);
    // A QVariant holding an empty string is itself a valid variant, so this takes another path
    // than the empty QVariant set further down.
    icon->setSource(QString());
    QVERIFY(!icon->valid());
    const QImage shown = frame();
    // No fallback for empty text: a transparent image, still Loading.
    QCOMPARE(icon->status(), Icon::Loading);
    QCOMPARE(coveredRect(shown), QRect());

    icon->setSource(QUrl());
    QVERIFY(!icon->valid());
    icon->setSource(QVariant());
    QVERIFY(!icon->valid());
    // With no variant at all the icon resolves to Ready, as a fresh one does, instead of staying
    // in Loading as it does for empty text.
    frame();
    QCOMPARE(icon->status(), Icon::Ready);
}

void tst_IconSources::sameSourceKeepsStatus()
{
    Icon *icon = newIcon();
    QVERIFY(icon);
    icon->setSource(QStringLiteral("test-red"));
    // The first load has to be complete, because only from Ready can a needless fall back to
    // Loading be noticed.
    frame();
    QCOMPARE(icon->status(), Icon::Ready);
    QSignalSpy sourceSpy(icon, &Icon::sourceChanged);
    QSignalSpy statusSpy(icon, &Icon::statusChanged);
    icon->setSource(QStringLiteral("test-red"));
    QCOMPARE(icon->status(), Icon::Ready);
    QCOMPARE(sourceSpy.count(), 0);
    QCOMPARE(statusSpy.count(), 0);
}

void tst_IconSources::fallbackChangeWaitsForNextPolish()
{
    Icon *icon = newIcon();
    QVERIFY(icon);
    icon->setSource(QStringLiteral("no-such-icon"));
    ICON_COMPARE_COLOR(centerPixel(frame(), icon), Fallback);
    QCOMPARE(icon->status(), Icon::Error);

    QSignalSpy fallbackSpy(icon, &Icon::fallbackChanged);
    icon->setFallback(QStringLiteral("test-blue"));
    QCOMPARE(fallbackSpy.count(), 1);
    // The signal carries the new name as its argument.
    QCOMPARE(fallbackSpy.at(0).at(0).toString(), QStringLiteral("test-blue"));
    // No reload of its own ...
    ICON_COMPARE_COLOR(centerPixel(frame(), icon), Fallback);
    // ... until something else polishes.
    icon->setSelected(true);
    // Selection is back at its initial value and only the scheduled polish remains, so the blue
    // pixel can come from nothing but the new fallback.
    icon->setSelected(false);
    ICON_COMPARE_COLOR(centerPixel(frame(), icon), Blue);
}

void tst_IconSources::subPixelItemLoadsNothing()
{
    // Half a pixel of width leaves no whole pixel, and one such side is enough: despite a height
    // of 32 nothing is loaded and the status stays at Loading.
    Icon *icon = newIcon("width: 0.5; height: 32");
    QVERIFY(icon);
    icon->setSource(QStringLiteral("test-red"));
    const QImage shown = frame();
    QCOMPARE(icon->status(), Icon::Loading);
    QCOMPARE(coveredRect(shown), QRect());
}

void tst_IconSources::valueSources_data()
{
    QTest::addColumn<QVariant>("source");
    QTest::addColumn<QColor>("color");

    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(solidImage(QSize(48, 48), Red)));
    QBitmap bitmap(48, 48);
    // Pixels set to color1 are drawn black, hence the expected colour of the bitmap row.
    bitmap.fill(Qt::color1);

    QTest::newRow("icon") << QVariant::fromValue(icon) << Red;
    // This image is smaller than the 32 × 32 item and the 64 × 64 pixmap below is larger, so the
    // common rectangle check covers scaling up as well as down.
    QTest::newRow("image") << QVariant::fromValue(solidImage(QSize(20, 20), Blue)) << Blue;
    QTest::newRow("pixmap") << QVariant::fromValue(QPixmap::fromImage(solidImage(QSize(64, 64), Green))) << Green;
    QTest::newRow("bitmap") << QVariant::fromValue(bitmap) << QColor(Qt::black);
    // Only the alpha of colours and brushes is kept: black at that alpha.
    QTest::newRow("colour") << QVariant::fromValue(QColor(255, 255, 255, 255)) << QColor(Qt::black);
    QTest::newRow("brush") << QVariant::fromValue(QBrush(QColor(255, 255, 255, 255))) << QColor(Qt::black);
}

void tst_IconSources::valueSources()
{
    QFETCH(QVariant, source);
    QFETCH(QColor, color);

    Icon *icon = newIcon("x: 30; y: 30");
    QVERIFY(icon);
    icon->setSource(source);
    QVERIFY(icon->valid());
    const QImage shown = frame();
    QCOMPARE(icon->status(), Icon::Ready);
    ICON_COMPARE_COLOR(centerPixel(shown, icon), color);
    // Every kind of value has to fill the item exactly, whatever its own size; colours and brushes
    // have no size at all.
    QCOMPARE(coveredRect(shown), QRect(30, 30, 32, 32));
}

void tst_IconSources::iconModes_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("active");
    QTest::addColumn<QColor>("color");

    QTest::newRow("normal") << true << false << false << Red;
    QTest::newRow("active") << true << false << true << QColor(255, 255, 0);
    QTest::newRow("selected") << true << true << false << Blue;
    QTest::newRow("selected wins over active") << true << true << true << Blue;
    QTest::newRow("disabled") << false << false << false << QColor(128, 128, 128);
    // Disabled comes first, then selected, then active, and normal is what remains.
    QTest::newRow("disabled wins over all") << false << true << true << QColor(128, 128, 128);
}

void tst_IconSources::iconModes()
{
    QFETCH(bool, enabled);
    QFETCH(bool, selected);
    QFETCH(bool, active);
    QFETCH(QColor, color);

    QIcon modes;
    // Each mode gets a plain colour of its own, so the centre pixel alone tells which one was
    // drawn. The sizes are equal, which keeps the choice of pixmap down to the mode.
    modes.addPixmap(QPixmap::fromImage(solidImage(QSize(32, 32), Red)), QIcon::Normal);
    modes.addPixmap(QPixmap::fromImage(solidImage(QSize(32, 32), QColor(255, 255, 0))), QIcon::Active);
    modes.addPixmap(QPixmap::fromImage(solidImage(QSize(32, 32), Blue)), QIcon::Selected);
    modes.addPixmap(QPixmap::fromImage(solidImage(QSize(32, 32), QColor(128, 128, 128))), QIcon::Disabled);

    Icon *icon = newIcon();
    QVERIFY(icon);
    icon->setSource(QVariant::fromValue(modes));
    // Showing the normal mode first makes the changes below start from a visible icon, so they go
    // through the fade instead of being the first paint. Each retry then grabs a new frame and
    // moves the fade along.
    ICON_COMPARE_COLOR(centerPixel(frame(), icon), Red);

    icon->setEnabled(enabled);
    icon->setSelected(selected);
    icon->setActive(active);
    // A change of enabled or active fades once; the end of it shows the mode.
    QTRY_VERIFY2(near(centerPixel(frame(), icon), color), qPrintable(describe(centerPixel(frame(), icon))));
}

void tst_IconSources::masks_data()
{
    QTest::addColumn<QVariant>("source");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("expected"); // "text", "highlightedText" or "color"

    QTest::newRow("theme icon, text colour") << QVariant(QStringLiteral("test-mask")) << false << QColor(Qt::transparent) << "text";
    QTest::newRow("theme icon, highlighted text colour") << QVariant(QStringLiteral("test-mask")) << true << QColor(Qt::transparent) << "highlightedText";
    // Selected is true here to show that an own colour beats the highlighted text colour.
    QTest::newRow("theme icon, own colour") << QVariant(QStringLiteral("test-mask")) << true << QColor(40, 160, 90) << "color";
    QTest::newRow("invalid colour means theme") << QVariant(QStringLiteral("test-mask")) << false << QColor() << "text";
    // The red of the image must vanish completely: as a mask it contributes only its alpha.
    QTest::newRow("image") << QVariant::fromValue(solidImage(QSize(32, 32), Red)) << false << QColor(40, 160, 90) << "color";
    QTest::newRow("colour source takes the tint") << QVariant::fromValue(QColor(Qt::white)) << false << QColor(40, 160, 90) << "color";
}

void tst_IconSources::masks()
{
    QFETCH(QVariant, source);
    QFETCH(bool, selected);
    QFETCH(QColor, color);
    QFETCH(QString, expected);

    Icon *icon = newIcon("x: 40; y: 40; width: 48; height: 48; isMask: true");
    QVERIFY(icon);
    icon->setSelected(selected);
    // In the row with an invalid colour, this call must lead to the theme's colour again, not to
    // black.
    icon->setColor(color);
    icon->setSource(source);
    const QImage shown = frame();

    Torvane::Platform::PlatformTheme *theme = themeOf(icon);
    QVERIFY(theme);
    // Starts as the icon's own colour and is replaced for the rows that name a theme role. Those
    // are read from the live theme, so the test does not depend on a particular palette.
    QColor tint = color;
    if (expected == QLatin1String("text")) {
        tint = theme->textColor();
    } else if (expected == QLatin1String("highlightedText")) {
        tint = theme->highlightedTextColor();
    }
    tint.setAlpha(255);
    ICON_COMPARE_COLOR(centerPixel(shown, icon), tint);
    // Only the text rows use the theme's mask with its clear border; the image and colour sources
    // are opaque up to the rim. The pixel (42, 42) lies two pixels inside the item, which starts
    // at (40, 40).
    if (source.userType() == QMetaType::QString) {
        // The transparent frame of the mask stays transparent.
        ICON_COMPARE_COLOR(pixelAt(shown, 42, 42), Background);
    }
}

void tst_IconSources::themeColorChangeRetints()
{
    Icon *icon = newIcon("isMask: true");
    QVERIFY(icon);
    icon->setSource(QStringLiteral("test-mask"));
    // Draws once in the original text colour, so that the later match proves a repaint and not a
    // first paint. After this nothing is set on the icon itself.
    frame();
    Torvane::Platform::PlatformTheme *theme = themeOf(icon);
    QVERIFY(theme);
    const QColor custom(200, 100, 0);
    theme->setCustomTextColor(custom);
    // colorsChanged is coalesced to the next event-loop pass.
    QTRY_VERIFY(near(centerPixel(frame(), icon), custom));
}

void tst_IconSources::providerSources_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<Icon::Status>("status");
    QTest::addColumn<QColor>("color");

    QTest::newRow("image") << "image://images/red" << Icon::Ready << Red;
    QTest::newRow("image id decoded") << "image://images/green%20item" << Icon::Ready << Green;
    // The provider name sits in the host part of the URL, which is case-insensitive, so capitals
    // have to find the provider registered in lower case.
    QTest::newRow("image provider id in capitals") << "image://IMAGES/blue" << Icon::Ready << Blue;
    QTest::newRow("image missing") << "image://images/nothing" << Icon::Error << Fallback;
    QTest::newRow("pixmap") << "image://pixmaps/blue" << Icon::Ready << Blue;
    QTest::newRow("pixmap missing") << "image://pixmaps/nothing" << Icon::Error << Fallback;
    QTest::newRow("texture") << "image://textures/red" << Icon::Ready << Red;
    QTest::newRow("texture without factory") << "image://textures/none" << Icon::Error << Fallback;
    QTest::newRow("texture without image") << "image://textures/empty" << Icon::Error << Fallback;
    QTest::newRow("invalid provider") << "image://invalid/red" << Icon::Error << Fallback;
    // No such provider: nothing drawn, status left as it was.
    QTest::newRow("unknown provider") << "image://nosuchprovider/red" << Icon::Loading << Background;
}

void tst_IconSources::providerSources()
{
    QFETCH(QString, source);
    QFETCH(Icon::Status, status);
    QFETCH(QColor, color);

    Icon *icon = newIcon();
    QVERIFY(icon);
    icon->setSource(source);
    // These providers answer synchronously, so one frame without any event loop in between must
    // bring the final status.
    const QImage shown = frame();
    QCOMPARE(icon->status(), status);
    ICON_COMPARE_COLOR(centerPixel(shown, icon), color);
}

void tst_IconSources::providerGetsWholePixelSize()
{
    // The fraction is cut off, not rounded: 40.7 becomes 40, where rounding would ask for 41.
    Icon *icon = newIcon("width: 40.7; height: 30.2");
    QVERIFY(icon);
    icon->setSource(QStringLiteral("image://images/red"));
    frame();
    QCOMPARE(m_imageProvider->lastRequestedSize, QSize(40, 30));
}

void tst_IconSources::asyncResponseFromAnotherThread()
{
    Icon *icon = newIcon("x: 10; y: 10");
    QVERIFY(icon);
    QList<QThread *> statusThreads;
    // A direct connection runs the lambda in whichever thread emits the signal, so the recorded
    // thread is the emitting one. A queued call would run in the icon's thread and hide a wrong
    // emission.
    connect(icon, &Icon::statusChanged, icon, [&statusThreads]() {
        statusThreads.append(QThread::currentThread());
    }, Qt::DirectConnection);

    icon->setSource(QStringLiteral("image://threaded/some%20picture"));
    QImage shown = frame();
    QCOMPARE(m_threadedProvider->ids, QStringList{QStringLiteral("some picture")});
    // The placeholder while the response is out.
    QCOMPARE(icon->status(), Icon::Loading);
    ICON_COMPARE_COLOR(centerPixel(shown, icon), Placeholder);

    QPointer<ThreadedResponse> response = m_threadedProvider->responses.constFirst();
    QVERIFY(response);
    // A 16 × 16 result is scaled into the item's whole-pixel size.
    response->finishOnWorkerThread(solidImage(QSize(16, 16), Green));
    // The worker has already finished, but its signal still has to reach the icon through the
    // event loop, which this macro keeps running.
    QTRY_COMPARE(icon->status(), Icon::Ready);
    shown = frame();
    ICON_COMPARE_COLOR(centerPixel(shown, icon), Green);
    QCOMPARE(coveredRect(shown), QRect(10, 10, 32, 32));
    for (QThread *thread : std::as_const(statusThreads)) {
        QCOMPARE(thread, QThread::currentThread());
    }
    // Deleted later by the icon.
    QTRY_VERIFY(!response);
}

void tst_IconSources::asyncResponseFailures_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QString>("error");

    QTest::newRow("empty image") << QImage() << QString();
    // The image is perfectly usable, so this row shows that an error text alone is enough to
    // reject a result.
    QTest::newRow("error text") << solidImage(QSize(16, 16), Green) << QStringLiteral("could not decode");
}

void tst_IconSources::asyncResponseFailures()
{
    QFETCH(QImage, image);
    QFETCH(QString, error);

    Icon *icon = newIcon();
    QVERIFY(icon);
    icon->setSource(QStringLiteral("image://threaded/broken"));
    frame();
    QPointer<ThreadedResponse> response = m_threadedProvider->responses.constFirst();
    QVERIFY(response);
    QList<Icon::Status> statuses;
    // Connected after the first frame, when the icon is already Loading, so the list begins with
    // the outcome of the response.
    connect(icon, &Icon::statusChanged, icon, [icon, &statuses]() {
        statuses.append(icon->status());
    });
    response->finishOnWorkerThread(image, error);
    // Error when it finishes, Ready with the fallback at the next polish.
    QTRY_COMPARE(statuses.value(0, Icon::Null), Icon::Error);
    const QImage shown = frame();
    // Compares the whole sequence, so an extra step, such as a return to Loading, would fail as
    // well.
    QCOMPARE(statuses, (QList<Icon::Status>{Icon::Error, Icon::Ready}));
    ICON_COMPARE_COLOR(centerPixel(shown, icon), Fallback);
    // Finished for good: later polishes ask for nothing more.
    icon->setSelected(true);
    frame();
    QCOMPARE(m_threadedProvider->ids.count(), 1);
}

void tst_IconSources::asyncResponseNotRequestedTwice()
{
    Icon *icon = newIcon();
    QVERIFY(icon);
    icon->setSource(QStringLiteral("image://threaded/pending"));
    frame();
    // Selecting and resizing each trigger another polish while the response is pending; neither
    // may start a second request, not even with the changed size.
    icon->setSelected(true);
    frame();
    icon->setSize(QSizeF(40, 40));
    frame();
    QCOMPARE(m_threadedProvider->ids.count(), 1);
    m_threadedProvider->responses.constFirst()->finishOnWorkerThread(solidImage(QSize(16, 16), Red));
    QTRY_COMPARE(icon->status(), Icon::Ready);
}

void tst_IconSources::asyncResponseCancelledBySourceChange()
{
    Icon *icon = newIcon();
    QVERIFY(icon);
    icon->setSource(QStringLiteral("image://threaded/first"));
    frame();
    QPointer<ThreadedResponse> first = m_threadedProvider->responses.constFirst();
    QVERIFY(first);

    icon->setSource(QStringLiteral("test-blue"));
    // Checked before any frame: the cancellation happens inside setSource() and does not wait for
    // the polish.
    QVERIFY(first->cancelled);
    ICON_COMPARE_COLOR(centerPixel(frame(), icon), Blue);
    QCOMPARE(icon->status(), Icon::Ready);

    // The late result of the cancelled request changes nothing, and the
    // response is still cleaned up.
    first->finishOnWorkerThread(solidImage(QSize(16, 16), Red));
    // Deletion shows that the icon still handled the late finished(). Only after that does the
    // second look at the pixels mean anything.
    QTRY_VERIFY(!first);
    ICON_COMPARE_COLOR(centerPixel(frame(), icon), Blue);
    QCOMPARE(icon->status(), Icon::Ready);
}

// ThreadedResponse and tst_IconSources declare Q_OBJECT in a source file, so the generated moc
// code has to be included below, after both definitions.
QTEST_MAIN(tst_IconSources)
#include "tst_icon_sources.moc"
