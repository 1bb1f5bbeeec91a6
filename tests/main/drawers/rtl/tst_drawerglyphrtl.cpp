// The handle glyph of left and right drawers in a right-to-left application:
// the drawer picks its glyph by the edge as the user sees it, so a right-edge
// menu drawer shows the menu bars and a left-edge context drawer the dots.

#include <qmlfixture.h>

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace
{
// The loader of the glyph, inside the handle's decoration.
QObject *findGlyphLoader(QQuickItem *item, int depth = 0)
{
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        if (depth > 0 && child->inherits("QQuickLoader")) {
            return child;
        }
        if (QObject *inner = findGlyphLoader(child, depth + 1)) {
            return inner;
        }
    }
    return nullptr;
}
}

class DrawerGlyphRtlTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Before anything loads, as an application in a right-to-left language does.
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    }

    void glyph_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("edge");
        QTest::addColumn<bool>("customIcons");
        QTest::addColumn<QString>("glyph");

        // Icons of its own win whatever the edge.
        QTest::newRow("custom icons, left") << QByteArray("OverlayDrawer") << QByteArray("Qt.LeftEdge") << true << QStringLiteral("GenericDrawerIcon.qml");
        QTest::newRow("custom icons, right") << QByteArray("OverlayDrawer") << QByteArray("Qt.RightEdge") << true << QStringLiteral("GenericDrawerIcon.qml");
        // Without icons the mirrored edge decides: right is the leading side.
        QTest::newRow("menu drawer, right") << QByteArray("OverlayDrawer") << QByteArray("Qt.RightEdge") << false << QStringLiteral("MenuIcon.qml");
        QTest::newRow("menu drawer, left") << QByteArray("OverlayDrawer") << QByteArray("Qt.LeftEdge") << false << QString();
        QTest::newRow("context drawer, left") << QByteArray("ContextDrawer") << QByteArray("Qt.LeftEdge") << false << QStringLiteral("ContextIcon.qml");
        QTest::newRow("context drawer, right") << QByteArray("ContextDrawer") << QByteArray("Qt.RightEdge") << false << QStringLiteral("MenuIcon.qml");
    }

    void glyph()
    {
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, edge);
        QFETCH(bool, customIcons);
        QFETCH(QString, glyph);

        QVERIFY(Qt::RightToLeft == QGuiApplication::layoutDirection());
        const QByteArray icons = customIcons ? QByteArray() : QByteArray("handleClosedIcon.source: \"\"\nhandleOpenIcon.source: \"\"\n");
        QmlFixture qml;
        std::unique_ptr<QObject> root(qml.create("import QtQuick\nimport org.halvex.torvane\n"
                                                 "ApplicationWindow {\n"
                                                 "    width: 600\n"
                                                 "    height: 400\n"
                                                 "    property alias drawer: drawer\n"
                                                 "    " + type + " {\n"
                                                 "        id: drawer\n"
                                                 "        edge: " + edge + "\n"
                                                 // Shown whatever the drawer's own rules say about this window.
                                                 "        enabled: true\n"
                                                 "        handleVisible: true\n"
                                                 + icons +
                                                 "        contentItem: Item { implicitWidth: 200 }\n"
                                                 "    }\n"
                                                 "}\n"));
        QVERIFY(root);
        // The window is the root itself.
        QVERIFY(showInWindow(root.get(), 600, 400));
        QObject *drawer = root->property("drawer").value<QObject *>();
        QVERIFY(drawer);
        QCOMPARE(drawer->property("edge").toInt(), edge == "Qt.LeftEdge" ? int(Qt::LeftEdge) : int(Qt::RightEdge));

        for (const bool open : {false, true}) {
            const char *state = open ? "open" : "closed";
            drawer->setProperty("drawerOpen", open);
            QTRY_COMPARE(drawer->property("position").toReal(), open ? 1.0 : 0.0);
            auto handle = drawer->property("handle").value<QQuickItem *>();
            QVERIFY2(handle, state);
            QTRY_VERIFY2(findGlyphLoader(handle), state);
            QObject *loader = findGlyphLoader(handle);
            const QString source = loader->property("source").toUrl().toString();
            if (glyph.isEmpty()) {
                QVERIFY2(source.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(state), source)));
                QCOMPARE(loader->property("item").value<QObject *>(), nullptr);
                continue;
            }
            QVERIFY2(source.endsWith(QStringLiteral("templates/private/") + glyph), qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(state), source)));
            QTRY_VERIFY2(loader->property("item").value<QObject *>(), state);
            auto item = loader->property("item").value<QObject *>();
            QCOMPARE(item->property("drawer").value<QObject *>(), drawer);
            // The glyph follows the drawer it was given.
            if (item->metaObject()->indexOfProperty("position") >= 0) {
                QCOMPARE(item->property("position").toReal(), open ? 1.0 : 0.0);
            }
        }
    }
};

QTEST_MAIN(DrawerGlyphRtlTest)

#include "tst_drawerglyphrtl.moc"
