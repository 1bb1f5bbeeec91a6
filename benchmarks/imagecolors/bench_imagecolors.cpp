// Palette extraction: the library's generator against a plain pixel-by-pixel
// implementation of the same algorithm kept here as the reference, on images
// of 1, 4 and 12 megapixels, and how long the main thread stalls while an
// ImageColors analyses a large image.
//
// Instruction counts: bench_imagecolors -callgrind extraction:1MP
//                     bench_imagecolors -callgrind reference:1MP

#include <colorutils.h>
#include <imagecolors_p.h>
#include <palettegenerator_p.h>

#include <QElapsedTimer>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace
{
// The algorithm as written: every pixel is read, judged and placed on its own.
namespace Reference
{
// A group of similar samples. Each recentring leaves the centroid itself in members, so the list
// is not empty when the next mean divides by its size. A group opened after the last recentring
// keeps ratio 0.
struct Cluster {
    QList<QRgb> members;
    QRgb centroid;
    double ratio;
};

// The result is a weighted squared distance, so thresholds are squared as well. The mean red
// decides whether red or blue weighs more. Two greys d apart score 9 * d * d: 59 apart gives 31329
// and passes the 32000 grouping limit, 60 apart gives 32400 and does not.
int distance(QRgb one, QRgb two)
{
    const double meanRed = (qRed(one) + qRed(two)) / 2.0;
    const double dr = qRed(one) - qRed(two);
    const double dg = qGreen(one) - qGreen(two);
    const double db = qBlue(one) - qBlue(two);
    if (meanRed < 128) {
        return int(2 * dr * dr + 4 * dg * dg + 3 * db * db);
    }
    return int(3 * dr * dr + 4 * dg * dg + 2 * db * db);
}

// The weights add up to 32, so white gives exactly 255. The division truncates: (200, 60, 60)
// gives 3460 / 32 = 108.
int grey(const QColor &color)
{
    return (11 * color.red() + 16 * color.green() + 5 * color.blue()) / 32;
}

// A colour joins the first cluster in range, not the nearest, and does not move its centroid. The
// order of the clusters and of the samples therefore shapes the result, and neither may be changed
// on its own.
void position(QList<Cluster> &clusters, QRgb color)
{
    for (Cluster &cluster : clusters) {
        if (distance(cluster.centroid, color) < 32000) {
            cluster.members.append(color);
            return;
        }
    }
    clusters.append({{color}, color, 0.0});
}

// QColor's equality also compares the colour spec, so the result goes through rgba() to become a
// plain RGB colour instead of an HSL one. Callers keep lightness within 0 to 255, as setHsl
// requires.
QColor withLightness(const QColor &color, int lightness)
{
    QColor result;
    result.setHsl(color.hslHue(), color.hslSaturation(), lightness, 255);
    return QColor::fromRgba(result.rgba());
}

// Samples are clustered, recentred over five rounds, sorted, merged where close, and then given a
// contrast colour each. An image without usable samples returns before anything divides by the
// sample count or asks for the first cluster.
ImageData palette(const QImage &image)
{
    ImageData data;
    if (image.isNull() || image.width() == 0) {
        return data;
    }
    QList<QRgb> samples;
    // The sums need 64 bits: 12 million samples of 255 add up to 3.06e9, past the range of a
    // 32-bit int.
    qint64 red = 0;
    qint64 green = 0;
    qint64 blue = 0;
    // The scan goes column by column. Since clusters open in sample order, swapping the loops can
    // change the palette.
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QColor color = image.pixelColor(x, y);
            // Only fully transparent pixels are dropped for their alpha. A translucent one counts
            // with its unpremultiplied colour, and rgb() below makes it opaque.
            if (color.alpha() == 0 || ColorUtils::chroma(color) < 20) {
                continue;
            }
            samples.append(color.rgb());
            red += color.red();
            green += color.green();
            blue += color.blue();
        }
    }
    data.sampleCount = samples.size();
    if (samples.isEmpty()) {
        return data;
    }
    data.average = QColor(int(red / samples.size()), int(green / samples.size()), int(blue / samples.size()));

    QList<Cluster> clusters;
    for (QRgb sample : std::as_const(samples)) {
        position(clusters, sample);
    }
    // Each round recentres every cluster before any sample is placed again, so a whole pass
    // compares against fixed centroids. The placing after the fifth recentring matters only
    // through the clusters it may add, which enter the sort with ratio 0.
    for (int round = 0; round < 5; ++round) {
        for (Cluster &cluster : clusters) {
            qint64 r = 0;
            qint64 g = 0;
            qint64 b = 0;
            for (QRgb member : std::as_const(cluster.members)) {
                r += qRed(member);
                g += qGreen(member);
                b += qBlue(member);
            }
            const qint64 count = cluster.members.size();
            cluster.centroid = qRgb(int(r / count), int(g / count), int(b / count));
            // From the second round on, count includes the centroid left in members. One cluster
            // holding all N samples would give (N + 1) / N, which the clamp brings back to 1.
            cluster.ratio = std::clamp(double(count) / double(samples.size()), 0.0, 1.0);
            // The centroid stays as a member and weighs as one sample in the next mean. A cluster
            // that attracts no samples thus keeps its centroid and gets a ratio of 1 / N.
            cluster.members = {cluster.centroid};
        }
        for (QRgb sample : std::as_const(samples)) {
            position(clusters, sample);
        }
    }

    // Share times chroma puts a small vivid cluster ahead of a large dull one: 0.3 * 80 = 24 beats
    // 0.6 * 30 = 18. The sort is stable so that ties keep the order in which the clusters were
    // opened.
    std::stable_sort(clusters.begin(), clusters.end(), [](const Cluster &one, const Cluster &two) {
        return one.ratio * ColorUtils::chroma(QColor(one.centroid)) > two.ratio * ColorUtils::chroma(QColor(two.centroid));
    });

    QList<bool> removed(clusters.size(), false);
    // Walking from the lightest cluster up, each one folds into the first earlier cluster in
    // range. Cluster a is still present because only indices above b have been removed so far, and
    // what a gains is passed on if it is merged later. Index 0 is not visited as b, so at least
    // one cluster survives.
    for (qsizetype b = clusters.size() - 1; b > 0; --b) {
        for (qsizetype a = 0; a < b; ++a) {
            if (distance(clusters[a].centroid, clusters[b].centroid) < 32000) {
                // The weight is taken before the ratio grows on the next line. With ratios 0.4 and
                // 0.1 it is 0.25, so reds of 200 and 100 mix to 0.25 * 100 + 0.75 * 200 = 175. The
                // test avoids dividing by the 0 of a cluster added in the last pass.
                const double w = clusters[a].ratio > 0 ? clusters[b].ratio / clusters[a].ratio : 0.0;
                clusters[a].ratio += clusters[b].ratio;
                const QRgb from = clusters[b].centroid;
                const QRgb into = clusters[a].centroid;
                // The sort uses chroma too, so b can have the larger ratio and w can exceed 1.
                // With w = 2, mixing 50 into 200 gives -100, which the clamp turns into 0.
                const auto mix = [w](int one, int two) {
                    return int(std::clamp(w * one + (1 - w) * two, 0.0, 255.0));
                };
                clusters[a].centroid = qRgb(mix(qRed(from), qRed(into)), mix(qGreen(from), qGreen(into)), mix(qBlue(from), qBlue(into)));
                removed[b] = true;
                break;
            }
        }
    }
    QList<Cluster> kept;
    for (qsizetype i = 0; i < clusters.size(); ++i) {
        if (!removed[i]) {
            kept.append(clusters[i]);
        }
    }

    data.dominant = QColor(kept.first().centroid);
    // Each search starts at the opposite extreme, so the first centroid that is not at that
    // extreme itself replaces it.
    data.closestToBlack = Qt::white;
    data.closestToWhite = Qt::black;
    for (qsizetype i = 0; i < kept.size(); ++i) {
        data.clusters.append({kept[i].centroid, kept[i].ratio});
        const QColor color(kept[i].centroid);
        const QColor inverted(255 - color.red(), 255 - color.green(), 255 - color.blue());
        // Inverting a colour mirrors its lightness, and 255 minus that mirrors it back. The target
        // has roughly the swatch's own lightness with the opposite hue: (200, 100, 50) inverts to
        // (55, 155, 205), lightness 130, which becomes 125 again.
        QColor contrast = withLightness(inverted, 255 - inverted.lightness());
        if (kept.size() >= 4) {
            // The start value lies above any possible distance, which is at most 9 * 255 * 255 =
            // 585225, so the first cluster is always accepted. Ties stay with the earlier, heavier
            // cluster.
            int best = 4681800;
            QColor nearest = contrast;
            for (const Cluster &other : std::as_const(kept)) {
                const int d = distance(contrast.rgb(), other.centroid);
                if (d < best) {
                    best = d;
                    nearest = QColor(other.centroid);
                }
            }
            contrast = nearest;
            // When even the nearest palette colour is far from the inverse, its lightness moves 20
            // steps away from the middle. The bounds keep it valid for setHsl: 10 becomes 0 and
            // 250 becomes 255.
            if (distance(inverted.rgb(), nearest.rgb()) >= 48000) {
                const int l = contrast.lightness();
                contrast = withLightness(contrast, l <= 128 ? std::max(l - 20, 0) : std::min(l + 20, 255));
            }
        } else {
            // With fewer than four clusters the choice depends on the dominant colour, not on this
            // swatch, so every swatch gets the same contrast. A dominant (200, 60, 60) has grey
            // 108 and yields the light one.
            contrast = grey(data.dominant) >= 120 ? QColor(20, 20, 20) : QColor(230, 230, 230);
        }
        if (i == 0) {
            data.dominantContrast = contrast;
        }
        // The validity test comes first so that the chroma of an unset highlight is not consulted.
        // A strict comparison leaves ties with the earlier swatch.
        if (!data.highlight.isValid() || ColorUtils::chroma(color) > ColorUtils::chroma(data.highlight)) {
            data.highlight = color;
        }
        if (grey(color) > grey(data.closestToWhite)) {
            data.closestToWhite = color;
        }
        if (grey(color) < grey(data.closestToBlack)) {
            data.closestToBlack = color;
        }
        data.palette.append(PaletteSwatch(kept[i].ratio, color, contrast));
    }
    return data;
}
}

// Runs extract over image under QBENCHMARK, leaving its last result in data;
// answers the wall time per megapixel.
template<typename Extract>
double measure(const QImage &image, ImageData &data, Extract extract)
{
    QElapsedTimer timer;
    timer.start();
    // QBENCHMARK chooses how often its body runs, so the runs are counted here. Ten runs over 4
    // megapixels in 2000 ms give 2000 / 10 / 4 = 50 ms per megapixel.
    int runs = 0;
    QBENCHMARK {
        data = extract(image);
        ++runs;
    }
    return double(timer.elapsed()) / runs / (double(image.width()) * image.height() / 1e6);
}

// Something like a photograph: a sky-to-ground gradient, a few bright
// objects, and grain: the same small amount on every channel (a clean, well
// lit picture), or independent noise of up to ±grain per channel (a grainy one,
// where nearly every pixel has a colour of its own).
QImage photo(int width, int height, quint32 seed, int grain = 0)
{
    QImage image(width, height, QImage::Format_ARGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0.0, QColor(70, 130, 210));
    sky.setColorAt(0.55, QColor(200, 210, 225));
    sky.setColorAt(0.6, QColor(90, 140, 60));
    sky.setColorAt(1.0, QColor(60, 80, 30));
    painter.fillRect(image.rect(), sky);
    painter.setPen(Qt::NoPen);
    painter.setRenderHint(QPainter::Antialiasing);
    // A fixed seed repeats the same picture on every run, which keeps timings comparable. Adding
    // or reordering draws changes every image that follows from it.
    QRandomGenerator random(seed);
    const QList<QColor> objects = {QColor(220, 60, 40), QColor(240, 200, 40), QColor(150, 60, 160), QColor(250, 250, 245), QColor(30, 30, 35)};
    for (int i = 0; i < 12; ++i) {
        QRadialGradient shade(random.bounded(width), random.bounded(height), std::max(width, height) / 8.0);
        const QColor base = objects.at(i % objects.size());
        shade.setColorAt(0, base.lighter(120));
        shade.setColorAt(1, base.darker(140));
        painter.setBrush(shade);
        painter.drawEllipse(QPointF(shade.center()), width / 10.0 + random.bounded(width / 10), height / 10.0 + random.bounded(height / 10));
    }
    // Painting must end before the scan lines are written directly.
    painter.end();
    // The range is symmetric and inclusive: an amount of 2 draws 0 to 4 and returns -2 to 2.
    const auto noise = [&random](int amount) {
        return int(random.bounded(2 * amount + 1)) - amount;
    };
    for (int y = 0; y < height; ++y) {
        auto line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb p = line[x];
            // One shared draw moves the three channels together, so apart from clamping their
            // differences survive and few new hues appear.
            const int shared = grain ? 0 : noise(2);
            line[x] = qRgb(std::clamp(qRed(p) + shared + (grain ? noise(grain) : 0), 0, 255),
                           std::clamp(qGreen(p) + shared + (grain ? noise(grain) : 0), 0, 255),
                           std::clamp(qBlue(p) + shared + (grain ? noise(grain) : 0), 0, 255));
        }
    }
    return image;
}

// Channel values are spaced evenly from 0, so few levels give many repeated colours: 4 levels give
// 0, 85, 170 and 255. levels must be at least 2 or the step divides by zero. About one pixel in
// eight is fully transparent, to exercise the skipping of such pixels.
QImage noise(int width, int height, quint32 seed, int levels)
{
    QImage image(width, height, QImage::Format_ARGB32);
    QRandomGenerator random(seed);
    const int step = 255 / (levels - 1);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y,
                           qRgba(step * int(random.bounded(levels)),
                                 step * int(random.bounded(levels)),
                                 step * int(random.bounded(levels)),
                                 random.bounded(8) == 0 ? 0 : 255));
        }
    }
    return image;
}

// Both sides are rounded, so the area is only close to the request: 1 gives 1155x866, or 1000230
// pixels, while 12 gives exactly 4000x3000.
QSize megapixels(int count)
{
    // 4:3 frames.
    const double height = std::sqrt(count * 1e6 * 3.0 / 4.0);
    return QSize(int(std::round(height * 4.0 / 3.0)), int(std::round(height)));
}

// Lines are read as 32-bit pixels, so the image must have a format such as the ARGB32 that photo()
// produces.
qsizetype distinctColours(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        const auto line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(line[x]);
        }
    }
    return colours.size();
}
}

class bench_ImageColors : public QObject
{
    Q_OBJECT

private:
    // Photos are kept by megapixels and grain, so slots asking for the same pair share one picture
    // and a large one is painted once.
    QMap<QPair<int, int>, QImage> m_photos;

    const QImage &photoOf(int count, int grain)
    {
        auto it = m_photos.find({count, grain});
        if (it == m_photos.end()) {
            const QSize size = megapixels(count);
            it = m_photos.insert({count, grain}, photo(size.width(), size.height(), quint32(count), grain));
        }
        return *it;
    }

private Q_SLOTS:
    // The reference and the library agree on every small image.
    void referenceMatches_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::newRow("photo 160x120") << photo(160, 120, 1);
        QTest::newRow("photo 320x240") << photo(320, 240, 2);
        QTest::newRow("photo 97x211") << photo(97, 211, 3);
        QTest::newRow("grainy photo 320x240") << photo(320, 240, 4, 8);
        // Clusters that depend on the scan order, both ways round.
        QImage order(2, 2, QImage::Format_ARGB32);
        // Read by column, blue 60 opens a cluster, blue 200 is 2 * 140 * 140 = 39200 away and
        // opens another, and blue 130 is 9800 from both. It joins whichever came first: the one of
        // blue 60 here, the one of blue 200 once transposed.
        order.setPixel(0, 0, qRgb(20, 200, 60));
        order.setPixel(0, 1, qRgb(200, 60, 60));
        order.setPixel(1, 0, qRgb(200, 60, 200));
        order.setPixel(1, 1, qRgb(200, 60, 130));
        QTest::newRow("scan order") << order;
        QTest::newRow("scan order, transposed") << order.transformed(QTransform(0, 1, 1, 0, 0, 0));
        QTest::newRow("noise of 4 levels") << noise(64, 64, 4, 4);
        QTest::newRow("noise of 6 levels") << noise(128, 96, 5, 6);
        QTest::newRow("noise of 16 levels") << noise(128, 128, 6, 16);
        QTest::newRow("noise of 256 levels") << noise(200, 150, 7, 256);
        // Twenty further images, 50 to 69 pixels wide, cycle through 3 to 9 levels.
        for (quint32 seed = 10; seed < 30; ++seed) {
            QTest::newRow(qPrintable(QStringLiteral("noise seed %1").arg(seed))) << noise(40 + int(seed), 30, seed, 3 + int(seed % 7));
        }
        QImage premultiplied = photo(120, 90, 8).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QTest::newRow("premultiplied") << premultiplied;
    }

    void referenceMatches()
    {
        QFETCH(QImage, image);
        const ImageData expected = Reference::palette(image);
        const ImageData actual = PaletteGenerator::generate(image);
        qInfo("%lld samples, %lld swatches", qlonglong(expected.sampleCount), qlonglong(expected.palette.size()));
        // The fields are compared one by one so that a failure names the one that differs. The
        // sizes go first because a mismatch returns before the loop can index past the end.
        QCOMPARE(actual.sampleCount, expected.sampleCount);
        QCOMPARE(actual.clusters.size(), expected.clusters.size());
        for (qsizetype i = 0; i < expected.clusters.size(); ++i) {
            QCOMPARE(actual.clusters.at(i).centroid, expected.clusters.at(i).centroid);
            QCOMPARE(actual.clusters.at(i).ratio, expected.clusters.at(i).ratio);
        }
        QCOMPARE(actual.palette, expected.palette);
        QCOMPARE(actual.average, expected.average);
        QCOMPARE(actual.dominant, expected.dominant);
        QCOMPARE(actual.dominantContrast, expected.dominantContrast);
        QCOMPARE(actual.highlight, expected.highlight);
        QCOMPARE(actual.closestToWhite, expected.closestToWhite);
        QCOMPARE(actual.closestToBlack, expected.closestToBlack);
        QVERIFY(actual == expected);
    }

    void extraction_data()
    {
        QTest::addColumn<int>("megapixels");
        QTest::addColumn<int>("grain");
        QTest::newRow("1MP") << 1 << 0;
        QTest::newRow("4MP") << 4 << 0;
        QTest::newRow("12MP") << 12 << 0;
        QTest::newRow("1MP grainy") << 1 << 8;
        QTest::newRow("4MP grainy") << 4 << 8;
        QTest::newRow("12MP grainy") << 12 << 8;
    }

    void extraction()
    {
        QFETCH(int, megapixels);
        QFETCH(int, grain);
        // The photo is fetched before measure() starts its clock, so painting it is not counted.
        const QImage &image = photoOf(megapixels, grain);
        ImageData data;
        const double perMegapixel = measure(image, data, [](const QImage &source) { return PaletteGenerator::generate(source); });
        qInfo("%dx%d, %lld distinct colours, %lld swatches: %.1f ms per megapixel", image.width(), image.height(),
              qlonglong(distinctColours(image)), qlonglong(data.palette.size()), perMegapixel);
        QVERIFY(!data.palette.isEmpty());
    }

    void reference_data()
    {
        QTest::addColumn<int>("megapixels");
        QTest::addColumn<int>("grain");
        QTest::newRow("1MP") << 1 << 0;
        QTest::newRow("4MP") << 4 << 0;
        QTest::newRow("1MP grainy") << 1 << 8;
    }

    void reference()
    {
        QFETCH(int, megapixels);
        QFETCH(int, grain);
        const QImage &image = photoOf(megapixels, grain);
        ImageData data;
        const double perMegapixel = measure(image, data, [](const QImage &source) { return Reference::palette(source); });
        qInfo("reference: %.1f ms per megapixel", perMegapixel);
        // The comparison runs after the timing and extends the small-image check to megapixel
        // photos.
        QVERIFY(data == PaletteGenerator::generate(image));
    }

    // The worst gap between two turns of the main event loop while an
    // ImageColors analyses a 12 megapixel image, given as an image and as a file.
    void mainThreadStall_data()
    {
        QTest::addColumn<bool>("fromFile");
        QTest::newRow("image") << false;
        QTest::newRow("file") << true;
    }

    void mainThreadStall()
    {
        QFETCH(bool, fromFile);
        const QImage &image = photoOf(12, 8);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("photo.png"));
        if (fromFile) {
            QVERIFY(image.save(path));
        }

        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(TORVANE_QML_IMPORT_DIR));
        QQmlComponent component(&engine);
        component.setData("import org.halvex.torvane\nImageColors {}", QUrl(QStringLiteral("qrc:/bench/Stall.qml")));
        // The object is declared after the engine, so it is destroyed first. colors only borrows
        // it.
        std::unique_ptr<QObject> object(component.create());
        auto colors = qobject_cast<ImageColors *>(object.get());
        QVERIFY2(colors, qPrintable(component.errorString()));
        // Attach a theme, so the post-processing runs as well.
        QVERIFY(colors->dominant().isValid());

        qint64 worstNs = 0;
        qint64 setSourceNs = 0;
        for (int run = 0; run < 3; ++run) {
            bool done = false;
            // A change to an empty palette does not count as the end of the analysis.
            QMetaObject::Connection connection = connect(colors, &ImageColors::paletteChanged, this, [&done, colors]() {
                done = !colors->palette().isEmpty();
            });
            QElapsedTimer clock;
            clock.start();
            qint64 last = clock.nsecsElapsed();
            qint64 worst = 0;
            QTimer ticker;
            ticker.setTimerType(Qt::PreciseTimer);
            // A zero timer fires on each turn of the event loop, so the time between two ticks is
            // how long the loop was held up.
            connect(&ticker, &QTimer::timeout, this, [&]() {
                const qint64 now = clock.nsecsElapsed();
                worst = std::max(worst, now - last);
                last = now;
            });
            ticker.start(0);
            QTest::qWait(20);
            // The first 20 ms let the ticker settle, and their gaps are discarded.
            worst = 0;
            last = clock.nsecsElapsed();
            const qint64 before = clock.nsecsElapsed();
            if (fromFile) {
                colors->setSource(path);
            } else {
                colors->setSource(QVariant::fromValue(image));
            }
            setSourceNs = std::max(setSourceNs, clock.nsecsElapsed() - before);
            // No tick can arrive while setSource runs, so its duration is entered as a gap by hand
            // and last restarts after it.
            worst = std::max(worst, clock.nsecsElapsed() - last);
            last = clock.nsecsElapsed();
            QTRY_VERIFY_WITH_TIMEOUT(done, 120000);
            ticker.stop();
            // The lambda writes to done, a local of this iteration, so it must be disconnected
            // before the iteration ends.
            disconnect(connection);
            worstNs = std::max(worstNs, worst);
            // An empty image clears the source so that the next run sets a new one. Pool work is
            // then waited for and pending events are delivered, so that neither spills into the
            // next measurement.
            colors->setSource(QVariant::fromValue(QImage()));
            QThreadPool::globalInstance()->waitForDone();
            QCoreApplication::processEvents();
        }
        qInfo("worst main thread stall %.2f ms (setSource %.2f ms)", worstNs / 1e6, setSourceNs / 1e6);
    }
};

QTEST_MAIN(bench_ImageColors)
#include "bench_imagecolors.moc"
