#include "scenepositionattached_p.h"

#include <QQuickItem>

ScenePositionAttached::ScenePositionAttached(QObject *parent)
    : QObject(parent)
    , m_item(qobject_cast<QQuickItem *>(parent))
{
    if (m_item) {
        connectAncestors(m_item);
    }
}

ScenePositionAttached::~ScenePositionAttached()
{
    for (const Ancestor &ancestor : std::as_const(m_ancestors)) {
        for (const QMetaObject::Connection &connection : ancestor.connections) {
            disconnect(connection);
        }
    }
}

double ScenePositionAttached::x() const
{
    double result = 0;
    for (const QQuickItem *item = m_item; item; item = item->parentItem()) {
        result += item->x();
    }
    return result;
}

double ScenePositionAttached::y() const
{
    double result = 0;
    for (const QQuickItem *item = m_item; item; item = item->parentItem()) {
        result += item->y();
    }
    return result;
}

void ScenePositionAttached::connectAncestors(QQuickItem *from)
{
    for (QQuickItem *item = from; item; item = item->parentItem()) {
        Ancestor ancestor;
        ancestor.item = item;
        ancestor.connections = {
            connect(item, &QQuickItem::xChanged, this, &ScenePositionAttached::xChanged),
            connect(item, &QQuickItem::yChanged, this, &ScenePositionAttached::yChanged),
            connect(item, &QQuickItem::parentChanged, this, [this, item]() {
                relinkFrom(item);
            }),
        };
        m_ancestors.append(ancestor);
    }
}

void ScenePositionAttached::relinkFrom(QQuickItem *ancestor)
{
    // Drop the chain from the root down to the re-parented item. Connections
    // are released through their handles, so an entry whose item has gone
    // (and whose connections went with it) is dropped just the same.
    bool found = false;
    while (!m_ancestors.isEmpty() && !found) {
        const Ancestor last = m_ancestors.takeLast();
        for (const QMetaObject::Connection &connection : last.connections) {
            disconnect(connection);
        }
        found = last.item == ancestor;
    }
    // The sender is always in the chain; if the chain was out of step anyway,
    // rebuild it whole rather than from the middle.
    connectAncestors(found ? ancestor : m_item.data());
    Q_EMIT xChanged();
    Q_EMIT yChanged();
}

ScenePositionAttached *ScenePositionAttached::qmlAttachedProperties(QObject *object)
{
    return new ScenePositionAttached(object);
}
