#pragma once

class QPlatformTheme;

namespace Torvane::Platform
{
/*!
 * Every use of Qt's private API in the platform library, in one place: these
 * calls may change in any Qt release, so the build stops on a Qt version they
 * were not checked against (see the .cpp).
 */
class PlatformQtPrivate
{
public:
    // The QPA theme, which has no public accessor (native menu bar support).
    static QPlatformTheme *platformTheme();

    // Registers the types of a module whose library is loaded but that no engine
    // has imported yet. Qt registers them lazily on the first import; C++ that
    // needs a singleton of the module before that has no public way to ask.
    static void registerModuleTypes(const char *uri);
};

} // namespace Torvane::Platform
