#pragma once

#include "platformtheme.h"

#include <QList>
#include <QPalette>
#include <QPointer>
#include <array>
#include <memory>

namespace Torvane::Platform
{

/*
 * The data a subtree of themes shares: created by the theme that owns it, held
 * through shared ownership by every theme that uses it, and outliving its owner
 * (with a null owner) while any theme still refers to it.
 */
class PlatformThemeData : public QObject, public std::enable_shared_from_this<PlatformThemeData>
{
    Q_OBJECT

public:
    explicit PlatformThemeData(PlatformTheme *owner);

    QPointer<PlatformTheme> owner;
    PlatformTheme::ColorSet colorSet = PlatformTheme::Window;
    PlatformTheme::ColorGroup colorGroup = PlatformTheme::Active;
    std::array<QColor, PlatformTheme::ColorRoleCount> colors;
    QFont defaultFont;
    QFont smallFont;
    QList<PlatformTheme *> watchers;

    // The palette built from the colours, once any colour was set; rebuilt on
    // the first read after a change rather than on every change.
    const QPalette &palette();

    void addWatcher(PlatformTheme *theme);
    void removeWatcher(PlatformTheme *theme);

    // Sends event to every watcher, skipping themes destroyed meanwhile: a
    // handler may delete a themed object, even the last theme holding this
    // data, which stays alive until the round is over.
    void notifyWatchers(QEvent *event);

    void setColor(PlatformTheme *sender, int role, const QColor &color);
    void setColorSet(PlatformTheme *sender, PlatformTheme::ColorSet set);
    void setColorGroup(PlatformTheme *sender, PlatformTheme::ColorGroup group);
    void setDefaultFont(PlatformTheme *sender, const QFont &font);
    void setSmallFont(PlatformTheme *sender, const QFont &font);

    static void applyColorToPalette(QPalette &palette, int role, const QColor &color);

private:
    void rebuildPalette();

    QPalette m_palette;
    bool m_paletteDirty = false;
    // Rounds of notifyWatchers() under way, and whether one left holes in watchers.
    int m_notifying = 0;
    bool m_holes = false;
};

} // namespace Torvane::Platform
