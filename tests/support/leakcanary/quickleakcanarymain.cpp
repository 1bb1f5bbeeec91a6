/*
 * Generates the main function that runs the QML tests with QuickLeakCanary as setup object.
 */
#include "quickleakcanary.h"

#include <QtQuickTest/quicktest.h>

QUICK_TEST_MAIN_WITH_SETUP(leakcanary, QuickLeakCanary)
