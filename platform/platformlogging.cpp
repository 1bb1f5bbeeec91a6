/*
 * Defines the library's log category; debug and info messages stay off by default.
 */
#include "platformlogging_p.h"

Q_LOGGING_CATEGORY(lcTorvanePlatform, "vesk.torvane.platform", QtWarningMsg)
