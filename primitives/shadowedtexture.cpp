#include "shadowedtexture.h"

#include "shadowedtexturenode_p.h"

#include <QSGTextureProvider>

ShadowedTexture::ShadowedTexture(QQuickItem *parent)
    : ShadowedRectangle(parent)
{
}

ShadowedTexture::~ShadowedTexture() = default;

QQuickItem *ShadowedTexture::source() const
{
    return m_source;
}

void ShadowedTexture::setSource(QQuickItem *source)
{
    if (source == m_source) {
        return;
    }
    disconnect(m_sourceDestroyed);
    m_source = source;
    m_sourceChanged = true;
    if (source) {
        if (!source->parentItem()) {
            source->setParentItem(this);
        }
        // A deleted source takes its texture provider with it: drop the node
        // that samples it.
        m_sourceDestroyed = connect(source, &QObject::destroyed, this, [this]() {
            m_sourceChanged = true;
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
    if (!shadowNode || m_sourceChanged) {
        m_sourceChanged = false;
        delete shadowNode;
        shadowNode = m_source ? new ShadowedTextureNode : new ShadowedRectangleNode;
        if (qEnvironmentVariableIsSet("TORVANE_LOWPOWER_HARDWARE")) {
            shadowNode->setShaderVariant(ShadowedRectangleMaterial::ShaderVariant::LowPower);
        }
    }

    applyToNode(shadowNode);
    if (m_source) {
        if (auto textureNode = dynamic_cast<ShadowedTextureNode *>(shadowNode)) {
            textureNode->followProvider(m_source->isTextureProvider() ? m_source->textureProvider() : nullptr);
        }
    }
    shadowNode->rebuildGeometry();
    return shadowNode;
}
