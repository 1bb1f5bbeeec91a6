// The process-wide texture cache, one scenario per process (see CMakeLists):
// textures shared per image and window, and released with their last icon.

#include "icontestsupport.h"

#include <icon.h>
#include <imagetexturescache_p.h>
#include <qmlfixture.h>

#include <QQuickWindow>
#include <QSignalSpy>
#include <QThread>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace IconTest;

// Each test fills windows with icons, has frames rendered and then compares textureCount(), per
// window or in total, with the number of distinct images on show. The windows live in m_windows,
// so a test that stops early still has them closed by cleanup().
class tst_IconCache : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void oneTexturePerImage();
    void equalPixelsShareOneTexture();
    void separatePerWindow();
    void emptyOnceIconsAreGone();
    void twoWindowsUploadAtOnce();

private:
    QList<Icon *> addIcons(QQuickWindow *window, int count, const QVariant &source, const QByteArray &properties = QByteArray());

    // Members are destroyed from the last one up: windows and their icons go first, then the
    // fixture that made the icons, and the theme's directory last.
    QTemporaryDir m_dir;
    std::unique_ptr<QmlFixture> m_fixture;
    std::vector<std::unique_ptr<QQuickWindow>> m_windows;
};

void tst_IconCache::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The theme has to be in place before an icon resolves a name such as "test-red".
    installTestTheme(m_dir.path());
    m_fixture = std::make_unique<QmlFixture>();
    // The tests compare totals for the whole process, which only works from an empty cache.
    QCOMPARE(ImageTexturesCache::instance()->textureCount(), 0);
}

void tst_IconCache::cleanup()
{
    m_windows.clear();
}

// Returns a shorter list if an icon can't be created, which callers catch by comparing its size.
// Each call starts again at the top left, so icons of a later call cover those of an earlier one.
QList<Icon *> tst_IconCache::addIcons(QQuickWindow *window, int count, const QVariant &source, const QByteArray &properties)
{
    QList<Icon *> icons;
    for (int i = 0; i < count; ++i) {
        Icon *icon = createIcon(*m_fixture, window->contentItem(), properties);
        if (!icon) {
            return icons;
        }
        // createIcon() sets just the visual parent. With the content item as owner, closing the
        // window deletes the icon as well.
        icon->setParent(window->contentItem());
        // Six columns 33 apart take up 198 of the window's 200 px; icon 7, for example, lands at
        // (33, 33).
        icon->setPosition(QPointF((i % 6) * 33, (i / 6) * 33));
        icon->setSource(source);
        icons.append(icon);
    }
    return icons;
}

void tst_IconCache::oneTexturePerImage()
{
    m_windows.emplace_back(createWindow());
    QQuickWindow *window = m_windows.back().get();
    QVERIFY(window);

    QCOMPARE(addIcons(window, 20, QStringLiteral("test-red")).size(), 20);
    // grabWindow() renders the scene before it returns, so the count can be compared at once,
    // without polling.
    const QImage frame = window->grabWindow();
    ICON_COMPARE_COLOR(pixelAt(frame, 16, 16), Red);
    QCOMPARE(ImageTexturesCache::instance()->textureCount(window), 1);

    QCOMPARE(addIcons(window, 10, QStringLiteral("test-blue")).size(), 10);
    window->grabWindow();
    QCOMPARE(ImageTexturesCache::instance()->textureCount(window), 2);

    // Another size of the same icon is other pixels.
    QCOMPARE(addIcons(window, 3, QStringLiteral("test-red"), "width: 22; height: 22").size(), 3);
    window->grabWindow();
    QCOMPARE(ImageTexturesCache::instance()->textureCount(window), 3);
    QCOMPARE(ImageTexturesCache::instance()->textureCount(), 3);
}

void tst_IconCache::equalPixelsShareOneTexture()
{
    m_windows.emplace_back(createWindow());
    QQuickWindow *window = m_windows.back().get();
    QVERIFY(window);

    // Masks tinted alike: every icon paints its own copy, one texture for all.
    QCOMPARE(addIcons(window, 8, QStringLiteral("test-mask"), "isMask: true; color: \"#3366cc\"").size(), 8);
    QImage frame = window->grabWindow();
    // Drawn at 32 px, the mask's opaque square spans 8 to 24, and at its own 48 px it spans 12 to
    // 36, so (16, 16) hits the tint either way.
    ICON_COMPARE_COLOR(pixelAt(frame, 16, 16), QColor(0x33, 0x66, 0xcc));
    QCOMPARE(ImageTexturesCache::instance()->textureCount(window), 1);

    // Separate image objects with equal pixels.
    for (int i = 0; i < 4; ++i) {
        // solidImage() makes a new QImage on each call, so the four have different cache keys and
        // only their pixels are alike.
        QCOMPARE(addIcons(window, 1, solidImage(QSize(32, 32), Blue)).size(), 1);
    }
    window->grabWindow();
    QCOMPARE(ImageTexturesCache::instance()->textureCount(window), 2);

    // Another tint is another texture.
    QCOMPARE(addIcons(window, 2, QStringLiteral("test-mask"), "isMask: true; color: \"#cc6633\"").size(), 2);
    window->grabWindow();
    QCOMPARE(ImageTexturesCache::instance()->textureCount(window), 3);
}

void tst_IconCache::separatePerWindow()
{
    m_windows.emplace_back(createWindow());
    m_windows.emplace_back(createWindow());
    QQuickWindow *first = m_windows.at(0).get();
    QQuickWindow *second = m_windows.at(1).get();
    QVERIFY(first && second);

    QCOMPARE(addIcons(first, 5, QStringLiteral("test-red")).size(), 5);
    QCOMPARE(addIcons(second, 5, QStringLiteral("test-red")).size(), 5);
    ICON_COMPARE_COLOR(pixelAt(first->grabWindow(), 16, 16), Red);
    ICON_COMPARE_COLOR(pixelAt(second->grabWindow(), 16, 16), Red);
    QCOMPARE(ImageTexturesCache::instance()->textureCount(first), 1);
    QCOMPARE(ImageTexturesCache::instance()->textureCount(second), 1);
    // The image is the same in both windows, yet the total is two: a texture counts for one window
    // only.
    QCOMPARE(ImageTexturesCache::instance()->textureCount(), 2);

    // Closing one window releases its texture only.
    m_windows.pop_back();
    // The total is polled until the closed window's texture is gone; after that, the first
    // window's count can be compared directly.
    QTRY_COMPARE(ImageTexturesCache::instance()->textureCount(), 1);
    QCOMPARE(ImageTexturesCache::instance()->textureCount(first), 1);
    ICON_COMPARE_COLOR(pixelAt(first->grabWindow(), 16, 16), Red);
}

void tst_IconCache::emptyOnceIconsAreGone()
{
    m_windows.emplace_back(createWindow());
    QQuickWindow *window = m_windows.back().get();
    QVERIFY(window);

    QList<Icon *> icons = addIcons(window, 6, QStringLiteral("test-red"));
    icons += addIcons(window, 6, QStringLiteral("test-blue"), "animated: true");
    QCOMPARE(icons.size(), 12);
    window->grabWindow();
    QCOMPARE(ImageTexturesCache::instance()->textureCount(window), 2);

    // Deleting all but one red icon keeps the red texture for it.
    for (int i = 1; i < icons.size(); ++i) {
        // Index 0 is left out, so five red and all six blue icons go.
        delete icons.at(i);
    }
    // Renders once more after the deletions, so the count below belongs to a scene without blue
    // icons.
    const QImage frame = window->grabWindow();
    ICON_COMPARE_COLOR(pixelAt(frame, 16, 16), Red);
    QCOMPARE(ImageTexturesCache::instance()->textureCount(window), 1);

    // The list still holds the deleted pointers; only its first entry may be used here.
    delete icons.constFirst();
    window->grabWindow();
    QCOMPARE(ImageTexturesCache::instance()->textureCount(window), 0);
    QCOMPARE(ImageTexturesCache::instance()->textureCount(), 0);
}

void tst_IconCache::twoWindowsUploadAtOnce()
{
    m_windows.emplace_back(createWindow());
    m_windows.emplace_back(createWindow());
    QQuickWindow *first = m_windows.at(0).get();
    QQuickWindow *second = m_windows.at(1).get();
    QVERIFY(first && second);

    // The scenario needs each window rendered by a thread of its own.
    QList<QThread *> renderThreads(2, nullptr);
    for (int w = 0; w < 2; ++w) {
        // A direct connection runs the lambda on the thread that emits the signal. A queued one
        // would run on the test's thread and record that instead.
        connect(m_windows.at(w).get(), &QQuickWindow::beforeRendering, this, [&renderThreads, w]() {
            renderThreads[w] = QThread::currentThread();
        }, Qt::DirectConnection);
    }

    // The same image objects in both windows, so that both render threads find
    // no texture and upload the same entries at the same time.
    constexpr int ImageCount = 24;
    for (int round = 0; round < 3; ++round) {
        QList<QImage> images;
        for (int i = 0; i < ImageCount; ++i) {
            // Red differs per image and green per round, so no two images are alike: the last one
            // of the last round is (230, 80, 85).
            images.append(solidImage(QSize(32, 32), QColor(10 * i, 40 * round, 200 - 5 * i)));
        }
        QList<Icon *> icons;
        QSignalSpy firstSwapped(first, &QQuickWindow::frameSwapped);
        QSignalSpy secondSwapped(second, &QQuickWindow::frameSwapped);
        for (QQuickWindow *window : {first, second}) {
            for (int i = 0; i < ImageCount; ++i) {
                // Two icons per image and window: still one texture.
                icons += addIcons(window, 2, images.at(i));
            }
        }
        // Two windows with 24 images and two icons for each make 96 icons.
        QCOMPARE(icons.size(), 4 * ImageCount);
        // A swapped frame may have been started before the icons were added, so the counts below
        // are polled as well.
        QTRY_VERIFY(firstSwapped.count() > 0 && secondSwapped.count() > 0);
        QTRY_COMPARE(ImageTexturesCache::instance()->textureCount(first), ImageCount);
        QTRY_COMPARE(ImageTexturesCache::instance()->textureCount(second), ImageCount);
        // 96 icons come down to 48 textures, 24 in each window. More would mean that the
        // simultaneous uploads had left duplicates.
        QCOMPARE(ImageTexturesCache::instance()->textureCount(), 2 * ImageCount);
        // Every call above placed its icons from the top left: the last is on top.
        ICON_COMPARE_COLOR(pixelAt(first->grabWindow(), 16, 16), images.constLast().pixelColor(0, 0));
        ICON_COMPARE_COLOR(pixelAt(second->grabWindow(), 16, 16), images.constLast().pixelColor(0, 0));

        qDeleteAll(icons);
        // Asks both windows for another frame, in which the scene graph lets go of the deleted
        // icons. The next round starts only once the cache is empty again.
        first->update();
        second->update();
        QTRY_COMPARE(ImageTexturesCache::instance()->textureCount(), 0);
    }
    // Checked at the end, when frames have been drawn. If the windows shared a render thread, or
    // were drawn on the test's own, the uploads above could not have overlapped and the test must
    // not pass.
    QVERIFY(renderThreads.at(0) && renderThreads.at(1));
    QVERIFY(renderThreads.at(0) != renderThreads.at(1));
    QVERIFY(renderThreads.at(0) != thread());
}

QTEST_MAIN(tst_IconCache)
#include "tst_icon_cache.moc"
