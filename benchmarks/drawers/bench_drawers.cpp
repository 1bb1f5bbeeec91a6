// Cost of the framework's drawer against a Qt Quick Controls Drawer with the
// same content, in a window on screen. Renders with OpenGL under Xvfb (Mesa);
// started elsewhere, the benchmark runs itself again under xvfb-run.
//
// The engine incubates through the window's incubation controller, as an
// application's QQmlApplicationEngine does, so asynchronous loaders load in
// the frames that follow instead of at once.
//
// createOpenClose: 50 times create a modal OverlayDrawer, open it, wait until
// it is fully open, close it, wait until it is hidden and destroy it; the
// reference does the same with a Controls Drawer. Creation is timed on both
// sides until the drawer's first frame with everything it shows in place:
// what the drawer makes by incubation is driven to the end, then one frame is
// drawn. Reported: each side's min and median creation and the ratio of the
// medians, and the whole cycle, which the ~200 ms of open and close animation
// on both sides dominates (shown, but no cost figure). Run once under Fusion
// and once under Material.
//
// drag: 100 mouse steps dragging the drawer's handle open, each step waiting
// for the next frame, against the same steps dragging the Controls Drawer by
// its edge, after one warm-up drag of each. Reported: the steps' min and
// median on each side.

#include "benchmarksupport.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QList>
#include <QQmlIncubationController>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace
{
const QByteArray WindowSource = R"(
import QtQuick
Window {
    width: 800
    height: 600
    visible: true
    color: "white"
}
)";

const QByteArray DrawerSource = R"(
import QtQuick
import org.halvex.torvane
OverlayDrawer {
    contentItem: Rectangle {
        implicitWidth: 300
        color: "steelblue"
    }
}
)";

const QByteArray ReferenceSource = R"(
import QtQuick
import QtQuick.Controls
Drawer {
    width: 300
    height: parent ? parent.height : 0
    contentItem: Rectangle {
        implicitWidth: 300
        color: "steelblue"
    }
}
)";

QObject *create(QQmlComponent &component, QQuickWindow *window)
{
    QObject *object = component.beginCreate(qmlContext(window));
    if (!object) {
        qFatal("%s", qPrintable(component.errorString()));
    }
    object->setParent(window);
    object->setProperty("parent", QVariant::fromValue(window->contentItem()));
    component.completeCreate();
    return object;
}

// Whether a Loader under item has yet to make its item.
bool loaderLoading(QQuickItem *item)
{
    // 2 is QQuickLoader::Loading.
    if (item->inherits("QQuickLoader") && item->property("status").toInt() == 2) {
        return true;
    }
    const QList<QQuickItem *> children = item->childItems();
    return std::any_of(children.cbegin(), children.cend(), loaderLoading);
}

// Whether the drawer still loads a part it shows: the OverlayDrawer's handle
// loads its glyph and button graphic asynchronously. The Controls Drawer has
// no handle.
bool isLoading(QObject *drawer)
{
    auto handle = drawer->property("handle").value<QQuickItem *>();
    return handle && loaderLoading(handle);
}

struct Times {
    BenchmarkSupport::Samples cycles;
    BenchmarkSupport::Samples creations;
};

Times createOpenClose(QQmlEngine &engine, QQuickWindow *window, const QByteArray &source)
{
    QQmlComponent component(&engine);
    component.setData(source, QUrl(QStringLiteral("qrc:/bench.qml")));
    Times times;
    QQmlIncubationController *incubation = engine.incubationController();
    for (int i = 0; i < 50; ++i) {
        QElapsedTimer cycle;
        cycle.start();
        std::unique_ptr<QObject> drawer(create(component, window));
        // What the drawer makes asynchronously is made now, with the posted
        // events that start it (an asynchronous Loader's component arrives
        // from the type loader first), and without drawing frames in between.
        QElapsedTimer deadline;
        deadline.start();
        while (isLoading(drawer.get()) || (incubation && incubation->incubatingObjectCount() > 0)) {
            QCoreApplication::sendPostedEvents();
            if (incubation) {
                incubation->incubateFor(5);
            }
            if (deadline.elapsed() > 10000) {
                qFatal("incubation did not finish");
            }
        }
        BenchmarkSupport::renderFrame(window);
        times.creations.add(cycle.nsecsElapsed() / 1e6);
        QMetaObject::invokeMethod(drawer.get(), "open");
        if (!BenchmarkSupport::waitFor([&] { return drawer->property("position").toReal() >= 1.0; })) {
            qFatal("the drawer did not open");
        }
        QMetaObject::invokeMethod(drawer.get(), "close");
        if (!BenchmarkSupport::waitFor([&] { return !drawer->property("visible").toBool(); })) {
            qFatal("the drawer did not close");
        }
        times.cycles.add(cycle.nsecsElapsed() / 1e6);
    }
    return times;
}

// Milliseconds of each drag step, each step followed by its frame.
BenchmarkSupport::Samples drag(QQmlEngine &engine, QQuickWindow *window, const QByteArray &source, bool byHandle)
{
    QQmlComponent component(&engine);
    component.setData(source, QUrl(QStringLiteral("qrc:/bench.qml")));
    std::unique_ptr<QObject> drawer(create(component, window));
    BenchmarkSupport::renderFrame(window);
    QPoint start(2, 300);
    if (byHandle) {
        auto handle = drawer->property("handle").value<QQuickItem *>();
        start = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
    }
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
    BenchmarkSupport::Samples steps;
    for (int step = 1; step <= 100; ++step) {
        QElapsedTimer timer;
        timer.start();
        QTest::mouseMove(window, start + QPoint(step * 2, 0));
        BenchmarkSupport::renderFrame(window);
        steps.add(timer.nsecsElapsed() / 1e6);
    }
    const double position = drawer->property("position").toReal();
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, start + QPoint(200, 0));
    if (position < 0.3) {
        qWarning("the drag moved the drawer only to %.2f", position);
    }
    BenchmarkSupport::waitFor([&] { return drawer->property("position").toReal() >= 1.0; });
    return steps;
}

void report(const char *what, const BenchmarkSupport::Samples &drawer, const BenchmarkSupport::Samples &reference)
{
    qInfo("%s:\n  OverlayDrawer: %s\n  Controls Drawer: %s\n  ratio of medians %.2f", what, qPrintable(BenchmarkSupport::minMedian(drawer)),
          qPrintable(BenchmarkSupport::minMedian(reference)), BenchmarkSupport::ratio(drawer, reference));
}
}

class BenchDrawers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(QStringLiteral(TORVANE_QML_IMPORT_DIR));
        QQmlComponent component(m_engine.get());
        component.setData(WindowSource, QUrl(QStringLiteral("qrc:/window.qml")));
        m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
        QVERIFY(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_engine->setIncubationController(m_window->incubationController());
    }

    void createOpenClose()
    {
        // Warm-up: compile both types once.
        createOpenClose(*m_engine, m_window.get(), DrawerSource);
        ::createOpenClose(*m_engine, m_window.get(), ReferenceSource);
        const Times drawer = ::createOpenClose(*m_engine, m_window.get(), DrawerSource);
        const Times reference = ::createOpenClose(*m_engine, m_window.get(), ReferenceSource);
        report("creation to the first full frame", drawer.creations, reference.creations);
        report("create, open and close (animations included; no cost figure)", drawer.cycles, reference.cycles);
    }

    void dragSteps()
    {
        drag(*m_engine, m_window.get(), DrawerSource, true);
        drag(*m_engine, m_window.get(), ReferenceSource, false);
        const BenchmarkSupport::Samples drawer = drag(*m_engine, m_window.get(), DrawerSource, true);
        const BenchmarkSupport::Samples reference = drag(*m_engine, m_window.get(), ReferenceSource, false);
        report("drag step with its frame", drawer, reference);
    }

    void cleanupTestCase()
    {
        m_window.reset();
        m_engine.reset();
    }

private:
    Times createOpenClose(QQmlEngine &engine, QQuickWindow *window, const QByteArray &source)
    {
        return ::createOpenClose(engine, window, source);
    }

    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};

int main(int argc, char *argv[])
{
    BenchmarkSupport::runUnderXvfb(argc, argv, "1280x1024x24");

    QGuiApplication app(argc, argv);
    if (const int status = BenchmarkSupport::runInEachStyle(argc, argv); status >= 0) {
        return status;
    }
    BenchDrawers bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_drawers.moc"
