/*
 * Offers the paddings, the space they leave and the content's implicit size as properties that QML
 * can bind to. Values live in a private object, and setters announce changes at once, while the
 * content is moved and resized later, in the polish step.
 */
#pragma once

#include "torvanelayouts_export.h"

#include <QQuickItem>
#include <memory>

class PaddingPrivate;

/*
 * Holds one content item inside paddings: a side's own value wins over the
 * horizontal or vertical value, which wins over the general padding.
 */
class TORVANELAYOUTS_EXPORT Padding : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QQuickItem *contentItem READ contentItem WRITE setContentItem NOTIFY contentItemChanged FINAL)
    Q_PROPERTY(qreal padding READ padding WRITE setPadding RESET resetPadding NOTIFY paddingChanged FINAL)
    Q_PROPERTY(qreal horizontalPadding READ horizontalPadding WRITE setHorizontalPadding RESET resetHorizontalPadding NOTIFY horizontalPaddingChanged FINAL)
    Q_PROPERTY(qreal verticalPadding READ verticalPadding WRITE setVerticalPadding RESET resetVerticalPadding NOTIFY verticalPaddingChanged FINAL)
    Q_PROPERTY(qreal leftPadding READ leftPadding WRITE setLeftPadding RESET resetLeftPadding NOTIFY leftPaddingChanged FINAL)
    Q_PROPERTY(qreal topPadding READ topPadding WRITE setTopPadding RESET resetTopPadding NOTIFY topPaddingChanged FINAL)
    Q_PROPERTY(qreal rightPadding READ rightPadding WRITE setRightPadding RESET resetRightPadding NOTIFY rightPaddingChanged FINAL)
    Q_PROPERTY(qreal bottomPadding READ bottomPadding WRITE setBottomPadding RESET resetBottomPadding NOTIFY bottomPaddingChanged FINAL)
    Q_PROPERTY(qreal availableWidth READ availableWidth NOTIFY availableWidthChanged FINAL)
    Q_PROPERTY(qreal availableHeight READ availableHeight NOTIFY availableHeightChanged FINAL)
    Q_PROPERTY(qreal implicitContentWidth READ implicitContentWidth NOTIFY implicitContentWidthChanged FINAL)
    Q_PROPERTY(qreal implicitContentHeight READ implicitContentHeight NOTIFY implicitContentHeightChanged FINAL)

public:
    explicit Padding(QQuickItem *parent = nullptr);
    /* Defined in the .cpp, because the unique_ptr needs the complete PaddingPrivate to delete it. */
    ~Padding() override;

    QQuickItem *contentItem() const;
    /* The former content loses its visual parent but is not deleted; null leaves the item empty. */
    void setContentItem(QQuickItem *item);

    qreal padding() const;
    void setPadding(qreal padding);
    /* Goes back to 0, while the resets below remove a value so that the outer level applies again. */
    void resetPadding();

    /* The value set for both sides or else the general padding; a left or right value of its own
       does not show here. */
    qreal horizontalPadding() const;
    void setHorizontalPadding(qreal padding);
    void resetHorizontalPadding();
    qreal verticalPadding() const;
    void setVerticalPadding(qreal padding);
    void resetVerticalPadding();

    /* The padding in effect on this side, whichever level it comes from. */
    qreal leftPadding() const;
    void setLeftPadding(qreal padding);
    void resetLeftPadding();
    qreal topPadding() const;
    void setTopPadding(qreal padding);
    void resetTopPadding();
    qreal rightPadding() const;
    void setRightPadding(qreal padding);
    void resetRightPadding();
    qreal bottomPadding() const;
    void setBottomPadding(qreal padding);
    void resetBottomPadding();

    /* The item's own size minus the paddings in effect, computed on each call; the content gets
       this size. */
    qreal availableWidth() const;
    qreal availableHeight() const;
    /* 0 without a content item. */
    qreal implicitContentWidth() const;
    qreal implicitContentHeight() const;

Q_SIGNALS:
    void contentItemChanged();
    void paddingChanged();
    void horizontalPaddingChanged();
    void verticalPaddingChanged();
    void leftPaddingChanged();
    void topPaddingChanged();
    void rightPaddingChanged();
    void bottomPaddingChanged();
    void availableHeightChanged();
    void availableWidthChanged();
    void implicitContentWidthChanged();
    void implicitContentHeightChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void componentComplete() override;
    /* Sets the implicit size and then the content's geometry; also called directly on completion. */
    void updatePolish() override;

private:
    friend class PaddingPrivate;
    const std::unique_ptr<PaddingPrivate> d;
};
