#pragma once

#include "torvaneprimitives_export.h"

#include <QColor>
#include <QSGMaterial>
#include <QVector2D>
#include <QVector4D>

/*!
 * Parameters of one shadowed rectangle for the signed-distance shaders.
 *
 * Every length is normalised so that the shorter side of the rectangle counts
 * 2; colours are premultiplied by the node. The shader variant is part of the
 * material type, so that a renderer which caches one shader per type keeps the
 * standard and the low-power shader apart within one window.
 */
class TORVANEPRIMITIVES_AUTOTEST_EXPORT ShadowedRectangleMaterial : public QSGMaterial
{
public:
    enum class ShaderVariant {
        Standard = 0,
        LowPower = 1,
    };

    ShadowedRectangleMaterial();
    ~ShadowedRectangleMaterial() override;

    QSGMaterialType *type() const override;
    QSGMaterialShader *createShader(QSGRendererInterface::RenderMode renderMode) const override;
    int compare(const QSGMaterial *other) const override;

    static QSGMaterialType *staticType(ShaderVariant variant);

    QVector2D aspect = QVector2D{1.0f, 1.0f};
    float size = 0.0f;
    // bottom-right, top-right, bottom-left, top-left
    QVector4D radius = QVector4D{0.0f, 0.0f, 0.0f, 0.0f};
    QColor color = Qt::white;
    QColor shadowColor = Qt::black;
    QVector2D offset;
    ShaderVariant variant = ShaderVariant::Standard;
};
