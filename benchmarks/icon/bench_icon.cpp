// 500 Icons against 500 Images of one picture (textures and first frame),
// and the polish cost of several property writes on many icons in one turn.

#include <icon.h>
#include <imagetexturescache.h>

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QMutex>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGTextureProvider>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <memory>

namespace
{
constexpr int ItemCount = 500;
constexpr int Columns = 25;

std::atomic<int> s_polishes{0};

// An Icon that counts its polish passes.
class CountingIcon : public Icon
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CountingIcon)

public:
    using Icon::Icon;

protected:
    void updatePolish() override
    {
        ++s_polishes;
        Icon::updatePolish();
    }
};

QByteArray grid(const QByteArray &delegate)
{
    return "import QtQuick\n"
           "import org.halvex.torvane.platform\n"
           "import org.halvex.torvane.primitives\n"
           "import bench\n"
           "Item {\n"
           "    property url picture\n"
           "    Repeater {\n"
           "        model: "
        + QByteArray::number(ItemCount)
        + "\n"
          "        delegate: "
        + delegate
        + " {\n"
          "            required property int index\n"
          "            x: (index % "
        + QByteArray::number(Columns)
        + ") * 33\n"
          "            y: Math.floor(index / "
        + QByteArray::number(Columns)
        + ") * 33\n"
          "            width: 32; height: 32\n"
          "            source: parent.picture\n"
          "        }\n"
          "    }\n"
          "}\n";
}
}

class bench_Icon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void firstFrame_data();
    void firstFrame();
    void writesInOneTurn();

private:
    std::unique_ptr<QQuickWindow> showScene(QQmlEngine &engine, const QByteArray &delegate, QObject **root);

    QTemporaryDir m_dir;
    QUrl m_picture;
};

void bench_Icon::initTestCase()
{
    qmlRegisterType<CountingIcon>("bench", 1, 0, "CountingIcon");
    QVERIFY(m_dir.isValid());
    QImage picture(48, 48, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(30, 120, 200));
    const QString path = m_dir.filePath(QStringLiteral("picture.png"));
    QVERIFY(picture.save(path));
    m_picture = QUrl::fromLocalFile(path);
}

std::unique_ptr<QQuickWindow> bench_Icon::showScene(QQmlEngine &engine, const QByteArray &delegate, QObject **root)
{
    QQmlComponent component(&engine);
    component.setData(grid(delegate), QUrl(QStringLiteral("qrc:/bench/Grid.qml")));
    auto item = qobject_cast<QQuickItem *>(component.createWithInitialProperties({{QStringLiteral("picture"), m_picture}}));
    if (!item) {
        qWarning() << component.errorString();
        return nullptr;
    }
    auto window = std::make_unique<QQuickWindow>();
    window->resize(Columns * 33, (ItemCount / Columns) * 33);
    item->setParentItem(window->contentItem());
    item->setParent(window->contentItem());
    window->show();
    *root = item;
    return window;
}

void bench_Icon::firstFrame_data()
{
    QTest::addColumn<QByteArray>("delegate");
    QTest::newRow("Icon") << QByteArray("Icon");
    QTest::newRow("Image") << QByteArray("Image");
}

void bench_Icon::firstFrame()
{
    QFETCH(QByteArray, delegate);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(TORVANE_QML_IMPORT_DIR));
    int textures = -1;

    QBENCHMARK {
        QObject *root = nullptr;
        std::unique_ptr<QQuickWindow> window = showScene(engine, delegate, &root);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        // Textures in use after the first frame, gathered while the GUI thread
        // waits for the synchronisation of the second.
        QSet<const void *> seen;
        QMutex mutex;
        QQuickWindow *raw = window.get();
        const QList<QQuickItem *> items = qobject_cast<QQuickItem *>(root)->childItems();
        auto connection = connect(raw, &QQuickWindow::afterSynchronizing, raw, [&]() {
            QMutexLocker lock(&mutex);
            for (QQuickItem *item : items) {
                if (item->isTextureProvider() && !qobject_cast<Icon *>(item)) {
                    if (QSGTextureProvider *provider = item->textureProvider()) {
                        seen.insert(provider->texture());
                    }
                }
            }
        }, Qt::DirectConnection);
        const QImage frame = window->grabWindow();
        QVERIFY(!frame.isNull());
        window->grabWindow();
        disconnect(connection);
        if (delegate == "Icon") {
            textures = ImageTexturesCache::instance()->textureCount(raw);
        } else {
            QMutexLocker lock(&mutex);
            seen.remove(nullptr);
            textures = int(seen.size());
        }
    }
    qInfo("%d %s items of one picture: %d texture(s) after the first frame", ItemCount, delegate.constData(), textures);
}

void bench_Icon::writesInOneTurn()
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(TORVANE_QML_IMPORT_DIR));
    QObject *root = nullptr;
    std::unique_ptr<QQuickWindow> window = showScene(engine, "CountingIcon", &root);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->grabWindow();
    QList<Icon *> icons;
    for (QQuickItem *item : qobject_cast<QQuickItem *>(root)->childItems()) {
        if (auto icon = qobject_cast<Icon *>(item)) {
            icons.append(icon);
        }
    }
    QCOMPARE(icons.size(), ItemCount);

    bool flip = false;
    int polishes = 0;
    QBENCHMARK {
        flip = !flip;
        s_polishes = 0;
        // Five writes on every icon in one turn of the event loop ...
        for (Icon *icon : icons) {
            icon->setColor(flip ? QColor(200, 40, 40) : QColor(40, 40, 200));
            icon->setIsMask(flip);
            icon->setSelected(flip);
            icon->setActive(flip);
            icon->setSource(flip ? QVariant(QStringLiteral("image-png")) : QVariant(m_picture));
        }
        // ... resolve once per icon in the next frame.
        window->grabWindow();
        polishes = s_polishes;
    }
    qInfo("5 writes on each of %d icons in one turn: %d polish passes", ItemCount, polishes);
    QCOMPARE(polishes, ItemCount);
}

QTEST_MAIN(bench_Icon)
#include "bench_icon.moc"
