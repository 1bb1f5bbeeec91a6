// The window's quit action and its key, pressed for real on a window system
// that has a quit key (xcb: Ctrl+Q): one close per press, wherever the action
// is shown and however many windows are open.

#include "qmlfixture.h"

#include <QKeySequence>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace
{
// Closing is refused, so that every press can be counted on a window that stays.
const char *WindowSource = R"(
import QtQuick
import QtQuick.Controls as QQC2
import org.halvex.torvane

ApplicationWindow {
    id: window
    property int closings: 0
    property int triggers: 0
    property string placement: "%1"
    width: 300
    height: 200
    onClosing: close => {
        close.accepted = false;
        ++closings;
    }
    Connections {
        target: window.quitAction
        function onTriggered() { ++window.triggers }
    }
    QQC2.ToolButton {
        visible: window.placement === "button"
        action: visible ? window.quitAction : null
    }
    QQC2.Menu {
        id: menu
        QQC2.MenuItem { action: window.placement.startsWith("menu") ? window.quitAction : null }
    }
    Component.onCompleted: {
        if (placement === "menu, open") {
            menu.open();
        }
    }
}
)";

// Fills the placement into the source's only placeholder. The caller owns the window, and gets
// null if the root object is not a window. The placement "none" matches neither the tool button
// nor the menu, so the action is then shown nowhere.
QQuickWindow *createWindow(QmlFixture &qml, const char *placement)
{
    return qobject_cast<QQuickWindow *>(qml.create(QString::fromLatin1(WindowSource).arg(QLatin1String(placement)).toUtf8()));
}

// Activation is only a request to the window system, so this waits for it and returns false on a
// timeout. Each test activates a window before pressing the key in it, since shortcuts go by the
// active window.
bool activate(QQuickWindow *window)
{
    window->requestActivate();
    return QTest::qWaitForWindowActive(window);
}

// Each turn is a full press and release, so the presses count as separate ones and not as
// auto-repeat.
void pressQuit(QQuickWindow *window, int times)
{
    for (int i = 0; i < times; ++i) {
        QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
    }
}
}

// Each test builds its own fixture and declares its windows after it, so the windows are destroyed
// before the fixture.
class TestWindowQuit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // pressQuit() sends a literal Ctrl+Q. If the platform's quit key is another one, this fails
    // and Qt Test skips the tests that would press the wrong key.
    void initTestCase()
    {
        QCOMPARE(QKeySequence(QKeySequence::Quit), QKeySequence(QStringLiteral("Ctrl+Q")));
    }

    void oncePerPress_data()
    {
        QTest::addColumn<QString>("placement");
        QTest::newRow("in no control") << "none";
        QTest::newRow("in a menu") << "menu";
        QTest::newRow("in an open menu") << "menu, open";
        QTest::newRow("on a tool button") << "button";
    }

    // Counts the closings and the action's triggers separately. A key handled twice per press
    // would give 8 here instead of 4.
    void oncePerPress()
    {
        QFETCH(QString, placement);
        QmlFixture qml;
        std::unique_ptr<QQuickWindow> window(createWindow(qml, qPrintable(placement)));
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(activate(window.get()));
        pressQuit(window.get(), 4);
        QCOMPARE(window->property("closings").toInt(), 4);
        QCOMPARE(window->property("triggers").toInt(), 4);
    }

    // Each window's key closes that window, the active one, once.
    void twoWindows()
    {
        QmlFixture qml;
        std::unique_ptr<QQuickWindow> first(createWindow(qml, "none"));
        std::unique_ptr<QQuickWindow> second(createWindow(qml, "none"));
        QVERIFY(first && second);
        QVERIFY(activate(second.get()));
        // The windows get different numbers of presses, 2 and 3, so that a key that reached the
        // wrong window shows in the counts.
        pressQuit(second.get(), 2);
        QCOMPARE(second->property("closings").toInt(), 2);
        QCOMPARE(first->property("closings").toInt(), 0);
        QVERIFY(activate(first.get()));
        pressQuit(first.get(), 3);
        QCOMPARE(first->property("closings").toInt(), 3);
        // Still 2: the presses in the first window added nothing here.
        QCOMPARE(second->property("closings").toInt(), 2);
    }

    // A closed window no longer holds the key: the one that stays still quits.
    void closedWindowLeavesKey()
    {
        QmlFixture qml;
        std::unique_ptr<QQuickWindow> first(createWindow(qml, "none"));
        std::unique_ptr<QQuickWindow> dialog(createWindow(qml, "none"));
        QVERIFY(first && dialog);
        // Hidden rather than closed, because this window's closing handler refuses to close. The
        // object and its quit action stay alive, which is the case under test.
        dialog->hide();
        QVERIFY(!dialog->isVisible());
        QVERIFY(activate(first.get()));
        pressQuit(first.get(), 2);
        QCOMPARE(first->property("closings").toInt(), 2);
        // Neither hiding the window nor the key presses in the other one may ask it to close.
        QCOMPARE(dialog->property("closings").toInt(), 0);
    }

    void disabledActionKeepsWindow()
    {
        QmlFixture qml;
        std::unique_ptr<QQuickWindow> window(createWindow(qml, "none"));
        QVERIFY(window);
        QObject *action = window->property("quitAction").value<QObject *>();
        QVERIFY(action);
        action->setProperty("enabled", false);
        QVERIFY(activate(window.get()));
        pressQuit(window.get(), 2);
        QCOMPARE(window->property("closings").toInt(), 0);
        // The window is still active, so the key works again at once. The total of 1 also shows
        // that the two earlier presses were dropped and not kept for later.
        action->setProperty("enabled", true);
        pressQuit(window.get(), 1);
        QCOMPARE(window->property("closings").toInt(), 1);
    }

    // The action closes the window for real when nothing refuses it.
    void triggerCloses()
    {
        QmlFixture qml;
        // This source has no closing handler, unlike WindowSource, so the close goes through.
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(qml.create(R"(
import org.halvex.torvane
ApplicationWindow { width: 300; height: 200 }
)")));
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(activate(window.get()));
        pressQuit(window.get(), 1);
        // Closing hides the window, perhaps only after some events are processed; the object
        // itself stays with the unique_ptr.
        QTRY_VERIFY(!window->isVisible());
    }
};

QTEST_MAIN(TestWindowQuit)

#include "tst_windowquit.moc"
