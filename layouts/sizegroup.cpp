#include "sizegroup.h"

#include <QQmlComponent>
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
        // A member that goes away no longer holds the others at its size. Its
        // entry stays (empty), but its connections are forgotten with it.
        connections.append(connect(item, &QObject::destroyed, group, [group, item]() {
            group->m_connections.remove(item);
            group->adjust(group->m_mode);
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
        // A context torn down with its document resolves no attached types.
        if (!qmlEngine(item) || !context || !context->isValid()) {
            continue;
        }
        if (widths) {
            layoutProperty(item, QStringLiteral("Layout.preferredWidth"), context).write(maxWidth);
        }
        if (heights) {
            layoutProperty(item, QStringLiteral("Layout.preferredHeight"), context).write(maxHeight);
        }
    }
}

QQmlProperty SizeGroup::layoutProperty(QQuickItem *item, const QString &name, QQmlContext *context)
{
    // Resolved in the item's own context, where "Layout" is the attached type of
    // Qt Quick Layouts when that context imports them.
    QQmlProperty property(item, name, context);
    if (property.isValid()) {
        return property;
    }
    // The root of a component is seen through the document that declared it,
    // which need not import the layouts its own file relies on: reach the
    // attached type through a scope that does.
    QQmlContext *scope = layoutsScope(qmlEngine(item));
    return scope ? QQmlProperty(item, name, scope) : property;
}

QQmlContext *SizeGroup::layoutsScope(QQmlEngine *engine)
{
    if (m_layoutsScope && qmlEngine(m_layoutsScope) == engine) {
        return qmlContext(m_layoutsScope);
    }
    delete m_layoutsScope;
    QQmlComponent component(engine);
    component.setData("import QtQml\nimport QtQuick.Layouts\nQtObject {}\n", QUrl());
    m_layoutsScope = component.create();
    if (!m_layoutsScope) {
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(m_layoutsScope, QQmlEngine::CppOwnership);
    m_layoutsScope->setParent(this);
    return qmlContext(m_layoutsScope);
}
