// ShadowedImage on grabbed frames: with the OpenGL scene graph (Xvfb, Mesa) the
// image fills the shadowed, bordered, rounded shape; with the software backend
// the image lies above the painted rectangle. TST_SHADOWEDIMAGE_BACKEND names
// the backend this process must render with: "opengl" or "software".

#include "shadowreference.h"
#include "shadowtestsupport.h"

#include <logcatcher.h>
#include <shadowedtexture.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace
{
constexpr int windowWidth = 320;
constexpr int windowHeight = 240;
// The first is the largest channel difference accepted in flat areas. The second goes to
// ShadowReference::compare() as a separate, looser limit.
constexpr int tolerance = 3;
constexpr int edgeTolerance = 8;
// The item; the fixture images are of its size, so the image maps 1:1.
const QRect itemRect(80, 60, 160, 100);

const QColor topLeftColor(220, 30, 30);
const QColor topRightColor(30, 180, 60);
const QColor bottomLeftColor(40, 60, 220);
const QColor bottomRightColor(240, 200, 20);
// Magenta does not occur in the blocks image, so the colour showing through where the opaque image
// should cover it fails the block checks.
const QColor fillColor(255, 0, 255);

bool software()
{
    // Any other value, and an unset variable too, selects the OpenGL expectations.
    return qEnvironmentVariable("TST_SHADOWEDIMAGE_BACKEND") == QLatin1String("software");
}

// Four solid blocks of the quadrant colours, in premultiplied ARGB.
QImage blocksImage(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    const int w = size.width() / 2;
    const int h = size.height() / 2;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // Rows and columns below the half belong to the top and left blocks. For 160 x 100 the
            // colours change at x = 80 and y = 50.
            const QColor c = y < h ? (x < w ? topLeftColor : topRightColor) : (x < w ? bottomLeftColor : bottomRightColor);
            image.setPixelColor(x, y, c);
        }
    }
    return image;
}

int distance(QRgb pixel, const QColor &expected)
{
    // The largest difference of the three colour channels; alpha is ignored. For example, (127, 0,
    // 64) is 64 away from (127, 0, 128).
    return std::max({std::abs(qRed(pixel) - expected.red()), std::abs(qGreen(pixel) - expected.green()), std::abs(qBlue(pixel) - expected.blue())});
}

QString describe(QRgb pixel)
{
    return QStringLiteral("rgb(%1, %2, %3)").arg(qRed(pixel)).arg(qGreen(pixel)).arg(qBlue(pixel));
}

QByteArray number(qreal value)
{
    // QByteArray::number() does not depend on the locale, so the decimal separator is a point, as
    // QML requires. Ten significant digits are ample to bring an 8-bit colour channel back
    // unchanged.
    return QByteArray::number(value, 'g', 10);
}

QByteArray colorLiteral(const QColor &c)
{
    // Qt.rgba() takes channels from 0 to 1, which is what the redF() family returns.
    return "Qt.rgba(" + number(c.redF()) + ", " + number(c.greenF()) + ", " + number(c.blueF()) + ", " + number(c.alphaF()) + ")";
}

// QML for a ShadowedImage on itemRect with the shape values of shape.
QByteArray shadowedImageQml(const ShadowShape &shape, const QByteArray &url, const QByteArray &extra = QByteArray())
{
    const QRectF r = shape.rect;
    // The values come from the same ShadowShape that the reference draws, so both sides describe
    // one shape. The url stands in double quotes and has to be passed encoded. The extra text goes
    // in before the closing brace, so it can hold properties as well as child items, and should
    // end with a newline.
    return "ShadowedImage { objectName: 'image'; x: " + number(r.x()) + "; y: " + number(r.y()) + "; width: " + number(r.width())
        + "; height: " + number(r.height()) + "\n    source: \"" + url + "\"\n    color: " + colorLiteral(shape.color) + "; radius: " + number(shape.radius)
        + "\n    corners.topLeftRadius: " + number(shape.topLeft) + "; corners.topRightRadius: " + number(shape.topRight)
        + "; corners.bottomLeftRadius: " + number(shape.bottomLeft) + "; corners.bottomRightRadius: " + number(shape.bottomRight)
        + "\n    border.width: " + number(shape.borderWidth) + "; border.color: " + colorLiteral(shape.borderColor) + "\n    shadow.size: "
        + number(shape.shadowSize) + "; shadow.xOffset: " + number(shape.shadowOffset.x()) + "; shadow.yOffset: " + number(shape.shadowOffset.y())
        + "; shadow.color: " + colorLiteral(shape.shadowColor) + "\n" + extra + "}\n";
}
}

// Returns from the calling test on failure, so it belongs in the test functions themselves. The
// point and the frame are evaluated several times.
#define CHECK_COLOR(frame, point, expected, tol)                                                                                                               \
    QVERIFY2(distance((frame).pixel(point), (expected)) <= (tol),                                                                                               \
             qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected %4")                                                                                    \
                            .arg((point).x())                                                                                                                  \
                            .arg((point).y())                                                                                                                  \
                            .arg(describe((frame).pixel(point)), QColor(expected).name())))

// Lets QTest carry a ShadowShape in a data column, for addColumn() and QFETCH. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(ShadowShape)

class TestShadowedImage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void fillsTheShape_data();
    void fillsTheShape();
    void halfTransparentImageComposedOverColour_data();
    void halfTransparentImageComposedOverColour();
    void colourShowsWhereTheImageDoesNot();
    void sourceSizeFollowsLoading();
    void failedSourceShowsTheColour();
    void childrenDrawAboveTheImage();

private:
    QQuickItem *show(const QByteArray &items);
    QImage grab();
    QByteArray fixture(const QString &name, const QImage &image);

    // Holds the fixture files for the whole run and removes them when the test object is
    // destroyed.
    QTemporaryDir m_dir;
    // Kept in memory as well as on disk: the item loads the file, while the reference takes its
    // texels from this copy.
    QImage m_blocks;
    QByteArray m_blocksUrl;
    // Created anew before each test function or data row and destroyed after it, so no items or
    // log messages carry over.
    std::unique_ptr<ShadowScene> m_scene;
};

void TestShadowedImage::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_blocks = blocksImage(itemRect.size());
    m_blocksUrl = fixture(QStringLiteral("blocks.png"), m_blocks);
    QVERIFY(!m_blocksUrl.isEmpty());
}

void TestShadowedImage::init()
{
    m_scene = std::make_unique<ShadowScene>();
}

void TestShadowedImage::cleanup()
{
    const QString warning = m_scene->finish();
    // Reset comes before the check, since a failing QVERIFY2 returns immediately. A test that
    // provokes a warning on purpose has to clear the log first, as failedSourceShowsTheColour()
    // does.
    m_scene.reset();
    QVERIFY2(warning.isEmpty(), qPrintable(warning));
}

QByteArray TestShadowedImage::fixture(const QString &name, const QImage &image)
{
    // QImage::save() takes the format from the suffix, so the name needs one. A name used again
    // overwrites the earlier file. An empty result means that the image could not be written, and
    // the callers check for it.
    const QString file = m_dir.filePath(name);
    if (!image.save(file)) {
        return QByteArray();
    }
    return QUrl::fromLocalFile(file).toEncoded();
}

QQuickItem *TestShadowedImage::show(const QByteArray &items)
{
    // Imported the way applications do, through the main module.
    return m_scene->show(items,
                         QSize(windowWidth, windowHeight),
                         software() ? QSGRendererInterface::Software : QSGRendererInterface::OpenGL,
                         QByteArrayLiteral("import org.halvex.torvane\n"));
}

// A frame once every image item of the scene shows its current state: the
// software form paints on a canvas, which draws the frame after it is asked.
QImage TestShadowedImage::grab()
{
    // Requires show() to have succeeded, since it searches below the root item. Without any item
    // of this name the loop does nothing and the frame is grabbed directly.
    const auto canvases = m_scene->root()->findChildren<QQuickItem *>(QStringLiteral("softwareImage"));
    for (QQuickItem *canvas : canvases) {
        // Runs the event loop while it waits, which gives the canvas the chance to paint. On a
        // timeout the caller gets a null image and has to check for it before reading pixels.
        if (!QTest::qWaitFor([canvas]() { return canvas->property("upToDate").toBool(); })) {
            qWarning("the canvas did not paint");
            return QImage();
        }
    }
    return m_scene->grab();
}

void TestShadowedImage::fillsTheShape_data()
{
    QTest::addColumn<ShadowShape>("shape");

    // The opaque blocks image fills the item in every row; the rows differ only in radii, border
    // and shadow.
    ShadowShape base;
    base.kind = ShadowShape::TextureFromLayer;
    base.rect = itemRect;
    base.color = fillColor;
    base.texture = m_blocks;

    {
        ShadowShape s = base;
        s.radius = 20;
        QTest::newRow("rounded corners") << s;
    }
    {
        ShadowShape s = base;
        s.radius = 10;
        s.topLeft = 30;
        // Zero is a real value here, a square corner, and not a request for the common radius of
        // 10. fillsTheShape() tests for it to choose an extra check.
        s.bottomRight = 0;
        QTest::newRow("per-corner radii") << s;
    }
    {
        ShadowShape s = base;
        s.radius = 16;
        s.borderWidth = 6;
        s.borderColor = QColor(40, 40, 40);
        s.shadowSize = 12;
        // Pushes the shadow downwards, so that it is clearly visible at the point below the item
        // that fillsTheShape() samples.
        s.shadowOffset = QPointF(0, 4);
        s.shadowColor = QColor(0, 0, 0, 150);
        QTest::newRow("border and shadow") << s;
    }
}

void TestShadowedImage::fillsTheShape()
{
    QFETCH(ShadowShape, shape);

    QQuickItem *root = show(shadowedImageQml(shape, m_blocksUrl));
    QVERIFY(root);
    auto texture = root->findChild<ShadowedTexture *>();
    QVERIFY(texture);
    // Catches a process that silently ended up on another backend than the variable names; the
    // checks below would then expect the wrong picture.
    QCOMPARE(texture->isSoftwareRendering(), software());
    const QImage frame = grab();
    QVERIFY(!frame.isNull());

    // Each block of the image shows in its quarter of the item.
    const QRect r = itemRect;
    const int b = int(shape.borderWidth);
    // The middles of the four blocks, (120, 85), (200, 85), (120, 135) and (200, 135): far from
    // the borders, the corners and the seams between the blocks.
    CHECK_COLOR(frame, QPoint(r.left() + r.width() / 4, r.top() + r.height() / 4), topLeftColor, tolerance);
    CHECK_COLOR(frame, QPoint(r.left() + 3 * r.width() / 4, r.top() + r.height() / 4), topRightColor, tolerance);
    CHECK_COLOR(frame, QPoint(r.left() + r.width() / 4, r.top() + 3 * r.height() / 4), bottomLeftColor, tolerance);
    CHECK_COLOR(frame, QPoint(r.left() + 3 * r.width() / 4, r.top() + 3 * r.height() / 4), bottomRightColor, tolerance);
    const QPoint corner = r.topLeft() + QPoint(1, 1);
    // QRect::bottom() is the last row inside the item, 159, so this point at y = 162 is outside
    // it.
    const QPoint below(r.center().x(), r.bottom() + 3);

    if (software()) {
        // Painted in the rounded shape, inside the border, as on the scene
        // graph; the software form draws no shadow.
        QVERIFY(!texture->source());
        const QRgb cornerPixel = frame.pixel(corner);
        // Only shows that the image is cut off at the corner. The limit is wide because the pixel
        // may be background, shadow or border depending on the row; white is 225 away from the
        // block's colour.
        QVERIFY2(distance(cornerPixel, topLeftColor) > 60, qPrintable(describe(cornerPixel)));
        if (shape.topLeft != 0 && shape.radius > 0) {
            CHECK_COLOR(frame, corner, Qt::white, tolerance);
        }
        if (b > 0) {
            // The middle of the left border: with a width of 6 it covers x 80 to 85, and this
            // samples 83.
            CHECK_COLOR(frame, QPoint(r.left() + b / 2, r.center().y() - 10), shape.borderColor, tolerance);
        }
        // A square corner stays square.
        if (shape.bottomRight == 0) {
            // One pixel further in than the border on both axes. Any rounding of this corner would
            // cut into it.
            CHECK_COLOR(frame, r.bottomRight() - QPoint(b + 1, b + 1), bottomRightColor, tolerance);
        }
        // No tolerance: nothing may be blended into the plain background here.
        CHECK_COLOR(frame, below, Qt::white, 0);
        return;
    }

    // The corner shows what lies behind the rounded shape, not the image.
    const QRgb cornerPixel = frame.pixel(corner);
    QVERIFY2(distance(cornerPixel, topLeftColor) > 60, qPrintable(describe(cornerPixel)));
    if (shape.shadowSize == 0) {
        CHECK_COLOR(frame, corner, Qt::white, tolerance);
        CHECK_COLOR(frame, below, Qt::white, 0);
    } else {
        // The shadow has to darken white visibly three pixels below the item; the exact shade is
        // left to the comparison with the reference.
        QVERIFY2(qRed(frame.pixel(below)) < 230, qPrintable(describe(frame.pixel(below))));
    }
    if (b > 0) {
        CHECK_COLOR(frame, QPoint(r.left() + b / 2, r.center().y() - 10), shape.borderColor, tolerance);
    }
    // The points above name an error quickly; this compares the frame with the drawn reference.
    // The software branch has returned already, because its picture lacks the shadow.
    const QString result = ShadowReference::compare(frame, {shape}, Qt::white, tolerance, edgeTolerance);
    QVERIFY2(result.isEmpty(), qPrintable(result));
}

void TestShadowedImage::halfTransparentImageComposedOverColour_data()
{
    // Both rows are needed because a bordered texture has a shader of its own, which must compose
    // the texel in the same way.
    QTest::addColumn<qreal>("borderWidth");
    QTest::newRow("plain") << qreal(0);
    QTest::newRow("bordered") << qreal(6);
}

void TestShadowedImage::halfTransparentImageComposedOverColour()
{
    QFETCH(qreal, borderWidth);

    // A premultiplied texel carries its alpha already: half-transparent blue
    // over red gives the sum (127, 0, 128); weighting the texel by its alpha
    // again would give (127, 0, 64).
    QImage half(itemRect.size(), QImage::Format_ARGB32_Premultiplied);
    // Stored premultiplied as (0, 0, 128, 128). Over opaque red, 255 * (1 - 128 / 255) = 127 of
    // the red remains, and the blue of 128 is added unchanged.
    half.fill(QColor(0, 0, 255, 128));
    const QByteArray url = fixture(QStringLiteral("half.png"), half);
    QVERIFY(!url.isEmpty());

    ShadowShape shape;
    shape.kind = ShadowShape::TextureFromLayer;
    shape.rect = itemRect;
    shape.radius = 12;
    shape.color = QColor(255, 0, 0);
    shape.borderWidth = borderWidth;
    shape.borderColor = Qt::black;
    shape.texture = half;
    QVERIFY(show(shadowedImageQml(shape, url)));
    const QImage frame = grab();
    QVERIFY(!frame.isNull());
    CHECK_COLOR(frame, itemRect.center(), QColor(127, 0, 128), tolerance);
    // Clear of the border of 6 and of the corner's radius of 12, so the result is the same in both
    // rows.
    CHECK_COLOR(frame, itemRect.topLeft() + QPoint(20, 20), QColor(127, 0, 128), tolerance);
    if (!software()) {
        const QString result = ShadowReference::compare(frame, {shape}, Qt::white, tolerance, edgeTolerance);
        QVERIFY2(result.isEmpty(), qPrintable(result));
    }
}

void TestShadowedImage::colourShowsWhereTheImageDoesNot()
{
    // A 4:1 image fitted into the 160 x 100 item covers a 160 x 40 band in
    // its middle; the colour shows above and below.
    const QByteArray url = fixture(QStringLiteral("wide.png"), blocksImage(QSize(200, 50)));
    QVERIFY(!url.isEmpty());
    ShadowShape shape;
    shape.rect = itemRect;
    shape.color = QColor(30, 160, 160);
    // The image is scaled by 160 / 200 = 0.8 to a height of 40, which leaves (100 - 40) / 2 = 30
    // rows of colour above it and below it.
    QQuickItem *root = show(shadowedImageQml(shape, url, "    fillMode: Image.PreserveAspectFit\n"));
    QVERIFY(root);
    const QImage frame = grab();
    QVERIFY(!frame.isNull());

    const QRect r = itemRect;
    // Rows 5, 25, 74 and 94 of the item: two above the band and two below it, with 25 and 74 close
    // to its edges.
    for (const int y : {r.top() + 5, r.top() + 25, r.bottom() - 25, r.bottom() - 5}) {
        CHECK_COLOR(frame, QPoint(r.left() + 5, y), shape.color, tolerance);
        CHECK_COLOR(frame, QPoint(r.right() - 5, y), shape.color, tolerance);
    }
    // The band: top blocks from y 30 to 50, bottom blocks from 50 to 70.
    CHECK_COLOR(frame, QPoint(r.left() + 40, r.top() + 40), topLeftColor, tolerance);
    CHECK_COLOR(frame, QPoint(r.right() - 40, r.top() + 40), topRightColor, tolerance);
    CHECK_COLOR(frame, QPoint(r.left() + 40, r.top() + 60), bottomLeftColor, tolerance);
    CHECK_COLOR(frame, QPoint(r.right() - 40, r.top() + 60), bottomRightColor, tolerance);
}

void TestShadowedImage::sourceSizeFollowsLoading()
{
    const QByteArray asyncUrl = fixture(QStringLiteral("async.png"), blocksImage(QSize(64, 48)));
    QVERIFY(!asyncUrl.isEmpty());
    QQuickItem *root = show(
        "ShadowedImage { objectName: 'none'; width: 50; height: 50 }\n"
        "ShadowedImage { objectName: 'async'; x: 60; width: 50; height: 50; asynchronous: true }\n");
    QVERIFY(root);

    auto none = root->findChild<QQuickItem *>(QStringLiteral("none"));
    QVERIFY(none);
    // Without a source the size must be 0 x 0, not the invalid -1 x -1 of a default QSize.
    QCOMPARE(none->property("sourceSize").toSize(), QSize(0, 0));
    none->setProperty("source", QUrl::fromEncoded(m_blocksUrl));
    QTRY_COMPARE(none->property("sourceSize").toSize(), itemRect.size());

    // Loaded by another thread: 0 x 0 until the image is ready.
    auto async = root->findChild<QQuickItem *>(QStringLiteral("async"));
    QVERIFY(async);
    QQuickItem *image = nullptr;
    // The inner image is found by its class name among the direct children, since it is reached
    // through the item tree and not through a property.
    for (QQuickItem *child : async->childItems()) {
        if (child->inherits("QQuickImage")) {
            image = child;
        }
    }
    QVERIFY(image);
    async->setProperty("source", QUrl::fromEncoded(asyncUrl));
    // Read before the event loop runs again, so the loading thread cannot have delivered its
    // result yet. Nothing that processes events may come between setting the source and these two
    // checks.
    QCOMPARE(image->property("status").toInt(), 2); // Image.Loading
    QCOMPARE(async->property("sourceSize").toSize(), QSize(0, 0));
    QTRY_COMPARE(image->property("status").toInt(), 1); // Image.Ready
    // Compared without waiting: the size has to be right as soon as the status is Ready. It is the
    // size of the file, 64 x 48, and not that of the 50 x 50 item.
    QCOMPARE(async->property("sourceSize").toSize(), QSize(64, 48));
}

void TestShadowedImage::failedSourceShowsTheColour()
{
    ShadowShape shape;
    shape.rect = itemRect;
    shape.color = QColor(30, 160, 160);
    shape.radius = 20;
    // Only a path; no fixture of this name is written.
    const QString missing = m_dir.filePath(QStringLiteral("missing.png"));
    QQuickItem *root = show(shadowedImageQml(shape, QUrl::fromLocalFile(missing).toEncoded()));
    QVERIFY(root);
    const QImage frame = grab();
    QVERIFY(!frame.isNull());

    CHECK_COLOR(frame, itemRect.center(), shape.color, tolerance);
    // Near the top edge but beyond the corner's radius of 20, so the colour has to reach this
    // point.
    CHECK_COLOR(frame, itemRect.topLeft() + QPoint(30, 10), shape.color, tolerance);
    // The shape's corners are round on the scene graph (one radius in the
    // software rectangle as well).
    CHECK_COLOR(frame, itemRect.topLeft() + QPoint(1, 1), Qt::white, tolerance);
    if (!software()) {
        const QString result = ShadowReference::compare(frame, {shape}, Qt::white, tolerance, edgeTolerance);
        QVERIFY2(result.isEmpty(), qPrintable(result));
    }

    // The image reports the failure; nothing else warns.
    const auto messages = m_scene->log()->all();
    QStringList warnings;
    for (const auto &message : messages) {
        // Messages of this one category are left out of the count, as they do not concern the
        // image.
        if (message.type >= QtWarningMsg && message.category != QLatin1String("vesk.torvane.platform")) {
            warnings.append(message.text);
        }
    }
    // Also guards first() below, which needs a list that is not empty.
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().contains(QLatin1String("Cannot open: ") + QUrl::fromLocalFile(missing).toString()), qPrintable(warnings.first()));
    // The expected warning has been checked; left in the log, it would make cleanup() fail the
    // test.
    m_scene->log()->clear();
}

void TestShadowedImage::childrenDrawAboveTheImage()
{
    // What a type built on the image declares inside it (a banner's title,
    // its check box) lies above the picture, whichever renderer draws it.
    ShadowShape shape;
    shape.rect = itemRect;
    shape.color = fillColor;
    shape.radius = 12;
    const QColor childColor(10, 10, 10);
    QQuickItem *root = show(shadowedImageQml(shape, m_blocksUrl,
                                             "    Rectangle { x: 10; y: 10; width: 30; height: 20; color: \"" + childColor.name().toLatin1()
                                                 + "\" }\n"));
    QVERIFY(root);
    auto image = root->findChild<QQuickItem *>(QStringLiteral("image"));
    QVERIFY(image);
    // Waits for the picture to load. A frame taken earlier could show the child above the bare
    // colour and prove nothing about the order.
    QTRY_COMPARE(image->property("sourceSize").toSize(), itemRect.size());
    const QImage frame = grab();
    QVERIFY(!frame.isNull());
    // The middle of the child, which covers x 10 to 39 and y 10 to 29 of the item. The point at x
    // = 60 below is past the child and still in the top-left block.
    CHECK_COLOR(frame, itemRect.topLeft() + QPoint(25, 20), childColor, tolerance);
    // Beside the child the picture shows.
    CHECK_COLOR(frame, itemRect.topLeft() + QPoint(60, 20), topLeftColor, tolerance);
}

QTEST_MAIN(TestShadowedImage)

#include "tst_shadowedimage.moc"
