#pragma once

#include <QtCore/qglobal.h>

#if defined(TORVANEPRIVATE_LIBRARY)
#define TORVANEPRIVATE_EXPORT Q_DECL_EXPORT
#else
#define TORVANEPRIVATE_EXPORT Q_DECL_IMPORT
#endif
