#include "headerfooterlayout.h"

#include "layoutsqtprivate_p.h"

#include <fuzzy_p.h>

using Torvane::Platform::Fuzzy;

namespace
{
// A part counts while it is itself set visible, so that hiding the whole
// layout does not change what it asks for.
bool isShown(const QQuickItem *item)
{
    return LayoutsQtPrivate::isExplicitlyVisible(item);
}
}

HeaderFooterLayout::HeaderFooterLayout(QQuickItem *parent)
    : QQuickItem(parent)
{
}

HeaderFooterLayout::~HeaderFooterLayout()
{
    for (QQuickItem *part : {m_header.data(), m_contentItem.data(), m_footer.data()}) {
        if (part) {
            part->disconnect(this);
        }
    }
}

QQuickItem *HeaderFooterLayout::header() const
{
    return m_header;
}

void HeaderFooterLayout::setHeader(QQuickItem *item)
{
    setPart(m_header, item, Part::Header);
}

QQuickItem *HeaderFooterLayout::contentItem() const
{
    return m_contentItem;
}

void HeaderFooterLayout::setContentItem(QQuickItem *item)
{
    setPart(m_contentItem, item, Part::Content);
}

QQuickItem *HeaderFooterLayout::footer() const
{
    return m_footer;
}

void HeaderFooterLayout::setFooter(QQuickItem *item)
{
    setPart(m_footer, item, Part::Footer);
}

void HeaderFooterLayout::setPart(QPointer<QQuickItem> &part, QQuickItem *item, Part kind)
{
    if (part == item) {
        return;
    }
    if (part) {
        part->disconnect(this);
        part->setParentItem(nullptr);
    }
    part = item;
    if (item) {
        item->setParentItem(this);
        if (kind != Part::Content) {
            // Header and footer are drawn above the content.
            if (item->z() == 0) {
                item->setZ(1);
            }
            // Bars of Qt Quick Controls style themselves by their position.
            if (item->inherits("QQuickTabBar") || item->inherits("QQuickToolBar") || item->inherits("QQuickDialogButtonBox")) {
                item->setProperty("position", kind == Part::Header ? 0 : 1);
            }
        }
        connect(item, &QQuickItem::implicitWidthChanged, this, &HeaderFooterLayout::markAsPending);
        connect(item, &QQuickItem::implicitHeightChanged, this, &HeaderFooterLayout::markAsPending);
        connect(item, &QQuickItem::visibleChanged, this, &HeaderFooterLayout::markAsPending);
        // A part that goes away takes its space with it.
        connect(item, &QObject::destroyed, this, &HeaderFooterLayout::markAsPending);
    }
    markAsPending();
    switch (kind) {
    case Part::Header:
        Q_EMIT headerChanged();
        break;
    case Part::Content:
        Q_EMIT contentItemChanged();
        break;
    case Part::Footer:
        Q_EMIT footerChanged();
        break;
    }
}

void HeaderFooterLayout::forceLayout()
{
    updatePolish();
}

void HeaderFooterLayout::markAsPending()
{
    if (!m_layoutPending) {
        m_layoutPending = true;
        polish();
    }
}

void HeaderFooterLayout::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    if (!Fuzzy::equal(newGeometry, oldGeometry)) {
        markAsPending();
    }
    QQuickItem::geometryChange(newGeometry, oldGeometry);
}

void HeaderFooterLayout::componentComplete()
{
    QQuickItem::componentComplete();
    if (m_layoutPending) {
        performLayout();
    }
}

void HeaderFooterLayout::updatePolish()
{
    if (m_layoutPending) {
        performLayout();
    }
}

void HeaderFooterLayout::performLayout()
{
    if (!isComponentComplete() || m_layoutRunning) {
        return;
    }
    m_layoutPending = false;
    m_layoutRunning = true;

    updateImplicitSize();

    const qreal width = this->width();
    const qreal height = this->height();

    qreal headerHeight = 0.0;
    if (m_header) {
        m_header->setWidth(width);
        if (isShown(m_header)) {
            headerHeight = m_header->height();
        }
    }
    qreal footerHeight = 0.0;
    if (m_footer) {
        m_footer->setY(height - m_footer->height());
        m_footer->setWidth(width);
        if (isShown(m_footer)) {
            footerHeight = m_footer->height();
        }
    }
    if (m_contentItem) {
        m_contentItem->setY(headerHeight);
        m_contentItem->setWidth(width);
        m_contentItem->setHeight(height - headerHeight - footerHeight);
    }

    m_layoutRunning = false;
}

void HeaderFooterLayout::updateImplicitSize()
{
    qreal implicitWidth = 0.0;
    qreal implicitHeight = 0.0;
    for (QQuickItem *part : {m_header.data(), m_footer.data(), m_contentItem.data()}) {
        if (isShown(part)) {
            implicitWidth = std::max(implicitWidth, part->implicitWidth());
            implicitHeight += part->implicitHeight();
        }
    }
    setImplicitSize(implicitWidth, implicitHeight);
}
