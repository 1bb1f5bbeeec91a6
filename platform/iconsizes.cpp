/*
 * Supplies the fixed icon sizes and snaps arbitrary sizes down to them, including the one derived
 * from the font height.
 */
#include "iconsizes.h"
#include "units.h"

namespace Torvane::Platform
{

IconSizes::IconSizes(Units *units)
    : QObject(units)
    , m_units(units)
{
}

int IconSizes::roundedIconSize(int size) const
{
    // Each bound is the next standard size, so 47 gives 32 and 48 stays 48.
    if (size < 16) {
        return size;
    }
    if (size < 22) {
        return 16;
    }
    if (size < 32) {
        return 22;
    }
    if (size < 48) {
        return 32;
    }
    if (size < 64) {
        return 48;
    }
    return size;
}

int IconSizes::sizeForLabels() const
{
    // The height's fraction is cut before snapping: 22.8 becomes 22 and stays 22.
    return roundedIconSize(int(m_units->fontMetrics().height()));
}

int IconSizes::small() const
{
    return 16;
}

int IconSizes::smallMedium() const
{
    return 22;
}

int IconSizes::medium() const
{
    return 32;
}

int IconSizes::large() const
{
    return 48;
}

int IconSizes::huge() const
{
    return 64;
}

int IconSizes::enormous() const
{
    return 128;
}

} // namespace Torvane::Platform
