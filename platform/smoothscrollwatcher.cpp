#include "smoothscrollwatcher.h"

namespace Torvane::Platform
{

SmoothScrollWatcher *SmoothScrollWatcher::self()
{
    static SmoothScrollWatcher watcher;
    return &watcher;
}

SmoothScrollWatcher::SmoothScrollWatcher() = default;
SmoothScrollWatcher::~SmoothScrollWatcher() = default;

bool SmoothScrollWatcher::enabled() const
{
    return m_enabled;
}

void SmoothScrollWatcher::setEnabled(bool value)
{
    m_enabled = value;
    Q_EMIT enabledChanged(value);
}

} // namespace Torvane::Platform
