/*
 * Adds a texture to the bordered material, with separate types and shader, and treats materials as
 * equal only when they also share the same texture object.
 */
#include "shadowedbordertexturematerial_p.h"

#include "shadowedbordertextureshader_p.h"

#include <functional>

ShadowedBorderTextureMaterial::ShadowedBorderTextureMaterial() = default;

ShadowedBorderTextureMaterial::~ShadowedBorderTextureMaterial() = default;

QSGMaterialType *ShadowedBorderTextureMaterial::staticType(ShaderVariant variant)
{
    static QSGMaterialType standard;
    static QSGMaterialType lowPower;
    return variant == ShaderVariant::LowPower ? &lowPower : &standard;
}

QSGMaterialType *ShadowedBorderTextureMaterial::type() const
{
    return staticType(variant);
}

QSGMaterialShader *ShadowedBorderTextureMaterial::createShader(QSGRendererInterface::RenderMode) const
{
    return new ShadowedBorderTextureShader(variant);
}

int ShadowedBorderTextureMaterial::compare(const QSGMaterial *other) const
{
    if (ShadowedBorderRectangleMaterial::compare(other) != 0) {
        return QSGMaterial::compare(other);
    }
    auto material = static_cast<const ShadowedBorderTextureMaterial *>(other);
    if (material->textureSource == textureSource) {
        return 0;
    }
    // std::less gives unrelated pointers a total order, which the plain < operator does not
    // promise. The result is 1 when the other texture sorts first, so swapping the two sides flips
    // the sign.
    return std::less<QSGTexture *>()(material->textureSource, textureSource) ? 1 : -1;
}
