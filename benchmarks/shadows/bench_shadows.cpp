// Frame time of 300 shadowed, bordered, rounded rectangles beside 300 plain
// bordered rounded Rectangles and 300 Rectangles with a blurred DropShadow
// (Qt5Compat.GraphicalEffects), with and without the size changing every
// frame. Renders with OpenGL under Xvfb (Mesa); started elsewhere, the
// benchmark runs itself again under xvfb-run.
//
// Besides QBENCHMARK's figures, the median frame time of each case and the
// ratios against the shadowed rectangles are printed at the end.

#include "benchmarksupport.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMap>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>
#include <QTimer>

#include <ctime>
#include <memory>

namespace
{
// 20 columns by 15 rows give the 300 items. The gap is cell minus item, 62 - 48 = 14 across and 46
// - 32 = 14 down, so with the 7 px offset of the grid the last column ends at 1233 in a window
// 1240 wide, an even margin all round.
constexpr int columns = 20;
constexpr int rows = 15;
constexpr int itemWidth = 48;
constexpr int itemHeight = 32;
constexpr int cellWidth = 62;
constexpr int cellHeight = 46;
constexpr int sampleFrames = 100;

// CPU time of the whole process (Mesa's rasteriser threads included), in ms.
double processCpuMs()
{
    // Only the difference between two readings means anything. As it sums all threads, it can
    // exceed the wall time of the same frame.
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

using BenchmarkSupport::median;

// The result is pasted into a Repeater, so it must be one single object. Any kind not named here
// gets the blurred variant.
QByteArray itemQml(const QByteArray &kind)
{
    if (kind == "empty") {
        // The window's own cost per frame (clear, swap, copy to the X server).
        return "Item { visible: false }";
    }
    // Every drawn variant has this size on its outermost item: load() finds the items by that
    // width and renderFrame() resizes them. In the blurred variant the box and its shadow follow
    // through their anchors.
    const QByteArray common = "width: " + QByteArray::number(itemWidth) + "; height: " + QByteArray::number(itemHeight);
    if (kind == "shadowed") {
        return "ShadowedRectangle { " + common
            + "; color: '#f0f0f4'; radius: 6; border.width: 1; border.color: '#a0a0b0'; shadow.size: 6; shadow.yOffset: 2; shadow.color: '#80000000' }";
    }
    if (kind == "plain") {
        return "Rectangle { " + common + "; color: '#f0f0f4'; radius: 6; border.width: 1; border.color: '#a0a0b0' }";
    }
    // The usual way without this module: a blurred shadow of the rectangle.
    return "Item { " + common
        + "\n Rectangle { id: box; anchors.fill: parent; color: '#f0f0f4'; radius: 6; border.width: 1; border.color: '#a0a0b0' }"
          "\n DropShadow { anchors.fill: box; source: box; radius: 6; samples: 13; verticalOffset: 2; color: '#80000000' } }";
}
}

// Each data row builds a new scene in load(), draws frames through renderFrame() and stores its
// medians under its tag; cleanupTestCase() compares them once all rows have run.
class BenchShadows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void frameTime_data();
    void frameTime();

private:
    bool load(const QByteArray &kind);
    void renderFrame(bool animate);

    // Members are destroyed in reverse order, so the items go before the window and the engine
    // goes last, after everything it created.
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQuickItem> m_root;
    // Borrowed pointers into the tree under m_root, valid only until that is reset.
    QList<QQuickItem *> m_items;
    int m_frame = 0;
    QMap<QString, double> m_medians;
    QMap<QString, double> m_cpuMedians;
};

void BenchShadows::initTestCase()
{
    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImportPath(QStringLiteral(TORVANE_QML_IMPORT_DIR));
}

bool BenchShadows::load(const QByteArray &kind)
{
    // The root was only given a visual parent, so the window does not own it. It goes first, while
    // the content item it sits in still exists.
    m_root.reset();
    m_window.reset();
    m_items.clear();

    const QByteArray source = "import QtQuick\nimport Qt5Compat.GraphicalEffects\nimport org.halvex.torvane.primitives\n"
                              "Item { width: "
        + QByteArray::number(columns * cellWidth) + "; height: " + QByteArray::number(rows * cellHeight) + "\n Grid { x: 7; y: 7; columns: "
        + QByteArray::number(columns) + "; columnSpacing: " + QByteArray::number(cellWidth - itemWidth) + "; rowSpacing: "
        + QByteArray::number(cellHeight - itemHeight) + "\n  Repeater { model: " + QByteArray::number(columns * rows) + "; " + itemQml(kind) + " }\n }\n}\n";
    QQmlComponent component(m_engine.get());
    component.setData(source, QUrl(QStringLiteral("qrc:/bench/Shadows.qml")));
    m_root.reset(qobject_cast<QQuickItem *>(component.create()));
    if (!m_root) {
        qWarning("%s", qPrintable(component.errorString()));
        return false;
    }
    m_window = std::make_unique<QQuickWindow>();
    m_window->setColor(Qt::white);
    m_root->setParentItem(m_window->contentItem());
    m_window->resize(int(m_root->width()), int(m_root->height()));
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get())) {
        return false;
    }
    auto grid = m_root->childItems().value(0);
    // The Repeater is itself a child of the grid, with no width, so comparing widths leaves it
    // out.
    for (QQuickItem *child : grid->childItems()) {
        if (child->width() == itemWidth) {
            m_items.append(child);
        }
    }
    // The invisible items have no width either, so the count check below would reject this scene.
    if (kind == "empty") {
        m_items.clear();
        return true;
    }
    return m_items.size() == columns * rows;
}

void BenchShadows::renderFrame(bool animate)
{
    ++m_frame;
    if (animate) {
        // The size alternates between 48 x 32 and 49 x 33, so each frame differs from the one
        // before. The grid also moves the neighbours, and that layout work is part of the measured
        // time.
        const qreal grow = m_frame % 2;
        for (QQuickItem *item : std::as_const(m_items)) {
            item->setSize(QSizeF(itemWidth + grow, itemHeight + grow));
        }
    }
    QEventLoop loop;
    connect(m_window.get(), &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    // Keeps a frame that never arrives from hanging the run; such a frame counts as about 5,000
    // ms. The timer is tied to the loop and goes with it.
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    // Requests a frame even when nothing changed, without which the static cases would wait for
    // the timeout.
    m_window->update();
    loop.exec();
}

void BenchShadows::frameTime_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<bool>("animate");
    // One baseline serves both modes, since there is nothing to resize. The tags are also the keys
    // that cleanupTestCase() looks up, so the two must change together.
    QTest::addRow("empty window") << QByteArray("empty") << false;
    for (const QByteArray kind : {"shadowed", "plain", "blurred"}) {
        QTest::addRow("%s, static", kind.constData()) << kind << false;
        QTest::addRow("%s, resized every frame", kind.constData()) << kind << true;
    }
}

void BenchShadows::frameTime()
{
    QFETCH(QByteArray, kind);
    QFETCH(bool, animate);
    QVERIFY(load(kind));
    // Under another graphics API the figures would not be comparable, so the row fails before it
    // stores any.
    QCOMPARE(m_window->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);

    // Warm up (shaders, atlases, effect buffers), then sample.
    for (int i = 0; i < 10; ++i) {
        renderFrame(animate);
    }
    QList<double> times;
    QList<double> cpuTimes;
    QElapsedTimer timer;
    for (int i = 0; i < sampleFrames; ++i) {
        // Read outside the wall timer, so the cost of reading the CPU clock stays out of the wall
        // time.
        const double cpu = processCpuMs();
        timer.start();
        renderFrame(animate);
        times.append(timer.nsecsElapsed() / 1e6);
        cpuTimes.append(processCpuMs() - cpu);
    }
    m_medians.insert(QString::fromLatin1(QTest::currentDataTag()), median(times));
    m_cpuMedians.insert(QString::fromLatin1(QTest::currentDataTag()), median(cpuTimes));

    QBENCHMARK {
        renderFrame(animate);
    }
}

void BenchShadows::cleanupTestCase()
{
    m_root.reset();
    m_window.reset();
    // Empty when no row got as far as storing its medians.
    if (m_medians.isEmpty()) {
        return;
    }
    QString report = QStringLiteral("\nMedian per frame over %1 frames (%2 items, window %3 x %4), wall clock and process CPU time:\n")
                         .arg(sampleFrames)
                         .arg(columns * rows)
                         .arg(columns * cellWidth)
                         .arg(rows * cellHeight);
    for (auto it = m_medians.cbegin(); it != m_medians.cend(); ++it) {
        report += QStringLiteral("  %1: %2 ms wall, %3 ms CPU\n").arg(it.key(), -32).arg(it.value(), 7, 'f', 2).arg(m_cpuMedians.value(it.key()), 7, 'f', 2);
    }
    for (const QString &mode : {QStringLiteral("static"), QStringLiteral("resized every frame")}) {
        for (const auto *table : {&m_medians, &m_cpuMedians}) {
            // A missing row reads as 0, and the check below then leaves out the ratios of that
            // mode.
            const double shadowed = table->value(QStringLiteral("shadowed, ") + mode);
            const double plain = table->value(QStringLiteral("plain, ") + mode);
            const double blurred = table->value(QStringLiteral("blurred, ") + mode);
            // Without the empty window's cost, what the items themselves take.
            const double empty = table->value(QStringLiteral("empty window"));
            if (shadowed > 0 && plain > 0 && blurred > 0) {
                report += QStringLiteral("  %1 (%2): shadowed / plain = %3 (goal <= 1.3), blurred / shadowed = %4 (goal >= 5); net of the empty window: %5 and %6\n")
                              .arg(mode, table == &m_medians ? QStringLiteral("wall") : QStringLiteral("CPU"))
                              .arg(shadowed / plain, 0, 'f', 2)
                              .arg(blurred / shadowed, 0, 'f', 2)
                              .arg((shadowed - empty) / (plain - empty), 0, 'f', 2)
                              .arg((blurred - empty) / (shadowed - empty), 0, 'f', 2);
            }
        }
    }
    qInfo("%s", qPrintable(report));
}

int main(int argc, char *argv[])
{
    // Comes before the application object, which connects to the display when constructed. The
    // screen is larger than the 1240 x 690 window.
    BenchmarkSupport::runUnderXvfb(argc, argv, "1600x1200x24");

    QGuiApplication app(argc, argv);
    // Declared after the application so that its window and engine are destroyed first.
    BenchShadows bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_shadows.moc"
