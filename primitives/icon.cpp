#include "icon.h"

#include "iconimagecache.h"
#include "imagetexturescache.h"
#include "managedtexturenode.h"

#include <fuzzy.h>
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

ManagedTextureNode *textureNodeOf(QSGNode *layer)
{
    return static_cast<ManagedTextureNode *>(layer->firstChild());
}
}

Icon::Icon(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
    setImplicitSize(32, 32);
    connect(this, &QQuickItem::smoothChanged, this, &QQuickItem::polish);
    connect(this, &QQuickItem::enabledChanged, this, [this]() {
        m_allowNextFade = true;
        polish();
    });
}

Icon::~Icon()
{
    cancelPendingLoads();
}

QVariant Icon::source() const
{
    return m_source;
}

void Icon::setSource(const QVariant &source)
{
    if (m_source == source) {
        return;
    }
    m_source = source;

    cancelPendingLoads();
    m_loadedImage = QImage();
    m_loadFinished = false;
    setStatus(Loading);
    polish();
    Q_EMIT sourceChanged();
    Q_EMIT validChanged();
}

QString Icon::fallback() const
{
    return m_fallback;
}

void Icon::setFallback(const QString &fallback)
{
    if (m_fallback == fallback) {
        return;
    }
    m_fallback = fallback;
    Q_EMIT fallbackChanged(fallback);
}

QString Icon::placeholder() const
{
    return m_placeholder;
}

void Icon::setPlaceholder(const QString &placeholder)
{
    if (m_placeholder == placeholder) {
        return;
    }
    m_placeholder = placeholder;
    Q_EMIT placeholderChanged(placeholder);
}

bool Icon::active() const
{
    return m_active;
}

void Icon::setActive(bool active)
{
    if (m_active == active) {
        return;
    }
    m_active = active;
    if (isComponentComplete()) {
        m_allowNextFade = true;
    }
    polish();
    Q_EMIT activeChanged();
}

bool Icon::valid() const
{
    // Text and URL sources are valid when they name something.
    if (m_source.canConvert<QUrl>()) {
        return !m_source.value<QUrl>().isEmpty();
    }
    return !m_source.isNull();
}

bool Icon::selected() const
{
    return m_selected;
}

void Icon::setSelected(bool selected)
{
    if (m_selected == selected) {
        return;
    }
    m_selected = selected;
    polish();
    Q_EMIT selectedChanged();
}

bool Icon::isMask() const
{
    return m_isMask;
}

void Icon::setIsMask(bool mask)
{
    if (m_isMask == mask) {
        return;
    }
    m_isMask = mask;
    polish();
    Q_EMIT isMaskChanged();
}

QColor Icon::color() const
{
    return m_color;
}

void Icon::setColor(const QColor &color)
{
    if (m_color == color) {
        return;
    }
    m_color = color;
    polish();
    Q_EMIT colorChanged();
}

Icon::Status Icon::status() const
{
    return m_status;
}

void Icon::setStatus(Status status)
{
    if (m_status == status) {
        return;
    }
    m_status = status;
    Q_EMIT statusChanged();
}

qreal Icon::paintedWidth() const
{
    return roundHalfAway(m_paintedSize.width());
}

qreal Icon::paintedHeight() const
{
    return roundHalfAway(m_paintedSize.height());
}

bool Icon::isAnimated() const
{
    return m_animated;
}

void Icon::setAnimated(bool animated)
{
    if (m_animated == animated) {
        return;
    }
    m_animated = animated;
    Q_EMIT animatedChanged();
}

bool Icon::roundToIconSize() const
{
    return m_roundToIconSize;
}

void Icon::setRoundToIconSize(bool roundToIconSize)
{
    if (m_roundToIconSize == roundToIconSize) {
        return;
    }
    m_roundToIconSize = roundToIconSize;
    Q_EMIT roundToIconSizeChanged();
    updatePaintedSize();
}

void Icon::componentComplete()
{
    QQuickItem::componentComplete();

    m_units = Units::forEngine(qmlEngine(this));

    m_animation = new QVariantAnimation(this);
    m_animation->setEasingCurve(QEasingCurve::InOutCubic);
    if (m_units) {
        m_animation->setDuration(m_units->longDuration());
        connect(m_units, &Units::longDurationChanged, m_animation, [this]() {
            m_animation->setDuration(m_units->longDuration());
        });
    }
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_fadeValue = value.toReal();
        update();
    });
    connect(m_animation, &QAbstractAnimation::finished, this, [this]() {
        m_previousImage = QImage();
        m_textureChanged = true;
        update();
    });

    updatePaintedSize();
}

void Icon::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (!Fuzzy::equal(newGeometry.width(), oldGeometry.width()) || !Fuzzy::equal(newGeometry.height(), oldGeometry.height())) {
        m_sizeChanged = true;
        updatePaintedSize();
        polish();
    }
}

void Icon::itemChange(ItemChange change, const ItemChangeData &value)
{
    switch (change) {
    case ItemSceneChange:
        if (m_window) {
            disconnect(m_windowConnection);
        }
        m_window = value.window;
        if (m_window) {
            m_windowConnection = connect(m_window, &QWindow::visibleChanged, this, [this](bool visible) {
                if (visible) {
                    m_blockNextFade = true;
                }
            });
            m_devicePixelRatio = m_window->effectiveDevicePixelRatio();
        }
        break;
    case ItemVisibleHasChanged:
        if (value.boolValue) {
            m_blockNextFade = true;
        }
        break;
    case ItemDevicePixelRatioHasChanged:
        m_blockNextFade = true;
        if (window()) {
            m_devicePixelRatio = window()->effectiveDevicePixelRatio();
        }
        polish();
        break;
    default:
        break;
    }
    QQuickItem::itemChange(change, value);
}

QSize Icon::requestSize() const
{
    if (!m_roundToIconSize) {
        return QSize(int(width()), int(height()));
    }
    const int extent = int(std::min(width(), height()));
    const int size = m_units ? m_units->iconSizes()->roundedIconSize(extent) : extent;
    return QSize(size, size);
}

QImage Icon::renderIcon(const QIcon &icon) const
{
    if (icon.isNull()) {
        return QImage();
    }
    const QSize size = icon.actualSize(requestSize(), QIcon::Normal, QIcon::Off);
    QIcon::Mode mode = QIcon::Normal;
    if (!isEnabled()) {
        mode = QIcon::Disabled;
    } else if (m_selected) {
        mode = QIcon::Selected;
    } else if (m_active) {
        mode = QIcon::Active;
    }
    return icon.pixmap(size, m_devicePixelRatio, mode, QIcon::On).toImage();
}

PlatformTheme *Icon::theme()
{
    if (!m_theme) {
        m_theme = PlatformTheme::get(this);
        if (m_theme) {
            connect(m_theme, &PlatformTheme::colorsChanged, this, &QQuickItem::polish);
        }
    }
    return m_theme;
}

QColor Icon::tintColor()
{
    if (m_color.isValid() && m_color != QColor(Qt::transparent)) {
        return m_color;
    }
    PlatformTheme *colors = theme();
    if (!colors) {
        return QColor();
    }
    return m_selected ? colors->highlightedTextColor() : colors->textColor();
}

QImage Icon::renderNamed(const QString &name, bool byTheme)
{
    if (byTheme && PlatformTheme::isPluginTheme(this)) {
        // A plugin's theme resolves names its own way, possibly coloured by the
        // tint: its pictures are not shared.
        PlatformTheme *resolver = theme();
        return resolver ? renderIcon(resolver->iconFromTheme(name, tintColor())) : QImage();
    }
    QIcon::Mode mode = QIcon::Normal;
    if (!isEnabled()) {
        mode = QIcon::Disabled;
    } else if (m_selected) {
        mode = QIcon::Selected;
    } else if (m_active) {
        mode = QIcon::Active;
    }
    return IconImageCache::instance()->image(name, requestSize(), m_devicePixelRatio, mode, [this, &name]() {
        return renderIcon(QIcon::fromTheme(name));
    });
}

QImage Icon::tinted(const QImage &image, const QColor &tint)
{
    const qint64 baseKey = image.cacheKey();
    if (!m_tintedImage.isNull() && m_tintBaseKey == baseKey && m_tintRgba == tint.rgba()) {
        return m_tintedImage;
    }
    // Alpha-only and indexed images cannot take a colour; paint on a copy with one.
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&result);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(result.rect(), tint);
    }
    m_tintBaseKey = baseKey;
    m_tintRgba = tint.rgba();
    m_tintedImage = result;
    return result;
}

void Icon::updatePolish()
{
    QQuickItem::updatePolish();
    if (window()) {
        m_devicePixelRatio = window()->effectiveDevicePixelRatio();
    }

    if (m_source.isNull()) {
        setStatus(Ready);
        updatePaintedSize();
        update();
        return;
    }

    const int w = int(width());
    const int h = int(height());
    if (w > 0 && h > 0) {
        if (m_animation) {
            m_animation->stop();
            m_previousImage = m_currentImage;
        }

        const QSize size(w, h);
        bool valueSource = true;
        switch (m_source.userType()) {
        case QMetaType::QString:
        case QMetaType::QUrl:
            m_currentImage = resolveSource(size);
            valueSource = false;
            break;
        case QMetaType::QPixmap:
            m_currentImage = m_source.value<QPixmap>().toImage();
            break;
        case QMetaType::QBrush:
        case QMetaType::QColor: {
            // Only the colour's alpha survives; a mask tint gives it a colour.
            QImage image(size, QImage::Format_Alpha8);
            image.fill(m_source.value<QColor>());
            m_currentImage = image;
            break;
        }
        case QMetaType::QIcon:
            m_currentImage = renderIcon(m_source.value<QIcon>());
            break;
        case QMetaType::QImage:
            m_currentImage = m_source.value<QImage>();
            break;
        case QMetaType::QBitmap:
            m_currentImage = QPixmap(m_source.value<QBitmap>()).toImage();
            break;
        default:
            // Unsupported: the current image stays as it was.
            valueSource = false;
            break;
        }
        if (valueSource) {
            // A value is at hand at once: its image either exists or does not.
            setStatus(m_currentImage.isNull() ? Error : Ready);
        }

        if (m_currentImage.isNull()) {
            QImage image(size, QImage::Format_Alpha8);
            image.fill(Qt::transparent);
            m_currentImage = image;
        }
        if (m_isMask) {
            const QColor tint = tintColor();
            if (tint.alpha() > 0) {
                m_currentImage = tinted(m_currentImage, tint);
            }
        }
    }

    if ((m_animated || m_allowNextFade) && !m_previousImage.isNull() && !m_sizeChanged && !m_blockNextFade && m_animation) {
        m_fadeValue = 0.0;
        m_animation->setStartValue(0.0);
        m_animation->setEndValue(1.0);
        m_animation->start();
        m_allowNextFade = false;
    } else {
        if (m_animation) {
            m_animation->stop();
        }
        // Nothing fades from it.
        m_previousImage = QImage();
        m_blockNextFade = false;
        m_fadeValue = 1.0;
    }
    m_textureChanged = true;
    updatePaintedSize();
    update();
}

QImage Icon::resolveSource(const QSize &size)
{
    const QString text = m_source.toString();
    QImage image;

    if (text.startsWith(QLatin1String("image://"))) {
        return resolveProviderSource(text, size);
    }
    if (text.startsWith(QLatin1String("http://")) || text.startsWith(QLatin1String("https://"))) {
        return resolveWebSource(size);
    }

    QString name = text;
    if (text.startsWith(QLatin1String("qrc:/"))) {
        // A resource URL is the resource path with a leading colon.
        name = QLatin1Char(':') + QUrl(text).path(QUrl::FullyDecoded);
    } else if (text.startsWith(QLatin1String("file:/"))) {
        name = QUrl(text).path(QUrl::FullyDecoded);
    }
    if (!name.isEmpty()) {
        image = renderNamed(name, true);
        if (!image.isNull()) {
            setStatus(Ready);
        }
    }

    if (!text.isEmpty() && image.isNull()) {
        setStatus(Error);
        image = renderNamed(m_fallback, false);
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
        std::unique_ptr<QQuickTextureFactory> factory(provider->requestTexture(imageId, &outSize, size));
        if (factory) {
            image = factory->image();
        }
        if (!image.isNull()) {
            setStatus(Ready);
        } else {
            image = renderIcon(QIcon::fromTheme(m_fallback));
            setStatus(Error);
        }
        break;
    }
    case QQmlImageProviderBase::ImageResponse: {
        if (m_loadFinished) {
            setStatus(Ready);
            return scaledLoadedImage(size);
        }
        auto asyncProvider = dynamic_cast<QQuickAsyncImageProvider *>(provider);
        // One request per source: later polishes wait for it.
        if (asyncProvider && !m_response) {
            QQuickImageResponse *response = asyncProvider->requestImageResponse(imageId, size);
            if (response) {
                m_response = response;
                const quint64 serial = ++m_responseSerial;
                // The response may finish on another thread: handled queued, on ours.
                const QPointer<QQuickImageResponse> guard(response);
                connect(response, &QQuickImageResponse::finished, this, [this, serial, guard]() {
                    if (serial == m_responseSerial && m_response) {
                        onResponseFinished(m_response);
                    } else if (guard) {
                        // Finished before it was cancelled: nobody else deletes it.
                        guard->deleteLater();
                    }
                });
            }
        }
        image = renderIcon(QIcon::fromTheme(m_placeholder));
        break;
    }
    }

    if (!text.isEmpty() && image.isNull()) {
        setStatus(Error);
        image = renderIcon(QIcon::fromTheme(m_fallback));
    }
    return image;
}

QImage Icon::resolveWebSource(const QSize &size)
{
    if (m_loadFinished) {
        setStatus(Ready);
        return scaledLoadedImage(size);
    }

    const QUrl url = m_source.toUrl();
    QQmlEngine *engine = qmlEngine(this);
    if (engine && engine->networkAccessManager() && (!m_reply || m_downloadUrl != url)) {
        m_downloadUrl = url;
        m_redirects = 0;
        startDownload(url);
    }

    QImage image = renderIcon(QIcon::fromTheme(m_placeholder));
    if (image.isNull()) {
        setStatus(Error);
        image = renderIcon(QIcon::fromTheme(m_fallback));
    }
    return image;
}

QImage Icon::scaledLoadedImage(const QSize &size) const
{
    if (m_loadedImage.isNull()) {
        return QImage();
    }
    return m_loadedImage.scaled(size, Qt::KeepAspectRatio, smooth() ? Qt::SmoothTransformation : Qt::FastTransformation);
}

void Icon::startDownload(const QUrl &url)
{
    QQmlEngine *engine = qmlEngine(this);
    QNetworkAccessManager *manager = engine ? engine->networkAccessManager() : nullptr;
    if (!manager) {
        failDownload();
        return;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    // Redirects are followed here, with our own rules.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = manager->get(request);
    m_reply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply]() {
        onReplyFinished(reply);
    });
}

void Icon::onReplyFinished(QNetworkReply *reply)
{
    if (!reply) {
        return;
    }
    reply->deleteLater();
    if (reply != m_reply) {
        return;
    }
    m_reply = nullptr;

    if (reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isValid()) {
        followRedirect(reply);
        return;
    }

    m_loadedImage = QImage();
    const QString fileName = reply->url().fileName(QUrl::FullyDecoded);
    const qsizetype dot = fileName.indexOf(QLatin1Char('.'));
    const QByteArray hint = dot < 0 ? QByteArray() : fileName.mid(dot + 1).toLatin1();
    if (!m_loadedImage.load(reply, hint.isEmpty() ? nullptr : hint.constData())) {
        m_loadedImage = renderIcon(QIcon::fromTheme(m_fallback));
    }
    m_loadFinished = true;
    polish();
}

void Icon::followRedirect(QNetworkReply *reply)
{
    const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (reply->error() != QNetworkReply::NoError || target.isEmpty()) {
        failDownload();
        return;
    }
    const QUrl resolved = reply->url().resolved(target);
    const QString scheme = resolved.scheme();
    const bool webScheme = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    const bool downgrade = reply->url().scheme() == QLatin1String("https") && scheme != QLatin1String("https");
    if (resolved == reply->url() || !webScheme || downgrade || ++m_redirects > MaxRedirects) {
        failDownload();
        return;
    }
    startDownload(resolved);
}

void Icon::failDownload()
{
    m_reply = nullptr;
    m_loadedImage = renderIcon(QIcon::fromTheme(m_fallback));
    m_loadFinished = true;
    polish();
}

void Icon::onResponseFinished(QQuickImageResponse *response)
{
    m_response = nullptr;
    response->deleteLater();

    m_loadedImage = QImage();
    if (response->errorString().isEmpty()) {
        std::unique_ptr<QQuickTextureFactory> factory(response->textureFactory());
        if (factory) {
            m_loadedImage = factory->image();
        }
    }
    if (m_loadedImage.isNull()) {
        m_loadedImage = renderIcon(QIcon::fromTheme(m_fallback));
        setStatus(Error);
    } else {
        setStatus(Ready);
    }
    m_loadFinished = true;
    polish();
}

void Icon::cancelPendingLoads()
{
    if (QNetworkReply *reply = m_reply) {
        m_reply = nullptr;
        disconnect(reply, nullptr, this, nullptr);
        reply->close();
        reply->deleteLater();
    }
    if (QQuickImageResponse *response = m_response) {
        m_response = nullptr;
        ++m_responseSerial;
        disconnect(response, nullptr, this, nullptr);
        // A cancelled response still reports finished(); it is deleted then.
        connect(response, &QQuickImageResponse::finished, response, &QObject::deleteLater);
        response->cancel();
    }
}

void Icon::updatePaintedSize()
{
    const QImage &image = m_currentImage;
    if (image.width() == 0 || image.height() == 0) {
        setPaintedSize(QSizeF(0, 0));
        return;
    }

    const int side = m_units ? m_units->iconSizes()->roundedIconSize(int(std::min(width(), height()))) : 32;
    const qreal rounded = roundHalfAway(side * m_devicePixelRatio) / m_devicePixelRatio;
    if (Fuzzy::equal(width(), rounded) && Fuzzy::equal(height(), rounded)) {
        m_textureChanged = true;
        update();
        setPaintedSize(QSizeF(rounded, rounded));
        return;
    }

    QSizeF candidate;
    if (m_roundToIconSize && m_units) {
        if (image.width() > image.height()) {
            candidate = QSizeF(rounded, rounded * image.height() / image.width());
        } else {
            candidate = QSizeF(rounded, rounded);
        }
    } else {
        const QSizeF natural(image.width() / m_devicePixelRatio, image.height() / m_devicePixelRatio);
        const QSizeF box(widthValid() ? width() : natural.width(), heightValid() ? height() : natural.height());
        const qreal kx = box.width() / natural.width();
        const qreal ky = box.height() / natural.height();
        if (kx <= ky) {
            candidate = QSizeF(box.width(), natural.height() * kx);
        } else if (ky < kx) {
            candidate = QSizeF(natural.width() * ky, box.height());
        } else {
            candidate = QSizeF(-1, -1);
        }
    }
    if (!Fuzzy::equal(candidate.width(), m_paintedSize.width()) || !Fuzzy::equal(candidate.height(), m_paintedSize.height())) {
        m_textureChanged = true;
        update();
        setPaintedSize(candidate);
    }
}

void Icon::setPaintedSize(const QSizeF &size)
{
    if (Fuzzy::equal(size.width(), m_paintedSize.width()) && Fuzzy::equal(size.height(), m_paintedSize.height())) {
        return;
    }
    m_paintedSize = size;
    Q_EMIT paintedAreaChanged();
}

QSGNode *Icon::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data)
{
    Q_UNUSED(data)

    // A null current image has no pixels to upload (an item under one pixel wide).
    if (m_source.isNull() || std::abs(width()) <= 1e-12 || std::abs(height()) <= 1e-12 || m_currentImage.isNull() || !window()) {
        delete oldNode;
        return nullptr;
    }

    QQuickWindow *targetWindow = window();
    auto loadTexture = [this, targetWindow]() {
        return ImageTexturesCache::instance()->loadTexture(targetWindow, m_currentImage, QQuickWindow::TextureCanUseAtlas);
    };
    auto updateLayer = [this](QSGNode *layer, qreal opacity) {
        static_cast<QSGOpacityNode *>(layer)->setOpacity(opacity);
        textureNodeOf(layer)->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    };
    auto appendLayer = [&](QSGNode *root, qreal opacity) {
        const std::shared_ptr<QSGTexture> texture = loadTexture();
        if (!texture) {
            return false;
        }
        QSGOpacityNode *layer = newLayer(opacity);
        textureNodeOf(layer)->setTexture(texture);
        root->appendChildNode(layer);
        m_textureChanged = true;
        return true;
    };

    // An identity transform rather than a plain node: the software renderer
    // gives layers added later (a fade) the position of their nearest
    // transform, clip or opacity ancestor only.
    QSGNode *root = oldNode ? oldNode : new QSGTransformNode;

    if (m_animation && m_animation->state() == QAbstractAnimation::Running) {
        if (root->childCount() <= 1 && !appendLayer(root, 0.0)) {
            delete root;
            return nullptr;
        }
        // The old image stays opaque while the new one fades in, then fades out.
        updateLayer(root->firstChild(), 2.0 - 2.0 * m_fadeValue);
        updateLayer(root->lastChild(), 2.0 * m_fadeValue);
    } else {
        if (root->childCount() == 0 && !appendLayer(root, 1.0)) {
            delete root;
            return nullptr;
        }
        while (root->childCount() >= 2) {
            QSGNode *first = root->firstChild();
            root->removeChildNode(first);
            delete first;
        }
        updateLayer(root->firstChild(), 1.0);
    }

    if (m_textureChanged) {
        ManagedTextureNode *textureNode = textureNodeOf(root->lastChild());
        const std::shared_ptr<QSGTexture> texture = loadTexture();
        if (!texture) {
            delete root;
            return nullptr;
        }
        textureNode->setTexture(texture);
        m_textureChanged = false;
        m_sizeChanged = true;
    } else if (!m_sizeChanged) {
        return root;
    }

    // Place the image centred, on whole device pixels.
    const qreal ratio = m_devicePixelRatio;
    const QSizeF itemSize(roundHalfAway(width() * ratio) / ratio, roundHalfAway(height() * ratio) / ratio);
    QPointF offset(0, 0);
    QSizeF size = itemSize;
    const QSizeF logicalImageSize(m_currentImage.width() / ratio, m_currentImage.height() / ratio);
    if (!itemSize.isEmpty() && m_paintedSize.isValid()
        && (!Fuzzy::equal(logicalImageSize.width(), itemSize.width()) || !Fuzzy::equal(logicalImageSize.height(), itemSize.height()))) {
        const QSizeF scaled = QSizeF(m_currentImage.size()).scaled(m_paintedSize, Qt::KeepAspectRatio);
        offset = QPointF(roundHalfAway(roundHalfAway((itemSize.width() - scaled.width()) / 2) * ratio) / ratio,
                         roundHalfAway(roundHalfAway((itemSize.height() - scaled.height()) / 2) * ratio) / ratio);
        size = scaled;
    }
    const QPointF scenePosition = mapToScene(offset) * ratio;
    const QPointF fraction(scenePosition.x() - roundHalfAway(scenePosition.x()), scenePosition.y() - roundHalfAway(scenePosition.y()));
    const QRectF rect(offset - fraction / ratio, size);

    for (QSGNode *layer = root->firstChild(); layer; layer = layer->nextSibling()) {
        textureNodeOf(layer)->setRect(rect);
    }
    m_sizeChanged = false;
    return root;
}
