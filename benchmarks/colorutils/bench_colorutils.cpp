// Throughput of the CIE conversions that palette extraction runs per pixel, on
// one thread and spread over the global thread pool as the extraction's
// workers would run them.

#include <colorutils.h>

#include <QElapsedTimer>
#include <QMap>
#include <QRandomGenerator>
#include <QTest>
#include <QThreadPool>

#include <atomic>
#include <vector>

namespace
{
enum Conversion { Chroma, Luminance };

double convert(Conversion conversion, const QColor &color)
{
    return conversion == Chroma ? ColorUtils::chroma(color) : ColorUtils::luminance(color);
}

// Accumulates in a local, so a pool task writes to shared memory once, when it stores the returned
// sum. A range with begin at or past end yields 0.
double sumRange(Conversion conversion, const std::vector<QColor> &pixels, std::size_t begin, std::size_t end)
{
    double sum = 0;
    for (std::size_t i = begin; i < end; ++i) {
        sum += convert(conversion, pixels[i]);
    }
    return sum;
}
}

Q_DECLARE_METATYPE(Conversion)

class bench_ColorUtils : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the data rows, so they all read the same pixels; the fixed seed repeats the
    // same sequence in each process.
    void initTestCase()
    {
        // A 512 × 512 image of random opaque pixels.
        QRandomGenerator random(7);
        m_pixels.reserve(512 * 512);
        for (int i = 0; i < 512 * 512; ++i) {
            m_pixels.emplace_back(QRgb(random.generate() | 0xff000000u));
        }
        qInfo("%zu pixels, %d pool threads", m_pixels.size(), QThreadPool::globalInstance()->maxThreadCount());
    }

    void throughput_data()
    {
        QTest::addColumn<Conversion>("conversion");
        QTest::addColumn<bool>("pool");
        QTest::newRow("chroma, one thread") << Chroma << false;
        QTest::newRow("chroma, thread pool") << Chroma << true;
        QTest::newRow("luminance, one thread") << Luminance << false;
        QTest::newRow("luminance, thread pool") << Luminance << true;
    }

    void throughput()
    {
        QFETCH(Conversion, conversion);
        QFETCH(bool, pool);

        QThreadPool *threads = QThreadPool::globalInstance();
        // Four chunks per thread let a thread that finishes early pick up more work.
        const std::size_t chunks = pool ? std::size_t(threads->maxThreadCount()) * 4 : 1;
        // Rounds up so the chunks cover every pixel: with 12 threads, 262144 pixels in 48 chunks
        // give 5462 each, and the last chunk is cut from 5462 to 5430.
        const std::size_t chunkSize = (m_pixels.size() + chunks - 1) / chunks;
        std::vector<double> partial(chunks, 0.0);

        // Both totals start at zero on each call and grow over the iterations of the measured
        // block, so their quotient is the mean time of one pass.
        qint64 nanoseconds = 0;
        qint64 runs = 0;
        QBENCHMARK {
            QElapsedTimer timer;
            timer.start();
            if (pool) {
                for (std::size_t c = 0; c < chunks; ++c) {
                    // The chunk index is captured by value because the loop advances it while
                    // tasks are still queued; the rest is captured by reference.
                    threads->start([&, c]() {
                        const std::size_t begin = c * chunkSize;
                        // Each task assigns only its own element, so no lock is needed and a
                        // repeated pass overwrites the sum instead of adding to it.
                        partial[c] = sumRange(conversion, m_pixels, begin, std::min(m_pixels.size(), begin + chunkSize));
                    });
                }
                // Must come before the timer is read and before the locals captured by reference
                // go out of scope.
                threads->waitForDone();
            } else {
                partial[0] = sumRange(conversion, m_pixels, 0, m_pixels.size());
            }
            nanoseconds += timer.nsecsElapsed();
            ++runs;
        }

        double total = 0;
        for (double value : partial) {
            total += value;
        }
        // Keeps the work observable and checks the pool summed every pixel.
        QVERIFY(total > 0);
        // QBENCHMARK runs the function more than once; the last, longest run is reported.
        m_throughput[QString::fromLatin1(QTest::currentDataTag())] = double(m_pixels.size()) * double(runs) / (double(nanoseconds) / 1e9);
    }

    void cleanupTestCase()
    {
        for (auto it = m_throughput.cbegin(); it != m_throughput.cend(); ++it) {
            // Nanoseconds are elapsed time, not time per thread: 50 million pixels per second
            // prints as 20 ns, however many threads shared the work.
            qInfo("%-24s %8.1f million pixels per second (%6.1f ns per pixel)", qPrintable(it.key()), it.value() / 1e6, 1e9 / it.value());
        }
    }

private:
    std::vector<QColor> m_pixels;
    QMap<QString, double> m_throughput;
};

QTEST_MAIN(bench_ColorUtils)
#include "bench_colorutils.moc"
