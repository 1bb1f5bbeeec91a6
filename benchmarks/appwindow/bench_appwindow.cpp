// Cost of the application shell against plain Qt Quick Controls.
//
// firstFrame: from creating an ApplicationWindow with one page to its first
// frame on screen, against a Controls ApplicationWindow holding a StackView
// with a Page and a ToolBar header and a Drawer, as the shell holds a page row
// with one page and its drawers; both windows visible and the same size. 9
// runs each (components compiled once, a warm-up run first), min and median
// printed. Goal: at most 4 times the reference.
//
// startUp: whole-process start-up, from starting a process to its first
// frame: a launcher that links Qt only (the framework loads through the
// import, as for an application) loads the first frame case's shell window
// or its Controls reference from a file and prints a line at the first frame
// swapped. One start of each first, then 9 of each, alternating; min and
// median printed. Goal: the shell's median at most 40 ms above the
// reference's.
//
// creation: a bare PageRow against a bare Controls StackView (the type the
// row's layers are built on), each created in a shown window, 800 x 600,
// with no page, laid out (the window's polish pass) and deleted again; one
// creation of each first, then 9 batches of 50 each, per creation in each
// batch, min and median printed. The row is the heavier item by design (a
// column view, a layer stack, its own handlers): this case shows what each
// of its creations costs against the lightest navigation item Controls has.
//
// notifications: 100 passive notifications (each appended, the oldest evicted
// past three) against 100 ListModel.append on the notification list itself, so
// both go through the same delegate; each includes the view's layout pass.
// Goal: at most 2 times the reference.

#include "benchmarksupport.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <private/qquickwindow_p.h>

#include <memory>

namespace
{
const QByteArray ShellSource = R"(
import QtQuick
import org.halvex.torvane

ApplicationWindow {
    width: 800
    height: 600
    visible: true
    pageStack.initialPage: Page {
        title: "Page"
    }
}
)";

const QByteArray ReferenceSource = R"(
import QtQuick
import QtQuick.Controls

ApplicationWindow {
    width: 800
    height: 600
    visible: true
    StackView {
        anchors.fill: parent
        initialItem: Page {
            title: "Page"
            header: ToolBar {
                Label { text: "Page" }
            }
        }
    }
    Drawer {
        width: 300
        height: parent.height
    }
}
)";

// A window with a notification manager, as the shell has one.
const QByteArray NotificationsSource = R"(
import QtQuick
import org.halvex.torvane

AbstractApplicationWindow {
    width: 800
    height: 600
}
)";

using BenchmarkSupport::median;
using BenchmarkSupport::create;

// Milliseconds from creation to the first frame swapped.
double timeToFirstFrame(QQmlComponent &component)
{
    QEventLoop loop;
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<QObject> object(create(component));
    auto window = qobject_cast<QQuickWindow *>(object.get());
    if (!window) {
        qFatal("not a window");
    }
    QObject::connect(window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, [&loop]() {
        qWarning("no frame within 10 s");
        loop.quit();
    });
    loop.exec();
    const double elapsed = timer.nsecsElapsed() / 1e6;
    object.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return elapsed;
}

BenchmarkSupport::Samples firstFrames(QQmlEngine &engine, const QByteArray &source)
{
    QQmlComponent component(&engine);
    component.setData(source, QUrl(QStringLiteral("qrc:/bench.qml")));
    timeToFirstFrame(component);
    BenchmarkSupport::Samples times;
    for (int i = 0; i < 9; ++i) {
        times.add(timeToFirstFrame(component));
    }
    return times;
}

QQuickItem *notificationView(QObject *window)
{
    // The manager is the content item's child that knows its maximum count.
    const QList<QQuickItem *> items = window->findChildren<QQuickItem *>();
    for (QQuickItem *item : items) {
        if (item->property("maximumNotificationCount").isValid()) {
            return item->childItems().value(0);
        }
    }
    qFatal("no notification manager");
}

// Microseconds for 100 notifications, or for 100 plain appends to a list that
// uses the notification delegate and is tall enough to show every row (so each
// append creates a delegate, as each notification does), with the layout pass.
double timeNotifications(QQmlEngine &engine, bool plainAppend)
{
    QQmlComponent component(&engine);
    component.setData(NotificationsSource, QUrl(QStringLiteral("qrc:/bench.qml")));
    std::unique_ptr<QObject> object(create(component));
    auto window = qobject_cast<QQuickWindow *>(object.get());
    QQuickItem *view = notificationView(window);

    QQmlComponent referenceComponent(&engine);
    referenceComponent.setData(R"(
import QtQuick
ListView {
    property QtObject holder: QtObject { property var callBack }
    function appendRow(text) {
        model.append({ text: text, actionButtonText: "", closeInterval: 7000, callBackWrapper: holder });
    }
    width: 800
    height: 20000
    verticalLayoutDirection: ListView.BottomToTop
    interactive: false
    reuseItems: false
    model: ListModel {}
}
)", QUrl());
    std::unique_ptr<QQuickItem> reference(qobject_cast<QQuickItem *>(create(referenceComponent)));
    reference->setProperty("delegate", view->property("delegate"));
    reference->setParentItem(window->contentItem());
    QQuickWindowPrivate::get(window)->polishItems();

    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 100; ++i) {
        const QString text = QStringLiteral("Notification %1").arg(i);
        if (plainAppend) {
            QMetaObject::invokeMethod(reference.get(), "appendRow", Q_ARG(QVariant, text));
        } else {
            QMetaObject::invokeMethod(window, "showPassiveNotification", Q_ARG(QVariant, text), Q_ARG(QVariant, QStringLiteral("long")),
                                      Q_ARG(QVariant, QVariant()), Q_ARG(QVariant, QVariant()));
        }
        QQuickWindowPrivate::get(window)->polishItems();
    }
    const double elapsed = timer.nsecsElapsed() / 1e3;
    if (plainAppend && reference->property("count").toInt() != 100) {
        qFatal("the reference list holds %d rows", reference->property("count").toInt());
    }
    return elapsed;
}

// Milliseconds from starting the launcher on file to its first frame.
double timeStartUp(const QString &file)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral(APPWINDOW_LAUNCHER), {file});
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(30000)) {
            qFatal("the launcher showed no frame for %s", qPrintable(file));
        }
    }
    const double elapsed = timer.nsecsElapsed() / 1e6;
    process.waitForFinished(30000);
    return elapsed;
}

// Microseconds per creation of count items from component, each shown in
// window, laid out and deleted.
double timeCreations(QQmlComponent &component, QQuickWindow &window, int count)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        QObject *object = component.beginCreate(component.engine()->rootContext());
        if (!object) {
            qFatal("%s", qPrintable(component.errorString()));
        }
        auto item = qobject_cast<QQuickItem *>(object);
        item->setParentItem(window.contentItem());
        component.completeCreate();
        QQuickWindowPrivate::get(&window)->polishItems();
        delete item;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return timer.nsecsElapsed() / 1e3 / count;
}

double medianNotifications(QQmlEngine &engine, bool plainAppend)
{
    timeNotifications(engine, plainAppend);
    QList<double> times;
    for (int i = 0; i < 9; ++i) {
        times.append(timeNotifications(engine, plainAppend));
    }
    return median(times);
}

void report(const char *what, double shell, double reference, double goal, const char *unit)
{
    const double ratio = shell / reference;
    qInfo("%s: shell %.2f %s, reference %.2f %s, ratio %.2f (goal <= %.1f: %s)", what, shell, unit, reference, unit, ratio, goal,
          ratio <= goal ? "met" : "missed");
}
}

class BenchAppWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstFrame()
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(TORVANE_QML_IMPORT_DIR));
        // Both warmed up before either is sampled.
        firstFrames(engine, ShellSource);
        firstFrames(engine, ReferenceSource);
        const BenchmarkSupport::Samples shell = firstFrames(engine, ShellSource);
        const BenchmarkSupport::Samples reference = firstFrames(engine, ReferenceSource);
        const double ratio = BenchmarkSupport::ratio(shell, reference);
        qInfo("first frame:\n  shell: %s\n  reference: %s\n  ratio of medians %.2f (goal <= 4: %s)",
              qPrintable(BenchmarkSupport::minMedian(shell)), qPrintable(BenchmarkSupport::minMedian(reference)), ratio,
              ratio <= 4 ? "met" : "missed");
    }

    // Where the shell's first frame goes: the window alone, with its page row,
    // and the page row in a plain Controls window.
    void firstFrameParts_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::newRow("Controls window") << QByteArray("import QtQuick.Controls\nApplicationWindow { width: 800; height: 600; visible: true }");
        QTest::newRow("AbstractApplicationWindow") << QByteArray("import org.halvex.torvane\nAbstractApplicationWindow { width: 800; height: 600 }");
        QTest::newRow("ApplicationWindow, no page") << QByteArray("import org.halvex.torvane\nApplicationWindow { width: 800; height: 600 }");
        QTest::newRow("Controls window, PageRow") << QByteArray(
            "import QtQuick\nimport QtQuick.Controls\nimport org.halvex.torvane\n"
            "ApplicationWindow { width: 800; height: 600; visible: true; PageRow { anchors.fill: parent } }");
        QTest::newRow("Controls window, PageRow with a Page") << QByteArray(
            "import QtQuick\nimport QtQuick.Controls\nimport org.halvex.torvane\n"
            "ApplicationWindow { width: 800; height: 600; visible: true; PageRow { anchors.fill: parent; initialPage: Page {} } }");
    }

    void firstFrameParts()
    {
        QFETCH(QByteArray, source);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(TORVANE_QML_IMPORT_DIR));
        qInfo("%s: %s", QTest::currentDataTag(), qPrintable(BenchmarkSupport::minMedian(firstFrames(engine, source))));
    }

    void startUp()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString shellFile = dir.filePath(QStringLiteral("shell.qml"));
        const QString referenceFile = dir.filePath(QStringLiteral("reference.qml"));
        for (const auto &[file, source] : {std::pair{shellFile, ShellSource}, std::pair{referenceFile, ReferenceSource}}) {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(source);
        }
        timeStartUp(shellFile);
        timeStartUp(referenceFile);
        BenchmarkSupport::Samples shell;
        BenchmarkSupport::Samples reference;
        for (int i = 0; i < 9; ++i) {
            shell.add(timeStartUp(shellFile));
            reference.add(timeStartUp(referenceFile));
        }
        const double difference = shell.median() - reference.median();
        qInfo("start-up to the first frame:\n  shell: %s\n  reference: %s\n  ratio of medians %.2f, difference %.1f ms (goal <= +40 ms: %s)",
              qPrintable(BenchmarkSupport::minMedian(shell)), qPrintable(BenchmarkSupport::minMedian(reference)),
              BenchmarkSupport::ratio(shell, reference), difference, difference <= 40 ? "met" : "missed");
    }

    void creation()
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(TORVANE_QML_IMPORT_DIR));
        QQuickWindow window;
        window.resize(800, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QQmlComponent row(&engine);
        row.setData("import org.halvex.torvane\nPageRow { width: 800; height: 600 }", QUrl(QStringLiteral("qrc:/bench.qml")));
        QQmlComponent stack(&engine);
        stack.setData("import QtQuick.Controls\nStackView { width: 800; height: 600 }", QUrl(QStringLiteral("qrc:/bench.qml")));
        timeCreations(row, window, 1);
        timeCreations(stack, window, 1);
        BenchmarkSupport::Samples rows;
        BenchmarkSupport::Samples stacks;
        for (int batch = 0; batch < 9; ++batch) {
            rows.add(timeCreations(row, window, 50));
            stacks.add(timeCreations(stack, window, 50));
        }
        qInfo("creation, per item:\n  PageRow: %s\n  StackView: %s\n  ratio of medians %.2f", qPrintable(BenchmarkSupport::minMedian(rows, "us")),
              qPrintable(BenchmarkSupport::minMedian(stacks, "us")), BenchmarkSupport::ratio(rows, stacks));
    }

    void notifications()
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(TORVANE_QML_IMPORT_DIR));
        const double shell = medianNotifications(engine, false);
        const double reference = medianNotifications(engine, true);
        report("100 notifications", shell, reference, 2.0, "us");
    }
};

TORVANE_COMPONENT_BENCHMARK_MAIN(BenchAppWindow)

#include "bench_appwindow.moc"
