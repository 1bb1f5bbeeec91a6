#pragma once

#include "shadowedrectanglematerial_p.h"
#include "torvaneprimitives_export.h"

#include <QColor>
#include <QRectF>
#include <QSGGeometry>
#include <QSGGeometryNode>
#include <QVector2D>
#include <QVector4D>

class ShadowedBorderRectangleMaterial;

/*!
 * One quad that draws a shadowed rectangle: turns item-space values into the
 * normalised values of a ShadowedRectangleMaterial (the shorter side of the
 * rectangle counts 2) and grows the quad so that the shadow fits.
 *
 * Negative shadow sizes, border widths and radii are taken as 0.
 */
class TORVANEPRIMITIVES_AUTOTEST_EXPORT ShadowedRectangleNode : public QSGGeometryNode
{
public:
    ShadowedRectangleNode();
    ~ShadowedRectangleNode() override;

    void setShaderVariant(ShadowedRectangleMaterial::ShaderVariant variant);
    ShadowedRectangleMaterial::ShaderVariant shaderVariant() const;

    void useBorderMaterial(bool bordered);
    void applyRect(const QRectF &rect);
    void applyShadowSize(qreal size);
    // bottom-right, top-right, bottom-left, top-left
    void applyRadii(const QVector4D &radii);
    void applyShadowOffset(const QVector2D &offset);
    void applyColor(const QColor &color);
    void applyShadowColor(const QColor &color);
    void applyBorderWidth(qreal width);
    void applyBorderColor(const QColor &color);
    void rebuildGeometry();

protected:
    virtual ShadowedRectangleMaterial *makePlainMaterial() const;
    virtual ShadowedBorderRectangleMaterial *makeBorderMaterial() const;
    virtual QSGMaterialType *borderedMaterialType() const;
    virtual QSGMaterialType *plainMaterialType() const;

    ShadowedRectangleMaterial *shadowedMaterial() const;

    ShadowedRectangleMaterial::ShaderVariant m_variant = ShadowedRectangleMaterial::ShaderVariant::Standard;

private:
    ShadowedBorderRectangleMaterial *borderMaterial() const;
    // The shorter side of the stored rectangle, the unit of normalisation.
    float unit() const;

    QSGGeometry *m_geometry;
    ShadowedRectangleMaterial *m_material = nullptr;
    QRectF m_rect;
    qreal m_shadowSize = 0.0;
    QVector2D m_shadowOffset;
    QVector2D m_aspect = QVector2D{1.0f, 1.0f};
};
