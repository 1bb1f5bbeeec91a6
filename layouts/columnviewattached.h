#pragma once

#include "torvanelayouts_export.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqml.h>

#include <memory>

class ColumnView;
class ColumnViewAttachedPrivate;
class ScrollIntentionEvent;

Q_MOC_INCLUDE("columnview.h")
Q_MOC_INCLUDE("scrollintentionevent.h")

/*!
 * The properties `ColumnView` attaches to any object: what a column tells the
 * view (fill width, reserved space, pinning, stealing, global header and footer)
 * and what the view tells the column (index, view, whether it is in the
 * viewport).
 *
 * `fillWidth` and `reservedSpace` follow the view (last column; the view's
 * column width) until they are written once.
 */
class TORVANELAYOUTS_EXPORT ColumnViewAttached : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged FINAL)
    Q_PROPERTY(bool fillWidth READ fillWidth WRITE setFillWidth NOTIFY fillWidthChanged FINAL)
    Q_PROPERTY(qreal reservedSpace READ reservedSpace WRITE setReservedSpace NOTIFY reservedSpaceChanged FINAL)
    Q_PROPERTY(bool preventStealing READ preventStealing WRITE setPreventStealing NOTIFY preventStealingChanged FINAL)
    Q_PROPERTY(bool pinned READ isPinned WRITE setPinned NOTIFY pinnedChanged FINAL)
    Q_PROPERTY(ColumnView *view READ view NOTIFY viewChanged FINAL)
    Q_PROPERTY(bool inViewport READ inViewport NOTIFY inViewportChanged FINAL)
    // Whether the column is its view's current item. It changes on two columns
    // only when the current one does, so a column can follow it without
    // comparing its index with the view's current index on every change.
    Q_PROPERTY(bool __current READ isCurrent NOTIFY currentChanged FINAL)
    Q_PROPERTY(QQuickItem *globalHeader READ globalHeader WRITE setGlobalHeader NOTIFY globalHeaderChanged FINAL)
    Q_PROPERTY(QQuickItem *globalFooter READ globalFooter WRITE setGlobalFooter NOTIFY globalFooterChanged FINAL)

public:
    explicit ColumnViewAttached(QObject *parent = nullptr);
    ~ColumnViewAttached() override;

    int index() const;
    void setIndex(int index);

    bool fillWidth() const;
    void setFillWidth(bool fill);

    qreal reservedSpace() const;
    void setReservedSpace(qreal space);

    bool preventStealing() const;
    void setPreventStealing(bool prevent);

    bool isPinned() const;
    void setPinned(bool pinned);

    ColumnView *view() const;
    void setView(ColumnView *view);

    bool inViewport() const;
    void setInViewport(bool inViewport);

    bool isCurrent() const;
    void setCurrent(bool current);

    QQuickItem *globalHeader() const;
    void setGlobalHeader(QQuickItem *header);

    QQuickItem *globalFooter() const;
    void setGlobalFooter(QQuickItem *footer);

    // Where a removed column goes: its parent item from before it was
    // inserted, or deletion when the view's caller handed over ownership.
    QQuickItem *originalParent() const;
    void setOriginalParent(QQuickItem *parent);
    bool shouldDeleteOnRemove() const;
    void setShouldDeleteOnRemove(bool deleteOnRemove);

Q_SIGNALS:
    void indexChanged();
    void fillWidthChanged();
    void reservedSpaceChanged();
    void viewChanged();
    void preventStealingChanged();
    void pinnedChanged();
    void scrollIntention(ScrollIntentionEvent *event);
    void inViewportChanged();
    void currentChanged();
    void globalHeaderChanged(QQuickItem *oldHeader, QQuickItem *newHeader);
    void globalFooterChanged(QQuickItem *oldFooter, QQuickItem *newFooter);

private:
    void polishView();

    const std::unique_ptr<ColumnViewAttachedPrivate> d;
};
