#include "platformlogging.h"

Q_LOGGING_CATEGORY(TorvanePlatform, "vesk.torvane.platform", QtWarningMsg)
