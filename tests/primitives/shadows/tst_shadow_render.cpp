// Frames grabbed from a real OpenGL window (Xvfb, Mesa) compared pixel by
// pixel with the reference evaluation of the distance functions.

#include "shadowreference.h"
#include "shadowtestsupport.h"

#include <shadowedrectangle.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSGTextureProvider>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Draws shadowed rectangles in a real window and checks each grabbed frame against one computed
// from the same description. A ShadowShape feeds both sides: its qml() text goes to show(), and
// the shape itself goes to ShadowReference::compare(), which gives an empty string on a match and
// otherwise the text of the failure. Each test function, and each data row, gets a new ShadowScene
// from init(), and cleanup() fails it if the scene collected a warning. Tests must call show()
// before grab(). The macro below lets a ShadowShape travel through a data table column and QFETCH.
Q_DECLARE_METATYPE(ShadowShape)

namespace
{
constexpr int windowWidth = 320;
constexpr int windowHeight = 240;
// Away from edges the frame must match to rounding; at anti-aliased edges the
// rasteriser's derivatives differ a little from the reference's.
constexpr int tolerance = 3;
constexpr int edgeTolerance = 8;

// Sets only the rectangle and fill. The other fields keep the defaults of ShadowShape, so a case
// names just what it varies.
ShadowShape rectangle(const QRectF &rect, const QColor &color)
{
    ShadowShape shape;
    shape.rect = rect;
    shape.color = color;
    return shape;
}
}

class TestShadowRender : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest finds these slots by name. initTestCase() runs once, init() and cleanup() run around
    // every test function and data row, and the _data suffix ties the table to matchesReference().
    void initTestCase();
    void init();
    void cleanup();
    void matchesReference_data();
    void matchesReference();
    void bothVariantsInOneWindow();
    void followsChanges();
    void emptySizeDrawsNothing();
    void atlasTextureSampledFromItsSubRect();

private:
    // Shows the items in a white OpenGL window; returns the root item.
    QQuickItem *show(const QByteArray &items);
    QImage grab();

    // Lives as long as the test object, so the image files written here stay readable for every
    // row. The directory is removed with it.
    QTemporaryDir m_dir;
    // Kept as bytes because the QML text it is inserted into is built as a QByteArray.
    QByteArray m_imageUrl;
    // The in-memory copy of the image behind m_imageUrl, so the reference samples the same picture
    // the item loads.
    QImage m_texture;
    std::unique_ptr<ShadowScene> m_scene;
};

void TestShadowRender::initTestCase()
{
    // 16 x 16: small enough to land in the scene graph's texture atlas.
    m_texture = ShadowReference::quadrantTexture(8);
    const QString file = m_dir.filePath(QStringLiteral("quadrants.png"));
    // If this fails, QTest runs none of the test functions, so no row ever loads a missing file.
    QVERIFY(m_texture.save(file));
    m_imageUrl = QUrl::fromLocalFile(file).toEncoded();
}

void TestShadowRender::init()
{
    m_scene = std::make_unique<ShadowScene>();
}

void TestShadowRender::cleanup()
{
    // The warning has to be fetched while the scene still exists. It is checked only after the
    // reset, because a failing QVERIFY2 returns at once and would leave the old scene alive.
    const QString warning = m_scene->finish();
    m_scene.reset();
    QVERIFY2(warning.isEmpty(), qPrintable(warning));
}

QQuickItem *TestShadowRender::show(const QByteArray &items)
{
    return m_scene->show(items, QSize(windowWidth, windowHeight), QSGRendererInterface::OpenGL);
}

QImage TestShadowRender::grab()
{
    return m_scene->grab();
}

void TestShadowRender::matchesReference_data()
{
    QTest::addColumn<ShadowShape>("shape");

    // Spans x 60 to 260 and y 50 to 170, which leaves at least 50 pixels of window on each side.
    // Whatever is drawn outside the item is therefore in the frame too.
    const QRectF wide(60, 50, 200, 120);
    const QColor blue(51, 102, 204);

    QTest::newRow("sharp corners") << rectangle(wide, blue);
    {
        ShadowShape s = rectangle(wide, blue);
        s.radius = 24;
        QTest::newRow("corner radius") << s;
    }
    {
        ShadowShape s = rectangle(QRectF(100, 60, 120, 120), QColor(200, 40, 90));
        // Half of the 120 pixel side, so the four corner arcs meet and no straight edge is left.
        s.radius = 60;
        QTest::newRow("circle") << s;
    }
    {
        ShadowShape s = rectangle(wide, blue);
        s.radius = 30;
        // An explicit 0 beside a general radius of 30. topRight is not assigned, so the row mixes
        // corners with and without a value of their own.
        s.topLeft = 0;
        s.bottomRight = 50;
        s.bottomLeft = 10;
        QTest::newRow("per-corner radii") << s;
    }
    {
        ShadowShape s = rectangle(wide, blue);
        // Far above 120 / 2 = 60, the largest radius at which two corners fit on the shorter side.
        s.radius = 500;
        QTest::newRow("radius clamped to round ends") << s;
    }
    {
        ShadowShape s = rectangle(wide, QColor(136, 204, 68));
        s.radius = 20;
        s.borderWidth = 8;
        s.borderColor = QColor(32, 32, 32);
        QTest::newRow("border") << s;
    }
    {
        // Over the white window half alpha gives red 0.8 * 0.5 + 0.5 = 0.9 and green and blue
        // 0.55, so wrong premultiplication shows as a plain colour error.
        ShadowShape s = rectangle(wide, QColor::fromRgbF(0.8f, 0.1f, 0.1f, 0.5f));
        s.radius = 16;
        QTest::newRow("translucent fill") << s;
    }
    {
        ShadowShape s = rectangle(wide, QColor(20, 120, 60));
        s.radius = 16;
        s.borderWidth = 6;
        s.borderColor = QColor::fromRgbF(0, 0, 0.5f, 0.7f);
        // Two sources of transparency meet here: the border's own alpha of 0.7 and the opacity of
        // the whole item. The fill is opaque by itself.
        s.opacity = 0.5;
        QTest::newRow("item opacity with translucent border") << s;
    }
    {
        ShadowShape s = rectangle(wide, QColor(240, 240, 250));
        s.radius = 12;
        s.shadowSize = 16;
        s.shadowColor = QColor::fromRgbF(0, 0, 0, 0.6f);
        QTest::newRow("shadow") << s;
    }
    {
        ShadowShape s = rectangle(QRectF(70, 40, 170, 130), QColor(250, 220, 120));
        s.radius = 20;
        s.shadowSize = 12;
        s.shadowOffset = QPointF(10, 14);
        s.shadowColor = QColor(90, 0, 0);
        s.borderWidth = 4;
        s.borderColor = QColor(100, 60, 0);
        QTest::newRow("shadow offset and border") << s;
    }
    {
        ShadowShape s = rectangle(wide, QColor::fromRgbF(0.2f, 0.4f, 1.0f, 0.4f));
        s.radius = 30;
        s.shadowSize = 14;
        s.shadowOffset = QPointF(-6, 4);
        QTest::newRow("shadow under translucent fill") << s;
    }
    {
        // Taller than wide, unlike the other rows, so a mix-up of width and height in the aspect
        // handling shows up.
        ShadowShape s = rectangle(QRectF(110, 30, 90, 170), QColor(60, 60, 60));
        s.radius = 10;
        s.topRight = 40;
        s.shadowSize = 10;
        s.shadowOffset = QPointF(8, 0);
        s.shadowColor = QColor(0, 0, 200);
        QTest::newRow("portrait, sharp corners with shadow") << s;
    }
    {
        ShadowShape s = rectangle(wide, blue);
        // The negative values reach the item and the reference unchanged. The row passes only if
        // both treat them alike.
        s.shadowSize = -10;
        s.borderWidth = -4;
        s.radius = -8;
        s.topRight = -20;
        QTest::newRow("negative values clamped") << s;
    }
    {
        ShadowShape s = rectangle(wide, QColor(250, 160, 30));
        s.radius = 20;
        s.borderWidth = 5;
        s.shadowSize = 20;
        s.shadowOffset = QPointF(5, 5);
        s.lowPower = true;
        QTest::newRow("low power: nothing outside the item") << s;
    }
    {
        ShadowShape s = rectangle(wide, QColor::fromRgbF(0.9f, 0.1f, 0.9f, 0.5f));
        s.radius = 40;
        s.topLeft = 5;
        s.opacity = 0.8;
        s.lowPower = true;
        QTest::newRow("low power translucent") << s;
    }
    {
        ShadowShape s = rectangle(wide, Qt::yellow);
        s.kind = ShadowShape::TextureFromImage;
        // Must stay the same picture that initTestCase() writes to disk, since the item loads the
        // file while the reference samples this copy.
        s.texture = ShadowReference::quadrantTexture(8);
        s.radius = 20;
        QTest::newRow("image texture: transparent parts show the colour") << s;
    }
    {
        ShadowShape s = rectangle(QRectF(70, 40, 170, 130), QColor(255, 255, 255));
        s.kind = ShadowShape::TextureFromImage;
        s.texture = ShadowReference::quadrantTexture(8);
        s.radius = 16;
        s.borderWidth = 6;
        s.borderColor = QColor(40, 40, 40);
        s.shadowSize = 10;
        s.shadowOffset = QPointF(0, 6);
        QTest::newRow("image texture with border and shadow") << s;
    }
    {
        ShadowShape s = rectangle(wide, QColor(255, 255, 0, 128));
        s.kind = ShadowShape::TextureFromLayer;
        s.texture = ShadowReference::quadrantTexture(20);
        s.radius = 30;
        s.shadowSize = 8;
        QTest::newRow("layer texture") << s;
    }
}

void TestShadowRender::matchesReference()
{
    QFETCH(ShadowShape, shape);

    // The URL is passed for every row, including those without an image.
    QVERIFY(show(shape.qml(m_imageUrl)));
    const QImage frame = grab();
    QVERIFY(!frame.isNull());
    const QString result = ShadowReference::compare(frame, {shape}, Qt::white, tolerance, edgeTolerance);
    // Saved before the check below, because a failing QVERIFY2 leaves the function.
    if (!result.isEmpty()) {
        frame.save(QStringLiteral("%1/frame.png").arg(m_dir.path()));
    }
    QVERIFY2(result.isEmpty(), qPrintable(result));
}

void TestShadowRender::bothVariantsInOneWindow()
{
    // Each variant needs its own shader although the materials are of the
    // same classes; batching must not mix them up either.
    QList<ShadowShape> shapes;
    for (int i = 0; i < 4; ++i) {
        // A grid of two columns and two rows with gaps of 30 pixels. For i = 3 the item starts at
        // (170, 130) and ends at (290, 210), inside the window.
        ShadowShape s = rectangle(QRectF(20 + 150 * (i % 2), 20 + 110 * (i / 2), 120, 80), QColor(80 + 40 * i, 120, 200));
        s.radius = 12;
        s.shadowSize = 10;
        s.shadowOffset = QPointF(0, 4);
        // The border depends on the row and low power on the column, so the four items cover each
        // combination of the two once.
        s.borderWidth = i < 2 ? 3 : 0;
        s.lowPower = i % 2 == 1;
        shapes.append(s);
    }
    QByteArray qml;
    for (const ShadowShape &s : std::as_const(shapes)) {
        qml += s.qml();
    }
    QVERIFY(show(qml));
    const QImage frame = grab();
    QVERIFY(!frame.isNull());
    const QString result = ShadowReference::compare(frame, shapes, Qt::white, tolerance, edgeTolerance);
    QVERIFY2(result.isEmpty(), qPrintable(result));
}

void TestShadowRender::followsChanges()
{
    // From here on, every change to the item is repeated on this shape. Changes add up, so each
    // comparison also checks that earlier settings survived.
    ShadowShape shape = rectangle(QRectF(40, 40, 200, 120), QColor(30, 150, 90));
    shape.radius = 10;
    shape.borderWidth = 4;
    shape.shadowSize = 8;
    QQuickItem *root = show(shape.qml());
    QVERIFY(root);
    auto item = root->findChild<ShadowedRectangle *>();
    QVERIFY(item);
    QString result = ShadowReference::compare(grab(), {shape}, Qt::white, tolerance, edgeTolerance);
    QVERIFY2(result.isEmpty(), qPrintable(result));

    // Size (the aspect changes), radius and colour.
    item->setSize(QSizeF(120, 170));
    item->setRadius(30);
    item->setColor(QColor(200, 30, 30));
    shape.rect = QRectF(40, 40, 120, 170);
    shape.radius = 30;
    shape.color = QColor(200, 30, 30);
    result = ShadowReference::compare(grab(), {shape}, Qt::white, tolerance, edgeTolerance);
    QVERIFY2(result.isEmpty(), qPrintable(QStringLiteral("after resize: ") + result));

    // Border off, then on again, with the groups.
    item->border()->setWidth(0);
    item->shadow()->setYOffset(6);
    item->corners()->setBottomLeft(0);
    shape.borderWidth = 0;
    shape.shadowOffset = QPointF(0, 6);
    shape.bottomLeft = 0;
    result = ShadowReference::compare(grab(), {shape}, Qt::white, tolerance, edgeTolerance);
    QVERIFY2(result.isEmpty(), qPrintable(QStringLiteral("border off: ") + result));

    // Differs from the initial 4, so a stale width from before the border was switched off would
    // be noticed.
    item->border()->setWidth(9);
    item->border()->setColor(Qt::blue);
    shape.borderWidth = 9;
    shape.borderColor = Qt::blue;
    result = ShadowReference::compare(grab(), {shape}, Qt::white, tolerance, edgeTolerance);
    QVERIFY2(result.isEmpty(), qPrintable(QStringLiteral("border on: ") + result));
}

void TestShadowRender::emptySizeDrawsNothing()
{
    QByteArray qml;
    for (const QSizeF &size : {QSizeF(0, 100), QSizeF(100, 0), QSizeF(-50, 80)}) {
        ShadowShape s = rectangle(QRectF(QPointF(100, 80), size), Qt::red);
        // A shadow and a border are set so that an item drawn by mistake would leave visible
        // pixels.
        s.shadowSize = 30;
        s.borderWidth = 5;
        qml += s.qml();
    }
    QQuickItem *root = show(qml);
    QVERIFY(root);
    // With no shapes the expected frame is plain white. There are no edges to smooth, so the
    // tolerance can be 0.
    const QString result = ShadowReference::compare(grab(), {}, Qt::white, 0, 0);
    QVERIFY2(result.isEmpty(), qPrintable(result));

    // Growing again brings the rectangle back.
    auto item = root->findChild<ShadowedRectangle *>();
    item->setWidth(120);
    ShadowShape back = rectangle(QRectF(100, 80, 120, 100), Qt::red);
    back.shadowSize = 30;
    back.borderWidth = 5;
    const QString shown = ShadowReference::compare(grab(), {back}, Qt::white, tolerance, edgeTolerance);
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
}

void TestShadowRender::atlasTextureSampledFromItsSubRect()
{
    // Two small images, so the atlas holds more than one; each rectangle must
    // show its own image only.
    QImage other(24, 24, QImage::Format_ARGB32_Premultiplied);
    other.fill(QColor(255, 0, 255));
    const QString otherFile = m_dir.filePath(QStringLiteral("magenta.png"));
    QVERIFY(other.save(otherFile));

    ShadowShape first = rectangle(QRectF(20, 30, 130, 90), Qt::yellow);
    first.kind = ShadowShape::TextureFromImage;
    first.texture = m_texture;
    first.radius = 10;
    // The magenta image is opaque, so black inside this rectangle would mean its texture was not
    // drawn.
    ShadowShape second = rectangle(QRectF(170, 30, 130, 180), Qt::black);
    second.kind = ShadowShape::TextureFromImage;
    second.texture = other;
    QQuickItem *root = show(first.qml(m_imageUrl) + second.qml(QUrl::fromLocalFile(otherFile).toEncoded()));
    QVERIFY(root);

    // The case is only meaningful when the images do live in an atlas.
    QList<QQuickItem *> images;
    for (auto child : root->findChildren<QQuickItem *>()) {
        // QQuickImage is declared only in Qt's private headers, so the items are matched by class
        // name.
        if (child->inherits("QQuickImage")) {
            images.append(child);
        }
    }
    QCOMPARE(images.size(), 2);
    int atlased = 0;
    // textureProvider() may only be used on the render thread. beforeRendering is emitted there,
    // after the items have been synchronised, and the direct connection keeps the lambda on that
    // thread.
    connect(
        m_scene->window(),
        &QQuickWindow::beforeRendering,
        this,
        [&]() {
            // Reset for each frame. Otherwise two rendered frames would count 4 instead of 2.
            atlased = 0;
            for (QQuickItem *image : std::as_const(images)) {
                QSGTextureProvider *provider = image->textureProvider();
                if (provider && provider->texture() && provider->texture()->isAtlasTexture()) {
                    ++atlased;
                }
            }
        },
        Qt::DirectConnection);

    const QImage frame = grab();
    // Checked after grab(), which is what makes the window render and the lambda count.
    QCOMPARE(atlased, 2);
    const QString result = ShadowReference::compare(frame, {first, second}, Qt::white, tolerance, edgeTolerance);
    QVERIFY2(result.isEmpty(), qPrintable(result));
}

// Creates the application object that a window needs, then runs the slots. The moc include after
// it is required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestShadowRender)

#include "tst_shadow_render.moc"
