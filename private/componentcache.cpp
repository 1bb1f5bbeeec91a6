/*
 * Builds a QML component on the first request for its URL and returns the same one afterwards.
 */
#include "componentcache_p.h"

#include <QQmlComponent>
#include <QQmlEngine>

ComponentCache::ComponentCache(QQmlEngine *engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
{
}

ComponentCache *ComponentCache::create(QQmlEngine *qmlEngine, QJSEngine *jsEngine)
{
    Q_UNUSED(jsEngine)
    return new ComponentCache(qmlEngine);
}

QQmlComponent *ComponentCache::component(const QUrl &url)
{
    if (!m_engine) {
        return nullptr;
    }
    // The lookup inserts a null entry, which the reference then fills in.
    QQmlComponent *&component = m_components[url];
    if (!component) {
        // No creation context: creating from the component uses the root context.
        component = new QQmlComponent(m_engine, url, QQmlComponent::PreferSynchronous, this);
        // Stops the garbage collector deleting what m_components still points to.
        QQmlEngine::setObjectOwnership(component, QQmlEngine::CppOwnership);
    }
    return component;
}
