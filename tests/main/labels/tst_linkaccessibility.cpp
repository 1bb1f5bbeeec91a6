// The accessibility press of the link buttons, through the accessible
// interface an assistive tool would use.

#include <qmlfixture.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDesktopServices>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

// Loads each link button from QML, presses it through its accessible action interface and checks
// the click and the URL that follows. The recorder is registered as the handler for https, so a
// URL the button opens through QDesktopServices lands in its list instead of a browser. That list
// is shared by all rows and emptied before each one.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    void record(const QUrl &url)
    {
        urls.append(url);
    }
};

class LinkAccessibilityTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The handler is called by method name, so record has to stay a slot taking a QUrl. Only
        // https is caught, which is why the URLs in the rows are https or gain that scheme.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_recorder, "record");
    }

    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }

    void init()
    {
        m_recorder.urls.clear();
    }

    void pressAction_data()
    {
        QTest::addColumn<QByteArray>("declaration");
        QTest::addColumn<int>("clicks");
        // An empty value means that the press must open nothing.
        QTest::addColumn<QString>("opened");

        QTest::newRow("LinkButton") << QByteArray("LinkButton { text: \"Link\" }") << 1 << QString();
        QTest::newRow("UrlButton") << QByteArray("UrlButton { url: \"https://example.org/a11y\" }") << 1
                                   << QStringLiteral("https://example.org/a11y");
        QTest::newRow("UrlButton scheme-less") << QByteArray("UrlButton { url: \"example.org\" }") << 1
                                               << QStringLiteral("https://example.org");
    }

    void pressAction()
    {
        QFETCH(QByteArray, declaration);
        QFETCH(int, clicks);
        QFETCH(QString, opened);

        QmlFixture qml;
        // Chopping the closing brace lets one more property be added before the object is closed
        // again: LinkButton { text: "Link" } ends in ; property int accessibleRole:
        // Accessible.role }. The attached role can then be read from C++.
        std::unique_ptr<QObject> root(qml.create("import QtQuick\nimport org.halvex.torvane\n" + declaration.chopped(1)
                                                 + "; property int accessibleRole: Accessible.role }\n"));
        QVERIFY(root);
        auto item = qobject_cast<QQuickItem *>(root.get());
        std::unique_ptr<QQuickWindow> window(showInWindow(item, 300, 100));
        QVERIFY(window);

        QSignalSpy clicked(root.get(), SIGNAL(clicked(QVariant)));
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item);
        QVERIFY(accessible);
        // Qt 6.4's Label reports the static-text role to the interface whatever
        // the attached role says; the attached role is what the button sets.
        QCOMPARE(root->property("accessibleRole").toInt(), int(QAccessible::Button));
        QAccessibleActionInterface *actions = accessible->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());

        QCOMPARE(clicked.count(), clicks);
        // Reading entry 0 relies on the count check above, as every row expects one click.
        const QJSValue mouse = clicked.at(0).at(0).value<QJSValue>();
        QCOMPARE(mouse.property(QStringLiteral("button")).toInt(), int(Qt::LeftButton));
        if (opened.isEmpty()) {
            QVERIFY(m_recorder.urls.isEmpty());
        } else {
            QCOMPARE(m_recorder.urls, QList<QUrl>{QUrl(opened)});
        }
        // The window is destroyed before root, which owns the item, so the item leaves the
        // window's item tree first.
        item->setParentItem(nullptr);
    }

private:
    UrlRecorder m_recorder;
};

QTEST_MAIN(LinkAccessibilityTest)

#include "tst_linkaccessibility.moc"
