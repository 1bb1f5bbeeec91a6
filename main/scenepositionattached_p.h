#pragma once

#include "torvane_export.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QtQml/qqml.h>

class QQuickItem;

/*!
 * `ScenePosition.x` and `.y`: an item's position in the scene as the plain sum
 * of its own and its ancestors' positions (transforms are not applied), kept
 * up to date when any ancestor moves or is re-parented.
 *
 * The chain of ancestors is followed only while something listens to the
 * position: every page header of a page row attaches one, and when the row
 * moves its content, headers that no longer read their position must not
 * each pay for a signal.
 */
class TORVANE_AUTOTEST_EXPORT ScenePositionAttached : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ScenePosition)
    QML_ATTACHED(ScenePositionAttached)
    QML_UNCREATABLE("")

    Q_PROPERTY(double x READ x NOTIFY xChanged FINAL)
    Q_PROPERTY(double y READ y NOTIFY yChanged FINAL)

public:
    explicit ScenePositionAttached(QObject *parent = nullptr);
    ~ScenePositionAttached() override;

    double x() const;
    double y() const;

    static ScenePositionAttached *qmlAttachedProperties(QObject *object);

Q_SIGNALS:
    void xChanged();
    void yChanged();

protected:
    void connectNotify(const QMetaMethod &signal) override;
    void disconnectNotify(const QMetaMethod &signal) override;

private:
    // One element of the parent chain; held weakly, so an ancestor destroyed
    // meanwhile is never touched again.
    struct Ancestor {
        QPointer<QQuickItem> item;
        QList<QMetaObject::Connection> connections;
    };

    void connectAncestors(QQuickItem *from);
    void disconnectAncestors();
    void unlinkUnlessListened();
    void relinkFrom(QQuickItem *ancestor);
    static bool isPositionSignal(const QMetaMethod &signal);

    QPointer<QQuickItem> m_item;
    QList<Ancestor> m_ancestors;
    bool m_linked = false;
    bool m_unlinkPending = false;
};
