// Cost of the page headers and the actions menu against plain Qt Quick Controls.
//
// pushes: 50 pages with 5 actions each pushed on the page row of a desktop
// ApplicationWindow in the ToolBar style, until every page's header shows its
// tool buttons (they are made by incubation over the next frames), against 50
// Controls Pages with a ToolBar header of 5 ToolButtons pushed on a StackView,
// each laid out. Goal: at most 3 times the reference.
//
// menu: opening a 50-action ActionsMenu 20 times, each open done once its list
// is laid out, then closing it, against a Controls Menu of 50 MenuItems.
// Transitions are off in both. Goal: at most 2 times the reference.
//
// Two more figures show what bounds those ratios: the part of the pushes spent
// before the headers' buttons start incubating, and a Controls Menu that, like
// ActionsMenu, makes its 50 MenuItems each time it opens and destroys them
// when it closes (an ActionsMenu has no entries while closed).
//
// Each figure is the median of 5 runs, after a warm-up run.
#include "settings.h"

#include "benchmarksupport.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>
#include <private/qquickwindow_p.h>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace
{
const QByteArray ShellSource = R"(
import QtQuick
import QtQuick.Controls as QQC2
import org.halvex.torvane

ApplicationWindow {
    id: window
    width: 1000
    height: 600

    Component {
        id: actionComponent
        Action { icon.name: "document-save" }
    }

    Component {
        id: pageComponent
        Page {}
    }

    // Pushes a page with five actions; answers its header's tool bar.
    function pushPage(index) {
        const actions = [];
        for (let i = 0; i < 5; ++i) {
            actions.push(actionComponent.createObject(window, { text: "Action " + i }));
        }
        // Qt 6.4 makes a one-entry list of an array given as an initial
        // property, so the actions are assigned once the page exists.
        const page = pageStack.push(pageComponent, { title: "Page " + index });
        page.actions = actions;
        return page.globalToolBarItem;
    }

    function clear() {
        pageStack.clear();
    }
}
)";

const QByteArray ReferenceSource = R"(
import QtQuick
import QtQuick.Controls

ApplicationWindow {
    id: window
    width: 1000
    height: 600
    visible: true

    Component {
        id: pageComponent
        Page {
            property alias bar: bar
            header: ToolBar {
                id: bar
                Row {
                    Label { text: "Page" }
                    Repeater {
                        model: 5
                        ToolButton { text: "Action " + index; icon.name: "document-save" }
                    }
                }
            }
        }
    }

    StackView {
        id: stack
        anchors.fill: parent
        pushEnter: null
        pushExit: null
        popEnter: null
        popExit: null
    }

    function pushPage(index) {
        return stack.push(pageComponent, { title: "Page " + index }, StackView.Immediate).bar;
    }

    function clear() {
        stack.clear();
    }
}
)";

const QByteArray MenuSource = R"(
import QtQuick
import QtQuick.Controls

ApplicationWindow {
    id: window
    width: 800
    height: 2000
    visible: true

    property list<QtObject> actions
    property Component actionComponent: Component { Action {} }
    property QtObject actionsMenu
    property alias plainMenu: plainMenu

    Component.onCompleted: {
        const made = [];
        for (let i = 0; i < 50; ++i) {
            made.push(actionComponent.createObject(window, { text: "Action " + i }));
        }
        actions = made;
        const component = Qt.createComponent("qrc:/qt/qml/org/halvex/torvane/private/ActionsMenu.qml");
        actionsMenu = component.createObject(window.contentItem, { actions: actions, enter: null, exit: null });
    }

    Menu {
        id: plainMenu
        enter: null
        exit: null
        Repeater {
            model: window.actions
            MenuItem { required property QtObject modelData; action: modelData }
        }
    }

    property alias perOpenMenu: perOpenMenu
    Menu {
        id: perOpenMenu
        enter: null
        exit: null
        Instantiator {
            active: perOpenMenu.visible
            model: window.actions
            delegate: MenuItem { required property QtObject modelData; action: modelData }
            onObjectAdded: (index, item) => perOpenMenu.insertItem(index, item)
            onObjectRemoved: (index, item) => perOpenMenu.removeItem(item)
        }
    }
}
)";

using BenchmarkSupport::median;
using BenchmarkSupport::create;

void setDesktop(QQmlEngine &engine)
{
    const int id = qmlTypeId("org.halvex.torvane.platform", 2, 0, "Settings");
    auto settings = id < 0 ? nullptr : engine.singletonInstance<Torvane::Platform::Settings *>(id);
    if (!settings) {
        qFatal("no Settings singleton");
    }
    settings->setIsMobile(false);
}

// Whether the tool bar of a shell header shows its buttons: some item below
// it is a visible tool button of an action.
bool showsButtons(QQuickItem *item)
{
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        if (child->inherits("QQuickToolButton") && child->isVisible() && child->width() > 0
            && child->property("text").toString().startsWith(QLatin1String("Action"))) {
            return true;
        }
        if (showsButtons(child)) {
            return true;
        }
    }
    return false;
}

// Milliseconds for 50 pushes and until every header is laid out; synchronous
// gets the part until the last push returned.
double timePushes(QQmlComponent &component, bool shell, double *synchronous = nullptr)
{
    std::unique_ptr<QObject> object(create(component));
    auto window = qobject_cast<QQuickWindow *>(object.get());
    // The tool bars make their buttons by incubation, which the window drives,
    // as it does for an application's engine.
    component.engine()->setIncubationController(window->incubationController());
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) {
        qFatal("the window is not shown");
    }
    QList<QQuickItem *> headers;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 50; ++i) {
        QVariant result;
        QMetaObject::invokeMethod(window, "pushPage", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, i));
        auto header = result.value<QQuickItem *>();
        if (!header) {
            qFatal("no header for page %d", i);
        }
        headers.append(header);
        QQuickWindowPrivate::get(window)->polishItems();
    }
    if (synchronous) {
        *synchronous = timer.nsecsElapsed() / 1e6;
    }
    if (shell) {
        // The buttons are incubated over the next frames. The events are
        // handled as an application's loop handles them, idle only until the
        // next one is due (QTest::qWaitFor would sleep 10 ms between rounds,
        // holding back the incubation), and a header is looked at until it
        // first shows its buttons.
        QList<QQuickItem *> pending = headers;
        QDeadlineTimer deadline(10000);
        while (!pending.isEmpty() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
            pending.erase(std::remove_if(pending.begin(), pending.end(), showsButtons), pending.end());
        }
        if (!pending.isEmpty()) {
            qFatal("some header shows no buttons");
        }
    }
    const double elapsed = timer.nsecsElapsed() / 1e6;
    QMetaObject::invokeMethod(window, "clear");
    component.engine()->setIncubationController(nullptr);
    object.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return elapsed;
}

double medianPushes(QQmlEngine &engine, const QByteArray &source, bool shell, double *synchronous = nullptr)
{
    QQmlComponent component(&engine);
    component.setData(source, QUrl(QStringLiteral("qrc:/bench.qml")));
    timePushes(component, shell);
    QList<double> times;
    QList<double> synchronousTimes;
    for (int i = 0; i < 5; ++i) {
        double part = 0.0;
        times.append(timePushes(component, shell, &part));
        synchronousTimes.append(part);
    }
    if (synchronous) {
        *synchronous = median(synchronousTimes);
    }
    return median(times);
}

// Milliseconds for 20 opens of menu, each until its list is laid out.
double timeOpens(QQuickWindow *window, QObject *menu)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 20; ++i) {
        QMetaObject::invokeMethod(menu, "open");
        QQuickWindowPrivate::get(window)->polishItems();
        if (menu->property("count").toInt() != 50) {
            qFatal("the menu holds %d entries", menu->property("count").toInt());
        }
        QMetaObject::invokeMethod(menu, "close");
        QQuickWindowPrivate::get(window)->polishItems();
    }
    return timer.nsecsElapsed() / 1e6;
}

double medianOpens(QQuickWindow *window, QObject *menu)
{
    timeOpens(window, menu);
    QList<double> times;
    for (int i = 0; i < 5; ++i) {
        times.append(timeOpens(window, menu));
    }
    return median(times);
}

void report(const char *name, double measured, double reference, double goal)
{
    const double ratio = measured / reference;
    std::printf("%-8s %9.2f ms  reference %9.2f ms  ratio %5.2f  goal <= %.1f  %s\n", name, measured, reference, ratio, goal,
                ratio <= goal ? "met" : "MISSED");
}

// A figure without a goal, against what it is compared with.
void note(const char *name, double measured, const char *against, double reference)
{
    std::printf("  %-30s %9.2f ms  %s %9.2f ms  ratio %5.2f\n", name, measured, against, reference, measured / reference);
}
}

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(TORVANE_QML_IMPORT_DIR));

    {
        // Importing the module makes the Settings singleton known.
        QQmlComponent warmup(&engine);
        warmup.setData("import org.halvex.torvane\nimport QtQml\nQtObject {}", QUrl(QStringLiteral("qrc:/warmup.qml")));
        std::unique_ptr<QObject> object(create(warmup));
    }
    setDesktop(engine);

    double shellSynchronous = 0.0;
    const double shell = medianPushes(engine, ShellSource, true, &shellSynchronous);
    const double reference = medianPushes(engine, ReferenceSource, false);
    report("pushes", shell, reference, 3.0);
    note("pushes until the last returned", shellSynchronous, "reference", reference);

    QQmlComponent menuComponent(&engine);
    menuComponent.setData(MenuSource, QUrl(QStringLiteral("qrc:/menu.qml")));
    std::unique_ptr<QObject> menuWindow(create(menuComponent));
    auto window = qobject_cast<QQuickWindow *>(menuWindow.get());
    engine.setIncubationController(window->incubationController());
    if (!QTest::qWaitForWindowExposed(window)) {
        qFatal("the menu window is not shown");
    }
    auto actionsMenu = menuWindow->property("actionsMenu").value<QObject *>();
    auto plainMenu = menuWindow->property("plainMenu").value<QObject *>();
    auto perOpenMenu = menuWindow->property("perOpenMenu").value<QObject *>();
    if (!actionsMenu || !plainMenu || !perOpenMenu) {
        qFatal("menus missing");
    }
    const double actionsMenuTime = medianOpens(window, actionsMenu);
    const double plainMenuTime = medianOpens(window, plainMenu);
    const double perOpenMenuTime = medianOpens(window, perOpenMenu);
    report("menu", actionsMenuTime, plainMenuTime, 2.0);
    note("menu, items made per open", actionsMenuTime, "Menu making its items per open", perOpenMenuTime);
    engine.setIncubationController(nullptr);
    return 0;
}
