#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

class Icon;
class QmlFixture;
class QQuickItem;
class QQuickWindow;

namespace Torvane::Platform
{
class PlatformTheme;
}

// Helpers shared by the icon tests: a private icon theme, icons in windows,
// and pixel checks on grabbed frames.
namespace IconTest
{
// Colours of the shipped test theme's icons.
inline const QColor Red(220, 0, 0);
inline const QColor Blue(0, 0, 220);
inline const QColor Fallback(255, 0, 255); // "unknown"
inline const QColor Placeholder(255, 200, 0); // "image-png"
inline const QColor Background(10, 20, 30);

// Writes an icon theme "torvanetest" under root (index.theme and PNGs for
// "test-red", "test-blue", "test-mask", "unknown", "image-png") and makes it
// the application's icon theme.
void installTestTheme(const QString &root);

QImage solidImage(const QSize &size, const QColor &color);
bool writeSolidPng(const QString &path, const QSize &size, const QColor &color);

// A window of size w × h with the test background, shown and exposed.
QQuickWindow *createWindow(int width = 200, int height = 200);

// An Icon made from QML (imports the platform and primitives modules) with
// the given property lines, placed in parent.
Icon *createIcon(QmlFixture &fixture, QQuickItem *parent, const QByteArray &properties = QByteArray());

// The item's attached Theme.
Torvane::Platform::PlatformTheme *themeOf(QQuickItem *item);

// The pixel of frame at the centre of item, in device pixels.
QColor centerPixel(const QImage &frame, const QQuickItem *item);
QColor pixelAt(const QImage &frame, qreal x, qreal y);

// Same colour within tolerance per channel (alpha included).
bool near(const QColor &actual, const QColor &expected, int tolerance = 3);
QString describe(const QColor &color);

// The rectangle of frame's pixels that differ from the background colour.
QRect coveredRect(const QImage &frame, const QColor &background = Background);
}

#define ICON_COMPARE_COLOR(actual, expected)                                                                                                    \
    do {                                                                                                                                       \
        const QColor a_ = (actual);                                                                                                            \
        const QColor e_ = (expected);                                                                                                          \
        if (!IconTest::near(a_, e_)) {                                                                                                         \
            QFAIL(qPrintable(QStringLiteral("colour %1, expected %2").arg(IconTest::describe(a_), IconTest::describe(e_))));                   \
        }                                                                                                                                      \
    } while (false)
