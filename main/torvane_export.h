#pragma once

#include <QtCore/qglobal.h>

#if defined(TORVANE_LIBRARY)
#define TORVANE_EXPORT Q_DECL_EXPORT
#else
#define TORVANE_EXPORT Q_DECL_IMPORT
#endif
