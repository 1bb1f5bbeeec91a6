/*
 * Holds the animated-scrolling preference in one process-wide object and passes each update on
 * through a signal.
 */
#include "smoothscrollwatcher.h"

namespace Torvane::Platform
{

class SmoothScrollWatcherPrivate
{
public:
    bool enabled = true;
};

SmoothScrollWatcher *SmoothScrollWatcher::self()
{
    // Constructed on the first call, so a connection made through self() always finds a live
    // object.
    static SmoothScrollWatcher watcher;
    return &watcher;
}

SmoothScrollWatcher::SmoothScrollWatcher()
    : d(std::make_unique<SmoothScrollWatcherPrivate>())
{
}

SmoothScrollWatcher::~SmoothScrollWatcher() = default;

bool SmoothScrollWatcher::enabled() const
{
    return d->enabled;
}

void SmoothScrollWatcher::setEnabled(bool value)
{
    d->enabled = value;
    Q_EMIT enabledChanged(value);
}

} // namespace Torvane::Platform
