#include "sizegroup.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>

class SizeGroupPrivate
{
public:
    SizeGroup::Mode mode = SizeGroup::None;
    QList<QPointer<QQuickItem>> items;
    QHash<QQuickItem *, QList<QMetaObject::Connection>> connections;
    // An object whose context imports Qt Quick Layouts, made on first need.
    QPointer<QObject> layoutsScope;
    // The maxima the last adjustment wrote to every item, while they hold.
    qreal maxWidth = 0.0;
    qreal maxHeight = 0.0;
    bool maximaKnown = false;
};


SizeGroup::SizeGroup(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<SizeGroupPrivate>())
{
}

SizeGroup::~SizeGroup() = default;

SizeGroup::Mode SizeGroup::mode() const
{
    return d->mode;
}

void SizeGroup::setMode(Mode mode)
{
    if (mode == d->mode) {
        return;
    }
    d->mode = mode;
    // A dimension the old mode did not follow may be out of date.
    d->maximaKnown = false;
    Q_EMIT modeChanged();
}

QQmlListProperty<QQuickItem> SizeGroup::items()
{
    return QQmlListProperty<QQuickItem>(this, nullptr, &SizeGroup::appendItem, &SizeGroup::itemCount, &SizeGroup::itemAt, &SizeGroup::clearItems);
}

void SizeGroup::appendItem(QQmlListProperty<QQuickItem> *list, QQuickItem *item)
{
    auto group = static_cast<SizeGroup *>(list->object);
    group->d->items.append(item);
    if (item) {
        QList<QMetaObject::Connection> &connections = group->d->connections[item];
        connections.append(connect(item, &QQuickItem::implicitWidthChanged, group, [group]() {
            group->adjust(Width, false);
        }));
        connections.append(connect(item, &QQuickItem::implicitHeightChanged, group, [group]() {
            group->adjust(Height, false);
        }));
        // A member that goes away no longer holds the others at its size. Its
        // entry stays (empty), but its connections are forgotten with it.
        connections.append(connect(item, &QObject::destroyed, group, [group, item]() {
            group->d->connections.remove(item);
            group->adjust(group->d->mode, false);
        }));
    }
    // A new item no larger than the others leaves their common size as it
    // is: only the new one needs it. Anything else sizes them all again.
    SizeGroupPrivate *d = group->d.get();
    const bool widths = d->mode == Width || d->mode == Both;
    const bool heights = d->mode == Height || d->mode == Both;
    if (d->maximaKnown && (!item || ((!widths || item->implicitWidth() <= d->maxWidth) && (!heights || item->implicitHeight() <= d->maxHeight)))) {
        if (item) {
            group->writeSizes(item, widths, heights);
        }
        return;
    }
    group->adjust(d->mode);
}

qsizetype SizeGroup::itemCount(QQmlListProperty<QQuickItem> *list)
{
    return static_cast<SizeGroup *>(list->object)->d->items.size();
}

QQuickItem *SizeGroup::itemAt(QQmlListProperty<QQuickItem> *list, qsizetype index)
{
    return static_cast<SizeGroup *>(list->object)->d->items.value(index);
}

void SizeGroup::clearItems(QQmlListProperty<QQuickItem> *list)
{
    auto group = static_cast<SizeGroup *>(list->object);
    for (const QList<QMetaObject::Connection> &connections : std::as_const(group->d->connections)) {
        for (const QMetaObject::Connection &connection : connections) {
            disconnect(connection);
        }
    }
    group->d->connections.clear();
    group->d->items.clear();
    group->d->maximaKnown = false;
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

void SizeGroup::adjust(Mode dimension, bool rewrite)
{
    if ((dimension == Height && d->mode == Width) || (dimension == Width && d->mode == Height)) {
        return;
    }
    if (d->items.isEmpty()) {
        return;
    }

    const bool widths = d->mode == Width || d->mode == Both;
    const bool heights = d->mode == Height || d->mode == Both;
    if (!widths && !heights) {
        return;
    }

    qreal maxWidth = 0.0;
    qreal maxHeight = 0.0;
    for (const QPointer<QQuickItem> &item : std::as_const(d->items)) {
        if (!item) {
            continue;
        }
        maxWidth = std::max(maxWidth, item->implicitWidth());
        maxHeight = std::max(maxHeight, item->implicitHeight());
    }

    // Every item already holds the common size while it stays the same: a
    // member resized within it changes nothing for anyone.
    const bool same = d->maximaKnown && (!widths || maxWidth == d->maxWidth) && (!heights || maxHeight == d->maxHeight);
    d->maxWidth = maxWidth;
    d->maxHeight = maxHeight;
    d->maximaKnown = true;
    if (same && !rewrite) {
        return;
    }
    for (const QPointer<QQuickItem> &item : std::as_const(d->items)) {
        if (item) {
            writeSizes(item, widths, heights);
        }
    }
}

void SizeGroup::writeSizes(QQuickItem *item, bool widths, bool heights)
{
    QQmlContext *context = qmlContext(item);
    // A context torn down with its document resolves no attached types.
    if (!qmlEngine(item) || !context || !context->isValid()) {
        return;
    }
    if (widths) {
        layoutProperty(item, QStringLiteral("Layout.preferredWidth"), context).write(d->maxWidth);
    }
    if (heights) {
        layoutProperty(item, QStringLiteral("Layout.preferredHeight"), context).write(d->maxHeight);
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
    if (d->layoutsScope && qmlEngine(d->layoutsScope) == engine) {
        return qmlContext(d->layoutsScope);
    }
    delete d->layoutsScope;
    QQmlComponent component(engine);
    component.setData("import QtQml\nimport QtQuick.Layouts\nQtObject {}\n", QUrl());
    d->layoutsScope = component.create();
    if (!d->layoutsScope) {
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(d->layoutsScope, QQmlEngine::CppOwnership);
    d->layoutsScope->setParent(this);
    return qmlContext(d->layoutsScope);
}
