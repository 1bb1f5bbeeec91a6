/*
 * Draws the rectangle filled with the texture of another item. setSource() records the item and
 * raises the sourceChanged flag; updatePaintNode() later reads that flag, replaces the scene graph
 * node and clears it. Between updates the node follows the source's texture provider on its own.
 */
#include "shadowedtexture.h"

#include "shadowedtexturenode_p.h"

#include <QSGTextureProvider>

class ShadowedTexturePrivate
{
public:
    QPointer<QQuickItem> source;
    QMetaObject::Connection sourceDestroyed;
    bool sourceChanged = false;
};


ShadowedTexture::ShadowedTexture(QQuickItem *parent)
    : ShadowedRectangle(parent)
    , d(std::make_unique<ShadowedTexturePrivate>())
{
}

ShadowedTexture::~ShadowedTexture() = default;

QQuickItem *ShadowedTexture::source() const
{
    return d->source;
}

void ShadowedTexture::setSource(QQuickItem *source)
{
    if (source == d->source) {
        return;
    }
    // Otherwise the death of the former source would rebuild the node of the new one.
    disconnect(d->sourceDestroyed);
    d->source = source;
    d->sourceChanged = true;
    if (source) {
        if (!source->parentItem()) {
            source->setParentItem(this);
        }
        // A deleted source takes its texture provider with it: drop the node
        // that samples it.
        d->sourceDestroyed = connect(source, &QObject::destroyed, this, [this]() {
            d->sourceChanged = true;
            scheduleUpdate();
            Q_EMIT sourceChanged();
        });
    }
    scheduleUpdate();
    Q_EMIT sourceChanged();
}

QSGNode *ShadowedTexture::updatePaintNode(QSGNode *node, QQuickItem::UpdatePaintNodeData *)
{
    const QRectF rect = boundingRect();
    if (rect.width() <= 0.0 || rect.height() <= 0.0) {
        delete node;
        return nullptr;
    }

    auto shadowNode = static_cast<ShadowedRectangleNode *>(node);
    // The node's class depends on whether there is a source, so a change of source cannot reuse
    // it.
    if (!shadowNode || d->sourceChanged) {
        d->sourceChanged = false;
        delete shadowNode;
        shadowNode = d->source ? new ShadowedTextureNode : new ShadowedRectangleNode;
        // Only the variable's presence counts, and only when a node is made.
        if (qEnvironmentVariableIsSet("TORVANE_LOWPOWER_HARDWARE")) {
            shadowNode->setShaderVariant(ShadowedRectangleMaterial::ShaderVariant::LowPower);
        }
    }

    applyToNode(shadowNode);
    if (d->source) {
        if (auto textureNode = dynamic_cast<ShadowedTextureNode *>(shadowNode)) {
            // A source that provides no texture passes null, and the shader then samples its
            // transparent fallback.
            textureNode->followProvider(d->source->isTextureProvider() ? d->source->textureProvider() : nullptr);
        }
    }
    shadowNode->rebuildGeometry();
    return shadowNode;
}
