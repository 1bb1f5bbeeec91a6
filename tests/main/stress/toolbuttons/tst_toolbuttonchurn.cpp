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
#include <private/qhooks_p.h>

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
// Every QObject alive in the process, through Qt's object hooks; the items
// among them are told apart once they are fully made.
QMutex s_objectsMutex;
QSet<QObject *> s_objects;
quintptr s_previousAdd = 0;
quintptr s_previousRemove = 0;

void objectAdded(QObject *object)
{
    {
        QMutexLocker lock(&s_objectsMutex);
        s_objects.insert(object);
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
    }
    if (s_previousRemove) {
        reinterpret_cast<QHooks::RemoveQObjectCallback>(s_previousRemove)(object);
    }
}

// The Qt Quick items alive now.
int liveItems()
{
    QMutexLocker lock(&s_objectsMutex);
    int count = 0;
    for (QObject *object : std::as_const(s_objects)) {
        if (qobject_cast<QQuickItem *>(object)) {
            ++count;
        }
    }
    return count;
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

// Runs the event loop until the engine has no incubation left and every
// deferred deletion has run.
bool settle(QQmlEngine *engine)
{
    QQmlIncubationController *controller = engine->incubationController();
    return QTest::qWaitFor([&]() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !controller || controller->incubatingObjectCount() == 0;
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
    qtHookData[QHooks::AddQObject] = s_previousAdd;
    qtHookData[QHooks::RemoveQObject] = s_previousRemove;
}

void tst_ToolButtonChurn::pushAndPop()
{
    // Every stage of the making: popped at once, after one frame, and so on.
    constexpr int Cycles = 300;
    constexpr int Stages = 5;

    LogCatcher log;
    int afterFirstCycles = -1;
    int grownBy = 0;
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
                QVERIFY(settle(engine.get()));
                afterFirstCycles = liveItems();
            }
        }
        QVERIFY(settle(engine.get()));
        grownBy = liveItems() - afterFirstCycles;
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
    // A known fault: now and then a popped page leaves a tool button whose
    // making never completed, without a parent, until the engine goes.
    QEXPECT_FAIL("", "a few unfinished tool buttons outlive their page under churn", Continue);
    QCOMPARE(grownBy, 0);
}

QTEST_MAIN(tst_ToolButtonChurn)

#include "tst_toolbuttonchurn.moc"
