/*
 * Holds what a column and its view tell each other, and signals the changes. Fill width and
 * reserved space are computed from the view until a setter marks them as custom; from then on the
 * stored value counts. Setters that affect geometry emit their signal and then polish the view.
 * setView() moves the signal connections from the old view to the new one, and `reportedFill`
 * remembers the last computed fill width so that a change of count or index is signalled just
 * where it matters.
 */
#include "columnviewattached.h"

#include "columnview.h"

class ColumnViewAttachedPrivate
{
public:
    // -1 stands for no place in a row, and is set again when a column leaves its view.
    int index = -1;
    bool fillWidth = false;
    qreal reservedSpace = 0;
    QPointer<ColumnView> view;
    QPointer<QQuickItem> globalHeader;
    QPointer<QQuickItem> globalFooter;
    QPointer<QQuickItem> originalParent;
    // The following fill width last told, to signal only its changes.
    bool reportedFill = false;
    bool customFillWidth = false;
    bool customReservedSpace = false;
    bool preventStealing = false;
    bool pinned = false;
    bool inViewport = false;
    bool current = false;
    bool shouldDeleteOnRemove = true;
};

ColumnViewAttached::ColumnViewAttached(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<ColumnViewAttachedPrivate>())
{
}

ColumnViewAttached::~ColumnViewAttached() = default;

int ColumnViewAttached::index() const
{
    return d->index;
}

void ColumnViewAttached::setIndex(int index)
{
    // The following fill width is derived from the index, so a new index may
    // change it.
    const bool oldFill = fillWidth();
    const int oldIndex = d->index;
    d->index = index;
    // Refreshed before the signals, so that a later countChanged() compares with the value just
    // told and does not signal it twice.
    d->reportedFill = fillWidth();
    if (!d->customFillWidth && d->view && d->reportedFill != oldFill) {
        Q_EMIT fillWidthChanged();
    }
    if (index != oldIndex) {
        Q_EMIT indexChanged();
    }
}

bool ColumnViewAttached::fillWidth() const
{
    if (d->customFillWidth) {
        return d->fillWidth;
    }
    // The last column fills: with a count of 3, index 2 gives 2 + 1 == 3. Appending a fourth
    // column makes this false without any change to the index.
    return d->view && d->view->count() == d->index + 1;
}

void ColumnViewAttached::setFillWidth(bool fill)
{
    const bool old = fillWidth();
    // Set even when the value stays the same: writing true to a last column that fills already
    // pins it to true, so it keeps filling when another column follows.
    d->customFillWidth = true;
    d->fillWidth = fill;
    if (old != fill) {
        Q_EMIT fillWidthChanged();
        polishView();
    }
}

qreal ColumnViewAttached::reservedSpace() const
{
    if (d->customReservedSpace) {
        return d->reservedSpace;
    }
    // Without a custom value one column width is left free, enough for one neighbour beside a
    // filling column.
    return d->view ? d->view->columnWidth() : 0.0;
}

void ColumnViewAttached::setReservedSpace(qreal space)
{
    const qreal old = reservedSpace();
    d->customReservedSpace = true;
    d->reservedSpace = space;
    if (!qFuzzyCompare(old, space)) {
        Q_EMIT reservedSpaceChanged();
        polishView();
    }
}

bool ColumnViewAttached::preventStealing() const
{
    return d->preventStealing;
}

void ColumnViewAttached::setPreventStealing(bool prevent)
{
    if (d->preventStealing == prevent) {
        return;
    }
    d->preventStealing = prevent;
    Q_EMIT preventStealingChanged();
}

bool ColumnViewAttached::isPinned() const
{
    return d->pinned;
}

void ColumnViewAttached::setPinned(bool pinned)
{
    if (d->pinned == pinned) {
        return;
    }
    d->pinned = pinned;
    // The signal goes first: ContentItem answers it by forcing a full pass, and the polish then
    // brings that pass about.
    Q_EMIT pinnedChanged();
    polishView();
}

ColumnView *ColumnViewAttached::view() const
{
    return d->view;
}

void ColumnViewAttached::setView(ColumnView *view)
{
    if (d->view == view) {
        return;
    }
    // Both defaults depend on the view, so they are read before the switch and compared
    // afterwards. Custom values compare equal and cause no signal.
    const bool oldFill = fillWidth();
    const qreal oldSpace = reservedSpace();
    if (d->view) {
        // Without this the old view's count and column width would go on triggering signals here.
        disconnect(d->view, nullptr, this, nullptr);
    }
    d->view = view;
    if (view) {
        // Only the columns that stop or start being the last one change:
        // telling every column of every push would cost each push the
        // whole row.
        connect(view, &ColumnView::countChanged, this, [this]() {
            if (!d->customFillWidth && fillWidth() != d->reportedFill) {
                d->reportedFill = !d->reportedFill;
                Q_EMIT fillWidthChanged();
            }
        });
        connect(view, &ColumnView::columnWidthChanged, this, [this]() {
            if (!d->customReservedSpace) {
                Q_EMIT reservedSpaceChanged();
            }
        });
    }
    Q_EMIT viewChanged();
    d->reportedFill = fillWidth();
    if (d->reportedFill != oldFill) {
        Q_EMIT fillWidthChanged();
    }
    if (reservedSpace() != oldSpace) {
        Q_EMIT reservedSpaceChanged();
    }
}

bool ColumnViewAttached::inViewport() const
{
    return d->inViewport;
}

void ColumnViewAttached::setInViewport(bool inViewport)
{
    if (d->inViewport == inViewport) {
        return;
    }
    d->inViewport = inViewport;
    Q_EMIT inViewportChanged();
}

bool ColumnViewAttached::isCurrent() const
{
    return d->current;
}

void ColumnViewAttached::setCurrent(bool current)
{
    if (d->current == current) {
        return;
    }
    d->current = current;
    Q_EMIT currentChanged();
}

QQuickItem *ColumnViewAttached::globalHeader() const
{
    return d->globalHeader;
}

void ColumnViewAttached::setGlobalHeader(QQuickItem *header)
{
    QQuickItem *old = d->globalHeader;
    if (old == header) {
        return;
    }
    if (old) {
        disconnect(old, nullptr, this, nullptr);
    }
    d->globalHeader = header;
    if (header) {
        // The QPointer is already null when destroyed() arrives, which is why the lambda captures
        // the raw pointer. Receivers get it as the old header and must not use it as a live item.
        connect(header, &QObject::destroyed, this, [this, header]() {
            Q_EMIT globalHeaderChanged(header, nullptr);
        });
    }
    Q_EMIT globalHeaderChanged(old, header);
}

QQuickItem *ColumnViewAttached::globalFooter() const
{
    return d->globalFooter;
}

void ColumnViewAttached::setGlobalFooter(QQuickItem *footer)
{
    QQuickItem *old = d->globalFooter;
    if (old == footer) {
        return;
    }
    if (old) {
        disconnect(old, nullptr, this, nullptr);
    }
    d->globalFooter = footer;
    if (footer) {
        connect(footer, &QObject::destroyed, this, [this, footer]() {
            Q_EMIT globalFooterChanged(footer, nullptr);
        });
    }
    Q_EMIT globalFooterChanged(old, footer);
}

QQuickItem *ColumnViewAttached::originalParent() const
{
    return d->originalParent;
}

void ColumnViewAttached::setOriginalParent(QQuickItem *parent)
{
    d->originalParent = parent;
}

bool ColumnViewAttached::shouldDeleteOnRemove() const
{
    return d->shouldDeleteOnRemove;
}

void ColumnViewAttached::setShouldDeleteOnRemove(bool deleteOnRemove)
{
    d->shouldDeleteOnRemove = deleteOnRemove;
}

void ColumnViewAttached::polishView()
{
    // Before a view is set there is nothing to lay out; the value is read when the column is
    // placed.
    if (d->view) {
        d->view->polish();
    }
}
