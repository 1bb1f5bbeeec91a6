#include "shadowedrectangle.h"

#include "bordergroup.h"
#include "cornersgroup.h"
#include "paintedrectangleitem_p.h"
#include "shadowedrectanglenode_p.h"
#include "shadowgroup.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace
{
// Read once, on the first node any rectangle creates.
bool lowPowerHardware()
{
    static const bool lowPower = []() {
        const QString value = qEnvironmentVariable("TORVANE_LOWPOWER_HARDWARE").toLower();
        return value == QLatin1String("1") || value == QLatin1String("true");
    }();
    return lowPower;
}
}

ShadowedRectangle::ShadowedRectangle(QQuickItem *parent)
    : QQuickItem(parent)
    , m_border(std::make_unique<BorderGroup>())
    , m_shadow(std::make_unique<ShadowGroup>())
    , m_corners(std::make_unique<CornersGroup>())
{
    // The groups have no QObject parent; the item deletes them itself.
    QQmlEngine::setObjectOwnership(m_border.get(), QQmlEngine::CppOwnership);
    QQmlEngine::setObjectOwnership(m_shadow.get(), QQmlEngine::CppOwnership);
    QQmlEngine::setObjectOwnership(m_corners.get(), QQmlEngine::CppOwnership);
    connect(m_border.get(), &BorderGroup::changed, this, &ShadowedRectangle::scheduleUpdate);
    connect(m_shadow.get(), &ShadowGroup::changed, this, &ShadowedRectangle::scheduleUpdate);
    connect(m_corners.get(), &CornersGroup::changed, this, &ShadowedRectangle::scheduleUpdate);
    setFlag(QQuickItem::ItemHasContents, true);
}

ShadowedRectangle::~ShadowedRectangle() = default;

qreal ShadowedRectangle::radius() const
{
    return m_radius;
}

void ShadowedRectangle::setRadius(qreal radius)
{
    if (radius == m_radius) {
        return;
    }
    m_radius = radius;
    scheduleUpdate();
    Q_EMIT radiusChanged();
}

QColor ShadowedRectangle::color() const
{
    return m_color;
}

void ShadowedRectangle::setColor(const QColor &color)
{
    if (color == m_color) {
        return;
    }
    m_color = color;
    scheduleUpdate();
    Q_EMIT colorChanged();
}

BorderGroup *ShadowedRectangle::border() const
{
    return m_border.get();
}

ShadowGroup *ShadowedRectangle::shadow() const
{
    return m_shadow.get();
}

CornersGroup *ShadowedRectangle::corners() const
{
    return m_corners.get();
}

ShadowedRectangle::RenderType ShadowedRectangle::renderType() const
{
    return m_renderType;
}

void ShadowedRectangle::setRenderType(RenderType renderType)
{
    if (renderType == m_renderType) {
        return;
    }
    m_renderType = renderType;
    scheduleUpdate();
    Q_EMIT renderTypeChanged();
}

bool ShadowedRectangle::isSoftwareRendering() const
{
    if (m_renderType == Software) {
        return true;
    }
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
    ensureSoftwareItem();
}

void ShadowedRectangle::itemChange(QQuickItem::ItemChange change, const QQuickItem::ItemChangeData &value)
{
    if (change == QQuickItem::ItemSceneChange && value.window) {
        ensureSoftwareItem();
        Q_EMIT softwareRenderingChanged();
    }
    QQuickItem::itemChange(change, value);
}

void ShadowedRectangle::ensureSoftwareItem()
{
    if (m_softwareItem || !isSoftwareRendering()) {
        return;
    }
    auto item = new PaintedRectangleItem(this);
    item->setZ(-99);
    m_softwareItem = item;

    auto follow = [this, item]() {
        item->setSize(boundingRect().size());
        item->setColor(m_color);
        item->setRadius(m_radius);
        item->setBorderWidth(m_border->width());
        item->setBorderColor(m_border->color());
    };
    follow();
    connect(this, &QQuickItem::widthChanged, item, follow);
    connect(this, &QQuickItem::heightChanged, item, follow);
    connect(this, &ShadowedRectangle::colorChanged, item, follow);
    connect(this, &ShadowedRectangle::radiusChanged, item, follow);
    connect(m_border.get(), &BorderGroup::changed, item, follow);

    setFlag(QQuickItem::ItemHasContents, false);
}

void ShadowedRectangle::applyToNode(ShadowedRectangleNode *node) const
{
    // Negative widths count as no border, as the shader takes them as 0.
    const qreal borderWidth = std::max(m_border->width(), 0.0);
    node->useBorderMaterial(borderWidth > 1e-12);
    node->applyRect(boundingRect());
    node->applyShadowSize(m_shadow->size());
    node->applyRadii(m_corners->cornerVector(float(m_radius)));
    node->applyShadowOffset(QVector2D(float(m_shadow->xOffset()), float(m_shadow->yOffset())));
    node->applyColor(m_color);
    node->applyShadowColor(m_shadow->color());
    node->applyBorderWidth(borderWidth);
    node->applyBorderColor(m_border->color());
}

QSGNode *ShadowedRectangle::updatePaintNode(QSGNode *node, QQuickItem::UpdatePaintNodeData *)
{
    const QRectF rect = boundingRect();
    if (rect.width() <= 0.0 || rect.height() <= 0.0) {
        delete node;
        return nullptr;
    }

    auto shadowNode = static_cast<ShadowedRectangleNode *>(node);
    if (!shadowNode) {
        shadowNode = new ShadowedRectangleNode;
        const bool lowPower = m_renderType == LowQuality || (m_renderType == Auto && lowPowerHardware());
        shadowNode->setShaderVariant(lowPower ? ShadowedRectangleMaterial::ShaderVariant::LowPower : ShadowedRectangleMaterial::ShaderVariant::Standard);
    }
    applyToNode(shadowNode);
    shadowNode->rebuildGeometry();
    return shadowNode;
}
