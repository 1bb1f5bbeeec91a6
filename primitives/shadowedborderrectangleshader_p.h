#pragma once

#include "shadowedrectangleshader_p.h"

/*!
 * Adds the border width and colour to the uniforms of ShadowedRectangleShader.
 */
class TORVANEPRIMITIVES_AUTOTEST_EXPORT ShadowedBorderRectangleShader : public ShadowedRectangleShader
{
public:
    explicit ShadowedBorderRectangleShader(ShadowedRectangleMaterial::ShaderVariant variant);
    ~ShadowedBorderRectangleShader() override;

    bool updateUniformData(RenderState &state, QSGMaterial *newMaterial, QSGMaterial *oldMaterial) override;
};
