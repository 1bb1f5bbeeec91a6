// Cost of pushing pages into a PageRow against a Controls StackView pushing
// without transitions, and of one push into a deep row against a shallow one.
//
// Each measurement builds its pages from components and ends with the window's
// polish pass, so the column view's deferred layout counts as well. Times are
// medians over several rounds; the goals are printed beside the ratios.

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <private/qquickwindow_p.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
const char *const s_scene = R"(
import QtQuick
import QtQuick.Controls as QQC2
import org.halvex.torvane as T

Item {
    width: 800
    height: 600

    property Component rowComponent: T.PageRow {
        width: 800
        height: 600
    }
    // The column view alone, for how much of a row's push is its column view's.
    property Component columnsComponent: T.ColumnView {
        width: 800
        height: 600
    }
    property Component stackComponent: QQC2.StackView {
        width: 800
        height: 600
    }
    property Component controlsPage: QQC2.Page {}
    property Component framework: T.Page {
        globalToolBarStyle: T.ApplicationHeaderStyle.None
    }

    function pushRow(row, page, count) {
        for (let i = 0; i < count; ++i) {
            row.push(page);
        }
    }
    function pushColumns(view, page, count) {
        for (let i = 0; i < count; ++i) {
            view.addItem(page.createObject(null));
        }
    }
    function pushStack(stack, page, count) {
        for (let i = 0; i < count; ++i) {
            stack.push(page, {}, QQC2.StackView.Immediate);
        }
    }
}
)";

constexpr int s_rounds = 9;

class Scene
{
public:
    Scene()
    {
        m_engine.addImportPath(QStringLiteral(TORVANE_QML_IMPORT_DIR));
        m_window.resize(800, 600);
        QQmlComponent component(&m_engine);
        component.setData(s_scene, QUrl(QStringLiteral("qrc:/bench_pagerow.qml")));
        m_root.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!m_root) {
            qFatal("%s", qPrintable(component.errorString()));
        }
        m_root->setParentItem(m_window.contentItem());
    }

    // A new row or stack view in the window.
    QQuickItem *make(const char *component)
    {
        auto factory = m_root->property(component).value<QQmlComponent *>();
        auto item = qobject_cast<QQuickItem *>(factory->create(qmlContext(m_root.get())));
        item->setParentItem(m_root.get());
        polish();
        return item;
    }

    QVariant component(const char *name) const
    {
        return m_root->property(name);
    }

    void push(const char *function, QQuickItem *target, const char *page, int count)
    {
        QMetaObject::invokeMethod(m_root.get(), function, Q_ARG(QVariant, QVariant::fromValue<QObject *>(target)),
                                  Q_ARG(QVariant, component(page)), Q_ARG(QVariant, count));
    }

    void polish()
    {
        QQuickWindowPrivate::get(&m_window)->polishItems();
    }

    void drop(QQuickItem *item)
    {
        delete item;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

private:
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_root;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Median time in milliseconds of count pushes of page into a fresh target.
double timePushes(Scene &scene, const char *target, const char *function, const char *page, int count)
{
    std::vector<double> times;
    for (int round = 0; round < s_rounds; ++round) {
        QQuickItem *item = scene.make(target);
        QElapsedTimer timer;
        timer.start();
        scene.push(function, item, page, count);
        scene.polish();
        times.push_back(timer.nsecsElapsed() / 1e6);
        scene.drop(item);
    }
    return median(times);
}

// Median time in milliseconds of one push onto a row already depth pages deep.
double timeOnePushAt(Scene &scene, int depth)
{
    std::vector<double> times;
    for (int round = 0; round < s_rounds; ++round) {
        QQuickItem *row = scene.make("rowComponent");
        scene.push("pushRow", row, "controlsPage", depth);
        scene.polish();
        QElapsedTimer timer;
        timer.start();
        scene.push("pushRow", row, "controlsPage", 1);
        scene.polish();
        times.push_back(timer.nsecsElapsed() / 1e6);
        scene.drop(row);
    }
    return median(times);
}

void note(const char *what, double measured, double reference)
{
    qInfo("%-58s %8.3f ms against %8.3f ms: %5.2fx", what, measured, reference, measured / reference);
}

void report(const char *what, double measured, double reference, double goal)
{
    const double ratio = measured / reference;
    qInfo("%-58s %8.3f ms against %8.3f ms: %5.2fx (goal <= %.1fx%s)", what, measured, reference, ratio, goal,
          ratio <= goal ? "" : ", NOT MET");
}
}

class bench_PageRow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pushes()
    {
        Scene scene;
        // One warm-up of each, so compilation and caches count in none.
        timePushes(scene, "rowComponent", "pushRow", "controlsPage", 10);
        timePushes(scene, "rowComponent", "pushRow", "framework", 10);
        timePushes(scene, "stackComponent", "pushStack", "controlsPage", 10);

        const double stack = timePushes(scene, "stackComponent", "pushStack", "controlsPage", 100);
        const double row = timePushes(scene, "rowComponent", "pushRow", "controlsPage", 100);
        const double framework = timePushes(scene, "rowComponent", "pushRow", "framework", 100);
        report("100 Controls pages: PageRow against StackView", row, stack, 2);
        report("100 framework pages (style None): PageRow against StackView", framework, stack, 3);
        const double columns = timePushes(scene, "columnsComponent", "pushColumns", "controlsPage", 100);
        const double frameworkStack = timePushes(scene, "stackComponent", "pushStack", "framework", 100);
        note("(100 Controls pages appended to a bare ColumnView)", columns, stack);
        note("(100 framework pages pushed on the StackView)", frameworkStack, stack);
    }

    void depth()
    {
        Scene scene;
        timeOnePushAt(scene, 10);
        const double shallow = timeOnePushAt(scene, 10);
        const double deep = timeOnePushAt(scene, 500);
        report("one push at depth 500 against one at depth 10", deep, shallow, 2);
    }
};

QTEST_MAIN(bench_PageRow)
#include "bench_pagerow.moc"
