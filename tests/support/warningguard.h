#pragma once

#include <QtGlobal>

class QQmlEngine;

/*
 * Counts the warnings that always mean a fault, whoever prints them and
 * whenever: script errors, binding loops, reads through null, incubations cut
 * short and popups with no window. A Qt Quick Test runner installs it around
 * the whole run, teardown included, and fails when anything was counted.
 *
 * QtTest's own message handler swallows every message while it logs and
 * forwards none, and it restores the handler it found when logging stops. So
 * the guard stands on both sides of it: installBeforeTestLog() before QtTest
 * starts logging (it then sees what comes once QtTest has stopped, such as a
 * window torn down after the last test) and installAfterTestLog() once it has
 * started (it then sees each message before QtTest does). QtTest starts
 * logging inside the first test case, so until the event loop first turns the
 * guard learns the engine's own warnings from watch().
 */
namespace WarningGuard
{
void installBeforeTestLog();
void installAfterTestLog();
void watch(QQmlEngine *engine);
// The number of faulty warnings seen so far.
int count();
// exitCode when no faulty warning was seen, 1 otherwise, saying so.
int finish(int exitCode);
}
