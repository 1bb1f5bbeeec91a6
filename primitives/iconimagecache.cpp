/*
 * Keeps rendered icon images in one size-limited table behind a mutex, keyed by text built from
 * what shapes each picture. A lookup first compares the current icon theme settings with those the
 * table was filled under, and empties it when they differ. On a miss the caller's function renders
 * with the mutex released, then the result is stored under the same key and returned.
 */
#include "iconimagecache_p.h"

#include <QCache>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QStringList>

namespace
{
// What the pictures of theme names depend on besides the name.
struct ThemeState {
    QString name;
    QString fallbackName;
    QStringList searchPaths;
    QStringList fallbackSearchPaths;

    static ThemeState current()
    {
        return {QIcon::themeName(), QIcon::fallbackThemeName(), QIcon::themeSearchPaths(), QIcon::fallbackSearchPaths()};
    }

    bool operator==(const ThemeState &other) const
    {
        return name == other.name && fallbackName == other.fallbackName && searchPaths == other.searchPaths
            && fallbackSearchPaths == other.fallbackSearchPaths;
    }
};

// Size and modification time of a file name, empty for a theme name: a file
// rewritten in place gets a new key.
QString fileStamp(const QString &name)
{
    // Only an absolute path is looked up on disk; any other name counts as a theme name.
    if (!QDir::isAbsolutePath(name)) {
        return QString();
    }
    const QFileInfo info(name);
    if (!info.exists()) {
        // A missing file has a stamp of its own, so the picture cached for it no longer matches
        // once the file appears.
        return QStringLiteral("-");
    }
    return QString::number(info.size()) + QLatin1Char('@') + QString::number(info.lastModified().toMSecsSinceEpoch());
}
}

struct IconImageCache::State {
    mutable QMutex mutex;
    QCache<QString, QImage> images{MaxBytes};
    ThemeState theme;
};

IconImageCache::IconImageCache()
    : d(std::make_unique<State>())
{
    d->theme = ThemeState::current();
}

IconImageCache::~IconImageCache() = default;

IconImageCache *IconImageCache::instance()
{
    static IconImageCache cache;
    return &cache;
}

QImage IconImageCache::image(const QString &name, const QSize &size, qreal pixelRatio, QIcon::Mode mode, const std::function<QImage()> &render)
{
    // For example, edit-copy at 22 by 22, ratio 2 and mode 0 gives edit-copy, 22x22@2/0 and an
    // empty stamp, separated by line feeds.
    const QString key = name + QLatin1Char('\n') + QString::number(size.width()) + QLatin1Char('x') + QString::number(size.height()) + QLatin1Char('@')
        + QString::number(pixelRatio) + QLatin1Char('/') + QString::number(int(mode)) + QLatin1Char('\n') + fileStamp(name);
    {
        QMutexLocker lock(&d->mutex);
        ThemeState theme = ThemeState::current();
        if (!(theme == d->theme)) {
            d->images.clear();
            d->theme = std::move(theme);
        }
        if (const QImage *cached = d->images.object(key)) {
            return *cached;
        }
    }
    // Rendered unlocked: an icon engine may call back into anything.
    QImage rendered = render();
    QMutexLocker lock(&d->mutex);
    // A null image has 0 bytes but is charged 1, so remembered misses also count towards the
    // limit.
    const qsizetype cost = std::max<qsizetype>(1, rendered.sizeInBytes());
    if (cost <= MaxBytes) {
        d->images.insert(key, new QImage(rendered), cost);
    }
    return rendered;
}

int IconImageCache::count() const
{
    QMutexLocker lock(&d->mutex);
    return int(d->images.count());
}

void IconImageCache::clear()
{
    QMutexLocker lock(&d->mutex);
    d->images.clear();
}
