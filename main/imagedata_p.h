#pragma once

#include "paletteswatch_p.h"

#include <QColor>
#include <QList>
#include <QRgb>

/*!
 * What one palette analysis of an image found. Produced on a worker thread and
 * copied to the main thread, so it holds plain values only. The samples
 * themselves are not kept: only whether there were any matters afterwards.
 */
struct ImageData {
    struct Cluster {
        QRgb centroid = 0xff000000;
        double ratio = 0.0;

        bool operator==(const Cluster &other) const
        {
            return centroid == other.centroid && ratio == other.ratio;
        }
    };

    // Coloured pixels the analysis looked at.
    qsizetype sampleCount = 0;
    QList<Cluster> clusters;
    QList<PaletteSwatch> palette;
    QColor dominant = QColor(Qt::transparent);
    QColor dominantContrast;
    QColor average;
    QColor highlight;
    QColor closestToWhite;
    QColor closestToBlack;

    bool operator==(const ImageData &other) const
    {
        return sampleCount == other.sampleCount && clusters == other.clusters && palette == other.palette && dominant == other.dominant
            && dominantContrast == other.dominantContrast && average == other.average && highlight == other.highlight
            && closestToWhite == other.closestToWhite && closestToBlack == other.closestToBlack;
    }
};
