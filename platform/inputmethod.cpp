#include "inputmethod.h"
#include "virtualkeyboardwatcher_p.h"

namespace Torvane::Platform
{

InputMethod::InputMethod(QObject *parent)
    : QObject(parent)
{
    auto watcher = VirtualKeyboardWatcher::self();
    m_available = watcher->available();
    m_enabled = watcher->enabled();
    m_active = watcher->active();
    m_visible = watcher->visible();

    connect(watcher, &VirtualKeyboardWatcher::availableChanged, this, [this, watcher]() {
        m_available = watcher->available();
        Q_EMIT availableChanged();
    });
    connect(watcher, &VirtualKeyboardWatcher::enabledChanged, this, [this, watcher]() {
        m_enabled = watcher->enabled();
        Q_EMIT enabledChanged();
    });
    connect(watcher, &VirtualKeyboardWatcher::activeChanged, this, [this, watcher]() {
        m_active = watcher->active();
        Q_EMIT activeChanged();
    });
    connect(watcher, &VirtualKeyboardWatcher::visibleChanged, this, [this, watcher]() {
        m_visible = watcher->visible();
        Q_EMIT visibleChanged();
    });
    connect(watcher, &VirtualKeyboardWatcher::willShowOnActiveChanged, this, &InputMethod::willShowOnActiveChanged);
}

InputMethod::~InputMethod() = default;

bool InputMethod::available() const
{
    return m_available;
}

bool InputMethod::enabled() const
{
    return m_enabled;
}

bool InputMethod::active() const
{
    return m_active;
}

bool InputMethod::visible() const
{
    return m_visible;
}

bool InputMethod::willShowOnActive() const
{
    return VirtualKeyboardWatcher::self()->willShowOnActive();
}

} // namespace Torvane::Platform
