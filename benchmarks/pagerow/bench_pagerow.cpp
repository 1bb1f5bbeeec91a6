// Navigation cost: pages pushed on the page row of a desktop ApplicationWindow
// against Controls Pages pushed on a StackView, each side showing the same: a
// page with a title and a label, under a tool bar holding the title and three
// tool buttons for three actions (the framework's header in the ToolBar
// style; the Controls Page's ToolBar header), in a window on screen.
//
// pushes: each side pushes 1,000 pages one by one; each push is timed until
// its header shows all its buttons and a frame is drawn (the framework's
// buttons are made by incubation, driven here to the end without drawing
// frames in between; the StackView makes them as it pushes). Neither side
// animates: the StackView has no transitions, the row no scroll duration. Reported per
// side: the time of the first 10, 100 and 1,000 pushes, t(1000)/t(100)
// (10 is linear), the last 10 pushes against the first 10, and the median push
// around depths 10, 100 and 1,000 with the ratio of the framework's to the
// StackView's. One series of 20 pushes warms each side up.
//
// memory: the growth per page over 50 pushes of the heap in use (malloc'd
// bytes, which freed memory being reused does not hide) and of the resident
// set, with the same pages on both sides, each in a new window that already
// holds five pages; garbage is collected before each reading.
//
// Run once under Fusion and once under Material. TORVANE_BENCH_DEPTH=N pushes N
// pages instead of 1,000 (for quick iteration; the ratios then compare N with N/10).

#include "pagerowsupport.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <private/qquickwindow_p.h>

#include <memory>
#include <unistd.h>

namespace
{
const QByteArray FrameworkSource = R"(
import QtQuick
import QtQuick.Controls as QQC2
import org.halvex.torvane

ApplicationWindow {
    id: window
    width: 1000
    height: 700
    visible: true
    pageStack.globalToolBar.style: ApplicationHeaderStyle.ToolBar
    // The row moves to a pushed page at once, as the StackView pushes
    // without transitions.
    Component.onCompleted: pageStack.columnView.scrollDuration = 0

    Component {
        id: actionComponent
        Action { icon.name: "document-save" }
    }
    Component {
        id: pageComponent
        Page {
            id: page
            QQC2.Label { text: page.title }
        }
    }

    // Pushes a page with three actions; answers its header.
    function pushPage(index) {
        const page = pageStack.push(pageComponent, { title: "Page " + index });
        const actions = [];
        for (let i = 0; i < 3; ++i) {
            actions.push(actionComponent.createObject(page, { text: "Action " + i }));
        }
        // Qt 6.4 makes a one-entry list of an array given as an initial
        // property, so the actions are assigned once the page exists.
        page.actions = actions;
        return page.globalToolBarItem;
    }
    function clear() {
        pageStack.clear();
    }
}
)";

const QByteArray ReferenceSource = BenchmarkSupport::controlsPagesWindow(1000, 700, 3, true);

using BenchmarkSupport::Samples;

double residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * sysconf(_SC_PAGESIZE) / 1024.0 : 0;
}

class Side
{
public:
    Side(QQmlEngine &engine, const QByteArray &source, bool framework)
        : m_engine(engine)
        , m_framework(framework)
        , m_window(BenchmarkSupport::showWindow(engine, source, QUrl(QStringLiteral("qrc:/bench_pagerow.qml"))))
    {
    }

    ~Side()
    {
        clear();
        m_engine.setIncubationController(nullptr);
    }

    // Milliseconds of one push until its header shows its buttons and a frame is drawn.
    double push(int index)
    {
        QElapsedTimer timer;
        timer.start();
        QVariant result;
        QMetaObject::invokeMethod(m_window.get(), "pushPage", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, index));
        auto header = result.value<QQuickItem *>();
        if (!header) {
            qFatal("no header for page %d", index);
        }
        // The Controls side makes its buttons at once: it incubates nothing.
        if (!m_framework) {
            QQuickWindowPrivate::get(m_window.get())->polishItems();
            if (!BenchmarkSupport::showsActionButtons(header)) {
                qFatal("page %d shows no buttons", index);
            }
        } else {
            BenchmarkSupport::incubateUntil(m_window.get(), [&] { return BenchmarkSupport::showsActionButtons(header); }, index);
        }
        renderFrame();
        return timer.nsecsElapsed() / 1e6;
    }

    void clear()
    {
        QMetaObject::invokeMethod(m_window.get(), "clear");
        m_engine.collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        renderFrame();
    }

private:
    void renderFrame()
    {
        BenchmarkSupport::renderFrame(m_window.get());
    }

    QQmlEngine &m_engine;
    bool m_framework;
    std::unique_ptr<QQuickWindow> m_window;
};

struct Series {
    QList<double> pushes;

    double first(int count) const
    {
        double total = 0;
        for (int i = 0; i < count; ++i) {
            total += pushes.at(i);
        }
        return total;
    }
    double last(int count) const
    {
        return first(pushes.size()) - first(pushes.size() - count);
    }
    // The pushes from depth - 5 to depth + 4 (the last ten at the end).
    Samples around(int depth) const
    {
        Samples samples;
        const int from = std::min(int(pushes.size()) - 10, std::max(0, depth - 5));
        for (int i = from; i < from + 10; ++i) {
            samples.add(pushes.at(i));
        }
        return samples;
    }
};

Series pushSeries(QQmlEngine &engine, const QByteArray &source, bool framework, int count)
{
    Side side(engine, source, framework);
    Series series;
    for (int i = 0; i < count; ++i) {
        series.pushes.append(side.push(i));
    }
    return series;
}

}

class BenchPageRow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_engine.addImportPath(QStringLiteral(TORVANE_QML_IMPORT_DIR));
        BenchmarkSupport::setDesktop(m_engine);
    }

    void pushes()
    {
        bool ok = false;
        int deepest = qEnvironmentVariableIntValue("TORVANE_BENCH_DEPTH", &ok);
        if (!ok || deepest < 100) {
            deepest = 1000;
        }
        const int tenth = deepest / 10;
        pushSeries(m_engine, FrameworkSource, true, 20);
        pushSeries(m_engine, ReferenceSource, false, 20);
        const Series framework = pushSeries(m_engine, FrameworkSource, true, deepest);
        const Series reference = pushSeries(m_engine, ReferenceSource, false, deepest);
        for (const auto &[name, series] : {std::pair{"page row", &framework}, std::pair{"StackView", &reference}}) {
            qInfo("%s: first 10 pushes %.1f ms, first %d %.1f ms, all %d %.1f ms; t(%d)/t(%d) = %.1f (linear: 10); "
                  "last 10 against first 10: %.2fx",
                  name, series->first(10), tenth, series->first(tenth), deepest, series->first(deepest), deepest, tenth,
                  series->first(deepest) / series->first(tenth), series->last(10) / series->first(10));
        }
        for (int depth : {10, tenth, deepest}) {
            const Samples f = framework.around(depth);
            const Samples r = reference.around(depth);
            qInfo("a push at depth %d:\n  page row: %s\n  StackView: %s\n  ratio of medians %.2f", depth,
                  qPrintable(BenchmarkSupport::minMedian(f)), qPrintable(BenchmarkSupport::minMedian(r)), BenchmarkSupport::ratio(f, r));
        }
    }

    void memory()
    {
        Samples heap[2];
        Samples resident[2];
        const auto settle = [this] {
            m_engine.collectGarbage();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
        for (int round = 0; round < 5; ++round) {
            for (int side = 0; side < 2; ++side) {
                Side scene(m_engine, side == 0 ? FrameworkSource : ReferenceSource, side == 0);
                for (int i = 0; i < 5; ++i) {
                    scene.push(i);
                }
                settle();
                const double heapBefore = BenchmarkSupport::heapKiB();
                const double residentBefore = residentKiB();
                for (int i = 5; i < 55; ++i) {
                    scene.push(i);
                }
                settle();
                // The first round warms the allocator up.
                if (round > 0) {
                    heap[side].add((BenchmarkSupport::heapKiB() - heapBefore) / 50);
                    resident[side].add((residentKiB() - residentBefore) / 50);
                }
            }
        }
        qInfo("growth per pushed page, heap in use:\n  page row: %s\n  StackView: %s\n  ratio of medians %.2f",
              qPrintable(BenchmarkSupport::minMedian(heap[0], "KiB")), qPrintable(BenchmarkSupport::minMedian(heap[1], "KiB")),
              BenchmarkSupport::ratio(heap[0], heap[1]));
        qInfo("growth per pushed page, resident set:\n  page row: %s\n  StackView: %s\n  ratio of medians %.2f",
              qPrintable(BenchmarkSupport::minMedian(resident[0], "KiB")), qPrintable(BenchmarkSupport::minMedian(resident[1], "KiB")),
              BenchmarkSupport::ratio(resident[0], resident[1]));
    }

private:
    QQmlEngine m_engine;
};

TORVANE_COMPONENT_BENCHMARK_MAIN_XVFB(BenchPageRow, "1280x1024x24")
#include "bench_pagerow.moc"
