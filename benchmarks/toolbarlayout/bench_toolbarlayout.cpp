/*
 * Times layout passes of a ToolBarLayout over changing widths, with a RowLayout of the same
 * buttons as the yardstick. For each test function and data row, init() builds a new engine, scene
 * and window and cleanup() takes them down. Nothing shows the window, so the tests drive the
 * polish passes themselves through polish(). prepare() has to run before any sweep, as it chooses
 * the item the sweeps resize and brings it to its full width.
 */
#include "benchmarksupport.h"

#include "toolbarlayout.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <private/qquickwindow_p.h>
#include <algorithm>

namespace
{
// The same tool buttons in both: full and icon-only delegates for the tool
// bar, the full one in a RowLayout for comparison.
const QByteArray Source = R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.halvex.torvane.layouts

Item {
    id: root
    width: 2000
    height: 40
    property int count: 20
    property alias toolBar: toolBar
    property alias row: row
    property list<Action> actions
    property Component actionComponent: Component { Action {} }

    function makeActions(n) {
        let made = []
        for (let i = 0; i < n; ++i)
            made.push(actionComponent.createObject(root, { text: "Action " + i }))
        actions = made
    }

    ToolBarLayout {
        id: toolBar
        visible: false
        width: root.width
        height: 40
        spacing: 4
        fullDelegate: Component { ToolButton { action: ToolBarLayout.action; display: AbstractButton.TextBesideIcon } }
        iconDelegate: Component { ToolButton { action: ToolBarLayout.action; display: AbstractButton.IconOnly } }
        moreButton: Component { ToolButton { text: "\u2026" } }
    }

    RowLayout {
        id: row
        visible: false
        width: 2000
        height: 40
        spacing: 4
        Repeater {
            model: row.visible ? root.actions : []
            delegate: ToolButton { required property Action modelData; action: modelData; display: AbstractButton.TextBesideIcon }
        }
    }
}
)";

// The widths 2000, 1980 and so on down to 60 make 98 passes, so sweep times compare only at the
// same step.
constexpr int SweepStep = 20;
}

class BenchToolBarLayout : public QObject
{
    Q_OBJECT

private:
    // Members are destroyed in reverse order: the root goes first and the engine last, as in
    // cleanup().
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQuickItem> m_root;
    // Borrowed from the tree m_root owns: valid from init() until cleanup() deletes the root.
    ToolBarLayout *m_toolBar = nullptr;
    QQuickItem *m_row = nullptr;
    // The one being measured; the other stays hidden and idle.
    QQuickItem *m_active = nullptr;

    // Copies the QML list into a QList that prepare() and the reassign tests can write to the tool
    // bar's property.
    QList<QObject *> actions() const
    {
        QList<QObject *> result;
        QQmlListReference list(m_root.get(), "actions");
        for (qsizetype i = 0; i < list.count(); ++i) {
            result.append(list.at(i));
        }
        return result;
    }

    void polish()
    {
        // Runs pending polish work at once through Qt's private window class, so that it falls
        // inside the timed code instead of waiting for a frame.
        QQuickWindowPrivate::get(m_window.get())->polishItems();
    }

    // Sets up n actions shown by the tool bar or by the RowLayout.
    void prepare(int count, bool toolBar)
    {
        // The QML function's parameter is untyped, hence the QVariant. A second call replaces the
        // list, but the earlier actions stay children of the root until it is deleted.
        QMetaObject::invokeMethod(m_root.get(), "makeActions", Q_ARG(QVariant, count));
        m_active = toolBar ? static_cast<QQuickItem *>(m_toolBar) : m_row;
        m_active->setWidth(2000);
        m_toolBar->setVisible(toolBar);
        // The Repeater's model is empty while the row is hidden, so its buttons exist only when
        // the row is measured.
        m_row->setVisible(!toolBar);
        if (toolBar) {
            QQmlProperty::write(m_toolBar, QStringLiteral("actions"), QVariant::fromValue(actions()));
        }
        // The second pass takes up polish requests left over from the first, which would otherwise
        // count towards the first sweep.
        polish();
        polish();
    }

    void sweepOnce()
    {
        for (int width = 2000; width >= 60; width -= SweepStep) {
            m_active->setWidth(width);
            polish();
        }
        // Back to full width, so that every sweep starts from the same state. This 99th pass is
        // part of the measured time.
        m_active->setWidth(2000);
        polish();
    }

    qint64 medianSweepNanoseconds(int runs)
    {
        QList<qint64> times;
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer timer;
            timer.start();
            sweepOnce();
            times.append(timer.nsecsElapsed());
        }
        std::sort(times.begin(), times.end());
        // With 15 runs this is index 7, the eighth fastest, so a few disturbed runs don't shift
        // the result. An even count gives the upper of the two middle values; runs must be at
        // least 1.
        return times.at(times.size() / 2);
    }

private Q_SLOTS:
    void init()
    {
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(QStringLiteral(TORVANE_QML_IMPORT_DIR));
        QQmlComponent component(m_engine.get());
        component.setData(Source, QUrl(QStringLiteral("qrc:/bench/ToolBar.qml")));
        m_root.reset(qobject_cast<QQuickItem *>(component.create()));
        // A QML error leaves the root null; stopping here reports it before the root is used.
        QVERIFY2(m_root, qPrintable(component.errorString()));
        m_window = std::make_unique<QQuickWindow>();
        // Sets only the visual parent, which brings the items into the window's scene; m_root
        // still owns them.
        m_root->setParentItem(m_window->contentItem());
        m_toolBar = m_root->property("toolBar").value<ToolBarLayout *>();
        m_row = m_root->property("row").value<QQuickItem *>();
    }

    void cleanup()
    {
        m_root.reset();
        m_window.reset();
        // No event loop runs between the tests, so objects waiting in deleteLater() are deleted
        // here, while their engine still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_engine.reset();
    }

    void sweep_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("toolBar");
        QTest::newRow("ToolBarLayout, 20 actions") << 20 << true;
        QTest::newRow("RowLayout, 20 buttons") << 20 << false;
        QTest::newRow("ToolBarLayout, 100 actions") << 100 << true;
        QTest::newRow("RowLayout, 100 buttons") << 100 << false;
    }

    // One sweep from 2,000 to 60 pixels wide, a pass at every 20 pixels.
    void sweep()
    {
        QFETCH(int, count);
        QFETCH(bool, toolBar);
        prepare(count, toolBar);
        if (toolBar) {
            // Guards against timing an empty bar if the property write in prepare() had no effect.
            QCOMPARE(m_toolBar->actions().size(), count);
        }
        QBENCHMARK {
            sweepOnce();
        }
        if (toolBar) {
            // The sweep ends at full width, so the bar is narrowed again to confirm that it really
            // moves actions out of view.
            m_active->setWidth(60);
            polish();
            QVERIFY(!m_toolBar->hiddenActions().isEmpty());
        }
    }

    void ratios()
    {
        for (int count : {20, 100}) {
            prepare(count, true);
            // These three sweeps are thrown away, so that first-time work stays out of the 15
            // measured ones.
            medianSweepNanoseconds(3);
            const qint64 toolBar = medianSweepNanoseconds(15);
            prepare(count, false);
            medianSweepNanoseconds(3);
            const qint64 row = medianSweepNanoseconds(15);
            // Nanoseconds over 1e6 are milliseconds: 3,000,000 against 6,000,000 prints 3.000,
            // 6.000 and a ratio of 0.50. The figures are only printed; no limit fails the test.
            qInfo("%d actions: ToolBarLayout sweep %.3f ms, RowLayout sweep %.3f ms, ratio %.2f", count, toolBar / 1e6, row / 1e6,
                  double(toolBar) / double(row));
        }
    }

    // The same 50 actions assigned again: the delegates are reused.
    void reassignSameActions()
    {
        prepare(50, true);
        m_active->setWidth(1200);
        polish();
        // Compared by pointer and order afterwards: a delegate made anew would show up as a
        // different child.
        const QList<QQuickItem *> before = m_toolBar->childItems();
        const QVariant actions = QVariant::fromValue(this->actions());
        QCOMPARE(m_toolBar->actions().size(), 50);
        QVERIFY(m_toolBar->hiddenActions().size() > 0);

        QBENCHMARK {
            QQmlProperty::write(m_toolBar, QStringLiteral("actions"), actions);
            polish();
        }
        QCOMPARE(m_toolBar->childItems(), before);
        QCOMPARE(m_toolBar->actions().size(), 50);
    }

    // The goal for that pass, timed apart from the benchmark's own bookkeeping.
    void reassignGoal()
    {
        prepare(50, true);
        m_active->setWidth(1200);
        polish();
        const QList<QQuickItem *> before = m_toolBar->childItems();
        const QVariant actions = QVariant::fromValue(this->actions());
        constexpr int Passes = 200;
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < Passes; ++i) {
            QQmlProperty::write(m_toolBar, QStringLiteral("actions"), actions);
            polish();
        }
        // A total of 100,000,000 ns is 100 ms, or 0.5 ms for each of the 200 passes.
        const double average = timer.nsecsElapsed() / 1e6 / Passes;
        qInfo("re-assigning 50 actions: %.4f ms per pass (goal: under 1 ms)", average);
        QCOMPARE(m_toolBar->childItems(), before);
        QVERIFY2(average < 1.0, qPrintable(QString::number(average)));
    }
};

TORVANE_COMPONENT_BENCHMARK_MAIN(BenchToolBarLayout)

#include "bench_toolbarlayout.moc"
