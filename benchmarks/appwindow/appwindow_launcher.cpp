// One application start for bench_appwindow's start-up case: loads the QML
// file given as its argument in a QQmlApplicationEngine, as an application's
// main() does, prints "frame" once the first window has swapped its first
// frame and quits. It links Qt only: the framework's libraries are loaded by
// the QML import, as they are for an application that imports the module.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <file.qml>\n", argv[0]);
        return 2;
    }
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral(TORVANE_QML_IMPORT_DIR));
    engine.load(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    auto window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window) {
        std::fprintf(stderr, "no window\n");
        return 1;
    }
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, []() {
        std::printf("frame\n");
        std::fflush(stdout);
        QCoreApplication::quit();
    }, Qt::SingleShotConnection);
    QTimer::singleShot(20000, &app, []() {
        std::fprintf(stderr, "no frame within 20 s\n");
        QCoreApplication::exit(1);
    });
    return app.exec();
}
