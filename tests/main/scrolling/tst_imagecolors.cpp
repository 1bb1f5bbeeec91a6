#include "logcatcher.h"
#include "qmlfixture.h"

#include <colorutils.h>
#include <imagecolors_p.h>
#include <palettegenerator_p.h>
#include <platformtheme.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <atomic>
#include <memory>

using Torvane::Platform::PlatformTheme;

namespace
{
const QString Category = QStringLiteral("vesk.torvane");
const QString IconName = QStringLiteral("torvane-test-swatch");

QImage filled(int width, int height, const QColor &color)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// Four colours whose clusters depend on the scan order: Q and R are both near
// S but not near each other, so S joins whichever of them was seen first.
QImage scanOrderImage(bool transposed)
{
    QImage image(2, 2, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgb(20, 200, 60)); // P, far from the others
    image.setPixel(transposed ? 1 : 0, transposed ? 0 : 1, qRgb(200, 60, 60)); // Q, second in a column-major scan
    image.setPixel(transposed ? 0 : 1, transposed ? 1 : 0, qRgb(200, 60, 200)); // R, second in a row-major scan
    image.setPixel(1, 1, qRgb(200, 60, 130)); // S
    return image;
}

bool hasSwatch(const QList<PaletteSwatch> &palette, const QColor &color, double ratio)
{
    for (const PaletteSwatch &swatch : palette) {
        if (swatch.color() == color && swatch.ratio() == ratio) {
            return true;
        }
    }
    return false;
}

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Runs queued work of the pool and the main thread until both are idle.
void settle()
{
    for (int i = 0; i < 5; ++i) {
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}
}

class TestImageColors : public QObject
{
    Q_OBJECT

private:
    QmlFixture m_fixture;
    QTemporaryDir m_dir;

    std::unique_ptr<ImageColors> create(const QByteArray &body = QByteArray())
    {
        QObject *object = m_fixture.create("import QtQuick\nimport org.halvex.torvane\nImageColors {\n" + body + "\n}");
        auto colors = qobject_cast<ImageColors *>(object);
        if (!colors) {
            delete object;
        }
        return std::unique_ptr<ImageColors>(colors);
    }

    // Analyses image and waits for its palette.
    bool analyse(ImageColors *colors, const QVariant &source)
    {
        QSignalSpy spy(colors, &ImageColors::paletteChanged);
        colors->setSource(source);
        if (!spy.count() && !spy.wait(20000)) {
            return false;
        }
        settle();
        return true;
    }

    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly)) {
            return QString();
        }
        file.write(bytes);
        return file.fileName();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());

        // An icon theme holding a red icon of the name that a blue file in the
        // working directory carries too.
        const QString themeDir = m_dir.filePath(QStringLiteral("icons/tvtest"));
        QVERIFY(QDir().mkpath(themeDir + QStringLiteral("/apps/128")));
        QFile index(themeDir + QStringLiteral("/index.theme"));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=tvtest\nDirectories=apps/128\n\n[apps/128]\nSize=128\nType=Fixed\n");
        index.close();
        QVERIFY(filled(128, 128, QColor(220, 30, 30)).save(themeDir + QStringLiteral("/apps/128/") + IconName + QStringLiteral(".png")));
        QIcon::setThemeSearchPaths({m_dir.filePath(QStringLiteral("icons"))});
        QIcon::setThemeName(QStringLiteral("tvtest"));
        QVERIFY(QIcon::hasThemeIcon(IconName));

        QVERIFY(!writeFile(IconName, pngBytes(filled(16, 16, QColor(30, 30, 220)))).isEmpty());
        QVERIFY(QDir::setCurrent(m_dir.path()));
    }

    void cleanup()
    {
        settle();
    }

    // Pixels are read column by column: the transposed image, read the same
    // way, is the original read row by row and clusters differently.
    void samplingOrderIsColumnMajor()
    {
        auto colors = create();
        QVERIFY(colors);

        // Columns first: P, Q, R, S. S joins Q; after five rounds the Q cluster
        // (200, 60, 129) has taken all but P, R is left over with its own
        // centroid and ratio 1/4 and merges in at weight 1/4: blue 146.
        QVERIFY(analyse(colors.get(), QVariant::fromValue(scanOrderImage(false))));
        QList<PaletteSwatch> palette = colors->palette();
        QCOMPARE(palette.size(), 2);
        QVERIFY(hasSwatch(palette, QColor(200, 60, 146), 1.25));
        QVERIFY(hasSwatch(palette, QColor(20, 200, 60), 0.5));

        // Rows first: P, R, Q, S. S joins R; Q is left over: blue 112.
        QVERIFY(analyse(colors.get(), QVariant::fromValue(scanOrderImage(true))));
        palette = colors->palette();
        QCOMPARE(palette.size(), 2);
        QVERIFY(hasSwatch(palette, QColor(200, 60, 112), 1.25));
        QVERIFY(hasSwatch(palette, QColor(20, 200, 60), 0.5));
    }

    void singleColour_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QColor>("contrast");
        QTest::addColumn<int>("brightness");
        QTest::addColumn<QColor>("whiteSide");
        QTest::addColumn<QColor>("blackSide");

        // Grey 88: dark, light contrast; neither white nor black enough for the sides.
        QTest::newRow("dark red") << QColor(200, 30, 30) << QColor(230, 230, 230) << int(ColorUtils::Dark) << QColor(230, 230, 230)
                                  << QColor(20, 20, 20);
        // Grey 216: light, dark contrast, and white enough to be the white side.
        QTest::newRow("light yellow") << QColor(250, 230, 100) << QColor(20, 20, 20) << int(ColorUtils::Light) << QColor(250, 230, 100)
                                      << QColor(20, 20, 20);
        // Grey 63: dark enough to be the black side.
        QTest::newRow("deep blue") << QColor(20, 40, 230) << QColor(230, 230, 230) << int(ColorUtils::Dark) << QColor(230, 230, 230)
                                   << QColor(20, 40, 230);
    }

    void singleColour()
    {
        QFETCH(QColor, color);
        QFETCH(QColor, contrast);
        QFETCH(int, brightness);
        QFETCH(QColor, whiteSide);
        QFETCH(QColor, blackSide);

        auto colors = create();
        QVERIFY(colors);
        QVERIFY(analyse(colors.get(), QVariant::fromValue(filled(12, 9, color))));

        // One cluster; the centroid counted once more than the samples is clamped.
        const QList<PaletteSwatch> palette = colors->palette();
        QCOMPARE(palette.size(), 1);
        QCOMPARE(palette.first().ratio(), 1.0);
        QCOMPARE(palette.first().color(), color);
        QCOMPARE(palette.first().contrastColor(), contrast);
        QCOMPARE(colors->dominant(), color);
        QCOMPARE(colors->dominantContrast(), contrast);
        QCOMPARE(colors->average(), color);
        QCOMPARE(colors->highlight(), color);
        QCOMPARE(int(colors->paletteBrightness()), brightness);
        QCOMPARE(colors->closestToWhite(), whiteSide);
        QCOMPARE(colors->closestToBlack(), blackSide);
        QCOMPARE(colors->foreground(), brightness == ColorUtils::Light ? blackSide : whiteSide);
        QCOMPARE(colors->background(), brightness == ColorUtils::Light ? whiteSide : blackSide);
        // Reading results with samples present attaches no theme.
        QVERIFY(!qmlAttachedPropertiesObject<PlatformTheme>(colors.get(), false));
    }

    void fourClustersContrastWithEachOther()
    {
        QImage image(4, 4, QImage::Format_ARGB32);
        const QList<QColor> quarters = {QColor(230, 20, 20), QColor(20, 200, 40), QColor(30, 40, 220), QColor(240, 220, 40)};
        for (int x = 0; x < 4; ++x) {
            for (int y = 0; y < 4; ++y) {
                image.setPixelColor(x, y, quarters.at(x));
            }
        }
        auto colors = create();
        QVERIFY(colors);
        QVERIFY(analyse(colors.get(), QVariant::fromValue(image)));

        const QList<PaletteSwatch> palette = colors->palette();
        QCOMPARE(palette.size(), 4);
        for (const PaletteSwatch &swatch : palette) {
            bool ofThePalette = false;
            for (const PaletteSwatch &other : palette) {
                const QColor c = other.color();
                const QColor contrast = swatch.contrastColor();
                const bool same = contrast == c;
                const int hueDifference = std::abs(contrast.hslHue() - c.hslHue());
                const bool moved = std::min(hueDifference, 360 - hueDifference) <= 2 && std::abs(std::abs(contrast.lightness() - c.lightness()) - 20) <= 2;
                ofThePalette = ofThePalette || same || moved;
            }
            QVERIFY2(ofThePalette, qPrintable(swatch.contrastColor().name()));
            // Four members and the centroid of the previous round, of 16 samples.
            QCOMPARE(swatch.ratio(), 5.0 / 16.0);
        }
    }

    // Sums of 16.7 million red channels do not fit 32 bits.
    void largeImage()
    {
        QImage image(4096, 4096, QImage::Format_ARGB32);
        QPainter painter(&image);
        painter.fillRect(0, 0, 2048, 4096, QColor(250, 20, 20));
        painter.fillRect(2048, 0, 2048, 4096, QColor(250, 20, 250));
        painter.end();

        auto colors = create();
        QVERIFY(colors);
        QVERIFY(analyse(colors.get(), QVariant::fromValue(image)));
        QCOMPARE(colors->average(), QColor(250, 20, 135));
        const QList<PaletteSwatch> palette = colors->palette();
        QCOMPARE(palette.size(), 2);
        const double half = (2048.0 * 4096.0 + 1.0) / (4096.0 * 4096.0);
        QVERIFY(hasSwatch(palette, QColor(250, 20, 20), half));
        QVERIFY(hasSwatch(palette, QColor(250, 20, 250), half));
    }

    void noSamples_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::newRow("transparent") << filled(8, 8, QColor(200, 0, 0, 0));
        QTest::newRow("grey") << filled(8, 8, QColor(128, 128, 128));
    }

    void noSamples()
    {
        QFETCH(QImage, image);
        auto colors = create();
        QVERIFY(colors);
        QVERIFY(analyse(colors.get(), QVariant::fromValue(filled(4, 4, Qt::red))));
        QCOMPARE(colors->palette().size(), 1);

        QVERIFY(analyse(colors.get(), QVariant::fromValue(image)));
        auto theme = qobject_cast<PlatformTheme *>(qmlAttachedPropertiesObject<PlatformTheme>(colors.get(), true));
        QVERIFY(theme);
        QVERIFY(colors->palette().isEmpty());
        QCOMPARE(colors->dominant(), theme->linkBackgroundColor());
        QCOMPARE(colors->average(), theme->linkBackgroundColor());
        QCOMPARE(colors->dominantContrast(), theme->linkBackgroundColor());
        QCOMPARE(colors->highlight(), theme->linkColor());
        QCOMPARE(colors->foreground(), theme->textColor());
        QCOMPARE(colors->background(), theme->backgroundColor());
        QCOMPARE(colors->closestToWhite(), QColor(Qt::white));
        QCOMPARE(colors->closestToBlack(), QColor(Qt::black));
        QCOMPARE(colors->paletteBrightness(), ColorUtils::Light);

        // Fallbacks answer instead, and writing them does not announce a new palette.
        QSignalSpy paletteSpy(colors.get(), &ImageColors::paletteChanged);
        QSignalSpy averageSpy(colors.get(), &ImageColors::fallbackAverageChanged);
        QSignalSpy fallbackPaletteSpy(colors.get(), &ImageColors::fallbackPaletteChanged);
        colors->setFallbackAverage(QColor(1, 2, 3));
        colors->setFallbackAverage(QColor(1, 2, 3));
        QCOMPARE(averageSpy.count(), 1);
        QCOMPARE(colors->average(), QColor(1, 2, 3));
        colors->setFallbackDominant(QColor(4, 5, 6));
        QCOMPARE(colors->dominant(), QColor(4, 5, 6));
        colors->setFallbackForeground(QColor(7, 8, 9));
        QCOMPARE(colors->foreground(), QColor(7, 8, 9));
        const QList<PaletteSwatch> fallback = {PaletteSwatch(0.3, QColor(10, 20, 30), QColor(40, 50, 60))};
        colors->setFallbackPalette(fallback);
        colors->setFallbackPalette(fallback);
        QCOMPARE(fallbackPaletteSpy.count(), 1);
        QCOMPARE(colors->palette(), fallback);
        colors->setFallbackPaletteBrightness(ColorUtils::Dark);
        QCOMPARE(colors->paletteBrightness(), ColorUtils::Dark);
        QCOMPARE(paletteSpy.count(), 0);
    }

    // The theme adjusts the main colours only when one is attached already,
    // which reading a result without samples does.
    void themeAdjustment_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("attached");
        QTest::newRow("no theme") << QByteArray() << false;
        QTest::newRow("read before") << QByteArray("property color early: dominant") << true;
        QTest::newRow("light view") << QByteArray("Theme.colorSet: Theme.View") << true;
        QTest::newRow("dark complementary") << QByteArray("Theme.colorSet: Theme.Complementary") << true;
    }

    void themeAdjustment()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, attached);
        const QColor pale(200, 120, 120); // HSV saturation 0.4, chroma above 20

        auto colors = create(body);
        QVERIFY(colors);
        QVERIFY(analyse(colors.get(), QVariant::fromValue(filled(8, 8, pale))));
        QCOMPARE(colors->palette().first().color(), pale);
        QCOMPARE(colors->closestToBlack(), QColor(20, 20, 20));

        auto theme = qobject_cast<PlatformTheme *>(qmlAttachedPropertiesObject<PlatformTheme>(colors.get(), false));
        QCOMPARE(bool(theme), attached);
        if (!attached) {
            QCOMPARE(colors->dominant(), pale);
            QCOMPARE(colors->average(), pale);
            QCOMPARE(colors->highlight(), pale);
            return;
        }

        const QColor background = theme->backgroundColor();
        const qreal lbg = ColorUtils::luminance(background);
        const bool lightBackground = PaletteGenerator::grey(background) >= 192;
        const qreal minimum = lightBackground ? 4.5 * (ColorUtils::luminance(theme->textColor()) + 0.05) - 0.05 : 3 * (lbg + 0.05) - 0.05;
        const qreal maximum = lightBackground ? lbg : 0.95;
        for (const QColor &color : {colors->dominant(), colors->average(), colors->highlight()}) {
            QVERIFY2(color != pale, qPrintable(color.name()));
            // Saturated, then lightened or darkened into the range, in its own hue.
            QCOMPARE(color.hsvHue(), pale.hsvHue());
            QVERIFY2(color.hsvSaturationF() > pale.hsvSaturationF(), qPrintable(color.name()));
            const qreal luminance = ColorUtils::luminance(color);
            QVERIFY2(luminance >= minimum - 1e-3 && luminance <= maximum + 1e-3,
                     qPrintable(QStringLiteral("%1 not in [%2, %3]").arg(luminance).arg(minimum).arg(maximum)));
        }
    }

    void themeIconBeforeFile()
    {
        auto colors = create();
        QVERIFY(colors);
        QSignalSpy sourceSpy(colors.get(), &ImageColors::sourceChanged);
        QVERIFY(analyse(colors.get(), IconName));
        // A theme icon is taken at once.
        QCOMPARE(sourceSpy.count(), 1);
        QCOMPARE(colors->dominant(), QColor(220, 30, 30));

        // Without the theme the same text names the blue file.
        QIcon::setThemeName(QStringLiteral("none-such"));
        QVERIFY(!QIcon::hasThemeIcon(IconName));
        QVERIFY(analyse(colors.get(), IconName));
        QCOMPARE(colors->dominant(), QColor(30, 30, 220));
        QIcon::setThemeName(QStringLiteral("tvtest"));
    }

    void fileSources_data()
    {
        QTest::addColumn<bool>("asUrl");
        QTest::newRow("path") << false;
        QTest::newRow("file url") << true;
    }

    void fileSources()
    {
        QFETCH(bool, asUrl);
        const QString path = writeFile(QStringLiteral("green.png"), pngBytes(filled(10, 10, QColor(20, 210, 40))));
        QVERIFY(!path.isEmpty());
        const QString text = asUrl ? QUrl::fromLocalFile(path).toString() : path;

        auto colors = create();
        QVERIFY(colors);
        QSignalSpy sourceSpy(colors.get(), &ImageColors::sourceChanged);
        QSignalSpy paletteSpy(colors.get(), &ImageColors::paletteChanged);
        colors->setSource(text);
        // The old value stays until the file has been read.
        QCOMPARE(sourceSpy.count(), 0);
        QVERIFY(!colors->source().isValid());
        QTRY_COMPARE(paletteSpy.count(), 1);
        QCOMPARE(sourceSpy.count(), 1);
        QCOMPARE(colors->source().toString(), text);
        QCOMPARE(colors->dominant(), QColor(20, 210, 40));
    }

    void unreadableFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("exists");
        QByteArray png = pngBytes(filled(64, 64, QColor(20, 210, 40)));
        QByteArray noise(4096, Qt::Uninitialized);
        QRandomGenerator generator(7);
        for (char &byte : noise) {
            byte = char(generator.bounded(256));
        }
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("noise") << noise << true;
        QTest::newRow("png header and noise") << png.left(16) + noise << true;
        QTest::newRow("truncated png") << png.left(png.size() / 2) << true;
    }

    void unreadableFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, exists);
        const QString path = exists ? writeFile(QStringLiteral("broken-%1").arg(QTest::currentDataTag()), bytes) : m_dir.filePath(QStringLiteral("absent.png"));
        QVERIFY(!path.isEmpty());

        auto colors = create();
        QVERIFY(colors);
        QVERIFY(analyse(colors.get(), QVariant::fromValue(filled(4, 4, Qt::red))));
        QCOMPARE(colors->palette().size(), 1);

        LogCatcher log;
        QSignalSpy sourceSpy(colors.get(), &ImageColors::sourceChanged);
        QSignalSpy paletteSpy(colors.get(), &ImageColors::paletteChanged);
        colors->setSource(path);
        QTRY_COMPARE(sourceSpy.count(), 1);
        settle();
        QCOMPARE(colors->source().toString(), path);
        QCOMPARE(paletteSpy.count(), 1);
        QVERIFY(colors->palette().isEmpty());
        QCOMPARE(colors->closestToWhite(), QColor(Qt::white));
        QCOMPARE(log.messages(Category), QStringList{QStringLiteral("ImageColors: could not read an image from \"%1\"").arg(path)});
    }

    // An item in a hidden window is grabbed once the window shows.
    void itemSourceInHiddenWindow()
    {
        QQuickWindow window;
        window.resize(100, 100);
        std::unique_ptr<QQuickItem> rectangle(
            qobject_cast<QQuickItem *>(m_fixture.create("import QtQuick\nRectangle { width: 100; height: 100; color: '#d21e1e' }")));
        QVERIFY(rectangle);
        rectangle->setParentItem(window.contentItem());

        auto colors = create();
        QVERIFY(colors);
        QSignalSpy paletteSpy(colors.get(), &ImageColors::paletteChanged);
        colors->setSource(QVariant::fromValue<QObject *>(rectangle.get()));
        QCOMPARE(colors->source().value<QObject *>(), rectangle.get());
        QTest::qWait(200);
        settle();
        QVERIFY(colors->palette().isEmpty());

        paletteSpy.clear();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY_WITH_TIMEOUT(colors->palette().size() == 1, 10000);
        QCOMPARE(colors->dominant(), QColor(210, 30, 30));

        // A change is seen on the next update(); once hidden the last grab is analysed.
        rectangle->setProperty("color", QColor(30, 30, 210));
        colors->update();
        QTRY_VERIFY_WITH_TIMEOUT(colors->dominant() == QColor(30, 30, 210), 10000);
        window.hide();
        paletteSpy.clear();
        QTRY_COMPARE(paletteSpy.count(), 1);
        QCOMPARE(colors->dominant(), QColor(30, 30, 210));

        colors.reset();
    }

    // A file still loading is dropped when another source comes.
    void latestSourceWins_data()
    {
        QTest::addColumn<bool>("secondIsFile");
        QTest::newRow("image after file") << false;
        QTest::newRow("file after file") << true;
    }

    void latestSourceWins()
    {
        QFETCH(bool, secondIsFile);
        QImage slow(3000, 2000, QImage::Format_ARGB32);
        slow.fill(QColor(20, 210, 40));
        const QString first = writeFile(QStringLiteral("slow.png"), pngBytes(slow));
        const QString second = writeFile(QStringLiteral("second.png"), pngBytes(filled(8, 8, QColor(30, 30, 220))));

        auto colors = create();
        QVERIFY(colors);
        QList<QVariant> sources;
        QList<QColor> dominants;
        connect(colors.get(), &ImageColors::sourceChanged, this, [&]() {
            sources.append(colors->source());
        });
        connect(colors.get(), &ImageColors::paletteChanged, this, [&]() {
            dominants.append(colors->dominant());
        });
        colors->setSource(first);
        const QVariant latest = secondIsFile ? QVariant(second) : QVariant::fromValue(filled(8, 8, QColor(30, 30, 220)));
        colors->setSource(latest);
        QTRY_VERIFY(!dominants.isEmpty());
        settle();
        QCOMPARE(sources.size(), 1);
        QCOMPARE(sources.first(), latest);
        QCOMPARE(colors->source(), latest);
        QCOMPARE(dominants, QList<QColor>{QColor(30, 30, 220)});
    }

    // An analysis that is superseded is never applied.
    void latestAnalysisWins()
    {
        QImage large(3000, 3000, QImage::Format_ARGB32);
        large.fill(QColor(20, 210, 40));
        auto colors = create();
        QVERIFY(colors);
        QList<QColor> dominants;
        connect(colors.get(), &ImageColors::paletteChanged, this, [&]() {
            dominants.append(colors->dominant());
        });
        colors->setSource(QVariant::fromValue(large));
        colors->setSource(QVariant::fromValue(filled(8, 8, QColor(30, 30, 220))));
        QTRY_VERIFY(!dominants.isEmpty());
        settle();
        QCOMPARE(dominants, QList<QColor>{QColor(30, 30, 220)});

        // Nor is anything applied to an object gone before its work ends.
        colors->setSource(QVariant::fromValue(large));
        const QString pending = writeFile(QStringLiteral("pending.png"), pngBytes(filled(600, 600, QColor(20, 210, 40))));
        auto loading = create();
        QVERIFY(loading);
        loading->setSource(pending);
        colors.reset();
        loading.reset();
        settle();
        QCOMPARE(dominants.size(), 1);
    }

    void qmlReadsPalettes()
    {
        std::unique_ptr<QObject> root(m_fixture.create(R"(
            import QtQuick
            import org.halvex.torvane
            Item {
                property alias first: first
                property alias copy: copy
                readonly property int count: first.palette.length
                readonly property color firstColour: first.palette.length > 0 ? first.palette[0].color : "transparent"
                readonly property real firstRatio: first.palette.length > 0 ? first.palette[0].ratio : -1
                readonly property bool brightnessIsDark: first.paletteBrightness === ColorUtils.Dark
                ImageColors { id: first }
                ImageColors { id: copy; fallbackPalette: first.palette }
            }
        )"));
        QVERIFY(root);
        auto first = root->property("first").value<ImageColors *>();
        auto copy = root->property("copy").value<ImageColors *>();
        QVERIFY(first && copy);
        QVERIFY(analyse(first, QVariant::fromValue(filled(6, 6, QColor(200, 30, 30)))));
        QCOMPARE(root->property("count").toInt(), 1);
        QCOMPARE(root->property("firstColour").value<QColor>(), QColor(200, 30, 30));
        QCOMPARE(root->property("firstRatio").toDouble(), 1.0);
        QCOMPARE(root->property("brightnessIsDark").toBool(), true);
        QCOMPARE(copy->palette(), first->palette());
    }

    // The merge weighs in floating point; an empty cluster weighs nothing.
    void mergeWeights()
    {
        using Cluster = ImageData::Cluster;
        // An empty cluster first: the one merged into it keeps nothing of its colour.
        QList<Cluster> clusters = {{qRgb(200, 40, 40), 0.0}, {qRgb(210, 50, 40), 0.5}};
        PaletteGenerator::mergeClusters(clusters);
        QCOMPARE(clusters.size(), 1);
        QCOMPARE(clusters.first().centroid, qRgb(200, 40, 40));
        QCOMPARE(clusters.first().ratio, 0.5);

        // Weight 3 takes channels outside 0..255, where they are clamped:
        // red 3 × 250 − 2 × 200 = 350 becomes 255, green 3 × 0 − 2 × 10 = −20
        // becomes 0; blue 3 × 40 − 2 × 40 stays 40.
        clusters = {{qRgb(200, 10, 40), 0.25}, {qRgb(250, 0, 40), 0.75}};
        PaletteGenerator::mergeClusters(clusters);
        QCOMPARE(clusters.size(), 1);
        QCOMPARE(clusters.first().centroid, qRgb(255, 0, 40));
        QCOMPARE(clusters.first().ratio, 1.0);

        // Fractional weights, merged from the last cluster on: 104 into 100 at
        // 0.75 / 0.5 = 1.5 gives 1.5 × 104 − 0.5 × 100 = 106, then 120 into that
        // at 0.25 / 1.25 = 0.2 gives 108.8, truncated; the far cluster stays.
        clusters = {{qRgb(100, 100, 100), 0.5}, {qRgb(20, 200, 20), 0.1}, {qRgb(120, 100, 100), 0.25}, {qRgb(104, 100, 100), 0.75}};
        PaletteGenerator::mergeClusters(clusters);
        QCOMPARE(clusters.size(), 2);
        QCOMPARE(clusters.at(0).centroid, qRgb(108, 100, 100));
        QCOMPARE(clusters.at(0).ratio, 1.5);
        QCOMPARE(clusters.at(1).centroid, qRgb(20, 200, 20));
    }

    // Close blues whose merge weighs more than 1 (the later cluster holds
    // more of the image): the merged colour must stay a blue, not turn green
    // from a green channel pushed below 0.
    void blueImageStaysBlue()
    {
        // Two clusters remain, merged at a weight of 2: the red channel works
        // out below 0, which kept as its low eight bits gave a pink, (249, 39, 87).
        QImage image(3, 1, QImage::Format_ARGB32);
        image.setPixelColor(0, 0, QColor(0x63, 0x4b, 0xcf));
        image.setPixelColor(1, 0, QColor(0x15, 0x1d, 0x8e));
        image.setPixelColor(2, 0, QColor(0x24, 0x49, 0x70));
        const auto isBlue = [](const QColor &color) {
            return color.hsvHue() >= 200 && color.hsvHue() <= 260;
        };

        const ImageData data = PaletteGenerator::generate(image);
        QVERIFY(!data.palette.isEmpty());
        for (const PaletteSwatch &swatch : data.palette) {
            QVERIFY2(isBlue(swatch.color()), qPrintable(swatch.color().name()));
        }
        QCOMPARE(data.palette.constFirst().color(), QColor(0, 39, 87));

        // The same through the QML type, after the theme has adjusted it.
        auto colors = create();
        QVERIFY(colors);
        QVERIFY(analyse(colors.get(), QVariant::fromValue(image)));
        QCOMPARE(colors->palette(), data.palette);
        QVERIFY2(isBlue(colors->dominant()), qPrintable(colors->dominant().name()));
    }

    // Equal keys keep their order, so results do not depend on the sort.
    void sortIsStable()
    {
        QList<ImageData::Cluster> clusters;
        for (int i = 0; i < 60; ++i) {
            // Empty clusters (key 0) interleaved with weighted ones.
            clusters.append({qRgb(20 + 3 * i, 200 - 2 * i, 40 + i), (i % 3 == 0) ? 0.01 * i : 0.0});
        }
        QList<ImageData::Cluster> sorted = clusters;
        PaletteGenerator::sortClusters(sorted);
        QList<QRgb> zeroOrder;
        for (const ImageData::Cluster &cluster : std::as_const(sorted)) {
            if (cluster.ratio == 0.0) {
                zeroOrder.append(cluster.centroid);
            }
        }
        QList<QRgb> expected;
        for (const ImageData::Cluster &cluster : std::as_const(clusters)) {
            if (cluster.ratio == 0.0) {
                expected.append(cluster.centroid);
            }
        }
        QCOMPARE(zeroOrder, expected);
        for (qsizetype i = 1; i < sorted.size(); ++i) {
            const double previous = sorted.at(i - 1).ratio * ColorUtils::chroma(QColor(sorted.at(i - 1).centroid));
            const double current = sorted.at(i).ratio * ColorUtils::chroma(QColor(sorted.at(i).centroid));
            QVERIFY(previous >= current);
        }
    }

    // Long work asks whether it is still wanted, and stops when not.
    void cancellationBetweenRounds_data()
    {
        QTest::addColumn<int>("answerAfter");
        QTest::newRow("while sampling") << 1;
        QTest::newRow("first round") << 3;
        QTest::newRow("last round") << 7;
    }

    void cancellationBetweenRounds()
    {
        QFETCH(int, answerAfter);
        QImage image(100, 100, QImage::Format_ARGB32);
        for (int x = 0; x < 100; ++x) {
            for (int y = 0; y < 100; ++y) {
                image.setPixel(x, y, qRgb(2 * x + 30, 2 * y + 30, 120));
            }
        }
        // Two checks while sampling (rows 0 and 64), then one before each of the five rounds.
        int asked = 0;
        const ImageData complete = PaletteGenerator::generate(image, [&asked]() {
            ++asked;
            return false;
        });
        QCOMPARE(asked, 7);
        QVERIFY(!complete.palette.isEmpty());

        asked = 0;
        const ImageData cancelled = PaletteGenerator::generate(image, [&asked, answerAfter]() {
            return ++asked >= answerAfter;
        });
        QCOMPARE(asked, answerAfter);
        QVERIFY(cancelled.palette.isEmpty());
        QCOMPARE(cancelled.sampleCount, 0);
    }
};

QTEST_MAIN(TestImageColors)
#include "tst_imagecolors.moc"
