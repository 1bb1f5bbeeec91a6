/*
 * Turns a source value into an image, has a pool thread analyse it and answers the colour getters
 * from the outcome. setSource() sorts the value into an item, an image or a file to read; update()
 * then grabs the item or takes the stored image and hands it to startPaletteTask(). The finished
 * result is fitted to the theme, stored in m_data and announced with paletteChanged. Each kind of
 * background work has one current watcher, and new work first detaches the old one.
 */
#include "imagecolors_p.h"

#include "palettegenerator_p.h"
#include "torvanelogging_p.h"

#include <platformtheme.h>

#include <QDir>
#include <QIcon>
#include <QImageReader>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QThreadPool>
#include <QUrl>
#include <QtConcurrent>

#include <cmath>

using Torvane::Platform::PlatformTheme;

namespace
{
// Icons, theme icons and item grabs are analysed at this size.
const QSize AnalysisSize(128, 128);

// Runs on a pool thread, so it uses nothing of ImageColors. A "file:" URL becomes a path, other
// text goes to QImage as it is, and an unreadable file gives a null image.
QImage loadImage(const QString &text)
{
    const QUrl url(text, QUrl::TolerantMode);
    return QImage(url.isLocalFile() ? url.toLocalFile() : text);
}

// The value holds an item, or a null object pointer meant as "no item".
bool convertsToItem(const QVariant &value, QQuickItem **item)
{
    if (value.metaType().id() == QMetaType::Nullptr) {
        *item = nullptr;
        return true;
    }
    if (!(value.metaType().flags() & QMetaType::PointerToQObject)) {
        return false;
    }
    QObject *object = value.value<QObject *>();
    *item = qobject_cast<QQuickItem *>(object);
    // A live object that is not a QQuickItem is refused, and setSource() goes on to try the other
    // conversions.
    return *item || !object;
}

// Until the colour's luminance lies within [minimum, maximum], brighten or
// darken it in steps of 3% lightness, ten steps at most.
QColor fitLuminance(const QColor &color, qreal minimum, qreal maximum)
{
    const float hue = color.hslHueF();
    const float saturation = color.hslSaturationF();
    const float lightness = color.lightnessF();
    QColor result = color;
    // Both loops share this counter, so the ten steps are a budget for the whole search.
    int step = 0;
    while (ColorUtils::luminance(result) < minimum) {
        if (step > 9) {
            step = 11;
            break;
        }
        ++step;
        // Each step starts again from the original lightness: from 0.40 the first gives 0.43 and
        // the second 0.46.
        result = QColor::fromHslF(hue, saturation, std::min(lightness + 0.03f * step, 1.0f), 1.0f);
    }
    while (ColorUtils::luminance(result) > maximum && step <= 9) {
        ++step;
        result = QColor::fromHslF(hue, saturation, std::max(lightness - 0.03f * step, 0.0f), 1.0f);
    }
    return result.toRgb();
}

bool assignChanged(QColor &member, const QColor &value)
{
    if (member == value) {
        return false;
    }
    member = value;
    return true;
}

// Hue and value stay and the saturation is raised, for example from 0.2 to 0.5. A grey has hue -1,
// which QColor treats as achromatic, so it comes back grey whatever the saturation. The rebuilt
// colour is opaque.
QColor atLeastHalfSaturated(const QColor &color)
{
    if (color.hsvSaturationF() >= 0.5f) {
        return color;
    }
    return QColor::fromHsvF(color.hsvHueF(), 0.5f, color.valueF(), 1.0f).toRgb();
}
}

ImageColors::ImageColors(QObject *parent)
    : QObject(parent)
{
}

ImageColors::~ImageColors() = default;

QVariant ImageColors::source() const
{
    return m_source;
}

// Only a file is read in the background; the other kinds are stored before the call returns. A
// value of no usable type leaves the source and the palette as they were.
void ImageColors::setSource(const QVariant &source)
{
    // Comes before the value is examined, so that a file still being read for an earlier source
    // cannot replace the new one.
    cancelImageLoad();

    QQuickItem *item = nullptr;
    if (convertsToItem(source, &item)) {
        setSourceItem(item);
    } else if (source.canConvert<QImage>()) {
        setSourceImage(source.value<QImage>());
    } else if (source.canConvert<QIcon>()) {
        setSourceImage(source.value<QIcon>().pixmap(AnalysisSize, QIcon::Normal, QIcon::Off).toImage());
    } else if (source.canConvert<QString>()) {
        const QString text = source.toString();
        // A path is never the name of a theme icon; asking the theme about one
        // would decode the whole file here on the main thread.
        if (!QDir::isAbsolutePath(text) && QIcon::hasThemeIcon(text)) {
            setSourceImage(QIcon::fromTheme(text).pixmap(AnalysisSize, QIcon::Normal, QIcon::Off).toImage());
        } else {
            // source keeps its old value until the file is read.
            auto watcher = new QFutureWatcher<QImage>(this);
            connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, source, text]() {
                if (watcher != m_loadWatcher) {
                    return;
                }
                m_loadWatcher = nullptr;
                watcher->deleteLater();
                const QImage image = watcher->future().resultCount() > 0 ? watcher->result() : QImage();
                if (image.isNull()) {
                    qCWarning(lcTorvane).noquote() << QStringLiteral("ImageColors: could not read an image from \"%1\"").arg(text);
                }
                // A null image is passed on too: update() then clears the old palette, so the
                // fallbacks show.
                setSourceImage(image);
                m_source = source;
                Q_EMIT sourceChanged();
            });
            m_loadWatcher = watcher;
            watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), loadImage, text));
            return;
        }
    } else {
        return;
    }
    m_source = source;
    Q_EMIT sourceChanged();
}

// A read that has started cannot be interrupted, so the disconnect is what keeps its image from
// arriving.
void ImageColors::cancelImageLoad()
{
    if (!m_loadWatcher) {
        return;
    }
    disconnect(m_loadWatcher, nullptr, this, nullptr);
    m_loadWatcher->cancel();
    m_loadWatcher->deleteLater();
    m_loadWatcher = nullptr;
}

void ImageColors::forgetItemAndWindow()
{
    if (m_window) {
        disconnect(m_window, nullptr, this, nullptr);
    }
    if (m_sourceItem) {
        disconnect(m_sourceItem, nullptr, this, nullptr);
    }
    m_window = nullptr;
    // A grab of an item that is no longer the source must not be analysed.
    dropGrab();
}

void ImageColors::setSourceItem(QQuickItem *item)
{
    if (m_sourceItem == item) {
        return;
    }
    forgetItemAndWindow();
    m_sourceItem = item;
    update();
    if (item) {
        // An item may get its window later or move to another one; trackWindow() follows it.
        connect(item, &QQuickItem::windowChanged, this, &ImageColors::trackWindow);
        trackWindow();
    }
}

// The window is followed as well as the item because update() grabs only while the window is
// visible: visibleChanged brings the first grab when the window is shown.
void ImageColors::trackWindow()
{
    if (m_window) {
        disconnect(m_window, nullptr, this, nullptr);
    }
    m_window = m_sourceItem ? m_sourceItem->window() : nullptr;
    if (m_window) {
        connect(m_window, &QWindow::visibleChanged, this, &ImageColors::update);
    }
    update();
}

void ImageColors::setSourceImage(const QImage &image)
{
    forgetItemAndWindow();
    m_sourceItem = nullptr;
    m_sourceImage = image;
    update();
}

void ImageColors::dropGrab()
{
    if (m_grabResult) {
        disconnect(m_grabResult.data(), nullptr, this, nullptr);
        m_grabResult.reset();
    }
}

// Picks the input in order: a grab of the item if its window is visible, else the stored image,
// else nothing. In the first two cases m_data stays until a new analysis ends, so the getters keep
// their last colours meanwhile.
void ImageColors::update()
{
    cancelPaletteTask();

    if (m_sourceItem && m_window && m_window->isVisible()) {
        dropGrab();
        m_grabResult = m_sourceItem->grabToImage(AnalysisSize);
        // No grab could be started: the previous palette stays.
        if (!m_grabResult) {
            return;
        }
        connect(m_grabResult.data(), &QQuickItemGrabResult::ready, this, [this]() {
            // Kept as the stored image, so that a later update() with the window hidden can still
            // analyse the last look. It is copied out before dropGrab() lets the result go.
            m_sourceImage = m_grabResult->image();
            dropGrab();
            startPaletteTask(m_sourceImage);
        });
        return;
    }

    if (!m_sourceImage.isNull()) {
        startPaletteTask(m_sourceImage);
        return;
    }

    // A sample count of 0 sends the getters to their fallbacks.
    m_data = ImageData();
    Q_EMIT paletteChanged();
}

// cancel() sets the flag that the task's callback reads through its promise; the disconnect covers
// a task that finishes anyway.
void ImageColors::cancelPaletteTask()
{
    if (!m_paletteWatcher) {
        return;
    }
    disconnect(m_paletteWatcher, nullptr, this, nullptr);
    m_paletteWatcher->cancel();
    m_paletteWatcher->deleteLater();
    m_paletteWatcher = nullptr;
}

void ImageColors::startPaletteTask(const QImage &image)
{
    cancelPaletteTask();
    auto watcher = new QFutureWatcher<ImageData>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher]() {
        if (watcher != m_paletteWatcher) {
            return;
        }
        m_paletteWatcher = nullptr;
        watcher->deleteLater();
        if (watcher->isCanceled() || watcher->future().resultCount() == 0) {
            return;
        }
        ImageData data = watcher->result();
        // Done here and not in the task, so that the theme is read on this object's thread.
        adjustToTheme(data);
        m_data = data;
        Q_EMIT paletteChanged();
    });
    m_paletteWatcher = watcher;
    // The task owns its copy of the image and reports through its promise only.
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [image](QPromise<ImageData> &promise) {
        ImageData data = PaletteGenerator::generate(image, [&promise]() {
            return promise.isCanceled();
        });
        promise.addResult(std::move(data));
    }));
}

PlatformTheme *ImageColors::theme(bool create) const
{
    return PlatformTheme::get(const_cast<ImageColors *>(this), create);
}

// Moves dominant, highlight and average towards a luminance range that contrasts with the theme;
// the other results stay as analysed. Without a theme object or samples nothing is changed.
void ImageColors::adjustToTheme(ImageData &data) const
{
    const PlatformTheme *currentTheme = theme(false);
    if (!currentTheme || data.sampleCount == 0) {
        return;
    }

    const QColor background = currentTheme->backgroundColor();
    const qreal backgroundLuminance = ColorUtils::luminance(background);
    qreal minimum;
    qreal maximum;
    if (PaletteGenerator::grey(background) >= 192) {
        // The bounds come from the contrast ratio (lighter + 0.05) / (darker + 0.05), solved for
        // the lighter luminance. On a light background the colour should reach 4.5 against the
        // text: a text luminance of 0 gives 4.5 * 0.05 - 0.05 = 0.175.
        minimum = 4.5 * (ColorUtils::luminance(currentTheme->textColor()) + 0.05) - 0.05;
        maximum = backgroundLuminance;
    } else {
        // Here the colour is the lighter side and should reach 3 against the background: a
        // background luminance of 0.02 gives 3 * 0.07 - 0.05 = 0.16.
        minimum = 3.0 * (backgroundLuminance + 0.05) - 0.05;
        maximum = 0.95;
    }

    // Saturation goes first because changing it shifts the luminance, which is fitted last.
    data.dominant = atLeastHalfSaturated(data.dominant);
    data.highlight = atLeastHalfSaturated(data.highlight);
    data.average = atLeastHalfSaturated(data.average);
    data.dominant = fitLuminance(data.dominant, minimum, maximum);
    data.highlight = fitLuminance(data.highlight, minimum, maximum);
    data.average = fitLuminance(data.average, minimum, maximum);
}

bool ImageColors::hasSamples() const
{
    return m_data.sampleCount > 0;
}

// Keeps this side light: if the closest colour found has a grey of only 150, the fixed light grey
// is used instead.
QColor ImageColors::whiteSide() const
{
    return PaletteGenerator::grey(m_data.closestToWhite) >= 200 ? m_data.closestToWhite : QColor(230, 230, 230);
}

QColor ImageColors::blackSide() const
{
    return PaletteGenerator::grey(m_data.closestToBlack) < 81 ? m_data.closestToBlack : QColor(20, 20, 20);
}

QList<PaletteSwatch> ImageColors::palette() const
{
    return hasSamples() ? m_data.palette : m_fallbackPalette;
}

ColorUtils::Brightness ImageColors::paletteBrightness() const
{
    if (!hasSamples()) {
        return m_fallbackPaletteBrightness;
    }
    return PaletteGenerator::grey(m_data.dominant) >= 128 ? ColorUtils::Light : ColorUtils::Dark;
}

// The colour getters from here to background() share one order: the analysed value, then a valid
// fallback property, then a theme colour, and an invalid colour if there is no theme.
QColor ImageColors::average() const
{
    if (hasSamples()) {
        return m_data.average;
    }
    if (m_fallbackAverage.isValid()) {
        return m_fallbackAverage;
    }
    const PlatformTheme *t = theme(true);
    return t ? t->linkBackgroundColor() : QColor();
}

QColor ImageColors::dominant() const
{
    if (hasSamples()) {
        return m_data.dominant;
    }
    if (m_fallbackDominant.isValid()) {
        return m_fallbackDominant;
    }
    const PlatformTheme *t = theme(true);
    return t ? t->linkBackgroundColor() : QColor();
}

QColor ImageColors::dominantContrast() const
{
    if (hasSamples()) {
        return m_data.dominantContrast;
    }
    if (m_fallbackDominantContrasting.isValid()) {
        return m_fallbackDominantContrasting;
    }
    const PlatformTheme *t = theme(true);
    return t ? t->linkBackgroundColor() : QColor();
}

QColor ImageColors::highlight() const
{
    if (hasSamples()) {
        return m_data.highlight;
    }
    if (m_fallbackHighlight.isValid()) {
        return m_fallbackHighlight;
    }
    const PlatformTheme *t = theme(true);
    return t ? t->linkColor() : QColor();
}

// Takes the side opposite to background(), so that the two contrast: dark on a light palette,
// light on a dark one.
QColor ImageColors::foreground() const
{
    if (hasSamples()) {
        return paletteBrightness() == ColorUtils::Light ? blackSide() : whiteSide();
    }
    if (m_fallbackForeground.isValid()) {
        return m_fallbackForeground;
    }
    const PlatformTheme *t = theme(true);
    return t ? t->textColor() : QColor();
}

QColor ImageColors::background() const
{
    if (hasSamples()) {
        return paletteBrightness() == ColorUtils::Light ? whiteSide() : blackSide();
    }
    if (m_fallbackBackground.isValid()) {
        return m_fallbackBackground;
    }
    const PlatformTheme *t = theme(true);
    return t ? t->backgroundColor() : QColor();
}

// Has no fallback property: without samples it is plain white, and closestToBlack() plain black.
QColor ImageColors::closestToWhite() const
{
    return hasSamples() ? whiteSide() : QColor(Qt::white);
}

QColor ImageColors::closestToBlack() const
{
    return hasSamples() ? blackSide() : QColor(Qt::black);
}

QList<PaletteSwatch> ImageColors::fallbackPalette() const
{
    return m_fallbackPalette;
}

void ImageColors::setFallbackPalette(const QList<PaletteSwatch> &palette)
{
    if (m_fallbackPalette == palette) {
        return;
    }
    m_fallbackPalette = palette;
    Q_EMIT fallbackPaletteChanged();
}

ColorUtils::Brightness ImageColors::fallbackPaletteBrightness() const
{
    return m_fallbackPaletteBrightness;
}

void ImageColors::setFallbackPaletteBrightness(ColorUtils::Brightness brightness)
{
    if (m_fallbackPaletteBrightness == brightness) {
        return;
    }
    m_fallbackPaletteBrightness = brightness;
    Q_EMIT fallbackPaletteBrightnessChanged();
}

QColor ImageColors::fallbackAverage() const
{
    return m_fallbackAverage;
}

// An invalid colour unsets the fallback, so that average() goes on to the theme when there are no
// samples.
void ImageColors::setFallbackAverage(const QColor &color)
{
    if (assignChanged(m_fallbackAverage, color)) {
        Q_EMIT fallbackAverageChanged();
    }
}

QColor ImageColors::fallbackDominant() const
{
    return m_fallbackDominant;
}

void ImageColors::setFallbackDominant(const QColor &color)
{
    if (assignChanged(m_fallbackDominant, color)) {
        Q_EMIT fallbackDominantChanged();
    }
}

QColor ImageColors::fallbackDominantContrasting() const
{
    return m_fallbackDominantContrasting;
}

void ImageColors::setFallbackDominantContrasting(const QColor &color)
{
    if (assignChanged(m_fallbackDominantContrasting, color)) {
        Q_EMIT fallbackDominantContrastingChanged();
    }
}

QColor ImageColors::fallbackHighlight() const
{
    return m_fallbackHighlight;
}

void ImageColors::setFallbackHighlight(const QColor &color)
{
    if (assignChanged(m_fallbackHighlight, color)) {
        Q_EMIT fallbackHighlightChanged();
    }
}

QColor ImageColors::fallbackForeground() const
{
    return m_fallbackForeground;
}

void ImageColors::setFallbackForeground(const QColor &color)
{
    if (assignChanged(m_fallbackForeground, color)) {
        Q_EMIT fallbackForegroundChanged();
    }
}

// Returns the property as set, possibly invalid; background() is the getter that goes on to the
// theme.
QColor ImageColors::fallbackBackground() const
{
    return m_fallbackBackground;
}

void ImageColors::setFallbackBackground(const QColor &color)
{
    if (assignChanged(m_fallbackBackground, color)) {
        Q_EMIT fallbackBackgroundChanged();
    }
}
