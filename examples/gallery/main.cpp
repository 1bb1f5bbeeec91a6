#include "icons/galleryiconprovider.h"

#include <settings.h>

#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QIcon>
#include <QMetaProperty>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSize>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <memory>

namespace
{
// The items of the tree still loading something: every item whose status
// property (Image, Icon, Loader and the like) reads Loading.
void collectLoading(QQuickItem *item, QStringList &loading)
{
    const QMetaObject *meta = item->metaObject();
    const int index = meta->indexOfProperty("status");
    if (index >= 0) {
        const QMetaProperty status = meta->property(index);
        if (status.isEnumType() && qstrcmp(status.enumerator().valueToKey(status.read(item).toInt()), "Loading") == 0) {
            loading.append(QString::fromLatin1(meta->className()));
        }
    }
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        collectLoading(child, loading);
    }
}

// Writes the window to file once it has swapped a frame synchronised after
// every image and loader finished loading, so that a slow machine does not
// capture a half-loaded page. Gives up when something is still loading after
// a minute.
void scheduleScreenshot(QQuickWindow *window, const QString &file)
{
    struct State {
        QDeadlineTimer deadline{std::chrono::minutes(1)};
        // Set on the GUI thread; read by the render thread while the GUI thread
        // waits for the synchronisation, then by the swap of that frame.
        std::atomic_bool shown{false};
        std::atomic_bool loaded{false};
        std::atomic_bool synchronised{false};
        bool taken = false;
    };
    auto state = std::make_shared<State>();

    auto check = new QTimer(window);
    check->setInterval(50);
    QObject::connect(check, &QTimer::timeout, window, [window, check, state]() {
        QStringList loading;
        collectLoading(window->contentItem(), loading);
        if (!loading.isEmpty()) {
            if (state->deadline.hasExpired()) {
                qCritical("Still loading after a minute, no screenshot taken: %s", qPrintable(loading.join(QStringLiteral(", "))));
                QCoreApplication::exit(1);
            }
            return;
        }
        check->stop();
        state->loaded = true;
        window->update();
    });

    QObject::connect(window, &QQuickWindow::afterSynchronizing, window, [state]() {
        if (state->loaded) {
            state->synchronised = true;
        }
    }, Qt::DirectConnection);
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [window, check, file, state]() {
        if (!state->shown.exchange(true)) {
            // Items resolve their sources as the first frame is prepared: look
            // for loads from then on.
            QMetaObject::invokeMethod(check, qOverload<>(&QTimer::start), Qt::QueuedConnection);
        }
        if (!state->synchronised) {
            return;
        }
        // Queued to the GUI thread: the swap may come from the render thread.
        QMetaObject::invokeMethod(window, [window, file, state]() {
            if (state->taken) {
                return;
            }
            state->taken = true;
            const QImage image = window->grabWindow();
            const bool saved = !image.isNull() && image.save(file);
            if (!saved) {
                qCritical("Could not write the screenshot to %s", qPrintable(file));
            }
            QCoreApplication::exit(saved ? 0 : 1);
        }, Qt::QueuedConnection);
    }, Qt::DirectConnection);
}
}

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    // The gallery shows the framework in the style its basic theme is defined for,
    // unless the user picked another one.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_CONTROLS_STYLE")) {
        QQuickStyle::setStyle(QStringLiteral("Material"));
    }
    QGuiApplication::setApplicationName(QStringLiteral("Torvane Gallery"));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption screenshot(QStringLiteral("screenshot"), QStringLiteral("Render the gallery into <file> and quit."), QStringLiteral("file"));
    parser.addOption(screenshot);
    const QCommandLineOption desktop(QStringLiteral("desktop"), QStringLiteral("Show the desktop layout on a mobile device."));
    parser.addOption(desktop);
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("Open the window at <width>x<height> pixels."), QStringLiteral("WxH"));
    parser.addOption(size);
    parser.process(app);

    QSize windowSize;
    if (parser.isSet(size)) {
        const QStringList parts = parser.value(size).split(QLatin1Char('x'));
        bool widthOk = false;
        bool heightOk = false;
        if (parts.size() == 2) {
            windowSize = QSize(parts.at(0).toInt(&widthOk), parts.at(1).toInt(&heightOk));
        }
        if (!widthOk || !heightOk || windowSize.isEmpty()) {
            qCritical("--size takes <width>x<height>, for example 400x800");
            return 2;
        }
    }

    // The gallery's own icon theme, for the icons it shows by name.
    QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << QStringLiteral(":/gallery/icons"));
    QIcon::setThemeName(QStringLiteral("torvane-gallery"));

    // The framework's modules are found like any QML module: in the Qt QML
    // directory when installed, or through QML_IMPORT_PATH (tools/example points
    // it at the build's qml/ tree). Qt 6.4 does not search the resources of the
    // gallery's own module by itself.
    QQmlApplicationEngine engine;
    engine.addImageProvider(QStringLiteral("gallery"), new GalleryIconProvider);
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));

    // The platform module registers its types when first imported.
    QQmlComponent probe(&engine);
    probe.setData("import org.halvex.torvane.platform\nimport QtQml\nQtObject {}\n", QUrl());
    std::unique_ptr<QObject>(probe.create());
    const int settingsId = qmlTypeId("org.halvex.torvane.platform", 2, 0, "Settings");
    if (auto settings = settingsId < 0 ? nullptr : engine.singletonInstance<Torvane::Platform::Settings *>(settingsId)) {
        // The home page names the style through Settings.style, which only
        // native code sets.
        settings->setStyle(QQuickStyle::name());
        if (parser.isSet(desktop)) {
            settings->setIsMobile(false);
            settings->setTabletMode(false);
            settings->setTransientTouchInput(false);
        }
    }

    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/gallery/Main.qml")));
    auto window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window) {
        return 1;
    }
    if (windowSize.isValid()) {
        window->resize(windowSize);
    }
    if (parser.isSet(screenshot)) {
        // A screenshot shows the shell with a notification over the page.
        QMetaObject::invokeMethod(window, "showPassiveNotification",
                                  Q_ARG(QVariant, QCoreApplication::translate("main", "Pages are listed in the global drawer")),
                                  Q_ARG(QVariant, QStringLiteral("long")), Q_ARG(QVariant, QVariant()), Q_ARG(QVariant, QVariant()));
        scheduleScreenshot(window, parser.value(screenshot));
    }
    return app.exec();
}
