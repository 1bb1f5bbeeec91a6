// Cost of the global drawer's rows against a Qt Quick Controls Drawer listing
// the same number of ItemDelegates, in an application window on screen (rerun
// under Xvfb for real frames).
//
// pushLevel: in an open GlobalDrawer, the row of an action with 200 children
// is triggered, which pushes a level of 200 rows; measured until the first
// frame that shows the 200 rows. The reference fills an open Controls Drawer
// with 200 ItemDelegates in a Column (and, lazily, in a ListView) until the
// first frame that shows them.
//
// openDrawer: a GlobalDrawer with 200 top-level actions is created and opened,
// until the first frame that shows its 200 rows; the reference creates and
// opens a Controls Drawer whose Column (or ListView) holds 200 ItemDelegates,
// until the first frame that shows them. Both sides count their rows the same
// way (visible ItemDelegates in the drawer's content) at each frame.
//
// Each side is sampled 15 times after one warm-up run of each; reported: each
// side's min and median and the ratio of the medians to the Column. Goal: the
// global drawer within 2.5 times the Column.

#include "benchmarksupport.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <functional>

namespace
{
constexpr int RowCount = 200;
constexpr int Runs = 15;

const QByteArray WindowSource = R"(
import QtQuick
import QtQuick.Controls as QQC2
import org.halvex.torvane as T

T.ApplicationWindow {
    id: window
    width: 800
    height: 900
    visible: true

    // Made once, so that the runs time the rows, not the actions.
    property list<QtObject> manyActions
    property QtObject parentAction: T.Action {
        text: "Many"
        icon.name: "folder"
    }

    Component {
        id: actionComponent
        T.Action {
            icon.name: "document-open"
        }
    }

    Component {
        id: globalComponent
        T.GlobalDrawer {}
    }

    // The references: a Controls Drawer of ItemDelegates in a Column or a ListView.
    Component {
        id: columnComponent
        QQC2.Drawer {
            property alias model: repeater.model
            width: 360
            height: window.height
            QQC2.ScrollView {
                anchors.fill: parent
                Column {
                    width: 360
                    Repeater {
                        id: repeater
                        model: 0
                        QQC2.ItemDelegate {
                            required property int index
                            width: 360
                            text: "Action " + index
                            icon.name: "document-open"
                        }
                    }
                }
            }
        }
    }
    Component {
        id: listComponent
        QQC2.Drawer {
            property alias model: list.model
            width: 360
            height: window.height
            ListView {
                id: list
                anchors.fill: parent
                model: 0
                delegate: QQC2.ItemDelegate {
                    required property int index
                    width: 360
                    text: "Action " + index
                    icon.name: "document-open"
                }
            }
        }
    }

    Component.onCompleted: {
        const list = [];
        for (let i = 0; i < 200; ++i) {
            list.push(actionComponent.createObject(window, { text: "Action " + i }));
        }
        manyActions = list;
        parentAction.children = list.slice();
    }

    function make(kind) {
        const component = kind === "global" ? globalComponent : (kind === "column" ? columnComponent : listComponent);
        const drawer = component.createObject(window.contentItem);
        drawer.parent = QQC2.Overlay.overlay;
        return drawer;
    }

    // Visible ItemDelegates under item: the rows on both sides (the global
    // drawer's rows are ItemDelegates; its back row is hidden on level 0).
    function shownRows(item) {
        let count = 0;
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i];
            if (!child.visible) {
                continue;
            }
            if (child instanceof QQC2.ItemDelegate) {
                ++count;
            }
            count += shownRows(child);
        }
        return count;
    }

    // The drawer's rows are internal: found by their members.
    function firstRow(item) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i];
            if (child.hasVisibleMenu !== undefined && child.tAction !== undefined && child.visible) {
                return child;
            }
            const found = firstRow(child);
            if (found) {
                return found;
            }
        }
        return null;
    }
}
)";

// Milliseconds from the start of work() to the first frame swapped after it
// that shows what shown() checks. The render loop is the basic one, on this
// thread: at a swap the scene is the one that frame drew. A side that makes
// part of its content in a later event is timed to the frame that shows it.
double untilFrameShowing(QQuickWindow *window, const std::function<void()> &work, const std::function<bool()> &shown)
{
    QEventLoop loop;
    bool done = false;
    const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, &loop, [&] {
        if (shown()) {
            done = true;
            loop.quit();
        } else {
            window->update();
        }
    });
    QElapsedTimer timer;
    timer.start();
    work();
    window->update();
    if (!done) {
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    QObject::disconnect(connection);
    if (!done) {
        qFatal("no frame showed the rows");
    }
    return ms;
}

double untilFirstFrame(QQuickWindow *window, const std::function<void()> &work)
{
    return untilFrameShowing(window, work, [] { return true; });
}

void report(const char *what, const BenchmarkSupport::Samples &drawer, const BenchmarkSupport::Samples &column,
            const BenchmarkSupport::Samples &list)
{
    const double ratio = BenchmarkSupport::ratio(drawer, column);
    qInfo("%s:\n  GlobalDrawer: %s\n  Controls Drawer, Column: %s\n  Controls Drawer, ListView (lazy; no ratio): %s\n"
          "  ratio of medians to the Column %.2f (goal <= 2.5: %s)",
          what, qPrintable(BenchmarkSupport::minMedian(drawer)), qPrintable(BenchmarkSupport::minMedian(column)),
          qPrintable(BenchmarkSupport::minMedian(list)), ratio, ratio <= 2.5 ? "met" : "missed");
}
}

class BenchGlobalDrawer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_engine.addImportPath(QStringLiteral(TORVANE_QML_IMPORT_DIR));
        QQmlComponent component(&m_engine);
        component.setData(WindowSource, QUrl(QStringLiteral("qrc:/bench.qml")));
        m_window.reset(qobject_cast<QQuickWindow *>(BenchmarkSupport::create(component)));
        QVERIFY(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QQmlListReference many(m_window.get(), "manyActions");
        for (qsizetype i = 0; i < many.count(); ++i) {
            m_manyActions.append(many.at(i));
        }
        QCOMPARE(m_manyActions.size(), RowCount);
    }

    void pushLevel()
    {
        BenchmarkSupport::Samples global;
        BenchmarkSupport::Samples column;
        BenchmarkSupport::Samples list;
        // The first run of each kind loads its types and is not counted.
        for (int run = 0; run <= Runs; ++run) {
            const double g = pushGlobal();
            const double c = fillReference("column");
            const double l = fillReference("list");
            if (run > 0) {
                global.add(g);
                column.add(c);
                list.add(l);
            }
        }
        report("first frame of a pushed 200-row level", global, column, list);
    }

    void openDrawer()
    {
        BenchmarkSupport::Samples global;
        BenchmarkSupport::Samples column;
        BenchmarkSupport::Samples list;
        for (int run = 0; run <= Runs; ++run) {
            const double g = openGlobal();
            const double c = openReference("column");
            const double l = openReference("list");
            if (run > 0) {
                global.add(g);
                column.add(c);
                list.add(l);
            }
        }
        report("first frame of opening a drawer of 200 rows", global, column, list);
    }

    void cleanupTestCase()
    {
        m_window.reset();
    }

private:
    static void setActions(QObject *drawer, const QList<QObject *> &actions)
    {
        if (!QQmlProperty::write(drawer, QStringLiteral("actions"), QVariant::fromValue(actions))) {
            qFatal("could not set the actions");
        }
    }

    QObject *make(const char *kind)
    {
        QVariant drawer;
        QMetaObject::invokeMethod(m_window.get(), "make", Q_RETURN_ARG(QVariant, drawer), Q_ARG(QVariant, QString::fromLatin1(kind)));
        QObject *object = drawer.value<QObject *>();
        if (!object) {
            qFatal("could not make a %s drawer", kind);
        }
        return object;
    }

    void openAndSettle(QObject *drawer, const char *openProperty)
    {
        if (openProperty) {
            drawer->setProperty(openProperty, true);
        } else {
            QMetaObject::invokeMethod(drawer, "open");
        }
        if (!BenchmarkSupport::waitFor([&] { return drawer->property("position").toReal() >= 1.0; })) {
            qFatal("the drawer did not open");
        }
        for (int i = 0; i < 3; ++i) {
            untilFirstFrame(m_window.get(), [] {});
        }
    }

    // Whether the drawer's content shows at least rows rows.
    bool showsRows(QObject *drawer, int rows)
    {
        QVariant count;
        QMetaObject::invokeMethod(m_window.get(), "shownRows", Q_RETURN_ARG(QVariant, count),
                                  Q_ARG(QVariant, QVariant::fromValue(drawer->property("contentItem").value<QQuickItem *>())));
        return count.toInt() >= rows;
    }

    // The rows each side must show: a ListView makes only those in view.
    static int rowsShown(const char *kind)
    {
        return qstrcmp(kind, "list") == 0 ? 1 : RowCount;
    }

    void dispose(QObject *drawer)
    {
        delete drawer;
        untilFirstFrame(m_window.get(), [] {});
    }

    double pushGlobal()
    {
        QObject *drawer = make("global");
        setActions(drawer, {m_window->property("parentAction").value<QObject *>()});
        openAndSettle(drawer, "drawerOpen");
        QVariant row;
        QMetaObject::invokeMethod(m_window.get(), "firstRow", Q_RETURN_ARG(QVariant, row),
                                  Q_ARG(QVariant, QVariant::fromValue(drawer->property("contentItem").value<QQuickItem *>())));
        QObject *rowObject = row.value<QObject *>();
        if (!rowObject) {
            qFatal("the drawer shows no row");
        }
        const double ms = untilFrameShowing(
            m_window.get(), [&] { QMetaObject::invokeMethod(rowObject, "trigger"); }, [&] { return showsRows(drawer, RowCount); });
        dispose(drawer);
        return ms;
    }

    double fillReference(const char *kind)
    {
        QObject *drawer = make(kind);
        openAndSettle(drawer, nullptr);
        const double ms = untilFrameShowing(
            m_window.get(), [&] { drawer->setProperty("model", RowCount); }, [&] { return showsRows(drawer, rowsShown(kind)); });
        dispose(drawer);
        return ms;
    }

    double openGlobal()
    {
        QObject *drawer = nullptr;
        const double ms = untilFrameShowing(
            m_window.get(),
            [&] {
                drawer = make("global");
                setActions(drawer, m_manyActions);
                drawer->setProperty("drawerOpen", true);
            },
            [&] { return showsRows(drawer, RowCount); });
        if (!BenchmarkSupport::waitFor([&] { return drawer->property("position").toReal() >= 1.0; })) {
            qFatal("the global drawer did not open");
        }
        dispose(drawer);
        return ms;
    }

    double openReference(const char *kind)
    {
        QObject *drawer = nullptr;
        const double ms = untilFrameShowing(
            m_window.get(),
            [&] {
                drawer = make(kind);
                drawer->setProperty("model", RowCount);
                QMetaObject::invokeMethod(drawer, "open");
            },
            [&] { return showsRows(drawer, rowsShown(kind)); });
        if (!BenchmarkSupport::waitFor([&] { return drawer->property("position").toReal() >= 1.0; })) {
            qFatal("the %s drawer did not open", kind);
        }
        dispose(drawer);
        return ms;
    }

    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QList<QObject *> m_manyActions;
};

int main(int argc, char *argv[])
{
    BenchmarkSupport::runUnderXvfb(argc, argv, "1280x1024x24");
    QGuiApplication app(argc, argv);
    if (const int status = BenchmarkSupport::runInEachStyle(argc, argv); status >= 0) {
        return status;
    }
    BenchGlobalDrawer bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_globaldrawer.moc"
