// Shows a Page in an ApplicationWindow offscreen, from an installed Torvane, and
// checks a rendered frame. Exits 0 when the native API reaches the objects the
// QML made, the page's background is on screen and every framework library in
// the process came from the given prefix.
//
//   torvane-consumer <prefix>

#include <Torvane/Layouts/columnview.h>
#include <Torvane/Layouts/columnviewattached.h>
#include <Torvane/Platform/platformtheme.h>
#include <Torvane/Platform/settings.h>
#include <Torvane/Primitives/icon.h>

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTimer>

#include <cstdio>

namespace
{
const QColor pageColor(QStringLiteral("#3366cc"));

// Whether the framework's libraries and module plugins mapped into this
// process all lie under prefix, and at least one does.
bool frameworkFrom(const QString &prefix)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read /proc/self/maps\n");
        return false;
    }
    int inside = 0;
    QSet<QString> outside;
    const QList<QByteArray> lines = maps.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const int slash = line.indexOf('/');
        if (slash < 0) {
            continue;
        }
        const QString path = QString::fromLocal8Bit(line.mid(slash));
        const QString file = QFileInfo(path).fileName();
        if (!file.startsWith(QLatin1String("libTorvane")) && !file.startsWith(QLatin1String("libqml_org_halvex_torvane"))) {
            continue;
        }
        if (QFileInfo(path).canonicalFilePath().startsWith(prefix + QLatin1Char('/'))) {
            ++inside;
        } else if (!outside.contains(path)) {
            std::fprintf(stderr, "framework library outside the prefix: %s\n", qPrintable(path));
            outside.insert(path);
        }
    }
    return inside > 0 && outside.isEmpty();
}
}

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: torvane-consumer <prefix>\n");
        return 2;
    }
    const QString prefix = QFileInfo(QString::fromLocal8Bit(argv[1])).canonicalFilePath();

    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/consumer/Main.qml")));
    if (engine.rootObjects().isEmpty()) {
        std::fprintf(stderr, "Main.qml did not load\n");
        return 3;
    }
    auto window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    auto page = window ? window->findChild<QQuickItem *>(QStringLiteral("consumerPage")) : nullptr;
    if (!page) {
        std::fprintf(stderr, "no window with the page\n");
        return 4;
    }
    // The page's theme, through the public native API.
    const auto theme = Torvane::Platform::PlatformTheme::get(page, false);
    if (!theme || theme->backgroundColor() != pageColor) {
        std::fprintf(stderr, "the page's theme does not carry its background colour\n");
        return 5;
    }
    // The page row's columns, the page's icon and the settings singleton, each
    // through the header of its library.
    const ColumnViewAttached *column = ColumnView::attachedFor(page, false);
    if (!column || !column->view() || column->view()->count() != 1) {
        std::fprintf(stderr, "the page is not the one column of a column view\n");
        return 8;
    }
    const auto icon = page->findChild<Icon *>(QStringLiteral("consumerIcon"));
    if (!icon || icon->source().toString() != page->property("iconName").toString()) {
        std::fprintf(stderr, "no icon of the page with its source\n");
        return 9;
    }
    const int settingsType = qmlTypeId("org.halvex.torvane.platform", 2, 0, "Settings");
    const auto settings = engine.singletonInstance<Torvane::Platform::Settings *>(settingsType);
    if (!settings || settings->isMobile() != page->property("mobile").toBool()) {
        std::fprintf(stderr, "the settings singleton does not answer as in QML\n");
        return 10;
    }

    // The page lays itself out and scrolls into place over a few frames: look
    // at each new frame until its centre shows the page, or give up.
    QRgb seen = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&]() {
        if (page->width() <= 0 || page->height() <= 0) {
            return;
        }
        const QPointF centre = page->mapToScene(QPointF(page->width() / 2, page->height() / 2));
        const QImage frame = window->grabWindow();
        const QPoint pixel = (centre * frame.devicePixelRatio()).toPoint();
        if (!frame.rect().contains(pixel)) {
            return;
        }
        seen = frame.pixel(pixel);
        if (seen == pageColor.rgb()) {
            app.exit(frameworkFrom(prefix) ? 0 : 6);
        }
    });
    poll.start(50);
    QTimer::singleShot(20000, &app, [&]() {
        std::fprintf(stderr, "the page's centre shows #%08x, not %s\n", seen, qPrintable(pageColor.name()));
        app.exit(7);
    });
    return app.exec();
}
