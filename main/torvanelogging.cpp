#include "torvanelogging.h"

Q_LOGGING_CATEGORY(TorvaneLog, "vesk.torvane", QtWarningMsg)
