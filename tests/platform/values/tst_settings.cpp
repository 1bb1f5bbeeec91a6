/*
 * Exercises Settings together with the process-wide watchers for tablet mode, smooth scrolling and
 * the virtual keyboard, on Qt's offscreen platform. The tests build their own Settings or
 * InputMethod and drive it through setters, through signals sent from a watcher, or through events
 * handed to its event filter. They then compare the getters, the properties as QML reads them, and
 * the number of signals emitted. SmoothScrollWatcher keeps its state from one test to the next, so
 * cleanup() has to put it back. Where a Settings is installed as a filter on the application, the
 * same test takes it off again at its end.
 */
#include <inputmethod.h>
#include <settings.h>
#include <smoothscrollwatcher.h>
#include <tabletmodewatcher.h>
#include <virtualkeyboardwatcher_p.h>

#include <QGuiApplication>
#include <QIcon>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointingDevice>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <memory>

using namespace Torvane::Platform;

Q_DECLARE_METATYPE(Qt::MouseEventSource)

namespace
{
// Counts the events of one type that reach it, to show that filters let them pass.
class EventTarget : public QObject
{
public:
    explicit EventTarget(QEvent::Type type)
        : m_type(type)
    {
    }
    // Application filters run before this is called, so a count here means that the filters
    // returned false. Returning true marks the event as handled, and other types take the usual
    // QObject path.
    bool event(QEvent *event) override
    {
        if (event->type() == m_type) {
            ++received;
            return true;
        }
        return QObject::event(event);
    }
    // Starts at zero and is not reset, so one target serves one delivery check.
    int received = 0;

private:
    QEvent::Type m_type;
};

// Records the mouse presses and the sources they came with, as a window sees them.
class TouchWindow : public QWindow
{
public:
    // Kept in order of arrival, so a test can tell a first, synthesized press from a later, real
    // one.
    QList<Qt::MouseEventSource> pressSources;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        // The event lives only as long as its delivery, so the enum value is stored and not the
        // event.
        pressSources.append(event->source());
        QWindow::mousePressEvent(event);
    }
};

// Lists signals in the order of their meta-object index, which is their order of declaration.
// signalOrder() depends on this order being kept, so the names must not be sorted here.
QStringList signalNames(const QMetaObject *meta)
{
    QStringList names;
    // Starting at methodOffset() leaves out what is inherited, such as destroyed() and
    // objectNameChanged() of QObject.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        if (meta->method(i).methodType() == QMetaMethod::Signal) {
            names.append(QString::fromLatin1(meta->method(i).name()));
        }
    }
    return names;
}

// The event to build in eventFilter(). The values pass through the test table as int. BarePress
// has no case of its own in the switch there and is served by the default branch, so a new value
// needs its own case.
enum EventKind { PressReal, MoveReal, PressSystem, MoveQt, ReleaseReal, Wheel, TouchBegin, TouchUpdate, Key, BarePress };

// Calls the slot by name, so a rename shows up at run time and not when compiling. The direct
// connection means the slot has finished when this returns, and callers can check counts at once.
// A failing QVERIFY here leaves only this helper: the failure is recorded, but the calling test
// goes on.
void setEnabledOnWatcher(bool value)
{
    QVERIFY(QMetaObject::invokeMethod(SmoothScrollWatcher::self(), "setEnabled", Qt::DirectConnection, Q_ARG(bool, value)));
}
}

// QtTest runs the private slots in the order they are declared. A slot with a "_data" partner runs
// once per table row, and cleanup() follows each row, also after a failure.
class tst_Settings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        // The smooth-scroll watcher is process-wide: leave it as it started.
        if (!SmoothScrollWatcher::self()->enabled()) {
            // Reached only when a test left the watcher off. Without this, a Settings built by a
            // later test would start with smoothScroll() false. Calling it without the check would
            // announce a change even for an unchanged value.
            setEnabledOnWatcher(true);
        }
    }

    void platformDefaults()
    {
        Settings settings(nullptr);
        QVERIFY(settings.isTabletModeAvailable());
        QVERIFY(settings.tabletMode());
        QVERIFY(settings.isMobile());
        // True here because tablet mode is on, not because a touch was seen: the reported value is
        // true when either holds.
        QVERIFY(settings.hasTransientTouchInput());
        QVERIFY(settings.style().isEmpty());
        QVERIFY(settings.smoothScroll());
        // The value 3 holds as long as the user's "halvexglobals" file sets no WheelScrollLines.
        // Files that do set it are covered in tst_settingsfile.cpp.
        QCOMPARE(settings.mouseWheelScrollLines(), 3);
        // The offscreen platform makes no native menu bar.
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
        // Depends on the platform checked just above; a platform with a native menu bar would give
        // another answer.
        QVERIFY(!settings.hasPlatformMenuBar());

        // The same through the properties QML reads.
        QCOMPARE(settings.property("tabletModeAvailable"), QVariant(true));
        QCOMPARE(settings.property("tabletMode"), QVariant(true));
        QCOMPARE(settings.property("isMobile"), QVariant(true));
        QCOMPARE(settings.property("hasTransientTouchInput"), QVariant(true));
        QCOMPARE(settings.property("hasPlatformMenuBar"), QVariant(false));
        QCOMPARE(settings.property("mouseWheelScrollLines"), QVariant(3));
        QCOMPARE(settings.property("smoothScroll"), QVariant(true));
    }

    // Pins what the three watchers report when nothing has driven them: tablet mode available and
    // on, smooth scrolling on, and the keyboard flags off. The calls to self() are compared to
    // show that each watcher is one shared object.
    void watchersWithoutBackend()
    {
        TabletModeWatcher *tablet = TabletModeWatcher::self();
        QCOMPARE(TabletModeWatcher::self(), tablet);
        QVERIFY(tablet->isTabletModeAvailable());
        QVERIFY(tablet->isTabletMode());
        QCOMPARE(tablet->property("tabletModeAvailable"), QVariant(true));
        QCOMPARE(tablet->property("tabletMode"), QVariant(true));
        // The type has to lie in the range Qt leaves to applications, 1000 to 65535, so that it
        // cannot be taken for a built-in event.
        QVERIFY(TabletModeChangedEvent::type >= QEvent::User);
        QVERIFY(TabletModeChangedEvent::type <= QEvent::MaxUser);
        const TabletModeChangedEvent event(false);
        // The cast is needed because the static member called type hides QEvent::type() in the
        // derived class. The base call shows the number that receivers of the event will see.
        QCOMPARE(static_cast<const QEvent &>(event).type(), TabletModeChangedEvent::type);
        // The event was built with false while the watcher reports true, so this shows that it
        // carries its own argument and not the watcher's state.
        QVERIFY(!event.tabletMode);

        QCOMPARE(SmoothScrollWatcher::self(), SmoothScrollWatcher::self());
        QVERIFY(SmoothScrollWatcher::self()->enabled());

        VirtualKeyboardWatcher *keyboard = VirtualKeyboardWatcher::self();
        QCOMPARE(VirtualKeyboardWatcher::self(), keyboard);
        // A name that is not a property would give an invalid QVariant, which does not equal
        // QVariant(false). The loop thus checks that each property exists as well as its value.
        for (const char *name : {"available", "enabled", "active", "visible", "willShowOnActive"}) {
            QCOMPARE(keyboard->property(name), QVariant(false));
        }

        InputMethod input(nullptr);
        for (const char *name : {"available", "enabled", "active", "visible", "willShowOnActive"}) {
            QCOMPARE(input.property(name), QVariant(false));
        }
    }

    void inputMethodForwardsKeyboardSignals_data()
    {
        QTest::addColumn<QByteArray>("signal");
        // These are bare names without parentheses. The test adds "()" for the lookup and cuts
        // "Changed" off to get the property, so each row has to follow that pattern.
        for (const char *name : {"availableChanged", "enabledChanged", "activeChanged", "visibleChanged", "willShowOnActiveChanged"}) {
            QTest::newRow(name) << QByteArray(name);
        }
    }

    // Emits one signal on the shared keyboard watcher and expects the InputMethod to emit the
    // signal of the same name once.
    void inputMethodForwardsKeyboardSignals()
    {
        QFETCH(QByteArray, signal);
        InputMethod input(nullptr);
        const QMetaObject *meta = input.metaObject();
        // indexOfSignal() wants a full signature, so "availableChanged" becomes
        // "availableChanged()". For an unknown signal it returns -1, and method(-1) gives an
        // invalid QMetaMethod, which the next check catches before the spy is built on it.
        const QMetaMethod inputSignal = meta->method(meta->indexOfSignal(signal + "()"));
        QVERIFY(inputSignal.isValid());
        QSignalSpy spy(&input, inputSignal);
        // Nothing on this platform emits the watcher's signals; emit one by hand.
        QVERIFY(QMetaObject::invokeMethod(VirtualKeyboardWatcher::self(), signal.constData()));
        // Exactly one: zero would mean the signal is not forwarded, two that it is connected
        // twice.
        QCOMPARE(spy.count(), 1);
        // "availableChanged" has 16 characters and "Changed" has 7, so the first 9 are kept, which
        // gives "available".
        const QByteArray property = signal.left(signal.size() - int(qstrlen("Changed")));
        // Still false, since emitting the signal by hand changes no state in the watcher.
        QCOMPARE(input.property(property.constData()), QVariant(false));
    }

    // The list is compared as a whole, so its order and its length count as well as the texts.
    void information()
    {
        Settings settings(nullptr);
        // The framework version is a literal and has to be changed together with the library's
        // version. The Qt line names two versions: qVersion() is the library loaded at run time,
        // QT_VERSION_STR the headers this was compiled with, and the two may differ.
        const QStringList expected = {
            QStringLiteral("Halvex Frameworks 6.5.0"),
            QStringLiteral("The offscreen windowing system"),
            QStringLiteral("Qt %1 (built against %2)").arg(QString::fromLatin1(qVersion()), QStringLiteral(QT_VERSION_STR)),
        };
        QCOMPARE(settings.information(), expected);
        QCOMPARE(settings.property("information").toStringList(), expected);
    }

    void applicationWindowIcon()
    {
        Settings settings(nullptr);
        QVERIFY(QGuiApplication::windowIcon().isNull());
        // Without an icon the result is an invalid QVariant, not a QVariant holding a null QIcon,
        // so callers can test for it with isValid().
        QVERIFY(!settings.applicationWindowIcon().isValid());

        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::red);
        QGuiApplication::setWindowIcon(QIcon(pixmap));
        const QVariant icon = settings.applicationWindowIcon();
        // The global icon is reset before the comparisons, because a failing QCOMPARE returns at
        // once and would leave the red icon to later tests. It also shows that the value fetched
        // before does not depend on the application's current icon.
        QGuiApplication::setWindowIcon(QIcon());
        QCOMPARE(icon.metaType(), QMetaType::fromType<QIcon>());
        QVERIFY(!icon.value<QIcon>().isNull());
        // The pixmap is 16 by 16 pixels, so (8, 8) lies at its centre, away from the edges.
        QCOMPARE(icon.value<QIcon>().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));
    }

    // Compares the sequence of the signals as well as their names, so a signal added or moved in
    // Settings fails here until the list is changed with it.
    void signalOrder()
    {
        QCOMPARE(signalNames(&Settings::staticMetaObject),
                 QStringList({QStringLiteral("tabletModeAvailableChanged"),
                              QStringLiteral("tabletModeChanged"),
                              QStringLiteral("isMobileChanged"),
                              QStringLiteral("hasTransientTouchInputChanged"),
                              QStringLiteral("smoothScrollChanged")}));
        const QMetaObject *meta = &Settings::staticMetaObject;
        // Starts at propertyOffset() because objectName, inherited from QObject, is writable and
        // would fail the first check.
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            // QML can only read these properties; changes come through the C++ setters. The
            // property's name is the message on failure, since the loop alone would not tell which
            // one broke.
            QVERIFY2(!meta->property(i).isWritable(), meta->property(i).name());
            QVERIFY2(meta->property(i).isFinal(), meta->property(i).name());
        }
    }

    void settersEmitOnlyOnChange_data()
    {
        QTest::addColumn<QString>("property");
        QTest::newRow("tabletModeAvailable") << "tabletModeAvailable";
        QTest::newRow("isMobile") << "isMobile";
        QTest::newRow("tabletMode") << "tabletMode";
    }

    // Takes one property through true, true, false, false, true. Only the two real changes may be
    // announced, and only by the property's own signal.
    void settersEmitOnlyOnChange()
    {
        QFETCH(QString, property);
        Settings settings(nullptr);
        // Names other than the first two end at setTabletMode(), so a row for another property
        // needs a branch of its own, or it would drive the wrong setter.
        const auto set = [&](bool value) {
            if (property == QLatin1String("tabletModeAvailable")) {
                settings.setTabletModeAvailable(value);
            } else if (property == QLatin1String("isMobile")) {
                settings.setIsMobile(value);
            } else {
                settings.setTabletMode(value);
            }
        };
        // Three spies for one setter show that a change does not spill over into the other two
        // properties. hasTransientTouchInputChanged is not counted here, although switching tablet
        // mode may emit it too.
        QSignalSpy availableSpy(&settings, &Settings::tabletModeAvailableChanged);
        QSignalSpy mobileSpy(&settings, &Settings::isMobileChanged);
        QSignalSpy tabletSpy(&settings, &Settings::tabletModeChanged);
        const QByteArray name = property.toLatin1();

        QCOMPARE(settings.property(name.constData()), QVariant(true));
        set(true);
        // The three properties start as true, so setting true changes nothing and must stay
        // silent.
        QCOMPARE(availableSpy.count() + mobileSpy.count() + tabletSpy.count(), 0);

        set(false);
        QCOMPARE(settings.property(name.constData()), QVariant(false));
        QCOMPARE(availableSpy.count(), property == QLatin1String("tabletModeAvailable") ? 1 : 0);
        QCOMPARE(mobileSpy.count(), property == QLatin1String("isMobile") ? 1 : 0);
        QCOMPARE(tabletSpy.count(), property == QLatin1String("tabletMode") ? 1 : 0);

        set(false);
        // The sum shows the repeats: the first change to false makes it 1, the second false leaves
        // it at 1, and going back to true makes it 2.
        QCOMPARE(availableSpy.count() + mobileSpy.count() + tabletSpy.count(), 1);
        set(true);
        QCOMPARE(availableSpy.count() + mobileSpy.count() + tabletSpy.count(), 2);
        QCOMPARE(settings.property(name.constData()), QVariant(true));
    }

    void styleIsStoredSilently()
    {
        Settings settings(nullptr);
        settings.setStyle(QStringLiteral("Material"));
        QCOMPARE(settings.style(), QStringLiteral("Material"));
        QCOMPARE(settings.property("style").toString(), QStringLiteral("Material"));
        // Without a notify signal, a QML binding to the style is not evaluated again when
        // setStyle() is called later.
        QVERIFY(!settings.metaObject()->property(settings.metaObject()->indexOfProperty("style")).hasNotifySignal());
    }

    // The reported value is "tablet mode or touch seen", and it is announced only when that result
    // changes. Leaving tablet mode without a touch goes from true to false, which is one signal.
    // With a touch seen it is true before and after, so there is none. Entering tablet mode works
    // the same way in the other direction.
    void tabletModeDrivesTransientTouch_data()
    {
        QTest::addColumn<bool>("touchFirst");
        QTest::addColumn<bool>("tabletBefore");
        QTest::addColumn<bool>("expectedTouch");
        QTest::addColumn<int>("touchSignals");
        QTest::newRow("phone to desktop, no touch seen") << false << true << false << 1;
        QTest::newRow("phone to desktop, touch seen") << true << true << true << 0;
        QTest::newRow("desktop to phone, no touch seen") << false << false << true << 1;
        QTest::newRow("desktop to phone, touch seen") << true << false << true << 0;
    }

    void tabletModeDrivesTransientTouch()
    {
        QFETCH(bool, touchFirst);
        QFETCH(bool, tabletBefore);
        QFETCH(bool, expectedTouch);
        QFETCH(int, touchSignals);

        Settings settings(nullptr);
        settings.setTabletMode(tabletBefore);
        settings.setTransientTouchInput(touchFirst);
        // The starting value follows from the same rule. With a touch seen and tablet mode off, it
        // is already true.
        QCOMPARE(settings.hasTransientTouchInput(), touchFirst || tabletBefore);

        // The spies are made after the starting state is set, so they count the signals of the
        // switch alone.
        QSignalSpy tabletSpy(&settings, &Settings::tabletModeChanged);
        QSignalSpy touchSpy(&settings, &Settings::hasTransientTouchInputChanged);
        settings.setTabletMode(!tabletBefore);
        QCOMPARE(tabletSpy.count(), 1);
        QCOMPARE(touchSpy.count(), touchSignals);
        QCOMPARE(settings.hasTransientTouchInput(), expectedTouch);
        QCOMPARE(settings.property("hasTransientTouchInput").toBool(), expectedTouch);
    }

    // Follows the touch flag across a change of mode: in tablet mode its changes are hidden,
    // outside it each real change is announced.
    void transientTouchAnnouncedOnlyOffTablet()
    {
        Settings settings(nullptr);
        QSignalSpy touchSpy(&settings, &Settings::hasTransientTouchInputChanged);

        // In tablet mode the value is true whatever the touch input.
        settings.setTransientTouchInput(true);
        // The flag is back to false before tablet mode ends. Left at true, it would keep the
        // reported value true below, and leaving the mode would not be announced.
        settings.setTransientTouchInput(false);
        QCOMPARE(touchSpy.count(), 0);
        QVERIFY(settings.hasTransientTouchInput());

        settings.setTabletMode(false);
        // This one signal comes from the mode switch, which takes the reported value from true to
        // false.
        QCOMPARE(touchSpy.count(), 1);
        QVERIFY(!settings.hasTransientTouchInput());
        settings.setTransientTouchInput(true);
        QCOMPARE(touchSpy.count(), 2);
        QVERIFY(settings.hasTransientTouchInput());
        settings.setTransientTouchInput(true);
        // Setting the same flag again stays silent, as with the other setters.
        QCOMPARE(touchSpy.count(), 2);
        settings.setTransientTouchInput(false);
        QCOMPARE(touchSpy.count(), 3);
        QVERIFY(!settings.hasTransientTouchInput());
    }

    // Most rows start from the state that the event could change, so that an effect shows. Real
    // presses, real moves and the wheel end touch input, and a touch begin starts it. Synthesized
    // mouse events, a release and a key press leave it alone.
    void eventFilter_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("touchBefore");
        QTest::addColumn<bool>("touchAfter");
        QTest::newRow("real press") << int(PressReal) << true << false;
        QTest::newRow("real move") << int(MoveReal) << true << false;
        QTest::newRow("press synthesized by the system") << int(PressSystem) << true << true;
        QTest::newRow("move synthesized by Qt") << int(MoveQt) << true << true;
        QTest::newRow("real release") << int(ReleaseReal) << true << true;
        QTest::newRow("wheel") << int(Wheel) << true << false;
        QTest::newRow("touch begin") << int(TouchBegin) << false << true;
        // Starts at false to show that an update alone does not count as the beginning of touch
        // input.
        QTest::newRow("touch update") << int(TouchUpdate) << false << false;
        QTest::newRow("key press") << int(Key) << true << true;
        QTest::newRow("press without pointer data") << int(BarePress) << true << true;
    }

    void eventFilter()
    {
        QFETCH(int, kind);
        QFETCH(bool, touchBefore);
        QFETCH(bool, touchAfter);

        // Static, so that the rows share one device. The touch events refer to it by pointer, so
        // it has to outlive them.
        static const std::unique_ptr<QPointingDevice> touchScreen(QTest::createTouchDevice());
        const QPointF at(4, 4);
        // One base pointer can own the different event classes because QEvent has a virtual
        // destructor.
        std::unique_ptr<QEvent> event;
        switch (kind) {
        case PressReal:
            // The same point serves as local, scene and global position. The source argument at
            // the end is what sets this case apart from PressSystem.
            event.reset(new QMouseEvent(QEvent::MouseButtonPress, at, at, at, Qt::LeftButton, Qt::LeftButton, {}, Qt::MouseEventNotSynthesized));
            break;
        case MoveReal:
            event.reset(new QMouseEvent(QEvent::MouseMove, at, at, at, Qt::NoButton, Qt::NoButton, {}, Qt::MouseEventNotSynthesized));
            break;
        case PressSystem:
            event.reset(new QMouseEvent(QEvent::MouseButtonPress, at, at, at, Qt::LeftButton, Qt::LeftButton, {}, Qt::MouseEventSynthesizedBySystem));
            break;
        case MoveQt:
            event.reset(new QMouseEvent(QEvent::MouseMove, at, at, at, Qt::NoButton, Qt::NoButton, {}, Qt::MouseEventSynthesizedByQt));
            break;
        case ReleaseReal:
            // The left button caused the event but is no longer held, hence NoButton for the
            // buttons still down.
            event.reset(new QMouseEvent(QEvent::MouseButtonRelease, at, at, at, Qt::LeftButton, Qt::NoButton, {}, Qt::MouseEventNotSynthesized));
            break;
        case Wheel:
            // Angle deltas count eighths of a degree, so 120 is 15 degrees, one step of a usual
            // mouse wheel.
            event.reset(new QWheelEvent(at, at, QPoint(), QPoint(0, 120), Qt::NoButton, {}, Qt::NoScrollPhase, false));
            break;
        case TouchBegin:
            event.reset(new QTouchEvent(QEvent::TouchBegin, touchScreen.get(), {}, {QEventPoint(1, QEventPoint::Pressed, at, at)}));
            break;
        case TouchUpdate:
            event.reset(new QTouchEvent(QEvent::TouchUpdate, touchScreen.get(), {}, {QEventPoint(1, QEventPoint::Updated, at, at)}));
            break;
        case Key:
            event.reset(new QKeyEvent(QEvent::KeyPress, Qt::Key_A, {}));
            break;
        default:
            // A plain QEvent with the type of a mouse press but no QMouseEvent behind it. A filter
            // that cast on the type alone would read source() from an object that has none.
            event.reset(new QEvent(QEvent::MouseButtonPress));
            break;
        }

        // The desktop path: off tablet mode the touch flag is the value itself.
        Settings settings(nullptr);
        settings.setTabletMode(false);
        settings.setTransientTouchInput(touchBefore);
        QCOMPARE(settings.hasTransientTouchInput(), touchBefore);

        // Called through the base class, where eventFilter() is public whatever access Settings
        // gives to its override.
        QObject *filter = &settings;
        QObject target;
        // False means that the event goes on to its receiver. The target is a plain QObject, so
        // the filter cannot rely on being given a window.
        QVERIFY(!filter->eventFilter(&target, event.get()));
        QCOMPARE(settings.hasTransientTouchInput(), touchAfter);
    }

    // Sends a wheel event the way Qt delivers it, through the application's filters, where
    // eventFilter() calls the filter by hand.
    void filterOnApplicationPassesEvents()
    {
        Settings settings(nullptr);
        settings.setTabletMode(false);
        // A filter on the application object sees the events sent to other objects in its thread,
        // so the target needs no filter of its own.
        qApp->installEventFilter(&settings);

        EventTarget target(QEvent::Wheel);
        const QPointF at(2, 2);
        // Set to true first, so that the wheel event has something to clear.
        settings.setTransientTouchInput(true);
        QWheelEvent wheel(at, at, QPoint(), QPoint(0, 120), Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&target, &wheel);
        QCOMPARE(target.received, 1);
        QVERIFY(!settings.hasTransientTouchInput());
        // Should a check above fail, this line is not reached, but Qt drops a filter once the
        // filter object is destroyed.
        qApp->removeEventFilter(&settings);
    }

    void touchOnWindowIgnoresSynthesizedMouse()
    {
        // A window that ignores touch gets mouse events synthesized from it; those
        // must not end the transient touch input the touch began.
        Settings settings(nullptr);
        settings.setTabletMode(false);
        qApp->installEventFilter(&settings);
        // Declared before the window, so it is destroyed after it and stays valid while the window
        // can still receive touch events.
        std::unique_ptr<QPointingDevice> touchScreen(QTest::createTouchDevice());

        TouchWindow window;
        window.resize(100, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QVERIFY(!settings.hasTransientTouchInput());
        // The temporary sequence sends its points when it is destroyed at the end of the
        // statement. The release below uses the same id, 0, to end this point.
        QTest::touchEvent(&window, touchScreen.get()).press(0, QPoint(10, 10), &window);
        QCoreApplication::processEvents();
        QVERIFY(!window.pressSources.isEmpty());
        // Makes sure that the case under test really happened: the window received a press that Qt
        // made from the touch. The next check would prove little without it.
        QCOMPARE(window.pressSources.constFirst(), Qt::MouseEventSynthesizedByQt);
        QVERIFY(settings.hasTransientTouchInput());
        QTest::touchEvent(&window, touchScreen.get()).release(0, QPoint(10, 10), &window);

        // A real mouse press ends it.
        QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(20, 20));
        // The last press is now the one from the real mouse, which has to be the event that ends
        // touch input.
        QCOMPARE(window.pressSources.constLast(), Qt::MouseEventNotSynthesized);
        QVERIFY(!settings.hasTransientTouchInput());
        // Releases the button so that it does not count as held in the tests that follow.
        QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(20, 20));
        qApp->removeEventFilter(&settings);
    }

    // The watcher emits enabledChanged on each call of its slot, also for an unchanged value, and
    // Settings passes each one on. Handlers of smoothScrollChanged therefore have to cope with
    // repeats, unlike those of the properties with a setter in Settings.
    void smoothScrollWatcherAnnouncesEveryCall()
    {
        Settings settings(nullptr);
        QSignalSpy settingsSpy(&settings, &Settings::smoothScrollChanged);
        QSignalSpy watcherSpy(SmoothScrollWatcher::self(), &SmoothScrollWatcher::enabledChanged);
        QVERIFY(settings.smoothScroll());

        // The slot is private: only the meta-object system reaches it.
        setEnabledOnWatcher(true);
        QCOMPARE(watcherSpy.count(), 1);
        // The first index picks the emission, the second its argument: the signal carries the new
        // value.
        QCOMPARE(watcherSpy.at(0).at(0), QVariant(true));
        QCOMPARE(settingsSpy.count(), 1);
        QVERIFY(settings.smoothScroll());

        setEnabledOnWatcher(false);
        QCOMPARE(settingsSpy.count(), 2);
        QVERIFY(!settings.smoothScroll());
        QVERIFY(!SmoothScrollWatcher::self()->enabled());
        QCOMPARE(SmoothScrollWatcher::self()->property("enabled"), QVariant(false));

        setEnabledOnWatcher(false);
        // The calls so far were true, false and false. Only the second changed the value, yet the
        // count is 3.
        QCOMPARE(settingsSpy.count(), 3);
        QCOMPARE(watcherSpy.count(), 3);

        // Every Settings object follows the one watcher.
        Settings other(nullptr);
        // This object is built while the watcher is off, so its true value at the end must come
        // from the watcher's later change.
        QSignalSpy otherSpy(&other, &Settings::smoothScrollChanged);
        setEnabledOnWatcher(true);
        QCOMPARE(otherSpy.count(), 1);
        QVERIFY(other.smoothScroll());
        QVERIFY(settings.smoothScroll());
    }
};

// Creates the application object that the window, icon and filter tests need. It does not choose
// the platform, while platformDefaults() insists on offscreen, so that has to be set from outside.
QTEST_MAIN(tst_Settings)
#include "tst_settings.moc"
