#include "quicktestsetup.h"
#include "warningguard.h"

#include <QtQuickTest/quicktest.h>

// QUICK_TEST_MAIN_WITH_SETUP, with the warning guard around the whole run:
// a faulty warning fails the runner even when every test function passed, and
// even when it comes while the last window is torn down.
int main(int argc, char **argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    WarningGuard::installBeforeTestLog();
    QuickTestSetup setup;
    const int status = quick_test_main_with_setup(argc, argv, "torvane", QUICK_TEST_SOURCE_DIR, &setup);
    return WarningGuard::finish(status);
}
