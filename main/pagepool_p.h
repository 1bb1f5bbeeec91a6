#pragma once

#include "torvane_export.h"

#include <QHash>
#include <QJSValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqml.h>

class QQmlEngine;

/*!
 * `PagePool` creates pages from QML files named by URL and, while `cachePages`
 * is true, keeps one page per URL so that showing a page again reuses it.
 *
 * Pages are created through components of the pool's own engine, in the pool's
 * QML context; relative names resolve against the file that declared the pool.
 */
class TORVANE_AUTOTEST_EXPORT PagePool : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QUrl lastLoadedUrl READ lastLoadedUrl NOTIFY lastLoadedUrlChanged FINAL)
    Q_PROPERTY(QQuickItem *lastLoadedItem READ lastLoadedItem NOTIFY lastLoadedItemChanged FINAL)
    Q_PROPERTY(QList<QQuickItem *> items READ items NOTIFY itemsChanged FINAL)
    Q_PROPERTY(QList<QUrl> urls READ urls NOTIFY urlsChanged FINAL)
    Q_PROPERTY(bool cachePages READ cachePages WRITE setCachePages NOTIFY cachePagesChanged FINAL)

public:
    explicit PagePool(QObject *parent = nullptr);
    ~PagePool() override;

    QUrl lastLoadedUrl() const;
    QQuickItem *lastLoadedItem() const;
    QList<QQuickItem *> items() const;
    QList<QUrl> urls() const;

    bool cachePages() const;
    void setCachePages(bool cache);

    // With a callable callback the page is handed to it and null is returned.
    Q_INVOKABLE QQuickItem *loadPage(const QString &url, QJSValue callback);
    Q_INVOKABLE QQuickItem *loadPage(const QString &url);
    Q_INVOKABLE QQuickItem *loadPageWithProperties(const QString &url, const QVariantMap &properties, QJSValue callback);
    Q_INVOKABLE QQuickItem *loadPageWithProperties(const QString &url, const QVariantMap &properties);

    Q_INVOKABLE QUrl urlForPage(QQuickItem *item) const;
    Q_INVOKABLE QQuickItem *pageForUrl(const QUrl &url) const;
    // page: an item, or a URL (as text or URL value) resolved like loadPage's.
    Q_INVOKABLE bool contains(const QVariant &page) const;
    Q_INVOKABLE void deletePage(const QVariant &page);
    Q_INVOKABLE QUrl resolvedUrl(const QString &file) const;
    Q_INVOKABLE bool isLocalUrl(const QUrl &url);
    Q_INVOKABLE void clear();

Q_SIGNALS:
    void lastLoadedUrlChanged();
    void lastLoadedItemChanged();
    void itemsChanged();
    void urlsChanged();
    void cachePagesChanged();

private:
    QQuickItem *createItem(QQmlComponent *component, const QVariantMap &properties);
    void keepPage(QQmlComponent *component, QQuickItem *item);
    // Hands a cached page that is still shown over to the script engine once
    // it is no longer shown.
    static void releaseShownPage(QQuickItem *item);
    void finishAsyncLoad(QQmlComponent *component, const QUrl &url, const QVariantMap &properties, QJSValue callback, QQmlComponent::Status status);
    QJSValue wrap(QQuickItem *item) const;

    QUrl m_lastLoadedUrl;
    QPointer<QQuickItem> m_lastLoadedItem;
    QHash<QUrl, QQuickItem *> m_itemForUrl;
    QHash<QUrl, QQmlComponent *> m_componentForUrl;
    QHash<QQuickItem *, QUrl> m_urlForItem;
    bool m_cachePages = true;
};
