#pragma once

#include <QtCore/qglobal.h>

#if defined(TORVANELAYOUTS_LIBRARY)
#define TORVANELAYOUTS_EXPORT Q_DECL_EXPORT
#else
#define TORVANELAYOUTS_EXPORT Q_DECL_IMPORT
#endif
