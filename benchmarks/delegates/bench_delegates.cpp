// SubtitleDelegate beside the plain Qt Quick Controls ItemDelegate it builds
// on: the cost of creating delegates, and the frame time of a 1,000-row
// ListView flicked from its first row to its last. Renders with OpenGL under
// Xvfb (Mesa); started elsewhere, the benchmark runs itself again under
// xvfb-run.
//
// Besides QBENCHMARK's figures, the medians and the ratio of SubtitleDelegate
// to ItemDelegate are printed at the end (goal: within 2x).

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMap>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <unistd.h>

namespace
{
constexpr int rowCount = 1000;
constexpr int batchSize = 100;
constexpr int batches = 10;

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0.0 : values.at(values.size() / 2);
}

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
    QQuickItem *load(const QByteArray &qml);
    void renderFrame();

    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQuickItem> m_root;
    QMap<QString, double> m_creation;
    QMap<QString, double> m_frames;
    QMap<QString, double> m_flickTotal;
};

void BenchDelegates::initTestCase()
{
    m_engine.addImportPath(QStringLiteral(TORVANE_QML_IMPORT_DIR));
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(400, 600);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void BenchDelegates::cleanup()
{
    m_root.reset();
}

QQuickItem *BenchDelegates::load(const QByteArray &qml)
{
    QQmlComponent component(&m_engine);
    component.setData("import QtQuick\nimport QtQuick.Controls\nimport org.halvex.torvane\n" + qml, QUrl(QStringLiteral("qrc:/bench.qml")));
    auto item = qobject_cast<QQuickItem *>(component.create());
    if (!item) {
        qWarning("%s", qPrintable(component.errorString()));
        return nullptr;
    }
    m_root.reset(item);
    item->setParentItem(m_window->contentItem());
    return item;
}

void BenchDelegates::renderFrame()
{
    QEventLoop loop;
    connect(m_window.get(), &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    m_window->update();
    loop.exec();
}

void BenchDelegates::creation_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::newRow("SubtitleDelegate") << QByteArray("SubtitleDelegate");
    QTest::newRow("ItemDelegate") << QByteArray("ItemDelegate");
}

// Batches of delegates created, laid out and drawn once, then destroyed; the
// median batch counts.
void BenchDelegates::creation()
{
    QFETCH(QByteArray, kind);
    QQuickItem *column = load("Column { Repeater { id: repeater; objectName: \"repeater\"; model: 0; delegate: " + delegateQml(kind) + " } }");
    QVERIFY(column);
    QObject *repeater = column->findChild<QObject *>(QStringLiteral("repeater"));
    QVERIFY(repeater);
    renderFrame();

    // One batch first, so that loading the types and the icon is not counted.
    repeater->setProperty("model", batchSize);
    renderFrame();
    repeater->setProperty("model", 0);
    renderFrame();

    QList<double> samples;
    QBENCHMARK_ONCE {
        for (int batch = 0; batch < batches; ++batch) {
            QElapsedTimer timer;
            timer.start();
            repeater->setProperty("model", batchSize);
            renderFrame();
            samples.append(timer.nsecsElapsed() / 1e6);
            repeater->setProperty("model", 0);
            renderFrame();
        }
    }
    QCOMPARE(column->childItems().size(), 1);
    m_creation.insert(QString::fromLatin1(kind), median(samples) / batchSize);
}

void BenchDelegates::flick_data()
{
    creation_data();
}

// The view scrolled from the first row to the last, one step per frame, each
// step as far as a quick flick moves it (a third of the view).
void BenchDelegates::flick()
{
    QFETCH(QByteArray, kind);
    QQuickItem *view = load("ListView { width: 400; height: 600; model: " + QByteArray::number(rowCount) + "; delegate: " + delegateQml(kind) + " }");
    QVERIFY(view);
    renderFrame();
    const qreal rowHeight = view->property("contentHeight").toReal() / rowCount;
    QVERIFY(rowHeight > 0);

    QList<double> frames;
    double total = 0;
    QBENCHMARK_ONCE {
        QElapsedTimer whole;
        whole.start();
        view->setProperty("contentY", 0);
        renderFrame();
        // contentHeight of a ListView is an estimate; go until the end is reached.
        for (int step = 0; step < 10 * rowCount && !view->property("atYEnd").toBool(); ++step) {
            QElapsedTimer timer;
            timer.start();
            view->setProperty("contentY", view->property("contentY").toReal() + 200);
            if (view->property("contentY").toReal() > view->property("contentHeight").toReal() - view->height()) {
                view->setProperty("contentY", view->property("contentHeight").toReal() - view->height());
            }
            renderFrame();
            frames.append(timer.nsecsElapsed() / 1e6);
        }
        total = whole.nsecsElapsed() / 1e6;
    }
    QVERIFY(view->property("atYEnd").toBool());
    m_frames.insert(QString::fromLatin1(kind), median(frames));
    m_flickTotal.insert(QString::fromLatin1(kind), total);
    qInfo("%s: %lld frames, row height %.0f", kind.constData(), qint64(frames.size()), rowHeight);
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
    qInfo("\n%s%s%s", qPrintable(line("creation per delegate (median)", m_creation, "ms")),
          qPrintable(line("frame while flicking (median)", m_frames, "ms")), qPrintable(line("flick end to end", m_flickTotal, "ms")));
}

int main(int argc, char *argv[])
{
    // Frames must come from OpenGL on an X server: rerun under Xvfb when
    // started anywhere else.
    if (qgetenv("QT_QPA_PLATFORM") != "xcb" && !qEnvironmentVariableIsSet("TORVANE_BENCH_UNDER_XVFB")) {
        const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
        if (!xvfbRun.isEmpty()) {
            qputenv("TORVANE_BENCH_UNDER_XVFB", "1");
            qputenv("QT_QPA_PLATFORM", "xcb");
            qputenv("QSG_RHI_BACKEND", "opengl");
            qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
            QList<QByteArray> arguments = {xvfbRun.toLocal8Bit(), "-a", "-s", "-screen 0 1280x1024x24 +extension GLX"};
            for (int i = 0; i < argc; ++i) {
                arguments.append(argv[i]);
            }
            QList<char *> pointers;
            for (QByteArray &argument : arguments) {
                pointers.append(argument.data());
            }
            pointers.append(nullptr);
            execv(pointers.first(), pointers.data());
            qWarning("could not run %s", qPrintable(xvfbRun));
        }
    }
    // Frames as fast as they render: one render loop on this thread, and no
    // idle delay between an update request and the frame.
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");

    QGuiApplication app(argc, argv);
    // The style the framework's basic theme is made for, unless one is chosen.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_CONTROLS_STYLE")) {
        QQuickStyle::setStyle(QStringLiteral("Material"));
    }
    BenchDelegates bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_delegates.moc"
