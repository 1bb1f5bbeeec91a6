#pragma once

#include <QList>
#include <Qt>

class QObject;
class QQuickItem;
class QSinglePointEvent;

/*!
 * Every use of Qt's private API in the layouts library, in one place: these
 * calls may change in any Qt release, so the build stops on a Qt version they
 * were not checked against (see the .cpp).
 */
class LayoutsQtPrivate
{
public:
    // Whether item is itself set visible, whatever its ancestors: QQuickItem
    // only tells the effective visibility, which a hidden parent turns off.
    static bool isExplicitlyVisible(const QQuickItem *item);

    // The synthesis source of a pointer event. Child filters are handed
    // synthesized events that are single-point events but no QMouseEvent, and
    // the source sits in a protected member of the common base.
    static Qt::MouseEventSource mouseEventSource(const QSinglePointEvent *event);

    // Whether object is a QtQuick Repeater, and the delegates it created, in
    // model order (its class is private).
    static bool isRepeater(const QObject *object);
    static QList<QQuickItem *> repeaterItems(QObject *repeater);

    // Leaves item and its children out of the rendering, or takes them back,
    // without touching its visibility (as item views do for delegates they
    // keep outside their viewport).
    static void setCulled(QQuickItem *item, bool culled);

    // Whether object is being destroyed: QObject::destroyed fires from
    // ~QObject, after the derived parts are gone, and only the QML data knows.
    static bool wasDeleted(const QObject *object);
};
