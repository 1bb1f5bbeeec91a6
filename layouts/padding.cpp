/*
 * Resolves paddings given at three levels into four sides, and keeps the content item and the
 * implicit size in step with them. A setter takes a snapshot of the resolved sides, stores its
 * value and lets emitChanges() compare before and after, so that signals follow what really
 * changed. Geometry is not touched there: the setters request a polish, and updatePolish() sets
 * the implicit size and then places the content. Changes of the content's implicit size and of the
 * item's own geometry lead to the same polish.
 */
#include "padding.h"

#include <fuzzy_p.h>

#include <QPointer>
#include <optional>

using Torvane::Platform::Fuzzy;

class PaddingPrivate
{
public:
    // The sides a padding operation concerns.
    enum class Group { All, Horizontal, Vertical, Left, Top, Right, Bottom };

    // The four paddings after fallback, used as a snapshot to compare against.
    struct Sides {
        qreal left;
        qreal top;
        qreal right;
        qreal bottom;
    };

    explicit PaddingPrivate(Padding *item)
        : q(item)
    {
    }

    // Goes through the public getters, so the fallback rules stay in one place.
    Sides sides() const
    {
        return {q->leftPadding(), q->topPadding(), q->rightPadding(), q->bottomPadding()};
    }

    void emitChanges(const Sides &before, Group group);
    // Stores value in slot unless it already holds it; emits by the rule.
    void setExplicit(std::optional<qreal> &slot, qreal value, Group group);
    // Empties slot so that the next level applies again; does nothing if it is already empty.
    void resetExplicit(std::optional<qreal> &slot, Group group);
    void disconnectContent();

    // Back pointer to the item that owns this object, so it stays valid for the object's whole
    // life.
    Padding *q;
    QPointer<QQuickItem> contentItem;
    // The last fallback, and so a plain number: it has no unset state.
    qreal padding = 0.0;
    // An empty optional means "not set, use the next level", which differs from an explicit 0.
    // With padding 8, horizontal 12 and left 4, the sides are left 4, right 12, top 8 and bottom
    // 8.
    std::optional<qreal> horizontalPadding;
    std::optional<qreal> verticalPadding;
    std::optional<qreal> leftPadding;
    std::optional<qreal> topPadding;
    std::optional<qreal> rightPadding;
    std::optional<qreal> bottomPadding;
};

// Call it after the new value is stored, with the sides taken before. The group limits which
// padding signals may go out, and the comparison decides which of them do. If padding goes from 8
// to 10 while left is fixed at 4, left stays quiet, and right, top, bottom, both combined paddings
// and both available sizes are announced.
void PaddingPrivate::emitChanges(const Sides &before, Group group)
{
    const Sides after = sides();
    const bool leftChanged = !Fuzzy::equal(before.left, after.left);
    const bool topChanged = !Fuzzy::equal(before.top, after.top);
    const bool rightChanged = !Fuzzy::equal(before.right, after.right);
    const bool bottomChanged = !Fuzzy::equal(before.bottom, after.bottom);
    const bool horizontal = group == Group::All || group == Group::Horizontal;
    const bool vertical = group == Group::All || group == Group::Vertical;

    if ((horizontal || group == Group::Left) && leftChanged) {
        Q_EMIT q->leftPaddingChanged();
    }
    if ((vertical || group == Group::Top) && topChanged) {
        Q_EMIT q->topPaddingChanged();
    }
    if ((horizontal || group == Group::Right) && rightChanged) {
        Q_EMIT q->rightPaddingChanged();
    }
    if ((vertical || group == Group::Bottom) && bottomChanged) {
        Q_EMIT q->bottomPaddingChanged();
    }
    // The combined signals follow the resolved sides, not the stored value.
    if (horizontal && (leftChanged || rightChanged)) {
        Q_EMIT q->horizontalPaddingChanged();
    }
    if (vertical && (topChanged || bottomChanged)) {
        Q_EMIT q->verticalPaddingChanged();
    }
    // The available width depends only on the sum of both sides, here 4 + 8 = 12 before and 4 + 10
    // = 14 after.
    if (!Fuzzy::equal(before.left + before.right, after.left + after.right)) {
        Q_EMIT q->availableWidthChanged();
    }
    if (!Fuzzy::equal(before.top + before.bottom, after.top + after.bottom)) {
        Q_EMIT q->availableHeightChanged();
    }
    q->polish();
}

void PaddingPrivate::setExplicit(std::optional<qreal> &slot, qreal value, Group group)
{
    // An empty slot is filled even if value equals the inherited one: the side then stops
    // following the outer level, though no padding signal is due now.
    if (slot && Fuzzy::equal(*slot, value)) {
        return;
    }
    // Must be taken before the slot changes, or both snapshots would be equal and no change would
    // be seen.
    const Sides before = sides();
    slot = value;
    emitChanges(before, group);
}

void PaddingPrivate::resetExplicit(std::optional<qreal> &slot, Group group)
{
    if (!slot) {
        return;
    }
    // Dropping a left of 4 over a horizontal 12 turns the left side into 12, which is announced
    // like any other change.
    const Sides before = sides();
    slot.reset();
    emitChanges(before, group);
}

void PaddingPrivate::disconnectContent()
{
    // Removes every connection from the content to q, the lambda on destroyed included, since q is
    // its context object.
    if (contentItem) {
        contentItem->disconnect(q);
    }
}

Padding::Padding(QQuickItem *parent)
    : QQuickItem(parent)
    , d(std::make_unique<PaddingPrivate>(this))
{
}

Padding::~Padding()
{
    // Otherwise signals from the content during the base class's teardown could reach an item that
    // is already partly destroyed.
    d->disconnectContent();
}

QQuickItem *Padding::contentItem() const
{
    return d->contentItem;
}

void Padding::setContentItem(QQuickItem *item)
{
    if (d->contentItem == item) {
        return;
    }
    if (d->contentItem) {
        // Disconnected first, so that signals caused by the unparenting do not come back here.
        d->disconnectContent();
        d->contentItem->setParentItem(nullptr);
    }
    d->contentItem = item;
    if (item) {
        item->setParentItem(this);
        connect(item, &QQuickItem::implicitWidthChanged, this, &QQuickItem::polish);
        connect(item, &QQuickItem::implicitHeightChanged, this, &QQuickItem::polish);
        connect(item, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
        connect(item, &QQuickItem::implicitWidthChanged, this, &Padding::implicitContentWidthChanged);
        connect(item, &QQuickItem::implicitHeightChanged, this, &Padding::implicitContentHeightChanged);
        // Without its content the padding item shrinks to its paddings.
        connect(item, &QObject::destroyed, this, [this]() {
            polish();
            Q_EMIT implicitContentWidthChanged();
            Q_EMIT implicitContentHeightChanged();
        });
    }
    // Also runs for a null item, where the implicit content size drops to 0.
    polish();
    Q_EMIT contentItemChanged();
    Q_EMIT implicitContentWidthChanged();
    Q_EMIT implicitContentHeightChanged();
}

qreal Padding::padding() const
{
    return d->padding;
}

void Padding::setPadding(qreal padding)
{
    if (Fuzzy::equal(padding, d->padding)) {
        return;
    }
    const PaddingPrivate::Sides before = d->sides();
    d->padding = padding;
    Q_EMIT paddingChanged();
    d->emitChanges(before, PaddingPrivate::Group::All);
}

void Padding::resetPadding()
{
    // The general padding has no outer level to fall back to, so its reset value is 0.
    setPadding(0.0);
}

qreal Padding::horizontalPadding() const
{
    return d->horizontalPadding.value_or(d->padding);
}

void Padding::setHorizontalPadding(qreal padding)
{
    d->setExplicit(d->horizontalPadding, padding, PaddingPrivate::Group::Horizontal);
}

void Padding::resetHorizontalPadding()
{
    d->resetExplicit(d->horizontalPadding, PaddingPrivate::Group::Horizontal);
}

qreal Padding::verticalPadding() const
{
    return d->verticalPadding.value_or(d->padding);
}

void Padding::setVerticalPadding(qreal padding)
{
    d->setExplicit(d->verticalPadding, padding, PaddingPrivate::Group::Vertical);
}

void Padding::resetVerticalPadding()
{
    d->resetExplicit(d->verticalPadding, PaddingPrivate::Group::Vertical);
}

qreal Padding::leftPadding() const
{
    // Falls back through horizontalPadding(), which itself falls back to the general padding.
    return d->leftPadding.value_or(horizontalPadding());
}

void Padding::setLeftPadding(qreal padding)
{
    d->setExplicit(d->leftPadding, padding, PaddingPrivate::Group::Left);
}

void Padding::resetLeftPadding()
{
    d->resetExplicit(d->leftPadding, PaddingPrivate::Group::Left);
}

qreal Padding::topPadding() const
{
    return d->topPadding.value_or(verticalPadding());
}

void Padding::setTopPadding(qreal padding)
{
    d->setExplicit(d->topPadding, padding, PaddingPrivate::Group::Top);
}

void Padding::resetTopPadding()
{
    d->resetExplicit(d->topPadding, PaddingPrivate::Group::Top);
}

qreal Padding::rightPadding() const
{
    return d->rightPadding.value_or(horizontalPadding());
}

void Padding::setRightPadding(qreal padding)
{
    d->setExplicit(d->rightPadding, padding, PaddingPrivate::Group::Right);
}

void Padding::resetRightPadding()
{
    d->resetExplicit(d->rightPadding, PaddingPrivate::Group::Right);
}

qreal Padding::bottomPadding() const
{
    return d->bottomPadding.value_or(verticalPadding());
}

void Padding::setBottomPadding(qreal padding)
{
    d->setExplicit(d->bottomPadding, padding, PaddingPrivate::Group::Bottom);
}

void Padding::resetBottomPadding()
{
    d->resetExplicit(d->bottomPadding, PaddingPrivate::Group::Bottom);
}

qreal Padding::availableWidth() const
{
    return width() - leftPadding() - rightPadding();
}

qreal Padding::availableHeight() const
{
    return height() - topPadding() - bottomPadding();
}

qreal Padding::implicitContentWidth() const
{
    // The pointer clears itself when the content is destroyed, so this gives 0 from then on.
    return d->contentItem ? d->contentItem->implicitWidth() : 0.0;
}

qreal Padding::implicitContentHeight() const
{
    return d->contentItem ? d->contentItem->implicitHeight() : 0.0;
}

void Padding::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    if (!Fuzzy::equal(newGeometry.x(), oldGeometry.x()) || !Fuzzy::equal(newGeometry.y(), oldGeometry.y())
        || !Fuzzy::equal(newGeometry.width(), oldGeometry.width()) || !Fuzzy::equal(newGeometry.height(), oldGeometry.height())) {
        // Both sizes are computed from width() and height() on demand, so bindings learn of a
        // resize only through these signals.
        Q_EMIT availableWidthChanged();
        Q_EMIT availableHeightChanged();
        polish();
    }
    QQuickItem::geometryChange(newGeometry, oldGeometry);
}

void Padding::componentComplete()
{
    QQuickItem::componentComplete();
    // Called directly, so that the content has its place and size on completion instead of at the
    // first polish.
    updatePolish();
}

void Padding::updatePolish()
{
    // Comes before the content is sized: without an explicit size the item takes its new implicit
    // size here, and the available size below already reflects it. Content of 100x20 with left 4
    // and the other sides 8 gives 112x36, and the content is placed at (4, 8) with 100x20. With an
    // explicit width of 200 the content becomes 188 wide.
    setImplicitSize(implicitContentWidth() + leftPadding() + rightPadding(), implicitContentHeight() + topPadding() + bottomPadding());
    if (d->contentItem) {
        d->contentItem->setPosition(QPointF(leftPadding(), topPadding()));
        d->contentItem->setSize(QSizeF(availableWidth(), availableHeight()));
    }
}
