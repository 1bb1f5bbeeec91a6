/*
 * Declares a QML type with one input, source, and two sets of values: results that are read-only
 * and change together, and fallbacks that the user of the type sets. A new source leads to
 * update(), which obtains an image, possibly after waiting for a file or a grab, and passes it to
 * the pool. The two watchers and the grab result mark the work under way, and m_data is replaced
 * as a whole when an analysis ends.
 */
#pragma once

#include "imagedata_p.h"
#include "paletteswatch_p.h"
#include "torvane_export.h"

#include <colorutils.h>

#include <QColor>
#include <QFutureWatcher>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QVariant>
#include <QtQml/qqml.h>

class QQuickItem;
class QQuickItemGrabResult;
class QQuickWindow;

namespace Torvane::Platform
{
class PlatformTheme;
}

/*!
 * Extracts a colour palette from an image, an icon, an icon theme name, an
 * image file or the rendered look of an item. The analysis runs on the global
 * thread pool; only the latest request is ever applied. Without a usable image
 * the results come from the fallback properties, or from the theme.
 */
class TORVANE_AUTOTEST_EXPORT ImageColors : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QVariant source READ source WRITE setSource NOTIFY sourceChanged FINAL)

    Q_PROPERTY(QList<PaletteSwatch> palette READ palette NOTIFY paletteChanged FINAL)
    Q_PROPERTY(ColorUtils::Brightness paletteBrightness READ paletteBrightness NOTIFY paletteChanged FINAL)
    Q_PROPERTY(QColor average READ average NOTIFY paletteChanged FINAL)
    Q_PROPERTY(QColor dominant READ dominant NOTIFY paletteChanged FINAL)
    Q_PROPERTY(QColor dominantContrast READ dominantContrast NOTIFY paletteChanged FINAL)
    Q_PROPERTY(QColor highlight READ highlight NOTIFY paletteChanged FINAL)
    Q_PROPERTY(QColor foreground READ foreground NOTIFY paletteChanged FINAL)
    Q_PROPERTY(QColor background READ background NOTIFY paletteChanged FINAL)
    Q_PROPERTY(QColor closestToWhite READ closestToWhite NOTIFY paletteChanged FINAL)
    Q_PROPERTY(QColor closestToBlack READ closestToBlack NOTIFY paletteChanged FINAL)

    Q_PROPERTY(QList<PaletteSwatch> fallbackPalette READ fallbackPalette WRITE setFallbackPalette NOTIFY fallbackPaletteChanged FINAL)
    Q_PROPERTY(ColorUtils::Brightness fallbackPaletteBrightness READ fallbackPaletteBrightness WRITE setFallbackPaletteBrightness NOTIFY
                   fallbackPaletteBrightnessChanged FINAL)
    Q_PROPERTY(QColor fallbackAverage READ fallbackAverage WRITE setFallbackAverage NOTIFY fallbackAverageChanged FINAL)
    Q_PROPERTY(QColor fallbackDominant READ fallbackDominant WRITE setFallbackDominant NOTIFY fallbackDominantChanged FINAL)
    Q_PROPERTY(QColor fallbackDominantContrasting READ fallbackDominantContrasting WRITE setFallbackDominantContrasting NOTIFY
                   fallbackDominantContrastingChanged FINAL)
    Q_PROPERTY(QColor fallbackHighlight READ fallbackHighlight WRITE setFallbackHighlight NOTIFY fallbackHighlightChanged FINAL)
    Q_PROPERTY(QColor fallbackForeground READ fallbackForeground WRITE setFallbackForeground NOTIFY fallbackForegroundChanged FINAL)
    Q_PROPERTY(QColor fallbackBackground READ fallbackBackground WRITE setFallbackBackground NOTIFY fallbackBackgroundChanged FINAL)

public:
    explicit ImageColors(QObject *parent = nullptr);
    ~ImageColors() override;

    QVariant source() const;
    void setSource(const QVariant &source);

    QList<PaletteSwatch> palette() const;
    ColorUtils::Brightness paletteBrightness() const;
    QColor average() const;
    QColor dominant() const;
    QColor dominantContrast() const;
    QColor highlight() const;
    QColor foreground() const;
    QColor background() const;
    QColor closestToWhite() const;
    QColor closestToBlack() const;

    QList<PaletteSwatch> fallbackPalette() const;
    void setFallbackPalette(const QList<PaletteSwatch> &palette);
    ColorUtils::Brightness fallbackPaletteBrightness() const;
    void setFallbackPaletteBrightness(ColorUtils::Brightness brightness);
    QColor fallbackAverage() const;
    void setFallbackAverage(const QColor &color);
    QColor fallbackDominant() const;
    void setFallbackDominant(const QColor &color);
    QColor fallbackDominantContrasting() const;
    void setFallbackDominantContrasting(const QColor &color);
    QColor fallbackHighlight() const;
    void setFallbackHighlight(const QColor &color);
    QColor fallbackForeground() const;
    void setFallbackForeground(const QColor &color);
    QColor fallbackBackground() const;
    void setFallbackBackground(const QColor &color);

    // Analyses the source again.
    Q_INVOKABLE void update();

Q_SIGNALS:
    // For a file it comes after the reading has ended, also when the read failed.
    void sourceChanged();
    // Covers all the read-only results, since they are computed from the one m_data.
    void paletteChanged();
    void fallbackPaletteChanged();
    void fallbackPaletteBrightnessChanged();
    void fallbackAverageChanged();
    void fallbackDominantChanged();
    void fallbackDominantContrastingChanged();
    void fallbackHighlightChanged();
    void fallbackForegroundChanged();
    void fallbackBackgroundChanged();

private:
    void setSourceItem(QQuickItem *item);
    void setSourceImage(const QImage &image);
    void trackWindow();
    // Leaves m_sourceItem itself for the caller to replace.
    void forgetItemAndWindow();
    void dropGrab();
    void cancelImageLoad();
    void cancelPaletteTask();
    void startPaletteTask(const QImage &image);
    // Changes the result handed in, before it becomes m_data.
    void adjustToTheme(ImageData &data) const;
    Torvane::Platform::PlatformTheme *theme(bool create) const;
    bool hasSamples() const;
    QColor whiteSide() const;
    QColor blackSide() const;

    // Lags behind the latest setSource() while a file is being read.
    QVariant m_source;
    // Null unless the source is an item. It is a QPointer because this object does not own the
    // item, which may be destroyed first.
    QPointer<QQuickItem> m_sourceItem;
    // The window whose visibleChanged is connected, remembered so that the connection can be
    // undone when the item moves to another window.
    QPointer<QQuickWindow> m_window;
    // Set only while a grab is pending; dropGrab() clears it.
    QSharedPointer<QQuickItemGrabResult> m_grabResult;
    // The last image set or grabbed. It outlives the analysis so that update() can run again
    // without a grab.
    QImage m_sourceImage;

    // Null when no file is being read. The watcher is a child of this object and is freed with
    // deleteLater() when done or replaced.
    QFutureWatcher<QImage> *m_loadWatcher = nullptr;
    // At most one analysis is current: startPaletteTask() cancels the one before.
    QFutureWatcher<ImageData> *m_paletteWatcher = nullptr;

    // Written only on this object's thread, never by the task; a sampleCount of 0 makes the
    // getters use their fallbacks.
    ImageData m_data;

    // Returned by palette() as it is, even if empty, when there are no samples.
    QList<PaletteSwatch> m_fallbackPalette;
    ColorUtils::Brightness m_fallbackPaletteBrightness = ColorUtils::Light;
    // The fallback colours start invalid, which means unset: the getters then ask the theme.
    QColor m_fallbackAverage;
    QColor m_fallbackDominant;
    QColor m_fallbackDominantContrasting;
    QColor m_fallbackHighlight;
    QColor m_fallbackForeground;
    QColor m_fallbackBackground;
};
