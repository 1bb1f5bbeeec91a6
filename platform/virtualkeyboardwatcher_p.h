/*
 * Declares one shared object whose boolean states QML and C++ can read and follow. Each property
 * has its own change signal, so a binding is re-evaluated for the state it reads and no other. The
 * private constructor leaves self() as the way to reach the object.
 */
#pragma once

#include "torvaneplatform_export.h"

#include <QObject>

namespace Torvane::Platform
{

/*!
 * State of the platform's virtual keyboard; without a backend there is none.
 */
class TORVANEPLATFORM_AUTOTEST_EXPORT VirtualKeyboardWatcher : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool available READ available NOTIFY availableChanged FINAL)
    Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged FINAL)
    Q_PROPERTY(bool active READ active NOTIFY activeChanged FINAL)
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged FINAL)
    Q_PROPERTY(bool willShowOnActive READ willShowOnActive NOTIFY willShowOnActiveChanged FINAL)

public:
    // Points to a static object: callers must not delete it.
    static VirtualKeyboardWatcher *self();
    ~VirtualKeyboardWatcher() override;

    bool available() const;
    bool enabled() const;
    bool active() const;
    bool visible() const;
    bool willShowOnActive() const;

Q_SIGNALS:
    void availableChanged();
    void enabledChanged();
    void activeChanged();
    void visibleChanged();
    void willShowOnActiveChanged();

private:
    VirtualKeyboardWatcher();
};

} // namespace Torvane::Platform
