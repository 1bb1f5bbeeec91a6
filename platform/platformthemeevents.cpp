#include "platformthemeevents.h"

namespace Torvane::Platform::PlatformThemeEvents
{

// Registered in this order when the library is loaded: dynamic initialisation of
// variables in one translation unit follows their order of definition.
template<>
QEvent::Type DataChangedEvent::type = QEvent::Type(QEvent::registerEventType());
template<>
QEvent::Type ColorSetChangedEvent::type = QEvent::Type(QEvent::registerEventType());
template<>
QEvent::Type ColorGroupChangedEvent::type = QEvent::Type(QEvent::registerEventType());
template<>
QEvent::Type ColorChangedEvent::type = QEvent::Type(QEvent::registerEventType());
template<>
QEvent::Type FontChangedEvent::type = QEvent::Type(QEvent::registerEventType());

}
