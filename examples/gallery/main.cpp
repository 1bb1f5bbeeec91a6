#include "icons/galleryiconprovider.h"

#include <settings.h>
#include <styleselector.h>

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

#include <memory>

// Renders the window once it has settled and writes it to file.
static void scheduleScreenshot(QQuickWindow *window, const QString &file)
{
    QTimer::singleShot(1500, window, [window, file]() {
        const QImage image = window->grabWindow();
        const bool saved = !image.isNull() && image.save(file);
        if (!saved) {
            qCritical("Could not write the screenshot to %s", qPrintable(file));
        }
        QCoreApplication::exit(saved ? 0 : 1);
    });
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
    parser.process(app);

    // The gallery's own icon theme, for the icons it shows by name.
    QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << QStringLiteral(":/gallery/icons"));
    QIcon::setThemeName(QStringLiteral("torvane-gallery"));

    QQmlApplicationEngine engine;
    engine.addImageProvider(QStringLiteral("gallery"), new GalleryIconProvider);
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // The framework's modules live beside the gallery in the build tree.
    engine.addImportPath(QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../qml")));

    QStringList pages = QDir(QStringLiteral(":/qt/qml/gallery/pages")).entryList({QStringLiteral("*.qml")}, QDir::Files, QDir::Name);
    for (QString &page : pages) {
        page = QStringLiteral("qrc:/qt/qml/gallery/pages/") + page;
    }
    engine.rootContext()->setContextProperty(QStringLiteral("galleryPages"), pages);
    engine.rootContext()->setContextProperty(QStringLiteral("galleryStyleChain"), Torvane::Platform::StyleSelector::styleChain());
    engine.rootContext()->setContextProperty(QStringLiteral("galleryScreenshot"), parser.isSet(screenshot));

    if (parser.isSet(desktop)) {
        // The platform module registers its types when first imported.
        QQmlComponent probe(&engine);
        probe.setData("import org.halvex.torvane.platform\nimport QtQml\nQtObject {}\n", QUrl());
        std::unique_ptr<QObject>(probe.create());
        const int id = qmlTypeId("org.halvex.torvane.platform", 2, 0, "Settings");
        if (auto settings = id < 0 ? nullptr : engine.singletonInstance<Torvane::Platform::Settings *>(id)) {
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
    if (parser.isSet(screenshot)) {
        scheduleScreenshot(window, parser.value(screenshot));
    }
    return app.exec();
}
