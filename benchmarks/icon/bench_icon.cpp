// 500 Icons against 500 Images of one picture (textures and first frame), the
// same for 20 different pictures (theme names against their files), and the
// polish cost of several property writes on many icons in one turn.

#include <icon.h>
#include <imagetexturescache_p.h>

#include <QDir>
#include <QFile>
#include <QIcon>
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

#include <algorithm>
#include <atomic>
#include <memory>

namespace
{
// The 500 cells make 25 columns by 20 rows, and the window is sized to hold them all. Keep
// ItemCount a multiple of Columns: the row count is an integer division, so a partly filled last
// row would fall outside the window.
constexpr int ItemCount = 500;
constexpr int Columns = 25;

// Atomic and file-wide because every CountingIcon adds to it. writesInOneTurn() sets it back to
// zero before each round of writes, so it holds the passes of one round.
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

// Each delegate shows source, a JavaScript expression of index and the root.
QByteArray grid(const QByteArray &delegate, const QByteArray &source = QByteArrayLiteral("parent.picture"))
{
    // A Repeater makes its delegates children of its own parent, so "parent" in a source
    // expression is the root Item, with its picture and files properties. Cells are 33 pixels
    // apart for 32-pixel items: index 26 lands at x 33, y 33. The bench import resolves only after
    // initTestCase() has registered CountingIcon.
    return "import QtQuick\n"
           "import org.halvex.torvane.platform\n"
           "import org.halvex.torvane.primitives\n"
           "import bench\n"
           "Item {\n"
           "    property url picture\n"
           "    property string files\n"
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
          "            source: "
        + source
        + "\n"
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
    void firstFrameRatio_data();
    void firstFrameRatio();

private:
    std::unique_ptr<QQuickWindow> showScene(QQmlEngine &engine, const QByteArray &delegate, QObject **root);
    // Mind the order: source comes before delegate, and both are QByteArrays, so swapped arguments
    // still compile. root is written only on success.
    std::unique_ptr<QQuickWindow> showScene(QQmlEngine &engine, const QByteArray &source, const QByteArray &delegate, QObject **root);
    // One scene shown until its first frame: milliseconds, and the textures used.
    qreal timeFirstFrame(QQmlEngine &engine, const QByteArray &source, const QByteArray &delegate, int *textures);

    // Holds the picture and the theme for the whole run; the directory is deleted with this
    // object.
    QTemporaryDir m_dir;
    QUrl m_picture;
    QUrl m_themeFiles;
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

    // An icon theme of 20 pictures, "bench-0" to "bench-19", and their files.
    const QString themeDir = m_dir.filePath(QStringLiteral("icons/benchtheme"));
    QVERIFY(QDir().mkpath(themeDir + QStringLiteral("/48x48/apps")));
    QFile index(themeDir + QStringLiteral("/index.theme"));
    QVERIFY(index.open(QIODevice::WriteOnly));
    // The theme lookup finds the pictures through this index: the Directories entry has to match
    // both the section name and the path created above.
    index.write("[Icon Theme]\nName=benchtheme\nDirectories=48x48/apps\n\n[48x48/apps]\nSize=48\nType=Fixed\n");
    index.close();
    for (int i = 0; i < 20; ++i) {
        QImage named(48, 48, QImage::Format_ARGB32_Premultiplied);
        // Hues run from 0 to 342 in steps of 18, inside the 0 to 359 range of fromHsv(), so no two
        // pictures are alike.
        named.fill(QColor::fromHsv(i * 18, 200, 220));
        QVERIFY(named.save(themeDir + QStringLiteral("/48x48/apps/bench-%1.png").arg(i)));
    }
    m_themeFiles = QUrl::fromLocalFile(themeDir + QStringLiteral("/48x48/apps/"));
    QIcon::setThemeSearchPaths({m_dir.filePath(QStringLiteral("icons"))});
    QIcon::setThemeName(QStringLiteral("benchtheme"));
}

std::unique_ptr<QQuickWindow> bench_Icon::showScene(QQmlEngine &engine, const QByteArray &delegate, QObject **root)
{
    return showScene(engine, QByteArrayLiteral("parent.picture"), delegate, root);
}

std::unique_ptr<QQuickWindow> bench_Icon::showScene(QQmlEngine &engine, const QByteArray &source, const QByteArray &delegate, QObject **root)
{
    QQmlComponent component(&engine);
    component.setData(grid(delegate, source), QUrl(QStringLiteral("qrc:/bench/Grid.qml")));
    // Initial properties are in place before the bindings are first evaluated, so no item starts
    // out with an empty picture or files path.
    auto item = qobject_cast<QQuickItem *>(component.createWithInitialProperties(
        {{QStringLiteral("picture"), m_picture}, {QStringLiteral("files"), m_themeFiles.toString()}}));
    if (!item) {
        qWarning() << component.errorString();
        return nullptr;
    }
    auto window = std::make_unique<QQuickWindow>();
    window->resize(Columns * 33, (ItemCount / Columns) * 33);
    // The parent item puts the grid in the scene; the QObject parent on the next line hands over
    // ownership, so the grid is deleted along with the window's content item.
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

// The time covers compiling the scene, creating the items, exposing the window and grabbing the
// first frame; the engine is made by the caller and stays outside it. Returns -1 if the scene, the
// window or the frame fails, and then leaves textures untouched.
qreal bench_Icon::timeFirstFrame(QQmlEngine &engine, const QByteArray &source, const QByteArray &delegate, int *textures)
{
    QElapsedTimer timer;
    timer.start();
    QObject *root = nullptr;
    std::unique_ptr<QQuickWindow> window = showScene(engine, source, delegate, &root);
    if (!window || !QTest::qWaitForWindowExposed(window.get())) {
        return -1;
    }

    // Textures in use after the first frame, gathered while the GUI thread
    // waits for the synchronisation of the second.
    QSet<const void *> seen;
    // With a threaded render loop the lambda below runs on the render thread, while the set is
    // read on this one.
    QMutex mutex;
    QQuickWindow *raw = window.get();
    const QList<QQuickItem *> items = qobject_cast<QQuickItem *>(root)->childItems();
    // The direct connection runs the lambda on the thread that emits the signal, where texture
    // providers may be queried; a queued call would arrive on the GUI thread, too late. It runs at
    // each synchronisation, and the set counts a texture shared by many Images once.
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
    const qreal elapsed = timer.nsecsElapsed() / 1e6;
    if (frame.isNull()) {
        return -1;
    }
    // Drawn only for the texture count; the elapsed time has already been read.
    window->grabWindow();
    // The lambda refers to seen and mutex, which are destroyed before the window, so it must not
    // outlive this point.
    disconnect(connection);
    if (delegate == "Icon") {
        *textures = ImageTexturesCache::instance()->textureCount(raw);
    } else {
        QMutexLocker lock(&mutex);
        // Providers that have no texture yet all add the same null entry, which is not a texture.
        seen.remove(nullptr);
        *textures = int(seen.size());
    }
    return elapsed;
}

void bench_Icon::firstFrame()
{
    QFETCH(QByteArray, delegate);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(TORVANE_QML_IMPORT_DIR));
    int textures = -1;

    QBENCHMARK {
        QVERIFY(timeFirstFrame(engine, QByteArrayLiteral("parent.picture"), delegate, &textures) >= 0);
    }
    qInfo("%d %s items of one picture: %d texture(s) after the first frame", ItemCount, delegate.constData(), textures);
}

void bench_Icon::writesInOneTurn()
{
    // Declared before the window, so it is destroyed after it and outlives the items it created.
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(TORVANE_QML_IMPORT_DIR));
    QObject *root = nullptr;
    std::unique_ptr<QQuickWindow> window = showScene(engine, "CountingIcon", &root);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Works off the polish passes left from creating the scene, so that they don't count towards
    // the first round.
    window->grabWindow();
    QList<Icon *> icons;
    for (QQuickItem *item : qobject_cast<QQuickItem *>(root)->childItems()) {
        // The root's children include the Repeater itself, which this cast filters out.
        if (auto icon = qobject_cast<Icon *>(item)) {
            icons.append(icon);
        }
    }
    QCOMPARE(icons.size(), ItemCount);

    // Flipped each round so that every write differs from the round before: red and the theme name
    // in one, blue and the picture file in the next.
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
    // One pass per icon gives 500; a pass for every write would give 2500. The count is that of
    // the last round.
    QCOMPARE(polishes, ItemCount);
}

void bench_Icon::firstFrameRatio_data()
{
    QTest::addColumn<QByteArray>("iconSource");
    QTest::addColumn<QByteArray>("imageSource");
    QTest::addColumn<int>("pictures");
    QTest::newRow("one picture") << QByteArray("parent.picture") << QByteArray("parent.picture") << 1;
    // Both columns pick the same picture for an index: 43 gives "bench-43 % 20", that is "bench-3"
    // for the Icon and the file bench-3.png for the Image.
    QTest::newRow("20 theme names") << QByteArray("\"bench-\" + (index % 20)") << QByteArray("parent.files + \"bench-\" + (index % 20) + \".png\"")
                                    << 20;
}

// Icons and Images timed alternately in one run, each in a fresh engine so that
// neither profits from the other's compiled QML; the median of the runs.
void bench_Icon::firstFrameRatio()
{
    QFETCH(QByteArray, iconSource);
    QFETCH(QByteArray, imageSource);
    QFETCH(int, pictures);

    // Odd, so that the element at Runs / 2, the fifth of nine sorted times, is the exact median.
    constexpr int Runs = 9;
    QList<qreal> iconTimes;
    QList<qreal> imageTimes;
    int iconTextures = -1;
    int imageTextures = -1;
    for (int run = 0; run < Runs; ++run) {
        for (bool icon : {true, false}) {
            QQmlEngine engine;
            engine.addImportPath(QStringLiteral(TORVANE_QML_IMPORT_DIR));
            const qreal ms = icon ? timeFirstFrame(engine, iconSource, "Icon", &iconTextures) : timeFirstFrame(engine, imageSource, "Image", &imageTextures);
            QVERIFY(ms >= 0);
            (icon ? iconTimes : imageTimes).append(ms);
        }
    }
    std::sort(iconTimes.begin(), iconTimes.end());
    std::sort(imageTimes.begin(), imageTimes.end());
    const qreal iconMs = iconTimes.at(Runs / 2);
    const qreal imageMs = imageTimes.at(Runs / 2);
    qInfo("%d items, %d picture(s), first frame, median of %d: Icon %.1f ms (%d textures), Image %.1f ms (%d textures), ratio %.2f", ItemCount,
          pictures, Runs, iconMs, iconTextures, imageMs, imageTextures, iconMs / imageMs);
    // Only the Icon side is checked: one texture per distinct picture, however many items show it.
    // The Image count is just reported. A mismatch returns here, before a result is recorded.
    QCOMPARE(iconTextures, pictures);
    // The recorded figure is a plain ratio, not a number of events: 1.5 means that the Icons took
    // half as long again as the Images.
    QTest::setBenchmarkResult(iconMs / imageMs, QTest::Events);
}

QTEST_MAIN(bench_Icon)
#include "bench_icon.moc"
