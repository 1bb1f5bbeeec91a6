#pragma once

#include "torvaneprivate_export.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QUrl>
#include <QtQml/qqml.h>

class QJSEngine;
class QQmlEngine;

/*!
 * The `ComponentCache` singleton: one component per file and engine, for
 * parts that many objects make only when they need them. A component made
 * and thrown away by every object that makes a part is garbage the
 * collector must find, and a deep page row pays for each collection with
 * its whole heap.
 *
 * The components belong to the engine's root context, not to the context
 * of whoever asked first: what they make lives on after that object, and
 * its bindings stop with the engine's contexts, before the engine frees
 * the code they run.
 */
class TORVANEPRIVATE_AUTOTEST_EXPORT ComponentCache : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ComponentCache(QQmlEngine *engine, QObject *parent = nullptr);

    static ComponentCache *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    // The component of url, made on the first call; check its status before
    // creating from it.
    Q_INVOKABLE QQmlComponent *component(const QUrl &url);

private:
    QPointer<QQmlEngine> m_engine;
    QHash<QUrl, QQmlComponent *> m_components;
};
