#pragma once

#include <QtCore/qglobal.h>

#if defined(TORVANEPRIVATE_LIBRARY)
#define TORVANEPRIVATE_EXPORT Q_DECL_EXPORT
#else
#define TORVANEPRIVATE_EXPORT Q_DECL_IMPORT
#endif

// Classes of private headers are exported only for the framework's own tests
// and benchmarks, in builds that have them (TORVANE_BUILD_INTERNAL).
#if defined(TORVANE_BUILD_INTERNAL)
#define TORVANEPRIVATE_AUTOTEST_EXPORT TORVANEPRIVATE_EXPORT
#else
#define TORVANEPRIVATE_AUTOTEST_EXPORT
#endif
