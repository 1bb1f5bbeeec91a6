/*
 * Carries the border values, already scaled and premultiplied by the node, on top of those of the
 * shadowed rectangle.
 */
#pragma once

#include "shadowedrectanglematerial_p.h"

/*!
 * A shadowed rectangle with a border drawn inside its edge.
 */
class TORVANEPRIMITIVES_AUTOTEST_EXPORT ShadowedBorderRectangleMaterial : public ShadowedRectangleMaterial
{
public:
    ShadowedBorderRectangleMaterial();
    ~ShadowedBorderRectangleMaterial() override;

    QSGMaterialType *type() const override;
    QSGMaterialShader *createShader(QSGRendererInterface::RenderMode renderMode) const override;
    int compare(const QSGMaterial *other) const override;

    static QSGMaterialType *staticType(ShaderVariant variant);

    /* Fraction of the rectangle's shorter side: 5 on 100 gives 0.05. */
    float borderWidth = 0.0f;
    QColor borderColor = Qt::black;
};
