/*
 * Keeps the colours, fonts, colour set and colour group that several themes share, and tells those
 * themes when one changes. Each setter returns early on an equal value; otherwise it stores the
 * new one and hands notifyWatchers() an event with the old and new values, delivered
 * synchronously. A colour change also marks the palette stale, and palette() rebuilds it on the
 * next read. Handlers may add or remove watchers during delivery, so the list is not shortened
 * until the outermost round ends.
 */
#include "platformthemedata_p.h"
#include "platformthemeevents.h"

#include <QCoreApplication>

namespace Torvane::Platform
{

PlatformThemeData::PlatformThemeData(PlatformTheme *themeOwner)
    : owner(themeOwner)
{
    // Starts the palette in the same group as colorGroup; setColorGroup() keeps the two in step
    // afterwards.
    m_palette.setCurrentColorGroup(QPalette::ColorGroup(colorGroup));
}

const QPalette &PlatformThemeData::palette()
{
    if (m_paletteDirty) {
        m_paletteDirty = false;
        rebuildPalette();
    }
    return m_palette;
}

void PlatformThemeData::addWatcher(PlatformTheme *theme)
{
    watchers.append(theme);
}

void PlatformThemeData::removeWatcher(PlatformTheme *theme)
{
    // A theme watches a data once (it moves between data through one event).
    const qsizetype index = watchers.indexOf(theme);
    if (index < 0) {
        return;
    }
    // With [A, B, C], removing A while A is being served would move B to index 0, and the loop,
    // going on to index 1, would skip B.
    if (m_notifying > 0) {
        // A round is walking the list by index: leave a hole, closed when it ends.
        watchers[index] = nullptr;
        m_holes = true;
        return;
    }
    watchers.remove(index);
}

void PlatformThemeData::notifyWatchers(QEvent *event)
{
    const std::shared_ptr<PlatformThemeData> keepAlive = weak_from_this().lock();
    // By index over the list itself rather than over a guarded copy: a theme
    // destroyed or moved to other data meanwhile leaves a hole, and one that
    // joins meanwhile has just had its data event and is not sent this one.
    const qsizetype count = watchers.size();
    ++m_notifying;
    for (qsizetype i = 0; i < count; ++i) {
        if (PlatformTheme *theme = watchers.at(i)) {
            QCoreApplication::sendEvent(theme, event);
        }
    }
    // A handler can start a nested round. Compacting when the count drops from 2 to 1 would shift
    // entries under the outer loop, so that waits for 0.
    if (--m_notifying == 0 && m_holes) {
        m_holes = false;
        watchers.removeAll(nullptr);
    }
}

// One theme role may fill several palette roles, in every colour group; a role without a case
// leaves the palette as it is.
void PlatformThemeData::applyColorToPalette(QPalette &pal, int role, const QColor &color)
{
    const auto set = [&pal, &color](QPalette::ColorRole paletteRole) {
        pal.setBrush(QPalette::All, paletteRole, QBrush(color));
    };
    switch (role) {
    case PlatformTheme::TextColorRole:
        set(QPalette::Text);
        set(QPalette::WindowText);
        set(QPalette::ButtonText);
        break;
    case PlatformTheme::HighlightedTextColorRole:
        set(QPalette::HighlightedText);
        break;
    case PlatformTheme::LinkColorRole:
        set(QPalette::Link);
        break;
    case PlatformTheme::VisitedLinkColorRole:
        set(QPalette::LinkVisited);
        break;
    case PlatformTheme::BackgroundColorRole:
        set(QPalette::Window);
        set(QPalette::Base);
        set(QPalette::Button);
        break;
    case PlatformTheme::AlternateBackgroundColorRole:
        set(QPalette::AlternateBase);
        break;
    case PlatformTheme::HighlightColorRole:
        set(QPalette::Highlight);
        break;
    default:
        break;
    }
}

void PlatformThemeData::rebuildPalette()
{
    for (int role = 0; role < PlatformTheme::ColorRoleCount; ++role) {
        applyColorToPalette(m_palette, role, colors[role]);
    }
}

// The role indexes the array unchecked, so it must lie between 0 and ColorRoleCount - 1. The event
// carries both colours but not the role.
void PlatformThemeData::setColor(PlatformTheme *sender, int role, const QColor &color)
{
    if (colors[role] == color) {
        return;
    }
    const QColor previous = colors[role];
    colors[role] = color;
    m_paletteDirty = true;
    PlatformThemeEvents::ColorChangedEvent event(sender, previous, color);
    // Keep this call last: once notifyWatchers() drops its own reference, this object may already
    // be destroyed.
    notifyWatchers(&event);
}

void PlatformThemeData::setColorSet(PlatformTheme *sender, PlatformTheme::ColorSet set)
{
    if (colorSet == set) {
        return;
    }
    const auto previous = colorSet;
    colorSet = set;
    PlatformThemeEvents::ColorSetChangedEvent event(sender, previous, set);
    notifyWatchers(&event);
}

void PlatformThemeData::setColorGroup(PlatformTheme *sender, PlatformTheme::ColorGroup group)
{
    if (colorGroup == group) {
        return;
    }
    const auto previous = colorGroup;
    colorGroup = group;
    // Brushes are stored for all groups, so a switch of group needs no palette rebuild.
    m_palette.setCurrentColorGroup(QPalette::ColorGroup(group));
    PlatformThemeEvents::ColorGroupChangedEvent event(sender, previous, group);
    notifyWatchers(&event);
}

// Sends the same event type as setSmallFont(), so the type alone does not tell a handler which
// font changed.
void PlatformThemeData::setDefaultFont(PlatformTheme *sender, const QFont &font)
{
    if (defaultFont == font) {
        return;
    }
    const QFont previous = defaultFont;
    defaultFont = font;
    PlatformThemeEvents::FontChangedEvent event(sender, previous, font);
    notifyWatchers(&event);
}

void PlatformThemeData::setSmallFont(PlatformTheme *sender, const QFont &font)
{
    if (smallFont == font) {
        return;
    }
    const QFont previous = smallFont;
    smallFont = font;
    PlatformThemeEvents::FontChangedEvent event(sender, previous, font);
    notifyWatchers(&event);
}

} // namespace Torvane::Platform
