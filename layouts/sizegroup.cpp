#include "sizegroup.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>

SizeGroup::SizeGroup(QObject *parent)
    : QObject(parent)
{
}

SizeGroup::~SizeGroup() = default;

SizeGroup::Mode SizeGroup::mode() const
{
    return m_mode;
}

void SizeGroup::setMode(Mode mode)
{
    if (mode == m_mode) {
        return;
    }
    m_mode = mode;
    Q_EMIT modeChanged();
}

QQmlListProperty<QQuickItem> SizeGroup::items()
{
    return QQmlListProperty<QQuickItem>(this, nullptr, &SizeGroup::appendItem, &SizeGroup::itemCount, &SizeGroup::itemAt, &SizeGroup::clearItems);
}

void SizeGroup::appendItem(QQmlListProperty<QQuickItem> *list, QQuickItem *item)
{
    auto group = static_cast<SizeGroup *>(list->object);
    group->m_items.append(item);
    if (item) {
        QList<QMetaObject::Connection> &connections = group->m_connections[item];
        connections.append(connect(item, &QQuickItem::implicitWidthChanged, group, [group]() {
            group->adjust(Width);
        }));
        connections.append(connect(item, &QQuickItem::implicitHeightChanged, group, [group]() {
            group->adjust(Height);
        }));
    }
    group->adjust(group->m_mode);
}

qsizetype SizeGroup::itemCount(QQmlListProperty<QQuickItem> *list)
{
    return static_cast<SizeGroup *>(list->object)->m_items.size();
}

QQuickItem *SizeGroup::itemAt(QQmlListProperty<QQuickItem> *list, qsizetype index)
{
    return static_cast<SizeGroup *>(list->object)->m_items.value(index);
}

void SizeGroup::clearItems(QQmlListProperty<QQuickItem> *list)
{
    auto group = static_cast<SizeGroup *>(list->object);
    for (const QList<QMetaObject::Connection> &connections : std::as_const(group->m_connections)) {
        for (const QMetaObject::Connection &connection : connections) {
            disconnect(connection);
        }
    }
    group->m_connections.clear();
    group->m_items.clear();
}

void SizeGroup::relayout()
{
    adjust(Both);
}

void SizeGroup::classBegin()
{
}

void SizeGroup::componentComplete()
{
    adjust(Both);
}

void SizeGroup::adjust(Mode dimension)
{
    if ((dimension == Height && m_mode == Width) || (dimension == Width && m_mode == Height)) {
        return;
    }
    if (m_items.isEmpty()) {
        return;
    }

    const bool widths = m_mode == Width || m_mode == Both;
    const bool heights = m_mode == Height || m_mode == Both;
    if (!widths && !heights) {
        return;
    }

    qreal maxWidth = 0.0;
    qreal maxHeight = 0.0;
    for (const QPointer<QQuickItem> &item : std::as_const(m_items)) {
        if (!item) {
            continue;
        }
        maxWidth = std::max(maxWidth, item->implicitWidth());
        maxHeight = std::max(maxHeight, item->implicitHeight());
    }

    for (const QPointer<QQuickItem> &item : std::as_const(m_items)) {
        if (!item) {
            continue;
        }
        QQmlContext *context = qmlContext(item);
        if (!qmlEngine(item) || !context) {
            continue;
        }
        // Resolved in the item's own context, where "Layout" is the attached
        // type of Qt Quick Layouts when that context imports them.
        if (widths) {
            QQmlProperty(item, QStringLiteral("Layout.preferredWidth"), context).write(maxWidth);
        }
        if (heights) {
            QQmlProperty(item, QStringLiteral("Layout.preferredHeight"), context).write(maxHeight);
        }
    }
}
