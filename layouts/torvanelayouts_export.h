#pragma once

#include <QtCore/qglobal.h>

#if defined(TORVANELAYOUTS_LIBRARY)
#define TORVANELAYOUTS_EXPORT Q_DECL_EXPORT
#else
#define TORVANELAYOUTS_EXPORT Q_DECL_IMPORT
#endif

// Classes of private headers are exported only for the framework's own tests
// and benchmarks, in builds that have them (TORVANE_BUILD_INTERNAL).
#if defined(TORVANE_BUILD_INTERNAL)
#define TORVANELAYOUTS_AUTOTEST_EXPORT TORVANELAYOUTS_EXPORT
#else
#define TORVANELAYOUTS_AUTOTEST_EXPORT
#endif
