#pragma once

#include "platformtheme.h"

class QQmlEngine;

namespace Torvane::Platform
{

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
    void syncDefinition();
    QQmlEngine *attacheeEngine() const;
};

} // namespace Torvane::Platform
