#pragma once

#include "shadowedrectangle.h"

#include <memory>

class ShadowedTexturePrivate;

/*!
 * A ShadowedRectangle filled with the texture of another item (`source`), for
 * example an Image or a ShaderEffectSource. Transparent parts of the texture
 * show the rectangle's colour.
 */
class TORVANEPRIMITIVES_EXPORT ShadowedTexture : public ShadowedRectangle
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QQuickItem *source READ source WRITE setSource NOTIFY sourceChanged FINAL)

public:
    explicit ShadowedTexture(QQuickItem *parent = nullptr);
    ~ShadowedTexture() override;

    QQuickItem *source() const;
    void setSource(QQuickItem *source);

Q_SIGNALS:
    void sourceChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *node, QQuickItem::UpdatePaintNodeData *data) override;

private:
    const std::unique_ptr<ShadowedTexturePrivate> d;
};

// Lets the module's item-typed properties resolve.
struct QQuickItemAnonymousForeign {
    Q_GADGET
    QML_FOREIGN(QQuickItem)
    QML_ANONYMOUS
    QML_ADDED_IN_VERSION(2, 0)
};
