#pragma once

#include <QtCore/qglobal.h>

#if defined(TORVANEPRIMITIVES_LIBRARY)
#define TORVANEPRIMITIVES_EXPORT Q_DECL_EXPORT
#else
#define TORVANEPRIMITIVES_EXPORT Q_DECL_IMPORT
#endif

// Classes of private headers are exported only for the framework's own tests
// and benchmarks, in builds that have them (TORVANE_BUILD_INTERNAL).
#if defined(TORVANE_BUILD_INTERNAL)
#define TORVANEPRIMITIVES_AUTOTEST_EXPORT TORVANEPRIMITIVES_EXPORT
#else
#define TORVANEPRIMITIVES_AUTOTEST_EXPORT
#endif
