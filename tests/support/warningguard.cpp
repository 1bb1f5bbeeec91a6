/*
 * Sends Qt messages and QML engine warnings through one filter, record(), and turns a nonzero
 * count into a failing exit code. With both handlers installed, a message reaches innerHandler()
 * first, then the handler it replaced, and may come on to outerHandler(), which then only forwards
 * it. finish() reads the count once, so it belongs after the last teardown.
 */
#include "warningguard.h"

#include <QAtomicInt>
#include <QQmlEngine>
#include <QQmlError>
#include <QRegularExpression>
#include <QString>

#include <cstdio>

namespace
{
QtMessageHandler s_outer = nullptr;
QtMessageHandler s_inner = nullptr;
bool s_innerInstalled = false;
QAtomicInt s_count;
// Set while the inner handler passes a message on, so the outer one, which
// QtTest calls when it does not log, does not count it again.
thread_local bool t_passingOn = false;

void record(QtMsgType type, const QString &message)
{
    if (type != QtWarningMsg && type != QtCriticalMsg) {
        return;
    }
    static const QRegularExpression fault(QStringLiteral(
        "TypeError|ReferenceError|Binding loop detected|Cannot read property|is not a function|"
        "destroyed during incubation|cannot find any window|possible QQuickItem::polish\\(\\) loop|"
        "items in the process of being created at engine destruction"));
    if (!fault.match(message).hasMatch()) {
        return;
    }
    // The engine reports a QML warning both through its signal and as a
    // message: count it once.
    static thread_local QString last;
    if (message == last) {
        // Forgetting the text lets the next equal message count again: four in a row on one thread
        // count as two.
        last.clear();
        return;
    }
    last = message;
    s_count.ref();
    // Written straight to stderr, since qWarning() would lead back into the handlers.
    std::fprintf(stderr, "WarningGuard: faulty warning: %s\n", qPrintable(message));
}

void outerHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!t_passingOn) {
        record(type, message);
    }
    if (s_outer) {
        s_outer(type, context, message);
    } else {
        qt_message_output(type, context, message);
    }
}

void innerHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    record(type, message);
    t_passingOn = true;
    s_inner(type, context, message);
    t_passingOn = false;
}
}

void WarningGuard::installBeforeTestLog()
{
    s_outer = qInstallMessageHandler(outerHandler);
}

void WarningGuard::installAfterTestLog()
{
    // Each new engine schedules this call. A second install would store innerHandler as its own
    // s_inner, and the next message would recurse without end.
    if (s_innerInstalled) {
        return;
    }
    s_innerInstalled = true;
    s_inner = qInstallMessageHandler(innerHandler);

}

void WarningGuard::watch(QQmlEngine *engine)
{
    QObject::connect(engine, &QQmlEngine::warnings, engine, [](const QList<QQmlError> &warnings) {
        for (const QQmlError &warning : warnings) {
            // record() pairs the two reports by their whole text, so this must equal the logged
            // message.
            record(QtWarningMsg, warning.toString());
        }
    });
}

int WarningGuard::count()
{
    return s_count.loadRelaxed();
}

int WarningGuard::finish(int exitCode)
{
    const int faults = count();
    if (faults == 0) {
        return exitCode;
    }
    std::fprintf(stderr, "WarningGuard: FAIL! %d faulty warning(s) printed, each shown above\n", faults);
    // A failing code is kept: with two faults, 3 stays 3, while 0 becomes 1.
    return exitCode != 0 ? exitCode : 1;
}
