#pragma once

#include "imagedata_p.h"
#include "torvane_export.h"

#include <QImage>

#include <functional>

/*!
 * The palette analysis behind ImageColors: clusters the coloured pixels of an
 * image, orders and merges the clusters and derives the main colours. Pure
 * functions of their arguments, safe to run on any thread.
 *
 * Identical colours always fall into the same cluster within one pass, so the
 * clustering runs over the distinct colours of the image (in the order of
 * their first appearance, columns first) weighted by how often each occurs;
 * this gives exactly the result of placing every pixel one by one.
 */
class TORVANE_AUTOTEST_EXPORT PaletteGenerator
{
public:
    // Answers true once the result is no longer wanted.
    using CancelCheck = std::function<bool()>;

    // Colours closer than this count as the same colour.
    static constexpr int NearDistance = 32000;

    // The analysis of image, empty for a null image or one that was cancelled.
    static ImageData generate(const QImage &image, const CancelCheck &isCanceled = {});

    // Weighted squared difference of two colours as the eye judges it.
    static int distance(QRgb one, QRgb two);
    // Grey value of a colour, (11 R + 16 G + 5 B) / 32.
    static int grey(const QColor &color);

    // Most significant first (ratio × chroma); equal keys keep their order.
    static void sortClusters(QList<ImageData::Cluster> &clusters);
    // Folds each cluster into the first earlier one that is near it.
    static void mergeClusters(QList<ImageData::Cluster> &clusters);
    // Fills the palette and the main colours of data from its clusters.
    static void describeClusters(ImageData &data);
};
