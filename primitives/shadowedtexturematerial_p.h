#pragma once

#include "shadowedrectanglematerial_p.h"

class QSGTexture;

/*!
 * A shadowed rectangle filled with a texture; the texture's alpha is its
 * coverage over the rectangle's colour.
 */
class TORVANEPRIMITIVES_AUTOTEST_EXPORT ShadowedTextureMaterial : public ShadowedRectangleMaterial
{
public:
    ShadowedTextureMaterial();
    ~ShadowedTextureMaterial() override;

    QSGMaterialType *type() const override;
    QSGMaterialShader *createShader(QSGRendererInterface::RenderMode renderMode) const override;
    int compare(const QSGMaterial *other) const override;

    static QSGMaterialType *staticType(ShaderVariant variant);

    // Not owned: the texture provider keeps it.
    QSGTexture *textureSource = nullptr;
};
