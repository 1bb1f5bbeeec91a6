/*
 * Opens pages through a row's pushDialogLayer with the mobile setting off and checks the separate
 * window that results: its size and flags, how it closes and what it leaves behind. init() builds
 * a fresh engine, scene and main window for each test, and cleanup() takes them down again, so a
 * dialog left open by one test does not disturb the next. Two tests end by expecting a single
 * top-level window, the main one, which also proves that the dialog was deleted and not just
 * hidden.
 */
#include "qmlfixture.h"

#include <settings.h>

#include <QGuiApplication>
#include <QJSValue>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqml.h>

#include <memory>

using Torvane::Platform::Settings;

// On the desktop pushDialogLayer opens a modal window of its own, which goes
// with whatever the row made for it once it is closed.
class tst_DialogWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void opensAWindow_data();
    void opensAWindow();
    void callerItemComesBack();
    void brokenPageLeavesNoWindow();

private:
    QObject *row() const;
    QQuickWindow *dialogWindowOf(QObject *page) const;
    QVariant pushDialogLayer(const QVariant &page, const QVariantMap &windowProperties);

    // Declared so that the fixture, whose engine the scene runs in, is destroyed last; cleanup()
    // releases it last as well.
    std::unique_ptr<QmlFixture> m_fixture;
    std::unique_ptr<QObject> m_root;
    std::unique_ptr<QQuickWindow> m_window;
};

// callerPage sits under callerParent, outside the row, so that a test can check it returns to that
// parent after being shown in a dialog.
static const char *const s_scene = R"(
import QtQuick
import org.halvex.torvane

Item {
    property alias row: row
    property alias callerPage: callerPage
    property alias callerParent: callerParent
    property Component pageComponent: Page {
        title: "In a window"
    }

    PageRow {
        id: row
        anchors.fill: parent
    }
    Item {
        id: callerParent
        Page {
            id: callerPage
            title: "Caller's page"
        }
    }
}
)";

void tst_DialogWindow::init()
{
    m_fixture = std::make_unique<QmlFixture>();
    m_root.reset(m_fixture->create(s_scene));
    QVERIFY(m_root);
    // The lookup gives a negative id for an unregistered type, so it has to come after the scene's
    // import has loaded the module.
    const int settingsType = qmlTypeId("org.halvex.torvane.platform", 2, 0, "Settings");
    QVERIFY(settingsType >= 0);
    auto settings = m_fixture->engine()->singletonInstance<Settings *>(settingsType);
    QVERIFY(settings);
    // The singleton belongs to this test's engine. It must be set before any dialog is pushed,
    // since it decides whether a window is opened.
    settings->setIsMobile(false);
    m_window.reset(showInWindow(m_root.get(), 800, 600));
    QVERIFY(m_window);
}

void tst_DialogWindow::cleanup()
{
    // Whatever a failed test left open goes before the row.
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window != m_window.get()) {
            window->close();
        }
    }
    // Runs the event loop once, so that deletions deferred by the closed windows happen while the
    // row still exists.
    QTest::qWait(0);
    m_root.reset();
    m_window.reset();
    m_fixture.reset();
}

QObject *tst_DialogWindow::row() const
{
    return m_root->property("row").value<QObject *>();
}

// A page belongs to the scene of the window that shows it, so its window() identifies the dialog.
// The result is null for a non-item or an item in no window.
QQuickWindow *tst_DialogWindow::dialogWindowOf(QObject *page) const
{
    auto item = qobject_cast<QQuickItem *>(page);
    return item ? item->window() : nullptr;
}

// Calls the row's QML function, which takes its arguments as QVariants; the empty map fills the
// parameter between page and window properties. If the call fails, the result stays invalid and
// reads as a null object.
QVariant tst_DialogWindow::pushDialogLayer(const QVariant &page, const QVariantMap &windowProperties)
{
    QVariant result;
    QMetaObject::invokeMethod(row(), "pushDialogLayer", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, page),
                              Q_ARG(QVariant, QVariantMap()), Q_ARG(QVariant, windowProperties));
    return result;
}

void tst_DialogWindow::opensAWindow_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QVariantMap>("windowProperties");
    QTest::addColumn<QSize>("size");

    // The width comes from the map and the height, 540, is the default, as the row with an empty
    // map shows.
    QTest::newRow("component, width 400") << "component" << QVariantMap{{QStringLiteral("width"), 400}} << QSize(400, 540);
    QTest::newRow("component, defaults") << "component" << QVariantMap{} << QSize(900, 540);
    QTest::newRow("url, width 400") << "url" << QVariantMap{{QStringLiteral("width"), 400}} << QSize(400, 540);
    // Keys are tested for presence: a given height is kept, the width defaults.
    QTest::newRow("height given") << "component" << QVariantMap{{QStringLiteral("height"), 300}} << QSize(900, 300);
}

void tst_DialogWindow::opensAWindow()
{
    QFETCH(QString, kind);
    QFETCH(QVariantMap, windowProperties);
    QFETCH(QSize, size);

    const QVariant page = kind == QLatin1String("url")
        ? QVariant(QUrl::fromLocalFile(QStringLiteral(PAGEROW_FIXTURES "/UrlPage.qml")))
        : m_root->property("pageComponent");
    // Guarded pointers turn null when their objects are destroyed, which is how the end of the
    // test sees both the page and its window go.
    QPointer<QObject> shown = pushDialogLayer(page, windowProperties).value<QObject *>();
    QVERIFY(shown);
    QPointer<QQuickWindow> dialog = dialogWindowOf(shown);
    QVERIFY(dialog);
    QVERIFY(dialog != m_window.get());
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->size(), size);
    // The sizes in the table all lie above this minimum, the tightest being width 400 and height
    // 300, so no row is clamped.
    QCOMPARE(dialog->minimumSize(), QSize(360, 270));
    QCOMPARE(dialog->modality(), Qt::WindowModal);
    // Masking the window's flags lets the platform add others without failing the comparison.
    const Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    QCOMPARE(dialog->flags() & flags, flags);
    // The row lives on: its own pages are untouched.
    QCOMPARE(row()->property("depth").toInt(), 0);
    // A depth of 1 means no layer was pushed: the page went to the window instead.
    QCOMPARE(row()->property("layers").value<QObject *>()->property("depth").toInt(), 1);

    // Escape on the page closes the window, which goes with the page.
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto pageItem = qobject_cast<QQuickItem *>(shown);
    // Key events go to the item with active focus, so the page must have it before Escape is sent.
    pageItem->forceActiveFocus();
    QTRY_VERIFY(pageItem->hasActiveFocus());
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY(!dialog);
    QTRY_VERIFY(!shown);
    QCOMPARE(QGuiApplication::topLevelWindows().size(), 1);
}

void tst_DialogWindow::callerItemComesBack()
{
    auto caller = m_root->property("callerPage").value<QQuickItem *>();
    auto parent = m_root->property("callerParent").value<QQuickItem *>();
    QVERIFY(caller && parent);
    // The second round shows that closing leaves the caller's item fit to be shown again.
    for (int round = 0; round < 2; ++round) {
        QObject *shown = pushDialogLayer(QVariant::fromValue<QObject *>(caller), {}).value<QObject *>();
        QCOMPARE(shown, caller);
        QPointer<QQuickWindow> dialog = dialogWindowOf(caller);
        QVERIFY(dialog && dialog != m_window.get());
        // closeDialog() is a script function fixed on the item's wrapper.
        QJSValue wrapper = m_fixture->engine()->toScriptValue(caller);
        QJSValue closeDialog = wrapper.property(QStringLiteral("closeDialog"));
        QVERIFY(closeDialog.isCallable());
        QVERIFY(!closeDialog.callWithInstance(wrapper).isError());
        QTRY_VERIFY(!dialog);
        // The item has outlived the dialog that showed it and is back under its first parent.
        QCOMPARE(caller->parentItem(), parent);
    }
}

void tst_DialogWindow::brokenPageLeavesNoWindow()
{
    // Must be registered before the push that logs it. The test also fails if the warning never
    // comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Error while loading page: .*BrokenPage.qml")));
    const QVariant result = pushDialogLayer(QUrl::fromLocalFile(QStringLiteral(PAGEROW_FIXTURES "/BrokenPage.qml")), {});
    QVERIFY(!result.value<QObject *>());
    QTRY_COMPARE(QGuiApplication::topLevelWindows().size(), 1);
}

QTEST_MAIN(tst_DialogWindow)
#include "tst_dialogwindow.moc"
