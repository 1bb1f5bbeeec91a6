/*
 * Declares an exported logging category accessor for use across source files.
 */
#pragma once

#include "torvaneplatform_export.h"

#include <QLoggingCategory>

TORVANEPLATFORM_EXPORT Q_DECLARE_LOGGING_CATEGORY(TorvanePlatform)
