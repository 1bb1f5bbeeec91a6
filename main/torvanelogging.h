/*
 * Declares the exported accessor for the logging category TorvaneLog.
 */
#pragma once

#include "torvane_export.h"

#include <QLoggingCategory>

TORVANE_EXPORT Q_DECLARE_LOGGING_CATEGORY(TorvaneLog)
