/*
 * Loads QML pages by URL and hands them out in one of two modes. With caching on, a single item is
 * kept for each URL in two maps that mirror each other, and its component is dropped. With caching
 * off, the component is kept instead, and each load creates a new item that belongs to the script
 * engine. A load resolves the URL, looks for a cached page, then for a component, creates the
 * item, passes it to keepPage() and records it as last loaded. A component that is still loading
 * continues in finishAsyncLoad() once its status changes.
 */
#include "pagepool_p.h"

#include "torvanelogging_p.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>

PagePool::PagePool(QObject *parent)
    : QObject(parent)
{
}

PagePool::~PagePool()
{
    // The kept components have no other owner.
    for (QQmlComponent *component : std::as_const(m_componentForUrl)) {
        component->deleteLater();
    }
    // A cached page has native ownership: one that nothing shows nor owns
    // would outlive the pool forever. It goes now, not later, since the pool
    // may go with the engine, after which no deferred deletion runs. Pages
    // the application placed stay, handed over as clear() hands them.
    const QList<QQuickItem *> pages = m_itemForUrl.values();
    m_itemForUrl.clear();
    m_urlForItem.clear();
    for (QQuickItem *item : pages) {
        disconnect(item, &QObject::destroyed, this, nullptr);
        // Either kind of parent, visual or QObject, means that something outside the pool holds
        // the page.
        if (!item->parentItem() && !item->parent()) {
            delete item;
        } else {
            releaseShownPage(item);
        }
    }
}

QUrl PagePool::lastLoadedUrl() const
{
    return m_lastLoadedUrl;
}

QQuickItem *PagePool::lastLoadedItem() const
{
    return m_lastLoadedItem;
}

QList<QQuickItem *> PagePool::items() const
{
    return m_itemForUrl.values();
}

QList<QUrl> PagePool::urls() const
{
    return m_itemForUrl.keys();
}

bool PagePool::cachePages() const
{
    return m_cachePages;
}

void PagePool::setCachePages(bool cache)
{
    if (cache == m_cachePages) {
        return;
    }
    if (cache) {
        // Drops the components kept by the uncached mode. The signals of clear() go out while
        // cachePages() still returns the old value. Turning caching off clears nothing: pages
        // already cached stay listed and are still handed out by later loads.
        clear();
    }
    m_cachePages = cache;
    Q_EMIT cachePagesChanged();
}

QQuickItem *PagePool::loadPage(const QString &url, QJSValue callback)
{
    return loadPageWithProperties(url, QVariantMap(), callback);
}

QQuickItem *PagePool::loadPage(const QString &url)
{
    // An undefined callback is not callable, so the page comes back as the return value.
    return loadPageWithProperties(url, QVariantMap(), QJSValue());
}

QQuickItem *PagePool::loadPageWithProperties(const QString &url, const QVariantMap &properties)
{
    return loadPageWithProperties(url, properties, QJSValue());
}

// Returns the page only if it is available at once and no callable callback was given. With a
// callback the result is null even on success, so null alone does not mean failure.
QQuickItem *PagePool::loadPageWithProperties(const QString &url, const QVariantMap &properties, QJSValue callback)
{
    QQmlEngine *engine = qmlEngine(this);
    if (!engine) {
        qCWarning(lcTorvane) << "PagePool cannot load" << url << "without a QML engine";
        return nullptr;
    }

    // The maps are keyed by resolved URLs, so this has to come before any lookup.
    const QUrl actualUrl = resolvedUrl(url);

    // A cached page is returned as it is; the properties passed with this call are not applied to
    // it.
    if (QQuickItem *cached = m_itemForUrl.value(actualUrl)) {
        m_lastLoadedUrl = actualUrl;
        m_lastLoadedItem = cached;
        if (callback.isCallable()) {
            callback.call({wrap(cached)});
            Q_EMIT lastLoadedUrlChanged();
            Q_EMIT lastLoadedItemChanged();
            return nullptr;
        }
        Q_EMIT lastLoadedUrlChanged();
        Q_EMIT lastLoadedItemChanged();
        return cached;
    }

    QQmlComponent *component = m_componentForUrl.value(actualUrl);
    // Remembers whether the map already holds the component, which decides how a failure below
    // cleans up.
    const bool kept = component != nullptr;
    if (!component) {
        // The load may finish inside the constructor, but a remote URL can still be loading
        // afterwards.
        component = new QQmlComponent(engine, actualUrl, QQmlComponent::PreferSynchronous);
    }

    if (component->isLoading()) {
        // Without a callback a page that arrives later could not be handed to the caller, so the
        // load is given up.
        if (!callback.isCallable()) {
            m_componentForUrl.remove(actualUrl);
            component->deleteLater();
            return nullptr;
        }
        // The component is the connection's context: should the pool go away
        // before the load completes, the component still gets released.
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = connect(component,
                              &QQmlComponent::statusChanged,
                              component,
                              [pool = QPointer<PagePool>(this), component, actualUrl, properties, callback, connection](QQmlComponent::Status status) {
                                  if (status == QQmlComponent::Loading) {
                                      return;
                                  }
                                  // The handle is shared because the lambda is built before
                                  // connect() returns it. Disconnecting here makes the load finish
                                  // once.
                                  QObject::disconnect(*connection);
                                  if (!pool) {
                                      component->deleteLater();
                                      return;
                                  }
                                  pool->finishAsyncLoad(component, actualUrl, properties, callback, status);
                              });
        return nullptr;
    }

    if (!component->isReady()) {
        qCWarning(lcTorvane) << component->errors();
        if (!kept) {
            component->deleteLater();
        }
        return nullptr;
    }

    QQuickItem *item = createItem(component, properties);
    if (!item) {
        // A failed creation leaves its errors on the component: a kept one
        // would fail every later load too, so it goes as well.
        if (kept) {
            m_componentForUrl.remove(actualUrl);
        }
        component->deleteLater();
        return nullptr;
    }
    // Comes before the last-loaded signals, so their slots already find a cached page listed. From
    // here on the component is no longer this method's to release.
    keepPage(component, item);

    m_lastLoadedUrl = actualUrl;
    m_lastLoadedItem = item;
    Q_EMIT lastLoadedUrlChanged();
    Q_EMIT lastLoadedItemChanged();

    if (callback.isCallable()) {
        callback.call({wrap(item)});
        return nullptr;
    }
    return item;
}

// Takes over the component and the item: the component is either scheduled for deletion or stored
// in the map, so callers must not release it after this call.
void PagePool::keepPage(QQmlComponent *component, QQuickItem *item)
{
    const QUrl url = component->url();
    if (m_cachePages) {
        if (m_componentForUrl.value(url) == component) {
            m_componentForUrl.remove(url);
        }
        component->deleteLater();
        // Keeps the garbage collector from deleting a cached page that no script refers to at the
        // moment.
        QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
        m_itemForUrl.insert(url, item);
        m_urlForItem.insert(item, url);
        // A cached page destroyed behind the pool's back must not stay listed.
        connect(item, &QObject::destroyed, this, [this, item]() {
            // The item is already being destroyed, so its pointer serves as a map key and must not
            // be dereferenced. An empty URL means the entry was removed earlier and there is
            // nothing to announce.
            const QUrl url = m_urlForItem.take(item);
            if (url.isEmpty()) {
                return;
            }
            m_itemForUrl.remove(url);
            Q_EMIT itemsChanged();
            Q_EMIT urlsChanged();
        });
        Q_EMIT itemsChanged();
        Q_EMIT urlsChanged();
    } else {
        QQmlComponent *existing = m_componentForUrl.value(url);
        if (existing && existing != component) {
            // Two loads of one URL finished side by side: keep the first.
            component->deleteLater();
        } else {
            m_componentForUrl.insert(url, component);
        }
        // The pool does not list the page in this mode, so the script engine frees it when it is
        // no longer in use.
        QQmlEngine::setObjectOwnership(item, QQmlEngine::JavaScriptOwnership);
    }
}

// Completes a load that was still running when loadPageWithProperties() returned. The caching mode
// is the one in force now, not the one at the start of the load. On failure the errors are logged
// and the callback is not called.
void PagePool::finishAsyncLoad(QQmlComponent *component, const QUrl &url, const QVariantMap &properties, QJSValue callback, QQmlComponent::Status status)
{
    if (status != QQmlComponent::Ready) {
        qCWarning(lcTorvane) << component->errors();
        if (m_componentForUrl.value(url) == component) {
            m_componentForUrl.remove(url);
        }
        component->deleteLater();
        return;
    }

    // Another load of the same URL may have cached a page meanwhile: hand
    // that one out rather than listing two pages under one URL.
    if (m_cachePages && m_itemForUrl.contains(component->url())) {
        component->deleteLater();
        // Goes back through the cache lookup, which records the page as last loaded and calls the
        // callback; the properties stay unused.
        loadPageWithProperties(url.toString(), properties, callback);
        return;
    }

    QQuickItem *item = createItem(component, properties);
    if (!item) {
        if (m_componentForUrl.value(url) == component) {
            m_componentForUrl.remove(url);
        }
        component->deleteLater();
        return;
    }
    // Pages loaded this way are owned and recorded exactly as those loaded
    // synchronously in the same mode.
    keepPage(component, item);

    m_lastLoadedUrl = url;
    m_lastLoadedItem = item;
    Q_EMIT lastLoadedUrlChanged();
    Q_EMIT lastLoadedItemChanged();

    // Known to be callable: the connection is made only after that check.
    callback.call({wrap(item)});
}

// Returns null after logging the reason and discarding any object that was made. The component is
// left for the caller to release.
QQuickItem *PagePool::createItem(QQmlComponent *component, const QVariantMap &properties)
{
    // The pool's own context is used, so a page can see the names visible where the pool is
    // declared. The properties are set before creation completes, which lets them fill required
    // properties.
    QObject *object = component->createWithInitialProperties(properties, qmlContext(this));
    if (!object || component->isError()) {
        qCWarning(lcTorvane) << component->errors();
        if (object) {
            object->deleteLater();
        }
        return nullptr;
    }
    auto item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        qCWarning(lcTorvane) << "Storing Non-QQuickItem in PagePool not supported";
        object->deleteLater();
        return nullptr;
    }
    return item;
}

QJSValue PagePool::wrap(QQuickItem *item) const
{
    QQmlEngine *engine = qmlEngine(this);
    // newQObject() gives an object to the script engine unless its ownership was set explicitly,
    // so keepPage() must run before a page is wrapped.
    return engine ? engine->newQObject(item) : QJSValue();
}

QUrl PagePool::urlForPage(QQuickItem *item) const
{
    // An item the pool does not list, such as a page loaded with caching off, gives an empty URL.
    return m_urlForItem.value(item);
}

QQuickItem *PagePool::pageForUrl(const QUrl &url) const
{
    return m_itemForUrl.value(resolvedUrl(url.toString()), nullptr);
}

static QQuickItem *itemFrom(const QVariant &value)
{
    // Null for text and for objects that are not items, which is how callers tell a page from a
    // URL.
    return qobject_cast<QQuickItem *>(value.value<QObject *>());
}

static bool isText(const QVariant &value)
{
    // Keeps other values out: a number, say 5, would otherwise convert to the text "5" and be
    // looked up as a relative URL.
    return value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QUrl;
}

bool PagePool::contains(const QVariant &page) const
{
    if (QQuickItem *item = itemFrom(page)) {
        return m_urlForItem.contains(item);
    }
    if (isText(page)) {
        return m_itemForUrl.contains(resolvedUrl(page.toString()));
    }
    return false;
}

void PagePool::deletePage(const QVariant &page)
{
    if (!contains(page)) {
        return;
    }
    QQuickItem *item = itemFrom(page);
    if (!item) {
        const QString text = page.toString();
        if (text.isEmpty()) {
            return;
        }
        item = m_itemForUrl.value(resolvedUrl(text));
    }
    const QUrl url = m_urlForItem.value(item);
    if (url.isEmpty()) {
        return;
    }
    // The item lives on until the event loop deletes it, but it leaves both maps now, so loading
    // the same URL again creates a new page. Unlike in clear(), a page still shown is deleted too.
    m_itemForUrl.remove(url);
    m_urlForItem.remove(item);
    disconnect(item, &QObject::destroyed, this, nullptr);
    item->deleteLater();
    Q_EMIT itemsChanged();
    Q_EMIT urlsChanged();
}

QUrl PagePool::resolvedUrl(const QString &file) const
{
    const QUrl url(file, QUrl::TolerantMode);
    if (!url.scheme().isEmpty()) {
        return url;
    }
    // Without a context there is no declaring file to resolve against.
    const QQmlContext *context = qmlContext(this);
    // "Detail.qml" in a pool declared in ui/Main.qml becomes ui/Detail.qml, with the scheme of the
    // declaring file.
    return context ? context->resolvedUrl(url) : url;
}

bool PagePool::isLocalUrl(const QUrl &url)
{
    // A URL without a scheme counts as local, wherever it would resolve to. Whether the file
    // exists is not checked.
    return url.isLocalFile() || url.scheme().isEmpty() || url.scheme() == QLatin1String("qrc");
}

void PagePool::releaseShownPage(QQuickItem *item)
{
    QQmlEngine *engine = qmlEngine(item);
    if (!engine) {
        // With no engine there is no script reference to hold, so ownership passes at once.
        QQmlEngine::setObjectOwnership(item, QQmlEngine::JavaScriptOwnership);
        return;
    }
    // A page still shown belongs to whoever shows it: the script engine
    // takes it over only once it is no longer shown, and the reference
    // held until then lets the collector find it after that.
    auto connection = std::make_shared<QMetaObject::Connection>();
    auto reference = std::make_shared<QJSValue>(engine->newQObject(item));
    *connection = connect(item, &QQuickItem::parentChanged, item, [item, connection, reference](QQuickItem *parentItem) {
        // A move from one visual parent to another changes nothing; only losing the parent hands
        // the page over. The lambda captures no pool, so this works after the pool is gone.
        if (parentItem) {
            return;
        }
        QObject::disconnect(*connection);
        QQmlEngine::setObjectOwnership(item, QQmlEngine::JavaScriptOwnership);
        *reference = QJSValue();
    });
}

// Forgets all pages and components. Pages without a visual parent are deleted, while shown ones
// live on until they are taken down.
void PagePool::clear()
{
    for (QQmlComponent *component : std::as_const(m_componentForUrl)) {
        component->deleteLater();
    }
    m_componentForUrl.clear();

    for (QQuickItem *item : std::as_const(m_itemForUrl)) {
        disconnect(item, &QObject::destroyed, this, nullptr);
        if (!item->parentItem()) {
            item->deleteLater();
            // The deletion above is deferred, so the item is still valid here.
            QQmlEngine::setObjectOwnership(item, QQmlEngine::JavaScriptOwnership);
            continue;
        }
        releaseShownPage(item);
    }
    m_itemForUrl.clear();
    m_urlForItem.clear();

    m_lastLoadedUrl = QUrl();
    m_lastLoadedItem = nullptr;

    // Sent after everything is reset, so slots see an empty pool. They go out even if it was empty
    // before.
    Q_EMIT lastLoadedUrlChanged();
    Q_EMIT lastLoadedItemChanged();
    Q_EMIT itemsChanged();
    Q_EMIT urlsChanged();
}
