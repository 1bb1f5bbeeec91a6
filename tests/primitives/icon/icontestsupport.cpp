/*
 * Builds what the icon tests display and measures what was drawn: solid images, an icon theme on
 * disk, exposed windows, Icon items made through QML, and colours read from grabbed frames. The
 * theme's files are written before QIcon is pointed at them, and this has to happen before a test
 * looks icons up by name. For a reading, centerPixel() maps an item to scene coordinates,
 * pixelAt() scales these to device pixels, and near() judges the colour.
 */
#include "icontestsupport.h"

#include <icon.h>
#include <platformtheme.h>
#include <qmlfixture.h>

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace IconTest
{

QImage solidImage(const QSize &size, const QColor &color)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

bool writeSolidPng(const QString &path, const QSize &size, const QColor &color)
{
    // save() creates no directories, so the parent path has to exist first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return solidImage(size, color).save(path, "PNG");
}

void installTestTheme(const QString &root)
{
    const QString themeDir = root + QStringLiteral("/torvanetest");
    const QString iconDir = themeDir + QStringLiteral("/48x48/apps");
    QDir().mkpath(iconDir);

    QFile index(themeDir + QStringLiteral("/index.theme"));
    QVERIFY(index.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // One 48 px directory, declared scalable from 8 to 512, also serves other sizes, such as a 22
    // px icon.
    index.write("[Icon Theme]\n"
                "Name=Torvane Test\n"
                "Comment=Icons drawn by the icon tests\n"
                "Directories=48x48/apps\n"
                "\n"
                "[48x48/apps]\n"
                "Size=48\n"
                "MinSize=8\n"
                "MaxSize=512\n"
                "Type=Scalable\n");
    // Closing flushes the text, so that the theme lookup below reads a complete index.
    index.close();

    QVERIFY(writeSolidPng(iconDir + QStringLiteral("/test-red.png"), QSize(48, 48), Red));
    QVERIFY(writeSolidPng(iconDir + QStringLiteral("/test-blue.png"), QSize(48, 48), Blue));
    QVERIFY(writeSolidPng(iconDir + QStringLiteral("/unknown.png"), QSize(48, 48), Fallback));
    QVERIFY(writeSolidPng(iconDir + QStringLiteral("/image-png.png"), QSize(48, 48), Placeholder));

    // A mask: an opaque black square in a transparent frame of 12 px.
    QImage mask(48, 48, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so it is cleared before the square is drawn.
    mask.fill(Qt::transparent);
    {
        // The block ends the painter before the image is saved.
        QPainter painter(&mask);
        painter.fillRect(QRect(12, 12, 24, 24), Qt::black);
    }
    QVERIFY(mask.save(iconDir + QStringLiteral("/test-mask.png"), "PNG"));

    // Replacing both search lists keeps the machine's own theme directories out of the lookup.
    QIcon::setThemeSearchPaths({root});
    QIcon::setFallbackSearchPaths({});
    QIcon::setThemeName(QStringLiteral("torvanetest"));
    QVERIFY(!QIcon::fromTheme(QStringLiteral("test-red")).isNull());
}

QQuickWindow *createWindow(int width, int height)
{
    auto window = new QQuickWindow;
    window->setColor(Background);
    window->resize(width, height);
    window->show();
    // A window that is not exposed in time gives null, so callers check the result.
    if (!QTest::qWaitForWindowExposed(window)) {
        delete window;
        return nullptr;
    }
    return window;
}

Icon *createIcon(QmlFixture &fixture, QQuickItem *parent, const QByteArray &properties)
{
    const QByteArray source = "import QtQuick\n"
                              "import org.halvex.torvane.platform\n"
                              "import org.halvex.torvane.primitives\n"
                              "Icon {\n"
        + properties + "\n}\n";
    auto icon = qobject_cast<Icon *>(fixture.create(source));
    if (icon && parent) {
        // This sets the visual parent only; a caller who wants the icon deleted with its window
        // must set the QObject parent too.
        icon->setParentItem(parent);
    }
    return icon;
}

Torvane::Platform::PlatformTheme *themeOf(QQuickItem *item)
{
    // The last argument creates the attached object if the item has none yet.
    return qobject_cast<Torvane::Platform::PlatformTheme *>(qmlAttachedPropertiesObject<Torvane::Platform::PlatformTheme>(item, true));
}

QColor pixelAt(const QImage &frame, qreal x, qreal y)
{
    const qreal ratio = frame.devicePixelRatio();
    // At a ratio of 2, the logical point (16, 16) reads device pixel (32, 32).
    const QPoint point(int(x * ratio), int(y * ratio));
    if (!frame.rect().contains(point)) {
        return QColor();
    }
    return frame.pixelColor(point);
}

QColor centerPixel(const QImage &frame, const QQuickItem *item)
{
    const QPointF center = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    return pixelAt(frame, center.x(), center.y());
}

bool near(const QColor &actual, const QColor &expected, int tolerance)
{
    // An invalid colour reads as black in its channels and would otherwise match real black.
    if (!actual.isValid() || !expected.isValid()) {
        return false;
    }
    return std::abs(actual.red() - expected.red()) <= tolerance && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance && std::abs(actual.alpha() - expected.alpha()) <= tolerance;
}

QString describe(const QColor &color)
{
    if (!color.isValid()) {
        return QStringLiteral("(invalid)");
    }
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha());
}

QRect coveredRect(const QImage &frame, const QColor &background)
{
    // Starts null, and uniting with a null rectangle gives the other one, so a frame of pure
    // background returns a null rectangle. The result is in the frame's own pixels, not logical
    // ones.
    QRect covered;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            if (!near(frame.pixelColor(x, y), background, 1)) {
                covered |= QRect(x, y, 1, 1);
            }
        }
    }
    return covered;
}

}
