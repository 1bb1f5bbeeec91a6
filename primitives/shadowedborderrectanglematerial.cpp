/*
 * Extends the shadowed rectangle material with a border: its own pair of material types, its own
 * shader and a comparison that also covers border width and colour.
 */
#include "shadowedborderrectanglematerial_p.h"

#include "shadowedborderrectangleshader_p.h"

ShadowedBorderRectangleMaterial::ShadowedBorderRectangleMaterial() = default;

ShadowedBorderRectangleMaterial::~ShadowedBorderRectangleMaterial() = default;

QSGMaterialType *ShadowedBorderRectangleMaterial::staticType(ShaderVariant variant)
{
    // The addresses are the identity: statics of this class keep bordered and plain rectangles on
    // separate shaders.
    static QSGMaterialType standard;
    static QSGMaterialType lowPower;
    return variant == ShaderVariant::LowPower ? &lowPower : &standard;
}

QSGMaterialType *ShadowedBorderRectangleMaterial::type() const
{
    return staticType(variant);
}

QSGMaterialShader *ShadowedBorderRectangleMaterial::createShader(QSGRendererInterface::RenderMode) const
{
    return new ShadowedBorderRectangleShader(variant);
}

int ShadowedBorderRectangleMaterial::compare(const QSGMaterial *other) const
{
    auto material = static_cast<const ShadowedBorderRectangleMaterial *>(other);
    // The base comparison covers variant, fill, shadow and shape, so 0 needs both levels to match.
    if (ShadowedRectangleMaterial::compare(other) == 0 //
        && material->borderColor == borderColor //
        && qFuzzyCompare(material->borderWidth, borderWidth)) {
        return 0;
    }
    return QSGMaterial::compare(other);
}
