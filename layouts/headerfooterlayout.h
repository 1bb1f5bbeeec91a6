#pragma once

#include "torvanelayouts_export.h"

#include <QPointer>
#include <QQuickItem>

#include <memory>

class HeaderFooterLayoutPrivate;

/*
 * Stacks a header, a content item and a footer vertically; all three take the
 * layout's width, and the content item the height the other two leave.
 */
class TORVANELAYOUTS_EXPORT HeaderFooterLayout : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QQuickItem *header READ header WRITE setHeader NOTIFY headerChanged FINAL)
    Q_PROPERTY(QQuickItem *contentItem READ contentItem WRITE setContentItem NOTIFY contentItemChanged FINAL)
    Q_PROPERTY(QQuickItem *footer READ footer WRITE setFooter NOTIFY footerChanged FINAL)

public:
    explicit HeaderFooterLayout(QQuickItem *parent = nullptr);
    ~HeaderFooterLayout() override;

    QQuickItem *header() const;
    void setHeader(QQuickItem *item);
    QQuickItem *contentItem() const;
    void setContentItem(QQuickItem *item);
    QQuickItem *footer() const;
    void setFooter(QQuickItem *item);

    // Performs a pending layout pass now instead of at the next polish.
    Q_INVOKABLE void forceLayout();

Q_SIGNALS:
    void headerChanged();
    void contentItemChanged();
    void footerChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void componentComplete() override;
    void updatePolish() override;

private:
    enum class Part { Header, Content, Footer };

    void setPart(QPointer<QQuickItem> &part, QQuickItem *item, Part kind);
    void markAsPending();
    void performLayout();
    void updateImplicitSize();

    const std::unique_ptr<HeaderFooterLayoutPrivate> d;
};
