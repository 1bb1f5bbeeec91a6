// SwipeListItem, with its actions beside the content (desktop) and behind a
// handle (tablet mode), beside the plain Qt Quick Controls SwipeDelegate it
// builds on: the cost of creating delegates, and the frame time of a
// 1,000-row ListView flicked from its first row to its last. Renders with
// OpenGL under Xvfb (Mesa); started elsewhere, the benchmark runs itself again
// under xvfb-run.
//
// Besides QBENCHMARK's figures, the medians and the ratio of each
// SwipeListItem mode to SwipeDelegate are printed at the end (goal: within 3x).

#include "benchmarksupport.h"

#include <QGuiApplication>
#include <QMap>
#include <QQuickStyle>
#include <QTest>

namespace
{
// The delegate of one row, as an application writes it: a label and two actions.
QByteArray delegateQml(const QByteArray &kind)
{
    const QByteArray actions = "actions: [Action { text: \"Reply\"; icon.name: \"mail-reply-sender\" }, "
                               "Action { text: \"Delete\"; icon.name: \"edit-delete\" }]";
    const QByteArray label = "contentItem: Label { text: \"Row \" + index }";
    if (kind == "SwipeListItem desktop") {
        return "SwipeListItem { width: 400; alwaysVisibleActions: true\n" + label + "\n" + actions + " }";
    }
    if (kind == "SwipeListItem handle") {
        return "SwipeListItem { width: 400; alwaysVisibleActions: false\n" + label + "\n" + actions + " }";
    }
    return "SwipeDelegate { width: 400; text: \"Row \" + index; "
           "swipe.right: Row { anchors.right: parent.right; height: parent.height; "
           "ToolButton { icon.name: \"mail-reply-sender\" }\nToolButton { icon.name: \"edit-delete\" } } }";
}
}

class BenchSwipe : public QObject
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

void BenchSwipe::initTestCase()
{
    m_bench.init();
}

void BenchSwipe::cleanup()
{
    m_bench.clear();
}

void BenchSwipe::creation_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::newRow("SwipeListItem desktop") << QByteArray("SwipeListItem desktop");
    QTest::newRow("SwipeListItem handle") << QByteArray("SwipeListItem handle");
    QTest::newRow("SwipeDelegate") << QByteArray("SwipeDelegate");
}

void BenchSwipe::creation()
{
    QFETCH(QByteArray, kind);
    m_bench.measureCreation(kind, delegateQml(kind));
}

void BenchSwipe::flick_data()
{
    creation_data();
}

void BenchSwipe::flick()
{
    QFETCH(QByteArray, kind);
    m_bench.measureFlick(kind, delegateQml(kind));
}

void BenchSwipe::cleanupTestCase()
{
    const auto line = [](const char *what, const QMap<QString, double> &values, const char *unit) {
        const double desktop = values.value(QStringLiteral("SwipeListItem desktop"));
        const double handle = values.value(QStringLiteral("SwipeListItem handle"));
        const double plain = values.value(QStringLiteral("SwipeDelegate"));
        return QStringLiteral("%1: SwipeListItem desktop %2 %5 (ratio %6), handle %3 %5 (ratio %7), SwipeDelegate %4 %5\n")
            .arg(QLatin1String(what))
            .arg(desktop, 0, 'f', 3)
            .arg(handle, 0, 'f', 3)
            .arg(plain, 0, 'f', 3)
            .arg(QLatin1String(unit))
            .arg(plain > 0 ? desktop / plain : 0.0, 0, 'f', 2)
            .arg(plain > 0 ? handle / plain : 0.0, 0, 'f', 2);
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
    BenchSwipe bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_swipe.moc"
