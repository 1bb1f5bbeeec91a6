// The delegate benchmarks' test object: each framework delegate beside the
// Qt Quick Controls delegate it is measured against, doing the same work to
// the same end state (ListViewBench: batches of delegates created and drawn,
// and a 1,000-row ListView flicked from its first row to its last). The
// closing report gives each kind's min and median and, for a framework kind,
// the ratio of its median to its counterpart's.
#pragma once

#include "benchmarksupport.h"

#include <QGuiApplication>
#include <QObject>
#include <QTest>

namespace BenchmarkSupport
{
class ListViewComparison : public QObject
{
    Q_OBJECT

public:
    struct Kind {
        QByteArray name;
        // One row's delegate, as an application writes it.
        QByteArray delegate;
        // The kind it is compared with; empty for a Qt Quick Controls kind.
        QByteArray counterpart;
    };

    explicit ListViewComparison(QList<Kind> kinds)
        : m_kinds(std::move(kinds))
    {
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_bench.init();
    }

    void cleanup()
    {
        m_bench.clear();
    }

    void creation_data()
    {
        QTest::addColumn<QByteArray>("delegate");
        for (const Kind &kind : std::as_const(m_kinds)) {
            QTest::newRow(kind.name.constData()) << kind.delegate;
        }
    }

    void creation()
    {
        QFETCH(QByteArray, delegate);
        m_bench.measureCreation(QTest::currentDataTag(), delegate);
    }

    void flick_data()
    {
        creation_data();
    }

    void flick()
    {
        QFETCH(QByteArray, delegate);
        m_bench.measureFlick(QTest::currentDataTag(), delegate);
    }

    void cleanupTestCase()
    {
        report("creation per delegate", m_bench.creation);
        report("frame while flicking", m_bench.frames);
        report("flick end to end", m_bench.flickTotal);
    }

private:
    void report(const char *what, const QMap<QString, Samples> &samples) const
    {
        QString text = QLatin1String(what) + QLatin1Char(':');
        for (const Kind &kind : m_kinds) {
            const Samples own = samples.value(QString::fromLatin1(kind.name));
            text += QStringLiteral("\n  %1: %2").arg(QString::fromLatin1(kind.name), minMedian(own));
            if (!kind.counterpart.isEmpty()) {
                text += QStringLiteral(", %1x %2").arg(ratio(own, samples.value(QString::fromLatin1(kind.counterpart))), 0, 'f', 2)
                            .arg(QString::fromLatin1(kind.counterpart));
            }
        }
        qInfo("%s", qPrintable(text));
    }

    QList<Kind> m_kinds;
    ListViewBench m_bench;
};

// main() of a delegate benchmark: frames from OpenGL under Xvfb, once per style.
inline int runListViewComparison(int argc, char *argv[], QList<ListViewComparison::Kind> kinds)
{
    runUnderXvfb(argc, argv, "1280x1024x24");
    QGuiApplication app(argc, argv);
    if (const int status = runInEachStyle(argc, argv); status >= 0) {
        return status;
    }
    ListViewComparison bench(std::move(kinds));
    return QTest::qExec(&bench, argc, argv);
}
}
