/*
 * Turns a source value into a picture and draws it in the scene graph. A changed source, state or
 * colour schedules a polish; updatePolish() then picks the image by the source's type, tints masks
 * and decides on a fade, and updatePaintNode() loads the texture and places it. Downloads and
 * asynchronous responses show a placeholder first, leave their result in m_loadedImage with
 * m_loadFinished set, and polish again so that the next pass picks it up. The flags
 * m_textureChanged and m_sizeChanged carry pending work over to the paint pass.
 */
#include "icon.h"

#include "iconimagecache_p.h"
#include "imagetexturescache_p.h"
#include "managedtexturenode_p.h"

#include <fuzzy_p.h>
#include <iconsizes.h>
#include <platformtheme.h>
#include <units.h>

#include <QBitmap>
#include <QBrush>
#include <QEasingCurve>
#include <QIcon>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QPixmap>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickWindow>
#include <QSGOpacityNode>
#include <QSGTransformNode>
#include <QSGTexture>
#include <QMetaObject>
#include <QPointer>
#include <QVariantAnimation>

#include <cmath>

using Torvane::Platform::Fuzzy;
using Torvane::Platform::PlatformTheme;
using Torvane::Platform::Units;

namespace
{
// Redirect hops followed for one download before it counts as failed.
constexpr int MaxRedirects = 8;

// Halves away from zero.
qreal roundHalfAway(qreal value)
{
    return std::round(value);
}

// A layer is an opacity node with one texture node below it. Both belong to their parents, so
// deleting the root frees the layers with it.
QSGOpacityNode *newLayer(qreal opacity)
{
    auto layer = new QSGOpacityNode;
    layer->setOpacity(opacity);
    layer->setFlag(QSGNode::OwnedByParent);
    auto texture = new ManagedTextureNode;
    texture->setFlag(QSGNode::OwnedByParent);
    layer->appendChildNode(texture);
    return layer;
}

// Only for layers built by newLayer(), whose first child is the texture node; the cast is not
// checked.
ManagedTextureNode *textureNodeOf(QSGNode *layer)
{
    return static_cast<ManagedTextureNode *>(layer->firstChild());
}
}

// The state of an Icon, kept out of the public header.
class IconPrivate
{
public:
    QVariant m_source;
    QString m_fallback = QStringLiteral("unknown");
    QString m_placeholder = QStringLiteral("image-png");
    // Qt::transparent means that no colour was chosen: tintColor() then asks the theme.
    QColor m_color = Qt::transparent;
    Icon::Status m_status = Icon::Null;
    bool m_active = false;
    bool m_selected = false;
    bool m_isMask = false;
    bool m_animated = false;
    bool m_roundToIconSize = true;

    QPointer<PlatformTheme> m_theme;
    QPointer<Units> m_units;
    // The window's last known ratio; it keeps its value while the item has no window.
    qreal m_devicePixelRatio = 1.0;

    // The picture to draw, already tinted if the icon is a mask.
    QImage m_currentImage;
    // What a fade starts from; null whenever no fade is wanted.
    QImage m_previousImage;
    // The result of a download or response at its original size; scaledLoadedImage() fits it anew
    // for each polish.
    QImage m_loadedImage;
    // The asynchronous load of the current source has ended (its image, or
    // the fallback, is in m_loadedImage): never start it again.
    bool m_loadFinished = false;

    // The download in progress. A finished reply that is not this one is ignored.
    QPointer<QNetworkReply> m_reply;
    // The source's URL, not that of the current redirect hop, so a polish in the middle of a
    // redirect chain does not start over.
    QUrl m_downloadUrl;
    int m_redirects = 0;
    QPointer<QQuickImageResponse> m_response;
    // Raised for each request and each cancellation, which lets a late finished() be recognised as
    // stale.
    quint64 m_responseSerial = 0;

    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_windowConnection;

    // The last mask tint, so that an unchanged icon keeps its image (and texture).
    qint64 m_tintBaseKey = 0;
    QRgb m_tintRgba = 0;
    QImage m_tintedImage;

    // Negative until first computed, so the first real size counts as a change.
    QSizeF m_paintedSize = QSizeF(-1, -1);
    // Null until componentComplete(), so polishes before that cannot fade.
    QVariantAnimation *m_animation = nullptr;
    qreal m_fadeValue = 1.0;
    bool m_textureChanged = false;
    bool m_sizeChanged = false;
    // Permits a fade although m_animated is off; stays set until a fade has started.
    bool m_allowNextFade = false;
    // Suppresses the next fade; cleared by the polish that obeys it.
    bool m_blockNextFade = false;
};

Icon::Icon(QQuickItem *parent)
    : QQuickItem(parent)
    , d(std::make_unique<IconPrivate>())
{
    // Without this flag the scene graph does not call updatePaintNode().
    setFlag(ItemHasContents, true);
    setImplicitSize(32, 32);
    // A repaint would not do: smooth() also decides how a loaded image is scaled, which happens
    // while polishing.
    connect(this, &QQuickItem::smoothChanged, this, &QQuickItem::polish);
    connect(this, &QQuickItem::enabledChanged, this, [this]() {
        d->m_allowNextFade = true;
        polish();
    });
}

Icon::~Icon()
{
    // The reply and the response are not children of the icon, so they are stopped and released
    // here.
    cancelPendingLoads();
}

QVariant Icon::source() const
{
    return d->m_source;
}

void Icon::setSource(const QVariant &source)
{
    if (d->m_source == source) {
        return;
    }
    d->m_source = source;

    // Done before the new source is resolved: the old load could otherwise end later and put its
    // picture under the new source.
    cancelPendingLoads();
    d->m_loadedImage = QImage();
    d->m_loadFinished = false;
    setStatus(Loading);
    polish();
    Q_EMIT sourceChanged();
    Q_EMIT validChanged();
}

QString Icon::fallback() const
{
    return d->m_fallback;
}

void Icon::setFallback(const QString &fallback)
{
    if (d->m_fallback == fallback) {
        return;
    }
    // Stored only; the name is read when a later polish or a failed load needs it.
    d->m_fallback = fallback;
    Q_EMIT fallbackChanged(fallback);
}

QString Icon::placeholder() const
{
    return d->m_placeholder;
}

void Icon::setPlaceholder(const QString &placeholder)
{
    if (d->m_placeholder == placeholder) {
        return;
    }
    d->m_placeholder = placeholder;
    Q_EMIT placeholderChanged(placeholder);
}

bool Icon::active() const
{
    return d->m_active;
}

void Icon::setActive(bool active)
{
    if (d->m_active == active) {
        return;
    }
    d->m_active = active;
    // A value set while the component is being created is its initial state, not a change to fade
    // into.
    if (isComponentComplete()) {
        d->m_allowNextFade = true;
    }
    polish();
    Q_EMIT activeChanged();
}

bool Icon::valid() const
{
    // Text and URL sources are valid when they name something.
    if (d->m_source.canConvert<QUrl>()) {
        // An empty string converts to an empty URL and so is not valid.
        return !d->m_source.value<QUrl>().isEmpty();
    }
    return !d->m_source.isNull();
}

bool Icon::selected() const
{
    return d->m_selected;
}

void Icon::setSelected(bool selected)
{
    if (d->m_selected == selected) {
        return;
    }
    d->m_selected = selected;
    polish();
    Q_EMIT selectedChanged();
}

bool Icon::isMask() const
{
    return d->m_isMask;
}

void Icon::setIsMask(bool mask)
{
    if (d->m_isMask == mask) {
        return;
    }
    d->m_isMask = mask;
    polish();
    Q_EMIT isMaskChanged();
}

QColor Icon::color() const
{
    return d->m_color;
}

void Icon::setColor(const QColor &color)
{
    if (d->m_color == color) {
        return;
    }
    d->m_color = color;
    polish();
    Q_EMIT colorChanged();
}

Icon::Status Icon::status() const
{
    return d->m_status;
}

void Icon::setStatus(Status status)
{
    if (d->m_status == status) {
        return;
    }
    d->m_status = status;
    Q_EMIT statusChanged();
}

qreal Icon::paintedWidth() const
{
    // The unrounded size is what gets drawn: a painted width of 21.4 is reported as 21.
    return roundHalfAway(d->m_paintedSize.width());
}

qreal Icon::paintedHeight() const
{
    return roundHalfAway(d->m_paintedSize.height());
}

bool Icon::isAnimated() const
{
    return d->m_animated;
}

void Icon::setAnimated(bool animated)
{
    if (d->m_animated == animated) {
        return;
    }
    d->m_animated = animated;
    Q_EMIT animatedChanged();
}

bool Icon::roundToIconSize() const
{
    return d->m_roundToIconSize;
}

void Icon::setRoundToIconSize(bool roundToIconSize)
{
    if (d->m_roundToIconSize == roundToIconSize) {
        return;
    }
    d->m_roundToIconSize = roundToIconSize;
    Q_EMIT roundToIconSizeChanged();
    updatePaintedSize();
}

void Icon::componentComplete()
{
    QQuickItem::componentComplete();

    d->m_units = Units::forEngine(qmlEngine(this));

    d->m_animation = new QVariantAnimation(this);
    d->m_animation->setEasingCurve(QEasingCurve::InOutCubic);
    // Without units the animation keeps Qt's default duration, and updatePaintedSize() assumes a
    // side of 32.
    if (d->m_units) {
        d->m_animation->setDuration(d->m_units->longDuration());
        connect(d->m_units, &Units::longDurationChanged, d->m_animation, [this]() {
            d->m_animation->setDuration(d->m_units->longDuration());
        });
    }
    // Each step only repaints; updatePaintNode() turns the value into the opacities of the two
    // layers.
    connect(d->m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        d->m_fadeValue = value.toReal();
        update();
    });
    // Releases the old image and repaints once more, so that updatePaintNode() can remove the
    // layer that has faded out.
    connect(d->m_animation, &QAbstractAnimation::finished, this, [this]() {
        d->m_previousImage = QImage();
        d->m_textureChanged = true;
        update();
    });

    updatePaintedSize();
}

void Icon::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A mere move changes neither the image nor its painted size.
    if (!Fuzzy::equal(newGeometry.width(), oldGeometry.width()) || !Fuzzy::equal(newGeometry.height(), oldGeometry.height())) {
        // Makes the next polish swap images without a fade, and the paint pass compute the
        // placement again, which then clears the flag.
        d->m_sizeChanged = true;
        updatePaintedSize();
        polish();
    }
}

void Icon::itemChange(ItemChange change, const ItemChangeData &value)
{
    switch (change) {
    case ItemSceneChange:
        // The old window must be disconnected first, or its visibility would go on blocking fades
        // after the item has moved to another window.
        if (d->m_window) {
            disconnect(d->m_windowConnection);
        }
        d->m_window = value.window;
        if (d->m_window) {
            d->m_windowConnection = connect(d->m_window, &QWindow::visibleChanged, this, [this](bool visible) {
                // An icon that comes into view shows its current picture at once instead of fading
                // from an outdated one.
                if (visible) {
                    d->m_blockNextFade = true;
                }
            });
            d->m_devicePixelRatio = d->m_window->effectiveDevicePixelRatio();
        }
        break;
    case ItemVisibleHasChanged:
        if (value.boolValue) {
            d->m_blockNextFade = true;
        }
        break;
    case ItemDevicePixelRatioHasChanged:
        // The image is rendered again for the new ratio; that is the same picture, so there is
        // nothing to fade between.
        d->m_blockNextFade = true;
        if (window()) {
            d->m_devicePixelRatio = window()->effectiveDevicePixelRatio();
        }
        polish();
        break;
    default:
        break;
    }
    QQuickItem::itemChange(change, value);
}

// A 40.7 by 30.2 item asks for a square based on 30 when rounding to icon sizes, and for 40 by 30
// otherwise. Fractions are cut off, not rounded.
QSize Icon::requestSize() const
{
    if (!d->m_roundToIconSize) {
        return QSize(int(width()), int(height()));
    }
    const int extent = int(std::min(width(), height()));
    const int size = d->m_units ? d->m_units->iconSizes()->roundedIconSize(extent) : extent;
    return QSize(size, size);
}

QImage Icon::renderIcon(const QIcon &icon) const
{
    if (icon.isNull()) {
        return QImage();
    }
    // Asked for one fixed mode and state, so the size does not vary with the item being selected,
    // active or disabled.
    const QSize size = icon.actualSize(requestSize(), QIcon::Normal, QIcon::Off);
    QIcon::Mode mode = QIcon::Normal;
    // Disabled wins over selected, and selected over active.
    if (!isEnabled()) {
        mode = QIcon::Disabled;
    } else if (d->m_selected) {
        mode = QIcon::Selected;
    } else if (d->m_active) {
        mode = QIcon::Active;
    }
    // The pixmap is made in device pixels: a size of 22 at ratio 2 asks for 44.
    return icon.pixmap(size, d->m_devicePixelRatio, mode, QIcon::On).toImage();
}

PlatformTheme *Icon::theme()
{
    // The theme is fetched on first use and connected once. If it is destroyed, the QPointer turns
    // null and the next call fetches and connects a new one.
    if (!d->m_theme) {
        d->m_theme = PlatformTheme::get(this);
        if (d->m_theme) {
            connect(d->m_theme, &PlatformTheme::colorsChanged, this, &QQuickItem::polish);
        }
    }
    return d->m_theme;
}

QColor Icon::tintColor()
{
    // Only Qt::transparent itself means unset. A fully transparent red is returned as it is, and
    // its alpha of 0 then keeps updatePolish() from tinting.
    if (d->m_color.isValid() && d->m_color != QColor(Qt::transparent)) {
        return d->m_color;
    }
    PlatformTheme *colors = theme();
    if (!colors) {
        return QColor();
    }
    return d->m_selected ? colors->highlightedTextColor() : colors->textColor();
}

// With byTheme false, as for the fallback, a plugin's theme is not asked and the name goes
// straight to the shared image cache.
QImage Icon::renderNamed(const QString &name, bool byTheme)
{
    if (byTheme && PlatformTheme::isPluginTheme(this)) {
        // A plugin's theme resolves names its own way, possibly coloured by the
        // tint: its pictures are not shared.
        PlatformTheme *resolver = theme();
        return resolver ? renderIcon(resolver->iconFromTheme(name, tintColor())) : QImage();
    }
    // This order must stay the same as in renderIcon(): the cache is asked with this mode, while
    // the callback renders with the mode renderIcon() works out itself.
    QIcon::Mode mode = QIcon::Normal;
    if (!isEnabled()) {
        mode = QIcon::Disabled;
    } else if (d->m_selected) {
        mode = QIcon::Selected;
    } else if (d->m_active) {
        mode = QIcon::Active;
    }
    // The callback holds name by reference and is therefore good only for the duration of this
    // call.
    return IconImageCache::instance()->image(name, requestSize(), d->m_devicePixelRatio, mode, [this, &name]() {
        return renderIcon(QIcon::fromTheme(name));
    });
}

QImage Icon::tinted(const QImage &image, const QColor &tint)
{
    // The cache key identifies the pixel data. Returning the stored image for the same key and
    // tint keeps the result's own key, so that its texture can be found again.
    const qint64 baseKey = image.cacheKey();
    if (!d->m_tintedImage.isNull() && d->m_tintBaseKey == baseKey && d->m_tintRgba == tint.rgba()) {
        return d->m_tintedImage;
    }
    // Alpha-only and indexed images cannot take a colour; paint on a copy with one.
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        // SourceIn keeps the image's alpha and replaces its colour: a half opaque pixel under an
        // opaque red tint becomes half opaque red. The block ends the painter before the image is
        // stored and returned.
        QPainter painter(&result);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(result.rect(), tint);
    }
    d->m_tintBaseKey = baseKey;
    d->m_tintRgba = tint.rgba();
    d->m_tintedImage = result;
    return result;
}

void Icon::updatePolish()
{
    QQuickItem::updatePolish();
    if (window()) {
        d->m_devicePixelRatio = window()->effectiveDevicePixelRatio();
    }

    if (d->m_source.isNull()) {
        // Having nothing to load counts as ready; updatePaintNode() drops the node for a null
        // source.
        setStatus(Ready);
        updatePaintedSize();
        update();
        return;
    }

    const int w = int(width());
    const int h = int(height());
    // An item under one pixel on a side resolves nothing yet. When it grows, geometryChange()
    // polishes again and the source is loaded then.
    if (w > 0 && h > 0) {
        if (d->m_animation) {
            // Stopping first means that an interrupted fade is replaced by one starting from the
            // image it was fading to.
            d->m_animation->stop();
            d->m_previousImage = d->m_currentImage;
        }

        const QSize size(w, h);
        bool valueSource = true;
        switch (d->m_source.userType()) {
        case QMetaType::QString:
        case QMetaType::QUrl:
            d->m_currentImage = resolveSource(size);
            // resolveSource() sets the status itself, as a load may still be running.
            valueSource = false;
            break;
        case QMetaType::QPixmap:
            d->m_currentImage = d->m_source.value<QPixmap>().toImage();
            break;
        case QMetaType::QBrush:
        case QMetaType::QColor: {
            // Only the colour's alpha survives; a mask tint gives it a colour.
            QImage image(size, QImage::Format_Alpha8);
            image.fill(d->m_source.value<QColor>());
            d->m_currentImage = image;
            break;
        }
        case QMetaType::QIcon:
            d->m_currentImage = renderIcon(d->m_source.value<QIcon>());
            break;
        case QMetaType::QImage:
            d->m_currentImage = d->m_source.value<QImage>();
            break;
        case QMetaType::QBitmap:
            d->m_currentImage = QPixmap(d->m_source.value<QBitmap>()).toImage();
            break;
        default:
            // Unsupported: the current image stays as it was.
            valueSource = false;
            break;
        }
        if (valueSource) {
            // A value is at hand at once: its image either exists or does not.
            setStatus(d->m_currentImage.isNull() ? Error : Ready);
        }

        // A transparent image replaces a missing one after the status is settled, because
        // updatePaintNode() removes the node altogether for a null image.
        if (d->m_currentImage.isNull()) {
            QImage image(size, QImage::Format_Alpha8);
            image.fill(Qt::transparent);
            d->m_currentImage = image;
        }
        // Applies to whatever was resolved, so a placeholder or fallback picture is tinted too.
        if (d->m_isMask) {
            const QColor tint = tintColor();
            if (tint.alpha() > 0) {
                d->m_currentImage = tinted(d->m_currentImage, tint);
            }
        }
    }

    // An animated icon may fade on any polish, others only after a change of active or enabled.
    // The first picture has no predecessor and appears at once, as does one whose resize has not
    // been painted yet.
    if ((d->m_animated || d->m_allowNextFade) && !d->m_previousImage.isNull() && !d->m_sizeChanged && !d->m_blockNextFade && d->m_animation) {
        d->m_fadeValue = 0.0;
        d->m_animation->setStartValue(0.0);
        d->m_animation->setEndValue(1.0);
        d->m_animation->start();
        d->m_allowNextFade = false;
    } else {
        if (d->m_animation) {
            d->m_animation->stop();
        }
        // Nothing fades from it.
        d->m_previousImage = QImage();
        d->m_blockNextFade = false;
        d->m_fadeValue = 1.0;
    }
    // Set for both outcomes: the paint pass then loads the texture of the current image and places
    // it again.
    d->m_textureChanged = true;
    updatePaintedSize();
    update();
}

// Chooses by the text's prefix: provider, web, or a local name. The first two may answer with a
// placeholder while they load; a local name is resolved at once.
QImage Icon::resolveSource(const QSize &size)
{
    const QString text = d->m_source.toString();
    QImage image;

    if (text.startsWith(QLatin1String("image://"))) {
        return resolveProviderSource(text, size);
    }
    if (text.startsWith(QLatin1String("http://")) || text.startsWith(QLatin1String("https://"))) {
        return resolveWebSource(size);
    }

    QString name = text;
    // For example, qrc:/icons/a.svg becomes :/icons/a.svg.
    if (text.startsWith(QLatin1String("qrc:/"))) {
        // A resource URL is the resource path with a leading colon.
        name = QLatin1Char(':') + QUrl(text).path(QUrl::FullyDecoded);
    } else if (text.startsWith(QLatin1String("file:/"))) {
        // Percent escapes are decoded, so a file named a%20b.png in the URL is looked up as "a
        // b.png".
        name = QUrl(text).path(QUrl::FullyDecoded);
    }
    if (!name.isEmpty()) {
        // QIcon::fromTheme() accepts absolute paths, resource paths included, as well as theme
        // names, which is why one call serves both.
        image = renderNamed(name, true);
        if (!image.isNull()) {
            setStatus(Ready);
        }
    }

    if (!text.isEmpty() && image.isNull()) {
        // The status stays Error even if the fallback has a picture.
        setStatus(Error);
        image = renderNamed(d->m_fallback, false);
    }
    return image;
}

QImage Icon::resolveProviderSource(const QString &text, const QSize &size)
{
    const QUrl url(text);
    const QString providerId = url.host(QUrl::FullyDecoded);
    const QString imageId = url.path(QUrl::FullyDecoded).mid(1);

    QQmlEngine *engine = qmlEngine(this);
    auto provider = engine ? dynamic_cast<QQuickImageProvider *>(engine->imageProvider(providerId)) : nullptr;
    if (!provider) {
        return QImage();
    }

    QImage image;
    QSize outSize(-1, -1);
    switch (provider->imageType()) {
    case QQmlImageProviderBase::Invalid:
        setStatus(Error);
        break;
    case QQmlImageProviderBase::Image:
        // A null result is not handled here: the check after the switch turns it into an error
        // with the fallback picture.
        image = provider->requestImage(imageId, &outSize, size);
        if (!image.isNull()) {
            setStatus(Ready);
        }
        break;
    case QQmlImageProviderBase::Pixmap:
        image = provider->requestPixmap(imageId, &outSize, size).toImage();
        if (!image.isNull()) {
            setStatus(Ready);
        }
        break;
    case QQmlImageProviderBase::Texture: {
        // The caller owns the factory, which is needed only until its image is taken.
        std::unique_ptr<QQuickTextureFactory> factory(provider->requestTexture(imageId, &outSize, size));
        if (factory) {
            image = factory->image();
        }
        if (!image.isNull()) {
            setStatus(Ready);
        } else {
            image = renderIcon(QIcon::fromTheme(d->m_fallback));
            setStatus(Error);
        }
        break;
    }
    case QQmlImageProviderBase::ImageResponse: {
        // The polish requested by onResponseFinished() ends up here and scales the stored picture
        // instead of requesting it again.
        if (d->m_loadFinished) {
            setStatus(Ready);
            return scaledLoadedImage(size);
        }
        auto asyncProvider = dynamic_cast<QQuickAsyncImageProvider *>(provider);
        // One request per source: later polishes wait for it.
        if (asyncProvider && !d->m_response) {
            QQuickImageResponse *response = asyncProvider->requestImageResponse(imageId, size);
            if (response) {
                d->m_response = response;
                const quint64 serial = ++d->m_responseSerial;
                // The response may finish on another thread: handled queued, on ours.
                const QPointer<QQuickImageResponse> guard(response);
                connect(response, &QQuickImageResponse::finished, this, [this, serial, guard]() {
                    // Disconnecting does not recall a finished() already queued, and by then
                    // m_response may hold a newer response, so the serial is compared as well.
                    if (serial == d->m_responseSerial && d->m_response) {
                        onResponseFinished(d->m_response);
                    } else if (guard) {
                        // Finished before it was cancelled: nobody else deletes it.
                        guard->deleteLater();
                    }
                });
            }
        }
        // Shown until the response finishes.
        image = renderIcon(QIcon::fromTheme(d->m_placeholder));
        break;
    }
    }

    if (!text.isEmpty() && image.isNull()) {
        setStatus(Error);
        image = renderIcon(QIcon::fromTheme(d->m_fallback));
    }
    return image;
}

QImage Icon::resolveWebSource(const QSize &size)
{
    if (d->m_loadFinished) {
        setStatus(Ready);
        return scaledLoadedImage(size);
    }

    const QUrl url = d->m_source.toUrl();
    QQmlEngine *engine = qmlEngine(this);
    // A pending reply for the same URL is left alone, so repeated polishes, as during a resize,
    // share one download.
    if (engine && engine->networkAccessManager() && (!d->m_reply || d->m_downloadUrl != url)) {
        d->m_downloadUrl = url;
        d->m_redirects = 0;
        startDownload(url);
    }

    QImage image = renderIcon(QIcon::fromTheme(d->m_placeholder));
    if (image.isNull()) {
        setStatus(Error);
        image = renderIcon(QIcon::fromTheme(d->m_fallback));
    }
    return image;
}

QImage Icon::scaledLoadedImage(const QSize &size) const
{
    if (d->m_loadedImage.isNull()) {
        return QImage();
    }
    // Starts from the original each time, so repeated resizing does not add up losses. A 200 by
    // 100 image in a 64 by 64 item becomes 64 by 32.
    return d->m_loadedImage.scaled(size, Qt::KeepAspectRatio, smooth() ? Qt::SmoothTransformation : Qt::FastTransformation);
}

// Used for the first URL and again for each redirect hop, so it leaves m_downloadUrl and the hop
// count to its callers.
void Icon::startDownload(const QUrl &url)
{
    QQmlEngine *engine = qmlEngine(this);
    QNetworkAccessManager *manager = engine ? engine->networkAccessManager() : nullptr;
    if (!manager) {
        failDownload();
        return;
    }
    QNetworkRequest request(url);
    // A cached copy is used even if it is out of date; the network is asked only without one.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    // Redirects are followed here, with our own rules.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = manager->get(request);
    d->m_reply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply]() {
        onReplyFinished(reply);
    });
}

void Icon::onReplyFinished(QNetworkReply *reply)
{
    if (!reply) {
        return;
    }
    // Deletion waits for the event loop: this runs from the reply's own signal, and the reply is
    // still read below.
    reply->deleteLater();
    if (reply != d->m_reply) {
        return;
    }
    d->m_reply = nullptr;

    // Checked before decoding, since the body of a redirect is not the picture.
    if (reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isValid()) {
        followRedirect(reply);
        return;
    }

    d->m_loadedImage = QImage();
    // The format hint is all that follows the first dot: a.svg.gz gives svg.gz. A name without a
    // dot gives none, and QImage goes by the data alone.
    const QString fileName = reply->url().fileName(QUrl::FullyDecoded);
    const qsizetype dot = fileName.indexOf(QLatin1Char('.'));
    const QByteArray hint = dot < 0 ? QByteArray() : fileName.mid(dot + 1).toLatin1();
    // A failed transfer needs no branch of its own: without decodable data the load fails and the
    // fallback is used.
    if (!d->m_loadedImage.load(reply, hint.isEmpty() ? nullptr : hint.constData())) {
        d->m_loadedImage = renderIcon(QIcon::fromTheme(d->m_fallback));
    }
    d->m_loadFinished = true;
    polish();
}

void Icon::followRedirect(QNetworkReply *reply)
{
    const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (reply->error() != QNetworkReply::NoError || target.isEmpty()) {
        failDownload();
        return;
    }
    // The target may be relative: c.png, reached from /a/b.png, becomes /a/c.png.
    const QUrl resolved = reply->url().resolved(target);
    const QString scheme = resolved.scheme();
    const bool webScheme = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    const bool downgrade = reply->url().scheme() == QLatin1String("https") && scheme != QLatin1String("https");
    // Refuses a redirect to itself, to another kind of scheme or from https down to http; http to
    // https is followed. The counter is raised last, so only acceptable hops count: eight are
    // followed and the ninth fails.
    if (resolved == reply->url() || !webScheme || downgrade || ++d->m_redirects > MaxRedirects) {
        failDownload();
        return;
    }
    startDownload(resolved);
}

// Stores the fallback as if it had been loaded and marks the load finished, so the polish shows it
// and does not try the network again.
void Icon::failDownload()
{
    d->m_reply = nullptr;
    d->m_loadedImage = renderIcon(QIcon::fromTheme(d->m_fallback));
    d->m_loadFinished = true;
    polish();
}

void Icon::onResponseFinished(QQuickImageResponse *response)
{
    d->m_response = nullptr;
    // The object stays usable until control returns to the event loop, so it can still be read
    // below.
    response->deleteLater();

    d->m_loadedImage = QImage();
    if (response->errorString().isEmpty()) {
        std::unique_ptr<QQuickTextureFactory> factory(response->textureFactory());
        if (factory) {
            d->m_loadedImage = factory->image();
        }
    }
    // A reported error, a missing factory and an empty picture all end here.
    if (d->m_loadedImage.isNull()) {
        d->m_loadedImage = renderIcon(QIcon::fromTheme(d->m_fallback));
        setStatus(Error);
    } else {
        setStatus(Ready);
    }
    d->m_loadFinished = true;
    polish();
}

void Icon::cancelPendingLoads()
{
    if (QNetworkReply *reply = d->m_reply) {
        // The pointer is cleared and the connection cut before close(), so nothing the reply still
        // emits reaches onReplyFinished().
        d->m_reply = nullptr;
        disconnect(reply, nullptr, this, nullptr);
        reply->close();
        reply->deleteLater();
    }
    if (QQuickImageResponse *response = d->m_response) {
        d->m_response = nullptr;
        // Marks a finished() that is already queued as stale; its handler then only deletes the
        // response.
        ++d->m_responseSerial;
        disconnect(response, nullptr, this, nullptr);
        // A cancelled response still reports finished(); it is deleted then.
        connect(response, &QQuickImageResponse::finished, response, &QObject::deleteLater);
        // Comes last because a response may finish directly from within cancel(), and the
        // connection that deletes it must exist by then.
        response->cancel();
    }
}

void Icon::updatePaintedSize()
{
    const QImage &image = d->m_currentImage;
    if (image.width() == 0 || image.height() == 0) {
        setPaintedSize(QSizeF(0, 0));
        return;
    }

    const int side = d->m_units ? d->m_units->iconSizes()->roundedIconSize(int(std::min(width(), height()))) : 32;
    // Snapped to whole device pixels: a side of 22 at ratio 1.25 is 27.5, rounds to 28 and gives
    // 22.4.
    const qreal rounded = roundHalfAway(side * d->m_devicePixelRatio) / d->m_devicePixelRatio;
    // An item of exactly this size is reported as fully painted, whatever the image's proportions.
    if (Fuzzy::equal(width(), rounded) && Fuzzy::equal(height(), rounded)) {
        d->m_textureChanged = true;
        update();
        setPaintedSize(QSizeF(rounded, rounded));
        return;
    }

    QSizeF candidate;
    if (d->m_roundToIconSize && d->m_units) {
        // With a side of 32, a 200 by 100 image gets 32 by 16. A tall one gets the full square,
        // inside which updatePaintNode() keeps its proportions: 100 by 200 is drawn 16 by 32.
        if (image.width() > image.height()) {
            candidate = QSizeF(rounded, rounded * image.height() / image.width());
        } else {
            candidate = QSizeF(rounded, rounded);
        }
    } else {
        const QSizeF natural(image.width() / d->m_devicePixelRatio, image.height() / d->m_devicePixelRatio);
        // A side that was not set explicitly follows the image and so does not limit it.
        const QSizeF box(widthValid() ? width() : natural.width(), heightValid() ? height() : natural.height());
        const qreal kx = box.width() / natural.width();
        const qreal ky = box.height() / natural.height();
        // The smaller factor wins, so the image fits on both sides: 64 by 32 in a 32 by 32 box has
        // factors 0.5 and 1 and becomes 32 by 16.
        if (kx <= ky) {
            candidate = QSizeF(box.width(), natural.height() * kx);
        } else if (ky < kx) {
            candidate = QSizeF(natural.width() * ky, box.height());
        } else {
            // Reached only if a factor is not a number, for which both comparisons fail.
            candidate = QSizeF(-1, -1);
        }
    }
    if (!Fuzzy::equal(candidate.width(), d->m_paintedSize.width()) || !Fuzzy::equal(candidate.height(), d->m_paintedSize.height())) {
        d->m_textureChanged = true;
        update();
        setPaintedSize(candidate);
    }
}

void Icon::setPaintedSize(const QSizeF &size)
{
    if (Fuzzy::equal(size.width(), d->m_paintedSize.width()) && Fuzzy::equal(size.height(), d->m_paintedSize.height())) {
        return;
    }
    d->m_paintedSize = size;
    Q_EMIT paintedAreaChanged();
}

// The root holds one layer at rest and two during a fade, the old image first and the new one
// last. It is reused between calls; wherever it is deleted, null must be returned, as the scene
// graph would otherwise keep a dangling node.
QSGNode *Icon::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data)
{
    Q_UNUSED(data)

    // A null current image has no pixels to upload (an item under one pixel wide).
    if (d->m_source.isNull() || std::abs(width()) <= 1e-12 || std::abs(height()) <= 1e-12 || d->m_currentImage.isNull() || !window()) {
        delete oldNode;
        return nullptr;
    }

    QQuickWindow *targetWindow = window();
    auto loadTexture = [this, targetWindow]() {
        return ImageTexturesCache::instance()->loadTexture(targetWindow, d->m_currentImage, QQuickWindow::TextureCanUseAtlas);
    };
    auto updateLayer = [this](QSGNode *layer, qreal opacity) {
        static_cast<QSGOpacityNode *>(layer)->setOpacity(opacity);
        textureNodeOf(layer)->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    };
    auto appendLayer = [&](QSGNode *root, qreal opacity) {
        // The texture is loaded before the layer is made, so a failure leaves no node behind.
        const std::shared_ptr<QSGTexture> texture = loadTexture();
        if (!texture) {
            return false;
        }
        QSGOpacityNode *layer = newLayer(opacity);
        textureNodeOf(layer)->setTexture(texture);
        root->appendChildNode(layer);
        // A new layer has no rectangle yet; the flag forces the placement below.
        d->m_textureChanged = true;
        return true;
    };

    // An identity transform rather than a plain node: the software renderer
    // gives layers added later (a fade) the position of their nearest
    // transform, clip or opacity ancestor only.
    QSGNode *root = oldNode ? oldNode : new QSGTransformNode;

    if (d->m_animation && d->m_animation->state() == QAbstractAnimation::Running) {
        // When a fade begins, the existing layer keeps the old texture and a second one is added
        // for the new image.
        if (root->childCount() <= 1 && !appendLayer(root, 0.0)) {
            delete root;
            return nullptr;
        }
        // The old image stays opaque while the new one fades in, then fades out.
        updateLayer(root->firstChild(), 2.0 - 2.0 * d->m_fadeValue);
        // Opacities are clamped to 0 to 1. At a fade value of 0.25 the old layer gets 1.5, thus 1,
        // and the new one 0.5; at 0.75 they get 0.5 and 1.
        updateLayer(root->lastChild(), 2.0 * d->m_fadeValue);
    } else {
        if (root->childCount() == 0 && !appendLayer(root, 1.0)) {
            delete root;
            return nullptr;
        }
        // The oldest layers go first, leaving the newest image. A removed node no longer has a
        // parent to free it, hence the delete.
        while (root->childCount() >= 2) {
            QSGNode *first = root->firstChild();
            root->removeChildNode(first);
            delete first;
        }
        updateLayer(root->firstChild(), 1.0);
    }

    if (d->m_textureChanged) {
        // Only the last layer takes the current image; the one fading out keeps its texture.
        ManagedTextureNode *textureNode = textureNodeOf(root->lastChild());
        const std::shared_ptr<QSGTexture> texture = loadTexture();
        if (!texture) {
            delete root;
            return nullptr;
        }
        textureNode->setTexture(texture);
        d->m_textureChanged = false;
        // The new image may have other proportions, so it has to be placed again.
        d->m_sizeChanged = true;
    } else if (!d->m_sizeChanged) {
        return root;
    }

    // Place the image centred, on whole device pixels.
    const qreal ratio = d->m_devicePixelRatio;
    const QSizeF itemSize(roundHalfAway(width() * ratio) / ratio, roundHalfAway(height() * ratio) / ratio);
    QPointF offset(0, 0);
    QSizeF size = itemSize;
    const QSizeF logicalImageSize(d->m_currentImage.width() / ratio, d->m_currentImage.height() / ratio);
    // An image that matches the item fills it. Any other is fitted into the painted size and
    // centred: 200 by 100 painted at 32 by 16 in a 48 by 48 item starts at (8, 16).
    if (!itemSize.isEmpty() && d->m_paintedSize.isValid()
        && (!Fuzzy::equal(logicalImageSize.width(), itemSize.width()) || !Fuzzy::equal(logicalImageSize.height(), itemSize.height()))) {
        const QSizeF scaled = QSizeF(d->m_currentImage.size()).scaled(d->m_paintedSize, Qt::KeepAspectRatio);
        // Rounded first to a whole logical pixel, then to a device pixel: a margin of 5.5 at ratio
        // 1.25 becomes 6, then 7.5 and 8 device pixels, which is 6.4.
        offset = QPointF(roundHalfAway(roundHalfAway((itemSize.width() - scaled.width()) / 2) * ratio) / ratio,
                         roundHalfAway(roundHalfAway((itemSize.height() - scaled.height()) / 2) * ratio) / ratio);
        size = scaled;
    }
    const QPointF scenePosition = mapToScene(offset) * ratio;
    // How far the picture's corner lies off the device pixel grid. At ratio 1, a corner at 18.3 in
    // the scene is off by 0.3, and the rectangle moves back by that much to start at 18.
    const QPointF fraction(scenePosition.x() - roundHalfAway(scenePosition.x()), scenePosition.y() - roundHalfAway(scenePosition.y()));
    const QRectF rect(offset - fraction / ratio, size);

    // Both layers of a fade share one rectangle, so the images lie exactly over each other.
    for (QSGNode *layer = root->firstChild(); layer; layer = layer->nextSibling()) {
        textureNodeOf(layer)->setRect(rect);
    }
    d->m_sizeChanged = false;
    return root;
}
