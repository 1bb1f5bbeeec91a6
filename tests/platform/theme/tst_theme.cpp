// The theme model: shared data, inheritance down the item tree, the two kinds of
// setters, coalesced signals and robustness against handlers that delete items.

#include "basictheme.h"
#include "logcatcher.h"
#include "platformtheme.h"
#include "qmlfixture.h"

#include <QMetaProperty>
#include <QPointer>
#include <QQuickItem>
#include <QQuickStyle>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using namespace Torvane::Platform;

namespace
{
// Prepended to each snippet by create(). The trailing newline ends the import section, so the
// snippet's first element starts on its own line.
const QByteArray imports = QByteArrayLiteral("import QtQuick\nimport org.halvex.torvane.platform\n");

// The native default colours of the basic theme (no style file is loaded here).
const QColor defaultTextColor(QStringLiteral("#31363b"));
// Compared for inequality only: a change of the colour group has to move the highlight away from
// this value, which proves that a refresh took place.
const QColor defaultHighlightColor(QStringLiteral("#2196f3"));

// By default the attached theme is made on the first request, so the order of the calls in a test
// decides which theme exists before which. With create set to false an item without a theme gives
// null and stays unthemed.
PlatformTheme *themeOf(QObject *object, bool create = true)
{
    return qobject_cast<PlatformTheme *>(qmlAttachedPropertiesObject<PlatformTheme>(object, create));
}

// Searches the QObject children recursively by objectName. The root itself is not considered, and
// a name without a match gives null.
QQuickItem *child(QObject *root, const char *name)
{
    return root->findChild<QQuickItem *>(QString::fromLatin1(name));
}

// Lets every deferred signal and propagation of the current pass run, and a few
// more passes, so that a signal that should not come has had its chance.
void settle()
{
    // A single pass would not prove that a signal is absent, because work done in one pass can
    // defer more work to the next, as a colour change inside a colorsChanged handler does.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
    }
}
}

// Each test builds its own item trees and takes the themes from them, so no theme is carried over
// from one test to the next. The QML fixture is the one member they share.
class TestTheme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void themeIsAttachedOnly();
    void customColorWritesThroughOwningTheme();
    void customColorOnInheritingThemeStaysLocal();
    void resetShowsThemeColorAtOnce();
    void propertyWriteActsOnOwnRole_data();
    void propertyWriteActsOnOwnRole();
    void changesInOnePassAreCoalesced();
    void resetWithoutOverrideEmitsNothing();
    void changeFromColorsChangedHandlerIsSignalled();
    void colorSetWaitsForOwnData();
    void propagatesThroughUnthemedItems();
    void reparentingIntoThemedSubtree();
    void handlerDeletesThemeWithPendingSignal_data();
    void handlerDeletesThemeWithPendingSignal();
    void handlerDeletesItemDuringNotification_data();
    void handlerDeletesItemDuringNotification();

private:
    // The caller owns the returned root. Items declared inside it are its children, so they and
    // their themes go when the pointer is reset or the test returns.
    std::unique_ptr<QObject> create(const QByteArray &body);

    // Set in initTestCase(), which Qt Test runs before the other test slots. create() dereferences
    // it without a check.
    std::unique_ptr<QmlFixture> m_qml;
};

std::unique_ptr<QObject> TestTheme::create(const QByteArray &body)
{
    return std::unique_ptr<QObject>(m_qml->create(imports + body));
}

void TestTheme::initTestCase()
{
    m_qml = std::make_unique<QmlFixture>();
    // The first theme looks for a platform plugin and loads the process-wide
    // definition; without a plugin and a style file it is a basic theme with the
    // native defaults.
    LogCatcher log;
    // The log catcher has to exist before this line, because the messages compared below are
    // logged while the first theme of the process is made. A theme requested earlier in this
    // function would use them up.
    auto root = create("Item { Theme.inherit: false }");
    QVERIFY(root);
    QCOMPARE(themeOf(root.get())->textColor(), defaultTextColor);
    // The whole list is compared, so a further message in this category, a missing one or another
    // order fails the test. The style name is read at run time, since the first message contains
    // it.
    QCOMPARE(log.messages(QStringLiteral("vesk.torvane.platform")),
             QStringList({QStringLiteral("Failed to find a Torvane platform plugin for style \"%1\"").arg(QQuickStyle::name()),
                          QStringLiteral("Requested an unexisting component \"Theme.qml\"")}));
}

void TestTheme::themeIsAttachedOnly()
{
    // Theme is written as an element of its own here, so an error is the wanted result. The text
    // goes to errorsOf() instead of create(), and a fragment of the message is enough.
    QVERIFY(m_qml->errorsOf(imports + "Theme {}").contains(QLatin1String("Attached Property")));
}

void TestTheme::customColorWritesThroughOwningTheme()
{
    // Only the root stops inheriting and owns colour data. The themes are then requested from the
    // top down, so each descendant finds a themed ancestor when its own theme is made.
    auto root = create(R"(Item {
        Theme.inherit: false
        Item { objectName: "child"; Item { objectName: "grandChild" } }
    })");
    QVERIFY(root);
    PlatformTheme *rootTheme = themeOf(root.get());
    PlatformTheme *childTheme = themeOf(child(root.get(), "child"));
    PlatformTheme *grandChildTheme = themeOf(child(root.get(), "grandChild"));
    // The rest of the test relies on how the basic theme rewrites its colours, so it first makes
    // sure that this is the class in use.
    QVERIFY(qobject_cast<BasicTheme *>(rootTheme));

    const QColor custom(Qt::red);
    rootTheme->setCustomTextColor(custom);
    // Written into the shared data at once: every inheriting descendant sees it.
    for (PlatformTheme *theme : {rootTheme, childTheme, grandChildTheme}) {
        QCOMPARE(theme->textColor(), custom);
        // The palette has to follow as well as the colour property. WindowText is one of the three
        // palette roles that the text colour drives.
        QCOMPARE(theme->palette().color(QPalette::Active, QPalette::WindowText), custom);
    }

    // The platform side cannot override it, neither directly nor through a
    // refresh of the basic theme (a colour-group change rewrites every colour).
    rootTheme->setTextColor(Qt::blue);
    rootTheme->setColorGroup(PlatformTheme::Inactive);
    QCOMPARE(rootTheme->colorGroup(), PlatformTheme::Inactive);
    QVERIFY(rootTheme->highlightColor() != defaultHighlightColor); // the refresh did run
    // One check covers both attempts: the direct blue write came first and the refresh second, so
    // red in all three themes means that neither replaced the custom colour.
    for (PlatformTheme *theme : {rootTheme, childTheme, grandChildTheme}) {
        QCOMPARE(theme->textColor(), custom);
    }
}

void TestTheme::customColorOnInheritingThemeStaysLocal()
{
    // Two children inherit from the same owner. One gets the override, the other shows that the
    // override does not leak through the shared data.
    auto root = create(R"(Item {
        Theme.inherit: false
        Item { objectName: "child" }
        Item { objectName: "sibling" }
    })");
    QVERIFY(root);
    PlatformTheme *rootTheme = themeOf(root.get());
    PlatformTheme *childTheme = themeOf(child(root.get(), "child"));
    PlatformTheme *siblingTheme = themeOf(child(root.get(), "sibling"));
    // Runs the signals left over from creating the themes, so that the spies made next count only
    // what the override causes.
    settle();

    QSignalSpy paletteSpy(childTheme, &PlatformTheme::paletteChanged);
    // Watches the root, not the child: if the child's font setter wrote through to the shared
    // data, the owner would announce it.
    QSignalSpy fontSpy(rootTheme, &PlatformTheme::defaultFontChanged);
    const QColor custom(Qt::green);
    childTheme->setCustomHighlightColor(custom);
    QCOMPARE(childTheme->highlightColor(), custom);
    // The child's own palette() includes the override, unlike the palette that the signal carries
    // further down. A handler that needs the effective colours has to ask the theme, not use the
    // argument.
    QCOMPARE(childTheme->palette().color(QPalette::Highlight), custom);
    QVERIFY(rootTheme->highlightColor() != custom);
    QVERIFY(siblingTheme->highlightColor() != custom);

    // paletteChanged carries the shared palette, without the local override.
    QTRY_COMPARE(paletteSpy.count(), 1);
    // A spy keeps the arguments of each emission: the first index picks the emission, the second
    // the argument.
    QCOMPARE(paletteSpy.at(0).at(0).value<QPalette>().color(QPalette::Highlight), rootTheme->highlightColor());

    // Platform-side and font setters act only on data the theme owns.
    const QColor background = rootTheme->backgroundColor();
    childTheme->setBackgroundColor(Qt::yellow);
    QFont font = childTheme->defaultFont();
    // The added points make the new font differ from the current one. With an equal font the
    // inequality below could not show that the setter was ignored.
    font.setPointSize(font.pointSize() + 7);
    childTheme->setDefaultFont(font);
    QCOMPARE(childTheme->backgroundColor(), background);
    QCOMPARE(rootTheme->backgroundColor(), background);
    QVERIFY(childTheme->defaultFont() != font);
    // No event pass is needed before this check, since font changes are announced synchronously:
    // reparentingIntoThemedSubtree() counts one right after the change.
    QCOMPARE(fontSpy.count(), 0);
}

void TestTheme::resetShowsThemeColorAtOnce()
{
    // The child has no override of its own, so whatever it shows after the reset comes from the
    // root's data.
    auto root = create(R"(Item {
        Theme.inherit: false
        Item { objectName: "child" }
    })");
    QVERIFY(root);
    PlatformTheme *rootTheme = themeOf(root.get());
    PlatformTheme *childTheme = themeOf(child(root.get(), "child"));

    rootTheme->setCustomTextColor(Qt::red);
    // Lets the signal for the red override go out before the spy exists. Otherwise it would be
    // counted, or merged with the one for the reset.
    settle();
    QSignalSpy colorsSpy(rootTheme, &PlatformTheme::colorsChanged);

    // Reset the way QML does it.
    const QMetaProperty property = rootTheme->metaObject()->property(rootTheme->metaObject()->indexOfProperty("textColor"));
    // Calls the property's RESET function, which is what assigning undefined in QML does. The
    // result is false if the property cannot be reset, so the return value is checked as well.
    QVERIFY(property.reset(rootTheme));
    // The basic theme's own colour, not a transparent placeholder.
    QCOMPARE(rootTheme->textColor(), defaultTextColor);
    // Read before the event loop has run, so the restored colour must already be in the shared
    // data when the reset returns.
    QCOMPARE(childTheme->textColor(), defaultTextColor);
    QCOMPARE(rootTheme->palette().color(QPalette::Text), defaultTextColor);
    // Waits for the first signal. The extra passes and the second comparison then show that
    // clearing the override and restoring the theme's colour are announced together, not one after
    // the other.
    QTRY_COMPARE(colorsSpy.count(), 1);
    settle();
    QCOMPARE(colorsSpy.count(), 1);

    // The platform side may write the colour again.
    rootTheme->setTextColor(Qt::blue);
    // Proves that the override itself is gone and not just its colour: with a custom colour in
    // place, customColorWritesThroughOwningTheme() sees the same write ignored.
    QCOMPARE(childTheme->textColor(), QColor(Qt::blue));
}

void TestTheme::propertyWriteActsOnOwnRole_data()
{
    // One row for each colour property. The second column lists the palette roles that must take
    // the written colour in all three groups; an empty list means the palette must not change at
    // all. A new colour role needs its row here by hand, because the count check in the test
    // compares the properties with ColorRoleCount and not with these rows.
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QList<int>>("paletteRoles");

    using P = QPalette;
    QTest::newRow("textColor") << QByteArray("textColor") << QList<int>{P::Text, P::WindowText, P::ButtonText};
    // The empty list also covers the Disabled group of the palette: writing this colour must leave
    // the disabled text there as it was.
    QTest::newRow("disabledTextColor") << QByteArray("disabledTextColor") << QList<int>{};
    QTest::newRow("highlightedTextColor") << QByteArray("highlightedTextColor") << QList<int>{P::HighlightedText};
    QTest::newRow("activeTextColor") << QByteArray("activeTextColor") << QList<int>{};
    QTest::newRow("linkColor") << QByteArray("linkColor") << QList<int>{P::Link};
    QTest::newRow("visitedLinkColor") << QByteArray("visitedLinkColor") << QList<int>{P::LinkVisited};
    QTest::newRow("negativeTextColor") << QByteArray("negativeTextColor") << QList<int>{};
    QTest::newRow("neutralTextColor") << QByteArray("neutralTextColor") << QList<int>{};
    QTest::newRow("positiveTextColor") << QByteArray("positiveTextColor") << QList<int>{};
    // One colour feeds three roles here, so windows, input fields and buttons change together,
    // while the alternate base has a property of its own in the next row.
    QTest::newRow("backgroundColor") << QByteArray("backgroundColor") << QList<int>{P::Window, P::Base, P::Button};
    QTest::newRow("alternateBackgroundColor") << QByteArray("alternateBackgroundColor") << QList<int>{P::AlternateBase};
    QTest::newRow("highlightColor") << QByteArray("highlightColor") << QList<int>{P::Highlight};
    QTest::newRow("activeBackgroundColor") << QByteArray("activeBackgroundColor") << QList<int>{};
    QTest::newRow("linkBackgroundColor") << QByteArray("linkBackgroundColor") << QList<int>{};
    QTest::newRow("visitedLinkBackgroundColor") << QByteArray("visitedLinkBackgroundColor") << QList<int>{};
    QTest::newRow("negativeBackgroundColor") << QByteArray("negativeBackgroundColor") << QList<int>{};
    QTest::newRow("neutralBackgroundColor") << QByteArray("neutralBackgroundColor") << QList<int>{};
    QTest::newRow("positiveBackgroundColor") << QByteArray("positiveBackgroundColor") << QList<int>{};
    QTest::newRow("focusColor") << QByteArray("focusColor") << QList<int>{};
    QTest::newRow("hoverColor") << QByteArray("hoverColor") << QList<int>{};
}

void TestTheme::propertyWriteActsOnOwnRole()
{
    QFETCH(QByteArray, property);
    QFETCH(QList<int>, paletteRoles);

    // The write goes through QML, as an application writes it.
    const QColor custom(QStringLiteral("#123456"));
    auto root = create("Item { Theme.inherit: false; Item { objectName: \"child\" } }");
    QVERIFY(root);
    PlatformTheme *theme = themeOf(root.get());
    const QMetaObject *meta = theme->metaObject();

    QList<QMetaProperty> colorProperties;
    QHash<QByteArray, QColor> before;
    // Starts at the first property PlatformTheme itself declares, which skips those of QObject,
    // and runs to the end of the actual class, so properties added by a subclass are included.
    for (int i = PlatformTheme::staticMetaObject.propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        // Colour properties are recognised by their type, so the list cannot fall behind a renamed
        // property.
        if (p.metaType() == QMetaType::fromType<QColor>()) {
            colorProperties.append(p);
            before.insert(p.name(), p.read(theme).value<QColor>());
        }
    }
    // Guards the comparison loop below, which would pass trivially on an empty or short list. A
    // role without a property fails here, and so does a colour property without a role.
    QCOMPARE(colorProperties.size(), int(PlatformTheme::ColorRoleCount));
    const QPalette paletteBefore = theme->palette();

    // The property name is pasted into the source, so each row compiles its own assignment. The
    // writer is a separate object and reaches the theme through the item handed to it as target.
    auto writer = create("QtObject { property Item target; function write(c) { target.Theme." + property + " = c } }");
    QVERIFY(writer);
    writer->setProperty("target", QVariant::fromValue(root.get()));
    // An untyped parameter of a QML function is a QVariant to C++, so the colour has to be wrapped
    // in one for the call to find the function.
    QVERIFY(QMetaObject::invokeMethod(writer.get(), "write", Q_ARG(QVariant, QVariant::fromValue(custom))));

    for (const QMetaProperty &p : std::as_const(colorProperties)) {
        const QColor value = p.read(theme).value<QColor>();
        // One side is a plain character pointer, the other a QByteArray, so this compares the text
        // and not the addresses.
        if (p.name() == property) {
            QCOMPARE(value, custom);
        } else {
            // The property name is passed as the message, so a failure tells which other colour
            // was changed by the write.
            QVERIFY2(value == before.value(p.name()), p.name());
        }
    }
    const QPalette palette = theme->palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            // A listed role must have the custom colour in each group. Any other role is compared
            // with its earlier colour in the same group, so a write that reaches one group too
            // many is noticed.
            const QColor expected = paletteRoles.contains(role) ? custom : paletteBefore.color(group, QPalette::ColorRole(role));
            QVERIFY2(palette.color(group, QPalette::ColorRole(role)) == expected, qPrintable(QString::number(role)));
        }
    }
    // The inheriting child sees the colour too.
    QCOMPARE(themeOf(child(root.get(), "child"))->property(property.constData()).value<QColor>(), custom);
}

void TestTheme::changesInOnePassAreCoalesced()
{
    auto root = create(R"(Item {
        Theme.inherit: false
        Item { objectName: "child" }
    })");
    QVERIFY(root);
    PlatformTheme *rootTheme = themeOf(root.get());
    PlatformTheme *childTheme = themeOf(child(root.get(), "child"));
    // Without this, signals from creating the themes could still be due and would be merged into
    // the ones counted below.
    settle();

    QSignalSpy rootColors(rootTheme, &PlatformTheme::colorsChanged);
    QSignalSpy rootPalette(rootTheme, &PlatformTheme::paletteChanged);
    QSignalSpy childColors(childTheme, &PlatformTheme::colorsChanged);
    QSignalSpy childPalette(childTheme, &PlatformTheme::paletteChanged);

    rootTheme->setCustomTextColor(Qt::red);
    rootTheme->setCustomBackgroundColor(Qt::green);
    rootTheme->setCustomHighlightColor(Qt::blue);
    // The fourth change uses the platform-side setter, so the test covers both kinds of setters
    // sharing one signal.
    rootTheme->setHoverColor(Qt::cyan);
    // Deferred: nothing is announced synchronously.
    QCOMPARE(rootColors.count(), 0);
    // The child reads the new colours at once but is not told yet, so a handler must not be
    // expected to have run when a setter returns.
    QCOMPARE(childColors.count(), 0);

    settle();
    // Four changes, one signal of each kind for the owner and for the inheriting child. settle()
    // runs several passes, so a second signal would have shown up.
    QCOMPARE(rootColors.count(), 1);
    QCOMPARE(rootPalette.count(), 1);
    QCOMPARE(childColors.count(), 1);
    QCOMPARE(childPalette.count(), 1);
    // The single palette holds all three custom colours, so it was taken after the last change and
    // not at the first one.
    const auto palette = rootPalette.at(0).at(0).value<QPalette>();
    QCOMPARE(palette.color(QPalette::Text), QColor(Qt::red));
    QCOMPARE(palette.color(QPalette::Window), QColor(Qt::green));
    QCOMPARE(palette.color(QPalette::Highlight), QColor(Qt::blue));
    // The hover colour has no palette role, so it is read from the theme itself.
    QCOMPARE(childTheme->hoverColor(), QColor(Qt::cyan));
}

void TestTheme::resetWithoutOverrideEmitsNothing()
{
    auto root = create("Item { Theme.inherit: false }");
    QVERIFY(root);
    PlatformTheme *theme = themeOf(root.get());
    settle();
    QSignalSpy colors(theme, &PlatformTheme::colorsChanged);

    // An invalid colour is how a custom setter is told to drop the override. There is none yet, so
    // nothing changes and nothing may be announced.
    theme->setCustomLinkColor(QColor());
    settle();
    QCOMPARE(colors.count(), 0);

    theme->setCustomLinkColor(Qt::red);
    settle();
    QCOMPARE(colors.count(), 1);
    theme->setCustomLinkColor(QColor());
    // Still 1 right after the reset: dropping an override is deferred like any other colour
    // change, and the second signal comes with the passes below.
    QCOMPARE(colors.count(), 1);
    settle();
    QCOMPARE(colors.count(), 2);
}

void TestTheme::changeFromColorsChangedHandlerIsSignalled()
{
    auto root = create("Item { Theme.inherit: false }");
    QVERIFY(root);
    PlatformTheme *theme = themeOf(root.get());
    settle();

    // Connected before the handler, so the spy has already recorded the first signal when the
    // handler makes its change.
    QSignalSpy colors(theme, &PlatformTheme::colorsChanged);
    bool once = true;
    connect(theme, &PlatformTheme::colorsChanged, this, [&]() {
        // std::exchange() returns the old value and stores false, so the colour is changed in the
        // first delivery only and the expected number of signals stays fixed.
        if (std::exchange(once, false)) {
            theme->setCustomHighlightColor(Qt::magenta);
        }
    });
    theme->setCustomTextColor(Qt::red);
    settle();
    // The change made while the first signal was delivered gets a signal of its own.
    QCOMPARE(theme->highlightColor(), QColor(Qt::magenta));
    // One signal for red, one for magenta. A theme that cleared its pending mark after emitting,
    // instead of before, would swallow the second change and stop at 1.
    QCOMPARE(colors.count(), 2);
}

void TestTheme::handlerDeletesThemeWithPendingSignal_data()
{
    QTest::addColumn<QString>("victim");
    // The second item's theme does the deleting, so the victims lie on either side of it.
    // Whichever way the signals are run through, one row hits a theme whose turn is still to come.
    QTest::newRow("later sibling") << QStringLiteral("third");
    QTest::newRow("earlier sibling") << QStringLiteral("first");
}

// The deferred signals of many themes run in one pass: a handler that destroys a
// theme whose signal is still due in that pass drops it, and the rest still come.
void TestTheme::handlerDeletesThemeWithPendingSignal()
{
    QFETCH(QString, victim);
    auto root = create(R"(Item {
        Theme.inherit: false
        Item { objectName: "first" }
        Item { objectName: "second" }
        Item { objectName: "third" }
        Item { objectName: "fourth" }
    })");
    QVERIFY(root);
    PlatformTheme *rootTheme = themeOf(root.get());
    // The guarded pointers turn null when a theme is destroyed, which the checks below use to tell
    // the survivors.
    QList<QPointer<PlatformTheme>> themes;
    // QSignalSpy cannot be copied and QList needs copyable elements, hence the shared pointers.
    // Both lists have the same order: index 0 is "first", index 3 is "fourth".
    QList<std::shared_ptr<QSignalSpy>> spies;
    for (const char *name : {"first", "second", "third", "fourth"}) {
        themes.append(themeOf(child(root.get(), name)));
        spies.append(std::make_shared<QSignalSpy>(themes.constLast().data(), &PlatformTheme::colorsChanged));
    }
    settle();
    for (const auto &spy : std::as_const(spies)) {
        spy->clear();
    }

    // Deleting the item takes its attached theme with it, which is how the handler destroys a
    // theme that may still have a signal due.
    QPointer<QQuickItem> target = child(root.get(), victim.toLatin1().constData());
    // The guarded pointer is captured by reference and is null after the first delete. The handler
    // runs again for the blue change below, and deleting null does nothing.
    connect(themes.at(1), &PlatformTheme::colorsChanged, this, [&target]() {
        delete target.data();
    });
    rootTheme->setCustomTextColor(Qt::red);
    QTRY_VERIFY(!target);
    settle();
    for (qsizetype i = 0; i < themes.size(); ++i) {
        // The spy of the deleted theme is left out: whether it had its signal before the deletion
        // depends on the order of delivery. For the others exactly one is required.
        if (themes.at(i)) {
            QCOMPARE(spies.at(i)->count(), 1);
            QCOMPARE(themes.at(i)->textColor(), QColor(Qt::red));
        }
    }
    // Exactly one theme may be gone. This also shows that the loop above did not skip more than
    // the victim.
    QCOMPARE(std::count_if(themes.cbegin(), themes.cend(), [](const auto &theme) { return !theme.isNull(); }), 3);

    // Later changes still reach the themes that are left.
    rootTheme->setCustomTextColor(Qt::blue);
    // "fourth" is no victim in either row, so its count is known: one for red and one for blue.
    QTRY_COMPARE(spies.at(3)->count(), 2);
}

void TestTheme::colorSetWaitsForOwnData()
{
    auto root = create(R"(Item {
        Theme.inherit: false
        Theme.colorSet: Theme.Complementary
        Item { objectName: "child"; Item { objectName: "grandChild" } }
    })");
    QVERIFY(root);
    PlatformTheme *rootTheme = themeOf(root.get());
    PlatformTheme *childTheme = themeOf(child(root.get(), "child"));
    PlatformTheme *grandChildTheme = themeOf(child(root.get(), "grandChild"));
    // The child inherits, so it reports the root's set before it has been given one of its own.
    QCOMPARE(childTheme->colorSet(), PlatformTheme::Complementary);

    // Kept, without effect, while the theme inherits.
    childTheme->setColorSet(PlatformTheme::View);
    QCOMPARE(childTheme->colorSet(), PlatformTheme::Complementary);
    QCOMPARE(childTheme->backgroundColor(), rootTheme->backgroundColor());

    QSignalSpy inheritSpy(childTheme, &PlatformTheme::inheritChanged);
    QSignalSpy colorSetSpy(childTheme, &PlatformTheme::colorSetChanged);
    childTheme->setInherit(false);
    // Counted without an event pass: switching the inheritance announces the new state before
    // setInherit() returns.
    QCOMPARE(inheritSpy.count(), 1);
    QCOMPARE(childTheme->colorSet(), PlatformTheme::View);
    // One signal, with View as its value: the theme goes straight to the set kept for it and does
    // not announce another set on the way.
    QCOMPARE(colorSetSpy.count(), 1);
    QCOMPARE(colorSetSpy.at(0).at(0).value<PlatformTheme::ColorSet>(), PlatformTheme::View);
    // The background of the View set. Seeing it shows that the colours were worked out for the new
    // set and that not just the reported set changed.
    QCOMPARE(childTheme->backgroundColor(), QColor(QStringLiteral("#fcfcfc")));
    QCOMPARE(rootTheme->colorSet(), PlatformTheme::Complementary);
    // The grandchild follows in a later pass.
    QTRY_COMPARE(grandChildTheme->colorSet(), PlatformTheme::View);

    childTheme->setInherit(true);
    // The child follows the owner again at once, while its own child, as before, needs a further
    // pass.
    QCOMPARE(childTheme->colorSet(), PlatformTheme::Complementary);
    QTRY_COMPARE(grandChildTheme->colorSet(), PlatformTheme::Complementary);
}

void TestTheme::propagatesThroughUnthemedItems()
{
    // No item mentions Theme here, so none has one until the test asks for it. The test can
    // therefore theme the leaf before its ancestors.
    auto root = create(R"(Item {
        Item {
            objectName: "middle"
            Item { objectName: "leaf"; Item { Item { objectName: "deepLeaf" } } }
        }
    })");
    QVERIFY(root);
    QQuickItem *leaf = child(root.get(), "leaf");
    // Themed before any ancestor: each owns its data or inherits from the leaf.
    PlatformTheme *leafTheme = themeOf(leaf);
    // An unthemed item lies between this one and the leaf, so the lookup has to climb past it to
    // find the data to inherit.
    PlatformTheme *deepTheme = themeOf(child(root.get(), "deepLeaf"));
    // Asks without creating. A plain themeOf() would give the middle item a theme and spoil the
    // case under test.
    QVERIFY(!themeOf(child(root.get(), "middle"), false));
    leafTheme->setCustomTextColor(Qt::red);
    QCOMPARE(deepTheme->textColor(), QColor(Qt::red));

    // The root gets its theme last. The themes below it already exist and have to be told about
    // the new owner, which happens in a later pass; hence the leaf still reports Window further
    // down.
    PlatformTheme *rootTheme = themeOf(root.get());
    rootTheme->setColorSet(PlatformTheme::Selection);
    rootTheme->setCustomBackgroundColor(Qt::darkGreen);
    QCOMPARE(leafTheme->colorSet(), PlatformTheme::Window);

    QSignalSpy leafColorSet(leafTheme, &PlatformTheme::colorSetChanged);
    QTRY_COMPARE(leafTheme->colorSet(), PlatformTheme::Selection);
    // The leaf moves to the root's data in one step, so it announces its colour set once.
    QCOMPARE(leafColorSet.count(), 1);
    QCOMPARE(leafTheme->backgroundColor(), QColor(Qt::darkGreen));
    // An override set while the leaf owned its data stays its own.
    QCOMPARE(leafTheme->textColor(), QColor(Qt::red));
    // The leaf's red was an override on data it owned. Joining the root must not carry it upwards.
    QVERIFY(rootTheme->textColor() != QColor(Qt::red));
    QTRY_COMPARE(deepTheme->colorSet(), PlatformTheme::Selection);
    QCOMPARE(deepTheme->backgroundColor(), QColor(Qt::darkGreen));

    // From now on the root's changes reach the whole tree synchronously.
    rootTheme->setCustomBackgroundColor(Qt::darkBlue);
    // Both are checked without an event pass, since all three themes now use the same data.
    QCOMPARE(leafTheme->backgroundColor(), QColor(Qt::darkBlue));
    QCOMPARE(deepTheme->backgroundColor(), QColor(Qt::darkBlue));
}

void TestTheme::reparentingIntoThemedSubtree()
{
    // The holder gets no theme, so an item put into it has to find the root's data through an
    // unthemed parent.
    auto root = create(R"(Item {
        Theme.inherit: false
        Theme.colorSet: Theme.Tooltip
        Theme.colorGroup: Theme.Disabled
        Item { objectName: "holder" }
    })");
    auto stray = create(R"(Item {
        Item { objectName: "strayChild" }
    })");
    QVERIFY(root);
    QVERIFY(stray);
    PlatformTheme *rootTheme = themeOf(root.get());
    PlatformTheme *strayTheme = themeOf(stray.get());
    PlatformTheme *strayChildTheme = themeOf(child(stray.get(), "strayChild"));
    // A theme created before its item has a parent owns its data.
    strayTheme->setTextColor(Qt::yellow);
    QCOMPARE(strayChildTheme->textColor(), QColor(Qt::yellow));
    QCOMPARE(strayTheme->colorSet(), PlatformTheme::Window);
    // The yellow write and the creation of the themes leave signals due. They must be gone before
    // the spies count the move.
    settle();

    QSignalSpy colorSet(strayTheme, &PlatformTheme::colorSetChanged);
    QSignalSpy colorGroup(strayTheme, &PlatformTheme::colorGroupChanged);
    QSignalSpy defaultFont(strayTheme, &PlatformTheme::defaultFontChanged);
    QSignalSpy smallFont(strayTheme, &PlatformTheme::smallFontChanged);
    QSignalSpy colors(strayTheme, &PlatformTheme::colorsChanged);

    // Detaches the item from any QObject parent, so the unique pointer is its single owner.
    // setParentItem() changes the visual parent only, so the stray is still deleted through that
    // pointer.
    stray->setParent(nullptr);
    qobject_cast<QQuickItem *>(stray.get())->setParentItem(child(root.get(), "holder"));

    QCOMPARE(strayTheme->colorSet(), PlatformTheme::Tooltip);
    QCOMPARE(strayTheme->colorGroup(), PlatformTheme::Disabled);
    // The yellow came through the platform-side setter and belonged to the data the stray gave up.
    // A custom colour would have stayed, as the leaf's does in propagatesThroughUnthemedItems().
    QCOMPARE(strayTheme->textColor(), rootTheme->textColor());
    // The colour set, group and font signals are counted before any event pass, so they are
    // synchronous. Only colorsChanged is deferred, and it is counted after settle().
    QCOMPARE(colorSet.count(), 1);
    QCOMPARE(colorSet.at(0).at(0).value<PlatformTheme::ColorSet>(), PlatformTheme::Tooltip);
    QCOMPARE(colorGroup.count(), 1);
    QCOMPARE(colorGroup.at(0).at(0).value<PlatformTheme::ColorGroup>(), PlatformTheme::Disabled);
    QCOMPARE(defaultFont.count(), 1);
    QCOMPARE(smallFont.count(), 1);
    settle();
    QCOMPARE(colors.count(), 1);
    QTRY_COMPARE(strayChildTheme->colorSet(), PlatformTheme::Tooltip);
    QCOMPARE(strayChildTheme->textColor(), rootTheme->textColor());

    // Out of the subtree again, the stray keeps the data it had and has nothing
    // to announce (which is also what an item being destroyed goes through).
    for (QSignalSpy *spy : {&colorSet, &colorGroup, &defaultFont, &smallFont, &colors}) {
        spy->clear();
    }
    qobject_cast<QQuickItem *>(stray.get())->setParentItem(nullptr);
    settle();
    QCOMPARE(strayTheme->colorSet(), PlatformTheme::Tooltip);
    for (QSignalSpy *spy : {&colorSet, &colorGroup, &defaultFont, &smallFont, &colors}) {
        QCOMPARE(spy->count(), 0);
    }
    // Destroys the stray while the root still exists. The passes that follow run whatever was
    // deferred at that moment.
    stray.reset();
    settle();
}

void TestTheme::handlerDeletesItemDuringNotification_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("victim");

    // Five triggers and three victims give fifteen rows, named like "colorSet/self".
    for (const char *trigger : {"colorSet", "colorGroup", "defaultFont", "colors", "inherit"}) {
        for (const char *victim : {"self", "sibling", "owner"}) {
            QTest::addRow("%s/%s", trigger, victim) << QString::fromLatin1(trigger) << QString::fromLatin1(victim);
        }
    }
}

void TestTheme::handlerDeletesItemDuringNotification()
{
    QFETCH(QString, trigger);
    QFETCH(QString, victim);

    // The themed root is placed inside an outer item because the "owner" rows delete it. Were it
    // the object held by the unique pointer, it would be deleted a second time at the end of the
    // test.
    auto holder = create(R"(Item {
        Item {
            objectName: "root"
            Theme.inherit: false
            Item { objectName: "first" }
            Item { objectName: "second" }
            Item { objectName: "third"; Item { objectName: "deep" } }
        }
    })");
    QVERIFY(holder);
    QPointer<QQuickItem> root = child(holder.get(), "root");
    QPointer<QQuickItem> second = child(holder.get(), "second");
    QPointer<QQuickItem> third = child(holder.get(), "third");
    PlatformTheme *rootTheme = themeOf(root);
    PlatformTheme *secondTheme = themeOf(second);
    QPointer<PlatformTheme> thirdTheme = themeOf(third);
    QPointer<PlatformTheme> deepTheme = themeOf(child(holder.get(), "deep"));
    // The result is not needed. The call gives the second theme an earlier sibling, so its handler
    // runs with themes on both sides.
    themeOf(child(holder.get(), "first"));
    settle();

    // "self" deletes the item whose theme is emitting, "sibling" the third item together with its
    // child, and "owner" the root with the whole tree below it, the emitting theme included.
    QPointer<QQuickItem> target = victim == QLatin1String("self") ? second : victim == QLatin1String("sibling") ? third : root;
    const auto deleteVictim = [&target]() {
        delete target.data();
    };

    // Prepared before the action runs, with a size that differs from the current one, so that
    // setting it is a real change.
    QFont font = rootTheme->defaultFont();
    font.setPointSize(font.pointSize() + 3);
    std::function<void()> act;
    if (trigger == QLatin1String("colorSet")) {
        connect(secondTheme, &PlatformTheme::colorSetChanged, this, deleteVictim);
        act = [&]() {
            rootTheme->setColorSet(PlatformTheme::Complementary);
        };
    } else if (trigger == QLatin1String("colorGroup")) {
        connect(secondTheme, &PlatformTheme::colorGroupChanged, this, deleteVictim);
        act = [&]() {
            rootTheme->setColorGroup(PlatformTheme::Inactive);
        };
    } else if (trigger == QLatin1String("defaultFont")) {
        connect(secondTheme, &PlatformTheme::defaultFontChanged, this, deleteVictim);
        act = [&]() {
            rootTheme->setDefaultFont(font);
        };
    } else if (trigger == QLatin1String("colors")) {
        connect(secondTheme, &PlatformTheme::colorsChanged, this, deleteVictim);
        act = [&]() {
            rootTheme->setCustomTextColor(Qt::red);
            // The colour signal is deferred, so the handler does not run inside the setter as with
            // the other triggers. It takes these passes to reach it.
            settle();
        };
    } else {
        // A data change of the second theme itself announces its colour set.
        secondTheme->setColorSet(PlatformTheme::Complementary);
        connect(secondTheme, &PlatformTheme::colorSetChanged, this, deleteVictim);
        act = [&]() {
            // The handler destroys its victim while this call is still in progress; in the "self"
            // row that is the very theme setInherit() was called on.
            secondTheme->setInherit(false);
        };
    }

    act();
    settle();
    // Proves that the handler ran. Without it a row whose signal was never sent would pass.
    QVERIFY(!target);

    // The themes that survived got the change.
    if (victim == QLatin1String("self") && trigger != QLatin1String("inherit")) {
        QVERIFY(thirdTheme && deepTheme);
        if (trigger == QLatin1String("colorSet")) {
            // The deep theme is the strictest witness: it lies one level below the third item, so
            // the change has to go on past the deleted one and further down.
            QCOMPARE(deepTheme->colorSet(), PlatformTheme::Complementary);
        } else if (trigger == QLatin1String("colorGroup")) {
            QCOMPARE(deepTheme->colorGroup(), PlatformTheme::Inactive);
        } else if (trigger == QLatin1String("defaultFont")) {
            QCOMPARE(deepTheme->defaultFont(), font);
        } else {
            QCOMPARE(deepTheme->textColor(), QColor(Qt::red));
        }
    }
    if (victim == QLatin1String("sibling")) {
        // The deep item is a child of the third one, so both themes are destroyed with it.
        QVERIFY(!thirdTheme && !deepTheme);
    }
    // Null in the "owner" rows. rootTheme is a plain pointer that goes with the item, so it may be
    // used only inside this check.
    if (root) {
        // The tree still works.
        rootTheme->setCustomHighlightColor(Qt::blue);
        settle();
        QCOMPARE(rootTheme->highlightColor(), QColor(Qt::blue));
    }
}

// Provides the application object whose event loop settle() runs.
QTEST_MAIN(TestTheme)

#include "tst_theme.moc"
