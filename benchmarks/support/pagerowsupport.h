// What the page benchmarks share: the heap in use, the desktop mode, and a
// window made from QML whose incubation the window drives, as it does for an
// application's engine.
#pragma once

#include "benchmarksupport.h"

#include <settings.h>

#include <QByteArray>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickWindow>
#include <QTest>
#include <QUrl>

#include <private/qquickwindow_p.h>

#include <malloc.h>
#include <memory>

namespace BenchmarkSupport
{
// malloc'd bytes in use: memory freed and reused does not hide growth, as it
// does in the resident set.
inline double heapKiB()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / 1024.0;
}

inline void setDesktop(QQmlEngine &engine)
{
    {
        // Importing the module makes the Settings singleton known.
        QQmlComponent warmup(&engine);
        warmup.setData("import org.halvex.torvane\nimport QtQml\nQtObject {}", QUrl(QStringLiteral("qrc:/warmup.qml")));
        std::unique_ptr<QObject> object(create(warmup));
    }
    const int id = qmlTypeId("org.halvex.torvane.platform", 2, 0, "Settings");
    auto settings = id < 0 ? nullptr : engine.singletonInstance<Torvane::Platform::Settings *>(id);
    if (!settings) {
        qFatal("no Settings singleton");
    }
    settings->setIsMobile(false);
}

// The window of a benchmark's QML, shown; the tool bars make their buttons by
// incubation, which the window drives.
inline std::unique_ptr<QQuickWindow> showWindow(QQmlEngine &engine, const QByteArray &source, const QUrl &url)
{
    QQmlComponent component(&engine);
    component.setData(source, url);
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(create(component)));
    if (!window || !QTest::qWaitForWindowExposed(window.get())) {
        qFatal("the window is not shown");
    }
    engine.setIncubationController(window->incubationController());
    return window;
}

// Drives the window's polish and incubation, drawing no frame, until done()
// holds; gives up after 10 s.
inline void incubateUntil(QQuickWindow *window, const std::function<bool()> &done, int page)
{
    QQuickWindowPrivate *d = QQuickWindowPrivate::get(window);
    d->polishItems();
    QElapsedTimer deadline;
    deadline.start();
    while (!done()) {
        if (deadline.elapsed() > 10000) {
            qFatal("page %d shows no buttons", page);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        window->incubationController()->incubateFor(5);
        d->polishItems();
    }
}
}
