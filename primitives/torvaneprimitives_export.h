#pragma once

#include <QtCore/qglobal.h>

#if defined(TORVANEPRIMITIVES_LIBRARY)
#define TORVANEPRIMITIVES_EXPORT Q_DECL_EXPORT
#else
#define TORVANEPRIMITIVES_EXPORT Q_DECL_IMPORT
#endif
