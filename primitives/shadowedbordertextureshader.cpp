/*
 * Chooses the bordered texture shader and supplies the material's texture for sampling, through a
 * helper of ShadowedTextureShader.
 */
#include "shadowedbordertextureshader_p.h"

#include "shadowedbordertexturematerial_p.h"
#include "shadowedtextureshader_p.h"

#include <QSGTexture>

ShadowedBorderTextureShader::ShadowedBorderTextureShader(ShadowedRectangleMaterial::ShaderVariant variant)
    : ShadowedBorderRectangleShader(variant)
{
    // The last of three setShader() calls during construction, so this one decides the fragment
    // shader.
    setShader(variant, QStringLiteral("shadowedbordertexture"));
}

ShadowedBorderTextureShader::~ShadowedBorderTextureShader() = default;

void ShadowedBorderTextureShader::updateSampledImage(RenderState &state, int binding, QSGTexture **texture, QSGMaterial *newMaterial, QSGMaterial *)
{
    // For other bindings *texture stays untouched.
    if (binding != 1) {
        return;
    }
    *texture = ShadowedTextureShader::sampledTexture(state, static_cast<ShadowedBorderTextureMaterial *>(newMaterial)->textureSource, m_fallback);
}
