#pragma once

#include "platformtheme.h"

#include <QEvent>
#include <memory>

namespace Torvane::Platform
{
class PlatformThemeData;

namespace PlatformThemeEvents
{

// Sent synchronously to every theme that shares a data object when a value of it
// changes. Each instantiation has an event type of its own, registered when the
// library is loaded, so theme subclasses can tell them apart in event().
template<typename T>
class PropertyChangedEvent : public QEvent
{
public:
    PropertyChangedEvent(PlatformTheme *theme, const T &previous, const T &current)
        : QEvent(PropertyChangedEvent<T>::type)
        , sender(theme)
        , oldValue(previous)
        , newValue(current)
    {
    }

    PlatformTheme *sender;
    T oldValue;
    T newValue;

    static QEvent::Type type;
};

using DataChangedEvent = PropertyChangedEvent<std::shared_ptr<PlatformThemeData>>;
using ColorSetChangedEvent = PropertyChangedEvent<PlatformTheme::ColorSet>;
using ColorGroupChangedEvent = PropertyChangedEvent<PlatformTheme::ColorGroup>;
using ColorChangedEvent = PropertyChangedEvent<QColor>;
using FontChangedEvent = PropertyChangedEvent<QFont>;

template<>
TORVANEPLATFORM_EXPORT QEvent::Type DataChangedEvent::type;
template<>
TORVANEPLATFORM_EXPORT QEvent::Type ColorSetChangedEvent::type;
template<>
TORVANEPLATFORM_EXPORT QEvent::Type ColorGroupChangedEvent::type;
template<>
TORVANEPLATFORM_EXPORT QEvent::Type ColorChangedEvent::type;
template<>
TORVANEPLATFORM_EXPORT QEvent::Type FontChangedEvent::type;

} // namespace PlatformThemeEvents
} // namespace Torvane::Platform
