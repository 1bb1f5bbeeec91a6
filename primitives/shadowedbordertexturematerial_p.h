#pragma once

#include "shadowedborderrectanglematerial_p.h"

class QSGTexture;

/*!
 * A bordered shadowed rectangle whose inside is filled with a texture.
 */
class TORVANEPRIMITIVES_AUTOTEST_EXPORT ShadowedBorderTextureMaterial : public ShadowedBorderRectangleMaterial
{
public:
    ShadowedBorderTextureMaterial();
    ~ShadowedBorderTextureMaterial() override;

    QSGMaterialType *type() const override;
    QSGMaterialShader *createShader(QSGRendererInterface::RenderMode renderMode) const override;
    int compare(const QSGMaterial *other) const override;

    static QSGMaterialType *staticType(ShaderVariant variant);

    // Not owned: the texture provider keeps it.
    QSGTexture *textureSource = nullptr;
};
