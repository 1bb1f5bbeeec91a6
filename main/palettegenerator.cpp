#include "palettegenerator_p.h"

#include <colorutils.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <memory>
#include <vector>

namespace
{
constexpr double MinimumChroma = 20.0;
constexpr int ClusteringRounds = 5;
// Beyond the largest possible distance (9 × 255²).
constexpr int DistanceBound = 4681800;
constexpr int FarContrastDistance = 48000;
// Above this many pixels colours are indexed in a table of all colours.
constexpr qint64 LargeImagePixels = qint64(1) << 22;

inline int colourDistance(int r1, int g1, int b1, int r2, int g2, int b2)
{
    // The channel products are exact integers, so integer arithmetic gives the
    // same values as the floating-point formula truncated.
    const int dr = r1 - r2;
    const int dg = g1 - g2;
    const int db = b1 - b2;
    if (r1 + r2 < 256) {
        return 2 * dr * dr + 4 * dg * dg + 3 * db * db;
    }
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

// Colour values are compared as 8-bit RGB throughout.
inline QColor rgbColor(const QColor &color)
{
    return QColor::fromRgba(color.rgba());
}

inline QColor withLightness(const QColor &color, int lightness)
{
    QColor result;
    result.setHsl(color.hslHue(), color.hslSaturation(), lightness, 255);
    return rgbColor(result);
}

// A cluster while it is being built: its centroid and the sums of its members.
struct WorkCluster {
    int r;
    int g;
    int b;
    qint64 sumR;
    qint64 sumG;
    qint64 sumB;
    qint64 members;
    double ratio;
};

// Open-addressing table from an opaque colour to its index among the distinct
// sampled colours, or -1 for a colour that is too grey to be sampled.
struct ColourIndex {
    std::vector<quint32> keys; // 0 marks a free slot; keys always carry alpha 0xff
    std::vector<int> values;
    quint32 mask = 0;
    int shift = 0;
    qsizetype used = 0;

    explicit ColourIndex(int bits)
    {
        resize(bits);
    }

    void resize(int bits)
    {
        keys.assign(size_t(1) << bits, 0);
        values.assign(size_t(1) << bits, 0);
        mask = (quint32(1) << bits) - 1;
        shift = 32 - bits;
        used = 0;
    }

    quint32 slotOf(quint32 key) const
    {
        return (key * 0x9E3779B1u) >> shift;
    }

    // The slot holding key, or the free slot where it belongs.
    quint32 find(quint32 key) const
    {
        quint32 slot = slotOf(key);
        while (keys[slot] != 0 && keys[slot] != key) {
            slot = (slot + 1) & mask;
        }
        return slot;
    }

    void insert(quint32 slot, quint32 key, int value)
    {
        keys[slot] = key;
        values[slot] = value;
        if (++used * 2 > qsizetype(keys.size())) {
            grow();
        }
    }

    void grow()
    {
        std::vector<quint32> oldKeys;
        std::vector<int> oldValues;
        oldKeys.swap(keys);
        oldValues.swap(values);
        resize(32 - shift + 1);
        for (size_t i = 0; i < oldKeys.size(); ++i) {
            if (oldKeys[i] != 0) {
                const quint32 slot = find(oldKeys[i]);
                keys[slot] = oldKeys[i];
                values[slot] = oldValues[i];
                ++used;
            }
        }
    }
};
}

int PaletteGenerator::distance(QRgb one, QRgb two)
{
    return colourDistance(qRed(one), qGreen(one), qBlue(one), qRed(two), qGreen(two), qBlue(two));
}

int PaletteGenerator::grey(const QColor &color)
{
    return (11 * color.red() + 16 * color.green() + 5 * color.blue()) / 32;
}

ImageData PaletteGenerator::generate(const QImage &source, const CancelCheck &isCanceled)
{
    const auto canceled = [&isCanceled]() {
        return isCanceled && isCanceled();
    };

    ImageData data;
    if (source.isNull() || source.width() == 0) {
        return data;
    }

    // Read 32-bit non-premultiplied pixels; other formats are converted first.
    QImage image = source;
    if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_RGB32) {
        image = image.convertToFormat(QImage::Format_ARGB32);
    }

    // Sampling. Pixels are taken column after column; what that order decides
    // is only where each colour first appears, so the image is read row by
    // row, which is much kinder to the memory, and the distinct colours are put
    // in the order of their first appearance in a column-major scan afterwards.
    // Each distinct colour is judged once.
    std::vector<QRgb> colours;
    std::vector<qint64> counts;
    std::vector<qint64> firstSeen; // column-major position of the first occurrence
    // The index of a colour among the sampled ones, or -1 when it is too grey.
    const auto judge = [&colours, &counts, &firstSeen](quint32 key) {
        if (ColorUtils::chroma(QColor(QRgb(key))) < MinimumChroma) {
            return -1;
        }
        colours.push_back(key);
        counts.push_back(0);
        firstSeen.push_back(std::numeric_limits<qint64>::max());
        return int(colours.size() - 1);
    };
    qint64 sampleCount = 0;
    const int width = image.width();
    const int height = image.height();
    const auto sampleAll = [&](auto &&indexOf) {
        for (int y = 0; y < height; ++y) {
            if ((y & 63) == 0 && canceled()) {
                return false;
            }
            const auto line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            quint32 lastKey = 0;
            int lastValue = -1;
            for (int x = 0; x < width; ++x) {
                const QRgb rgba = line[x];
                if (qAlpha(rgba) == 0) {
                    continue;
                }
                // Neighbours often share their colour; the first of a run
                // comes first in a column-major scan too.
                const quint32 key = rgba | 0xff000000u;
                if (key != lastKey) {
                    lastValue = indexOf(key);
                    lastKey = key;
                    if (lastValue >= 0) {
                        qint64 &first = firstSeen[size_t(lastValue)];
                        first = std::min(first, qint64(x) * height + y);
                    }
                }
                if (lastValue >= 0) {
                    ++counts[size_t(lastValue)];
                    ++sampleCount;
                }
            }
        }
        return true;
    };

    bool complete;
    if (qint64(width) * height > LargeImagePixels) {
        // Large images may hold millions of colours: one slot for every
        // possible colour takes less memory than a table that grows with them.
        // Slots hold the index + 2, so that the untouched zero pages calloc
        // hands out stand for "not judged yet" without being written first.
        const std::unique_ptr<int, decltype(&std::free)> table(static_cast<int *>(std::calloc(size_t(1) << 24, sizeof(int))), &std::free);
        if (!table) {
            return ImageData();
        }
        complete = sampleAll([entries = table.get(), &judge](quint32 key) {
            int &slot = entries[key & 0xffffffu];
            if (slot == 0) {
                slot = judge(key) + 2;
            }
            return slot - 2;
        });
    } else {
        ColourIndex index(12);
        complete = sampleAll([&index, &judge](quint32 key) {
            const quint32 slot = index.find(key);
            if (index.keys[slot] == key) {
                return index.values[slot];
            }
            const int value = judge(key);
            index.insert(slot, key, value);
            return value;
        });
    }
    if (!complete) {
        return ImageData();
    }
    {
        std::vector<size_t> order(colours.size());
        std::iota(order.begin(), order.end(), size_t(0));
        std::sort(order.begin(), order.end(), [&firstSeen](size_t one, size_t two) {
            return firstSeen[one] < firstSeen[two];
        });
        std::vector<QRgb> sortedColours(colours.size());
        std::vector<qint64> sortedCounts(counts.size());
        for (size_t i = 0; i < order.size(); ++i) {
            sortedColours[i] = colours[order[i]];
            sortedCounts[i] = counts[order[i]];
        }
        colours.swap(sortedColours);
        counts.swap(sortedCounts);
    }
    data.sampleCount = qsizetype(sampleCount);
    if (sampleCount == 0) {
        return data;
    }

    qint64 sumR = 0;
    qint64 sumG = 0;
    qint64 sumB = 0;
    for (size_t i = 0; i < colours.size(); ++i) {
        sumR += qRed(colours[i]) * counts[i];
        sumG += qGreen(colours[i]) * counts[i];
        sumB += qBlue(colours[i]) * counts[i];
    }
    data.average = QColor(int(sumR / sampleCount), int(sumG / sampleCount), int(sumB / sampleCount));

    // Clustering: a colour joins the first cluster near it, or starts one.
    std::vector<WorkCluster> clusters;
    const auto positionAll = [&]() {
        for (size_t i = 0; i < colours.size(); ++i) {
            const int r = qRed(colours[i]);
            const int g = qGreen(colours[i]);
            const int b = qBlue(colours[i]);
            const qint64 n = counts[i];
            bool placed = false;
            for (WorkCluster &cluster : clusters) {
                if (colourDistance(cluster.r, cluster.g, cluster.b, r, g, b) < NearDistance) {
                    cluster.sumR += r * n;
                    cluster.sumG += g * n;
                    cluster.sumB += b * n;
                    cluster.members += n;
                    placed = true;
                    break;
                }
            }
            if (!placed) {
                clusters.push_back({r, g, b, r * n, g * n, b * n, n, 0.0});
            }
        }
    };
    positionAll();
    for (int round = 0; round < ClusteringRounds; ++round) {
        if (canceled()) {
            return ImageData();
        }
        for (WorkCluster &cluster : clusters) {
            cluster.r = int(cluster.sumR / cluster.members);
            cluster.g = int(cluster.sumG / cluster.members);
            cluster.b = int(cluster.sumB / cluster.members);
            cluster.ratio = std::clamp(double(cluster.members) / double(sampleCount), 0.0, 1.0);
            // The centroid stays a member of its cluster in the next round.
            cluster.sumR = cluster.r;
            cluster.sumG = cluster.g;
            cluster.sumB = cluster.b;
            cluster.members = 1;
        }
        positionAll();
    }

    data.clusters.reserve(qsizetype(clusters.size()));
    for (const WorkCluster &cluster : clusters) {
        data.clusters.append({qRgb(cluster.r, cluster.g, cluster.b), cluster.ratio});
    }
    sortClusters(data.clusters);
    mergeClusters(data.clusters);
    describeClusters(data);
    return data;
}

void PaletteGenerator::sortClusters(QList<ImageData::Cluster> &clusters)
{
    std::vector<std::pair<double, ImageData::Cluster>> keyed;
    keyed.reserve(size_t(clusters.size()));
    for (const ImageData::Cluster &cluster : std::as_const(clusters)) {
        keyed.emplace_back(cluster.ratio * ColorUtils::chroma(QColor(cluster.centroid)), cluster);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &one, const auto &two) {
        return one.first > two.first;
    });
    for (qsizetype i = 0; i < clusters.size(); ++i) {
        clusters[i] = keyed[size_t(i)].second;
    }
}

void PaletteGenerator::mergeClusters(QList<ImageData::Cluster> &clusters)
{
    // The weight exceeds 1 when the later cluster is the larger one, which
    // pushes a channel past 0..255; clamp it, as wrapping would turn a blue
    // into a green.
    const auto mix = [](double weight, int from, int into) {
        return int(std::clamp(weight * from + (1.0 - weight) * into, 0.0, 255.0));
    };

    std::vector<bool> merged(size_t(clusters.size()), false);
    for (qsizetype b = clusters.size() - 1; b >= 1; --b) {
        const ImageData::Cluster from = clusters.at(b);
        for (qsizetype a = 0; a < b; ++a) {
            ImageData::Cluster &into = clusters[a];
            if (distance(into.centroid, from.centroid) >= NearDistance) {
                continue;
            }
            // In floating point: an integer weight overflows on large images
            // and a cluster without members has nothing to weigh against.
            const double weight = into.ratio > 0.0 ? from.ratio / into.ratio : 0.0;
            into.ratio += from.ratio;
            into.centroid = qRgb(mix(weight, qRed(from.centroid), qRed(into.centroid)),
                                 mix(weight, qGreen(from.centroid), qGreen(into.centroid)),
                                 mix(weight, qBlue(from.centroid), qBlue(into.centroid)));
            merged[size_t(b)] = true;
            break;
        }
    }
    for (qsizetype b = clusters.size() - 1; b >= 1; --b) {
        if (merged[size_t(b)]) {
            clusters.removeAt(b);
        }
    }
}

void PaletteGenerator::describeClusters(ImageData &data)
{
    data.palette.clear();
    data.highlight = QColor();
    if (data.clusters.isEmpty()) {
        return;
    }
    data.dominant = QColor(data.clusters.constFirst().centroid);
    data.closestToBlack = QColor(Qt::white);
    data.closestToWhite = QColor(Qt::black);
    qreal highlightChroma = 0.0;
    const bool manyClusters = data.clusters.size() >= 4;
    const QColor fewClustersContrast = grey(data.dominant) >= 120 ? QColor(20, 20, 20) : QColor(230, 230, 230);

    for (qsizetype i = 0; i < data.clusters.size(); ++i) {
        const ImageData::Cluster &cluster = data.clusters.at(i);
        const QColor color(cluster.centroid);
        const QColor inverted(255 - color.red(), 255 - color.green(), 255 - color.blue());
        QColor contrast = withLightness(inverted, 255 - inverted.lightness());

        if (manyClusters) {
            int nearest = DistanceBound;
            QRgb nearestCentroid = contrast.rgb();
            for (const ImageData::Cluster &candidate : std::as_const(data.clusters)) {
                const int d = distance(contrast.rgb(), candidate.centroid);
                if (d < nearest) {
                    nearest = d;
                    nearestCentroid = candidate.centroid;
                }
            }
            contrast = QColor(nearestCentroid);
            if (distance(inverted.rgb(), nearestCentroid) >= FarContrastDistance) {
                const int lightness = contrast.lightness();
                contrast = withLightness(contrast, lightness <= 128 ? std::max(lightness - 20, 0) : std::min(lightness + 20, 255));
            }
        } else {
            contrast = fewClustersContrast;
        }

        if (i == 0) {
            data.dominantContrast = contrast;
        }
        const qreal chroma = ColorUtils::chroma(color);
        if (!data.highlight.isValid() || chroma > highlightChroma) {
            data.highlight = color;
            highlightChroma = chroma;
        }
        if (grey(color) > grey(data.closestToWhite)) {
            data.closestToWhite = color;
        }
        if (grey(color) < grey(data.closestToBlack)) {
            data.closestToBlack = color;
        }
        data.palette.append(PaletteSwatch(cluster.ratio, color, contrast));
    }
}
