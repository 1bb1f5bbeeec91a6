/*
 * Reports whether tablet mode exists and is active, through one process-wide object, and keeps a
 * list of objects registered as watchers. Constructing that object also registers the event type.
 */
#include "tabletmodewatcher.h"

namespace Torvane::Platform
{

class TabletModeWatcherPrivate
{
public:
    bool tabletModeAvailable = true;
    bool tabletMode = true;
    QList<QObject *> watchers;
};

QEvent::Type TabletModeChangedEvent::type = QEvent::None;

TabletModeWatcher *TabletModeWatcher::self()
{
    static TabletModeWatcher watcher;
    return &watcher;
}

TabletModeWatcher::TabletModeWatcher()
    : d(std::make_unique<TabletModeWatcherPrivate>())
{
    // The type is QEvent::None until self() has run once, so no TabletModeChangedEvent should be
    // created before that.
    TabletModeChangedEvent::type = QEvent::Type(QEvent::registerEventType());
}

TabletModeWatcher::~TabletModeWatcher() = default;

bool TabletModeWatcher::isTabletModeAvailable() const
{
    return d->tabletModeAvailable;
}

bool TabletModeWatcher::isTabletMode() const
{
    return d->tabletMode;
}

void TabletModeWatcher::addWatcher(QObject *watcher)
{
    d->watchers.append(watcher);
}

void TabletModeWatcher::removeWatcher(QObject *watcher)
{
    // Drops every entry for the object, so one call undoes repeated registrations.
    d->watchers.removeAll(watcher);
}

} // namespace Torvane::Platform
