#pragma once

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
    // Whether the platform can make a native menu bar: its QPA theme, which
    // has no public accessor, is asked for one.
    static bool platformOffersMenuBar();

    // Registers the types of a module whose library is loaded but that no engine
    // has imported yet. Qt registers them lazily on the first import; C++ that
    // needs a singleton of the module before that has no public way to ask.
    static void registerModuleTypes(const char *uri);
};

} // namespace Torvane::Platform
