// 500 chips in a Flow beside 500 Qt Quick Controls buttons with the same icon
// and text: the time from creation to the first frame, and a pass that
// toggles every item and draws the result. Renders with OpenGL under Xvfb
// (Mesa); started elsewhere, the benchmark runs itself again under xvfb-run.
//
// Besides QBENCHMARK's figures, the medians and the ratios of each chip kind
// to the buttons are printed at the end (goal: within 2x).

#include "benchmarksupport.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMap>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <memory>

namespace
{
constexpr int itemCount = 500;
constexpr int runs = 9;

using BenchmarkSupport::median;

// One item of the flow, as an application writes it.
QByteArray itemQml(const QByteArray &kind)
{
    const QByteArray common = "text: \"Tag \" + index; icon.name: \"tag\"";
    if (kind == "Chip closable") {
        return "Chip { " + common + " }";
    }
    if (kind == "Chip checkable") {
        return "Chip { " + common + "; closable: false }";
    }
    return "Button { " + common + "; checkable: true }";
}
}

class BenchChips : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void creation_data();
    void creation();
    void toggle_data();
    void toggle();
    void cleanupTestCase();

private:
    QQuickItem *load(const QByteArray &kind);
    void renderFrame();

    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQuickItem> m_root;
    QMap<QString, double> m_creation;
    QMap<QString, double> m_toggle;
};

void BenchChips::initTestCase()
{
    m_engine.addImportPath(QStringLiteral(TORVANE_QML_IMPORT_DIR));
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(1200, 900);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void BenchChips::cleanup()
{
    m_root.reset();
    renderFrame();
}

QQuickItem *BenchChips::load(const QByteArray &kind)
{
    QQmlComponent component(&m_engine);
    component.setData("import QtQuick\nimport QtQuick.Controls\nimport org.halvex.torvane\n"
                      "Flow { width: 1200; spacing: 4; Repeater { model: "
                          + QByteArray::number(itemCount) + "; delegate: " + itemQml(kind) + " } }",
                      QUrl(QStringLiteral("qrc:/bench.qml")));
    auto item = qobject_cast<QQuickItem *>(component.create());
    if (!item) {
        qWarning("%s", qPrintable(component.errorString()));
        return nullptr;
    }
    m_root.reset(item);
    item->setParentItem(m_window->contentItem());
    return item;
}

void BenchChips::renderFrame()
{
    QEventLoop loop;
    connect(m_window.get(), &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    m_window->update();
    loop.exec();
}

void BenchChips::creation_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::newRow("Chip closable") << QByteArray("Chip closable");
    QTest::newRow("Chip checkable") << QByteArray("Chip checkable");
    QTest::newRow("Button") << QByteArray("Button");
}

// The flow created, laid out and drawn once, then destroyed; after one run
// that loads the types and the icon, the median run counts.
void BenchChips::creation()
{
    QFETCH(QByteArray, kind);
    QVERIFY(load(kind));
    renderFrame();
    m_root.reset();
    renderFrame();

    QList<double> samples;
    QBENCHMARK_ONCE {
        for (int run = 0; run < runs; ++run) {
            QElapsedTimer timer;
            timer.start();
            QQuickItem *flow = load(kind);
            QVERIFY(flow);
            renderFrame();
            samples.append(timer.nsecsElapsed() / 1e6);
            QCOMPARE(flow->childItems().size(), itemCount + 1);
            m_root.reset();
            renderFrame();
        }
    }
    m_creation.insert(QString::fromLatin1(kind), median(samples));
}

void BenchChips::toggle_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::newRow("Chip checkable") << QByteArray("Chip checkable");
    QTest::newRow("Button") << QByteArray("Button");
}

// Every item toggled through its own toggle(), then one frame.
void BenchChips::toggle()
{
    QFETCH(QByteArray, kind);
    QQuickItem *flow = load(kind);
    QVERIFY(flow);
    renderFrame();
    QList<QQuickItem *> items;
    for (QQuickItem *child : flow->childItems()) {
        if (child->metaObject()->indexOfMethod("toggle()") >= 0) {
            items.append(child);
        }
    }
    QCOMPARE(items.size(), itemCount);

    QList<double> samples;
    QBENCHMARK_ONCE {
        for (int run = 0; run < runs; ++run) {
            QElapsedTimer timer;
            timer.start();
            for (QQuickItem *item : std::as_const(items)) {
                QMetaObject::invokeMethod(item, "toggle");
            }
            renderFrame();
            samples.append(timer.nsecsElapsed() / 1e6);
        }
    }
    // An odd number of passes leaves every item checked.
    QCOMPARE(items.first()->property("checked").toBool(), runs % 2 == 1);
    m_toggle.insert(QString::fromLatin1(kind), median(samples));
}

void BenchChips::cleanupTestCase()
{
    const double creationButton = m_creation.value(QStringLiteral("Button"));
    const double toggleButton = m_toggle.value(QStringLiteral("Button"));
    const auto ratio = [](double a, double b) {
        return b > 0 ? a / b : 0.0;
    };
    qInfo("\ncreation to first frame of %d (median): Chip closable %.1f ms (%.2fx), Chip checkable %.1f ms (%.2fx), Button %.1f ms\n"
          "toggling all %d (median): Chip checkable %.1f ms (%.2fx), Button %.1f ms",
          itemCount, m_creation.value(QStringLiteral("Chip closable")), ratio(m_creation.value(QStringLiteral("Chip closable")), creationButton),
          m_creation.value(QStringLiteral("Chip checkable")), ratio(m_creation.value(QStringLiteral("Chip checkable")), creationButton), creationButton,
          itemCount, m_toggle.value(QStringLiteral("Chip checkable")), ratio(m_toggle.value(QStringLiteral("Chip checkable")), toggleButton), toggleButton);
}

int main(int argc, char *argv[])
{
    BenchmarkSupport::runUnderXvfb(argc, argv, "1280x1024x24");

    QGuiApplication app(argc, argv);
    // The style the framework's basic theme is made for, unless one is chosen.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_CONTROLS_STYLE")) {
        QQuickStyle::setStyle(QStringLiteral("Material"));
    }
    BenchChips bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_chips.moc"
