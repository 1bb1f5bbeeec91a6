/*
 * Places up to three items below each other and derives its own implicit size from theirs. Setting
 * a part, a change in a part's implicit size or visibility, and a resize of the layout all end in
 * markAsPending(), which requests one polish however many changes arrive. The pass itself is
 * performLayout(), reached from the polish, from forceLayout() or from componentComplete(). Until
 * the component is complete it does nothing and leaves the request pending.
 */
#include "headerfooterlayout.h"

#include "layoutsqtprivate_p.h"

#include <fuzzy_p.h>

class HeaderFooterLayoutPrivate
{
public:
    QPointer<QQuickItem> header;
    QPointer<QQuickItem> contentItem;
    QPointer<QQuickItem> footer;
    // Set by markAsPending() and cleared when a pass starts; without it forceLayout() and
    // updatePolish() do nothing.
    bool layoutPending = false;
    // Stops a pass from being entered again, for instance by a forceLayout() called from a handler
    // that the pass itself triggers.
    bool layoutRunning = false;
};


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
    , d(std::make_unique<HeaderFooterLayoutPrivate>())
{
}

HeaderFooterLayout::~HeaderFooterLayout()
{
    // Parts can still emit signals while the base class lets go of its children, and by then d no
    // longer exists for markAsPending() to use.
    for (QQuickItem *part : {d->header.data(), d->contentItem.data(), d->footer.data()}) {
        if (part) {
            part->disconnect(this);
        }
    }
}

QQuickItem *HeaderFooterLayout::header() const
{
    return d->header;
}

void HeaderFooterLayout::setHeader(QQuickItem *item)
{
    setPart(d->header, item, Part::Header);
}

QQuickItem *HeaderFooterLayout::contentItem() const
{
    return d->contentItem;
}

void HeaderFooterLayout::setContentItem(QQuickItem *item)
{
    setPart(d->contentItem, item, Part::Content);
}

QQuickItem *HeaderFooterLayout::footer() const
{
    return d->footer;
}

void HeaderFooterLayout::setFooter(QQuickItem *item)
{
    setPart(d->footer, item, Part::Footer);
}

// Shared by the three setters: part is the slot to fill, and kind selects the bar treatment and
// the signal. A null item empties the slot.
void HeaderFooterLayout::setPart(QPointer<QQuickItem> &part, QQuickItem *item, Part kind)
{
    if (part == item) {
        return;
    }
    if (part) {
        // Comes before the unparenting, so that a visibility change caused by it is no longer
        // heard here.
        part->disconnect(this);
        part->setParentItem(nullptr);
    }
    part = item;
    if (item) {
        item->setParentItem(this);
        if (kind != Part::Content) {
            // Header and footer are drawn above the content.
            if (item->z() == 0) {
                // Only the default z is replaced; a value the item already brought along is kept.
                item->setZ(1);
            }
            // Bars of Qt Quick Controls style themselves by their position.
            if (item->inherits("QQuickTabBar") || item->inherits("QQuickToolBar") || item->inherits("QQuickDialogButtonBox")) {
                // Set by property name and matched by class name, so no Controls type is needed
                // here; 0 stands for the header position and 1 for the footer.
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
    if (!d->layoutPending) {
        d->layoutPending = true;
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
    // Catches up on requests made during creation, without waiting for the next polish.
    if (d->layoutPending) {
        performLayout();
    }
}

void HeaderFooterLayout::updatePolish()
{
    if (d->layoutPending) {
        performLayout();
    }
}

void HeaderFooterLayout::performLayout()
{
    if (!isComponentComplete() || d->layoutRunning) {
        return;
    }
    // Cleared before the work, so that a change caused by the pass itself can request another one.
    d->layoutPending = false;
    d->layoutRunning = true;

    updateImplicitSize();

    // Read after updateImplicitSize(), because a layout without an explicit size takes on its
    // implicit size there.
    const qreal width = this->width();
    const qreal height = this->height();

    qreal headerHeight = 0.0;
    if (d->header) {
        // The width goes first: a header that wraps its content may get another height from it,
        // and that height is read next.
        d->header->setWidth(width);
        if (isShown(d->header)) {
            headerHeight = d->header->height();
        }
    }
    qreal footerHeight = 0.0;
    if (d->footer) {
        d->footer->setY(height - d->footer->height());
        d->footer->setWidth(width);
        if (isShown(d->footer)) {
            footerHeight = d->footer->height();
        }
    }
    // In a layout 500 high with a header of 40 and a footer of 30, the content starts at 40 and is
    // 430 high. A hidden header counts as 0, so the content then starts at 0 and is 470 high.
    if (d->contentItem) {
        d->contentItem->setY(headerHeight);
        d->contentItem->setWidth(width);
        d->contentItem->setHeight(height - headerHeight - footerHeight);
    }

    d->layoutRunning = false;
}

void HeaderFooterLayout::updateImplicitSize()
{
    qreal implicitWidth = 0.0;
    qreal implicitHeight = 0.0;
    // The widest part sets the width and the heights add up: 200x40, 300x400 and 250x30 give
    // 300x470. Empty slots are null here and are skipped by isShown().
    for (QQuickItem *part : {d->header.data(), d->footer.data(), d->contentItem.data()}) {
        if (isShown(part)) {
            implicitWidth = std::max(implicitWidth, part->implicitWidth());
            implicitHeight += part->implicitHeight();
        }
    }
    setImplicitSize(implicitWidth, implicitHeight);
}
