/*
 * Defines the category lcTorvane; by default debug and info messages are dropped.
 */
#include "torvanelogging_p.h"

Q_LOGGING_CATEGORY(lcTorvane, "vesk.torvane", QtWarningMsg)
