#pragma once

#include <QMetaMethod>
#include <QObject>
#include <QSignalSpy>
#include <QStringList>
#include <memory>
#include <vector>

// Appends its name to a log each time the signal it is connected to fires.
class SignalTap : public QObject
{
    Q_OBJECT

public:
    SignalTap(const QString &name, QStringList *log, QObject *parent)
        : QObject(parent)
        , m_name(name)
        , m_log(log)
    {
    }

public Q_SLOTS:
    void fire()
    {
        m_log->append(m_name);
    }

private:
    QString m_name;
    QStringList *m_log;
};

/*
 * One QSignalSpy per named signal of an object, merged into one log in the
 * order the signals arrived.
 */
class SignalRecorder
{
public:
    SignalRecorder(QObject *object, const QStringList &signalNames)
    {
        const QMetaObject *meta = object->metaObject();
        for (const QString &name : signalNames) {
            const int index = meta->indexOfSignal(QMetaObject::normalizedSignature(qPrintable(name + QStringLiteral("()"))).constData());
            Q_ASSERT_X(index >= 0, "SignalRecorder", qPrintable(name));
            const QMetaMethod signal = meta->method(index);
            m_spies.push_back(std::make_unique<QSignalSpy>(object, signal));
            auto tap = new SignalTap(name, &m_log, &m_taps);
            QObject::connect(object, signal, tap, tap->metaObject()->method(tap->metaObject()->indexOfSlot("fire()")));
        }
    }

    QStringList log() const
    {
        return m_log;
    }

    void clear()
    {
        m_log.clear();
        for (const auto &spy : m_spies) {
            spy->clear();
        }
    }

    // The spies' total, which the merged log must account for.
    qsizetype spiedCount() const
    {
        qsizetype count = 0;
        for (const auto &spy : m_spies) {
            count += spy->count();
        }
        return count;
    }

private:
    QObject m_taps;
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
    QStringList m_log;
};
