// Icon and WheelHandler made in an engine whose QML imported QtQuick only: both
// find the engine's Units although no one registered the platform module's
// types, as the column view already does.

#include "qmlfixture.h"

#include <icon.h>
#include <units.h>
#include <wheelhandler_p.h>

#include <QImage>
#include <QQmlContext>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

using Torvane::Platform::Units;

namespace
{
const char *PlatformUri = "org.halvex.torvane.platform";

// The Units object the engine's QML sees.
QObject *unitsSeenByQml(QmlFixture &fixture)
{
    std::unique_ptr<QObject> probe(fixture.create(R"(
import QtQml
import org.halvex.torvane.platform
QtObject { property QtObject units: Units }
)"));
    return probe ? probe->property("units").value<QObject *>() : nullptr;
}
}

class tst_UnitsForEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void iconGetsEngineUnits();
    void wheelHandlerGetsEngineUnits();
};

void tst_UnitsForEngine::init()
{
    // What the scenarios are about: nothing has registered the module yet.
    QVERIFY(qmlTypeId(PlatformUri, 2, 0, "Units") < 0);
}

void tst_UnitsForEngine::iconGetsEngineUnits()
{
    QmlFixture fixture;
    std::unique_ptr<QObject> root(fixture.create("import QtQuick\nItem { width: 100; height: 100 }\n"));
    QVERIFY(root);
    QVERIFY(qmlTypeId(PlatformUri, 2, 0, "Units") < 0);

    auto icon = new Icon(qobject_cast<QQuickItem *>(root.get()));
    QQmlEngine::setContextForObject(icon, fixture.engine()->rootContext());
    auto iconStatus = static_cast<QQmlParserStatus *>(icon);
    iconStatus->classBegin();
    icon->setSize(QSizeF(40, 40));
    icon->setRoundToIconSize(true);
    iconStatus->componentComplete();
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    icon->setSource(image);
    std::unique_ptr<QQuickWindow> window(showInWindow(root.get()));
    QVERIFY(window);

    // Rounding to an icon size needs the units' icon sizes: 40 rounds to 32,
    // while without units the image would be fitted to the full 40.
    QTRY_COMPARE(icon->status(), Icon::Ready);
    QCOMPARE(icon->paintedWidth(), 32.0);
    QCOMPARE(icon->paintedHeight(), 32.0);

    Units *units = Units::forEngine(fixture.engine());
    QVERIFY(units);
    QCOMPARE(unitsSeenByQml(fixture), units);
}

void tst_UnitsForEngine::wheelHandlerGetsEngineUnits()
{
    QmlFixture fixture;
    std::unique_ptr<QObject> root(fixture.create(R"(
import QtQuick
Flickable { width: 200; height: 200; contentWidth: 200; contentHeight: 2000 }
)"));
    auto flickable = qobject_cast<QQuickItem *>(root.get());
    QVERIFY(flickable);
    QVERIFY(qmlTypeId(PlatformUri, 2, 0, "Units") < 0);

    auto handler = new WheelHandler(root.get());
    QQmlEngine::setContextForObject(handler, fixture.engine()->rootContext());
    auto handlerStatus = static_cast<QQmlParserStatus *>(handler);
    handlerStatus->classBegin();
    handler->setTarget(flickable);
    handlerStatus->componentComplete();

    Units *units = Units::forEngine(fixture.engine());
    QVERIFY(units);
    QCOMPARE(unitsSeenByQml(fixture), units);
    QVERIFY(units->longDuration() > 0);

    // Smooth scrolling animates over the units' long duration; without units
    // the duration is 0 and the view would jump at once.
    QVERIFY(handler->scrollDown(100));
    QCOMPARE(flickable->property("contentY").toReal(), 0.0);
    QTRY_COMPARE(flickable->property("contentY").toReal(), 100.0);

    // The handler follows the units it found.
    units->setLongDuration(0);
    QVERIFY(handler->scrollDown(100));
    QCOMPARE(flickable->property("contentY").toReal(), 200.0);
}

QTEST_MAIN(tst_UnitsForEngine)
#include "tst_unitsforengine.moc"
