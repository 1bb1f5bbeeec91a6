// Relayout cost of a CardsLayout of cards against a plain GridLayout of the same
// cards with the same column rule.
//
// One relayout: the page's width changes by one step of the sweep 300, 350, ...
// 1500 pixels, and the pending layout passes run. sweep() prints the median time
// per relayout for 100 and 400 cards (the mean over one sweep, the fastest of
// several sweeps: past 728 pixels both grids stop growing, so single steps differ
// widely, and on a shared machine the fastest sweep is the least disturbed), the
// ratio to the GridLayout and t(400)/t(100). Run it under Xvfb (QT_QPA_PLATFORM=xcb) for the figures reported.

#include "benchmarksupport.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <private/qquickwindow_p.h>

#include <algorithm>

namespace
{
const QByteArray cardDelegate = R"(
        Card {
            required property int index
            banner.title: "Card " + index
            actions: [ Action { text: "Open" } ]
            contentItem: Label {
                wrapMode: Text.WordWrap
                text: "Some text that wraps over a line or two inside the card " + index
            }
        }
)";

QByteArray sceneSource(bool cardsLayout, int count)
{
    QByteArray grid;
    if (cardsLayout) {
        grid = "CardsLayout {\n";
    } else {
        // The cards layout's column rule and sizing, written out on a GridLayout.
        grid = R"(GridLayout {
        id: grid
        readonly property int narrowest: Units.gridUnit * 12
        readonly property int widest: Units.gridUnit * 20
        function columnsFor(w) { return Math.max(1, Math.min(2, Math.floor(w / narrowest), Math.ceil(w / widest))); }
        columns: columnsFor(width)
        rowSpacing: Units.largeSpacing
        columnSpacing: Units.largeSpacing
        Layout.preferredWidth: widest * columnsFor(parent.width) + Units.largeSpacing * (columns - 1)
        Layout.maximumWidth: Layout.preferredWidth
        Layout.alignment: Qt.AlignHCenter
)";
    }
    QByteArray delegate = cardDelegate;
    if (!cardsLayout) {
        delegate.replace("Card {\n", "Card {\n            Layout.fillHeight: true\n");
    }
    return "import QtQuick\nimport QtQuick.Controls\nimport QtQuick.Layouts\nimport org.halvex.torvane\n"
           "Item {\n    id: root\n    width: 300\n    height: 800\n"
           "    ColumnLayout {\n    width: root.width\n    " + grid
        + "        Repeater {\n            model: " + QByteArray::number(count) + "\n            delegate:" + delegate
        + "        }\n    }\n    }\n}\n";
}

class Scene
{
public:
    Scene(bool cardsLayout, int count)
    {
        m_engine.addImportPath(QStringLiteral(TORVANE_QML_IMPORT_DIR));
        QQmlComponent component(&m_engine);
        component.setData(sceneSource(cardsLayout, count), QUrl(QStringLiteral("qrc:/bench.qml")));
        m_root = qobject_cast<QQuickItem *>(component.create());
        if (!m_root) {
            qFatal("%s", qPrintable(component.errorString()));
        }
        m_window.resize(1600, 800);
        m_root->setParentItem(m_window.contentItem());
        m_window.show();
        if (!QTest::qWaitForWindowExposed(&m_window)) {
            qFatal("window not exposed");
        }
        polish();
    }

    ~Scene()
    {
        delete m_root;
    }

    void polish()
    {
        QQuickWindowPrivate::get(&m_window)->polishItems();
    }

    // One step of the width sweep and the layout passes it causes.
    void relayout()
    {
        m_step = (m_step + 1) % 25;
        m_root->setWidth(300 + 50 * m_step);
        polish();
    }

private:
    QQmlEngine m_engine;
    QQuickWindow m_window;
    QQuickItem *m_root = nullptr;
    int m_step = 0;
};

// Time per relayout over whole sweeps (the fastest sweep), in microseconds.
double fastestRelayout(bool cardsLayout, int count)
{
    Scene scene(cardsLayout, count);
    // One sweep first, so every column count has been seen once.
    for (int i = 0; i < 25; ++i) {
        scene.relayout();
    }
    QList<double> times;
    for (int sweep = 0; sweep < 9; ++sweep) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < 25; ++i) {
            scene.relayout();
        }
        times.append(timer.nsecsElapsed() / 1000.0 / 25);
    }
    return *std::min_element(times.begin(), times.end());
}
}

class BenchCards : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void relayout_data()
    {
        QTest::addColumn<bool>("cardsLayout");
        QTest::addColumn<int>("count");
        for (int count : {100, 400}) {
            QTest::addRow("CardsLayout, %d", count) << true << count;
            QTest::addRow("GridLayout, %d", count) << false << count;
        }
    }

    void relayout()
    {
        QFETCH(bool, cardsLayout);
        QFETCH(int, count);
        Scene scene(cardsLayout, count);
        QBENCHMARK {
            scene.relayout();
        }
    }

    void sweep()
    {
        const double cards100 = fastestRelayout(true, 100);
        const double cards400 = fastestRelayout(true, 400);
        const double grid100 = fastestRelayout(false, 100);
        const double grid400 = fastestRelayout(false, 400);
        qInfo("time per relayout: CardsLayout %.1f us (100), %.1f us (400); GridLayout %.1f us (100), %.1f us (400)", cards100,
              cards400, grid100, grid400);
        qInfo("CardsLayout / GridLayout: %.2f (100), %.2f (400)", cards100 / grid100, cards400 / grid400);
        qInfo("t(400)/t(100): CardsLayout %.2f, GridLayout %.2f", cards400 / cards100, grid400 / grid100);
    }
};

TORVANE_COMPONENT_BENCHMARK_MAIN(BenchCards)

#include "bench_cards.moc"
