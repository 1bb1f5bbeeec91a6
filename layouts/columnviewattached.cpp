#include "columnviewattached.h"

#include "columnview.h"

ColumnViewAttached::ColumnViewAttached(QObject *parent)
    : QObject(parent)
{
}

ColumnViewAttached::~ColumnViewAttached() = default;

int ColumnViewAttached::index() const
{
    return m_index;
}

void ColumnViewAttached::setIndex(int index)
{
    // The following fill width is derived from the index, so a new index may
    // change it.
    const bool oldFill = fillWidth();
    const int oldIndex = m_index;
    m_index = index;
    m_reportedFill = fillWidth();
    if (!m_customFillWidth && m_view && m_reportedFill != oldFill) {
        Q_EMIT fillWidthChanged();
    }
    if (index != oldIndex) {
        Q_EMIT indexChanged();
    }
}

bool ColumnViewAttached::fillWidth() const
{
    if (m_customFillWidth) {
        return m_fillWidth;
    }
    return m_view && m_view->count() == m_index + 1;
}

void ColumnViewAttached::setFillWidth(bool fill)
{
    const bool old = fillWidth();
    m_customFillWidth = true;
    m_fillWidth = fill;
    if (old != fill) {
        Q_EMIT fillWidthChanged();
        polishView();
    }
}

qreal ColumnViewAttached::reservedSpace() const
{
    if (m_customReservedSpace) {
        return m_reservedSpace;
    }
    return m_view ? m_view->columnWidth() : 0.0;
}

void ColumnViewAttached::setReservedSpace(qreal space)
{
    const qreal old = reservedSpace();
    m_customReservedSpace = true;
    m_reservedSpace = space;
    if (!qFuzzyCompare(old, space)) {
        Q_EMIT reservedSpaceChanged();
        polishView();
    }
}

bool ColumnViewAttached::preventStealing() const
{
    return m_preventStealing;
}

void ColumnViewAttached::setPreventStealing(bool prevent)
{
    if (m_preventStealing == prevent) {
        return;
    }
    m_preventStealing = prevent;
    Q_EMIT preventStealingChanged();
}

bool ColumnViewAttached::isPinned() const
{
    return m_pinned;
}

void ColumnViewAttached::setPinned(bool pinned)
{
    if (m_pinned == pinned) {
        return;
    }
    m_pinned = pinned;
    Q_EMIT pinnedChanged();
    polishView();
}

ColumnView *ColumnViewAttached::view() const
{
    return m_view;
}

void ColumnViewAttached::setView(ColumnView *view)
{
    if (m_view == view) {
        return;
    }
    const bool oldFill = fillWidth();
    const qreal oldSpace = reservedSpace();
    if (m_view) {
        disconnect(m_view, nullptr, this, nullptr);
    }
    m_view = view;
    if (view) {
        // Only the columns that stop or start being the last one change:
        // telling every column of every push would cost each push the
        // whole row.
        connect(view, &ColumnView::countChanged, this, [this]() {
            if (!m_customFillWidth && fillWidth() != m_reportedFill) {
                m_reportedFill = !m_reportedFill;
                Q_EMIT fillWidthChanged();
            }
        });
        connect(view, &ColumnView::columnWidthChanged, this, [this]() {
            if (!m_customReservedSpace) {
                Q_EMIT reservedSpaceChanged();
            }
        });
    }
    Q_EMIT viewChanged();
    m_reportedFill = fillWidth();
    if (m_reportedFill != oldFill) {
        Q_EMIT fillWidthChanged();
    }
    if (reservedSpace() != oldSpace) {
        Q_EMIT reservedSpaceChanged();
    }
}

bool ColumnViewAttached::inViewport() const
{
    return m_inViewport;
}

void ColumnViewAttached::setInViewport(bool inViewport)
{
    if (m_inViewport == inViewport) {
        return;
    }
    m_inViewport = inViewport;
    Q_EMIT inViewportChanged();
}

bool ColumnViewAttached::isCurrent() const
{
    return m_current;
}

void ColumnViewAttached::setCurrent(bool current)
{
    if (m_current == current) {
        return;
    }
    m_current = current;
    Q_EMIT currentChanged();
}

QQuickItem *ColumnViewAttached::globalHeader() const
{
    return m_globalHeader;
}

void ColumnViewAttached::setGlobalHeader(QQuickItem *header)
{
    QQuickItem *old = m_globalHeader;
    if (old == header) {
        return;
    }
    if (old) {
        disconnect(old, nullptr, this, nullptr);
    }
    m_globalHeader = header;
    if (header) {
        connect(header, &QObject::destroyed, this, [this, header]() {
            Q_EMIT globalHeaderChanged(header, nullptr);
        });
    }
    Q_EMIT globalHeaderChanged(old, header);
}

QQuickItem *ColumnViewAttached::globalFooter() const
{
    return m_globalFooter;
}

void ColumnViewAttached::setGlobalFooter(QQuickItem *footer)
{
    QQuickItem *old = m_globalFooter;
    if (old == footer) {
        return;
    }
    if (old) {
        disconnect(old, nullptr, this, nullptr);
    }
    m_globalFooter = footer;
    if (footer) {
        connect(footer, &QObject::destroyed, this, [this, footer]() {
            Q_EMIT globalFooterChanged(footer, nullptr);
        });
    }
    Q_EMIT globalFooterChanged(old, footer);
}

QQuickItem *ColumnViewAttached::originalParent() const
{
    return m_originalParent;
}

void ColumnViewAttached::setOriginalParent(QQuickItem *parent)
{
    m_originalParent = parent;
}

bool ColumnViewAttached::shouldDeleteOnRemove() const
{
    return m_shouldDeleteOnRemove;
}

void ColumnViewAttached::setShouldDeleteOnRemove(bool deleteOnRemove)
{
    m_shouldDeleteOnRemove = deleteOnRemove;
}

void ColumnViewAttached::polishView()
{
    if (m_view) {
        m_view->polish();
    }
}
