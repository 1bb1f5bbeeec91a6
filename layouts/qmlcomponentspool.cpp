/*
 * Keeps one pool per QML engine, holding the separator components compiled from the embedded
 * source and the engine's Units object. instance() looks the engine up in a global map and creates
 * the pool on first use. The constructor does all the loading, and the getters just hand out what
 * it found. If the separators or the units cannot be had, it logs a warning and carries on, so
 * callers have to cope with missing ones.
 */
#include "qmlcomponentspool_p.h"

#include "layoutslogging_p.h"

#include <units.h>

#include <QHash>
#include <QQmlComponent>
#include <QQmlEngine>

using Torvane::Platform::Units;

namespace
{
using PoolMap = QHash<QQmlEngine *, QmlComponentsPool *>;
// Created on first use and destroyed at program exit, possibly before the last pool. The map does
// not own the pools.
Q_GLOBAL_STATIC(PoolMap, s_pools)

// The separators need the main module: Separator, Units and Theme come through
// its imports. Guards keep the bindings quiet while column and view are unset.
const char s_separatorsSource[] = R"(import QtQuick
import org.halvex.torvane as Torvane

QtObject {
    readonly property Component leadingSeparator: Component {
        Torvane.Separator {
            property Item column
            property bool inToolBar
            property Torvane.ColumnView view

            // Where the column stands against the view's edges, written by
            // the view only when it changes: whether it starts after the
            // leading edge, and whether it ends before the trailing edge.
            property bool __afterLeadingEdge
            property bool __beforeTrailingEdge

            // Hidden on the first column and on any column scrolled to or
            // past the leading edge.
            visible: view !== null && view.separatorVisible && column !== null
                     && (LayoutMirroring.enabled ? __beforeTrailingEdge : __afterLeadingEdge)
            anchors.top: column ? column.top : undefined
            anchors.left: column ? column.left : undefined
            anchors.bottom: column ? column.bottom : undefined
            anchors.topMargin: inToolBar ? Torvane.Units.largeSpacing : 0
            anchors.bottomMargin: inToolBar ? Torvane.Units.largeSpacing : 0
            Torvane.Theme.colorSet: Torvane.Theme.Header
            Torvane.Theme.inherit: false
        }
    }

    readonly property Component trailingSeparator: Component {
        Torvane.Separator {
            property Item column

            anchors.top: column ? column.top : undefined
            anchors.right: column ? column.right : undefined
            anchors.bottom: column ? column.bottom : undefined
            Torvane.Theme.colorSet: Torvane.Theme.Header
            Torvane.Theme.inherit: false
        }
    }
}
)";

}

QmlComponentsPool *QmlComponentsPool::instance(QQmlEngine *engine)
{
    // No engine, no pool: callers must check the result for null.
    if (!engine) {
        return nullptr;
    }
    if (QmlComponentsPool *pool = s_pools->value(engine)) {
        return pool;
    }
    auto pool = new QmlComponentsPool(engine);
    s_pools->insert(engine, pool);
    // The entry has to go with the pool: a later engine could be created at the same address and
    // would be given a dangling pointer. The engine serves as a mere key here and is not
    // dereferenced, as it may be in its own destructor by then.
    connect(pool, &QObject::destroyed, [engine]() {
        // A pool that outlives the map at exit must not touch it any more.
        if (!s_pools.isDestroyed()) {
            s_pools->remove(engine);
        }
    });
    return pool;
}

// As a child of the engine, the pool is deleted together with it.
QmlComponentsPool::QmlComponentsPool(QQmlEngine *engine)
    : QObject(engine)
{
    QQmlComponent component(engine);
    // The source is compiled from memory; the URL names it in error messages.
    component.setData(QByteArray(s_separatorsSource), QUrl(QStringLiteral("columnview")));
    m_instance = component.isReady() ? component.create() : nullptr;
    if (m_instance) {
        // create() leaves ownership to the caller. The two components belong to this object, so it
        // has to live as long as the pool does.
        m_instance->setParent(this);
        m_leadingSeparator = m_instance->property("leadingSeparator").value<QQmlComponent *>();
        m_trailingSeparator = m_instance->property("trailingSeparator").value<QQmlComponent *>();
    } else {
        qCWarning(lcTorvaneLayouts).noquote() << "ColumnView: column separators are unavailable:" << component.errorString().trimmed();
    }

    m_units = Units::forEngine(engine);
    if (m_units) {
        // Passed on through the pool, so that its users need not connect to Units themselves.
        connect(m_units, &Units::gridUnitChanged, this, &QmlComponentsPool::gridUnitChanged);
        connect(m_units, &Units::longDurationChanged, this, &QmlComponentsPool::longDurationChanged);
        connect(m_units, &Units::veryLongDurationChanged, this, &QmlComponentsPool::veryLongDurationChanged);
    } else {
        qCWarning(lcTorvaneLayouts) << "ColumnView: the Units singleton of org.halvex.torvane.platform is unavailable.";
    }
}

QmlComponentsPool::~QmlComponentsPool() = default;

// The component stays property of the pool; callers create separators from it but must not delete
// it.
QQmlComponent *QmlComponentsPool::leadingSeparator() const
{
    return m_leadingSeparator;
}

QQmlComponent *QmlComponentsPool::trailingSeparator() const
{
    return m_trailingSeparator;
}

// Null if the engine had no Units singleton to offer.
Units *QmlComponentsPool::units() const
{
    return m_units;
}
