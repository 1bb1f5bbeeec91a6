#pragma once

#include "torvaneprimitives_export.h"

#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

/*!
 * The process-wide cache of decoded icon pictures: a theme name or a file
 * rendered at one size, pixel ratio and mode is decoded once and shared by
 * every Icon that shows it.
 *
 * Entries of files carry the file's size and modification time, so a changed
 * file is decoded again. Changing the icon theme or its search paths empties
 * the cache. It holds at most MaxBytes of pixels, dropping the least recently
 * used entries first. GUI-thread use; locked all the same.
 */
class TORVANEPRIMITIVES_AUTOTEST_EXPORT IconImageCache
{
public:
    // 16 MiB: about 4,000 distinct 32 × 32 pictures, or 700 of 48 × 48 at ratio 2.
    static constexpr qsizetype MaxBytes = 16 * 1024 * 1024;

    static IconImageCache *instance();

    IconImageCache(const IconImageCache &) = delete;
    IconImageCache &operator=(const IconImageCache &) = delete;

    // The picture of name at size, pixelRatio and mode: cached, or made by
    // render() and cached. A null picture (nothing of that name) is cached too.
    QImage image(const QString &name, const QSize &size, qreal pixelRatio, QIcon::Mode mode, const std::function<QImage()> &render);

    int count() const;
    void clear();

private:
    IconImageCache();
    ~IconImageCache();

    struct State;
    std::unique_ptr<State> d;
};
