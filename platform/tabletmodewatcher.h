#pragma once

#include "torvaneplatform_export.h"

#include <QEvent>
#include <QList>
#include <QObject>

namespace Torvane::Platform
{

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

    bool m_tabletModeAvailable = true;
    bool m_tabletMode = true;
    QList<QObject *> m_watchers;
};

} // namespace Torvane::Platform
