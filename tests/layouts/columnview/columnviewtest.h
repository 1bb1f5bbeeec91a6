/*
 * Builds a ColumnView from a QML string and lets a test wait until its layout and slides have come
 * to rest. A test calls load() first and goes on only if it returns true, because it sets the
 * root, the view and the window that the other methods read without checking. After each change or
 * gesture, settle() or settleAll() runs the event loop until positions can be compared. The
 * waiting helpers report failure as a bool, so the test wraps them in QVERIFY to stop at its own
 * line.
 */
#pragma once

// Helpers shared by the column view tests: a view made from inline QML and
// shown in a window, so that polish, layout and input run for real.

#include <columnview.h>
#include <qmlfixture.h>

#include <QPropertyAnimation>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include <functional>
#include <memory>

// QTRY_VERIFY_WITH_TIMEOUT for functions returning bool.
#ifndef QTRY_VERIFY_WITH_TIMEOUT_RETURN
#define QTRY_VERIFY_WITH_TIMEOUT_RETURN(expr, timeout)                                                                                                         \
    do {                                                                                                                                                       \
        if (!ViewHarness::tryVerify([&]() { return bool(expr); }, timeout)) {                                                                                \
            qWarning("timed out waiting for %s", #expr);                                                                                                       \
            return false;                                                                                                                                      \
        }                                                                                                                                                      \
    } while (false)
#endif


// Owns the root object and the window. Copying is deleted because two copies would delete the same
// root.
class ViewHarness
{
public:
    ViewHarness() = default;
    ViewHarness(const ViewHarness &) = delete;
    ViewHarness &operator=(const ViewHarness &) = delete;

    ~ViewHarness()
    {
        // The root goes first, while the window and the fixture that created it still exist. After
        // a failed load() it may be null, which delete accepts.
        delete m_root;
        m_window.reset();
    }

    // Creates source (a ColumnView, or an item holding one with objectName
    // "view") in a shown window and waits for its first layout.
    bool load(const QByteArray &source, int width = 800, int height = 400)
    {
        // Stored before any check, so the destructor also frees a root that turns out to hold no
        // view. Call load() once per harness, since only the root held last is deleted.
        m_root = m_qml.create(source);
        if (!m_root) {
            return false;
        }
        m_view = qobject_cast<ColumnView *>(m_root);
        if (!m_view) {
            m_view = m_root->findChild<ColumnView *>(QStringLiteral("view"));
        }
        if (!m_view) {
            qWarning("no ColumnView in the test source");
            return false;
        }
        m_window.reset(showInWindow(m_root, width, height));
        if (!m_window) {
            return false;
        }
        return settle();
    }

    // Waits until no layout pass is pending.
    bool settle()
    {
        return QQuickTest::qWaitForPolish(m_view);
    }

    // Waits until no slide runs and no layout pass is pending.
    bool settleAll()
    {
        // A pending layout pass may still start a slide, so it has to finish before the
        // animation's state means anything. The second settle() covers layout requested while the
        // slide ran.
        if (!settle()) {
            return false;
        }
        QTRY_VERIFY_WITH_TIMEOUT_RETURN(slide()->state() != QAbstractAnimation::Running, 5000);
        return settle();
    }

    // QTRY that returns a bool for helpers.
    static bool tryVerify(const std::function<bool()> &condition, int timeout = 5000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!condition()) {
            // The condition is tested before the clock, so one that already holds returns without
            // waiting, and one that turns true during the last wait still passes.
            if (timer.elapsed() > timeout) {
                return false;
            }
            QTest::qWait(10);
        }
        return true;
    }

    QPropertyAnimation *slide() const
    {
        // Finds the animation by type among the content item's descendants. settleAll() reads its
        // state directly, so it must exist by then.
        return m_view->contentItem()->findChild<QPropertyAnimation *>();
    }

    QVariant evaluate(const QString &expression, QObject *scope = nullptr)
    {
        // Names resolve against the view unless another scope is given, so a property declared on
        // it can be read by its bare name. An error only prints a warning, and the caller's
        // comparison has to catch the bad result.
        QQmlExpression expr(qmlContext(m_root), scope ? scope : m_view, expression);
        const QVariant result = expr.evaluate();
        if (expr.hasError()) {
            qWarning("%s", qPrintable(expr.error().toString()));
        }
        return result;
    }

    QQuickItem *column(int index) const
    {
        const QQmlListReference list(m_view, "contentChildren");
        return qobject_cast<QQuickItem *>(list.at(index));
    }

    QQuickItem *named(const QString &name) const
    {
        // Searches below the root only: the root's own objectName is not matched. Gives null when
        // no item has the name.
        return m_root->findChild<QQuickItem *>(name);
    }

    static ColumnViewAttached *attached(QObject *object)
    {
        return ColumnView::attachedFor(object, true);
    }

    QQmlEngine *engine() const
    {
        return m_qml.engine();
    }

    QmlFixture &fixture()
    {
        return m_qml;
    }

    ColumnView *view() const
    {
        return m_view;
    }

    QObject *root() const
    {
        return m_root;
    }

    QQuickWindow *window() const
    {
        return m_window.get();
    }

private:
    QmlFixture m_qml;
    QObject *m_root = nullptr;
    ColumnView *m_view = nullptr;
    std::unique_ptr<QQuickWindow> m_window;
};
