#include "cornersgroup.h"

CornersGroup::CornersGroup(QObject *parent)
    : QObject(parent)
{
}

void CornersGroup::setCorner(float &corner, qreal radius)
{
    // The stored float is widened for the comparison, so a value that a float
    // cannot hold exactly counts as a change on every write.
    if (qreal(corner) == radius) {
        return;
    }
    corner = float(radius);
    Q_EMIT changed();
}

qreal CornersGroup::topLeft() const
{
    return m_topLeft;
}

void CornersGroup::setTopLeft(qreal radius)
{
    setCorner(m_topLeft, radius);
}

qreal CornersGroup::topRight() const
{
    return m_topRight;
}

void CornersGroup::setTopRight(qreal radius)
{
    setCorner(m_topRight, radius);
}

qreal CornersGroup::bottomLeft() const
{
    return m_bottomLeft;
}

void CornersGroup::setBottomLeft(qreal radius)
{
    setCorner(m_bottomLeft, radius);
}

qreal CornersGroup::bottomRight() const
{
    return m_bottomRight;
}

void CornersGroup::setBottomRight(qreal radius)
{
    setCorner(m_bottomRight, radius);
}

QVector4D CornersGroup::cornerVector(float radius) const
{
    return QVector4D(m_bottomRight < 0.0f ? radius : m_bottomRight,
                     m_topRight < 0.0f ? radius : m_topRight,
                     m_bottomLeft < 0.0f ? radius : m_bottomLeft,
                     m_topLeft < 0.0f ? radius : m_topLeft);
}
