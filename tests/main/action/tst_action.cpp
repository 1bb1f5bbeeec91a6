/*
 * Builds small QML snippets through QmlFixture and checks the resulting objects from C++ by
 * property name, so no C++ type for Action or Heading is needed. The icon theme written in
 * initTestCase is shared state: bridgesQAction relies on it for a named icon. The Action tests put
 * a QAction into the engine's root context, let the snippet bind to it, then change or trigger one
 * side and read the other. The child tests work on the list properties, and the Heading tests fill
 * a snippet from data rows and compare font, opacity and accessible role.
 */
#include "qmlfixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QFont>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

// Action, with a real QAction behind its bridge, and Heading's levels and emphasis.
class tst_Action : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this slot once before the tests, and calls a slot ending in _data to supply the
    // rows for the test of the same name.
    void initTestCase();
    void defaultsWithoutQAction();
    void bridgesQAction_data();
    void bridgesQAction();
    void triggersQActionOncePerTrigger();
    void visibleChildrenKeepOrderAndFollowVisibility();
    void childrenPointBackAtTheirParent();
    void headingLevels_data();
    void headingLevels();
    void headingEmphasis_data();
    void headingEmphasis();

private:
    // A member rather than a local, because the directory is deleted with the object and the theme
    // has to stay on disk while later tests load icons from it.
    QTemporaryDir m_icons;
};

void tst_Action::initTestCase()
{
    // A one-icon theme, so that the QAction's icon has a theme name to mirror.
    QVERIFY(m_icons.isValid());
    QVERIFY(QDir(m_icons.path()).mkpath(QStringLiteral("bridge/16x16/actions")));
    QFile index(m_icons.filePath(QStringLiteral("bridge/index.theme")));
    QVERIFY(index.open(QIODevice::WriteOnly));
    // The Directories entry, the section name and the path created above must agree, or the icon
    // lookup does not find the file.
    index.write("[Icon Theme]\nName=bridge\nDirectories=16x16/actions\n\n[16x16/actions]\nSize=16\nType=Fixed\n");
    // Closing flushes the index to disk before the theme lookup below reads it.
    index.close();
    QImage image(16, 16, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels, so it is filled before saving.
    image.fill(Qt::blue);
    QVERIFY(image.save(m_icons.filePath(QStringLiteral("bridge/16x16/actions/document-open.png"))));
    QIcon::setThemeSearchPaths({m_icons.path()});
    QIcon::setThemeName(QStringLiteral("bridge"));
    // Stops here if the theme is not picked up, instead of letting bridgesQAction fail later on an
    // empty icon name.
    QVERIFY(QIcon::hasThemeIcon(QStringLiteral("document-open")));
}

void tst_Action::defaultsWithoutQAction()
{
    // Declared before the object it creates: locals are destroyed in reverse order, so the Action
    // goes before the fixture.
    QmlFixture fixture;
    std::unique_ptr<QObject> action(fixture.create("import org.halvex.torvane\nAction {}"));
    QVERIFY(action);
    QCOMPARE(action->property("visible").toBool(), true);
    QCOMPARE(action->property("enabled").toBool(), true);
    QCOMPARE(action->property("checked").toBool(), false);
    QCOMPARE(action->property("checkable").toBool(), false);
    QCOMPARE(action->property("text").toString(), QString());
    // QObject::property does not resolve dotted names, so the grouped icon property is read
    // through QQmlProperty.
    QCOMPARE(QQmlProperty::read(action.get(), QStringLiteral("icon.name")).toString(), QString());
    QCOMPARE(action->property("separator").toBool(), false);
    QCOMPARE(action->property("expandible").toBool(), false);
    QCOMPARE(action->property("displayHint").toInt(), 0);
}

void tst_Action::bridgesQAction_data()
{
    QTest::addColumn<QList<QKeySequence>>("shortcuts");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<QStringList>("alternates");

    // The first sequence is expected as the main shortcut and the rest, in order, as alternates:
    // Ctrl+A, Ctrl+B, Ctrl+C splits into Ctrl+A and the list Ctrl+B, Ctrl+C.
    QTest::newRow("three") << QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+A")), QKeySequence(QStringLiteral("Ctrl+B")),
                                                  QKeySequence(QStringLiteral("Ctrl+C"))}
                           << QKeySequence(QStringLiteral("Ctrl+A")) << QStringList{QStringLiteral("Ctrl+B"), QStringLiteral("Ctrl+C")};
    QTest::newRow("one") << QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+A"))} << QKeySequence(QStringLiteral("Ctrl+A"))
                         << QStringList{};
    QTest::newRow("none") << QList<QKeySequence>{} << QKeySequence() << QStringList{};
}

void tst_Action::bridgesQAction()
{
    QFETCH(QList<QKeySequence>, shortcuts);
    QFETCH(QKeySequence, shortcut);
    QFETCH(QStringList, alternates);

    QAction qaction(QStringLiteral("&Open"));
    qaction.setShortcuts(shortcuts);
    // Checkable, checked and enabled are set opposite to the defaults checked in
    // defaultsWithoutQAction, so the comparisons cannot pass on an Action that ignores its
    // QAction. A QAction also reports checked only while it is checkable.
    qaction.setCheckable(true);
    qaction.setChecked(true);
    qaction.setEnabled(false);
    qaction.setIcon(QIcon::fromTheme(QStringLiteral("document-open")));

    QmlFixture fixture;
    // Must come before create, since the snippet looks up the name qaction while it is being
    // built. The context does not take ownership; the QAction is declared first and so outlives
    // the fixture and the Action.
    fixture.engine()->rootContext()->setContextProperty(QStringLiteral("qaction"), &qaction);
    std::unique_ptr<QObject> action(fixture.create("import org.halvex.torvane\nAction { fromQAction: qaction }"));
    QVERIFY(action);

    QCOMPARE(action->property("text").toString(), QStringLiteral("&Open"));
    QCOMPARE(action->property("checkable").toBool(), true);
    QCOMPARE(action->property("checked").toBool(), true);
    QCOMPARE(action->property("enabled").toBool(), false);
    QCOMPARE(QQmlProperty::read(action.get(), QStringLiteral("icon.name")).toString(), QStringLiteral("document-open"));
    QCOMPARE(action->property("shortcut").value<QKeySequence>(), shortcut);

    auto alternate = action->property("alternateShortcut").value<QObject *>();
    // The alternate shortcut object has to exist in the "one" and "none" rows too, where its
    // sequence list is empty.
    QVERIFY(alternate);
    QStringList sequences;
    for (const QVariant &sequence : alternate->property("sequences").toList()) {
        // toString defaults to portable text, so the result matches strings such as "Ctrl+B" on
        // every platform.
        sequences << sequence.value<QKeySequence>().toString();
    }
    QCOMPARE(sequences, alternates);

    // The bridge follows the QAction.
    qaction.setText(QStringLiteral("Close"));
    qaction.setEnabled(true);
    qaction.setChecked(false);
    QCOMPARE(action->property("text").toString(), QStringLiteral("Close"));
    QCOMPARE(action->property("enabled").toBool(), true);
    QCOMPARE(action->property("checked").toBool(), false);
    // Hiding comes last because a hidden QAction is also disabled, which would upset the enabled
    // check above.
    qaction.setVisible(false);
    QCOMPARE(action->property("visible").toBool(), false);
}

void tst_Action::triggersQActionOncePerTrigger()
{
    QAction qaction(QStringLiteral("Save"));
    qaction.setShortcuts({QKeySequence(QStringLiteral("Ctrl+S")), QKeySequence(QStringLiteral("Ctrl+Shift+S")),
                          QKeySequence(QStringLiteral("F2"))});
    // The spy counts from here on and is never cleared, so the expected counts below run on from 1
    // to 4.
    QSignalSpy triggered(&qaction, &QAction::triggered);

    QmlFixture fixture;
    fixture.engine()->rootContext()->setContextProperty(QStringLiteral("qaction"), &qaction);
    // The Action is held by an Item so that the shortcut part of the test has something to show in
    // a window.
    std::unique_ptr<QObject> root(fixture.create(R"(
import QtQuick
import org.halvex.torvane
Item {
    property Action action: Action { fromQAction: qaction }
}
)"));
    QVERIFY(root);
    auto action = root->property("action").value<QObject *>();
    QVERIFY(action);

    QMetaObject::invokeMethod(action, "trigger");
    // An exact count also catches a trigger that echoes between the two actions and fires the
    // QAction twice.
    QCOMPARE(triggered.count(), 1);
    QMetaObject::invokeMethod(action, "trigger");
    QCOMPARE(triggered.count(), 2);

    // Each alternate shortcut fires the action, and so the QAction, once.
    std::unique_ptr<QQuickWindow> window(showInWindow(root.get()));
    QVERIFY(window);
    // Shortcuts are matched against the active window, so the key clicks have to wait for
    // activation.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(triggered.count(), 3);
    QTest::keyClick(window.get(), Qt::Key_F2);
    QCOMPARE(triggered.count(), 4);
}

void tst_Action::visibleChildrenKeepOrderAndFollowVisibility()
{
    QmlFixture fixture;
    std::unique_ptr<QObject> action(fixture.create(R"(
import QtQuick.Controls as QQC2
import org.halvex.torvane
Action {
    Action { objectName: "hidden"; visible: false }
    QQC2.Action { objectName: "plain" }
    Action { objectName: "shown" }
}
)"));
    QVERIFY(action);

    // Makes a new list reference on each call, so every comparison sees the current visible
    // children.
    auto names = [&action] {
        QStringList result;
        QQmlListReference shown(action.get(), "visibleChildren");
        for (qsizetype i = 0; i < shown.count(); ++i) {
            result << shown.at(i)->objectName();
        }
        return result;
    };
    // The plain Quick Controls action has no visible property and still counts as visible.
    QCOMPARE(names(), (QStringList{QStringLiteral("plain"), QStringLiteral("shown")}));

    QQmlListReference children(action.get(), "children");
    QCOMPARE(children.count(), 3);
    children.at(0)->setProperty("visible", true);
    // The child shown again returns to its declared place at the front instead of being appended.
    QCOMPARE(names(), (QStringList{QStringLiteral("hidden"), QStringLiteral("plain"), QStringLiteral("shown")}));
    children.at(2)->setProperty("visible", false);
    QCOMPARE(names(), (QStringList{QStringLiteral("hidden"), QStringLiteral("plain")}));
}

void tst_Action::childrenPointBackAtTheirParent()
{
    QmlFixture fixture;
    std::unique_ptr<QObject> action(fixture.create(R"(
import QtQuick.Controls as QQC2
import org.halvex.torvane
Action {
    id: root
    Action { objectName: "framework" }
    QQC2.Action { objectName: "plain" }
    function adopt(child) { children.push(child) }
    property Action later: Action {}
}
)"));
    QVERIFY(action);
    QQmlListReference children(action.get(), "children");
    QCOMPARE(children.at(0)->property("parent").value<QObject *>(), action.get());
    // An invalid variant means that no parent property exists on the plain action, not even a
    // dynamic one added by a write.
    QVERIFY(!children.at(1)->property("parent").isValid());

    auto later = action->property("later").value<QObject *>();
    // Being held in a property does not make it a child, so its parent starts out null.
    QVERIFY(!later->property("parent").value<QObject *>());
    // Appending at run time must set the parent just as declaring the child in the snippet does.
    children.append(later);
    QCOMPARE(later->property("parent").value<QObject *>(), action.get());
}

void tst_Action::headingLevels_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<double>("factor");
    // Levels 1 to 4 enlarge the font; the values on either side, -1, 0 and 5 to 7, keep the base
    // size.
    const QList<QPair<int, double>> table = {{-1, 1.0}, {0, 1.0}, {1, 1.35}, {2, 1.20}, {3, 1.15}, {4, 1.10}, {5, 1.0}, {6, 1.0}, {7, 1.0}};
    for (const auto &[level, factor] : table) {
        QTest::addRow("level %d", level) << level << factor;
    }
}

void tst_Action::headingLevels()
{
    QFETCH(int, level);
    QFETCH(double, factor);

    QmlFixture fixture;
    // The level is written into the source before it is compiled, and the base size is read from
    // the theme in the same snippet, so no font size is assumed. With a base of 10, level 2
    // expects 12.
    std::unique_ptr<QObject> root(fixture.create(QStringLiteral(R"(
import QtQuick
import org.halvex.torvane
Item {
    property real base: Theme.defaultFont.pointSize
    property Heading heading: Heading { level: %1; text: "Title" }
}
)").arg(level).toUtf8()));
    QVERIFY(root);
    auto heading = root->property("heading").value<QObject *>();
    const double base = root->property("base").toDouble();
    // A failed read converts to 0, which would make the expected size meaningless.
    QVERIFY(base > 0);
    // QCOMPARE compares doubles with a relative tolerance, so rounding in the product does no
    // harm.
    QCOMPARE(heading->property("font").value<QFont>().pointSizeF(), base * factor);
}

void tst_Action::headingEmphasis_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("weight");
    QTest::addColumn<double>("opacity");
    // Primary differs from Normal in weight alone, and Secondary in opacity alone.
    QTest::newRow("Normal") << QStringLiteral("Normal") << int(QFont::Normal) << 1.0;
    QTest::newRow("Primary") << QStringLiteral("Primary") << int(QFont::DemiBold) << 1.0;
    QTest::newRow("Secondary") << QStringLiteral("Secondary") << int(QFont::Normal) << 0.7;
}

void tst_Action::headingEmphasis()
{
    QFETCH(QString, type);
    QFETCH(int, weight);
    QFETCH(double, opacity);

    QmlFixture fixture;
    // Accessible is an attached property, so the snippet copies its role into a plain property
    // that C++ can read by name.
    std::unique_ptr<QObject> root(fixture.create(QStringLiteral(R"(
import QtQuick
import org.halvex.torvane
Item {
    property int role: heading.Accessible.role
    property Heading heading: Heading { id: heading; type: Heading.Type.%1; text: "Title" }
}
)").arg(type).toUtf8()));
    QVERIFY(root);
    auto heading = root->property("heading").value<QObject *>();
    QCOMPARE(heading->property("font").value<QFont>().weight(), weight);
    QCOMPARE(heading->property("opacity").toDouble(), opacity);
    // The role must be the same in all rows: emphasis changes the look, not what assistive tools
    // are told.
    QCOMPARE(root->property("role").toInt(), int(QAccessible::Heading));
}

// The class is declared in a .cpp file, so the generated moc code has to be included after it.
QTEST_MAIN(tst_Action)
#include "tst_action.moc"
