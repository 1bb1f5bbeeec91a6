/*
 * Drives a ToolBarLayout in a shown window and checks which delegates it makes, where it puts them
 * and when it lets them go. The bar tests build it with setUpToolBar(), feed it action objects,
 * wait in settle() for the polish pass that does the positioning, then look the delegates up
 * through itemFor(). Fixture, window, layout and actions are shared members, torn down by
 * cleanup() in a fixed order after each test. Other tests cut delegate creation short at
 * successive steps, hand in components that fail, or query DisplayHint flags from C++ and QML.
 */
#include "displayhint.h"
#include "logcatcher.h"
#include "qmlfixture.h"
#include "sliceincubationcontroller.h"
#include "toolbarlayout.h"
#include "toolbarlayoutattached.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlIncubationController>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QtQuickTest/quicktest.h>
#include <private/qquickwindow_p.h>
#include <cmath>

namespace
{
// Used to pick the layout's own warnings out of everything LogCatcher records, so that unrelated
// messages do not upset the counts.
const QString Category = QStringLiteral("vesk.torvane.layouts");

// The member order matters, because table rows fill it positionally: {50} is a visible action 50
// wide in full, with a 20 wide icon and no hint, while {60, 20, 0, false} is the same kind of
// action made invisible.
struct ActionSpec {
    qreal full = 50;
    qreal icon = 20;
    int hint = DisplayHint::NoPreference;
    bool visible = true;
};

// Where an action is expected: hidden (-1), or shown in full or as icon at x.
struct Placement {
    enum Kind { Hidden, Full, Icon } kind = Hidden;
    qreal x = 0;
};

Placement full(qreal x)
{
    return {Placement::Full, x};
}
Placement icon(qreal x)
{
    return {Placement::Icon, x};
}
// The x given here is a filler: arrangement() compares positions for shown items alone.
Placement hidden()
{
    return {Placement::Hidden, 0};
}

// Delegates whose sizes come from the action, so each row of a table sets them.
const QByteArray ToolBarSource = R"(
import QtQuick
import org.halvex.torvane.layouts

Item {
    id: root
    width: 400
    height: 40
    property alias layout: layout
    property Component altFull: Component {
        Item { objectName: "alt"; implicitWidth: 40; implicitHeight: 20 }
    }

    ToolBarLayout {
        id: layout
        width: 200
        height: 40
        spacing: 5
        fullDelegate: Component {
            Item {
                id: fullItem
                objectName: "full"
                signal activated()
                readonly property QtObject action: ToolBarLayout.action
                implicitWidth: action && typeof action.fullWidth === "number" ? action.fullWidth : 40
                implicitHeight: action && typeof action.fullHeight === "number" ? action.fullHeight : 20
                function swapDelegatesAndTouch() {
                    layout.fullDelegate = root.altFull
                    objectName = "touched"
                    return width
                }
                function activate() {
                    activated()
                    objectName = "after"
                    return objectName
                }
            }
        }
        iconDelegate: Component {
            Item {
                objectName: "icon"
                readonly property QtObject action: ToolBarLayout.action
                implicitWidth: action && typeof action.iconWidth === "number" ? action.iconWidth : 20
                implicitHeight: 20
            }
        }
        moreButton: Component {
            Item { objectName: "more"; implicitWidth: 30; implicitHeight: 20 }
        }
    }
}
)";

// Delegates of items that count themselves, so that a half-made one, which
// nothing else can reach, is still seen.
const QByteArray CountedSource = R"(
import QtQuick
import org.halvex.torvane.layouts
import ToolBarLayoutTest

Item {
    property alias layout: layout
    property list<QtObject> barActions: [QtObject {}, QtObject {}, QtObject {}]
    width: 400
    height: 40

    ToolBarLayout {
        id: layout
        width: 150
        height: 40
        actions: parent.barActions
        fullDelegate: CountedItem { implicitWidth: 60; implicitHeight: 20; CountedItem {} }
        iconDelegate: CountedItem { implicitWidth: 20; implicitHeight: 20; CountedItem {} }
        moreButton: CountedItem { implicitWidth: 30; implicitHeight: 20; CountedItem {} }
    }
}
)";

// The delegates in ToolBarSource bind their implicit sizes to fullWidth, iconWidth and fullHeight
// through the attached action, while visible, displayHint and displayComponent are for the layout
// itself. Being QML properties they notify, so a test can change one later and expect the bar to
// follow.
const QByteArray ActionSource = R"(
import QtQml
QtObject {
    property bool visible: true
    property int displayHint: 0
    property real fullWidth: 50
    property real iconWidth: 20
    property real fullHeight: 20
    property Component displayComponent: null
}
)";
}

// Deletes its target when told to, from whatever code emits the signal.
class ActionKiller : public QObject
{
    Q_OBJECT

public:
    explicit ActionKiller(QObject *action)
        : target(action)
    {
    }

    // Guarded, so that a test can see from a null target that the deletion really took place
    // during the emission.
    QPointer<QObject> target;

public Q_SLOTS:
    // Runs inside the emit when connected directly, so the target is gone before the emitting code
    // continues. A second call deletes null, which does nothing.
    void kill()
    {
        delete target.data();
    }
};

// An item that counts the instances alive, whole or half made.
class CountedItem : public QQuickItem
{
    Q_OBJECT

public:
    explicit CountedItem(QQuickItem *parent = nullptr)
        : QQuickItem(parent)
    {
        // Counting in the constructor catches an item whose creation is abandoned before it is
        // completed or handed to anyone; the destructor takes the same one off again.
        ++s_alive;
    }
    ~CountedItem() override
    {
        --s_alive;
    }

    // Shared by all instances and not reset between the rounds of creationCutShort(), so each
    // round has to bring it back to zero itself.
    static int s_alive;
};

int CountedItem::s_alive = 0;

// Together with the next line this lets lists of both types serve as table columns. The macro has
// to stand at global scope, after the types are complete.
Q_DECLARE_METATYPE(ActionSpec)
Q_DECLARE_METATYPE(Placement)

class TestToolBarLayout : public QObject
{
    Q_OBJECT

private:
    // Holds the engine that the root, the delegates and the actions are made with, so cleanup()
    // releases it after all of them.
    std::unique_ptr<QmlFixture> m_qml;
    std::unique_ptr<QObject> m_root;
    std::unique_ptr<QQuickWindow> m_window;
    // Owned by the object tree under m_root; it dangles as soon as m_root is reset, which some
    // tests do themselves at their end.
    ToolBarLayout *m_layout = nullptr;
    // Owns the actions. A test that deletes one must take it out of this list first, or cleanup()
    // would delete it a second time.
    QList<QObject *> m_actions;

    // Builds the bar from ToolBarSource and shows it. A false return covers QML that failed to
    // load as well as a missing layout or window, so callers wrap it in QVERIFY and stop before
    // using m_layout.
    bool setUpToolBar()
    {
        m_qml = std::make_unique<QmlFixture>();
        m_root.reset(m_qml->create(ToolBarSource));
        if (!m_root) {
            return false;
        }
        m_layout = m_root->property("layout").value<ToolBarLayout *>();
        // The root is 400 wide and the layout in it 200, so tests can resize the layout without
        // touching the window.
        m_window.reset(showInWindow(m_root.get(), 400, 40));
        return m_layout && m_window;
    }

    // Makes an action without adding it to the layout, so that a caller can still change
    // properties before the layout sees it. Needs setUpToolBar() first, for the engine.
    QObject *makeAction(const ActionSpec &spec)
    {
        QQmlComponent component(m_qml->engine());
        // The URL names no file that has to exist: the source comes from the byte array, and the
        // URL serves as its base and in error messages.
        component.setData(ActionSource, QUrl(QStringLiteral("qrc:/test/Action.qml")));
        QObject *action = component.create();
        action->setProperty("fullWidth", spec.full);
        action->setProperty("iconWidth", spec.icon);
        action->setProperty("displayHint", spec.hint);
        action->setProperty("visible", spec.visible);
        m_actions.append(action);
        return action;
    }

    // Index i of specs becomes index i of m_actions as long as the list was empty before, which is
    // what the tables and actionsAt() count on.
    void addActions(const QList<ActionSpec> &specs)
    {
        for (const ActionSpec &spec : specs) {
            m_layout->addAction(makeAction(spec));
        }
    }

    // Positions, hidden actions and widths are worked out in the layout's polish, so they are
    // stale until this has returned true. It also returns true at once when no polish is
    // scheduled.
    bool settle()
    {
        return QQuickTest::qWaitForPolish(m_layout);
    }

    // The item the layout made for action: "full", "icon" or "more" (action null).
    QQuickItem *itemFor(QObject *action, const QString &kind) const
    {
        const QList<QQuickItem *> children = m_layout->childItems();
        for (QQuickItem *child : children) {
            // The more item belongs to no action, so its object name alone identifies it and the
            // action argument is ignored.
            if (kind == QLatin1String("more")) {
                if (child->objectName() == kind) {
                    return child;
                }
                continue;
            }
            // Passing false looks the attached object up without creating one, so the search
            // leaves the children as they were. Both the full and the icon delegate carry the same
            // action, hence the extra test of the name.
            auto attached = qobject_cast<ToolBarLayoutAttached *>(qmlAttachedPropertiesObject<ToolBarLayout>(child, false));
            if (attached && attached->action() == action && child->objectName() == kind) {
                return child;
            }
        }
        // Also the result for a delegate that still exists but has been taken out of the layout,
        // since the search covers child items alone.
        return nullptr;
    }

    // The layout's one timer: it removes the delegates of cleared actions.
    QTimer *removalTimer() const
    {
        const QList<QTimer *> timers = m_layout->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
        // Anything but exactly one direct child timer gives null; a QSignalSpy on null is invalid,
        // which is why callers check isValid() before relying on it.
        return timers.size() == 1 ? timers.first() : nullptr;
    }

    // Turns the table's indices into pointers, keeping their order, since hiddenActions() is
    // compared as an ordered list. The indices refer to m_actions as it is at the time of the
    // call.
    QList<QObject *> actionsAt(const QList<int> &indices) const
    {
        QList<QObject *> result;
        for (int index : indices) {
            result.append(m_actions.at(index));
        }
        return result;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // CountedSource imports this module, so the type has to be registered before that source
        // is compiled.
        qmlRegisterType<CountedItem>("ToolBarLayoutTest", 1, 0, "CountedItem");
    }

    void cleanup()
    {
        // The layout goes first, so that deleting the actions below does not set it to work on a
        // bar that is being torn down.
        m_root.reset();
        m_window.reset();
        qDeleteAll(m_actions);
        m_actions.clear();
        // Objects given to deleteLater() wait for the event loop, which does not run between here
        // and the next line. Sending the events by hand destroys them while their engine still
        // exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_qml.reset();
        m_layout = nullptr;
    }

    // Each row gives the bar's width and actions and the expected result. Sums use the spacing of
    // 5 and the more item's width of 30 from ToolBarSource; hiddenOrder is the exact order of
    // hiddenActions(), and implicitWidth is what the bar would need to show its actions without
    // overflow.
    void arrangement_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QList<ActionSpec>>("specs");
        QTest::addColumn<QList<Placement>>("placements");
        QTest::addColumn<QList<int>>("hiddenOrder");
        QTest::addColumn<qreal>("visibleWidth");
        QTest::addColumn<qreal>("implicitWidth");
        QTest::addColumn<qreal>("moreX");

        const int left = Qt::AlignLeft;
        const int ltr = Qt::LeftToRight;
        const int keep = DisplayHint::KeepVisible;
        const QList<ActionSpec> three{{50}, {60}, {70}};
        // A negative x marks the more item as hidden; arrangement() tests for moreX >= 0.
        const qreal noMore = -1;

        // 50 + 5 + 60 + 5 + 70 = 190 fits in 200, so the more item is neither shown nor counted.
        QTest::newRow("all fit") << 200.0 << left << ltr << three << QList<Placement>{full(0), full(55), full(120)} << QList<int>{} << 190.0
                                 << 190.0 << noMore;
        // 190 does not fit in 150. The more item takes the right end at 150 - 30 = 120, and the
        // visible width counts it with its spacing: 50 + 5 + 30 = 85.
        QTest::newRow("overflow") << 150.0 << left << ltr << three << QList<Placement>{full(0), hidden(), hidden()} << QList<int>{1, 2} << 85.0
                                  << 190.0 << 120.0;
        // The 20 wide third action would fit behind the first, from 55 to 75, yet it stays hidden:
        // once an action overflows, a later one without a hint may not overtake it.
        QTest::newRow("later action blocked after a hidden one")
            << 150.0 << left << ltr << QList<ActionSpec>{{50}, {80}, {20}} << QList<Placement>{full(0), hidden(), hidden()} << QList<int>{1, 2} << 85.0
            << 160.0 << 120.0;
        // The gap closes over the invisible action, spacing included: 50 + 5 + 70 = 125. It is not
        // listed as hidden either, so no more item appears for it.
        QTest::newRow("invisible action takes no space")
            << 200.0 << left << ltr << QList<ActionSpec>{{50}, {60, 20, 0, false}, {70}} << QList<Placement>{full(0), hidden(), full(55)}
            << QList<int>{} << 125.0 << 125.0 << noMore;
        // The always-hide action is left out of the implicit width, 50 + 5 + 60 = 115, but needs
        // the more item to be reached: 115 + 5 + 30 = 150 just fits.
        QTest::newRow("always hide listed and reserving the more item")
            << 150.0 << left << ltr << QList<ActionSpec>{{50}, {60}, {40, 20, DisplayHint::AlwaysHide}}
            << QList<Placement>{full(0), full(55), hidden()} << QList<int>{2} << 150.0 << 115.0 << 120.0;
        // The two ordinary actions need 115 and would fit in 140, but reserving 30 + 5 leaves 105,
        // so the second goes as well. The always-hide action is listed before the one that
        // overflowed, although it comes later in the bar.
        QTest::newRow("always hide overflowing once the more item is reserved")
            << 140.0 << left << ltr << QList<ActionSpec>{{50}, {60}, {40, 20, DisplayHint::AlwaysHide}}
            << QList<Placement>{full(0), hidden(), hidden()} << QList<int>{2, 1} << 85.0 << 115.0 << 110.0;
        // KeepVisible overrides AlwaysHide, so the action is laid out and counted like any other:
        // 50 + 5 + 60 = 115.
        QTest::newRow("always hide with keep visible is shown")
            << 200.0 << left << ltr << QList<ActionSpec>{{50}, {60, 20, DisplayHint::AlwaysHide | keep}} << QList<Placement>{full(0), full(55)}
            << QList<int>{} << 115.0 << 115.0 << noMore;
        // In full the two need 115 of the 100 available; with the 10 wide icon they need 50 + 5 +
        // 10 = 65. Nothing is hidden, so no more item is called for.
        QTest::newRow("keep visible collapses to its icon first")
            << 100.0 << left << ltr << QList<ActionSpec>{{50}, {60, 10, keep}} << QList<Placement>{full(0), icon(55)} << QList<int>{} << 65.0
            << 115.0 << noMore;
        // Giving up the second action leaves 50 + 5 + 60 + 5 + 30 = 150, exactly the width, so the
        // kept action can show in full.
        QTest::newRow("keep visible hides an earlier action and shows in full")
            << 150.0 << left << ltr << QList<ActionSpec>{{50}, {50}, {60, 20, keep}} << QList<Placement>{full(0), hidden(), full(55)}
            << QList<int>{1} << 150.0 << 170.0 << 120.0;
        // With 70 instead of 60 the same sum comes to 160, over the 150 available, so the icon is
        // used: 50 + 5 + 20 + 5 + 30 = 110.
        QTest::newRow("keep visible hides an earlier action and shows its icon")
            << 150.0 << left << ltr << QList<ActionSpec>{{50}, {50}, {70, 20, keep}} << QList<Placement>{full(0), hidden(), icon(55)}
            << QList<int>{1} << 110.0 << 180.0 << 120.0;
        // The implicit width counts the icon: 50 + 5 + 50 + 5 + 20 = 130. Keeping the first action
        // would need 50 + 5 + 20 + 5 + 30 = 110 of 100, so both go, the nearer one first. That
        // leaves room for the full delegate, 30 + 5 + 30 = 65, which is then shown in spite of
        // IconOnly.
        QTest::newRow("icon-only keep visible shown in full once room is made")
            << 100.0 << left << ltr << QList<ActionSpec>{{50}, {50}, {30, 20, keep | DisplayHint::IconOnly}}
            << QList<Placement>{hidden(), hidden(), full(0)} << QList<int>{1, 0} << 65.0 << 130.0 << 70.0;
        // Both become icons, 20 + 5 + 20 = 45, although one full and one icon, 60 + 5 + 20 = 85,
        // would have fitted in 110.
        QTest::newRow("earlier kept actions collapse to icons")
            << 110.0 << left << ltr << QList<ActionSpec>{{60, 20, keep}, {60, 20, keep}} << QList<Placement>{icon(0), icon(25)} << QList<int>{}
            << 45.0 << 125.0 << noMore;
        // The visible width is the more item alone, without spacing, and the implicit width is 0
        // because neither action counts towards it. The invisible action stays out of the hidden
        // list.
        QTest::newRow("only invisible and always-hide actions")
            << 200.0 << left << ltr << QList<ActionSpec>{{50, 20, 0, false}, {60, 20, DisplayHint::AlwaysHide}}
            << QList<Placement>{hidden(), hidden()} << QList<int>{1} << 30.0 << 0.0 << 170.0;
        // The 10 left over are split evenly, so the first action starts at (200 - 190) / 2 = 5.
        QTest::newRow("centred, all fit") << 200.0 << int(Qt::AlignHCenter) << ltr << three << QList<Placement>{full(5), full(60), full(125)}
                                          << QList<int>{} << 190.0 << 190.0 << noMore;
        // Reserving 35 on both sides keeps the actions centred in the whole bar: 180 - 70 = 110 is
        // too little for the first two at 115. The one left sits at (180 - 50) / 2 = 65, and the
        // visible width still counts the more item once.
        QTest::newRow("centred overflow reserves the more item twice")
            << 180.0 << int(Qt::AlignHCenter) << ltr << three << QList<Placement>{full(65), hidden(), hidden()} << QList<int>{1, 2} << 85.0 << 190.0
            << 150.0;
        // The counterpart of the row above: reserving 35 once leaves 145, enough for the first two
        // at 115.
        QTest::newRow("left overflow at the same width") << 180.0 << left << ltr << three << QList<Placement>{full(0), full(55), hidden()}
                                                         << QList<int>{2} << 150.0 << 190.0 << 150.0;
        // The actions end where the more item's reserve begins, at 150 - 35 = 115, so the first
        // starts at 115 - 50 = 65.
        QTest::newRow("right aligned overflow") << 150.0 << int(Qt::AlignRight) << ltr << three << QList<Placement>{full(65), hidden(), hidden()}
                                                << QList<int>{1, 2} << 85.0 << 190.0 << 120.0;
        // Left alignment is mirrored: the first action ends at the right edge, 200 - 50 = 150, the
        // next starts at 150 - 5 - 60 = 85, the last at 85 - 5 - 70 = 10.
        QTest::newRow("right to left") << 200.0 << left << int(Qt::RightToLeft) << three << QList<Placement>{full(150), full(85), full(10)}
                                       << QList<int>{} << 190.0 << 190.0 << noMore;
        // The more item moves to the left end, x = 0, and the first action starts at 150 - 50 =
        // 100.
        QTest::newRow("right to left overflow") << 150.0 << left << int(Qt::RightToLeft) << three
                                                << QList<Placement>{full(100), hidden(), hidden()} << QList<int>{1, 2} << 85.0 << 190.0 << 0.0;
    }

    // Runs one row: set up the geometry, add the actions, let one polish settle, then compare the
    // bar's totals and every item's place.
    void arrangement()
    {
        QFETCH(qreal, width);
        QFETCH(int, alignment);
        QFETCH(int, direction);
        QFETCH(QList<ActionSpec>, specs);
        QFETCH(QList<Placement>, placements);
        QFETCH(QList<int>, hiddenOrder);
        QFETCH(qreal, visibleWidth);
        QFETCH(qreal, implicitWidth);
        QFETCH(qreal, moreX);

        QVERIFY(setUpToolBar());
        m_layout->setWidth(width);
        m_layout->setAlignment(Qt::Alignment(alignment));
        m_layout->setLayoutDirection(Qt::LayoutDirection(direction));
        addActions(specs);
        QVERIFY(settle());

        QCOMPARE(m_layout->hiddenActions(), actionsAt(hiddenOrder));
        QCOMPARE(m_layout->visibleWidth(), visibleWidth);
        QCOMPARE(m_layout->implicitWidth(), implicitWidth);
        // Stays at the more item's width even in the rows where that item is not shown.
        QCOMPARE(m_layout->minimumWidth(), 30.0);

        for (int i = 0; i < placements.size(); ++i) {
            const Placement &placement = placements.at(i);
            QQuickItem *fullItem = itemFor(m_actions.at(i), QStringLiteral("full"));
            QQuickItem *iconItem = itemFor(m_actions.at(i), QStringLiteral("icon"));
            // Both delegates exist for every action, hidden ones included; showing one is a matter
            // of visibility. At most one of the two may be visible, which the next two comparisons
            // check from both sides.
            QVERIFY(fullItem && iconItem);
            QCOMPARE(fullItem->isVisible(), placement.kind == Placement::Full);
            QCOMPARE(iconItem->isVisible(), placement.kind == Placement::Icon);
            if (placement.kind != Placement::Hidden) {
                QQuickItem *shown = placement.kind == Placement::Full ? fullItem : iconItem;
                QCOMPARE(shown->x(), placement.x);
                // The items are 20 high in a bar of 40, so centring puts them at 10.
                QCOMPARE(shown->y(), 10.0);
            }
        }

        QQuickItem *more = itemFor(nullptr, QStringLiteral("more"));
        QVERIFY(more);
        QCOMPARE(more->isVisible(), moreX >= 0);
        if (moreX >= 0) {
            QCOMPARE(more->x(), moreX);
            QCOMPARE(more->y(), 10.0);
        }
    }

    // The bar is 40 high throughout; y follows from centring whatever height the mode leaves, (40
    // - height) / 2.
    void heightMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<qreal>("implicitHeight");
        QTest::addColumn<qreal>("height");
        QTest::addColumn<qreal>("y");

        QTest::newRow("constrain, smaller") << int(ToolBarLayout::ConstrainIfLarger) << 20.0 << 20.0 << 10.0;
        // Cut down to the bar's 40, so nothing is left to centre.
        QTest::newRow("constrain, larger") << int(ToolBarLayout::ConstrainIfLarger) << 60.0 << 40.0 << 0.0;
        QTest::newRow("fill") << int(ToolBarLayout::AlwaysFill) << 20.0 << 40.0 << 0.0;
        // The item keeps its 60 and sticks out evenly: (40 - 60) / 2 = -10.
        QTest::newRow("centre, larger") << int(ToolBarLayout::AlwaysCenter) << 60.0 << 60.0 << -10.0;
        // (40 - 25) / 2 = 7.5 is rounded to the whole pixel 8.
        QTest::newRow("centre, odd difference") << int(ToolBarLayout::AlwaysCenter) << 25.0 << 25.0 << 8.0;
    }

    void heightMode()
    {
        QFETCH(int, mode);
        QFETCH(qreal, implicitHeight);
        QFETCH(qreal, height);
        QFETCH(qreal, y);

        QVERIFY(setUpToolBar());
        QObject *action = makeAction({});
        // Set before the action is added, so the first pass already sees this height.
        action->setProperty("fullHeight", implicitHeight);
        m_layout->setHeightMode(ToolBarLayout::HeightMode(mode));
        m_layout->addAction(action);
        QVERIFY(settle());

        QQuickItem *fullItem = itemFor(action, QStringLiteral("full"));
        QVERIFY(fullItem);
        QCOMPARE(fullItem->height(), height);
        QCOMPARE(fullItem->y(), y);
        // The implicit height comes from the delegate's own implicit height, whatever the mode
        // made of its actual one; otherwise a filled or constrained bar would feed its own height
        // back to itself.
        QCOMPARE(m_layout->implicitHeight(), implicitHeight);
    }

    // Tells apart what is reported by the pass and what at once, and checks that setters ignore a
    // value that is already set.
    void signalsAndSetters()
    {
        QVERIFY(setUpToolBar());
        QSignalSpy actionsSpy(m_layout, &ToolBarLayout::actionsChanged);
        QSignalSpy hiddenSpy(m_layout, &ToolBarLayout::hiddenActionsChanged);
        QSignalSpy minimumSpy(m_layout, &ToolBarLayout::minimumWidthChanged);
        QSignalSpy visibleWidthSpy(m_layout, &ToolBarLayout::visibleWidthChanged);

        addActions({{50}, {60}});
        // Emitted by the positioning pass, not by the change itself.
        QCOMPARE(actionsSpy.count(), 0);
        QVERIFY(settle());
        QCOMPARE(actionsSpy.count(), 1);
        QVERIFY(hiddenSpy.count() >= 1);
        QVERIFY(minimumSpy.count() >= 1);
        QCOMPARE(m_layout->minimumWidth(), 30.0);
        // One change for the whole pass, straight to the final 50 + 5 + 60 = 115, not one per
        // action placed.
        QCOMPARE(visibleWidthSpy.count(), 1);
        QCOMPARE(m_layout->visibleWidth(), 115.0);

        // The same spacing again changes nothing.
        QSignalSpy spacingSpy(m_layout, &ToolBarLayout::spacingChanged);
        m_layout->setSpacing(5);
        QCOMPARE(spacingSpy.count(), 0);
        // Besides the missing signal, no pass may be scheduled either: needless passes cost time
        // on every redundant assignment.
        QVERIFY(!QQuickTest::qIsPolishScheduled(m_layout));
        m_layout->setSpacing(10);
        QCOMPARE(spacingSpy.count(), 1);
        QVERIFY(QQuickTest::qIsPolishScheduled(m_layout));
        QVERIFY(settle());
        // Only the gap grew: 50 + 10 + 60 = 120. The action list is the same, so actionsChanged
        // stays at its single emission.
        QCOMPARE(m_layout->visibleWidth(), 120.0);
        QCOMPARE(actionsSpy.count(), 1);

        // The more item's width is the minimum width.
        QQuickItem *more = itemFor(nullptr, QStringLiteral("more"));
        QVERIFY(more);
        minimumSpy.clear();
        // Compared without settle() in between: the minimum width follows the item's width
        // directly, not by way of a pass.
        more->setWidth(44);
        QCOMPARE(minimumSpy.count(), 1);
        QCOMPARE(m_layout->minimumWidth(), 44.0);
    }

    // Property changes on actions already in the bar must schedule a pass by themselves; nothing
    // here touches the layout.
    void actionVisibilityAndHint()
    {
        QVERIFY(setUpToolBar());
        addActions({{50}, {60}, {70}});
        QVERIFY(settle());
        QCOMPARE(m_layout->visibleWidth(), 190.0);

        m_actions.at(0)->setProperty("visible", false);
        QVERIFY(settle());
        QCOMPARE(itemFor(m_actions.at(0), QStringLiteral("full"))->isVisible(), false);
        QCOMPARE(itemFor(m_actions.at(1), QStringLiteral("full"))->x(), 0.0);
        // The implicit width drops the invisible action as well: 60 + 5 + 70 = 135.
        QCOMPARE(m_layout->implicitWidth(), 135.0);

        m_actions.at(1)->setProperty("displayHint", int(DisplayHint::IconOnly));
        QVERIFY(settle());
        QQuickItem *iconItem = itemFor(m_actions.at(1), QStringLiteral("icon"));
        QVERIFY(iconItem->isVisible());
        QCOMPARE(iconItem->x(), 0.0);
        // The icon's 20 and the spacing of 5 put the next action at 25, for a visible width of 25
        // + 70 = 95.
        QCOMPARE(itemFor(m_actions.at(2), QStringLiteral("full"))->x(), 25.0);
        QCOMPARE(m_layout->visibleWidth(), 95.0);
    }

    // Outside writes to the items' visibility are undone: at once while the
    // layout shows, since each item signals its change; by the pass after
    // showing when written while it is hidden, which changes no item's
    // effective visibility and so signals nothing.
    void outsideVisibilityWritesUndone_data()
    {
        QTest::addColumn<bool>("whileHidden");

        QTest::newRow("layout shown") << false;
        QTest::newRow("layout hidden") << true;
    }

    // At a width of 150 the first action and the more item are shown and the other two hidden, so
    // each of the three writes below goes against the layout's decision.
    void outsideVisibilityWritesUndone()
    {
        QFETCH(bool, whileHidden);

        QVERIFY(setUpToolBar());
        m_layout->setWidth(150);
        addActions({{50}, {60}, {70}});
        QVERIFY(settle());

        QQuickItem *shown = itemFor(m_actions.at(0), QStringLiteral("full"));
        QQuickItem *hiddenItem = itemFor(m_actions.at(1), QStringLiteral("full"));
        QQuickItem *more = itemFor(nullptr, QStringLiteral("more"));
        QVERIFY(shown && hiddenItem && more);
        if (whileHidden) {
            m_layout->setVisible(false);
            // Lets a pass that hiding may have scheduled run out, so it cannot be the one that
            // repairs the writes.
            QVERIFY(settle());
        }
        shown->setVisible(false);
        hiddenItem->setVisible(true);
        more->setVisible(false);
        if (whileHidden) {
            m_layout->setVisible(true);
            QVERIFY(settle());
        }
        // In the shown case there was no settle() after the writes, so these checks hold only if
        // the layout corrected the items as they changed.
        QVERIFY(shown->isVisible());
        QVERIFY(!hiddenItem->isVisible());
        QVERIFY(more->isVisible());
        QCOMPARE(m_layout->hiddenActions(), actionsAt({1, 2}));
    }

    // A height written from outside is undone by the next pass, also after
    // passes that found nothing to change.
    void outsideHeightWritesUndone_data()
    {
        QTest::addColumn<qreal>("written");
        QTest::addColumn<qreal>("implicitHeight");

        QTest::newRow("other than the implicit height") << 33.0 << 20.0;
        QTest::newRow("then a new implicit height") << 20.0 << 26.0;
    }

    // In the second row 20 is the height the item already has, so writing it changes nothing that
    // could be noticed; the new implicit height of 26 must still reach the item.
    void outsideHeightWritesUndone()
    {
        QFETCH(qreal, written);
        QFETCH(qreal, implicitHeight);

        QVERIFY(setUpToolBar());
        addActions({{50}, {60}});
        QVERIFY(settle());
        // Both actions need 115, so going from 200 to 190 gives a pass that moves nothing. It is
        // there to show that such a pass does not make the layout stop checking heights.
        m_layout->setWidth(190);
        QVERIFY(settle());

        QQuickItem *item = itemFor(m_actions.at(0), QStringLiteral("full"));
        QVERIFY(item);
        QCOMPARE(item->height(), 20.0);
        item->setHeight(written);
        m_actions.at(0)->setProperty("fullHeight", implicitHeight);
        // The write alone is not expected to bring the height back; the new width supplies the
        // pass that does.
        m_layout->setWidth(180);
        QVERIFY(settle());
        QCOMPARE(item->height(), implicitHeight);
        // 10 for a height of 20 and 7 for one of 26: the position has to be worked out from the
        // restored height, not from the written one.
        QCOMPARE(item->y(), std::round((40.0 - implicitHeight) * 0.5));
    }

    // Clearing keeps the delegates for a while, because assigning a list from QML starts with a
    // clear and would otherwise rebuild every item.
    void reuseAfterClearWithinTimeout()
    {
        QVERIFY(setUpToolBar());
        addActions({{50}, {60}, {70}});
        QVERIFY(settle());
        // A full and an icon item for each of the three actions, and the more item.
        const int childCount = m_layout->childItems().size();
        QList<QPointer<QQuickItem>> items;
        for (QObject *action : std::as_const(m_actions)) {
            items.append(itemFor(action, QStringLiteral("full")));
        }

        // Assigning the same list again through QML: clear, then append each.
        QVERIFY(QQmlProperty::write(m_layout, QStringLiteral("actions"), QVariant::fromValue(m_actions)));
        QCOMPARE(m_layout->actions(), m_actions);
        QVERIFY(settle());
        QCOMPARE(m_layout->childItems().size(), childCount);
        for (int i = 0; i < m_actions.size(); ++i) {
            // Comparing pointers shows that these are the same items, not new ones of the same
            // kind. The list holds guarded pointers, so a destroyed item would read as null.
            QCOMPARE(itemFor(m_actions.at(i), QStringLiteral("full")), items.at(i).data());
            QVERIFY(items.at(i)->isVisible());
        }

        // Cleared: hidden at once, kept for the time-out, reused when they return.
        QSignalSpy removal(removalTimer(), &QTimer::timeout);
        QVERIFY(removal.isValid());
        m_layout->clearActions();
        for (const QPointer<QQuickItem> &item : std::as_const(items)) {
            QVERIFY(!item->isVisible());
        }
        // Flushes pending deletions, so the items being alive afterwards proves that clearing did
        // not even schedule their removal.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QPointer<QQuickItem> &item : std::as_const(items)) {
            QVERIFY(item);
        }
        m_layout->addAction(m_actions.at(1));
        QVERIFY(settle());
        QCOMPARE(itemFor(m_actions.at(1), QStringLiteral("full")), items.at(1).data());
        // Alone in the bar now, the action moves from 55 to the start.
        QCOMPARE(items.at(1)->x(), 0.0);
        QVERIFY(items.at(1)->isVisible());

        // After the time-out only the delegates of actions still listed remain.
        QTRY_COMPARE_WITH_TIMEOUT(removal.count(), 1, 3000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The timer, once started, still runs out although an action came back; it then goes by
        // which actions are listed at that moment.
        QVERIFY(!items.at(0) && !items.at(2));
        QVERIFY(items.at(1));
        // The full and the icon item of the one action left, and the more item.
        QCOMPARE(m_layout->childItems().size(), 3);
    }

    // The same time-out with nothing returning: both delegates of every action go, whether they
    // were shown or not.
    void destructionAfterTimeout()
    {
        QVERIFY(setUpToolBar());
        addActions({{50}, {60}});
        QVERIFY(settle());
        QPointer<QQuickItem> fullItem = itemFor(m_actions.at(0), QStringLiteral("full"));
        QPointer<QQuickItem> iconItem = itemFor(m_actions.at(0), QStringLiteral("icon"));
        QVERIFY(fullItem && iconItem);

        QSignalSpy removal(removalTimer(), &QTimer::timeout);
        QVERIFY(removal.isValid());
        QElapsedTimer timer;
        timer.start();
        m_layout->clearActions();
        // Kept until the time-out, and not a moment longer than its own event.
        QTRY_VERIFY_WITH_TIMEOUT(!fullItem && !iconItem, 3000);
        QCOMPARE(removal.count(), 1);
        // The elapsed time is checked from below alone, since a slow machine may be late but must
        // not be early; the 3000 above is the upper limit.
        QVERIFY2(timer.elapsed() >= 1000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(settle());
        // Only the more item is left.
        QCOMPARE(m_layout->childItems().size(), 1);
    }

    // With an incubation controller on the engine, delegates arrive some time after the pass that
    // asked for them; the layout has to cope with their absence and come back once they are there.
    void asynchronousIncubation()
    {
        QVERIFY(setUpToolBar());
        // Finishes the first pass before the controller is set, so that the pass started by hand
        // below is the one the actions asked for.
        QVERIFY(settle());
        m_qml->engine()->setIncubationController(m_window->incubationController());
        QQmlIncubationController *controller = m_qml->engine()->incubationController();
        QVERIFY(controller);

        addActions({{50}, {60}, {70}});
        // One polish pass starts the incubation and returns without the items.
        QQuickWindowPrivate::get(m_window.get())->polishItems();
        QVERIFY(controller->incubatingObjectCount() > 0);
        // Items still being made take no space and are not yet children, so the bar reports itself
        // as empty instead of guessing.
        QCOMPARE(m_layout->visibleWidth(), 0.0);
        QCOMPARE(itemFor(m_actions.at(0), QStringLiteral("full")), nullptr);

        // The window incubates them over its frames; the layout then follows.
        QTRY_COMPARE(m_layout->visibleWidth(), 190.0);
        QCOMPARE(controller->incubatingObjectCount(), 0);
        QCOMPARE(itemFor(m_actions.at(2), QStringLiteral("full"))->x(), 120.0);
        QVERIFY(itemFor(m_actions.at(2), QStringLiteral("full"))->isVisible());
    }

    void creationCutShort_data()
    {
        QTest::addColumn<bool>("layoutAlone");
        // The bar goes with the context its delegates are made in.
        QTest::newRow("context goes") << false;
        QTest::newRow("layout alone goes") << true;
    }

    // The layout or its context goes at every step of making the items, the
    // one between making an item's objects and handing it out included: no
    // item is left behind, no incubation runs on, nothing is reported.
    void creationCutShort()
    {
        // The two cases differ in what dies first. Deleting the layout alone leaves the delegates'
        // context alive, so the layout itself has to drop what is still being made.
        QFETCH(bool, layoutAlone);

        // Uses its own fixture and controller instead of setUpToolBar(), because the bar is built
        // afresh in every round and creation has to advance in steps the test controls.
        QmlFixture qml;
        SliceIncubationController controller;
        qml.engine()->setIncubationController(&controller);
        QQmlComponent component(qml.engine());
        component.setData(CountedSource, QUrl(QStringLiteral("qrc:/test/Counted.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        // Advances creation by at most limit slices and stops early when nothing is left to
        // incubate.
        const auto runSlices = [&](int limit) {
            for (int slice = 0; slice < limit && controller.incubatingObjectCount() > 0; ++slice) {
                controller.slice();
            }
        };

        LogCatcher log;
        bool madeBeforeCut = false;
        // Cuts after 0, 1, 2 and more slices. The first round in which everything was finished
        // before the cut is the last one, so the number of steps need not be known and the
        // finished bar is covered too.
        for (int cut = 0; !madeBeforeCut; ++cut) {
            // One component serves all rounds, but each gets a new root, so no state is carried
            // over except the counter and the log.
            std::unique_ptr<QObject> root(component.create());
            QVERIFY(root);
            std::unique_ptr<QQuickWindow> window(showInWindow(root.get(), 400, 40));
            QVERIFY(window);
            QPointer<ToolBarLayout> layout = root->property("layout").value<ToolBarLayout *>();
            QVERIFY(layout);
            // The first polish starts every incubation.
            QVERIFY(QQuickTest::qWaitForPolish(layout));
            QVERIFY(controller.incubatingObjectCount() > 0);

            runSlices(cut);
            madeBeforeCut = controller.incubatingObjectCount() == 0;
            if (layoutAlone) {
                delete layout.data();
            } else {
                root.reset();
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // Whatever was still being made is dropped rather than finished.
            runSlices(1000);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const QString where = QStringLiteral("cut after %1 slices").arg(cut);
            QVERIFY2(controller.incubatingObjectCount() == 0, qPrintable(where));
            if (layoutAlone) {
                // Checked while the root is still alive, since destroying that as well could sweep
                // up items the layout had left behind.
                QVERIFY2(CountedItem::s_alive == 0, qPrintable(QStringLiteral("%1: %2 items left").arg(where).arg(CountedItem::s_alive)));
                root.reset();
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY2(CountedItem::s_alive == 0, qPrintable(QStringLiteral("%1: %2 items left").arg(where).arg(CountedItem::s_alive)));
            const QList<LogCatcher::Message> messages = log.all();
            // The catcher was set up before the first round and sees every category, so a warning
            // from any step ends the test and is shown with the slice count.
            QVERIFY2(messages.isEmpty(), qPrintable(where + QLatin1String(": ") + (messages.isEmpty() ? QString() : messages.constFirst().text)));
        }
    }

    // Guards against mistaking a resize to exactly the implicit size for no change: the hidden
    // actions have to come back.
    void growingBackToImplicitWidth()
    {
        QVERIFY(setUpToolBar());
        m_layout->setWidth(150);
        // The height follows the implicit height, so the new size is the implicit size.
        m_layout->resetHeight();
        addActions({{50}, {60}, {70}});
        QVERIFY(settle());
        QCOMPARE(m_layout->hiddenActions(), actionsAt({1, 2}));
        QCOMPARE(m_layout->implicitWidth(), 190.0);
        QCOMPARE(m_layout->height(), m_layout->implicitHeight());

        // 50 + 5 + 60 + 5 + 70 = 190, the width at which everything fits with nothing to spare and
        // no room for a more item.
        m_layout->setWidth(m_layout->implicitWidth());
        QVERIFY(settle());
        QCOMPARE(m_layout->hiddenActions(), QList<QObject *>());
        QCOMPARE(m_layout->visibleWidth(), 190.0);
        QVERIFY(itemFor(m_actions.at(2), QStringLiteral("full"))->isVisible());

        // Back again to the overflowing width, to see that the exact fit left nothing behind that
        // would keep the actions shown.
        m_layout->setWidth(150);
        QVERIFY(settle());
        QCOMPARE(m_layout->hiddenActions(), actionsAt({1, 2}));
    }

    void widthFollowingImplicitWidth()
    {
        // A layout sized by its implicit width ends up showing everything.
        QVERIFY(setUpToolBar());
        // The width now depends on the implicit width, which the layout itself works out, so the
        // bar has to settle through its own feedback, possibly over several passes. That is why
        // the width is polled before settle().
        m_layout->resetWidth();
        m_layout->resetHeight();
        addActions({{50}, {60}, {70}});
        QTRY_COMPARE(m_layout->width(), 190.0);
        QVERIFY(settle());
        QCOMPARE(m_layout->hiddenActions(), QList<QObject *>());
        QCOMPARE(m_layout->visibleWidth(), 190.0);
    }

    // An action destroyed from outside must leave the lists at once, since a pointer kept until
    // the next pass would dangle.
    void destroyedActionsLeaveAtOnce()
    {
        QVERIFY(setUpToolBar());
        m_layout->setWidth(150);
        addActions({{50}, {60}, {70}});
        QVERIFY(settle());
        QCOMPARE(m_layout->hiddenActions(), actionsAt({1, 2}));
        QSignalSpy hiddenSpy(m_layout, &ToolBarLayout::hiddenActionsChanged);

        QPointer<QQuickItem> lastItem = itemFor(m_actions.at(2), QStringLiteral("full"));
        // Taken out first, so that neither actionsAt() nor cleanup() meets the dead pointer.
        QObject *last = m_actions.takeLast();
        delete last;
        // Reported before any pass has run; settle() comes further down.
        QCOMPARE(hiddenSpy.count(), 1);
        QCOMPARE(m_layout->hiddenActions(), actionsAt({1}));
        QCOMPARE(m_layout->actions(), actionsAt({0, 1}));
        // The delegate leaves the bar at once but is destroyed later, when its deferred deletion
        // is delivered.
        QVERIFY(lastItem && !lastItem->parentItem());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!lastItem);

        // The two left fit.
        QVERIFY(settle());
        QCOMPARE(m_layout->hiddenActions(), QList<QObject *>());
        // 50 + 5 + 60 = 115 fits in 150, so the more item and its share of the width go as well.
        QCOMPARE(m_layout->visibleWidth(), 115.0);

        // Until the last one is gone: the bar then shows nothing at all.
        qDeleteAll(m_actions);
        m_actions.clear();
        QCOMPARE(m_layout->hiddenActions(), QList<QObject *>());
        QCOMPARE(m_layout->actions(), QList<QObject *>());
        QVERIFY(settle());
        QCOMPARE(m_layout->visibleWidth(), 0.0);
        QCOMPARE(m_layout->implicitWidth(), 0.0);
        // The more item stays as a child for later use; it is merely hidden.
        QVERIFY(!itemFor(nullptr, QStringLiteral("more"))->isVisible());

        // And a cleared action destroyed before the time-out is dropped too.
        addActions({{50}});
        QVERIFY(settle());
        QSignalSpy removal(removalTimer(), &QTimer::timeout);
        QVERIFY(removal.isValid());
        m_layout->clearActions();
        // The action is no longer listed here, but its delegates still wait for the timer, so the
        // layout must forget it there too, or the time-out would work with a deleted object.
        delete m_actions.takeLast();
        QTRY_COMPARE_WITH_TIMEOUT(removal.count(), 1, 3000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(settle());
        QCOMPARE(m_layout->childItems().size(), 1);
    }

    // Destroying an item while its own QML function is on the stack would crash, so replaced
    // delegates have to be deleted through the event loop.
    void delegateDeletionIsDeferred()
    {
        QVERIFY(setUpToolBar());
        addActions({{50}, {60}});
        QVERIFY(settle());

        // A delegate replaces the delegates from its own code and goes on running.
        QPointer<QQuickItem> item = itemFor(m_actions.at(0), QStringLiteral("full"));
        QVariant width;
        // An untyped QML function returns a QVariant, so the return argument must be declared as
        // one.
        QVERIFY(QMetaObject::invokeMethod(item, "swapDelegatesAndTouch", Q_RETURN_ARG(QVariant, width)));
        QCOMPARE(width.toReal(), 50.0);
        // The function read its width and wrote its name after the swap, so the item was alive
        // throughout. By now it has lost its parent and is hidden, and just the deletion is
        // pending.
        QVERIFY(item);
        QCOMPARE(item->objectName(), QStringLiteral("touched"));
        QVERIFY(!item->parentItem());
        QVERIFY(!item->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!item);
        QVERIFY(settle());
        QVERIFY(itemFor(m_actions.at(1), QStringLiteral("alt")));
        // The new delegate is 40 wide whatever the action says, so the second one starts at 40 + 5
        // = 45.
        QCOMPARE(itemFor(m_actions.at(1), QStringLiteral("alt"))->x(), 45.0);
    }

    // As above, but it is the action that dies within the item's function; its delegate has to
    // outlive the call all the same.
    void actionDestroyedFromItsOwnHandler()
    {
        QVERIFY(setUpToolBar());
        addActions({{50}, {60}});
        QVERIFY(settle());

        QPointer<QQuickItem> item = itemFor(m_actions.at(0), QStringLiteral("full"));
        QVERIFY(item);
        // Destroyed synchronously, from inside the item's own function.
        ActionKiller killer(m_actions.takeFirst());
        // The signal is declared in QML and has no C++ member to point to, so the connection goes
        // by name.
        QVERIFY(connect(item, SIGNAL(activated()), &killer, SLOT(kill())));
        QVariant result;
        QVERIFY(QMetaObject::invokeMethod(item, "activate", Q_RETURN_ARG(QVariant, result)));
        QVERIFY(!killer.target);
        // Shows that the statements after the emit still ran and could still write and read the
        // item's properties.
        QCOMPARE(result.toString(), QStringLiteral("after"));
        QVERIFY(item);
        QCOMPARE(m_layout->actions(), m_actions);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!item);
        QVERIFY(settle());
        // The remaining action closes up to the start, where the destroyed one had been.
        QCOMPARE(itemFor(m_actions.at(0), QStringLiteral("full"))->x(), 0.0);
    }

    void failedDelegateSkipped_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("error");

        // Compiles, but its creation fails because nobody sets the required property.
        QTest::newRow("fails while incubating") << QByteArray("import QtQuick\nItem { required property int foo }")
                                                << QStringLiteral("Required property foo was not initialized");
        // Fails before any object is made; the compile error is expected as the second warning.
        QTest::newRow("does not compile") << QByteArray("import QtQuick\nItem { width: }") << QStringLiteral("Expected token");
        // Creation succeeds here and gives an object that cannot be laid out, so there is no error
        // text to pass on and the general warning stands alone.
        QTest::newRow("not an item") << QByteArray("import QtQml\nQtObject {}") << QString();
    }

    // One bad delegate must not cost the bar its other actions, nor fill the log on every pass.
    void failedDelegateSkipped()
    {
        QFETCH(QByteArray, source);
        QFETCH(QString, error);

        QVERIFY(setUpToolBar());
        QQmlComponent broken(m_qml->engine());
        broken.setData(source, QUrl(QStringLiteral("qrc:/test/Broken.qml")));
        addActions({{50}, {60}, {70}});
        // addActions() has merely scheduled the work, so the component is in place before the pass
        // that makes the delegates.
        m_actions.at(1)->setProperty("displayComponent", QVariant::fromValue(&broken));

        LogCatcher log;
        QVERIFY(settle());
        QStringList warnings = log.messages(Category);
        QVERIFY(!warnings.isEmpty());
        QCOMPARE(warnings.first(), QStringLiteral("Could not create delegate for ToolBarLayout"));
        QCOMPARE(warnings.count(QStringLiteral("Could not create delegate for ToolBarLayout")), 1);
        if (error.isEmpty()) {
            QCOMPARE(warnings.size(), 1);
        } else {
            QCOMPARE(warnings.size(), 2);
            QVERIFY2(warnings.at(1).contains(error), qPrintable(warnings.at(1)));
            // The component's own error comes second and names its source, so a user can find the
            // faulty delegate.
            QVERIFY(warnings.at(1).startsWith(QStringLiteral("qrc:/test/Broken.qml:")));
        }

        // The others are laid out without it.
        QCOMPARE(itemFor(m_actions.at(0), QStringLiteral("full"))->x(), 0.0);
        // The failed action is passed over together with its spacing: the third starts at 50 + 5 =
        // 55 and the visible width is 55 + 70 = 125. It is not counted as hidden either.
        QCOMPARE(itemFor(m_actions.at(2), QStringLiteral("full"))->x(), 55.0);
        QVERIFY(itemFor(m_actions.at(2), QStringLiteral("full"))->isVisible());
        QCOMPARE(m_layout->visibleWidth(), 125.0);
        QCOMPARE(m_layout->hiddenActions(), QList<QObject *>());

        // Reported once, not on every pass.
        m_layout->setWidth(180);
        QVERIFY(settle());
        QCOMPARE(log.messages(Category).count(QStringLiteral("Could not create delegate for ToolBarLayout")), 1);
        // The component lives on this function's stack, so the layout using it has to go before
        // the function returns; cleanup() would be too late.
        m_root.reset();
    }

    // The bar has to stay usable when the more item cannot be made, even though the hidden actions
    // then have nothing to open them.
    void failedMoreButton()
    {
        QVERIFY(setUpToolBar());
        QQmlComponent broken(m_qml->engine());
        broken.setData("import QtQuick\nItem { required property int foo }", QUrl(QStringLiteral("qrc:/test/BrokenMore.qml")));
        m_layout->setMoreButton(&broken);
        m_layout->setWidth(150);
        LogCatcher log;
        addActions({{50}, {60}, {70}});
        QVERIFY(settle());
        const QStringList warnings = log.messages(Category);
        QCOMPARE(warnings.size(), 2);
        QCOMPARE(warnings.first(), QStringLiteral("Could not create delegate for ToolBarLayout"));
        // Without a more item the actions still get the whole width.
        QCOMPARE(m_layout->hiddenActions(), actionsAt({2}));
        QVERIFY(itemFor(m_actions.at(1), QStringLiteral("full"))->isVisible());
        // The minimum width is the more item's width, and there is no such item.
        QCOMPARE(m_layout->minimumWidth(), 0.0);
        m_layout->setMoreButton(nullptr);
        // As in failedDelegateSkipped(), the layout must not outlive the component on the stack.
        m_root.reset();
    }

    void requiredComponentsMissing()
    {
        QVERIFY(setUpToolBar());
        // Kept so that it can be put back below. The setter merely stops using the component; it
        // stays with the QML tree that created it.
        QQmlComponent *more = m_layout->moreButton();
        m_layout->setMoreButton(nullptr);
        LogCatcher log;
        addActions({{50}});
        QVERIFY(settle());
        QCOMPARE(log.messages(Category), QStringList{QStringLiteral("ToolBarLayout: Unable to layout, required properties are not set")});
        // Without the full set of components the pass gives up before making anything, so no
        // delegates of the other two kinds are left lying about.
        QCOMPARE(m_layout->childItems().size(), 0);

        m_layout->setMoreButton(more);
        // Setting the missing component is enough to schedule a new pass; the action does not have
        // to be added again.
        QVERIFY(settle());
        QVERIFY(itemFor(m_actions.at(0), QStringLiteral("full"))->isVisible());
    }

    // Actions may be any QObject, so missing properties need defaults, and an action may bring a
    // delegate of its own in place of the common one.
    void displayComponentAndPlainActions()
    {
        QVERIFY(setUpToolBar());
        QObject plain;
        QObject *custom = makeAction({});
        custom->setProperty("displayComponent", m_root->property("altFull"));
        m_layout->addAction(&plain);
        m_layout->addAction(custom);
        m_layout->addAction(nullptr);
        QVERIFY(settle());
        // The null action was ignored; the other two are listed.
        QCOMPARE(m_layout->actions().size(), 2);

        // Without "visible", "displayHint" or "displayComponent": visible, full delegate.
        QQuickItem *plainItem = itemFor(&plain, QStringLiteral("full"));
        QVERIFY(plainItem && plainItem->isVisible());
        // The plain object has no fullWidth, so the delegate's binding falls back to 40, and the
        // custom item follows at 40 + 5 = 45.
        QCOMPARE(plainItem->width(), 40.0);
        QQuickItem *customItem = itemFor(custom, QStringLiteral("alt"));
        QVERIFY(customItem && customItem->isVisible());
        QCOMPARE(customItem->x(), 45.0);
        // The plain action is on the stack as well, so the layout is destroyed before it goes out
        // of scope.
        m_root.reset();
    }

    // values is the combination an action carries and hint the single flag asked for.
    void displayHintSet_data()
    {
        QTest::addColumn<int>("values");
        QTest::addColumn<int>("hint");
        QTest::addColumn<bool>("expected");

        // NoPreference stands for the absence of flags, so asking for it gives false even when the
        // value is exactly that.
        QTest::newRow("no preference never set") << int(DisplayHint::NoPreference) << int(DisplayHint::NoPreference) << false;
        QTest::newRow("flag present") << int(DisplayHint::IconOnly | DisplayHint::HideChildIndicator) << int(DisplayHint::IconOnly) << true;
        QTest::newRow("flag absent") << int(DisplayHint::IconOnly) << int(DisplayHint::KeepVisible) << false;
        QTest::newRow("always hide") << int(DisplayHint::AlwaysHide) << int(DisplayHint::AlwaysHide) << true;
        // Both flags are present, but KeepVisible cancels AlwaysHide, so the answer is not a plain
        // bit test. The next row shows that it does not work the other way round.
        QTest::newRow("keep visible wins over always hide") << int(DisplayHint::AlwaysHide | DisplayHint::KeepVisible)
                                                            << int(DisplayHint::AlwaysHide) << false;
        QTest::newRow("keep visible still set with always hide") << int(DisplayHint::AlwaysHide | DisplayHint::KeepVisible)
                                                                 << int(DisplayHint::KeepVisible) << true;
    }

    // Checks one combination three ways: the C++ function, the QML call with a value, and the QML
    // call with an object whose displayHint property is read. All three must agree.
    void displayHintSet()
    {
        QFETCH(int, values);
        QFETCH(int, hint);
        QFETCH(bool, expected);

        QCOMPARE(DisplayHint::displayHintSet(DisplayHint::DisplayHints::fromInt(values), DisplayHint::Hint(hint)), expected);

        // Both forms from QML, through the singleton.
        QmlFixture qml;
        // The first arg() fills both places marked %1, the carrier's property and the direct call,
        // so that both forms get the same value.
        const QByteArray source = QStringLiteral(R"(
import QtQml
import org.halvex.torvane.layouts
QtObject {
    property QtObject carrier: QtObject { property int displayHint: %1 }
    property bool byValue: DisplayHint.displayHintSet(%1, %2)
    property bool byObject: DisplayHint.displayHintSet(carrier, %2)
}
)")
                                      .arg(values)
                                      .arg(hint)
                                      .toUtf8();
        std::unique_ptr<QObject> object(qml.create(source));
        QVERIFY(object);
        QCOMPARE(object->property("byValue").toBool(), expected);
        QCOMPARE(object->property("byObject").toBool(), expected);
    }

    // The object form has to answer for anything it is handed: null and objects without a
    // displayHint property count as having no flag set.
    void displayHintSetOnObjects()
    {
        QObject plain;
        // The cast selects the object overload, which a bare nullptr would leave to overload
        // resolution.
        QVERIFY(!DisplayHint::displayHintSet(static_cast<QObject *>(nullptr), DisplayHint::IconOnly));
        QVERIFY(!DisplayHint::displayHintSet(&plain, DisplayHint::IconOnly));

        QmlFixture qml;
        std::unique_ptr<QObject> object(qml.create(R"(
import QtQml
import org.halvex.torvane.layouts
QtObject {
    property QtObject noHint: QtObject {}
    property QtObject keep: QtObject { property int displayHint: DisplayHint.KeepVisible | DisplayHint.IconOnly }
    property bool nullObject: DisplayHint.displayHintSet(null, DisplayHint.IconOnly)
    property bool withoutProperty: DisplayHint.displayHintSet(noHint, DisplayHint.IconOnly)
    property bool iconOnly: DisplayHint.displayHintSet(keep, DisplayHint.IconOnly)
    property bool hidden: DisplayHint.displayHintSet(keep, DisplayHint.AlwaysHide)
}
)"));
        QVERIFY(object);
        QCOMPARE(object->property("nullObject").toBool(), false);
        QCOMPARE(object->property("withoutProperty").toBool(), false);
        QCOMPARE(object->property("iconOnly").toBool(), true);
        // The object carries KeepVisible and IconOnly but not AlwaysHide, so this is false for
        // want of the flag.
        QCOMPARE(object->property("hidden").toBool(), false);
        QObject *keep = object->property("keep").value<QObject *>();
        // The C++ overload reads a property declared in QML, so it has to look it up by name on
        // the object.
        QVERIFY(DisplayHint::displayHintSet(keep, DisplayHint::KeepVisible));
    }

};

QTEST_MAIN(TestToolBarLayout)

#include "tst_toolbarlayout.moc"
