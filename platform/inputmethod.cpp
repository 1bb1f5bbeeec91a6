/*
 * Mirrors the shared virtual keyboard watcher: the constructor copies its state, and each change
 * signal then updates the copy and is passed on to QML.
 */
#include "inputmethod.h"
#include "virtualkeyboardwatcher_p.h"

namespace Torvane::Platform
{

// Last values seen from the watcher; the getters read these rather than ask it again.
class InputMethodPrivate
{
public:
    bool available = false;
    bool enabled = false;
    bool active = false;
    bool visible = false;
};

InputMethod::InputMethod(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<InputMethodPrivate>())
{
    // Copied before connecting, since the change signals report only later changes.
    auto watcher = VirtualKeyboardWatcher::self();
    d->available = watcher->available();
    d->enabled = watcher->enabled();
    d->active = watcher->active();
    d->visible = watcher->visible();

    // The copy is updated before the signal goes out, because handlers read the property at once.
    // Having this as context ends the connection when the object is destroyed.
    connect(watcher, &VirtualKeyboardWatcher::availableChanged, this, [this, watcher]() {
        d->available = watcher->available();
        Q_EMIT availableChanged();
    });
    connect(watcher, &VirtualKeyboardWatcher::enabledChanged, this, [this, watcher]() {
        d->enabled = watcher->enabled();
        Q_EMIT enabledChanged();
    });
    connect(watcher, &VirtualKeyboardWatcher::activeChanged, this, [this, watcher]() {
        d->active = watcher->active();
        Q_EMIT activeChanged();
    });
    connect(watcher, &VirtualKeyboardWatcher::visibleChanged, this, [this, watcher]() {
        d->visible = watcher->visible();
        Q_EMIT visibleChanged();
    });
    // Forwarded directly: this value has no copy, and its getter asks the watcher each time.
    connect(watcher, &VirtualKeyboardWatcher::willShowOnActiveChanged, this, &InputMethod::willShowOnActiveChanged);
}

InputMethod::~InputMethod() = default;

bool InputMethod::available() const
{
    return d->available;
}

bool InputMethod::enabled() const
{
    return d->enabled;
}

bool InputMethod::active() const
{
    return d->active;
}

bool InputMethod::visible() const
{
    return d->visible;
}

bool InputMethod::willShowOnActive() const
{
    return VirtualKeyboardWatcher::self()->willShowOnActive();
}

} // namespace Torvane::Platform
