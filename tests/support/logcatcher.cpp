/*
 * Records Qt log messages while an instance exists and still passes them on to the handler that
 * was installed before. The static handler finds the instance through s_current, and a mutex
 * guards the list because messages may come from several threads.
 */
#include "logcatcher.h"

LogCatcher *LogCatcher::s_current = nullptr;

LogCatcher::LogCatcher()
{
    Q_ASSERT_X(!s_current, "LogCatcher", "only one LogCatcher may be active at a time");
    s_current = this;
    m_previous = qInstallMessageHandler(&LogCatcher::handler);
}

LogCatcher::~LogCatcher()
{
    // The earlier handler is put back before s_current is cleared, so new messages no longer come
    // here.
    qInstallMessageHandler(m_previous);
    s_current = nullptr;
}

void LogCatcher::handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    LogCatcher *self = s_current;
    if (!self) {
        return;
    }
    {
        QMutexLocker lock(&self->m_mutex);
        self->m_messages.append({type, QString::fromLatin1(context.category ? context.category : "default"), message});
    }
    // The lock is already released here, so a previous handler that logs again does not deadlock.
    if (self->m_previous) {
        self->m_previous(type, context, message);
    }
}

QStringList LogCatcher::messages(const QString &category, QtMsgType type) const
{
    QMutexLocker lock(&m_mutex);
    QStringList result;
    for (const Message &message : m_messages) {
        if (message.category == category && message.type == type) {
            result.append(message.text);
        }
    }
    return result;
}

QList<LogCatcher::Message> LogCatcher::all(const QString &category) const
{
    QMutexLocker lock(&m_mutex);
    // An empty category means no filter.
    if (category.isEmpty()) {
        return m_messages;
    }
    QList<Message> result;
    for (const Message &message : m_messages) {
        if (message.category == category) {
            result.append(message);
        }
    }
    return result;
}

void LogCatcher::clear()
{
    QMutexLocker lock(&m_mutex);
    m_messages.clear();
}
