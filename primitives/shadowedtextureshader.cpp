/*
 * Picks the texture that the textured shaders read. updateSampledImage() passes the material's
 * texture through sampledTexture(), which replaces a missing or atlas texture where it can.
 * Pending uploads are committed before the texture is returned for drawing.
 */
#include "shadowedtextureshader_p.h"

#include "primitivesqtprivate_p.h"
#include "shadowedtexturematerial_p.h"

#include <QImage>
#include <QSGTexture>

ShadowedTextureShader::ShadowedTextureShader(ShadowedRectangleMaterial::ShaderVariant variant)
    : ShadowedRectangleShader(variant)
{
    setShader(variant, QStringLiteral("shadowedtexture"));
}

ShadowedTextureShader::~ShadowedTextureShader() = default;

QSGTexture *ShadowedTextureShader::sampledTexture(RenderState &state, QSGTexture *source, std::unique_ptr<QSGTexture> &fallback)
{
    QSGTexture *texture = source;
    if (!texture) {
        // Made once and owned by the caller's pointer, so later frames reuse it.
        if (!fallback) {
            QImage transparent(1, 1, QImage::Format_ARGB32_Premultiplied);
            transparent.fill(Qt::transparent);
            fallback = PrimitivesQtPrivate::createPlainTexture(transparent);
        }
        texture = fallback.get();
    } else if (texture->isAtlasTexture()) {
        // A null result leaves the atlas texture itself in use.
        if (QSGTexture *standalone = texture->removedFromAtlas(state.resourceUpdateBatch())) {
            texture = standalone;
        }
    }
    // Uploads pending image data (the fallback, a copy out of the atlas).
    texture->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
    return texture;
}

void ShadowedTextureShader::updateSampledImage(RenderState &state, int binding, QSGTexture **texture, QSGMaterial *newMaterial, QSGMaterial *)
{
    // Any other binding leaves the texture argument untouched.
    if (binding != 1) {
        return;
    }
    *texture = sampledTexture(state, static_cast<ShadowedTextureMaterial *>(newMaterial)->textureSource, m_fallback);
}
