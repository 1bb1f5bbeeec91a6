/*
 * Gives the textured rectangle its identity in the scene graph renderer: type() selects the
 * shader, and compare() tells whether two nodes may share a batch.
 */
#include "shadowedtexturematerial_p.h"

#include "shadowedtextureshader_p.h"

#include <functional>

ShadowedTextureMaterial::ShadowedTextureMaterial() = default;

ShadowedTextureMaterial::~ShadowedTextureMaterial() = default;

QSGMaterialType *ShadowedTextureMaterial::staticType(ShaderVariant variant)
{
    // Only the addresses matter; one per variant keeps the two shaders apart.
    static QSGMaterialType standard;
    static QSGMaterialType lowPower;
    return variant == ShaderVariant::LowPower ? &lowPower : &standard;
}

QSGMaterialType *ShadowedTextureMaterial::type() const
{
    return staticType(variant);
}

QSGMaterialShader *ShadowedTextureMaterial::createShader(QSGRendererInterface::RenderMode) const
{
    return new ShadowedTextureShader(variant);
}

int ShadowedTextureMaterial::compare(const QSGMaterial *other) const
{
    if (ShadowedRectangleMaterial::compare(other) != 0) {
        return QSGMaterial::compare(other);
    }
    auto material = static_cast<const ShadowedTextureMaterial *>(other);
    if (material->textureSource == textureSource) {
        return 0;
    }
    // std::less orders unrelated pointers, which a plain comparison does not guarantee; a lower
    // texture in other gives 1.
    return std::less<QSGTexture *>()(material->textureSource, textureSource) ? 1 : -1;
}
