#pragma once

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>

/*
 * Records every message logged while it exists, with its category and type,
 * so tests can assert the exact warnings a category produced. Messages are
 * passed on to the previous handler too, so failures stay readable.
 */
class LogCatcher
{
public:
    struct Message {
        QtMsgType type;
        QString category;
        QString text;
    };

    LogCatcher();
    ~LogCatcher();

    LogCatcher(const LogCatcher &) = delete;
    LogCatcher &operator=(const LogCatcher &) = delete;

    // Texts logged on category with exactly type, in order.
    QStringList messages(const QString &category, QtMsgType type = QtWarningMsg) const;
    // Every recorded message of category at any level.
    QList<Message> all(const QString &category = QString()) const;
    void clear();

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message);

    mutable QMutex m_mutex;
    QList<Message> m_messages;
    QtMessageHandler m_previous = nullptr;
    static LogCatcher *s_current;
};
