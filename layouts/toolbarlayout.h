/*
 * Gives QML the toolbar item: its properties, its notify signals and the hooks that Qt Quick
 * calls, with the working state kept behind a private object. Actions are plain QObject pointers,
 * so the type of an action is not fixed here. Changes meet in relayout(), which
 * ToolBarLayoutDelegate also calls when an item's implicit size, an action's visibility or its
 * display hint changes. The positioning itself is left to the polish step, so several such calls
 * before one frame need not cost several passes.
 */
#pragma once

#include "torvanelayouts_export.h"
#include "toolbarlayoutattached.h"

#include <QQmlComponent>
#include <QQmlListProperty>
#include <QQuickItem>
#include <memory>

class ToolBarLayoutPrivate;

/*
 * Lays a list of actions out in one row. Each action gets a full and an
 * icon-only item, created asynchronously from the delegates; as many actions
 * as fit are shown, in full or as icons by their display hints, and a "more"
 * item stands for the rest, which hiddenActions lists for an overflow menu.
 */
class TORVANELAYOUTS_EXPORT ToolBarLayout : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(ToolBarLayoutAttached)

    Q_PROPERTY(QQmlListProperty<QObject> actions READ actionsProperty NOTIFY actionsChanged FINAL)
    Q_PROPERTY(QQmlListProperty<QObject> hiddenActions READ hiddenActionsProperty NOTIFY hiddenActionsChanged FINAL)
    Q_PROPERTY(QQmlComponent *fullDelegate READ fullDelegate WRITE setFullDelegate NOTIFY fullDelegateChanged FINAL)
    Q_PROPERTY(QQmlComponent *iconDelegate READ iconDelegate WRITE setIconDelegate NOTIFY iconDelegateChanged FINAL)
    Q_PROPERTY(QQmlComponent *moreButton READ moreButton WRITE setMoreButton NOTIFY moreButtonChanged FINAL)
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged FINAL)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment NOTIFY alignmentChanged FINAL)
    Q_PROPERTY(qreal visibleWidth READ visibleWidth NOTIFY visibleWidthChanged FINAL)
    Q_PROPERTY(qreal minimumWidth READ minimumWidth NOTIFY minimumWidthChanged FINAL)
    Q_PROPERTY(Qt::LayoutDirection layoutDirection READ layoutDirection WRITE setLayoutDirection NOTIFY layoutDirectionChanged FINAL)
    Q_PROPERTY(HeightMode heightMode READ heightMode WRITE setHeightMode NOTIFY heightModeChanged FINAL)

public:
    enum HeightMode {
        AlwaysCenter = 0,
        AlwaysFill = 1,
        ConstrainIfLarger = 2,
    };
    Q_ENUM(HeightMode)

    explicit ToolBarLayout(QQuickItem *parent = nullptr);
    // Must be defined where ToolBarLayoutPrivate is a complete type, since the unique_ptr member
    // deletes it there; defaulting it in this header would not compile.
    ~ToolBarLayout() override;

    // The property has no WRITE function: QML fills or reads it through the functions carried by
    // the returned QQmlListProperty.
    QQmlListProperty<QObject> actionsProperty();
    QList<QObject *> actions() const;
    void addAction(QObject *action);
    void clearActions();

    QQmlListProperty<QObject> hiddenActionsProperty();
    QList<QObject *> hiddenActions() const;

    QQmlComponent *fullDelegate() const;
    void setFullDelegate(QQmlComponent *component);
    QQmlComponent *iconDelegate() const;
    void setIconDelegate(QQmlComponent *component);
    QQmlComponent *moreButton() const;
    void setMoreButton(QQmlComponent *component);

    qreal spacing() const;
    void setSpacing(qreal spacing);
    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment);
    qreal visibleWidth() const;
    qreal minimumWidth() const;
    Qt::LayoutDirection layoutDirection() const;
    void setLayoutDirection(Qt::LayoutDirection direction);
    HeightMode heightMode() const;
    void setHeightMode(HeightMode mode);

    // The QML engine finds this function by its exact name and signature, as QML_ATTACHED
    // requires, and calls it to make the attached object for a given object.
    static ToolBarLayoutAttached *qmlAttachedProperties(QObject *object);

public Q_SLOTS:
    // Measures and positions again at the next polish.
    void relayout();

Q_SIGNALS:
    void actionsChanged();
    void hiddenActionsChanged();
    void fullDelegateChanged();
    void iconDelegateChanged();
    void moreButtonChanged();
    void spacingChanged();
    void alignmentChanged();
    void visibleWidthChanged();
    void minimumWidthChanged();
    void layoutDirectionChanged();
    void heightModeChanged();

protected:
    // Qt calls this once QML has assigned the initial property values, so setters can run before
    // it.
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    // Qt Quick calls this before rendering, after polish() has been requested.
    void updatePolish() override;

private:
    friend class ToolBarLayoutPrivate;
    // The const applies to the pointer, not to the object: the private part stays the same for the
    // layout's lifetime but can be modified.
    const std::unique_ptr<ToolBarLayoutPrivate> d;
};
