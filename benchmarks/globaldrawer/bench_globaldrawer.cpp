// Cost of the global drawer's rows against a Qt Quick Controls Drawer listing
// the same number of ItemDelegates, in an application window on screen (rerun
// under Xvfb for real frames).
//
// pushLevel: in an open GlobalDrawer, the row of an action with 200 children
// is triggered, which pushes a level of 200 rows; measured until the first
// frame after it. The reference fills an open Controls Drawer with 200
// ItemDelegates in a Column (and, lazily, in a ListView) until the first frame.
//
// openDrawer: a GlobalDrawer with 200 top-level actions is created and opened,
// until its first frame; the reference creates and opens a Controls Drawer
// whose Column (or ListView) holds 200 ItemDelegates.
//
// Each figure is the median of 15 runs. Goal: the global drawer within 2.5
// times the Column.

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

// Milliseconds from the start of work() to the first frame swapped after it.
double untilFirstFrame(QQuickWindow *window, const std::function<void()> &work)
{
    QEventLoop loop;
    bool swapped = false;
    const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, &loop, [&] {
        swapped = true;
        loop.quit();
    });
    QElapsedTimer timer;
    timer.start();
    work();
    window->update();
    if (!swapped) {
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    QObject::disconnect(connection);
    if (!swapped) {
        qFatal("no frame came");
    }
    return ms;
}

void report(const char *what, double drawer, double column, double list)
{
    const double ratio = drawer / column;
    qInfo("%s: GlobalDrawer %.2f ms, Controls Drawer Column %.2f ms (ListView %.2f ms), ratio to Column %.2f (goal <= 2.5: %s)",
          what, drawer, column, list, ratio, ratio <= 2.5 ? "met" : "missed");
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
        QList<double> global;
        QList<double> column;
        QList<double> list;
        // The first run of each kind loads its types and is not counted.
        for (int run = 0; run <= Runs; ++run) {
            const double g = pushGlobal();
            const double c = fillReference("column");
            const double l = fillReference("list");
            if (run > 0) {
                global.append(g);
                column.append(c);
                list.append(l);
            }
        }
        report("first frame of a pushed 200-row level", BenchmarkSupport::median(global), BenchmarkSupport::median(column),
               BenchmarkSupport::median(list));
    }

    void openDrawer()
    {
        QList<double> global;
        QList<double> column;
        QList<double> list;
        for (int run = 0; run <= Runs; ++run) {
            const double g = openGlobal();
            const double c = openReference("column");
            const double l = openReference("list");
            if (run > 0) {
                global.append(g);
                column.append(c);
                list.append(l);
            }
        }
        report("first frame of opening a drawer of 200 rows", BenchmarkSupport::median(global), BenchmarkSupport::median(column),
               BenchmarkSupport::median(list));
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
        const double ms = untilFirstFrame(m_window.get(), [&] { QMetaObject::invokeMethod(rowObject, "trigger"); });
        dispose(drawer);
        return ms;
    }

    double fillReference(const char *kind)
    {
        QObject *drawer = make(kind);
        openAndSettle(drawer, nullptr);
        const double ms = untilFirstFrame(m_window.get(), [&] { drawer->setProperty("model", RowCount); });
        dispose(drawer);
        return ms;
    }

    double openGlobal()
    {
        QObject *drawer = nullptr;
        const double ms = untilFirstFrame(m_window.get(), [&] {
            drawer = make("global");
            setActions(drawer, m_manyActions);
            drawer->setProperty("drawerOpen", true);
        });
        if (!BenchmarkSupport::waitFor([&] { return drawer->property("position").toReal() >= 1.0; })) {
            qFatal("the global drawer did not open");
        }
        dispose(drawer);
        return ms;
    }

    double openReference(const char *kind)
    {
        QObject *drawer = nullptr;
        const double ms = untilFirstFrame(m_window.get(), [&] {
            drawer = make(kind);
            drawer->setProperty("model", RowCount);
            QMetaObject::invokeMethod(drawer, "open");
        });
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
