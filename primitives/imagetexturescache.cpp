#include "imagetexturescache_p.h"

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QSGTexture>

#include <unordered_map>

namespace
{
// The bytes an upload of image would read, padding excluded.
size_t contentHash(const QImage &image)
{
    const qsizetype lineBytes = (qsizetype(image.width()) * image.depth() + 7) / 8;
    size_t seed = qHashMulti(0, image.width(), image.height(), int(image.format()));
    for (int y = 0; y < image.height(); ++y) {
        seed = qHashBits(image.constScanLine(y), size_t(lineBytes), seed);
    }
    return seed;
}
}

struct ImageTexturesCache::State {
    struct Entry {
        QImage image; // compared with candidates of the same hash
        size_t hash = 0;
        QHash<const QQuickWindow *, std::weak_ptr<QSGTexture>> textures;
    };

    mutable QMutex mutex;
    // Keyed by the cacheKey() of the stored image: the fast path for icons that
    // show the very same image data.
    std::unordered_map<qint64, Entry> entries;
    std::unordered_multimap<size_t, qint64> byContent;

    // The entry showing image's pixels. hash is the content hash, computed here
    // when it is still 0 and needed.
    Entry *find(const QImage &image, size_t *hash)
    {
        const auto it = entries.find(image.cacheKey());
        if (it != entries.end()) {
            return &it->second;
        }
        if (*hash == 0) {
            *hash = contentHash(image);
        }
        const auto range = byContent.equal_range(*hash);
        for (auto candidate = range.first; candidate != range.second; ++candidate) {
            Entry &entry = entries.at(candidate->second);
            if (entry.image == image) {
                return &entry;
            }
        }
        return nullptr;
    }

    // texture as the caller can use it: an atlas texture was cached but the
    // caller cannot use one, so it gets a private copy. Called unlocked.
    static std::shared_ptr<QSGTexture> usable(QQuickWindow *window, const QImage &image, QQuickWindow::CreateTextureOptions options,
                                              std::shared_ptr<QSGTexture> texture)
    {
        if (options.testFlag(QQuickWindow::TextureCanUseAtlas) || !texture->isAtlasTexture()) {
            return texture;
        }
        QSGTexture *plain = window->createTextureFromImage(image, options);
        return plain ? std::shared_ptr<QSGTexture>(plain) : texture;
    }

    void release(qint64 key, const QQuickWindow *window)
    {
        QMutexLocker lock(&mutex);
        const auto it = entries.find(key);
        if (it == entries.end()) {
            return;
        }
        Entry &entry = it->second;
        const auto texture = entry.textures.constFind(window);
        // A texture for the same key may have been created again meanwhile.
        if (texture != entry.textures.cend() && texture->expired()) {
            entry.textures.erase(texture);
        }
        if (!entry.textures.isEmpty()) {
            return;
        }
        const auto range = byContent.equal_range(entry.hash);
        for (auto candidate = range.first; candidate != range.second; ++candidate) {
            if (candidate->second == key) {
                byContent.erase(candidate);
                break;
            }
        }
        entries.erase(it);
    }
};

ImageTexturesCache::ImageTexturesCache()
    : d(std::make_shared<State>())
{
}

ImageTexturesCache::~ImageTexturesCache() = default;

ImageTexturesCache *ImageTexturesCache::instance()
{
    static ImageTexturesCache cache;
    return &cache;
}

std::shared_ptr<QSGTexture> ImageTexturesCache::loadTexture(QQuickWindow *window, const QImage &image, QQuickWindow::CreateTextureOptions options)
{
    if (!window || image.isNull()) {
        return {};
    }

    // The lock covers lookups and inserts only: render threads of other
    // windows must not queue behind this window's upload.
    // No texture is released while the lock is held: its deleter takes the lock.
    size_t hash = 0;
    std::shared_ptr<QSGTexture> texture;
    {
        QMutexLocker lock(&d->mutex);
        if (State::Entry *entry = d->find(image, &hash)) {
            texture = entry->textures.value(window).lock();
        }
    }
    if (texture) {
        return State::usable(window, image, options, std::move(texture));
    }

    QSGTexture *created = window->createTextureFromImage(image, options);
    if (!created) {
        return {};
    }

    {
        QMutexLocker lock(&d->mutex);
        // Looked up again: the entry may have come or gone while unlocked.
        State::Entry *entry = d->find(image, &hash);
        if (entry) {
            texture = entry->textures.value(window).lock();
        }
        if (texture) {
            // Only a window's own render thread asks for it, so this is a guard:
            // one texture per image and window, whoever uploaded first.
            lock.unlock();
            delete created;
            return State::usable(window, image, options, std::move(texture));
        }
        if (!entry) {
            const qint64 key = image.cacheKey();
            entry = &d->entries[key];
            entry->image = image;
            entry->hash = hash;
            d->byContent.emplace(hash, key);
        }
        const qint64 key = entry->image.cacheKey();
        const std::weak_ptr<State> state = d;
        texture = std::shared_ptr<QSGTexture>(created, [state, key, window](QSGTexture *dying) {
            if (const auto alive = state.lock()) {
                alive->release(key, window);
            }
            delete dying;
        });
        entry->textures.insert(window, texture);
    }
    return State::usable(window, image, options, std::move(texture));
}

int ImageTexturesCache::textureCount(const QQuickWindow *window) const
{
    QMutexLocker lock(&d->mutex);
    int count = 0;
    for (const auto &[key, entry] : d->entries) {
        Q_UNUSED(key)
        for (auto it = entry.textures.cbegin(); it != entry.textures.cend(); ++it) {
            if ((!window || it.key() == window) && !it.value().expired()) {
                ++count;
            }
        }
    }
    return count;
}
