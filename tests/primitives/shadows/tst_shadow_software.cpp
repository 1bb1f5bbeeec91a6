// The software fallback: under the software scene-graph backend the
// rectangles are drawn by a painted child item, checked on grabbed frames.

#include "shadowtestsupport.h"

#include <paintedrectangleitem_p.h>
#include <shadowedrectangle.h>
#include <shadowedtexture.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace
{
// The same colours as the literals '#28a050' and '#c81414' in the QML below (0x28 = 40, 0xa0 =
// 160, 0x50 = 80); change them together.
const QColor fill(40, 160, 80);
const QColor borderColor(200, 20, 20);

// Colour within a small tolerance (the software rasteriser blends edges).
bool near(QRgb pixel, const QColor &expected, int tolerance = 2)
{
    // Compares channel by channel and ignores alpha: with the default tolerance a red of 42
    // matches 40, and 43 does not.
    return std::abs(qRed(pixel) - expected.red()) <= tolerance && std::abs(qGreen(pixel) - expected.green()) <= tolerance
        && std::abs(qBlue(pixel) - expected.blue()) <= tolerance;
}

QString describe(QRgb pixel)
{
    return QStringLiteral("rgb(%1, %2, %3)").arg(qRed(pixel)).arg(qGreen(pixel)).arg(qBlue(pixel));
}
}

// A macro, so that a failing QVERIFY2 returns from the test itself and reports the line of the
// check. The arguments are evaluated more than once and must have no side effects.
#define CHECK_PIXEL(image, x, y, color)                                                                                                                        \
    QVERIFY2(near((image).pixel((x), (y)), (color)),                                                                                                            \
             qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected %4").arg(x).arg(y).arg(describe((image).pixel((x), (y))), QColor(color).name())))

class TestShadowSoftware : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void paintedChildFollowsTheItem();
    void textureDrawsItsRectangle();
    void softwareRenderingAnnouncedOnWindowEntry();

private:
    QQuickItem *show(const QByteArray &items);
    QImage grab();

    std::unique_ptr<ShadowScene> m_scene;
};

void TestShadowSoftware::init()
{
    m_scene = std::make_unique<ShadowScene>();
}

void TestShadowSoftware::cleanup()
{
    const QString warning = m_scene->finish();
    // The scene is destroyed before the check, because a failing QVERIFY2 returns at once and
    // would leave it alive.
    m_scene.reset();
    QVERIFY2(warning.isEmpty(), qPrintable(warning));
}

QQuickItem *TestShadowSoftware::show(const QByteArray &items)
{
    return m_scene->show(items, QSize(300, 200), QSGRendererInterface::Software);
}

QImage TestShadowSoftware::grab()
{
    return m_scene->grab();
}

void TestShadowSoftware::paintedChildFollowsTheItem()
{
    // The item covers x 50 to 209 and y 40 to 139. The shadow and the separate top-left radius are
    // set in order to show that the painted form ignores them.
    QQuickItem *root = show(
        "ShadowedRectangle { x: 50; y: 40; width: 160; height: 100; radius: 12; color: '#28a050'\n"
        "    border.width: 1.9; border.color: '#c81414'\n"
        "    shadow.size: 20; shadow.xOffset: 5; shadow.yOffset: 5; shadow.color: 'black'\n"
        "    corners.topLeftRadius: 0 }\n");
    QVERIFY(root);
    auto item = root->findChild<ShadowedRectangle *>();
    QVERIFY(item);
    QVERIFY(item->isSoftwareRendering());
    QVERIFY(!(item->flags() & QQuickItem::ItemHasContents));

    const auto painted = item->findChildren<PaintedRectangleItem *>();
    QCOMPARE(painted.size(), 1);
    PaintedRectangleItem *child = painted.first();
    QCOMPARE(child->parentItem(), item);
    // A negative z puts the child behind children of the item that have the default z of 0.
    QCOMPARE(child->z(), -99.0);
    QCOMPARE(child->size(), QSizeF(160, 100));

    QImage frame = grab();
    CHECK_PIXEL(frame, 130, 90, fill);
    // A border width of 1.9 paints one pixel.
    CHECK_PIXEL(frame, 50, 90, borderColor);
    CHECK_PIXEL(frame, 51, 90, fill);
    CHECK_PIXEL(frame, 209, 90, borderColor);
    CHECK_PIXEL(frame, 208, 90, fill);
    CHECK_PIXEL(frame, 130, 40, borderColor);
    CHECK_PIXEL(frame, 130, 41, fill);
    // One radius for all corners: the top-left one is round as well.
    CHECK_PIXEL(frame, 50, 40, Qt::white);
    // Still outside the arc of radius 12: the pixel's centre lies 9.5 from the arc's centre on
    // both axes, about 13.4 away.
    CHECK_PIXEL(frame, 52, 42, Qt::white);
    CHECK_PIXEL(frame, 209, 139, Qt::white);
    // No shadow.
    for (const QPoint p : {QPoint(45, 90), QPoint(215, 90), QPoint(130, 145), QPoint(214, 144)}) {
        // These points lie 5 or 6 pixels outside the item, well within reach of a shadow of size
        // 20.
        CHECK_PIXEL(frame, p.x(), p.y(), Qt::white);
    }

    // The child follows size, colour, radius and border.
    item->setSize(QSizeF(200, 120));
    item->setColor(QColor(20, 20, 200));
    item->setRadius(0);
    item->border()->setWidth(3);
    // Checked before the next frame is grabbed: the child's size has to follow at once, not on
    // rendering.
    QCOMPARE(child->size(), QSizeF(200, 120));
    frame = grab();
    CHECK_PIXEL(frame, 150, 100, QColor(20, 20, 200));
    CHECK_PIXEL(frame, 50, 40, borderColor);
    // A border of 3 covers the columns 50 to 52, so 53 is the first one with the fill.
    CHECK_PIXEL(frame, 52, 100, borderColor);
    CHECK_PIXEL(frame, 53, 100, QColor(20, 20, 200));
    CHECK_PIXEL(frame, 249, 159, borderColor);
    CHECK_PIXEL(frame, 250, 100, Qt::white);

    item->border()->setWidth(0);
    item->border()->setColor(Qt::black);
    frame = grab();
    // A QPen of width 0 still draws a line one pixel wide, so a width of 0 has to leave the pen
    // out; a leftover line would be black here.
    CHECK_PIXEL(frame, 50, 100, QColor(20, 20, 200));

    // Negative values paint as none rather than outside the item.
    item->border()->setWidth(-6);
    item->setRadius(-10);
    frame = grab();
    CHECK_PIXEL(frame, 50, 40, QColor(20, 20, 200));
    CHECK_PIXEL(frame, 49, 100, Qt::white);
    CHECK_PIXEL(frame, 50, 100, QColor(20, 20, 200));
}

void TestShadowSoftware::textureDrawsItsRectangle()
{
    QQuickItem *root = show(
        "Rectangle { id: red; width: 20; height: 20; color: 'red' }\n"
        "ShadowedTexture { x: 60; y: 50; width: 120; height: 80; radius: 10; color: '#28a050'; source: red; shadow.size: 10 }\n");
    QVERIFY(root);
    auto texture = root->findChild<ShadowedTexture *>();
    QVERIFY(texture);
    QVERIFY(texture->isSoftwareRendering());
    QCOMPARE(texture->findChildren<PaintedRectangleItem *>().size(), 1);
    const QImage frame = grab();
    CHECK_PIXEL(frame, 120, 90, fill);
    // The source item sits at the origin and goes on drawing itself, while the textured item shows
    // its plain colour instead of the source.
    CHECK_PIXEL(frame, 10, 10, Qt::red);
    CHECK_PIXEL(frame, 120, 135, Qt::white);
}

void TestShadowSoftware::softwareRenderingAnnouncedOnWindowEntry()
{
    ShadowedRectangle item;
    item.setSize(QSizeF(50, 50));
    QVERIFY(!item.isSoftwareRendering());
    QSignalSpy changed(&item, &ShadowedRectangle::softwareRenderingChanged);

    QQuickWindow window;
    window.resize(100, 100);
    // The window is never shown. Entering its item tree is enough for the item to learn the
    // backend and create the painted child, all within this call.
    item.setParentItem(window.contentItem());
    QCOMPARE(changed.count(), 1);
    QVERIFY(item.isSoftwareRendering());
    QCOMPARE(item.findChildren<PaintedRectangleItem *>().size(), 1);
    // The window is declared after the item and so destroyed first; the item leaves its tree
    // before that.
    item.setParentItem(nullptr);
}

QTEST_MAIN(TestShadowSoftware)

#include "tst_shadow_software.moc"
