// Cost of the column view's layout pass against a Row of the same items, and
// of building a view column by column.
//
// Each measured pass does a full relayout: the view alternates its column
// width (every column is resized and moved), the Row its spacing (every item
// is moved). scaling() prints t(1000)/t(100) and the ratio to the Row at 10, 100 and
// 1000 columns.

#include <columnview.h>

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <private/qquickwindow_p.h>

#include <algorithm>
#include <memory>

namespace
{
class Scene
{
public:
    Scene()
    {
        m_engine.addImportPath(QStringLiteral(TORVANE_QML_IMPORT_DIR));
        m_window.resize(800, 600);
    }

    ~Scene()
    {
        delete m_root;
    }

    // A ColumnView or a Row holding count plain items.
    QQuickItem *create(const QByteArray &type, int count)
    {
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\nimport org.halvex.torvane.layouts\n" + type + " { width: 800; height: 600 }\n", QUrl(QStringLiteral("qrc:/bench.qml")));
        m_root = qobject_cast<QQuickItem *>(component.create());
        if (!m_root) {
            qFatal("%s", qPrintable(component.errorString()));
        }
        m_root->setParentItem(m_window.contentItem());
        for (int i = 0; i < count; ++i) {
            addItem();
        }
        polish();
        return m_root;
    }

    void addItem()
    {
        auto item = new QQuickItem(m_root);
        item->setSize(QSizeF(100, 100));
        if (auto view = qobject_cast<ColumnView *>(m_root)) {
            view->addItem(item);
        } else {
            item->setParentItem(m_root);
        }
    }

    // Runs the pending layout passes of the scene.
    void polish()
    {
        QQuickWindowPrivate::get(&m_window)->polishItems();
    }

    // One full relayout of the root.
    void relayout()
    {
        m_toggle = !m_toggle;
        if (auto view = qobject_cast<ColumnView *>(m_root)) {
            view->setColumnWidth(m_toggle ? 201 : 200);
        } else {
            m_root->setProperty("spacing", m_toggle ? 1 : 0);
        }
        polish();
    }

private:
    QQmlEngine m_engine;
    QQuickWindow m_window;
    QQuickItem *m_root = nullptr;
    bool m_toggle = false;
};

// Median time of one relayout, in microseconds.
double medianRelayout(const QByteArray &type, int count)
{
    Scene scene;
    scene.create(type, count);
    const int runs = count >= 1000 ? 41 : 201;
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        scene.relayout();
        times.append(timer.nsecsElapsed() / 1000.0);
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}
}

class BenchColumnView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layoutPass_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<int>("count");
        for (int count : {10, 100, 1000}) {
            QTest::addRow("ColumnView, %d", count) << QByteArray("ColumnView") << count;
            QTest::addRow("Row, %d", count) << QByteArray("Row") << count;
        }
    }

    void layoutPass()
    {
        QFETCH(QByteArray, type);
        QFETCH(int, count);
        Scene scene;
        scene.create(type, count);
        QBENCHMARK {
            scene.relayout();
        }
    }

    void insertOneByOne_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::newRow("ColumnView") << QByteArray("ColumnView");
        QTest::newRow("Row") << QByteArray("Row");
    }

    void insertOneByOne()
    {
        QFETCH(QByteArray, type);
        QBENCHMARK {
            Scene scene;
            scene.create(type, 0);
            for (int i = 0; i < 200; ++i) {
                scene.addItem();
            }
            scene.polish();
        }
    }

    void scaling()
    {
        const double view10 = medianRelayout("ColumnView", 10);
        const double view100 = medianRelayout("ColumnView", 100);
        const double view1000 = medianRelayout("ColumnView", 1000);
        const double row10 = medianRelayout("Row", 10);
        const double row100 = medianRelayout("Row", 100);
        const double row1000 = medianRelayout("Row", 1000);
        qInfo("median relayout: ColumnView %.2f us (10), %.1f us (100), %.1f us (1000); Row %.2f us (10), %.1f us (100), %.1f us (1000)", view10,
              view100, view1000, row10, row100, row1000);
        qInfo("t(1000)/t(100): ColumnView %.2f, Row %.2f", view1000 / view100, row1000 / row100);
        qInfo("ColumnView / Row: %.2f (10), %.2f (100), %.2f (1000)", view10 / row10, view100 / row100, view1000 / row1000);
    }
};

QTEST_MAIN(BenchColumnView)

#include "bench_columnview.moc"
