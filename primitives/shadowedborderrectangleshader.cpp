/*
 * Selects the bordered fragment shader and writes border width and colour next to the values that
 * the base shader uploads into the same uniform block.
 */
#include "shadowedborderrectangleshader_p.h"

#include "shadowedborderrectanglematerial_p.h"

#include <cstring>

ShadowedBorderRectangleShader::ShadowedBorderRectangleShader(ShadowedRectangleMaterial::ShaderVariant variant)
    : ShadowedRectangleShader(variant)
{
    // Replaces the fragment shader that the base constructor has just set.
    setShader(variant, QStringLiteral("shadowedborderrectangle"));
}

ShadowedBorderRectangleShader::~ShadowedBorderRectangleShader() = default;

bool ShadowedBorderRectangleShader::updateUniformData(RenderState &state, QSGMaterial *newMaterial, QSGMaterial *oldMaterial)
{
    const bool changed = ShadowedRectangleShader::updateUniformData(state, newMaterial, oldMaterial);
    // compare() is virtual, so a border-only change gets past this check; changed still reports a
    // new matrix or opacity.
    if (oldMaterial && newMaterial->compare(oldMaterial) == 0) {
        return changed;
    }

    auto material = static_cast<ShadowedBorderRectangleMaterial *>(newMaterial);
    char *data = state.uniformData()->data();
    std::memcpy(data + BorderWidthOffset, &material->borderWidth, sizeof(float));
    writeColor(data, BorderColorOffset, material->borderColor);
    return true;
}
