/*
 * Tests a helper that takes alternate shortcuts from a QAction and a theme name from a QIcon,
 * first with direct C++ calls over data rows, then from QML. initTestCase has to succeed first: it
 * writes an icon file and a small icon theme into a temporary directory, and the icon rows and the
 * QML test depend on both. The QML test binds a Window to an action made in C++, checks the values
 * it reads, and then sends key presses to see which of them activate the Shortcut.
 */
#include "qmlfixture.h"

#include <actionhelper_p.h>

#include <QAction>
#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class ActionHelperTest : public QObject
{
    Q_OBJECT

private:
    // Deleted along with the test object, so the icon and theme files stay on disk while the tests
    // run.
    QTemporaryDir m_dir;
    QString m_iconFile;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_iconFile = m_dir.filePath(QStringLiteral("icon.png"));
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(m_iconFile));

        // A small icon theme of our own, so that theme icons resolve.
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("icons/testtheme/16x16/actions")));
        QFile index(m_dir.filePath(QStringLiteral("icons/testtheme/index.theme")));
        QVERIFY(index.open(QIODevice::WriteOnly));
        // Icon lookup follows the directories listed in this index, so the entry has to match the
        // path created above and the place where the image is saved below.
        index.write("[Icon Theme]\nName=testtheme\nDirectories=16x16/actions\n\n[16x16/actions]\nSize=16\nType=Fixed\n");
        // Closing flushes the buffered index to disk before the theme is looked up.
        index.close();
        QVERIFY(image.save(m_dir.filePath(QStringLiteral("icons/testtheme/16x16/actions/document-save.png"))));
        QIcon::setThemeSearchPaths({m_dir.filePath(QStringLiteral("icons"))});
        QIcon::setThemeName(QStringLiteral("testtheme"));
        // If the theme did not resolve, fromTheme() would give a null icon and the name checks
        // would fail for a reason unrelated to the helper. A failure here keeps the tests from
        // running at all.
        QVERIFY(QIcon::hasThemeIcon(QStringLiteral("document-save")));
    }

    void alternateShortcuts_data()
    {
        QTest::addColumn<QList<QKeySequence>>("shortcuts");
        QTest::addColumn<QList<QKeySequence>>("alternates");
        const QKeySequence save(QStringLiteral("Ctrl+S"));
        const QKeySequence saveAs(QStringLiteral("Ctrl+Shift+S"));
        const QKeySequence f2(Qt::Key_F2);
        QTest::newRow("three") << QList<QKeySequence>{save, saveAs, f2} << QList<QKeySequence>{saveAs, f2};
        // The primary shortcut is chosen by position, not by key: with Ctrl+Shift+S first, Ctrl+S
        // becomes the alternate.
        QTest::newRow("two") << QList<QKeySequence>{saveAs, save} << QList<QKeySequence>{save};
        QTest::newRow("one") << QList<QKeySequence>{save} << QList<QKeySequence>();
        QTest::newRow("none") << QList<QKeySequence>() << QList<QKeySequence>();
    }

    void alternateShortcuts()
    {
        QFETCH(QList<QKeySequence>, shortcuts);
        QFETCH(QList<QKeySequence>, alternates);
        QAction action;
        action.setShortcuts(shortcuts);
        ActionHelper helper;
        QCOMPARE(helper.alternateShortcuts(&action), alternates);
    }

    void nullAction()
    {
        ActionHelper helper;
        QVERIFY(helper.alternateShortcuts(nullptr).isEmpty());
    }

    void iconName_data()
    {
        QTest::addColumn<QIcon>("icon");
        QTest::addColumn<QString>("name");
        // QtTest runs initTestCase before it asks for this data, so the theme is already set when
        // the icon is made.
        QTest::newRow("theme icon") << QIcon::fromTheme(QStringLiteral("document-save")) << QStringLiteral("document-save");
        // An icon loaded from a path has no theme name, so an empty string is expected although
        // the icon itself is valid.
        QTest::newRow("file icon") << QIcon(m_iconFile) << QString();
        QTest::newRow("null icon") << QIcon() << QString();
    }

    void iconName()
    {
        QFETCH(QIcon, icon);
        QFETCH(QString, name);
        ActionHelper helper;
        QCOMPARE(helper.iconName(icon), name);
    }

    // From QML: the singleton reads a platform action, and its list goes
    // straight into a Shortcut, whose alternate keys then trigger it.
    void fromQml()
    {
        QmlFixture fixture;
        QAction action;
        action.setShortcuts({QKeySequence(QStringLiteral("Ctrl+S")), QKeySequence(QStringLiteral("Ctrl+Shift+S")), QKeySequence(Qt::Key_F2)});
        action.setIcon(QIcon::fromTheme(QStringLiteral("document-save")));

        QQmlComponent component(fixture.engine());
        component.setData(R"(
import QtQuick
import org.halvex.torvane.private
Window {
    required property QtObject action
    property int activations: 0
    readonly property string iconName: ActionHelper.iconName(action.icon)
    readonly property int alternates: ActionHelper.alternateShortcuts(action).length
    width: 100; height: 100
    Shortcut {
        objectName: "shortcut"
        sequences: ActionHelper.alternateShortcuts(action)
        onActivated: activations++
    }
})", QUrl(QStringLiteral("qrc:/test/Action.qml")));
        // The required property has to be supplied during creation; setting it afterwards would be
        // too late and creation would fail. The action is declared before root, so it outlives the
        // window that refers to it.
        std::unique_ptr<QObject> root(component.createWithInitialProperties({{QStringLiteral("action"), QVariant::fromValue(&action)}}));
        QVERIFY2(root, qPrintable(component.errorString()));
        QCOMPARE(root->property("iconName").toString(), QStringLiteral("document-save"));
        // Three shortcuts less the primary one leave two.
        QCOMPARE(root->property("alternates").toInt(), 2);

        QObject *shortcut = root->findChild<QObject *>(QStringLiteral("shortcut"));
        const QVariantList sequences = shortcut->property("sequences").toList();
        QCOMPARE(sequences.size(), 2);
        // The entries are parsed back into key sequences, so the comparison is about keys and not
        // about how they are spelled.
        QCOMPARE(QKeySequence(sequences.at(0).toString()), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
        QCOMPARE(QKeySequence(sequences.at(1).toString()), QKeySequence(Qt::Key_F2));

        auto window = qobject_cast<QQuickWindow *>(root.get());
        window->show();
        window->requestActivate();
        // A Shortcut reacts within its window by default, so the window must be active before keys
        // are sent to it.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_F2);
        // The count is cumulative: F2 brings it to 1, Ctrl+Shift+S to 2.
        QTRY_COMPARE(root->property("activations").toInt(), 1);
        QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_COMPARE(root->property("activations").toInt(), 2);
        // The first shortcut is the action's own, not an alternate.
        QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
        // There is no change to poll for here, so a fixed wait gives an unwanted activation time
        // to show up before the count is compared.
        QTest::qWait(50);
        QCOMPARE(root->property("activations").toInt(), 2);
    }
};

QTEST_MAIN(ActionHelperTest)
#include "tst_actionhelper.moc"
