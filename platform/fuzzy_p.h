#pragma once

#include <QRectF>
#include <QSizeF>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace Torvane::Platform
{
/*!
 * Comparison of reals that tolerates rounding noise and is right at zero.
 *
 * qFuzzyCompare() is relative only: against 0.0 nothing but 0.0 compares equal,
 * and 1e-300 never equals 0.0. Geometry and sizes often reach zero, so a side
 * that is (fuzzily) null is compared with an absolute bound instead.
 */
class Fuzzy
{
public:
    static bool equal(qreal a, qreal b)
    {
        if (qFuzzyIsNull(a) || qFuzzyIsNull(b)) {
            return std::abs(a - b) <= 1e-12;
        }
        return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
    }

    static bool equal(const QSizeF &a, const QSizeF &b)
    {
        return equal(a.width(), b.width()) && equal(a.height(), b.height());
    }

    static bool equal(const QRectF &a, const QRectF &b)
    {
        return equal(a.x(), b.x()) && equal(a.y(), b.y()) && equal(a.width(), b.width()) && equal(a.height(), b.height());
    }
};

} // namespace Torvane::Platform
