// The shared cache of decoded icon pictures: one decode per picture, no stale
// picture after a file changes or the icon theme switches, a bounded size; and
// the attached Theme created only for the icons that use its colours.

#include "icontestsupport.h"

#include <icon.h>
#include <iconimagecache_p.h>
#include <platformtheme.h>
#include <qmlfixture.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace IconTest;
using Torvane::Platform::PlatformTheme;

// Draws icons in a real window and judges the shared IconImageCache by two signs: the colour of an
// icon's centre pixel, and how many pictures the cache holds or has to render. The tests other
// than boundedSize() go through showIcon(), which creates an icon, gives it a source and grabs a
// frame; boundedSize() calls the cache directly with a render function that counts. The cache and
// QIcon's theme settings are shared by the whole process, so init() empties the one and cleanup()
// puts back the other.
class tst_IconDecodeCache : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void onePicturePerNameAndSize();
    void changedFileIsDecodedAgain();
    void themeSwitchShowsTheNewTheme_data();
    void themeSwitchShowsTheNewTheme();
    void boundedSize();
    void themeOnlyWhereItsColoursAreUsed_data();
    void themeOnlyWhereItsColoursAreUsed();

private:
    // An icon of source in the window, rendered; its centre pixel in colour.
    Icon *showIcon(const QVariant &source, QColor *colour, const QByteArray &properties = QByteArray());
    void writeTheme(const QString &root, const QString &name, const QColor &colour);

    QTemporaryDir m_dir;
    std::unique_ptr<QmlFixture> m_fixture;
    std::unique_ptr<QQuickWindow> m_window;
};

void tst_IconDecodeCache::initTestCase()
{
    QVERIFY(m_dir.isValid());
    installTestTheme(m_dir.path());
    m_fixture = std::make_unique<QmlFixture>();
}

void tst_IconDecodeCache::init()
{
    m_window.reset(createWindow());
    QVERIFY(m_window);
    // The cache outlives the window, so pictures from the previous test would otherwise upset the
    // exact counts of 1 and 2 in onePicturePerNameAndSize().
    IconImageCache::instance()->clear();
}

void tst_IconDecodeCache::cleanup()
{
    m_window.reset();
    // themeSwitchShowsTheNewTheme() changes QIcon's search paths and theme name. Putting the test
    // theme back here rather than at the end of that test also covers a check that fails and
    // returns early.
    installTestTheme(m_dir.path());
}

Icon *tst_IconDecodeCache::showIcon(const QVariant &source, QColor *colour, const QByteArray &properties)
{
    Icon *icon = createIcon(*m_fixture, m_window->contentItem(), properties);
    // colour is left as it was in this case, so callers check the result before they compare the
    // colour.
    if (!icon) {
        return nullptr;
    }
    // Owned by the content item, so the icon goes when cleanup() deletes the window.
    icon->setParent(m_window->contentItem());
    icon->setSource(source);
    *colour = centerPixel(m_window->grabWindow(), icon);
    return icon;
}

void tst_IconDecodeCache::writeTheme(const QString &root, const QString &name, const QColor &colour)
{
    const QString dir = root + QLatin1Char('/') + name;
    QVERIFY(QDir().mkpath(dir + QStringLiteral("/48x48/apps")));
    QFile index(dir + QStringLiteral("/index.theme"));
    QVERIFY(index.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Scalable with sizes 8 to 512 lets the one 48x48 directory answer a request for any size in
    // that range, so the icon's size need not match the file.
    index.write("[Icon Theme]\nName=" + name.toUtf8() + "\nDirectories=48x48/apps\n\n[48x48/apps]\nSize=48\nMinSize=8\nMaxSize=512\nType=Scalable\n");
    index.close();
    QVERIFY(writeSolidPng(dir + QStringLiteral("/48x48/apps/test-swatch.png"), QSize(48, 48), colour));
}

void tst_IconDecodeCache::onePicturePerNameAndSize()
{
    QColor colour;
    QList<Icon *> icons;
    for (int i = 0; i < 6; ++i) {
        icons.append(showIcon(QStringLiteral("test-red"), &colour));
        QVERIFY(icons.constLast());
        ICON_COMPARE_COLOR(colour, Red);
    }
    QCOMPARE(IconImageCache::instance()->count(), 1);

    // Another size is another picture.
    Icon *large = showIcon(QStringLiteral("test-red"), &colour, "width: 48; height: 48");
    QVERIFY(large);
    ICON_COMPARE_COLOR(colour, Red);
    QCOMPARE(IconImageCache::instance()->count(), 2);
}

void tst_IconDecodeCache::changedFileIsDecodedAgain()
{
    const QString path = m_dir.filePath(QStringLiteral("files/picture.png"));
    QVERIFY(writeSolidPng(path, QSize(32, 32), Red));
    QColor colour;
    QVERIFY(showIcon(path, &colour));
    ICON_COMPARE_COLOR(colour, Red);
    QVERIFY(showIcon(QUrl::fromLocalFile(path), &colour));
    ICON_COMPARE_COLOR(colour, Red);

    // Same size, rewritten in place; the time set apart in case the file
    // system keeps whole seconds.
    const QDateTime written = QFileInfo(path).lastModified();
    QVERIFY(writeSolidPng(path, QSize(32, 32), Blue));
    QFile file(path);
    // ReadWrite leaves the new contents in place, where WriteOnly alone would truncate the file.
    // The time is set after the rewrite because writing updates it: a first picture stamped
    // 12:00:00 leaves the second at 12:00:05.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(written.addSecs(5), QFileDevice::FileModificationTime));
    file.close();

    QVERIFY(showIcon(path, &colour));
    ICON_COMPARE_COLOR(colour, Blue);
    QVERIFY(showIcon(QUrl::fromLocalFile(path), &colour));
    ICON_COMPARE_COLOR(colour, Blue);

    // Removed: the fallback, not the last picture.
    QVERIFY(QFile::remove(path));
    QVERIFY(showIcon(path, &colour));
    ICON_COMPARE_COLOR(colour, Fallback);
}

void tst_IconDecodeCache::themeSwitchShowsTheNewTheme_data()
{
    QTest::addColumn<bool>("switchSearchPath");
    QTest::newRow("theme name") << false;
    QTest::newRow("search path") << true;
}

void tst_IconDecodeCache::themeSwitchShowsTheNewTheme()
{
    QFETCH(bool, switchSearchPath);
    const QString first = m_dir.filePath(QStringLiteral("first"));
    const QString second = m_dir.filePath(QStringLiteral("second"));
    writeTheme(first, QStringLiteral("swatchone"), Red);
    writeTheme(first, QStringLiteral("swatchtwo"), Blue);
    // The same theme name under the second path, in another colour.
    writeTheme(second, QStringLiteral("swatchone"), Blue);

    QIcon::setThemeSearchPaths({first});
    QIcon::setThemeName(QStringLiteral("swatchone"));
    QColor colour;
    QVERIFY(showIcon(QStringLiteral("test-swatch"), &colour));
    ICON_COMPARE_COLOR(colour, Red);

    // Each row changes one setting and keeps the other. The first goes from swatchone to swatchtwo
    // under the same path; the second keeps the name swatchone and moves to the other path, so
    // pictures told apart by theme name alone would still show red.
    if (switchSearchPath) {
        QIcon::setThemeSearchPaths({second});
    } else {
        QIcon::setThemeName(QStringLiteral("swatchtwo"));
    }
    QVERIFY(showIcon(QStringLiteral("test-swatch"), &colour));
    ICON_COMPARE_COLOR(colour, Blue);
}

void tst_IconDecodeCache::boundedSize()
{
    // 256 KiB pictures, more than the cache can hold.
    const QSize size(256, 256);
    const qsizetype pictureBytes = qsizetype(size.width()) * size.height() * 4;
    // Twice as many pictures as fit: at 256 × 256 × 4 = 262144 bytes each, a limit with room for
    // 40 would give 80, so at least half have to be dropped.
    const int pictures = int(IconImageCache::MaxBytes / pictureBytes) * 2;
    int renders = 0;
    for (int i = 0; i < pictures; ++i) {
        // The function runs when the cache has no picture for the request, so renders counts the
        // misses. Every name in this loop is new, hence one render per picture.
        const QImage image = IconImageCache::instance()->image(QStringLiteral("big-%1").arg(i), size, 1.0, QIcon::Normal, [&]() {
            ++renders;
            return solidImage(size, Red);
        });
        QCOMPARE(image.size(), size);
    }
    QCOMPARE(renders, pictures);
    // A cache that kept nothing would pass the upper bound below.
    QVERIFY(IconImageCache::instance()->count() > 0);
    QVERIFY(IconImageCache::instance()->count() <= IconImageCache::MaxBytes / pictureBytes);

    // The most recent picture stayed; the first was dropped and is made again.
    IconImageCache::instance()->image(QStringLiteral("big-%1").arg(pictures - 1), size, 1.0, QIcon::Normal, [&]() {
        ++renders;
        return solidImage(size, Red);
    });
    // No new render, so this was a hit. It is asked before big-0, whose return adds a picture and
    // may push others out.
    QCOMPARE(renders, pictures);
    IconImageCache::instance()->image(QStringLiteral("big-0"), size, 1.0, QIcon::Normal, [&]() {
        ++renders;
        return solidImage(size, Red);
    });
    QCOMPARE(renders, pictures + 1);
}

void tst_IconDecodeCache::themeOnlyWhereItsColoursAreUsed_data()
{
    QTest::addColumn<QByteArray>("properties");
    QTest::addColumn<bool>("themed");
    QTest::addColumn<QColor>("expected");

    QTest::newRow("plain") << QByteArray() << false << Red;
    QTest::newRow("selected") << QByteArray("selected: true") << false << Red;
    QTest::newRow("mask with its own colour") << QByteArray("isMask: true; color: \"#00c000\"") << false << QColor(0, 0xc0, 0);
    QTest::newRow("mask in the theme's colour") << QByteArray("isMask: true") << true << QColor(0x12, 0x34, 0x56);
    QTest::newRow("selected mask") << QByteArray("isMask: true; selected: true") << true << QColor(0x65, 0x43, 0x21);
}

void tst_IconDecodeCache::themeOnlyWhereItsColoursAreUsed()
{
    QFETCH(QByteArray, properties);
    QFETCH(bool, themed);
    QFETCH(QColor, expected);

    // The window's theme gives the colours the masks inherit.
    PlatformTheme *windowTheme = PlatformTheme::get(m_window->contentItem());
    QVERIFY(windowTheme);
    windowTheme->setCustomTextColor(QColor(0x12, 0x34, 0x56));
    windowTheme->setCustomHighlightedTextColor(QColor(0x65, 0x43, 0x21));

    QColor colour;
    Icon *icon = showIcon(QStringLiteral("test-red"), &colour, properties);
    QVERIFY(icon);
    ICON_COMPARE_COLOR(colour, expected);
    // False asks for an existing theme without creating one; otherwise the lookup itself would
    // make the theme whose absence is checked.
    PlatformTheme *theme = PlatformTheme::get(icon, false);
    QCOMPARE(theme != nullptr, themed);

    if (themed) {
        // It follows its theme from then on.
        windowTheme->setCustomTextColor(QColor(0x20, 0xa0, 0x20));
        // Both colours change to the same green, so one comparison serves the text colour of the
        // plain mask and the highlighted text colour of the selected one.
        windowTheme->setCustomHighlightedTextColor(QColor(0x20, 0xa0, 0x20));
        QTRY_VERIFY(near(centerPixel(m_window->grabWindow(), icon), QColor(0x20, 0xa0, 0x20)));
    }
}

QTEST_MAIN(tst_IconDecodeCache)
#include "tst_icon_decodecache.moc"
