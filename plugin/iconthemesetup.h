#pragma once

#include <QString>

/*!
 * Prepares the icon theme when the main module is first imported.
 *
 * Where no desktop and no application chose a theme, the platform's internal
 * theme is used; otherwise the module's icons directory joins the unthemed
 * fallback paths. Either way the framework's own theme, which has every name
 * the framework's controls show, is hooked in behind everything else: a theme
 * the application or the desktop provides always wins, and only names that
 * nothing else has come from it.
 */
class IconThemeSetup
{
public:
    IconThemeSetup() = delete;

    // The name of the framework's own theme, as its index.theme directory is named.
    static QString ownThemeName();
    // The directory that holds the framework's own theme.
    static QString ownThemeSearchPath();

    static void install();
};
