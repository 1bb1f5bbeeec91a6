#include "platformthemedata_p.h"
#include "platformthemeevents.h"

#include <QCoreApplication>

namespace Torvane::Platform
{

PlatformThemeData::PlatformThemeData(PlatformTheme *themeOwner)
    : owner(themeOwner)
{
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
    watchers.removeOne(theme);
}

void PlatformThemeData::notifyWatchers(QEvent *event)
{
    const std::shared_ptr<PlatformThemeData> keepAlive = weak_from_this().lock();
    if (watchers.size() == 1) {
        // Nothing follows the one delivery for a handler to destroy.
        QCoreApplication::sendEvent(watchers.constFirst(), event);
        return;
    }
    QList<QPointer<PlatformTheme>> targets;
    targets.reserve(watchers.size());
    for (PlatformTheme *theme : std::as_const(watchers)) {
        targets.append(theme);
    }
    for (const QPointer<PlatformTheme> &theme : std::as_const(targets)) {
        if (theme) {
            QCoreApplication::sendEvent(theme, event);
        }
    }
}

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

void PlatformThemeData::setColor(PlatformTheme *sender, int role, const QColor &color)
{
    if (colors[role] == color) {
        return;
    }
    const QColor previous = colors[role];
    colors[role] = color;
    m_paletteDirty = true;
    PlatformThemeEvents::ColorChangedEvent event(sender, previous, color);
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
    m_palette.setCurrentColorGroup(QPalette::ColorGroup(group));
    PlatformThemeEvents::ColorGroupChangedEvent event(sender, previous, group);
    notifyWatchers(&event);
}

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
