#include "scenepositionattached_p.h"

#include <QMetaMethod>
#include <QQuickItem>

ScenePositionAttached::ScenePositionAttached(QObject *parent)
    : QObject(parent)
    , m_item(qobject_cast<QQuickItem *>(parent))
{
}

ScenePositionAttached::~ScenePositionAttached()
{
    disconnectAncestors();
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

bool ScenePositionAttached::isPositionSignal(const QMetaMethod &signal)
{
    return signal == QMetaMethod::fromSignal(&ScenePositionAttached::xChanged)
        || signal == QMetaMethod::fromSignal(&ScenePositionAttached::yChanged);
}

// The values are sums taken when read, so the chain can be linked at the
// first listener and dropped after the last without a reader seeing a
// difference. QML bindings count as listeners: they connect and disconnect
// through these calls as well.
void ScenePositionAttached::connectNotify(const QMetaMethod &signal)
{
    if (!m_linked && m_item && isPositionSignal(signal)) {
        m_linked = true;
        connectAncestors(m_item);
    }
}

void ScenePositionAttached::disconnectNotify(const QMetaMethod &signal)
{
    // An invalid signal stands for a disconnection of every signal at once.
    // Qt may still hold its connection lock here, so the listeners are
    // counted afterwards, once for any number of disconnections.
    if (!m_linked || m_unlinkPending || (signal.isValid() && !isPositionSignal(signal))) {
        return;
    }
    m_unlinkPending = true;
    QMetaObject::invokeMethod(this, &ScenePositionAttached::unlinkUnlessListened, Qt::QueuedConnection);
}

void ScenePositionAttached::unlinkUnlessListened()
{
    m_unlinkPending = false;
    // receivers() counts QML bindings too.
    if (m_linked && receivers(SIGNAL(xChanged())) == 0 && receivers(SIGNAL(yChanged())) == 0) {
        m_linked = false;
        disconnectAncestors();
    }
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

void ScenePositionAttached::disconnectAncestors()
{
    for (const Ancestor &ancestor : std::as_const(m_ancestors)) {
        for (const QMetaObject::Connection &connection : ancestor.connections) {
            disconnect(connection);
        }
    }
    m_ancestors.clear();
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
