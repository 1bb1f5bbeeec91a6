#pragma once

#include "torvaneprimitives_export.h"

#include <QObject>
#include <QVector4D>
#include <QtQml/qqml.h>

/*!
 * The `corners` group of a ShadowedRectangle: one radius per corner, where a
 * radius below 0 stands for the rectangle's `radius`.
 */
class TORVANEPRIMITIVES_EXPORT CornersGroup : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    Q_PROPERTY(qreal topLeftRadius READ topLeft WRITE setTopLeft NOTIFY changed FINAL)
    Q_PROPERTY(qreal topRightRadius READ topRight WRITE setTopRight NOTIFY changed FINAL)
    Q_PROPERTY(qreal bottomLeftRadius READ bottomLeft WRITE setBottomLeft NOTIFY changed FINAL)
    Q_PROPERTY(qreal bottomRightRadius READ bottomRight WRITE setBottomRight NOTIFY changed FINAL)

public:
    explicit CornersGroup(QObject *parent = nullptr);

    qreal topLeft() const;
    void setTopLeft(qreal radius);

    qreal topRight() const;
    void setTopRight(qreal radius);

    qreal bottomLeft() const;
    void setBottomLeft(qreal radius);

    qreal bottomRight() const;
    void setBottomRight(qreal radius);

    // (bottom-right, top-right, bottom-left, top-left), each corner below 0 replaced by radius.
    QVector4D cornerVector(float radius) const;

Q_SIGNALS:
    void changed();

private:
    void setCorner(float &corner, qreal radius);

    float m_topLeft = -1.0f;
    float m_topRight = -1.0f;
    float m_bottomLeft = -1.0f;
    float m_bottomRight = -1.0f;
};
