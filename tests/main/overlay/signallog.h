#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

/*
 * Records signals of several objects in the order they arrive, each under a
 * name of the test's choosing. Connections end with the log.
 */
class SignalLog
{
public:
    template<typename Sender, typename Signal>
    void watch(const Sender *sender, Signal signal, const QString &name)
    {
        QObject::connect(sender, signal, m_context.get(), [this, name]() {
            m_entries << name;
        });
    }

    QStringList entries() const
    {
        return m_entries;
    }

    // The entries so far, forgetting them.
    QStringList take()
    {
        QStringList entries;
        entries.swap(m_entries);
        return entries;
    }

private:
    std::unique_ptr<QObject> m_context = std::make_unique<QObject>();
    QStringList m_entries;
};
