// What the benchmarks share: medians, component creation, rendering one
// frame, re-running under Xvfb, and the 1,000-row ListView scene used to
// compare delegates.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QList>
#include <QMap>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <algorithm>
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

// A window showing one delegate kind at a time: batches of delegates created
// and destroyed, and a 1,000-row ListView flicked from its first row to its
// last. The medians are kept per kind for the closing report.
class ListViewBench
{
public:
    static constexpr int rowCount = 1000;
    static constexpr int batchSize = 100;
    static constexpr int batches = 10;

    QMap<QString, double> creation;
    QMap<QString, double> frames;
    QMap<QString, double> flickTotal;

    void init()
    {
        m_engine.addImportPath(QStringLiteral(TORVANE_QML_IMPORT_DIR));
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(400, 600);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void clear()
    {
        m_root.reset();
    }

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
        QEventLoop loop;
        QObject::connect(m_window.get(), &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        m_window->update();
        loop.exec();
    }

    // Batches of delegates created, laid out and drawn once, then destroyed;
    // the median batch counts.
    void measureCreation(const QByteArray &kind, const QByteArray &delegate)
    {
        QQuickItem *column = load("Column { Repeater { id: repeater; objectName: \"repeater\"; model: 0; delegate: " + delegate + " } }");
        QVERIFY(column);
        QObject *repeater = column->findChild<QObject *>(QStringLiteral("repeater"));
        QVERIFY(repeater);
        renderFrame();

        // One batch first, so that loading the types and the icon is not counted.
        repeater->setProperty("model", batchSize);
        renderFrame();
        repeater->setProperty("model", 0);
        renderFrame();

        QList<double> samples;
        QBENCHMARK_ONCE {
            for (int batch = 0; batch < batches; ++batch) {
                QElapsedTimer timer;
                timer.start();
                repeater->setProperty("model", batchSize);
                renderFrame();
                samples.append(timer.nsecsElapsed() / 1e6);
                repeater->setProperty("model", 0);
                renderFrame();
            }
        }
        QCOMPARE(column->childItems().size(), 1);
        creation.insert(QString::fromLatin1(kind), median(samples) / batchSize);
    }

    // The view scrolled from the first row to the last, one step per frame,
    // each step as far as a quick flick moves it (a third of the view).
    void measureFlick(const QByteArray &kind, const QByteArray &delegate)
    {
        QQuickItem *view = load("ListView { width: 400; height: 600; model: " + QByteArray::number(rowCount) + "; delegate: " + delegate + " }");
        QVERIFY(view);
        renderFrame();
        const qreal rowHeight = view->property("contentHeight").toReal() / rowCount;
        QVERIFY(rowHeight > 0);

        QList<double> samples;
        double total = 0;
        QBENCHMARK_ONCE {
            QElapsedTimer whole;
            whole.start();
            view->setProperty("contentY", 0);
            renderFrame();
            // contentHeight of a ListView is an estimate; go until the end is reached.
            for (int step = 0; step < 10 * rowCount && !view->property("atYEnd").toBool(); ++step) {
                QElapsedTimer timer;
                timer.start();
                view->setProperty("contentY", view->property("contentY").toReal() + 200);
                if (view->property("contentY").toReal() > view->property("contentHeight").toReal() - view->height()) {
                    view->setProperty("contentY", view->property("contentHeight").toReal() - view->height());
                }
                renderFrame();
                samples.append(timer.nsecsElapsed() / 1e6);
            }
            total = whole.nsecsElapsed() / 1e6;
        }
        QVERIFY(view->property("atYEnd").toBool());
        frames.insert(QString::fromLatin1(kind), median(samples));
        flickTotal.insert(QString::fromLatin1(kind), total);
        qInfo("%s: %lld frames, row height %.0f", kind.constData(), qint64(samples.size()), rowHeight);
    }

private:
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQuickItem> m_root;
};
}
