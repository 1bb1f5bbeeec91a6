#include "tabletmodewatcher.h"

namespace Torvane::Platform
{

QEvent::Type TabletModeChangedEvent::type = QEvent::None;

TabletModeWatcher *TabletModeWatcher::self()
{
    static TabletModeWatcher watcher;
    return &watcher;
}

TabletModeWatcher::TabletModeWatcher()
{
    TabletModeChangedEvent::type = QEvent::Type(QEvent::registerEventType());
}

TabletModeWatcher::~TabletModeWatcher() = default;

bool TabletModeWatcher::isTabletModeAvailable() const
{
    return m_tabletModeAvailable;
}

bool TabletModeWatcher::isTabletMode() const
{
    return m_tabletMode;
}

void TabletModeWatcher::addWatcher(QObject *watcher)
{
    m_watchers.append(watcher);
}

void TabletModeWatcher::removeWatcher(QObject *watcher)
{
    m_watchers.removeAll(watcher);
}

} // namespace Torvane::Platform
