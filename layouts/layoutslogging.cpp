/*
 * Defines the layouts' log category, which shows warnings and above by default.
 */
#include "layoutslogging_p.h"

Q_LOGGING_CATEGORY(lcTorvaneLayouts, "vesk.torvane.layouts", QtWarningMsg)
