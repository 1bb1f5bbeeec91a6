#include "icons/galleryiconprovider.h"

#include <settings.h>

#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QStandardPaths>
#include <QMetaProperty>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSize>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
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
        // An item without a source loads nothing, whatever its status says.
        const QVariant source = item->property("source");
        const bool hasSource = !source.isValid() || !source.toString().isEmpty() || source.metaType().id() == QMetaType::QIcon;
        if (hasSource && status.isEnumType() && qstrcmp(status.enumerator().valueToKey(status.read(item).toInt()), "Loading") == 0) {
            loading.append(QStringLiteral("%1 (%2)").arg(QString::fromLatin1(meta->className()), source.toString()));
        }
    }
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        collectLoading(child, loading);
    }
}

// The page files of the gallery, in file-name order.
QStringList pageFiles()
{
    return QDir(QStringLiteral(":/qt/qml/gallery/pages")).entryList({QStringLiteral("*.qml")}, QDir::Files, QDir::Name);
}

// "04-Cards.qml" is called "Cards".
QString pageName(const QString &file)
{
    static const QRegularExpression number(QStringLiteral("^[0-9]+-"));
    return QFileInfo(file).completeBaseName().remove(number);
}

QStringList pageNames()
{
    QStringList names;
    for (const QString &file : pageFiles()) {
        names.append(pageName(file));
    }
    return names;
}

QUrl findPage(const QString &name)
{
    for (const QString &file : pageFiles()) {
        if (pageName(file).compare(name, Qt::CaseInsensitive) == 0) {
            return QUrl(QStringLiteral("qrc:/qt/qml/gallery/pages/") + file);
        }
    }
    return QUrl();
}

// A flickable whose content is meant to scroll sideways: what lies past its
// edge is reached by scrolling.
bool scrollsHorizontally(const QQuickItem *item)
{
    if (!item->inherits("QQuickFlickable")) {
        return false;
    }
    // Flickable.HorizontalFlick and Flickable.AutoFlickDirection.
    constexpr int horizontalFlick = 0x1;
    constexpr int autoFlickDirection = 0x0;
    const int direction = item->property("flickableDirection").toInt();
    const qreal contentWidth = item->property("contentWidth").toReal();
    return (direction & horizontalFlick) || (direction == autoFlickDirection && contentWidth > item->width());
}

QString describe(const QQuickItem *item, const QRectF &scene)
{
    QString type = QString::fromLatin1(item->metaObject()->className());
    static const QRegularExpression generated(QStringLiteral("_QML(TYPE)?_[0-9]+$"));
    type.remove(generated);
    QString where;
    if (const QQmlContext *context = qmlContext(item)) {
        const QString id = context->nameForObject(const_cast<QQuickItem *>(item));
        where = QFileInfo(context->baseUrl().path()).fileName() + (id.isEmpty() ? QString() : QLatin1Char('#') + id);
    }
    const QString text = item->property("text").toString().left(40);
    return QStringLiteral("%1 %2 %3 from x %4 to %5").arg(type, where, text.isEmpty() ? QString() : QLatin1Char('"') + text + QLatin1Char('"'))
        .arg(scene.left()).arg(scene.right());
}

// The visible items of the tree that reach past the right edge at x = edge
// (or past the right edge of the gallery's scrolling area of the page).
// The children of a flickable that scrolls sideways are reached by scrolling.
void collectOverflow(const QQuickItem *item, qreal edge, QStringList &found)
{
    if (!item->isVisible() || qFuzzyIsNull(item->opacity())) {
        return;
    }
    const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    if (item->width() > 0 && scene.right() > edge + 0.5) {
        found.append(describe(item, scene));
    }
    // The insides of the Qt Quick Controls style (shadows, ripples) are no
    // part of the page's layout: the control itself is checked.
    const QQmlContext *context = qmlContext(item);
    if (scrollsHorizontally(item) || (context && context->baseUrl().path().contains(QLatin1String("/QtQuick/Controls/")))) {
        return;
    }
    // The gallery's scrolling area of a page is the page's window: what its
    // clip cuts off is lost as what lies past the window's edge. Other clips
    // keep their content inside them on purpose.
    qreal inner = edge;
    if (item->clip()) {
        if (item->objectName() != QLatin1String("galleryPageArea")) {
            return;
        }
        inner = std::min(edge, scene.right());
    }
    const QList<QQuickItem *> children = item->childItems();
    for (const QQuickItem *child : children) {
        collectOverflow(child, inner, found);
    }
}

// The page the gallery shows after the home page, once it has come to rest
// (null while the page row still slides towards it).
QQuickItem *restingPage(QQuickWindow *window, qreal &lastX)
{
    auto page = window->property("shownPage").value<QQuickItem *>();
    if (!page) {
        return nullptr;
    }
    for (QQuickItem *ancestor = page->parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (ancestor->property("moving").toBool()) {
            return nullptr;
        }
    }
    const qreal x = page->mapToScene(QPointF()).x();
    const bool still = qFuzzyCompare(x + 1, lastX + 1);
    lastX = x;
    return still ? page : nullptr;
}

// Writes the window to file once it has swapped a frame synchronised after
// every image and loader finished loading, every object made over several
// frames (a tool bar's buttons) was made and the page came to rest, so that
// a slow machine does not capture a half-loaded page. Gives up when something
// is still loading after a minute. With checkOverflow, lists the page's items
// that reach past the window's right edge and fails when there are any.
void scheduleScreenshot(QQuickWindow *window, const QString &file, bool checkOverflow)
{
    struct State {
        QDeadlineTimer deadline{std::chrono::minutes(1)};
        // Set on the GUI thread; read by the render thread while the GUI thread
        // waits for the synchronisation, then by the swap of that frame.
        std::atomic_bool shown{false};
        std::atomic_bool loaded{false};
        std::atomic_bool synchronised{false};
        bool taken = false;
        qreal pageX = qQNaN();
    };
    auto state = std::make_shared<State>();
    const bool withPage = window->property("shownPage").value<QQuickItem *>() != nullptr;

    // A window that never draws a frame never starts the checks below.
    QTimer::singleShot(std::chrono::minutes(1), window, [state]() {
        if (!state->shown) {
            qCritical("No frame drawn after a minute, no screenshot taken");
            QCoreApplication::exit(1);
        }
    });

    auto check = new QTimer(window);
    check->setInterval(50);
    QObject::connect(check, &QTimer::timeout, window, [window, check, state, withPage]() {
        QStringList loading;
        collectLoading(window->contentItem(), loading);
        const QQmlEngine *engine = qmlEngine(window);
        if (const QQmlIncubationController *controller = engine ? engine->incubationController() : nullptr) {
            if (const int incubating = controller->incubatingObjectCount(); incubating > 0) {
                loading.append(QStringLiteral("%1 objects being made").arg(incubating));
            }
        }
        const bool resting = !withPage || restingPage(window, state->pageX);
        if (!loading.isEmpty() || !resting) {
            if (state->deadline.hasExpired()) {
                qCritical("Still loading after a minute, no screenshot taken: %s", qPrintable(loading.isEmpty() ? QStringLiteral("the page row") : loading.join(QStringLiteral(", "))));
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
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [window, check, file, state, withPage, checkOverflow]() {
        if (!state->shown.exchange(true)) {
            // Items resolve their sources as the first frame is prepared: look
            // for loads from then on.
            QMetaObject::invokeMethod(check, qOverload<>(&QTimer::start), Qt::QueuedConnection);
        }
        if (!state->synchronised) {
            return;
        }
        // Queued to the GUI thread: the swap may come from the render thread.
        QMetaObject::invokeMethod(window, [window, file, state, withPage, checkOverflow]() {
            if (state->taken) {
                return;
            }
            state->taken = true;
            const QImage image = window->grabWindow();
            const bool saved = !image.isNull() && image.save(file);
            if (!saved) {
                qCritical("Could not write the screenshot to %s", qPrintable(file));
                QCoreApplication::exit(1);
                return;
            }
            auto page = window->property("shownPage").value<QQuickItem *>();
            if (withPage && !window->property("shownPageLoaded").toBool()) {
                qCritical("The page did not load");
                QCoreApplication::exit(1);
                return;
            }
            if (checkOverflow) {
                QStringList overflowing;
                collectOverflow(page ? page : window->contentItem(), window->width(), overflowing);
                for (const QString &item : std::as_const(overflowing)) {
                    std::fprintf(stderr, "Past the window's right edge (%d): %s\n", window->width(), qPrintable(item));
                }
                if (!overflowing.isEmpty()) {
                    QCoreApplication::exit(3);
                    return;
                }
            }
            QCoreApplication::exit(0);
        }, Qt::QueuedConnection);
    }, Qt::DirectConnection);
}
}

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("Torvane Gallery"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));

    // The options are read before the application object exists, so that
    // --help, --version and a mistyped option need no display.
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows the components of the Torvane framework, one page each."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help and quit."));
    parser.addOption(help);
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Show the gallery's version and quit."));
    parser.addOption(version);
    const QCommandLineOption page(QStringLiteral("page"),
                                  QStringLiteral("Open the gallery on the page <name>: its file name without the number, in any case (for example \"cards\")."),
                                  QStringLiteral("name"));
    parser.addOption(page);
    const QCommandLineOption screenshot(QStringLiteral("screenshot"), QStringLiteral("Render the gallery into <file> (PNG) and quit."), QStringLiteral("file"));
    parser.addOption(screenshot);
    const QCommandLineOption desktop(QStringLiteral("desktop"), QStringLiteral("Show the desktop layout on a mobile device."));
    parser.addOption(desktop);
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("Open the window at <width>x<height> pixels."), QStringLiteral("WxH"));
    parser.addOption(size);
    QCommandLineOption overflow(QStringLiteral("report-overflow"),
                                QStringLiteral("With --screenshot: list the page's items that reach past the window's right edge, and fail when there are any."));
    overflow.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(overflow);

    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    // Without an application object the parser cannot name the program.
    const QString usage = parser.helpText().replace(QStringLiteral("<executable_name>"), QFileInfo(arguments.constFirst()).fileName());
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        const QString error = parser.errorText().isEmpty() ? QStringLiteral("Unexpected argument: %1").arg(parser.positionalArguments().constFirst()) : parser.errorText();
        std::fprintf(stderr, "%s\n\n%s", qPrintable(error), qPrintable(usage));
        return 2;
    }
    if (parser.isSet(help)) {
        std::fputs(qPrintable(usage), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(QCoreApplication::applicationVersion()));
        return 0;
    }

    QSize windowSize;
    if (parser.isSet(size)) {
        const QStringList parts = parser.value(size).split(QLatin1Char('x'));
        bool widthOk = false;
        bool heightOk = false;
        if (parts.size() == 2) {
            windowSize = QSize(parts.at(0).toInt(&widthOk), parts.at(1).toInt(&heightOk));
        }
        if (!widthOk || !heightOk || windowSize.isEmpty()) {
            std::fprintf(stderr, "--size takes <width>x<height>, for example 400x800\n\n%s", qPrintable(usage));
            return 2;
        }
    }

    QUrl pageUrl;
    if (parser.isSet(page)) {
        pageUrl = findPage(parser.value(page));
        if (pageUrl.isEmpty()) {
            std::fprintf(stderr, "No page is called \"%s\". The pages are:\n", qPrintable(parser.value(page)));
            for (const QString &name : pageNames()) {
                std::fprintf(stderr, "  %s\n", qPrintable(name));
            }
            return 2;
        }
    }
    if (parser.isSet(overflow) && !parser.isSet(screenshot)) {
        std::fprintf(stderr, "--report-overflow needs --screenshot\n");
        return 2;
    }

    QGuiApplication app(argc, argv);
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/gallery/images/torvane-gallery.svg")));
    // The gallery shows the framework in the style its basic theme is defined for,
    // unless the user picked another one.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_CONTROLS_STYLE")) {
        QQuickStyle::setStyle(QStringLiteral("Material"));
    }

    // The gallery's own icon theme, for the icons it shows by name. It inherits
    // the desktop's themes, which a platform without a desktop session (such as
    // offscreen) does not look for: the data directories' icon folders are
    // searched too.
    QIcon::setThemeSearchPaths(QIcon::themeSearchPaths()
                               << QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                                            QStandardPaths::LocateDirectory)
                               << QStringLiteral(":/gallery/icons"));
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
    if (pageUrl.isValid()) {
        QMetaObject::invokeMethod(window, "showPage", Q_ARG(QVariant, QVariant(pageUrl)));
    } else if (parser.isSet(screenshot)) {
        // A screenshot of the home page shows the shell with a notification over it.
        QMetaObject::invokeMethod(window, "showPassiveNotification",
                                  Q_ARG(QVariant, QCoreApplication::translate("main", "Pages are listed in the global drawer")),
                                  Q_ARG(QVariant, QStringLiteral("long")), Q_ARG(QVariant, QVariant()), Q_ARG(QVariant, QVariant()));
    }
    if (parser.isSet(screenshot)) {
        scheduleScreenshot(window, parser.value(screenshot), parser.isSet(overflow));
    }
    const int status = app.exec();
    return status;
}
