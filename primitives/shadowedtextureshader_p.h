#pragma once

#include "shadowedrectangleshader_p.h"

#include <memory>

class QSGTexture;

/*!
 * Binds the material's texture at binding 1 for the textured shaders.
 */
class TORVANEPRIMITIVES_AUTOTEST_EXPORT ShadowedTextureShader : public ShadowedRectangleShader
{
public:
    explicit ShadowedTextureShader(ShadowedRectangleMaterial::ShaderVariant variant);
    ~ShadowedTextureShader() override;

    void updateSampledImage(RenderState &state, int binding, QSGTexture **texture, QSGMaterial *newMaterial, QSGMaterial *oldMaterial) override;

    /*
     * The texture to sample for source. The shaders map the rectangle onto the
     * whole 0..1 texture range, so a texture living in an atlas is replaced by
     * its own copy outside the atlas; while there is no texture yet a
     * transparent one stands in (created in fallback), leaving the rectangle's
     * colour visible.
     */
    static QSGTexture *sampledTexture(RenderState &state, QSGTexture *source, std::unique_ptr<QSGTexture> &fallback);

private:
    std::unique_ptr<QSGTexture> m_fallback;
};
