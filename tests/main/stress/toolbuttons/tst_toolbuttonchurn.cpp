#include "logcatcher.h"

#include <QMutex>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QQmlContext>
#include <private/qhooks_p.h>

#include <algorithm>
#include <memory>

// Pages whose actions have child actions get tool buttons with menus, all
// made by asynchronous incubation. Pushing and popping such pages over and
// over, at every stage of that making, must leave nothing behind: no item
// that outlives its page, no warning, no incubation still running when the
// engine goes.
class tst_ToolButtonChurn : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void pushAndPop();
};

namespace
{
// Every QObject alive in the process, through Qt's object hooks, and those
// among them made since the hooks were told to mark new ones; the items among
// them are told apart once they are fully made.
QMutex s_objectsMutex;
QSet<QObject *> s_objects;
QSet<QObject *> s_newObjects;
bool s_marking = false;
quintptr s_previousAdd = 0;
quintptr s_previousRemove = 0;

void objectAdded(QObject *object)
{
    {
        QMutexLocker lock(&s_objectsMutex);
        s_objects.insert(object);
        if (s_marking) {
            s_newObjects.insert(object);
        }
    }
    if (s_previousAdd) {
        reinterpret_cast<QHooks::AddQObjectCallback>(s_previousAdd)(object);
    }
}

void objectRemoved(QObject *object)
{
    {
        QMutexLocker lock(&s_objectsMutex);
        s_objects.remove(object);
        s_newObjects.remove(object);
    }
    if (s_previousRemove) {
        reinterpret_cast<QHooks::RemoveQObjectCallback>(s_previousRemove)(object);
    }
}

void markNewObjects(bool mark)
{
    QMutexLocker lock(&s_objectsMutex);
    s_marking = mark;
    s_newObjects.clear();
}

// The Qt Quick items alive now, or only those made since marking began.
QList<QQuickItem *> liveItems(bool onlyNew = false)
{
    QMutexLocker lock(&s_objectsMutex);
    QList<QQuickItem *> items;
    for (QObject *object : std::as_const(onlyNew ? s_newObjects : s_objects)) {
        if (auto item = qobject_cast<QQuickItem *>(object)) {
            items.append(item);
        }
    }
    return items;
}

// What an item is and which file made it, to tell who left it behind.
QString describe(QQuickItem *item)
{
    const QQmlContext *context = qmlContext(item);
    return QStringLiteral("%1 from %2, parent item %3")
        .arg(QString::fromLatin1(item->metaObject()->className()), context ? context->baseUrl().fileName() : QStringLiteral("no context"),
             item->parentItem() ? QString::fromLatin1(item->parentItem()->metaObject()->className()) : QStringLiteral("none"));
}

const QByteArray scene = R"(
import QtQuick
import org.halvex.torvane

ApplicationWindow {
    id: window

    width: 800
    height: 600

    Component {
        id: pageComponent

        Page {
            title: "Churn"
            actions: [
                Action {
                    text: "Parent"
                    Action { text: "Child" }
                },
                Action {
                    text: "Other"
                    Action { text: "First" }
                    Action { text: "Second" }
                }
            ]
        }
    }

    function pushPage() {
        return pageStack.push(pageComponent);
    }

    function popPage() {
        pageStack.pop();
    }
}
)";

// Whether a stack view under item is running a transition: the items it
// replaces go when their transition ends.
bool transitionRunning(QQuickItem *item)
{
    if (item->inherits("QQuickStackView") && item->property("busy").toBool()) {
        return true;
    }
    const QList<QQuickItem *> children = item->childItems();
    return std::any_of(children.cbegin(), children.cend(), transitionRunning);
}

// Runs the event loop until the engine has no incubation left, no stack view
// is in a transition and every deferred deletion has run.
bool settle(QQmlEngine *engine, QQuickWindow *window)
{
    QQmlIncubationController *controller = engine->incubationController();
    return QTest::qWaitFor([&]() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if ((controller && controller->incubatingObjectCount() > 0) || transitionRunning(window->contentItem())) {
            return false;
        }
        // What the last step let go of.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return true;
    });
}
}

void tst_ToolButtonChurn::initTestCase()
{
    s_previousAdd = qtHookData[QHooks::AddQObject];
    s_previousRemove = qtHookData[QHooks::RemoveQObject];
    qtHookData[QHooks::AddQObject] = reinterpret_cast<quintptr>(&objectAdded);
    qtHookData[QHooks::RemoveQObject] = reinterpret_cast<quintptr>(&objectRemoved);
}

void tst_ToolButtonChurn::cleanupTestCase()
{
    markNewObjects(false);
    qtHookData[QHooks::AddQObject] = s_previousAdd;
    qtHookData[QHooks::RemoveQObject] = s_previousRemove;
}

void tst_ToolButtonChurn::pushAndPop()
{
    // Every stage of the making: popped at once, after one frame, and so on.
    constexpr int Cycles = 300;
    constexpr int Stages = 5;

    LogCatcher log;
    qsizetype afterFirstCycles = -1;
    qsizetype afterAllCycles = -1;
    QStringList leftBehind;
    {
        auto engine = std::make_unique<QQmlApplicationEngine>();
        engine->addImportPath(QStringLiteral(TORVANE_QML_IMPORT_DIR));
        engine->loadData(scene, QUrl(QStringLiteral("qrc:/test/Churn.qml")));
        QCOMPARE(engine->rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(engine->rootObjects().constFirst());
        QVERIFY(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QSignalSpy frames(window, &QQuickWindow::frameSwapped);
        // What loading the modules reports belongs to no cycle.
        log.clear();

        for (int cycle = 0; cycle < Cycles; ++cycle) {
            QVariant pushed;
            QVERIFY(QMetaObject::invokeMethod(window, "pushPage", Q_RETURN_ARG(QVariant, pushed)));
            QPointer<QObject> page = pushed.value<QObject *>();
            QVERIFY(page);
            for (int frame = 0; frame < cycle % Stages; ++frame) {
                window->update();
                QVERIFY(frames.wait());
            }
            QVERIFY(QMetaObject::invokeMethod(window, "popPage"));
            QTRY_VERIFY_WITH_TIMEOUT((QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete), page.isNull()), 10000);
            if (cycle == Stages - 1) {
                // Every stage has run once: whatever is made once and kept is made.
                QVERIFY(settle(engine.get(), window));
                afterFirstCycles = liveItems().size();
                markNewObjects(true);
            }
        }
        QVERIFY(settle(engine.get(), window));
        afterAllCycles = liveItems().size();
        const QList<QQuickItem *> made = liveItems(true);
        for (QQuickItem *item : made) {
            leftBehind.append(describe(item));
        }
        markNewObjects(false);
    }
    // Engine destruction is part of the run: it reports incubations left behind.
    const QList<LogCatcher::Message> messages = log.all();
    QStringList warnings;
    for (const LogCatcher::Message &message : messages) {
        if (message.type == QtWarningMsg || message.type == QtCriticalMsg) {
            warnings.append(message.text);
        }
    }
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    // A tool button whose making was cut short by its page going would stay,
    // without a parent, until the engine goes.
    QVERIFY2(leftBehind.isEmpty(), qPrintable(leftBehind.join(QLatin1Char('\n'))));
    QCOMPARE(afterAllCycles, afterFirstCycles);
}

QTEST_MAIN(tst_ToolButtonChurn)

#include "tst_toolbuttonchurn.moc"
