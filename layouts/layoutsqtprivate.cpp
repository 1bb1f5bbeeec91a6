#include "layoutsqtprivate_p.h"

#include <QtGlobal>

// Checked against the private headers of Qt 6.4. Private API carries no
// compatibility promise between minor versions: on another Qt, re-check each
// function below against its headers, then widen this range.
#if QT_VERSION < QT_VERSION_CHECK(6, 4, 0) || QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
#error "The layouts library's use of Qt private API was written for Qt 6.4: re-check layoutsqtprivate.cpp for this Qt version."
#endif

#include <QEventPoint>
#include <QPointerEvent>
#include <private/qqmldata_p.h>
#include <private/qquickitem_p.h>
#include <private/qquickrepeater_p.h>

namespace
{
// Reads QSinglePointEvent's protected m_source through a derived class, the
// only way in: Qt sets it for synthesized events and offers no getter on the base.
struct EventSource : QSinglePointEvent {
    static Qt::MouseEventSource of(const QSinglePointEvent *event)
    {
        return event->*(&EventSource::m_source);
    }
};
}

bool LayoutsQtPrivate::isExplicitlyVisible(const QQuickItem *item)
{
    return item && QQuickItemPrivate::get(item)->explicitVisible;
}

Qt::MouseEventSource LayoutsQtPrivate::mouseEventSource(const QSinglePointEvent *event)
{
    return EventSource::of(event);
}

bool LayoutsQtPrivate::isRepeater(const QObject *object)
{
    return qobject_cast<const QQuickRepeater *>(object) != nullptr;
}

QList<QQuickItem *> LayoutsQtPrivate::repeaterItems(QObject *repeater)
{
    QList<QQuickItem *> items;
    auto typed = qobject_cast<QQuickRepeater *>(repeater);
    if (!typed) {
        return items;
    }
    const int count = typed->count();
    items.reserve(count);
    for (int i = 0; i < count; ++i) {
        items.append(typed->itemAt(i));
    }
    return items;
}

void LayoutsQtPrivate::setCulled(QQuickItem *item, bool culled)
{
    QQuickItemPrivate *d = QQuickItemPrivate::get(item);
    if (d->culled != culled) {
        d->setCulled(culled);
    }
}

bool LayoutsQtPrivate::wasDeleted(const QObject *object)
{
    return QQmlData::wasDeleted(object);
}
