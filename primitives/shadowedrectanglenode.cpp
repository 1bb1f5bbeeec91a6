/*
 * Turns item-space sizes and colours into material values and builds the quad they are drawn on.
 * The apply methods convert their input, compare it with the value in the material and mark the
 * material dirty on a difference. Call useBorderMaterial() first, then applyRect(), then the other
 * apply methods, and rebuildGeometry() last: a new material starts with default values, lengths
 * are divided by the stored rectangle's shorter side, and the quad depends on the stored shadow
 * size and offset.
 */
#include "shadowedrectanglenode_p.h"

#include "shadowedborderrectanglematerial_p.h"

#include <QtMath>

namespace
{
// The scene graph blends premultiplied colours: red at half opacity becomes (0.5, 0, 0, 0.5).
QColor premultiplied(const QColor &color)
{
    return QColor::fromRgbF(color.redF() * color.alphaF(), color.greenF() * color.alphaF(), color.blueF() * color.alphaF(), color.alphaF());
}
}

ShadowedRectangleNode::ShadowedRectangleNode()
    : m_geometry(new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 4))
{
    setGeometry(m_geometry);
    setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
}

ShadowedRectangleNode::~ShadowedRectangleNode() = default;

void ShadowedRectangleNode::setShaderVariant(ShadowedRectangleMaterial::ShaderVariant variant)
{
    m_variant = variant;
}

ShadowedRectangleMaterial::ShaderVariant ShadowedRectangleNode::shaderVariant() const
{
    return m_variant;
}

ShadowedRectangleMaterial *ShadowedRectangleNode::shadowedMaterial() const
{
    return m_material;
}

ShadowedBorderRectangleMaterial *ShadowedRectangleNode::borderMaterial() const
{
    // The type check guards the downcast; with a plain material this returns null and the border
    // setters do nothing.
    if (!m_material || m_material->type() != borderedMaterialType()) {
        return nullptr;
    }
    return static_cast<ShadowedBorderRectangleMaterial *>(m_material);
}

float ShadowedRectangleNode::unit() const
{
    // 0 for an empty rectangle, which the callers test before dividing.
    return float(std::min(m_rect.width(), m_rect.height()));
}

void ShadowedRectangleNode::useBorderMaterial(bool bordered)
{
    // The type includes the variant, so a variant set later also leads to a new material at the
    // next call.
    if (m_material && m_material->type() == (bordered ? borderedMaterialType() : plainMaterialType())) {
        return;
    }
    ShadowedRectangleMaterial *material = bordered ? makeBorderMaterial() : makePlainMaterial();
    material->variant = m_variant;
    setMaterial(material); // deletes the previous one, the node owning its material
    m_material = material;
    // So that the next applyRect() writes the aspect into the new material.
    m_rect = QRectF();
    markDirty(QSGNode::DirtyMaterial);
}

void ShadowedRectangleNode::applyRect(const QRectF &rect)
{
    if (rect == m_rect) {
        return;
    }
    m_rect = rect;
    // The longer side is expressed in units of the shorter: 200 x 100 gives (2, 1), 50 x 200 gives
    // (1, 4). A shorter side of zero gives 1 instead of a division by zero.
    if (rect.width() >= rect.height()) {
        m_aspect = QVector2D(rect.height() > 0 ? float(rect.width() / rect.height()) : 1.0f, 1.0f);
    } else {
        m_aspect = QVector2D(1.0f, rect.width() > 0 ? float(rect.height() / rect.width()) : 1.0f);
    }
    if (m_material && m_material->aspect != m_aspect) {
        m_material->aspect = m_aspect;
        markDirty(QSGNode::DirtyMaterial);
    }
}

void ShadowedRectangleNode::applyShadowSize(qreal size)
{
    // Stored before the early return, as rebuildGeometry() needs it even when the material cannot
    // be written.
    m_shadowSize = std::max(size, 0.0);
    const float m = unit();
    if (!m_material || m <= 0.0f) {
        return;
    }
    const float value = float(m_shadowSize) / m * 2.0f;
    if (!qFuzzyCompare(value, m_material->size)) {
        m_material->size = value;
        markDirty(QSGNode::DirtyMaterial);
    }
}

void ShadowedRectangleNode::applyRadii(const QVector4D &radii)
{
    const float m = unit();
    if (!m_material || m <= 0.0f) {
        return;
    }
    QVector4D value;
    for (int i = 0; i < 4; ++i) {
        // A radius of 20 on a shorter side of 100 gives 0.4; 80 would give 1.6 and is capped at 1,
        // half the shorter side.
        value[i] = std::min(2.0f * std::max(radii[i], 0.0f) / m, 1.0f);
    }
    if (value != m_material->radius) {
        m_material->radius = value;
        markDirty(QSGNode::DirtyMaterial);
    }
}

void ShadowedRectangleNode::applyShadowOffset(const QVector2D &offset)
{
    m_shadowOffset = offset;
    const float m = unit();
    if (!m_material || m <= 0.0f) {
        return;
    }
    // Not doubled, unlike size and radii: an offset of 10 on 100 gives 0.1.
    const QVector2D value = offset / m;
    if (value != m_material->offset) {
        m_material->offset = value;
        markDirty(QSGNode::DirtyMaterial);
    }
}

void ShadowedRectangleNode::applyColor(const QColor &color)
{
    if (!m_material) {
        return;
    }
    const QColor value = premultiplied(color);
    if (value != m_material->color) {
        m_material->color = value;
        markDirty(QSGNode::DirtyMaterial);
    }
}

void ShadowedRectangleNode::applyShadowColor(const QColor &color)
{
    if (!m_material) {
        return;
    }
    const QColor value = premultiplied(color);
    if (value != m_material->shadowColor) {
        m_material->shadowColor = value;
        markDirty(QSGNode::DirtyMaterial);
    }
}

void ShadowedRectangleNode::applyBorderWidth(qreal width)
{
    ShadowedBorderRectangleMaterial *material = borderMaterial();
    const float m = unit();
    if (!material || m <= 0.0f) {
        return;
    }
    const float value = float(std::max(width, 0.0)) / m;
    if (!qFuzzyCompare(value, material->borderWidth)) {
        material->borderWidth = value;
        markDirty(QSGNode::DirtyMaterial);
    }
}

void ShadowedRectangleNode::applyBorderColor(const QColor &color)
{
    ShadowedBorderRectangleMaterial *material = borderMaterial();
    if (!material) {
        return;
    }
    const QColor value = premultiplied(color);
    if (value != material->borderColor) {
        material->borderColor = value;
        markDirty(QSGNode::DirtyMaterial);
    }
}

void ShadowedRectangleNode::rebuildGeometry()
{
    QRectF rect = m_rect;
    // The low-power variant keeps the quad at the rectangle itself.
    if (m_variant == ShadowedRectangleMaterial::ShaderVariant::Standard) {
        // The offset's length covers a shift in any direction, and scaling by the aspect keeps the
        // proportions: 200 x 100 at (0, 0) with shadow size 10 and offset (3, 4) has a grow of 15
        // and becomes 260 x 130 at (-30, -15).
        const qreal grow = m_shadowSize + qreal(m_shadowOffset.length());
        rect = QRectF(rect.x() - m_aspect.x() * grow,
                      rect.y() - m_aspect.y() * grow,
                      rect.width() + 2.0 * m_aspect.x() * grow,
                      rect.height() + 2.0 * m_aspect.y() * grow);
    }
    QSGGeometry::updateTexturedRectGeometry(m_geometry, rect, QRectF(0.0, 0.0, 1.0, 1.0));
    markDirty(QSGNode::DirtyGeometry);
}

// A subclass that overrides the make methods has to return the matching types from the type
// methods, or useBorderMaterial() would replace the material on every call.
ShadowedRectangleMaterial *ShadowedRectangleNode::makePlainMaterial() const
{
    return new ShadowedRectangleMaterial;
}

ShadowedBorderRectangleMaterial *ShadowedRectangleNode::makeBorderMaterial() const
{
    return new ShadowedBorderRectangleMaterial;
}

QSGMaterialType *ShadowedRectangleNode::borderedMaterialType() const
{
    return ShadowedBorderRectangleMaterial::staticType(m_variant);
}

QSGMaterialType *ShadowedRectangleNode::plainMaterialType() const
{
    return ShadowedRectangleMaterial::staticType(m_variant);
}
