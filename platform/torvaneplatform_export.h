#pragma once

#include <QtCore/qglobal.h>

#if defined(TORVANEPLATFORM_LIBRARY)
#define TORVANEPLATFORM_EXPORT Q_DECL_EXPORT
#else
#define TORVANEPLATFORM_EXPORT Q_DECL_IMPORT
#endif
