#include "layoutslogging.h"

Q_LOGGING_CATEGORY(TorvaneLayouts, "vesk.torvane.layouts", QtWarningMsg)
