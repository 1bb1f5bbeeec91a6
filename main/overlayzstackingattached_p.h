#pragma once

#include "torvane_export.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqml.h>

/*!
 * `OverlayZStacking`: the z a popup should take so that it stacks above the
 * layer it belongs to and above the popup it was opened from.
 *
 * A change of `z` while the popup is shown is held back until it closes, so an
 * open popup never jumps behind or in front of its neighbours.
 */
class TORVANE_AUTOTEST_EXPORT OverlayZStackingAttached : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(OverlayZStacking)
    QML_ATTACHED(OverlayZStackingAttached)
    QML_UNCREATABLE("Cannot create objects of type OverlayZStacking, use it as an attached property")

    Q_PROPERTY(Layer layer READ layer WRITE setLayer NOTIFY layerChanged FINAL)
    Q_PROPERTY(double z READ z NOTIFY zChanged FINAL)

public:
    // Any integer may be stored; values outside the table stack at 0.
    enum Layer : int {
        DefaultLowest = 0,
        Drawer,
        FullScreen,
        Dialog,
        Menu,
        Notification,
        ToolTip,
    };
    Q_ENUM(Layer)

    explicit OverlayZStackingAttached(QObject *parent = nullptr);
    ~OverlayZStackingAttached() override;

    Layer layer() const;
    void setLayer(Layer layer);

    // Searches for the parent popup first when none is known yet.
    double z();

    static OverlayZStackingAttached *qmlAttachedProperties(QObject *object);

Q_SIGNALS:
    void zChanged();
    void layerChanged();

private Q_SLOTS:
    void enqueueSignal();
    void dispatchPendingSignal();
    void updateParentPopup();

private:
    static Layer defaultLayerFor(const QObject *object);
    static double layerZ(Layer layer);
    QObject *findParentPopup() const;
    void setParentPopup(QObject *popup);
    double parentPopupZ() const;

    QPointer<QObject> m_parentPopup;
    Layer m_layer = DefaultLowest;
    bool m_pending = false;
};
