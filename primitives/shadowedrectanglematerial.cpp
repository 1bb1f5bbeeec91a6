/*
 * Holds the values one shadowed rectangle's shader needs and tells the renderer which rectangles
 * are alike. type() gives one identity per shader variant, and createShader() builds the shader
 * for it. compare() returns 0 for matching values, which also lets the shader skip its upload.
 */
#include "shadowedrectanglematerial_p.h"

#include "shadowedrectangleshader_p.h"

namespace
{
// qFuzzyCompare() is relative: two zeros match, but zero does not match a nonzero value.
bool fuzzyEqual(const QVector4D &a, const QVector4D &b)
{
    return qFuzzyCompare(a.x(), b.x()) && qFuzzyCompare(a.y(), b.y()) && qFuzzyCompare(a.z(), b.z()) && qFuzzyCompare(a.w(), b.w());
}
}

ShadowedRectangleMaterial::ShadowedRectangleMaterial()
{
    // Rounded corners and shadows leave translucent pixels even when both colours are opaque.
    setFlag(QSGMaterial::Blending, true);
}

ShadowedRectangleMaterial::~ShadowedRectangleMaterial() = default;

QSGMaterialType *ShadowedRectangleMaterial::staticType(ShaderVariant variant)
{
    static QSGMaterialType standard;
    static QSGMaterialType lowPower;
    return variant == ShaderVariant::LowPower ? &lowPower : &standard;
}

QSGMaterialType *ShadowedRectangleMaterial::type() const
{
    return staticType(variant);
}

QSGMaterialShader *ShadowedRectangleMaterial::createShader(QSGRendererInterface::RenderMode) const
{
    return new ShadowedRectangleShader(variant);
}

int ShadowedRectangleMaterial::compare(const QSGMaterial *other) const
{
    // The cast holds because the renderer compares materials of the same type().
    auto material = static_cast<const ShadowedRectangleMaterial *>(other);
    if (material->variant == variant //
        && material->color == color //
        && material->shadowColor == shadowColor //
        && material->offset == offset //
        && material->aspect == aspect //
        && qFuzzyCompare(material->size, size) //
        && fuzzyEqual(material->radius, radius)) {
        return 0;
    }
    return QSGMaterial::compare(other);
}
