#pragma once

#include "torvane_export.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqml.h>

/*!
 * One entry of a palette extracted by ImageColors: how much of the image the
 * colour covers, the colour itself, and a colour that reads well on it.
 * An immutable value; a default swatch has invalid colours.
 */
class TORVANE_AUTOTEST_EXPORT PaletteSwatch
{
    Q_GADGET
    QML_VALUE_TYPE(imageColorsPaletteSwatch)

    Q_PROPERTY(double ratio READ ratio CONSTANT FINAL)
    Q_PROPERTY(QColor color READ color CONSTANT FINAL)
    Q_PROPERTY(QColor contrastColor READ contrastColor CONSTANT FINAL)

public:
    PaletteSwatch();
    PaletteSwatch(double ratio, const QColor &color, const QColor &contrastColor);

    double ratio() const;
    QColor color() const;
    QColor contrastColor() const;

    bool operator==(const PaletteSwatch &other) const;
    bool operator!=(const PaletteSwatch &other) const;

private:
    double m_ratio = 0.0;
    QColor m_color;
    QColor m_contrastColor;
};
