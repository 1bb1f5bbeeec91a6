#pragma once

#include "paletteswatch_p.h"

#include <QList>
#include <QtQml/qqml.h>

// Lets QML index and iterate palettes, which are lists of swatch values.
struct PaletteSwatchList {
    Q_GADGET
    QML_FOREIGN(QList<PaletteSwatch>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(PaletteSwatch)
};
