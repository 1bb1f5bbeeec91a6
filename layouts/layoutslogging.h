/*
 * Declares a logging category, with the library's export macro in front.
 */
#pragma once

#include "torvanelayouts_export.h"

#include <QLoggingCategory>

TORVANELAYOUTS_EXPORT Q_DECLARE_LOGGING_CATEGORY(TorvaneLayouts)
