#pragma once

#include <QtCore/qglobal.h>

#if defined(TORVANEPLATFORM_LIBRARY)
#define TORVANEPLATFORM_EXPORT Q_DECL_EXPORT
#else
#define TORVANEPLATFORM_EXPORT Q_DECL_IMPORT
#endif

// Classes of private headers are exported only for the framework's own tests
// and benchmarks, in builds that have them (TORVANE_BUILD_INTERNAL).
#if defined(TORVANE_BUILD_INTERNAL)
#define TORVANEPLATFORM_AUTOTEST_EXPORT TORVANEPLATFORM_EXPORT
#else
#define TORVANEPLATFORM_AUTOTEST_EXPORT
#endif
