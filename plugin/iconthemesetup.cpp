#include "iconthemesetup.h"

#include <assets_p.h>
#include <styleselector_p.h>

#include <QIcon>
#include <QStringList>

using Torvane::Platform::StyleSelector;

namespace
{
void appendOnce(QStringList &paths, const QString &path)
{
    if (!paths.contains(path)) {
        paths.append(path);
    }
}
}

QString IconThemeSetup::ownThemeName()
{
    return QStringLiteral("torvane");
}

QString IconThemeSetup::ownThemeSearchPath()
{
    return StyleSelector::resolveFilePath(QStringLiteral("icons"));
}

void IconThemeSetup::install()
{
    QStringList searchPaths;
    if (QIcon::themeName().isEmpty() && !qEnvironmentVariableIsSet("XDG_CURRENT_DESKTOP")) {
        searchPaths = QStringList{Assets::path(QStringLiteral("assets:/qml/org/halvex/torvane")), QStringLiteral(":/icons")};
        QIcon::setThemeName(QStringLiteral("dunmist-internal"));
    } else {
        searchPaths = QIcon::themeSearchPaths();
        QStringList fallbackPaths = QIcon::fallbackSearchPaths();
        appendOnce(fallbackPaths, StyleSelector::resolveFilePath(QStringLiteral("icons")));
        QIcon::setFallbackSearchPaths(fallbackPaths);
    }

    // Without a theme name no theme is searched at all, ours neither: nobody
    // chose one, so ours is it.
    if (QIcon::themeName().isEmpty()) {
        QIcon::setThemeName(ownThemeName());
    }

    // Last among the theme directories, so that a theme of the same name
    // elsewhere is found first.
    appendOnce(searchPaths, ownThemeSearchPath());
    QIcon::setThemeSearchPaths(searchPaths);

    // Every theme falls back to the fallback theme, then to hicolor. A fallback
    // theme the application or the platform named is kept; hicolor is searched
    // after ours all the same.
    const QString fallbackTheme = QIcon::fallbackThemeName();
    if (fallbackTheme.isEmpty() || fallbackTheme == QLatin1String("hicolor")) {
        QIcon::setFallbackThemeName(ownThemeName());
    }

    // Unthemed icons are looked up after every theme: under a fallback theme of
    // someone else's, the names no theme has still come from ours.
    QStringList fallbackPaths = QIcon::fallbackSearchPaths();
    appendOnce(fallbackPaths, ownThemeSearchPath() + QLatin1Char('/') + ownThemeName() + QStringLiteral("/scalable"));
    QIcon::setFallbackSearchPaths(fallbackPaths);
}
