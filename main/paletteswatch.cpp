/*
 * Holds a ratio and two colours, fixed at construction and compared by value.
 */
#include "paletteswatch_p.h"

PaletteSwatch::PaletteSwatch() = default;

PaletteSwatch::PaletteSwatch(double ratio, const QColor &color, const QColor &contrastColor)
    : m_ratio(ratio)
    , m_color(color)
    , m_contrastColor(contrastColor)
{
}

double PaletteSwatch::ratio() const
{
    return m_ratio;
}

QColor PaletteSwatch::color() const
{
    return m_color;
}

QColor PaletteSwatch::contrastColor() const
{
    return m_contrastColor;
}

bool PaletteSwatch::operator==(const PaletteSwatch &other) const
{
    // Ratios must match exactly, with no tolerance. QColor equality also compares the colour spec,
    // so an HSL colour differs from its RGB equivalent.
    return m_ratio == other.m_ratio && m_color == other.m_color && m_contrastColor == other.m_contrastColor;
}

bool PaletteSwatch::operator!=(const PaletteSwatch &other) const
{
    return !(*this == other);
}
