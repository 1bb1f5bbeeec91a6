#pragma once

#include <QtCore/qglobal.h>

#if defined(TORVANE_LIBRARY)
#define TORVANE_EXPORT Q_DECL_EXPORT
#else
#define TORVANE_EXPORT Q_DECL_IMPORT
#endif

// Classes of private headers are exported only for the framework's own tests
// and benchmarks, in builds that have them (TORVANE_BUILD_INTERNAL).
#if defined(TORVANE_BUILD_INTERNAL)
#define TORVANE_AUTOTEST_EXPORT TORVANE_EXPORT
#else
#define TORVANE_AUTOTEST_EXPORT
#endif
