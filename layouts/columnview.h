/*
 * Declares the QML type for a scrolling row of columns and keeps its state behind `d`.
 * ContentItem, a friend, does the geometry: it reads the size, paddings and separator setting from
 * the view, asks it for a polish when columns must be placed again, and reports removed columns
 * and changes of count or visibility through the view's private methods and signals. Attached
 * objects listen to countChanged() and columnWidthChanged() to keep their default fill width and
 * reserved space current.
 */
#pragma once

#include "torvanelayouts_export.h"

#include "columnviewattached.h"

#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqml.h>

#include <memory>

class ColumnViewPrivate;
class ContentItem;
class QSinglePointEvent;

/*!
 * A horizontal row of columns (typically pages) inside a clipped viewport.
 *
 * Columns take their width from `columnWidth`, `columnResizeMode` and their
 * attached `fillWidth`/`reservedSpace`; pinned columns stay at the view's
 * edges. The content scrolls by dragging with the pointer and by slides that
 * end on a column edge. Columns report their place and state through the
 * attached `ColumnView` properties.
 */
class TORVANELAYOUTS_EXPORT ColumnView : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(ColumnViewAttached)
    Q_CLASSINFO("DefaultProperty", "contentData")

    Q_PROPERTY(ColumnResizeMode columnResizeMode READ columnResizeMode WRITE setColumnResizeMode NOTIFY columnResizeModeChanged FINAL)
    Q_PROPERTY(qreal columnWidth READ columnWidth WRITE setColumnWidth NOTIFY columnWidthChanged FINAL)
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged FINAL)
    Q_PROPERTY(QQuickItem *currentItem READ currentItem NOTIFY currentItemChanged FINAL)
    Q_PROPERTY(QQuickItem *contentItem READ contentItem CONSTANT FINAL)
    Q_PROPERTY(qreal contentX READ contentX WRITE setContentX NOTIFY contentXChanged FINAL)
    Q_PROPERTY(qreal contentWidth READ contentWidth NOTIFY contentWidthChanged FINAL)
    Q_PROPERTY(qreal topPadding READ topPadding WRITE setTopPadding NOTIFY topPaddingChanged FINAL)
    Q_PROPERTY(qreal bottomPadding READ bottomPadding WRITE setBottomPadding NOTIFY bottomPaddingChanged FINAL)
    Q_PROPERTY(int scrollDuration READ scrollDuration WRITE setScrollDuration NOTIFY scrollDurationChanged FINAL)
    Q_PROPERTY(bool separatorVisible READ separatorVisible WRITE setSeparatorVisible NOTIFY separatorVisibleChanged FINAL)
    Q_PROPERTY(QList<QObject *> visibleItems READ visibleItems NOTIFY visibleItemsChanged FINAL)
    Q_PROPERTY(QQuickItem *leadingVisibleItem READ leadingVisibleItem NOTIFY leadingVisibleItemChanged FINAL)
    Q_PROPERTY(QQuickItem *trailingVisibleItem READ trailingVisibleItem NOTIFY trailingVisibleItemChanged FINAL)
    Q_PROPERTY(bool dragging READ dragging NOTIFY draggingChanged FINAL)
    Q_PROPERTY(bool moving READ moving NOTIFY movingChanged FINAL)
    Q_PROPERTY(bool interactive READ interactive WRITE setInteractive NOTIFY interactiveChanged FINAL)
    Q_PROPERTY(bool acceptsMouse READ acceptsMouse WRITE setAcceptsMouse NOTIFY acceptsMouseChanged FINAL)
    Q_PROPERTY(QQmlListProperty<QQuickItem> contentChildren READ contentChildren NOTIFY contentChildrenChanged FINAL)
    Q_PROPERTY(QQmlListProperty<QObject> contentData READ contentData FINAL)

public:
    // ContentItem::childWidth() turns the mode into a width. FixedColumns gives `columnWidth`,
    // capped at the view's width; DynamicColumns gives the implicit width under the same cap, or
    // `columnWidth` when the implicit width is below 1. A filling column overrides both.
    // SingleColumn gives the full view width, ahead of fill width, and makes pinning have no
    // effect.
    enum ColumnResizeMode {
        FixedColumns = 0,
        DynamicColumns,
        SingleColumn,
    };
    Q_ENUM(ColumnResizeMode)

    explicit ColumnView(QQuickItem *parent = nullptr);
    // Must be defined where ColumnViewPrivate is a complete type, because the unique_ptr deletes
    // it there.
    ~ColumnView() override;

    ColumnResizeMode columnResizeMode() const;
    void setColumnResizeMode(ColumnResizeMode mode);

    qreal columnWidth() const;
    void setColumnWidth(qreal width);

    int count() const;

    int currentIndex() const;
    // A finished slide can pass -1 here, when the current column is out of sight and no column
    // anchors the view.
    void setCurrentIndex(int index);

    QQuickItem *currentItem() const;
    QQuickItem *contentItem() const;

    qreal contentX() const;
    void setContentX(qreal x);

    qreal contentWidth() const;

    // Paddings shrink the columns and grow the implicit height: with 10 above and 20 below, a view
    // 400 high leaves 370 for the content, which starts at y 10.
    qreal topPadding() const;
    void setTopPadding(qreal padding);
    qreal bottomPadding() const;
    void setBottomPadding(qreal padding);

    int scrollDuration() const;
    void setScrollDuration(int duration);

    // When false, pinned columns are not widened by a trailing separator, so changing it affects
    // widths as well as looks.
    bool separatorVisible() const;
    void setSeparatorVisible(bool visible);

    QList<QObject *> visibleItems() const;
    QQuickItem *leadingVisibleItem() const;
    QQuickItem *trailingVisibleItem() const;

    // ContentItem::snapToItem() reads this: during a drag the last drag delta picks the column to
    // snap to, otherwise the scroll position does.
    bool dragging() const;
    bool moving() const;

    bool interactive() const;
    void setInteractive(bool interactive);

    bool acceptsMouse() const;
    void setAcceptsMouse(bool accepts);

    QQmlListProperty<QQuickItem> contentChildren();
    QQmlListProperty<QObject> contentData();

    static ColumnViewAttached *qmlAttachedProperties(QObject *object);
    // The attached object of object without going through the type registry.
    static ColumnViewAttached *attachedFor(QObject *object, bool create = true);

public Q_SLOTS:
    void addItem(QQuickItem *item);
    void insertItem(int pos, QQuickItem *item);
    void replaceItem(int pos, QQuickItem *item);
    void moveItem(int from, int to);
    QQuickItem *removeItem(const QVariant &item);
    QQuickItem *pop(const QVariant &item);
    QQuickItem *pop();
    void clear();
    bool containsItem(QQuickItem *item);
    QQuickItem *itemAt(qreal x, qreal y);

Q_SIGNALS:
    void columnResizeModeChanged();
    void columnWidthChanged();
    // Emitted by ContentItem too, when a child is added, removed or destroyed. The attached
    // objects compare their index with the count on it, so the list must already hold its new
    // content.
    void countChanged();
    void currentIndexChanged();
    void currentItemChanged();
    void contentXChanged();
    void contentWidthChanged();
    void topPaddingChanged();
    void bottomPaddingChanged();
    void scrollDurationChanged();
    void separatorVisibleChanged();
    // Emitted once the new list is in place. The signals for the leading and trailing item follow
    // it, and are left out when no column is visible.
    void visibleItemsChanged();
    void leadingVisibleItemChanged();
    void trailingVisibleItemChanged();
    void draggingChanged();
    void movingChanged();
    void interactiveChanged();
    void acceptsMouseChanged();
    void contentChildrenChanged();
    void itemInserted(int position, QQuickItem *item);
    void itemRemoved(QQuickItem *item);

protected:
    void classBegin() override;
    void componentComplete() override;
    // Qt calls this before the next frame after polish(), so many requests in one frame cost a
    // single call.
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;
    // Qt calls this for children's pointer events if the view filters them; returning true keeps
    // the event from the child.
    bool childMouseEventFilter(QQuickItem *item, QEvent *event) override;

private:
    friend class ContentItem;

    QQuickItem *removeColumn(QQuickItem *item);
    QQuickItem *popToItem(QQuickItem *item);
    // Sends a column that stopped being one where its attached object says.
    void releaseColumn(QQuickItem *item);
    // Takes item into the column list at pos: the part insertion and
    // replacement share.
    void adoptColumn(int pos, QQuickItem *item);
    void attachGlobalItems(ColumnViewAttached *attached);
    // An item appended through contentData or contentChildren.
    void adoptContentItem(QQuickItem *item, bool deleteOnRemove);
    // Connected to QObject::destroyed, so the QQuickItem part of the object is already gone: the
    // pointer can be compared, not used as an item.
    void columnDestroyed(QObject *object);
    // Keeps the current index on the same column after the column at
    // position left the list.
    void columnRemovedAt(int position);
    // Moves the current item and tells the old and the new column.
    void setCurrentColumn(QQuickItem *item);
    void setDragging(bool dragging);
    void stopInteraction();
    QQuickItem *columnOf(QQuickItem *item) const;
    bool acceptsEvent(const QSinglePointEvent *event) const;

    // The list functions are static because QQmlListProperty stores plain function pointers; the
    // owner is reached through the property passed in.
    static void contentChildren_append(QQmlListProperty<QQuickItem> *prop, QQuickItem *item);
    static qsizetype contentChildren_count(QQmlListProperty<QQuickItem> *prop);
    static QQuickItem *contentChildren_at(QQmlListProperty<QQuickItem> *prop, qsizetype index);
    static void contentChildren_clear(QQmlListProperty<QQuickItem> *prop);

    static void contentData_append(QQmlListProperty<QObject> *prop, QObject *object);
    static qsizetype contentData_count(QQmlListProperty<QObject> *prop);
    static QObject *contentData_at(QQmlListProperty<QObject> *prop, qsizetype index);
    static void contentData_clear(QQmlListProperty<QObject> *prop);

    const std::unique_ptr<ColumnViewPrivate> d;
};
