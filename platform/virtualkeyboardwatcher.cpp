/*
 * Answers false to every state query on one shared watcher and emits no change signal, so readers
 * see a constant state.
 */
#include "virtualkeyboardwatcher_p.h"

namespace Torvane::Platform
{

VirtualKeyboardWatcher *VirtualKeyboardWatcher::self()
{
    // Built on the first call and destroyed at program exit.
    static VirtualKeyboardWatcher watcher;
    return &watcher;
}

VirtualKeyboardWatcher::VirtualKeyboardWatcher() = default;
VirtualKeyboardWatcher::~VirtualKeyboardWatcher() = default;

bool VirtualKeyboardWatcher::available() const
{
    return false;
}

bool VirtualKeyboardWatcher::enabled() const
{
    return false;
}

bool VirtualKeyboardWatcher::active() const
{
    return false;
}

bool VirtualKeyboardWatcher::visible() const
{
    return false;
}

bool VirtualKeyboardWatcher::willShowOnActive() const
{
    return false;
}

} // namespace Torvane::Platform
