// 500 chips in a Flow beside 500 Qt Quick Controls buttons with the same icon
// and text: the time from creation to the first frame (each side after one
// warm-up run), and a pass that toggles every item and draws the result.
// Renders with OpenGL under Xvfb (Mesa), once under Fusion and once under
// Material, since a Controls button's cost depends on the style; started
// elsewhere, the benchmark runs itself again under xvfb-run.
//
// Besides QBENCHMARK's figures, each side's min and median and the ratio of
// each chip kind's median to the buttons' are printed at the end.

#include "benchmarksupport.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMap>
#include <QQuickItem>
#include <QTest>

namespace
{
constexpr int itemCount = 500;
constexpr int runs = 9;

using BenchmarkSupport::Samples;

// One item of the flow, as an application writes it.
QByteArray itemQml(const QByteArray &kind)
{
    const QByteArray common = "text: \"Tag \" + index; icon.name: \"tag\"";
    if (kind == "Chip closable") {
        return "Chip { " + common + " }";
    }
    if (kind == "Chip checkable") {
        return "Chip { " + common + "; closable: false }";
    }
    return "Button { " + common + "; checkable: true }";
}
}

class BenchChips : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void creation_data();
    void creation();
    void toggle_data();
    void toggle();
    void cleanupTestCase();

private:
    QQuickItem *load(const QByteArray &kind);
    void renderFrame()
    {
        m_scene.renderFrame();
    }

    BenchmarkSupport::Scene m_scene;
    QMap<QString, Samples> m_creation;
    QMap<QString, Samples> m_toggle;
};

void BenchChips::initTestCase()
{
    m_scene.init(1200, 900);
}

void BenchChips::cleanup()
{
    m_scene.clear();
    renderFrame();
}

QQuickItem *BenchChips::load(const QByteArray &kind)
{
    return m_scene.load("Flow { width: 1200; spacing: 4; Repeater { model: " + QByteArray::number(itemCount) + "; delegate: " + itemQml(kind) + " } }");
}

void BenchChips::creation_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::newRow("Chip closable") << QByteArray("Chip closable");
    QTest::newRow("Chip checkable") << QByteArray("Chip checkable");
    QTest::newRow("Button") << QByteArray("Button");
}

// The flow created, laid out and drawn once, then destroyed; after one run
// that loads the types and the icon, the median run counts.
void BenchChips::creation()
{
    QFETCH(QByteArray, kind);
    QVERIFY(load(kind));
    renderFrame();
    m_scene.clear();
    renderFrame();

    Samples &samples = m_creation[QString::fromLatin1(kind)];
    QBENCHMARK_ONCE {
        for (int run = 0; run < runs; ++run) {
            QElapsedTimer timer;
            timer.start();
            QQuickItem *flow = load(kind);
            QVERIFY(flow);
            renderFrame();
            samples.add(timer.nsecsElapsed() / 1e6);
            QCOMPARE(flow->childItems().size(), itemCount + 1);
            m_scene.clear();
            renderFrame();
        }
    }
}

void BenchChips::toggle_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::newRow("Chip checkable") << QByteArray("Chip checkable");
    QTest::newRow("Button") << QByteArray("Button");
}

// Every item toggled through its own toggle(), then one frame.
void BenchChips::toggle()
{
    QFETCH(QByteArray, kind);
    QQuickItem *flow = load(kind);
    QVERIFY(flow);
    renderFrame();
    QList<QQuickItem *> items;
    for (QQuickItem *child : flow->childItems()) {
        if (child->metaObject()->indexOfMethod("toggle()") >= 0) {
            items.append(child);
        }
    }
    QCOMPARE(items.size(), itemCount);
    // One pass and back first, so neither side's first toggle is counted.
    for (int warmUp = 0; warmUp < 2; ++warmUp) {
        for (QQuickItem *item : std::as_const(items)) {
            QMetaObject::invokeMethod(item, "toggle");
        }
        renderFrame();
    }

    Samples &samples = m_toggle[QString::fromLatin1(kind)];
    QBENCHMARK_ONCE {
        for (int run = 0; run < runs; ++run) {
            QElapsedTimer timer;
            timer.start();
            for (QQuickItem *item : std::as_const(items)) {
                QMetaObject::invokeMethod(item, "toggle");
            }
            renderFrame();
            samples.add(timer.nsecsElapsed() / 1e6);
        }
    }
    // An odd number of passes leaves every item checked.
    QCOMPARE(items.first()->property("checked").toBool(), runs % 2 == 1);
}

void BenchChips::cleanupTestCase()
{
    using BenchmarkSupport::minMedian;
    using BenchmarkSupport::ratio;
    const auto line = [](const QMap<QString, Samples> &samples, const char *kind) {
        const Samples own = samples.value(QLatin1String(kind));
        const Samples button = samples.value(QStringLiteral("Button"));
        return QStringLiteral("\n  %1: %2, %3x Button").arg(QLatin1String(kind), minMedian(own)).arg(ratio(own, button), 0, 'f', 2);
    };
    qInfo("creation to first frame of %d:%s%s\n  Button: %s\ntoggling all %d:%s\n  Button: %s", itemCount,
          qPrintable(line(m_creation, "Chip closable")), qPrintable(line(m_creation, "Chip checkable")),
          qPrintable(minMedian(m_creation.value(QStringLiteral("Button")))), itemCount, qPrintable(line(m_toggle, "Chip checkable")),
          qPrintable(minMedian(m_toggle.value(QStringLiteral("Button")))));
}

int main(int argc, char *argv[])
{
    BenchmarkSupport::runUnderXvfb(argc, argv, "1280x1024x24");
    QGuiApplication app(argc, argv);
    if (const int status = BenchmarkSupport::runInEachStyle(argc, argv); status >= 0) {
        return status;
    }
    BenchChips bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_chips.moc"
