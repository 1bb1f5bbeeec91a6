/*
 * Works out a popup's z from a fixed value for its layer and from the z of the popup it was opened
 * from. That parent popup is found by climbing the visual items, either on the first read of z()
 * or when the popup's parent changes, and its own zChanged() is followed from then on. Changes of
 * layer, parent or parent z all meet in enqueueSignal(), which notifies at once for a hidden popup
 * and otherwise leaves a flag for closed() to act on.
 */
#include "overlayzstackingattached_p.h"

#include "torvanelogging_p.h"

#include <QQuickItem>

OverlayZStackingAttached::OverlayZStackingAttached(QObject *parent)
    : QObject(parent)
    , m_layer(defaultLayerFor(parent))
{
    // The popup is handled as a plain QObject known by class name, hence the string-based
    // connections.
    if (parent && parent->inherits("QQuickPopup")) {
        connect(parent, SIGNAL(parentChanged()), this, SLOT(updateParentPopup()));
        connect(parent, SIGNAL(closed()), this, SLOT(dispatchPendingSignal()));
    } else {
        qCWarning(lcTorvane) << "OverlayZStacking must be attached to a Popup";
    }
}

OverlayZStackingAttached::~OverlayZStackingAttached() = default;

OverlayZStackingAttached::Layer OverlayZStackingAttached::defaultLayerFor(const QObject *object)
{
    if (!object) {
        return DefaultLowest;
    }
    if (object->inherits("QQuickDialog")) {
        return Dialog;
    }
    if (object->inherits("QQuickDrawer")) {
        return Drawer;
    }
    if (object->inherits("QQuickMenu")) {
        return Menu;
    }
    if (object->inherits("QQuickToolTip")) {
        return ToolTip;
    }
    return DefaultLowest;
}

double OverlayZStackingAttached::layerZ(Layer layer)
{
    switch (layer) {
    case Drawer:
        return 100;
    case FullScreen:
        return 200;
    case Dialog:
        return 300;
    case Menu:
        return 400;
    case Notification:
        return 500;
    case ToolTip:
        return 600;
    case DefaultLowest:
        break;
    }
    return 0;
}

OverlayZStackingAttached::Layer OverlayZStackingAttached::layer() const
{
    return m_layer;
}

void OverlayZStackingAttached::setLayer(Layer layer)
{
    if (layer == m_layer) {
        return;
    }
    m_layer = layer;
    Q_EMIT layerChanged();
    enqueueSignal();
}

double OverlayZStackingAttached::z()
{
    if (!m_parentPopup) {
        setParentPopup(findParentPopup());
    }
    const double own = layerZ(m_layer);
    const double parentZ = parentPopupZ();
    // A dialog (300) opened from a menu at 400 gets 401, while a menu (400) opened from a dialog
    // at 300 keeps 400. Without a parent popup the -1 makes the floor 0, so the layer value
    // stands.
    return own < parentZ + 1 ? parentZ + 1 : own;
}

double OverlayZStackingAttached::parentPopupZ() const
{
    if (!m_parentPopup) {
        return -1;
    }
    return m_parentPopup->property("z").toReal();
}

QObject *OverlayZStackingAttached::findParentPopup() const
{
    QObject *popup = parent();
    if (!popup || !popup->inherits("QQuickPopup")) {
        return nullptr;
    }
    // The visual parent of a popup opened from another popup lies somewhere
    // inside that popup's own item.
    auto item = qobject_cast<QQuickItem *>(popup->property("parent").value<QObject *>());
    while (item && !item->inherits("QQuickPopupItem")) {
        item = item->parentItem();
    }
    // The popup is the QObject parent of its item, not the visual parent that the loop climbs.
    return item ? item->parent() : nullptr;
}

void OverlayZStackingAttached::setParentPopup(QObject *popup)
{
    if (popup == m_parentPopup) {
        return;
    }
    if (m_parentPopup && m_parentPopup->metaObject()->indexOfSignal("zChanged()") >= 0) {
        disconnect(m_parentPopup, SIGNAL(zChanged()), this, SLOT(enqueueSignal()));
    }
    m_parentPopup = popup;
    if (popup && popup->metaObject()->indexOfSignal("zChanged()") >= 0) {
        connect(popup, SIGNAL(zChanged()), this, SLOT(enqueueSignal()));
    }
}

void OverlayZStackingAttached::updateParentPopup()
{
    // Read before the switch, so that moving between parents of equal z notifies nobody.
    const double before = parentPopupZ();
    setParentPopup(findParentPopup());
    if (parentPopupZ() != before) {
        enqueueSignal();
    }
}

void OverlayZStackingAttached::enqueueSignal()
{
    QObject *popup = parent();
    if (popup && popup->inherits("QQuickPopup") && popup->property("visible").toBool()) {
        // Only the signal waits: a direct call of z() already returns the new value.
        m_pending = true;
        return;
    }
    Q_EMIT zChanged();
}

void OverlayZStackingAttached::dispatchPendingSignal()
{
    if (!m_pending) {
        return;
    }
    // Cleared before emitting, so a change queued by a slot is not lost.
    m_pending = false;
    Q_EMIT zChanged();
}

OverlayZStackingAttached *OverlayZStackingAttached::qmlAttachedProperties(QObject *object)
{
    return new OverlayZStackingAttached(object);
}
