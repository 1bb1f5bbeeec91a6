// What the benchmarks share: samples with their minimum and median, component
// creation, a window scene that renders one frame at a time, re-running under
// Xvfb and once per Qt Quick Controls style, and the 1,000-row ListView scene
// used to compare delegates.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QQuickStyle>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <unistd.h>

namespace BenchmarkSupport
{
// The middle sample (the upper one of an even count), 0 when there is none.
inline double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0.0 : values.at(values.size() / 2);
}

// The samples of one side of a comparison.
struct Samples {
    QList<double> values;

    void add(double value)
    {
        values.append(value);
    }
    double min() const
    {
        return values.isEmpty() ? 0.0 : *std::min_element(values.cbegin(), values.cend());
    }
    double median() const
    {
        return BenchmarkSupport::median(values);
    }
};

// "min A, median B" of samples, in unit.
inline QString minMedian(const Samples &samples, const char *unit = "ms")
{
    return QStringLiteral("min %1 %3, median %2 %3").arg(samples.min(), 0, 'f', 3).arg(samples.median(), 0, 'f', 3).arg(QLatin1String(unit));
}

// The ratio of the medians of a to b, 0 without samples of b.
inline double ratio(const Samples &a, const Samples &b)
{
    return b.median() > 0 ? a.median() / b.median() : 0.0;
}

// A component benchmark runs once per shipped Qt Quick Controls style, since
// a Controls counterpart's cost depends on its style: without a style chosen
// (QT_QUICK_CONTROLS_STYLE), it runs itself again for Fusion and for
// Material, one after the other, and returns the exit status for main() to
// return; with one chosen it sets that style and returns -1, to go on.
inline int runInEachStyle(int argc, char *argv[])
{
    const QString chosen = qEnvironmentVariable("QT_QUICK_CONTROLS_STYLE");
    if (!chosen.isEmpty()) {
        QQuickStyle::setStyle(chosen);
        return -1;
    }
    int status = 0;
    for (const char *style : {"Fusion", "Material"}) {
        qputenv("QT_QUICK_CONTROLS_STYLE", style);
        QStringList arguments;
        for (int i = 1; i < argc; ++i) {
            arguments.append(QString::fromLocal8Bit(argv[i]));
        }
        std::fprintf(stdout, "== style %s\n", style);
        std::fflush(stdout);
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedChannels);
        run.start(QString::fromLocal8Bit(argv[0]), arguments);
        run.waitForFinished(-1);
        if (run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
            status = 1;
        }
    }
    qunsetenv("QT_QUICK_CONTROLS_STYLE");
    return status;
}

// A benchmark cannot go on without its scene, so a broken component stops it.
inline QObject *create(QQmlComponent &component)
{
    QObject *object = component.create();
    if (!object) {
        qFatal("%s", qPrintable(component.errorString()));
    }
    return object;
}

// Handles events until done() holds; false when timeoutMs pass first.
inline bool waitFor(const std::function<bool()> &done, int timeoutMs = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Frames must come from OpenGL on an X server: rerun under Xvfb (with the
// given screen) when started anywhere else. Returns only when no rerun
// happened; afterwards frames render as fast as they can: one render loop on
// this thread, and no idle delay between an update request and the frame.
inline void runUnderXvfb(int argc, char *argv[], const char *screen)
{
    if (qgetenv("QT_QPA_PLATFORM") != "xcb" && !qEnvironmentVariableIsSet("TORVANE_BENCH_UNDER_XVFB")) {
        const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
        if (!xvfbRun.isEmpty()) {
            qputenv("TORVANE_BENCH_UNDER_XVFB", "1");
            qputenv("QT_QPA_PLATFORM", "xcb");
            qputenv("QSG_RHI_BACKEND", "opengl");
            qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
            QList<QByteArray> arguments = {xvfbRun.toLocal8Bit(), "-a", "-s", "-screen 0 " + QByteArray(screen) + " +extension GLX"};
            for (int i = 0; i < argc; ++i) {
                arguments.append(argv[i]);
            }
            QList<char *> pointers;
            for (QByteArray &argument : arguments) {
                pointers.append(argument.data());
            }
            pointers.append(nullptr);
            execv(pointers.first(), pointers.data());
            qWarning("could not run %s", qPrintable(xvfbRun));
        }
    }
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
}

// One frame of window drawn and presented (5 s at the most).
inline void renderFrame(QQuickWindow *window)
{
    QEventLoop loop;
    QObject::connect(window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    window->update();
    loop.exec();
}

// Whether a header or tool bar shows the buttons of its actions: some item
// below it is a visible tool button whose text starts with "Action".
inline bool showsActionButtons(QQuickItem *item)
{
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        if (child->inherits("QQuickToolButton") && child->isVisible() && child->width() > 0
            && child->property("text").toString().startsWith(QLatin1String("Action"))) {
            return true;
        }
        if (showsActionButtons(child)) {
            return true;
        }
    }
    return false;
}

// The Controls counterpart of pages pushed on the framework's page row: an
// ApplicationWindow of width x height whose StackView pushes, without
// transitions, Pages with a ToolBar header holding a label and one tool
// button per action ("Action 0", ...), and with bodyLabel a label of the
// page's title in the page. pushPage(index) answers the page's tool bar;
// clear() empties the stack.
inline QByteArray controlsPagesWindow(int width, int height, int actions, bool bodyLabel)
{
    return QByteArray(R"(
import QtQuick
import QtQuick.Controls

ApplicationWindow {
    id: window
    width: )") + QByteArray::number(width) + R"(
    height: )" + QByteArray::number(height) + R"(
    visible: true

    Component {
        id: pageComponent
        Page {
            id: page
            property alias bar: bar
            header: ToolBar {
                id: bar
                Row {
                    Label { text: page.title }
                    Repeater {
                        model: )" + QByteArray::number(actions) + R"(
                        ToolButton { text: "Action " + index; icon.name: "document-save" }
                    }
                }
            }
            )" + (bodyLabel ? "Label { text: page.title }" : "") + R"(
        }
    }
    StackView {
        id: stack
        anchors.fill: parent
        pushEnter: null
        pushExit: null
        popEnter: null
        popExit: null
    }

    function pushPage(index) {
        return stack.push(pageComponent, { title: "Page " + index }, StackView.Immediate).bar;
    }
    function clear() {
        stack.clear();
    }
}
)";
}

// A window with one scene at a time, loaded from QML under the framework's
// imports, and frames rendered one at a time.
class Scene
{
public:
    void init(int width, int height)
    {
        m_engine.addImportPath(QStringLiteral(TORVANE_QML_IMPORT_DIR));
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(width, height);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void clear()
    {
        m_root.reset();
    }

    QQuickItem *root() const
    {
        return m_root.get();
    }

    // qml is one object's text, with QtQuick, Controls and the framework imported.
    QQuickItem *load(const QByteArray &qml)
    {
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\nimport QtQuick.Controls\nimport org.halvex.torvane\n" + qml, QUrl(QStringLiteral("qrc:/bench.qml")));
        auto item = qobject_cast<QQuickItem *>(component.create());
        if (!item) {
            qWarning("%s", qPrintable(component.errorString()));
            return nullptr;
        }
        m_root.reset(item);
        item->setParentItem(m_window->contentItem());
        return item;
    }

    void renderFrame()
    {
        BenchmarkSupport::renderFrame(m_window.get());
    }

private:
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQuickItem> m_root;
};

// A window showing one delegate kind at a time: batches of delegates created
// and destroyed, and a 1,000-row ListView flicked from its first row to its
// last. The samples are kept per kind for the closing report.
class ListViewBench
{
public:
    static constexpr int rowCount = 1000;
    static constexpr int batchSize = 100;
    static constexpr int batches = 10;

    // Per delegate, per flick frame, per whole flick.
    QMap<QString, Samples> creation;
    QMap<QString, Samples> frames;
    QMap<QString, Samples> flickTotal;

    void init()
    {
        m_scene.init(400, 600);
    }

    void clear()
    {
        m_scene.clear();
    }

    // Batches of delegates created, laid out and drawn once, then destroyed,
    // after one batch that loads the types and the icon.
    void measureCreation(const QByteArray &kind, const QByteArray &delegate)
    {
        QQuickItem *column = m_scene.load("Column { Repeater { id: repeater; objectName: \"repeater\"; model: 0; delegate: " + delegate + " } }");
        QVERIFY(column);
        QObject *repeater = column->findChild<QObject *>(QStringLiteral("repeater"));
        QVERIFY(repeater);
        m_scene.renderFrame();
        repeater->setProperty("model", batchSize);
        m_scene.renderFrame();
        repeater->setProperty("model", 0);
        m_scene.renderFrame();

        Samples &samples = creation[QString::fromLatin1(kind)];
        QBENCHMARK_ONCE {
            for (int batch = 0; batch < batches; ++batch) {
                QElapsedTimer timer;
                timer.start();
                repeater->setProperty("model", batchSize);
                m_scene.renderFrame();
                samples.add(timer.nsecsElapsed() / 1e6 / batchSize);
                repeater->setProperty("model", 0);
                m_scene.renderFrame();
            }
        }
        QCOMPARE(column->childItems().size(), 1);
    }

    // The view scrolled from the first row to the last, one step per frame,
    // each step as far as a quick flick moves it (a third of the view); one
    // flick first, so that the delegates' types are loaded, then three.
    void measureFlick(const QByteArray &kind, const QByteArray &delegate)
    {
        QQuickItem *view = m_scene.load("ListView { width: 400; height: 600; model: " + QByteArray::number(rowCount) + "; delegate: " + delegate + " }");
        QVERIFY(view);
        m_scene.renderFrame();
        const qreal rowHeight = view->property("contentHeight").toReal() / rowCount;
        QVERIFY(rowHeight > 0);

        Samples &perFrame = frames[QString::fromLatin1(kind)];
        Samples &whole = flickTotal[QString::fromLatin1(kind)];
        QBENCHMARK_ONCE {
            for (int flick = 0; flick < 4; ++flick) {
                Samples steps;
                QElapsedTimer total;
                view->setProperty("contentY", 0);
                m_scene.renderFrame();
                total.start();
                // contentHeight of a ListView is an estimate; go until the end is reached.
                for (int step = 0; step < 10 * rowCount && !view->property("atYEnd").toBool(); ++step) {
                    QElapsedTimer timer;
                    timer.start();
                    view->setProperty("contentY", view->property("contentY").toReal() + 200);
                    if (view->property("contentY").toReal() > view->property("contentHeight").toReal() - view->height()) {
                        view->setProperty("contentY", view->property("contentHeight").toReal() - view->height());
                    }
                    m_scene.renderFrame();
                    steps.add(timer.nsecsElapsed() / 1e6);
                }
                QVERIFY(view->property("atYEnd").toBool());
                if (flick > 0) {
                    perFrame.values += steps.values;
                    whole.add(total.nsecsElapsed() / 1e6);
                }
            }
        }
        qInfo("%s: %lld frames a flick, row height %.0f", kind.constData(), qint64(perFrame.values.size() / 3), rowHeight);
    }

private:
    Scene m_scene;
};

}

// main() of a component benchmark: a QtTest object run once per Qt Quick
// Controls style (runInEachStyle), on the platform it is started on, or
// under Xvfb with the given screen.
#define TORVANE_COMPONENT_BENCHMARK_MAIN(TestObject) TORVANE_COMPONENT_BENCHMARK_MAIN_ON(TestObject, nullptr)
#define TORVANE_COMPONENT_BENCHMARK_MAIN_XVFB(TestObject, screen) TORVANE_COMPONENT_BENCHMARK_MAIN_ON(TestObject, screen)
#define TORVANE_COMPONENT_BENCHMARK_MAIN_ON(TestObject, screen)                                                                             \
    int main(int argc, char *argv[])                                                                                                       \
    {                                                                                                                                      \
        if (const char *xvfbScreen = screen) {                                                                                             \
            BenchmarkSupport::runUnderXvfb(argc, argv, xvfbScreen);                                                                        \
        }                                                                                                                                  \
        QGuiApplication app(argc, argv);                                                                                                   \
        if (const int status = BenchmarkSupport::runInEachStyle(argc, argv); status >= 0) {                                                \
            return status;                                                                                                                 \
        }                                                                                                                                  \
        TestObject bench;                                                                                                                  \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                                         \
        return QTest::qExec(&bench, argc, argv);                                                                                           \
    }
