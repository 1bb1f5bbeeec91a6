#pragma once

#include "bordergroup.h"
#include "cornersgroup.h"
#include "shadowgroup.h"
#include "torvaneprimitives_export.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>

#include <memory>

class PaintedRectangleItem;
class ShadowedRectangleNode;
class ShadowedRectanglePrivate;

/*!
 * A rectangle with rounded corners (one radius, or one per corner), a border
 * and a blurred drop shadow, drawn by the scene graph as one quad.
 *
 * When the window renders in software, or the render type asks for it, a
 * painted child item takes over, without shadow and with one radius for all
 * corners.
 */
class TORVANEPRIMITIVES_EXPORT ShadowedRectangle : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)
    Q_PROPERTY(BorderGroup *border READ border CONSTANT FINAL)
    Q_PROPERTY(ShadowGroup *shadow READ shadow CONSTANT FINAL)
    Q_PROPERTY(CornersGroup *corners READ corners CONSTANT FINAL)
    Q_PROPERTY(RenderType renderType READ renderType WRITE setRenderType NOTIFY renderTypeChanged FINAL)
    Q_PROPERTY(bool softwareRendering READ isSoftwareRendering NOTIFY softwareRenderingChanged FINAL)

public:
    enum RenderType {
        Auto = 0,
        HighQuality = 1,
        LowQuality = 2,
        Software = 3,
    };
    Q_ENUM(RenderType)

    explicit ShadowedRectangle(QQuickItem *parent = nullptr);
    ~ShadowedRectangle() override;

    qreal radius() const;
    void setRadius(qreal radius);

    QColor color() const;
    void setColor(const QColor &color);

    BorderGroup *border() const;
    ShadowGroup *shadow() const;
    CornersGroup *corners() const;

    RenderType renderType() const;
    void setRenderType(RenderType renderType);

    bool isSoftwareRendering() const;

Q_SIGNALS:
    void radiusChanged();
    void colorChanged();
    void renderTypeChanged();
    void softwareRenderingChanged();

protected:
    void componentComplete() override;
    void itemChange(QQuickItem::ItemChange change, const QQuickItem::ItemChangeData &value) override;
    QSGNode *updatePaintNode(QSGNode *node, QQuickItem::UpdatePaintNodeData *data) override;

    // Writes every value of the item into node, in the order the node expects,
    // all but the final rebuildGeometry().
    void applyToNode(ShadowedRectangleNode *node) const;
    // Schedules a repaint unless the painted software item draws instead.
    void scheduleUpdate();

private:
    void ensureSoftwareItem();

    const std::unique_ptr<ShadowedRectanglePrivate> d;
};
