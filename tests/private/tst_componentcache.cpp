#include "qmlfixture.h"

#include <componentcache_p.h>

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A part that follows the object it is given.
static const QByteArray partSource = R"(
import QtQml
QtObject {
    property QtObject target
    readonly property string seen: target ? target.objectName : ""
}
)";

// Makes parts through a maker that is gone before the parts are used, and
// keeps one in an object that only the script heap holds.
static const QByteArray hostSource = R"(
import QtQml
import org.halvex.torvane.private
QtObject {
    id: host
    objectName: "host"
    property url partUrl
    property QtObject part: null
    property var held: null
    property Component makerComponent: Component {
        QtObject {
            function make(parent, target) {
                const component = ComponentCache.component(host.partUrl);
                return component.createObject(parent, {target: target});
            }
        }
    }
    function makePart() {
        const maker = makerComponent.createObject(null);
        part = maker.make(host, host);
        maker.destroy();
    }
    function holdPart() {
        held = makerComponent.createObject(null);
        held.objectName = "held";
        held.make(held, held);
    }
}
)";

class ComponentCacheTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QUrl write(const QString &name, const QByteArray &source)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(source) != source.size()) {
            return {};
        }
        return QUrl::fromLocalFile(path);
    }

    // The engine's cache, as QML reaches it.
    static ComponentCache *cacheOf(QmlFixture &fixture)
    {
        std::unique_ptr<QObject> reader(fixture.create(
            "import QtQml\nimport org.halvex.torvane.private\nQtObject { property QtObject cache: ComponentCache }\n"));
        return reader ? qobject_cast<ComponentCache *>(reader->property("cache").value<QObject *>()) : nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
    }

    // One component per file and engine, held until the engine goes.
    void onePerFileAndEngine()
    {
        const QUrl part = write(QStringLiteral("Part.qml"), partSource);
        const QUrl other = write(QStringLiteral("Other.qml"), partSource);
        auto first = std::make_unique<QmlFixture>();
        QmlFixture second;
        ComponentCache *cache = cacheOf(*first);
        QVERIFY(cache);

        QPointer<QQmlComponent> component = cache->component(part);
        QVERIFY(component);
        QCOMPARE(component->status(), QQmlComponent::Ready);
        QCOMPARE(cache->component(part), component.data());
        QVERIFY(cache->component(other) != component.data());
        QVERIFY(cacheOf(second)->component(part) != component.data());

        first->engine()->collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(component);

        first.reset();
        QVERIFY(!component);
    }

    void brokenFile()
    {
        const QUrl broken = write(QStringLiteral("Broken.qml"), "import QtQml\nQtObject { property int x: }\n");
        QmlFixture fixture;
        QQmlComponent *component = cacheOf(fixture)->component(broken);
        QVERIFY(component);
        QCOMPARE(component->status(), QQmlComponent::Error);
        QVERIFY(!component->errorString().isEmpty());
        QCOMPARE(cacheOf(fixture)->component(broken), component);
    }

    // What a component makes does not depend on the object that asked for
    // it, and an engine that goes while only its heap holds a part tears it
    // down cleanly.
    void partsOutliveTheirMaker()
    {
        const QUrl part = write(QStringLiteral("Part.qml"), partSource);
        auto fixture = std::make_unique<QmlFixture>();
        std::unique_ptr<QObject> host(fixture->create(hostSource));
        QVERIFY(host);
        host->setProperty("partUrl", part);
        QVERIFY(QMetaObject::invokeMethod(host.get(), "makePart"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        auto *made = host->property("part").value<QObject *>();
        QVERIFY(made);
        QCOMPARE(made->property("seen").toString(), QStringLiteral("host"));
        host->setObjectName(QStringLiteral("renamed"));
        QCOMPARE(made->property("seen").toString(), QStringLiteral("renamed"));

        QVERIFY(QMetaObject::invokeMethod(host.get(), "holdPart"));
        // Only the engine's heap holds what holdPart made once the host is
        // gone; the engine collects it as it is destroyed.
        host.reset();
        fixture.reset();
    }
};

QTEST_MAIN(ComponentCacheTest)
#include "tst_componentcache.moc"
