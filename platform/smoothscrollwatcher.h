#pragma once

#include "torvaneplatform_export.h"

#include <QObject>

#include <memory>

namespace Torvane::Platform
{

class SmoothScrollWatcherPrivate;

/*!
 * Whether the user wants animated scrolling; enabled without a platform backend.
 */
class TORVANEPLATFORM_EXPORT SmoothScrollWatcher : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged FINAL)

public:
    static SmoothScrollWatcher *self();
    ~SmoothScrollWatcher() override;

    bool enabled() const;

Q_SIGNALS:
    void enabledChanged(bool value);

private Q_SLOTS:
    // Reached by a platform backend through the meta-object system; announces every call.
    void setEnabled(bool value);

private:
    SmoothScrollWatcher();
    const std::unique_ptr<SmoothScrollWatcherPrivate> d;
};

} // namespace Torvane::Platform
