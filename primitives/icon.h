#pragma once

#include "torvaneprimitives_export.h"

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QSizeF>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqml.h>

#include <memory>

class IconPrivate;
class QIcon;
class QNetworkReply;
class QQuickImageResponse;
class QQuickWindow;
class QVariantAnimation;

namespace Torvane::Platform
{
class PlatformTheme;
class Units;
}

/*!
 * Shows an icon given by `source`: a theme icon name, a resource or local file,
 * an image of a QML image provider, an http(s) address, or an icon, image,
 * pixmap, bitmap, colour or brush value.
 *
 * The source is resolved into one image in the polish pass, so any number of
 * property writes in one turn cost one resolution. The image is drawn centred,
 * on whole device pixels, optionally cross-faded from the previous one, with a
 * texture shared through ImageTexturesCache by every icon of the same pixels
 * in the same window.
 */
class TORVANEPRIMITIVES_EXPORT Icon : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QVariant source READ source WRITE setSource NOTIFY sourceChanged FINAL)
    Q_PROPERTY(QString fallback READ fallback WRITE setFallback NOTIFY fallbackChanged FINAL)
    Q_PROPERTY(QString placeholder READ placeholder WRITE setPlaceholder NOTIFY placeholderChanged FINAL)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged FINAL)
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged FINAL)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged FINAL)
    Q_PROPERTY(bool isMask READ isMask WRITE setIsMask NOTIFY isMaskChanged FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)
    Q_PROPERTY(Icon::Status status READ status NOTIFY statusChanged FINAL)
    Q_PROPERTY(qreal paintedWidth READ paintedWidth NOTIFY paintedAreaChanged FINAL)
    Q_PROPERTY(qreal paintedHeight READ paintedHeight NOTIFY paintedAreaChanged FINAL)
    Q_PROPERTY(bool animated READ isAnimated WRITE setAnimated NOTIFY animatedChanged FINAL)
    Q_PROPERTY(bool roundToIconSize READ roundToIconSize WRITE setRoundToIconSize NOTIFY roundToIconSizeChanged FINAL)

public:
    enum Status {
        Null = 0,
        Ready,
        Loading,
        Error,
    };
    Q_ENUM(Status)

    explicit Icon(QQuickItem *parent = nullptr);
    ~Icon() override;

    QVariant source() const;
    void setSource(const QVariant &source);

    QString fallback() const;
    void setFallback(const QString &fallback);

    QString placeholder() const;
    void setPlaceholder(const QString &placeholder);

    bool active() const;
    void setActive(bool active);

    bool valid() const;

    bool selected() const;
    void setSelected(bool selected);

    bool isMask() const;
    void setIsMask(bool mask);

    QColor color() const;
    void setColor(const QColor &color);

    Status status() const;

    qreal paintedWidth() const;
    qreal paintedHeight() const;

    bool isAnimated() const;
    void setAnimated(bool animated);

    bool roundToIconSize() const;
    void setRoundToIconSize(bool roundToIconSize);

Q_SIGNALS:
    void sourceChanged();
    void activeChanged();
    void validChanged();
    void selectedChanged();
    void isMaskChanged();
    void colorChanged();
    void fallbackChanged(const QString &fallback);
    void placeholderChanged(const QString &placeholder);
    void statusChanged();
    void paintedAreaChanged();
    void animatedChanged();
    void roundToIconSizeChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    QSize requestSize() const;
    QImage renderIcon(const QIcon &icon) const;
    // The attached Theme, created and followed on first use only: most icons
    // never need its colours.
    Torvane::Platform::PlatformTheme *theme();
    QColor tintColor();
    // The picture of a theme name or file name at the current size and mode;
    // resolved by the attached Theme when byTheme, else by QIcon::fromTheme().
    QImage renderNamed(const QString &name, bool byTheme);
    QImage resolveSource(const QSize &size);
    QImage resolveProviderSource(const QString &text, const QSize &size);
    QImage resolveWebSource(const QSize &size);
    QImage scaledLoadedImage(const QSize &size) const;
    QImage tinted(const QImage &image, const QColor &tint);

    void startDownload(const QUrl &url);
    void onReplyFinished(QNetworkReply *reply);
    void followRedirect(QNetworkReply *reply);
    void failDownload();
    void onResponseFinished(QQuickImageResponse *response);
    void cancelPendingLoads();

    void setStatus(Status status);
    void updatePaintedSize();
    void setPaintedSize(const QSizeF &size);

    // The state lives in the source file, so that adding to it does not change
    // the size or layout of the class.
    friend class IconPrivate;
    std::unique_ptr<IconPrivate> d;
};
