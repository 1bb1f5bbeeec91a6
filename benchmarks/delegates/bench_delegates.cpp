// SubtitleDelegate beside the plain Qt Quick Controls ItemDelegate it builds
// on: the cost of creating delegates, and the frame time of a 1,000-row
// ListView flicked from its first row to its last. Renders with OpenGL under
// Xvfb (Mesa); started elsewhere, the benchmark runs itself again under
// xvfb-run.
//
// Besides QBENCHMARK's figures, the medians and the ratio of SubtitleDelegate
// to ItemDelegate are printed at the end (goal: within 2x).

#include "benchmarksupport.h"

#include <QGuiApplication>
#include <QMap>
#include <QQuickStyle>
#include <QTest>

namespace
{
// The delegate of one row, as an application writes it.
QByteArray delegateQml(const QByteArray &kind)
{
    const QByteArray common = "width: 400; text: \"Row \" + index; icon.name: \"document-open\"";
    if (kind == "SubtitleDelegate") {
        return "SubtitleDelegate { " + common + "; subtitle: \"The second line of row \" + index }";
    }
    return "ItemDelegate { " + common + " }";
}
}

class BenchDelegates : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void creation_data();
    void creation();
    void flick_data();
    void flick();
    void cleanupTestCase();

private:
    BenchmarkSupport::ListViewBench m_bench;
};

void BenchDelegates::initTestCase()
{
    m_bench.init();
}

void BenchDelegates::cleanup()
{
    m_bench.clear();
}

void BenchDelegates::creation_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::newRow("SubtitleDelegate") << QByteArray("SubtitleDelegate");
    QTest::newRow("ItemDelegate") << QByteArray("ItemDelegate");
}

void BenchDelegates::creation()
{
    QFETCH(QByteArray, kind);
    m_bench.measureCreation(kind, delegateQml(kind));
}

void BenchDelegates::flick_data()
{
    creation_data();
}

void BenchDelegates::flick()
{
    QFETCH(QByteArray, kind);
    m_bench.measureFlick(kind, delegateQml(kind));
}

void BenchDelegates::cleanupTestCase()
{
    const auto line = [](const char *what, const QMap<QString, double> &values, const char *unit) {
        const double subtitle = values.value(QStringLiteral("SubtitleDelegate"));
        const double plain = values.value(QStringLiteral("ItemDelegate"));
        return QStringLiteral("%1: SubtitleDelegate %2 %4, ItemDelegate %3 %4, ratio %5\n")
            .arg(QLatin1String(what))
            .arg(subtitle, 0, 'f', 3)
            .arg(plain, 0, 'f', 3)
            .arg(QLatin1String(unit))
            .arg(plain > 0 ? subtitle / plain : 0.0, 0, 'f', 2);
    };
    qInfo("\n%s%s%s", qPrintable(line("creation per delegate (median)", m_bench.creation, "ms")),
          qPrintable(line("frame while flicking (median)", m_bench.frames, "ms")), qPrintable(line("flick end to end", m_bench.flickTotal, "ms")));
}

int main(int argc, char *argv[])
{
    BenchmarkSupport::runUnderXvfb(argc, argv, "1280x1024x24");

    QGuiApplication app(argc, argv);
    // The style the framework's basic theme is made for, unless one is chosen.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_CONTROLS_STYLE")) {
        QQuickStyle::setStyle(QStringLiteral("Material"));
    }
    BenchDelegates bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_delegates.moc"
