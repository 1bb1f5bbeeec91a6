#pragma once

#include "torvaneplatform_export.h"

#include <QEvent>
#include <QList>
#include <QObject>

#include <memory>

namespace Torvane::Platform
{

class TabletModeWatcherPrivate;

/*!
 * Sent to the tablet-mode watchers when tablet mode changes.
 */
class TORVANEPLATFORM_EXPORT TabletModeChangedEvent : public QEvent
{
public:
    explicit TabletModeChangedEvent(bool tablet)
        : QEvent(TabletModeChangedEvent::type)
        , tabletMode(tablet)
    {
    }

    bool tabletMode = false;

    static QEvent::Type type;
};

/*!
 * Whether the device offers a tablet mode and whether it is active. Without a
 * platform backend both are reported true.
 */
class TORVANEPLATFORM_EXPORT TabletModeWatcher : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool tabletModeAvailable READ isTabletModeAvailable NOTIFY tabletModeAvailableChanged FINAL)
    Q_PROPERTY(bool tabletMode READ isTabletMode NOTIFY tabletModeChanged FINAL)

public:
    static TabletModeWatcher *self();
    ~TabletModeWatcher() override;

    bool isTabletModeAvailable() const;
    bool isTabletMode() const;

    void addWatcher(QObject *watcher);
    void removeWatcher(QObject *watcher);

Q_SIGNALS:
    void tabletModeAvailableChanged(bool tabletModeAvailable);
    void tabletModeChanged(bool tabletMode);

private:
    TabletModeWatcher();

    const std::unique_ptr<TabletModeWatcherPrivate> d;
};

} // namespace Torvane::Platform
