#pragma once

#include "shadowedrectanglematerial_p.h"
#include "torvaneprimitives_export.h"

#include <QSGMaterialShader>

/*!
 * Uploads a ShadowedRectangleMaterial into the uniform block `buf` shared by all
 * the shadowed-rectangle shaders (std140, 160 bytes).
 */
class TORVANEPRIMITIVES_AUTOTEST_EXPORT ShadowedRectangleShader : public QSGMaterialShader
{
public:
    explicit ShadowedRectangleShader(ShadowedRectangleMaterial::ShaderVariant variant);
    ~ShadowedRectangleShader() override;

    bool updateUniformData(RenderState &state, QSGMaterial *newMaterial, QSGMaterial *oldMaterial) override;

    // Byte offsets in the uniform block.
    enum UniformOffset {
        MatrixOffset = 0,
        AspectOffset = 64,
        OpacityOffset = 72,
        SizeOffset = 76,
        RadiusOffset = 80,
        ColorOffset = 96,
        ShadowColorOffset = 112,
        OffsetOffset = 128,
        BorderWidthOffset = 136,
        BorderColorOffset = 144,
        UniformBlockSize = 160,
    };

protected:
    // Uses the packs shaders/shadowedrectangle.vert.qsb and shaders/<name>[_lowpower].frag.qsb.
    void setShader(ShadowedRectangleMaterial::ShaderVariant variant, const QString &name);

    static void writeColor(char *data, int offset, const QColor &color);
};
