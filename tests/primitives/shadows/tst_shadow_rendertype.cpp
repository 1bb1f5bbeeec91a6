// The render type and TORVANE_LOWPOWER_HARDWARE. Each environment runs in a
// process of its own (the variable is read once per process for rectangles);
// TST_SHADOW_EXPECT names what this process must see:
//   "auto=<standard|lowpower>,texture=<standard|lowpower>"

#include "shadowreference.h"
#include "shadowtestsupport.h"

#include <paintedrectangleitem_p.h>
#include <shadowedrectangle.h>
#include <shadowedrectanglenode_p.h>
#include <shadowedtexture.h>

#include <QQuickItem>
#include <QScopeGuard>
#include <QQuickWindow>
#include <QTest>
#include <QtQuick/private/qquickitem_p.h>

#include <memory>

using Variant = ShadowedRectangleMaterial::ShaderVariant;

namespace
{
// Item geometry shared by all cases: 100 x 60 at a grid position.
QRect cell(int index)
{
    return QRect(30 + 150 * (index % 3), 30 + 110 * (index / 3), 100, 60);
}

Variant expected(const QString &key)
{
    const QStringList entries = qEnvironmentVariable("TST_SHADOW_EXPECT").split(QLatin1Char(','));
    for (const QString &entry : entries) {
        const QStringList pair = entry.split(QLatin1Char('='));
        if (pair.size() == 2 && pair[0] == key) {
            return pair[1] == QLatin1String("lowpower") ? Variant::LowPower : Variant::Standard;
        }
    }
    qFatal("TST_SHADOW_EXPECT lacks %s", qPrintable(key));
}

bool isWhite(QRgb pixel)
{
    return qRed(pixel) > 250 && qGreen(pixel) > 250 && qBlue(pixel) > 250;
}
}

static QByteArray rectangleQml(int index, const QByteArray &renderType)
{
    const QRect r = cell(index);
    return "ShadowedRectangle { objectName: '" + renderType + "'; x: " + QByteArray::number(r.x()) + "; y: " + QByteArray::number(r.y())
        + "; width: " + QByteArray::number(r.width()) + "; height: " + QByteArray::number(r.height())
        + "; color: '#3366cc'; radius: 8; shadow.size: 12; shadow.yOffset: 2; renderType: ShadowedRectangle." + renderType + " }\n";
}

class TestShadowRenderType : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void variantByRenderType();
    void variantKeptByExistingNode();
    void environmentReadOncePerProcess();
    void textureMatchesReference();
    void halfTransparentTexelsComposedOverColour();

private:
    QQuickItem *show(const QByteArray &items);
    QImage grab();
    static ShadowedRectangleNode *nodeOf(QQuickItem *item);
    // Whether the shadow shows below the item in the frame.
    static bool shadowBelow(const QImage &frame, const QRect &rect);

    std::unique_ptr<ShadowScene> m_scene;
};

void TestShadowRenderType::initTestCase()
{
    // The first rectangle node of the process reads the variable.
    ShadowScene scene;
    QVERIFY(scene.show(rectangleQml(0, "Auto"), QSize(480, 360)));
    scene.window()->grabWindow();
    QCOMPARE(nodeOf(scene.root()->findChild<ShadowedRectangle *>())->shaderVariant(), expected(QStringLiteral("auto")));
    const QString warning = scene.finish();
    QVERIFY2(warning.isEmpty(), qPrintable(warning));
}

void TestShadowRenderType::init()
{
    m_scene = std::make_unique<ShadowScene>();
}

void TestShadowRenderType::cleanup()
{
    const QString warning = m_scene->finish();
    m_scene.reset();
    QVERIFY2(warning.isEmpty(), qPrintable(warning));
}

QQuickItem *TestShadowRenderType::show(const QByteArray &items)
{
    return m_scene->show(items, QSize(480, 360));
}

QImage TestShadowRenderType::grab()
{
    return m_scene->grab();
}

ShadowedRectangleNode *TestShadowRenderType::nodeOf(QQuickItem *item)
{
    // The basic render loop renders on this thread: the nodes are safe to
    // read between frames.
    return dynamic_cast<ShadowedRectangleNode *>(QQuickItemPrivate::get(item)->paintNode);
}

bool TestShadowRenderType::shadowBelow(const QImage &frame, const QRect &rect)
{
    return !isWhite(frame.pixel(rect.center().x(), rect.bottom() + 5));
}

void TestShadowRenderType::variantByRenderType()
{
    const QRect textureCell = cell(4);
    QQuickItem *root = show(rectangleQml(0, "Auto") + rectangleQml(1, "HighQuality") + rectangleQml(2, "LowQuality") + rectangleQml(3, "Software")
                            + "Rectangle { id: src; width: 10; height: 10; color: 'red' }\n"
                              "ShadowedTexture { objectName: 'texture'; x: "
                            + QByteArray::number(textureCell.x()) + "; y: " + QByteArray::number(textureCell.y())
                            + "; width: 100; height: 60; color: '#3366cc'; shadow.size: 12; source: ShaderEffectSource { width: 0; height: 0; sourceItem: src } }\n");
    QVERIFY(root);
    const QImage frame = grab();

    const struct {
        const char *name;
        int index;
        Variant variant;
    } cases[] = {
        {"Auto", 0, expected(QStringLiteral("auto"))},
        {"HighQuality", 1, Variant::Standard},
        {"LowQuality", 2, Variant::LowPower},
        {"texture", 4, expected(QStringLiteral("texture"))},
    };
    for (const auto &c : cases) {
        auto item = root->findChild<ShadowedRectangle *>(QLatin1String(c.name));
        QVERIFY(item);
        ShadowedRectangleNode *node = nodeOf(item);
        QVERIFY2(node, c.name);
        QVERIFY2(node->shaderVariant() == c.variant, c.name);
        // Drawn, with a shadow outside the item only in the standard variant.
        const QRect r = cell(c.index);
        QVERIFY2(!isWhite(frame.pixel(r.center())), c.name);
        QVERIFY2(shadowBelow(frame, r) == (c.variant == Variant::Standard), c.name);
    }

    // Software: the painted child, no node, no shadow.
    auto software = root->findChild<ShadowedRectangle *>(QStringLiteral("Software"));
    QVERIFY(software->isSoftwareRendering());
    QCOMPARE(software->findChildren<PaintedRectangleItem *>().size(), 1);
    QVERIFY(!(software->flags() & QQuickItem::ItemHasContents));
    QCOMPARE(nodeOf(software), nullptr);
    QVERIFY(!isWhite(frame.pixel(cell(3).center())));
    QVERIFY(!shadowBelow(frame, cell(3)));
    // The other rectangles stay on the scene graph.
    QVERIFY(!root->findChild<ShadowedRectangle *>(QStringLiteral("Auto"))->isSoftwareRendering());
}

void TestShadowRenderType::variantKeptByExistingNode()
{
    QQuickItem *root = show(rectangleQml(0, "HighQuality"));
    QVERIFY(root);
    auto item = root->findChild<ShadowedRectangle *>();
    grab();
    QCOMPARE(nodeOf(item)->shaderVariant(), Variant::Standard);

    // The render type is read when a node is made: not now...
    item->setRenderType(ShadowedRectangle::LowQuality);
    QImage frame = grab();
    QCOMPARE(nodeOf(item)->shaderVariant(), Variant::Standard);
    QVERIFY(shadowBelow(frame, cell(0)));

    // ...but once the item lost its node to an empty size.
    item->setWidth(0);
    grab();
    QCOMPARE(nodeOf(item), nullptr);
    item->setWidth(100);
    frame = grab();
    QCOMPARE(nodeOf(item)->shaderVariant(), Variant::LowPower);
    QVERIFY(!shadowBelow(frame, cell(0)));
}

void TestShadowRenderType::environmentReadOncePerProcess()
{
    const Variant autoVariant = expected(QStringLiteral("auto"));
    // Put the process's value back for the other cases.
    const bool wasSet = qEnvironmentVariableIsSet("TORVANE_LOWPOWER_HARDWARE");
    const QByteArray previous = qgetenv("TORVANE_LOWPOWER_HARDWARE");
    auto restore = qScopeGuard([&]() {
        if (wasSet) {
            qputenv("TORVANE_LOWPOWER_HARDWARE", previous);
        } else {
            qunsetenv("TORVANE_LOWPOWER_HARDWARE");
        }
    });
    // Whatever the variable says now, rectangles keep what the process saw
    // first; textures test it on each new node.
    qputenv("TORVANE_LOWPOWER_HARDWARE", autoVariant == Variant::LowPower ? "false" : "true");
    QQuickItem *root = show(rectangleQml(0, "Auto")
                            + "Rectangle { id: src; width: 10; height: 10; color: 'red' }\n"
                              "ShadowedTexture { x: 200; y: 30; width: 100; height: 60; source: ShaderEffectSource { width: 0; height: 0; sourceItem: src } }\n");
    QVERIFY(root);
    grab();
    QCOMPARE(nodeOf(root->findChild<ShadowedRectangle *>(QStringLiteral("Auto")))->shaderVariant(), autoVariant);
    auto texture = root->findChild<ShadowedTexture *>();
    QCOMPARE(nodeOf(texture)->shaderVariant(), Variant::LowPower);

    // A new source makes a new node, which reads the variable again.
    qunsetenv("TORVANE_LOWPOWER_HARDWARE");
    texture->setSource(nullptr);
    grab();
    QCOMPARE(nodeOf(texture)->shaderVariant(), Variant::Standard);
}

void TestShadowRenderType::textureMatchesReference()
{
    // The textured rectangle of this process's variant, on the whole frame.
    ShadowShape shape;
    shape.kind = ShadowShape::TextureFromLayer;
    shape.texture = ShadowReference::quadrantTexture(16);
    shape.rect = QRectF(120, 80, 200, 140);
    shape.color = QColor(250, 250, 0);
    shape.radius = 24;
    shape.topRight = 4;
    shape.borderWidth = 5;
    shape.borderColor = QColor(20, 20, 90);
    shape.shadowSize = 14;
    shape.shadowOffset = QPointF(4, 6);
    shape.lowPower = expected(QStringLiteral("texture")) == Variant::LowPower;
    QVERIFY(show(shape.qml()));
    const QString result = ShadowReference::compare(grab(), {shape}, Qt::white, 3, 8);
    QVERIFY2(result.isEmpty(), qPrintable(result));
}

void TestShadowRenderType::halfTransparentTexelsComposedOverColour()
{
    // The texture shaders of this process's variant, without and with a
    // border: a premultiplied half-transparent blue texel over red sums to
    // (127, 0, 128); weighting it by its alpha again would darken it.
    QByteArray qml;
    for (int i = 0; i < 2; ++i) {
        const QRect r = cell(i);
        qml += "ShadowedTexture { x: " + QByteArray::number(r.x()) + "; y: " + QByteArray::number(r.y()) + "; width: " + QByteArray::number(r.width())
            + "; height: " + QByteArray::number(r.height()) + "; radius: 8; color: 'red'; border.width: " + QByteArray::number(4 * i)
            + "\n    source: ShaderEffectSource { width: 0; height: 0; hideSource: true\n"
              "        sourceItem: Rectangle { parent: root; width: 40; height: 40; color: Qt.rgba(0, 0, 1, 0.5) } } }\n";
    }
    QVERIFY(show(qml));
    const QImage frame = grab();
    for (int i = 0; i < 2; ++i) {
        for (const QPoint p : {cell(i).center(), cell(i).topLeft() + QPoint(12, 12)}) {
            const QRgb pixel = frame.pixel(p);
            QVERIFY2(std::abs(qRed(pixel) - 127) <= 3 && qGreen(pixel) <= 3 && std::abs(qBlue(pixel) - 128) <= 3,
                     qPrintable(QStringLiteral("pixel (%1, %2) is rgb(%3, %4, %5)").arg(p.x()).arg(p.y()).arg(qRed(pixel)).arg(qGreen(pixel)).arg(qBlue(pixel))));
        }
    }
}

QTEST_MAIN(TestShadowRenderType)

#include "tst_shadow_rendertype.moc"
