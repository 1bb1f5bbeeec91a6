/*
 * Checks the z values that the attached type OverlayZStacking hands to popups, and when it signals
 * changes. Each test builds its QML through a fresh QmlFixture, finds popups by objectName or
 * through a property, and reaches the attached object from C++ to change layers and watch signals.
 * The expected numbers fit one rule: a popup takes its layer's z, or its parent popup's z plus one
 * if that is larger. Most tests of signals and nesting share the QML window in chainSource, whose
 * popups stay hidden unless a test shows the window and opens them.
 */
#include "logcatcher.h"
#include "qmlfixture.h"
#include "signallog.h"

#include <overlayzstackingattached_p.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using Layer = OverlayZStackingAttached::Layer;

// Passing true creates the attached object if there is none yet, so a test can also reach it on a
// popup whose QML never mentions OverlayZStacking, as destroyedParentPopupIsForgotten() does.
static OverlayZStackingAttached *stackingOf(QObject *object)
{
    return qobject_cast<OverlayZStackingAttached *>(qmlAttachedPropertiesObject<OverlayZStackingAttached>(object, true));
}

// The name must match an objectName in the QML source. On a mismatch the result is null and the
// warning says which name was asked for.
static QObject *child(QObject *root, const char *name)
{
    QObject *object = root->findChild<QObject *>(QString::fromLatin1(name));
    if (!object) {
        qWarning("no object named %s", name);
    }
    return object;
}

// A window holding a dialog that opens a menu, which opens a drawer whose
// content shows a tool tip; each popup takes its z from OverlayZStacking.
static const QByteArray chainSource = R"(
import QtQuick
import QtQuick.Templates as T
import org.halvex.torvane

Window {
    width: 400; height: 400
    T.Dialog {
        id: dialog
        objectName: "dialog"
        z: OverlayZStacking.z
        width: 300; height: 300
        contentItem: Item { id: dialogContent }
    }
    T.Menu {
        id: menu
        objectName: "menu"
        parent: dialogContent
        z: OverlayZStacking.z
        contentItem: Item { id: menuContent }
    }
    T.Drawer {
        id: drawer
        objectName: "drawer"
        parent: menuContent
        z: OverlayZStacking.z
        width: 100; height: 100
        contentItem: Item {
            Item { id: drawerButton; objectName: "drawerButton"; width: 20; height: 20 }
        }
    }
    T.ToolTip {
        objectName: "toolTip"
        parent: drawerButton
        z: OverlayZStacking.z
    }
    T.Popup {
        objectName: "sheet"
        OverlayZStacking.layer: OverlayZStacking.FullScreen
        z: OverlayZStacking.z
    }
    T.Popup {
        objectName: "plain"
        z: OverlayZStacking.z
        width: 50; height: 50
    }
}
)";

class OverlayZStackingTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QmlFixture> m_fixture;
    // Everything in here was created by m_fixture, so it has to be destroyed before the fixture.
    std::unique_ptr<QObject> m_window;

    // The window stays owned by m_window; callers get a borrowed pointer that is valid until
    // cleanup(). A QML Window starts out invisible, so the popups in it count as hidden until a
    // test calls showInWindow().
    QObject *createChain()
    {
        m_window.reset(m_fixture->create(chainSource));
        return m_window.get();
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<QmlFixture>();
    }

    void cleanup()
    {
        m_window.reset();
        m_fixture.reset();
    }

    // Neighbouring layers lie 100 apart, which leaves room for nested popups that climb by one per
    // level. The layer column is an int because the last two rows use numbers that are no
    // enumerator.
    void layerTable_data()
    {
        QTest::addColumn<int>("layer");
        QTest::addColumn<double>("z");
        QTest::newRow("DefaultLowest") << int(OverlayZStackingAttached::DefaultLowest) << 0.0;
        QTest::newRow("Drawer") << int(OverlayZStackingAttached::Drawer) << 100.0;
        QTest::newRow("FullScreen") << int(OverlayZStackingAttached::FullScreen) << 200.0;
        QTest::newRow("Dialog") << int(OverlayZStackingAttached::Dialog) << 300.0;
        QTest::newRow("Menu") << int(OverlayZStackingAttached::Menu) << 400.0;
        QTest::newRow("Notification") << int(OverlayZStackingAttached::Notification) << 500.0;
        QTest::newRow("ToolTip") << int(OverlayZStackingAttached::ToolTip) << 600.0;
        // An unknown number gives z 0, yet layerTable() also expects layer() to return 42
        // unchanged: the value is kept as set and only its z falls back.
        QTest::newRow("out of range") << 42 << 0.0;
        QTest::newRow("negative") << -3 << 0.0;
    }

    // A popup without a parent popup takes its layer's z, read from QML.
    void layerTable()
    {
        QFETCH(int, layer);
        QFETCH(double, z);
        // The row's number is spliced into the QML text, so 42 yields the line
        // "OverlayZStacking.layer: Math.round(42)". The popup is the root object, so there is no
        // parent popup to raise its z.
        std::unique_ptr<QObject> popup(m_fixture->create(QByteArray(R"(
import QtQuick.Templates as T
import org.halvex.torvane
T.Popup {
    property real stackedZ: OverlayZStacking.z
    OverlayZStacking.layer: Math.round()") + QByteArray::number(layer) + ")\n}"));
        QVERIFY(popup);
        // stackedZ is a binding on the attached z, so this checks what QML sees and not just the
        // C++ getter.
        QCOMPARE(popup->property("stackedZ").toDouble(), z);
        QCOMPARE(int(stackingOf(popup.get())->layer()), layer);
    }

    void defaultLayerByClass_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<int>("layer");
        QTest::addColumn<double>("z");
        QTest::newRow("Dialog") << QByteArray("T.Dialog") << int(OverlayZStackingAttached::Dialog) << 300.0;
        QTest::newRow("Drawer") << QByteArray("T.Drawer") << int(OverlayZStackingAttached::Drawer) << 100.0;
        QTest::newRow("Menu") << QByteArray("T.Menu") << int(OverlayZStackingAttached::Menu) << 400.0;
        QTest::newRow("ToolTip") << QByteArray("T.ToolTip") << int(OverlayZStackingAttached::ToolTip) << 600.0;
        QTest::newRow("Popup") << QByteArray("T.Popup") << int(OverlayZStackingAttached::DefaultLowest) << 0.0;
    }

    // No layer is assigned here, so the value has to come from the popup's class. A plain T.Popup
    // matches none of the special classes and ends at DefaultLowest.
    void defaultLayerByClass()
    {
        QFETCH(QByteArray, type);
        QFETCH(int, layer);
        QFETCH(double, z);
        // The type name is spliced in front of the braces. The popup property on the Item gives
        // the test a handle on the inner object, whatever its class.
        std::unique_ptr<QObject> popup(m_fixture->create(R"(
import QtQuick
import QtQuick.Templates as T
import org.halvex.torvane
Item {
    property QtObject popup: inner
    )" + type + R"( { id: inner; z: OverlayZStacking.z }
})"));
        QVERIFY(popup);
        QObject *inner = popup->property("popup").value<QObject *>();
        QVERIFY(inner);
        QCOMPARE(int(stackingOf(inner)->layer()), layer);
        QCOMPARE(inner->property("z").toDouble(), z);
    }

    // Dialog 300, a menu opened from it 400, a drawer opened from the menu
    // 401, a tool tip in the drawer 600; a sheet on its own 200.
    void popupChain()
    {
        QObject *window = createChain();
        QVERIFY(window);
        QCOMPARE(child(window, "dialog")->property("z").toDouble(), 300.0);
        QCOMPARE(child(window, "menu")->property("z").toDouble(), 400.0);
        // The drawer's own layer gives only 100, below the menu it was opened from, so the parent
        // wins: 400 + 1 = 401. For the menu the layer wins, as 400 is more than 300 + 1, and for
        // the tool tip 600 is more than 401 + 1.
        QCOMPARE(child(window, "drawer")->property("z").toDouble(), 401.0);
        QCOMPARE(child(window, "toolTip")->property("z").toDouble(), 600.0);
        // The sheet and the plain popup sit directly in the window, so their layers alone decide:
        // FullScreen gives 200 and DefaultLowest gives 0.
        QCOMPARE(child(window, "sheet")->property("z").toDouble(), 200.0);
        QCOMPARE(child(window, "plain")->property("z").toDouble(), 0.0);
    }

    // Raising the dialog above the menu's layer pushes the whole chain up,
    // each popup one above the one it was opened from.
    void chainFollowsParentZ()
    {
        QObject *window = createChain();
        QVERIFY(window);
        OverlayZStackingAttached *dialog = stackingOf(child(window, "dialog"));
        SignalLog log;
        log.watch(stackingOf(child(window, "menu")), &OverlayZStackingAttached::zChanged, QStringLiteral("menu"));
        log.watch(stackingOf(child(window, "drawer")), &OverlayZStackingAttached::zChanged, QStringLiteral("drawer"));
        log.watch(stackingOf(child(window, "toolTip")), &OverlayZStackingAttached::zChanged, QStringLiteral("toolTip"));

        // The dialog moves from 300 to 600. The menu's 400 now loses to 600 + 1, the drawer
        // follows with 602, and even the tool tip's own 600 loses to 602 + 1 = 603.
        dialog->setLayer(OverlayZStackingAttached::ToolTip);
        QCOMPARE(child(window, "dialog")->property("z").toDouble(), 600.0);
        QCOMPARE(child(window, "menu")->property("z").toDouble(), 601.0);
        QCOMPARE(child(window, "drawer")->property("z").toDouble(), 602.0);
        QCOMPARE(child(window, "toolTip")->property("z").toDouble(), 603.0);
        // Hidden popups signal at once, once each, all down the chain.
        QStringList entries = log.entries();
        // Sorting takes the order in which the three popups signal out of the comparison; a
        // missing or repeated signal would still show in the list.
        entries.sort();
        QCOMPARE(entries, (QStringList{QStringLiteral("drawer"), QStringLiteral("menu"), QStringLiteral("toolTip")}));
    }

    void hiddenPopupSignalsAtOnce()
    {
        QObject *window = createChain();
        QVERIFY(window);
        OverlayZStackingAttached *plain = stackingOf(child(window, "plain"));
        SignalLog log;
        log.watch(plain, &OverlayZStackingAttached::layerChanged, QStringLiteral("layer"));
        log.watch(plain, &OverlayZStackingAttached::zChanged, QStringLiteral("z"));

        // Both signals must be in the log as soon as setLayer() returns, layerChanged first.
        // take() also empties the log, so the next check sees only what follows.
        plain->setLayer(OverlayZStackingAttached::Notification);
        QCOMPARE(log.take(), (QStringList{QStringLiteral("layer"), QStringLiteral("z")}));
        QCOMPARE(child(window, "plain")->property("z").toDouble(), 500.0);

        // Setting the layer it already has must not signal anything.
        plain->setLayer(OverlayZStackingAttached::Notification);
        QCOMPARE(log.take(), QStringList());
    }

    // While shown, layer changes signal layerChanged at once but zChanged
    // only once, when the popup has closed.
    void visiblePopupDefersZ()
    {
        QObject *window = createChain();
        QVERIFY(window);
        // The deferral applies only to a popup that is really shown, so the window must be visible
        // before open() is called.
        QVERIFY(showInWindow(window));
        QObject *popup = child(window, "plain");
        OverlayZStackingAttached *stacking = stackingOf(popup);
        SignalLog log;
        log.watch(stacking, &OverlayZStackingAttached::layerChanged, QStringLiteral("layer"));
        log.watch(stacking, &OverlayZStackingAttached::zChanged, QStringLiteral("z"));

        QMetaObject::invokeMethod(popup, "open");
        // The opened property turns true only when the popup has finished opening, so the layer
        // changes below surely hit a shown popup.
        QTRY_VERIFY(popup->property("opened").toBool());

        // Two changes in a row, to 400 and then 300, show that the pending z is not a queue:
        // closing gives one zChanged, and the value read then is the last one, 300.
        stacking->setLayer(OverlayZStackingAttached::Menu);
        QCOMPARE(log.take(), QStringList{QStringLiteral("layer")});
        stacking->setLayer(OverlayZStackingAttached::Dialog);
        QCOMPARE(log.take(), QStringList{QStringLiteral("layer")});
        // The binding still reads the value it had when the popup opened.
        QCOMPARE(popup->property("z").toDouble(), 0.0);

        // The popup is known here only as a QObject, so the spy names the signal by its string
        // form.
        QSignalSpy closed(popup, SIGNAL(closed()));
        QMetaObject::invokeMethod(popup, "close");
        QTRY_COMPARE(closed.count(), 1);
        // The zChanged signal has to be there once closed() has been counted; there is no further
        // wait for it.
        QCOMPARE(log.take(), QStringList{QStringLiteral("z")});
        QCOMPARE(popup->property("z").toDouble(), 300.0);

        // Closing again later has nothing pending.
        QMetaObject::invokeMethod(popup, "open");
        QTRY_VERIFY(popup->property("opened").toBool());
        QMetaObject::invokeMethod(popup, "close");
        // The count is 2 because the same spy also saw the first close. The empty log shows that
        // the pending mark was dropped after it had been signalled once.
        QTRY_COMPARE(closed.count(), 2);
        QCOMPARE(log.take(), QStringList());
    }

    // A change of the parent popup's z reaches a shown child only at its close.
    void parentChangeWhileChildShown()
    {
        QObject *window = createChain();
        QVERIFY(window);
        QVERIFY(showInWindow(window));
        QObject *dialog = child(window, "dialog");
        QObject *menu = child(window, "menu");
        QMetaObject::invokeMethod(dialog, "open");
        QMetaObject::invokeMethod(menu, "open");
        QTRY_VERIFY(menu->property("opened").toBool());

        SignalLog log;
        log.watch(stackingOf(menu), &OverlayZStackingAttached::zChanged, QStringLiteral("menu"));
        // The dialog's z property is written directly and its layer stays as it was, so the menu
        // has to follow the parent popup's actual z and not its layer.
        dialog->setProperty("z", 700);
        // At this moment the menu's stacked z would be 700 + 1, but it is open, so neither the
        // signal nor the value may reach it yet.
        QCOMPARE(log.entries(), QStringList());
        QCOMPARE(menu->property("z").toDouble(), 400.0);

        QMetaObject::invokeMethod(menu, "close");
        // Closing may take some time, so the log is polled. The menu then gets 701, since its own
        // 400 is lower.
        QTRY_COMPARE(log.entries(), QStringList{QStringLiteral("menu")});
        QCOMPARE(menu->property("z").toDouble(), 701.0);
    }

    // Moving a popup into another popup finds the new parent popup.
    void reparentedPopupFindsNewParent()
    {
        QObject *window = createChain();
        QVERIFY(window);
        QObject *plain = child(window, "plain");
        OverlayZStackingAttached *stacking = stackingOf(plain);
        QCOMPARE(stacking->z(), 0.0);

        QSignalSpy zChanged(stacking, &OverlayZStackingAttached::zChanged);
        // The button lies inside the drawer's content, so the search upwards ends at the drawer
        // with z 401. The plain popup's own layer gives 0, hence 401 + 1 = 402.
        plain->setProperty("parent", QVariant::fromValue(qobject_cast<QQuickItem *>(child(window, "drawerButton"))));
        QCOMPARE(zChanged.count(), 1);
        QCOMPARE(plain->property("z").toDouble(), 402.0);

        // Back to the window: no parent popup, plain layer z again.
        plain->setProperty("parent", QVariant::fromValue(qobject_cast<QQuickWindow *>(window)->contentItem()));
        QCOMPARE(zChanged.count(), 2);
        QCOMPARE(plain->property("z").toDouble(), 0.0);

        // A parent change that keeps the parent popup's z signals nothing.
        plain->setProperty("parent", QVariant::fromValue(qobject_cast<QQuickItem *>(child(window, "drawerButton"))));
        QCOMPARE(zChanged.count(), 3);
        auto button = qobject_cast<QQuickItem *>(child(window, "drawerButton"));
        // The button's parent item is still within the drawer. The parent item differs but the
        // parent popup and its z are the same, so the result stays 402 and the signal count stays
        // 3.
        plain->setProperty("parent", QVariant::fromValue(button->parentItem()));
        QCOMPARE(zChanged.count(), 3);
        QCOMPARE(plain->property("z").toDouble(), 402.0);
    }

    // The parent popup is held weakly: once it is gone the child searches
    // again. A parent popup whose z is not stacked still counts as z 0.
    void destroyedParentPopupIsForgotten()
    {
        // Neither popup binds its z to OverlayZStacking. The dialog's z property is therefore 0,
        // even though its class would give it the Dialog layer, and the inner popup gets 0 + 1 =
        // 1.
        std::unique_ptr<QObject> root(m_fixture->create(R"(
import QtQuick
import QtQuick.Templates as T
import org.halvex.torvane
Item {
    property QtObject outer: T.Dialog { contentItem: Item {} }
    property QtObject inner: T.Popup {}
})"));
        QVERIFY(root);
        QPointer<QObject> outer = root->property("outer").value<QObject *>();
        QObject *inner = root->property("inner").value<QObject *>();
        inner->setProperty("parent", outer->property("contentItem"));
        OverlayZStackingAttached *stacking = stackingOf(inner);
        QCOMPARE(stacking->z(), 1.0);

        // With the dialog gone there is no parent popup left, so z() must fall back from 1 to the
        // plain popup's layer z of 0.
        delete outer.data();
        QVERIFY(!outer);
        QCOMPARE(stacking->z(), 0.0);
    }

    void nonPopupWarns()
    {
        // The warning is raised while the item is being created, so the catcher has to be in place
        // before that.
        LogCatcher log;
        std::unique_ptr<QObject> item(m_fixture->create(R"(
import QtQuick
import org.halvex.torvane
Item {
    property real stackedZ: OverlayZStacking.z
    OverlayZStacking.layer: OverlayZStacking.Menu
})"));
        QVERIFY(item);
        QCOMPARE(log.messages(QStringLiteral("vesk.torvane")), QStringList{QStringLiteral("OverlayZStacking must be attached to a Popup")});
        // After the warning the attached object still works: the Menu layer gives 400 as usual,
        // only without any parent popup to raise it.
        QCOMPARE(item->property("stackedZ").toDouble(), 400.0);

        // Plain layer values and immediate signals.
        OverlayZStackingAttached *stacking = stackingOf(item.get());
        SignalLog signalLog;
        signalLog.watch(stacking, &OverlayZStackingAttached::layerChanged, QStringLiteral("layer"));
        signalLog.watch(stacking, &OverlayZStackingAttached::zChanged, QStringLiteral("z"));
        stacking->setLayer(OverlayZStackingAttached::Drawer);
        QCOMPARE(signalLog.entries(), (QStringList{QStringLiteral("layer"), QStringLiteral("z")}));
        QCOMPARE(item->property("stackedZ").toDouble(), 100.0);
    }

    void notCreatable()
    {
        const QString errors = m_fixture->errorsOf(R"(
import org.halvex.torvane
OverlayZStacking {}
)");
        // The engine adds the location to its error text, so only the message itself is searched
        // for.
        QVERIFY2(errors.contains(QStringLiteral("Cannot create objects of type OverlayZStacking, use it as an attached property")), qPrintable(errors));
    }
};

// The test class is declared in a source file, so the code that moc generates for it must be
// included after the class.
QTEST_MAIN(OverlayZStackingTest)
#include "tst_overlayzstacking.moc"
