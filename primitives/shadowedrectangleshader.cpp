/*
 * Picks the shader packs for a variant and copies material values into the uniform block, at the
 * fixed offsets of UniformOffset. Subclasses call setShader() again from their constructors and
 * add their own values after the base updateUniformData(). Matrix and opacity follow the render
 * state's dirty flags, while the rest is written when the material differs from the one used
 * before.
 */
#include "shadowedrectangleshader_p.h"

#include <cstring>

namespace
{
const QString shaderPath = QStringLiteral(":/qt/qml/org/halvex/torvane/primitives/shaders/");
}

ShadowedRectangleShader::ShadowedRectangleShader(ShadowedRectangleMaterial::ShaderVariant variant)
{
    setShader(variant, QStringLiteral("shadowedrectangle"));
}

ShadowedRectangleShader::~ShadowedRectangleShader() = default;

void ShadowedRectangleShader::setShader(ShadowedRectangleMaterial::ShaderVariant variant, const QString &name)
{
    // Only the fragment shader varies: "shadowedrectangle" with LowPower gives
    // shadowedrectangle_lowpower.frag.qsb, while the vertex shader is the same for each name and
    // variant.
    const QString suffix = variant == ShadowedRectangleMaterial::ShaderVariant::LowPower ? QStringLiteral("_lowpower") : QString();
    setShaderFileName(QSGMaterialShader::VertexStage, shaderPath + QStringLiteral("shadowedrectangle.vert.qsb"));
    setShaderFileName(QSGMaterialShader::FragmentStage, shaderPath + name + suffix + QStringLiteral(".frag.qsb"));
}

void ShadowedRectangleShader::writeColor(char *data, int offset, const QColor &color)
{
    // Four floats fill the 16 bytes of a std140 vec4.
    float components[4];
    color.getRgbF(&components[0], &components[1], &components[2], &components[3]);
    std::memcpy(data + offset, components, sizeof(components));
}

bool ShadowedRectangleShader::updateUniformData(RenderState &state, QSGMaterial *newMaterial, QSGMaterial *oldMaterial)
{
    bool changed = false;
    QByteArray *buffer = state.uniformData();
    Q_ASSERT(buffer->size() >= UniformBlockSize);
    char *data = buffer->data();

    if (state.isMatrixDirty()) {
        const QMatrix4x4 matrix = state.combinedMatrix();
        // QMatrix4x4 keeps its 16 floats in column-major order, the default layout of a uniform
        // block.
        std::memcpy(data + MatrixOffset, matrix.constData(), 64);
        changed = true;
    }
    if (state.isOpacityDirty()) {
        const float opacity = state.opacity();
        std::memcpy(data + OpacityOffset, &opacity, sizeof(float));
        changed = true;
    }

    // Without an old material there is nothing to reuse, so all values are uploaded.
    if (oldMaterial && newMaterial->compare(oldMaterial) == 0) {
        return changed;
    }

    auto material = static_cast<ShadowedRectangleMaterial *>(newMaterial);
    std::memcpy(data + AspectOffset, &material->aspect, 8);
    std::memcpy(data + SizeOffset, &material->size, sizeof(float));
    std::memcpy(data + RadiusOffset, &material->radius, 16);
    writeColor(data, ColorOffset, material->color);
    writeColor(data, ShadowColorOffset, material->shadowColor);
    std::memcpy(data + OffsetOffset, &material->offset, 8);
    return true;
}
