#pragma once

#include "platformtheme.h"

#include <memory>

class QQmlEngine;

namespace Torvane::Platform
{
class BasicThemeDefinition;
class BasicThemeInstance;
class BasicThemePrivate;

/*!
 * The theme used when no platform plugin supplies one: colours of its colour set
 * from the process-wide BasicThemeDefinition, tinted for its colour group.
 */
class TORVANEPLATFORM_EXPORT BasicTheme : public PlatformTheme
{
    Q_OBJECT

public:
    explicit BasicTheme(QObject *parent = nullptr);
    ~BasicTheme() override;

protected:
    bool event(QEvent *event) override;

private:
    friend class BasicThemeInstance;
    void applyDefinition();
    // During a refresh, the definition's sync() for this theme waits for its
    // end, and runs once however many colours changed meanwhile.
    void deferSync(BasicThemeInstance *instance);
    void runPendingSync();
    BasicThemeDefinition *definition() const;
    QQmlEngine *attacheeEngine() const;

    // Room for state added later without changing the size of the class, which
    // platform themes may derive from.
    std::unique_ptr<BasicThemePrivate> d;
};

} // namespace Torvane::Platform
