// Cost of the page headers and the actions menu against plain Qt Quick
// Controls, each side doing the same work to the same end state.
//
// pushes: 50 pages with 5 actions each pushed on the page row of a desktop
// ApplicationWindow in the ToolBar style, against 50 Controls Pages with a
// ToolBar header of 5 ToolButtons pushed on a StackView. Both end with every
// page's header showing all its buttons and one frame drawn: the framework's
// tool bars make their buttons by incubation, which is driven here to the end
// without drawing frames in between (an application's window would draw
// while it waits), and the StackView makes them as it pushes.
//
// menu: opening a 50-action ActionsMenu 20 times, each open done once its list
// is laid out, then closing it, against a Controls Menu of 50 MenuItems:
// "script part" times open and layout, "to the frame" also draws one frame of
// the open menu. Transitions are off in all. The ActionsMenu holds no
// entries while closed, so more Controls Menus show what that costs: one
// that makes its 50 MenuItems each time it opens and destroys them when it
// closes, and the floor, one that puts 50 kept MenuItems in as it opens and
// takes them out as it closes, timed against the plain Menu. The floor makes
// its items when it first opens, as the ActionsMenu makes its entries: items
// made after a menu has been shown cost more to put in and take out than
// items made with the window (fresh memory, close together), which the
// last line, the same Menu with items made with the window, shows.
//
// Each side is warmed up by one run; each figure is the min and median of
// 5 runs, with the ratio of the medians. The menus take turns run by run, so
// that a change in the machine's load falls on all of them alike. Renders with OpenGL under Xvfb
// (Mesa), once under Fusion and once under Material.
#include "settings.h"

#include "benchmarksupport.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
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

const QByteArray ReferenceSource = BenchmarkSupport::controlsPagesWindow(1000, 600, 5, false);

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

    // Holds 50 MenuItems made once, and puts them in as it opens and takes
    // them out as it closes, so that it holds none while closed.
    property alias keptMenu: keptMenu
    Menu {
        id: keptMenu
        enter: null
        exit: null
        property var kept: []
        property Component itemComponent: Component { MenuItem {} }
        Component.onCompleted: {
            const made = [];
            for (let i = 0; i < window.actions.length; ++i) {
                made.push(itemComponent.createObject(keptMenu.contentItem, { action: window.actions[i] }));
            }
            kept = made;
        }
        onVisibleChanged: {
            if (visible) {
                for (let i = 0; i < kept.length; ++i) {
                    insertItem(i, kept[i]);
                }
            } else {
                for (let i = count - 1; i >= 0; --i) {
                    takeItem(i);
                }
            }
        }
    }

    // The same, with its MenuItems made when it first opens.
    property alias firstOpenMenu: firstOpenMenu
    Menu {
        id: firstOpenMenu
        enter: null
        exit: null
        property var kept: []
        property Component itemComponent: Component { MenuItem {} }
        onVisibleChanged: {
            if (visible) {
                if (kept.length === 0) {
                    const made = [];
                    for (let i = 0; i < window.actions.length; ++i) {
                        made.push(itemComponent.createObject(firstOpenMenu.contentItem, { action: window.actions[i] }));
                    }
                    kept = made;
                }
                for (let i = 0; i < kept.length; ++i) {
                    insertItem(i, kept[i]);
                }
            } else {
                for (let i = count - 1; i >= 0; --i) {
                    takeItem(i);
                }
            }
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

using BenchmarkSupport::create;
using BenchmarkSupport::Samples;

void setDesktop(QQmlEngine &engine)
{
    const int id = qmlTypeId("org.halvex.torvane.platform", 2, 0, "Settings");
    auto settings = id < 0 ? nullptr : engine.singletonInstance<Torvane::Platform::Settings *>(id);
    if (!settings) {
        qFatal("no Settings singleton");
    }
    settings->setIsMobile(false);
}

// Milliseconds for 50 pushes until every header shows its buttons and a frame
// is drawn.
double timePushes(QQmlComponent &component, bool shell)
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
        // The StackView hides a page once another covers it: each Controls
        // header is checked while its page is the one shown.
        if (!shell && !BenchmarkSupport::showsActionButtons(header)) {
            qFatal("the reference header of page %d shows no buttons", i);
        }
    }
    if (shell) {
        // The buttons are incubated after the pushes: their incubation, the
        // queued calls that start it and the layout are run to the end here,
        // drawing nothing until every header shows its buttons.
        QQmlIncubationController *incubation = window->incubationController();
        QList<QQuickItem *> pending = headers;
        QDeadlineTimer deadline(10000);
        while (!pending.isEmpty() && !deadline.hasExpired()) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
            incubation->incubateFor(5);
            QQuickWindowPrivate::get(window)->polishItems();
            pending.erase(std::remove_if(pending.begin(), pending.end(), BenchmarkSupport::showsActionButtons), pending.end());
        }
        if (!pending.isEmpty()) {
            qFatal("some header shows no buttons");
        }
    }
    BenchmarkSupport::renderFrame(window);
    const double elapsed = timer.nsecsElapsed() / 1e6;
    QMetaObject::invokeMethod(window, "clear");
    component.engine()->setIncubationController(nullptr);
    object.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return elapsed;
}

Samples samplePushes(QQmlEngine &engine, const QByteArray &source, bool shell)
{
    QQmlComponent component(&engine);
    component.setData(source, QUrl(QStringLiteral("qrc:/bench.qml")));
    timePushes(component, shell);
    Samples times;
    for (int i = 0; i < 5; ++i) {
        times.add(timePushes(component, shell));
    }
    return times;
}

// Milliseconds for 20 opens of menu, each until its list is laid out (and,
// toFrame, one frame of it drawn), and its close.
double timeOpens(QQuickWindow *window, QObject *menu, bool toFrame)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 20; ++i) {
        QMetaObject::invokeMethod(menu, "open");
        QQuickWindowPrivate::get(window)->polishItems();
        if (toFrame) {
            BenchmarkSupport::renderFrame(window);
        }
        if (menu->property("count").toInt() != 50) {
            qFatal("the menu holds %d entries", menu->property("count").toInt());
        }
        QMetaObject::invokeMethod(menu, "close");
        QQuickWindowPrivate::get(window)->polishItems();
    }
    return timer.nsecsElapsed() / 1e6;
}

// The samples of each menu, the menus taking turns.
std::vector<Samples> sampleOpens(QQuickWindow *window, const std::vector<QObject *> &menus, bool toFrame)
{
    for (QObject *menu : menus) {
        timeOpens(window, menu, toFrame);
    }
    std::vector<Samples> times(menus.size());
    for (int i = 0; i < 5; ++i) {
        for (std::size_t m = 0; m < menus.size(); ++m) {
            times[m].add(timeOpens(window, menus[m], toFrame));
        }
    }
    return times;
}

// A framework figure against its Controls counterpart.
void report(const char *name, const Samples &measured, const char *against, const Samples &reference)
{
    std::printf("%s:\n  framework: %s\n  %s: %s\n  ratio of medians %.2f\n", name, qPrintable(BenchmarkSupport::minMedian(measured)), against,
                qPrintable(BenchmarkSupport::minMedian(reference)), BenchmarkSupport::ratio(measured, reference));
    std::fflush(stdout);
}
}

int main(int argc, char *argv[])
{
    // Frames come from OpenGL on an X server.
    BenchmarkSupport::runUnderXvfb(argc, argv, "1280x1024x24");
    QGuiApplication app(argc, argv);
    if (const int status = BenchmarkSupport::runInEachStyle(argc, argv); status >= 0) {
        return status;
    }
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(TORVANE_QML_IMPORT_DIR));

    {
        // Importing the module makes the Settings singleton known.
        QQmlComponent warmup(&engine);
        warmup.setData("import org.halvex.torvane\nimport QtQml\nQtObject {}", QUrl(QStringLiteral("qrc:/warmup.qml")));
        std::unique_ptr<QObject> object(create(warmup));
    }
    setDesktop(engine);

    const Samples shell = samplePushes(engine, ShellSource, true);
    const Samples reference = samplePushes(engine, ReferenceSource, false);
    report("50 pushes, every button made and a frame drawn", shell, "StackView of Controls Pages", reference);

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
    auto firstOpenMenu = menuWindow->property("firstOpenMenu").value<QObject *>();
    auto keptMenu = menuWindow->property("keptMenu").value<QObject *>();
    if (!actionsMenu || !plainMenu || !perOpenMenu || !firstOpenMenu || !keptMenu) {
        qFatal("menus missing");
    }
    for (bool toFrame : {false, true}) {
        const std::vector<Samples> times = sampleOpens(window, {actionsMenu, plainMenu, perOpenMenu, firstOpenMenu, keptMenu}, toFrame);
        const Samples &actionsMenuTimes = times[0];
        const Samples &plainMenuTimes = times[1];
        const char *what = toFrame ? "20 menu openings, to the frame" : "20 menu openings, script part";
        report(what, actionsMenuTimes, "Menu of 50 MenuItems", plainMenuTimes);
        report(what, actionsMenuTimes, "Menu making its MenuItems per open", times[2]);
        report(what, times[3], "(floor) Menu putting kept MenuItems, made at its first opening, in per open, against the Menu of 50 MenuItems",
               plainMenuTimes);
        report(what, actionsMenuTimes, "the floor", times[3]);
        report(what, times[4], "Menu putting kept MenuItems, made with the window, in per open, against the Menu of 50 MenuItems", plainMenuTimes);
    }
    engine.setIncubationController(nullptr);
    return 0;
}
