/*
 * Gathers the rectangle's properties and hands them to a scene graph node or, in software
 * rendering, to a painted child item. Property setters and the groups' changed signals lead to
 * scheduleUpdate(), after which updatePaintNode() creates or reuses the node, applies the values
 * and rebuilds its geometry. ensureSoftwareItem() runs on completion and on entering a window;
 * once it has created the child, it clears ItemHasContents, and the child follows the change
 * signals directly.
 */
#include "shadowedrectangle.h"

#include "bordergroup.h"
#include "cornersgroup.h"
#include "paintedrectangleitem_p.h"
#include "shadowedrectanglenode_p.h"
#include "shadowgroup.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>

class ShadowedRectanglePrivate
{
public:
    // Destroyed in reverse order: corners, shadow, border.
    std::unique_ptr<BorderGroup> border;
    std::unique_ptr<ShadowGroup> shadow;
    std::unique_ptr<CornersGroup> corners;
    qreal radius = 0.0;
    QColor color = Qt::white;
    ShadowedRectangle::RenderType renderType = ShadowedRectangle::Auto;
    // Not owning: the child belongs to the rectangle as its QObject parent, and this pointer turns
    // null if the child is destroyed first.
    QPointer<PaintedRectangleItem> softwareItem;
};


namespace
{
// Read once, on the first node any rectangle creates.
bool lowPowerHardware()
{
    // Any letter case of "true" counts; an unset variable or another value such as "yes" gives
    // false.
    static const bool lowPower = []() {
        const QString value = qEnvironmentVariable("TORVANE_LOWPOWER_HARDWARE").toLower();
        return value == QLatin1String("1") || value == QLatin1String("true");
    }();
    return lowPower;
}
}

ShadowedRectangle::ShadowedRectangle(QQuickItem *parent)
    : QQuickItem(parent)
    , d(std::make_unique<ShadowedRectanglePrivate>())
{
    d->border = std::make_unique<BorderGroup>();
    d->shadow = std::make_unique<ShadowGroup>();
    d->corners = std::make_unique<CornersGroup>();
    // The groups have no QObject parent; the item deletes them itself.
    QQmlEngine::setObjectOwnership(d->border.get(), QQmlEngine::CppOwnership);
    QQmlEngine::setObjectOwnership(d->shadow.get(), QQmlEngine::CppOwnership);
    QQmlEngine::setObjectOwnership(d->corners.get(), QQmlEngine::CppOwnership);
    connect(d->border.get(), &BorderGroup::changed, this, &ShadowedRectangle::scheduleUpdate);
    connect(d->shadow.get(), &ShadowGroup::changed, this, &ShadowedRectangle::scheduleUpdate);
    connect(d->corners.get(), &CornersGroup::changed, this, &ShadowedRectangle::scheduleUpdate);
    setFlag(QQuickItem::ItemHasContents, true);
}

ShadowedRectangle::~ShadowedRectangle() = default;

qreal ShadowedRectangle::radius() const
{
    return d->radius;
}

void ShadowedRectangle::setRadius(qreal radius)
{
    if (radius == d->radius) {
        return;
    }
    // Stored before the signal, as the software item's handler reads it back when radiusChanged
    // arrives.
    d->radius = radius;
    scheduleUpdate();
    Q_EMIT radiusChanged();
}

QColor ShadowedRectangle::color() const
{
    return d->color;
}

void ShadowedRectangle::setColor(const QColor &color)
{
    if (color == d->color) {
        return;
    }
    d->color = color;
    scheduleUpdate();
    Q_EMIT colorChanged();
}

BorderGroup *ShadowedRectangle::border() const
{
    return d->border.get();
}

ShadowGroup *ShadowedRectangle::shadow() const
{
    return d->shadow.get();
}

CornersGroup *ShadowedRectangle::corners() const
{
    return d->corners.get();
}

ShadowedRectangle::RenderType ShadowedRectangle::renderType() const
{
    return d->renderType;
}

void ShadowedRectangle::setRenderType(RenderType renderType)
{
    if (renderType == d->renderType) {
        return;
    }
    d->renderType = renderType;
    scheduleUpdate();
    Q_EMIT renderTypeChanged();
}

bool ShadowedRectangle::isSoftwareRendering() const
{
    if (d->renderType == Software) {
        return true;
    }
    // Outside a window the graphics API is unknown, so the result is false unless Software was
    // asked for.
    QQuickWindow *w = window();
    QSGRendererInterface *renderer = w ? w->rendererInterface() : nullptr;
    return renderer && renderer->graphicsApi() == QSGRendererInterface::Software;
}

void ShadowedRectangle::scheduleUpdate()
{
    // Without contents the painted software item draws; it follows on its own.
    if (flags() & QQuickItem::ItemHasContents) {
        update();
    }
}

void ShadowedRectangle::componentComplete()
{
    QQuickItem::componentComplete();
    // Properties set in QML have their initial values by now, renderType among them.
    ensureSoftwareItem();
}

void ShadowedRectangle::itemChange(QQuickItem::ItemChange change, const QQuickItem::ItemChangeData &value)
{
    if (change == QQuickItem::ItemSceneChange && value.window) {
        ensureSoftwareItem();
        Q_EMIT softwareRenderingChanged();
    }
    // The base class emits windowChanged() from here.
    QQuickItem::itemChange(change, value);
}

void ShadowedRectangle::ensureSoftwareItem()
{
    // Both callers may run, so an existing child ends the call and the connections below are made
    // once per child.
    if (d->softwareItem || !isSoftwareRendering()) {
        return;
    }
    auto item = new PaintedRectangleItem(this);
    // Keeps the child behind siblings with a higher z, such as content placed in the rectangle
    // with the default 0.
    item->setZ(-99);
    d->softwareItem = item;

    auto follow = [this, item]() {
        item->setSize(boundingRect().size());
        item->setColor(d->color);
        item->setRadius(d->radius);
        item->setBorderWidth(d->border->width());
        item->setBorderColor(d->border->color());
    };
    follow();
    // The child is the context object, so these connections end with it and follow is not called
    // on a deleted item.
    connect(this, &QQuickItem::widthChanged, item, follow);
    connect(this, &QQuickItem::heightChanged, item, follow);
    connect(this, &ShadowedRectangle::colorChanged, item, follow);
    connect(this, &ShadowedRectangle::radiusChanged, item, follow);
    connect(d->border.get(), &BorderGroup::changed, item, follow);

    // From now on the child draws alone; otherwise the node would paint the rectangle a second
    // time.
    setFlag(QQuickItem::ItemHasContents, false);
}

void ShadowedRectangle::applyToNode(ShadowedRectangleNode *node) const
{
    // Negative widths count as no border, as the shader takes them as 0.
    const qreal borderWidth = std::max(d->border->width(), 0.0);
    // Comes first because a material switch clears the node's stored rectangle; applyRect() then
    // sets the unit that the following lengths are divided by.
    node->useBorderMaterial(borderWidth > 1e-12);
    node->applyRect(boundingRect());
    node->applyShadowSize(d->shadow->size());
    node->applyRadii(d->corners->cornerVector(float(d->radius)));
    node->applyShadowOffset(QVector2D(float(d->shadow->xOffset()), float(d->shadow->yOffset())));
    node->applyColor(d->color);
    node->applyShadowColor(d->shadow->color());
    node->applyBorderWidth(borderWidth);
    node->applyBorderColor(d->border->color());
}

QSGNode *ShadowedRectangle::updatePaintNode(QSGNode *node, QQuickItem::UpdatePaintNodeData *)
{
    const QRectF rect = boundingRect();
    // An empty item has no unit to divide by; deleting the node and returning null removes it from
    // the scene.
    if (rect.width() <= 0.0 || rect.height() <= 0.0) {
        delete node;
        return nullptr;
    }

    auto shadowNode = static_cast<ShadowedRectangleNode *>(node);
    if (!shadowNode) {
        shadowNode = new ShadowedRectangleNode;
        // Auto follows the environment variable, HighQuality stays on the standard shader. The
        // variant has to be set before applyToNode() creates the material.
        const bool lowPower = d->renderType == LowQuality || (d->renderType == Auto && lowPowerHardware());
        shadowNode->setShaderVariant(lowPower ? ShadowedRectangleMaterial::ShaderVariant::LowPower : ShadowedRectangleMaterial::ShaderVariant::Standard);
    }
    applyToNode(shadowNode);
    shadowNode->rebuildGeometry();
    return shadowNode;
}
