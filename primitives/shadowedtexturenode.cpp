/*
 * Keeps a textured rectangle's material in step with a texture provider. followProvider() stores
 * the provider and marks the material dirty when its texture changes; preprocess(), which the
 * renderer calls before drawing, then fetches the texture and hands it to whichever material is
 * installed. The material overrides supply the textured counterparts of the plain and bordered
 * materials.
 */
#include "shadowedtexturenode_p.h"

#include "shadowedbordertexturematerial_p.h"
#include "shadowedtexturematerial_p.h"

#include <QSGDynamicTexture>

ShadowedTextureNode::ShadowedTextureNode()
{
    // Without this flag the renderer never calls preprocess().
    setFlag(QSGNode::UsePreprocess, true);
}

ShadowedTextureNode::~ShadowedTextureNode()
{
    // The connection's context is the provider, so it would outlive the node and call into freed
    // memory.
    QObject::disconnect(m_providerConnection);
}

void ShadowedTextureNode::setTextureSource(QSGTexture *texture)
{
    ShadowedRectangleMaterial *material = shadowedMaterial();
    if (!material) {
        return;
    }
    // The type pointer tells which class the cast may use.
    if (material->type() == borderedMaterialType()) {
        static_cast<ShadowedBorderTextureMaterial *>(material)->textureSource = texture;
    } else {
        static_cast<ShadowedTextureMaterial *>(material)->textureSource = texture;
    }
}

void ShadowedTextureNode::preprocess()
{
    if (!shadowedMaterial()) {
        return;
    }
    if (!m_provider) {
        // The provider took its texture with it; never sample a deleted one.
        setTextureSource(nullptr);
        return;
    }
    QSGTexture *texture = m_provider->texture();
    if (!texture) {
        return;
    }
    setTextureSource(texture);
    // Layer and ShaderEffectSource textures render their content only when asked.
    if (auto dynamicTexture = qobject_cast<QSGDynamicTexture *>(texture)) {
        dynamicTexture->updateTexture();
    }
}

void ShadowedTextureNode::followProvider(QSGTextureProvider *provider)
{
    if (provider == m_provider) {
        return;
    }
    QObject::disconnect(m_providerConnection);
    m_providerConnection = {};
    m_provider = provider;
    if (provider) {
        m_providerConnection = QObject::connect(
            provider,
            &QSGTextureProvider::textureChanged,
            provider,
            [this]() {
                markDirty(QSGNode::DirtyMaterial);
            },
            Qt::DirectConnection);
    }
    markDirty(QSGNode::DirtyMaterial);
}

ShadowedRectangleMaterial *ShadowedTextureNode::makePlainMaterial() const
{
    // Its texture is null until the next preprocess().
    return new ShadowedTextureMaterial;
}

ShadowedBorderRectangleMaterial *ShadowedTextureNode::makeBorderMaterial() const
{
    return new ShadowedBorderTextureMaterial;
}

QSGMaterialType *ShadowedTextureNode::borderedMaterialType() const
{
    return ShadowedBorderTextureMaterial::staticType(m_variant);
}

QSGMaterialType *ShadowedTextureNode::plainMaterialType() const
{
    return ShadowedTextureMaterial::staticType(m_variant);
}
