/*
 * Keeps the bordered shader's uniform upload and adds texture sampling, with a fallback texture
 * owned by each shader instance.
 */
#pragma once

#include "shadowedborderrectangleshader_p.h"

#include <memory>

class QSGTexture;

/*!
 * Binds the material's texture at binding 1 for the bordered textured shaders.
 */
class TORVANEPRIMITIVES_AUTOTEST_EXPORT ShadowedBorderTextureShader : public ShadowedBorderRectangleShader
{
public:
    explicit ShadowedBorderTextureShader(ShadowedRectangleMaterial::ShaderVariant variant);
    /* Defined in the .cpp, where QSGTexture is a complete type, as destroying m_fallback needs. */
    ~ShadowedBorderTextureShader() override;

    void updateSampledImage(RenderState &state, int binding, QSGTexture **texture, QSGMaterial *newMaterial, QSGMaterial *oldMaterial) override;

private:
    std::unique_ptr<QSGTexture> m_fallback;
};
