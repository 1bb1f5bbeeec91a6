// Node arithmetic, material rules and texture following of the shadowed
// rectangles, without a window: the nodes are fed directly and their
// materials, geometry and dirty marks inspected.

#include <shadowedborderrectanglematerial_p.h>
#include <shadowedborderrectangleshader_p.h>
#include <shadowedbordertexturematerial_p.h>
#include <shadowedbordertextureshader_p.h>
#include <shadowedrectanglematerial_p.h>
#include <shadowedrectanglenode_p.h>
#include <shadowedrectangleshader_p.h>
#include <shadowedtexturematerial_p.h>
#include <shadowedtexturenode_p.h>
#include <shadowedtextureshader_p.h>

#include <QSGDynamicTexture>
#include <QSGTextureProvider>
#include <QTest>
#include <QtQuick/private/qsgabstractrenderer_p.h>
#include <QtQuick/private/qsgmaterialshader_p.h>

#include <memory>

using Variant = ShadowedRectangleMaterial::ShaderVariant;
// Lets QTest carry a Variant in a data column; addColumn() in createShader_data() needs a type
// known to the meta-object system.
Q_DECLARE_METATYPE(Variant)

namespace
{
// Records the dirty marks that reach the scene's root node.
class DirtyRecorder : public QSGAbstractRenderer
{
public:
    void renderScene() override
    {
    }
    // Joins the states recorded for the node since the last clear(), so a test can ask for one
    // flag without knowing how many calls raised it. An empty result means that the node was not
    // marked at all.
    QSGNode::DirtyState marks(QSGNode *node) const
    {
        QSGNode::DirtyState result;
        for (const auto &entry : m_marks) {
            if (entry.first == node) {
                result |= entry.second;
            }
        }
        return result;
    }
    void clear()
    {
        m_marks.clear();
    }

protected:
    // The root node calls this for dirty marks raised below it. They are stored with the node they
    // came from, so that a test can tell its node's marks from the root's.
    void nodeChanged(QSGNode *node, QSGNode::DirtyState state) override
    {
        m_marks.append({node, state});
    }

private:
    QList<QPair<QSGNode *, QSGNode::DirtyState>> m_marks;
};

// A node under a root that reports to a DirtyRecorder; the root owns the node.
template<typename Node>
struct Scene {
    Scene()
    {
        // The node is added before the recorder is attached, and clear() then drops what attaching
        // itself reported, so a test starts with no marks.
        node = new Node;
        root.appendChildNode(node);
        node->setFlag(QSGNode::OwnedByParent, true);
        recorder.setRootNode(&root);
        recorder.clear();
    }
    ~Scene()
    {
        // recorder is declared after root and so destroyed before it. Detaching first keeps root,
        // which deletes the node in its own destructor, from reporting to a recorder that no
        // longer exists.
        recorder.setRootNode(nullptr);
    }
    QSGRootNode root;
    DirtyRecorder recorder;
    Node *node = nullptr;
};

class FakeTexture : public QSGDynamicTexture
{
public:
    qint64 comparisonKey() const override
    {
        return qint64(quintptr(this));
    }
    QSize textureSize() const override
    {
        return QSize(4, 4);
    }
    bool hasAlphaChannel() const override
    {
        return true;
    }
    bool hasMipmaps() const override
    {
        return false;
    }
    bool updateTexture() override
    {
        ++updates;
        return true;
    }
    int updates = 0;
};

class FakeProvider : public QSGTextureProvider
{
public:
    QSGTexture *texture() const override
    {
        return current;
    }
    // receivers() is protected in QObject, hence this wrapper. It counts all connections to the
    // signal, the test's own lambda included, so followProvider() works with differences such as
    // 1, then 2, then back to 1.
    int textureChangedReceivers() const
    {
        return receivers(SIGNAL(textureChanged()));
    }
    QSGTexture *current = nullptr;
};

const QSGGeometry::TexturedPoint2D *vertices(QSGGeometryNode *node)
{
    return node->geometry()->vertexDataAsTexturedPoint2D();
}

// Takes the smallest and largest coordinates over all vertices, so the result does not depend on
// the order in which the node writes the corners. The first vertex seeds the search, so the
// geometry must have at least one.
QRectF quadOf(QSGGeometryNode *node)
{
    const auto v = vertices(node);
    float left = v[0].x, right = v[0].x, top = v[0].y, bottom = v[0].y;
    for (int i = 1; i < node->geometry()->vertexCount(); ++i) {
        left = std::min(left, v[i].x);
        right = std::max(right, v[i].x);
        top = std::min(top, v[i].y);
        bottom = std::max(bottom, v[i].y);
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// Gives a node a complete set of values in one go. The border decision comes first because it can
// replace the material, and the values must land in the new one. The quad is rebuilt last, since
// it depends on the rectangle, shadow size and offset. A border width up to 1e-12, and so a
// negative one too, selects the plain material.
void feed(ShadowedRectangleNode *node,
          const QRectF &rect,
          qreal shadowSize,
          const QVector4D &radii,
          const QVector2D &offset,
          qreal borderWidth = 0,
          const QColor &color = Qt::white,
          const QColor &shadowColor = Qt::black,
          const QColor &borderColor = Qt::black)
{
    node->useBorderMaterial(borderWidth > 1e-12);
    node->applyRect(rect);
    node->applyShadowSize(shadowSize);
    node->applyRadii(radii);
    node->applyShadowOffset(offset);
    node->applyColor(color);
    node->applyShadowColor(shadowColor);
    node->applyBorderWidth(borderWidth);
    node->applyBorderColor(borderColor);
    node->rebuildGeometry();
}

// The cast holds for the node materials used here, as the border and texture ones derive from
// ShadowedRectangleMaterial. Border fields need a further cast, valid only while the node has a
// border material.
ShadowedRectangleMaterial *materialOf(QSGGeometryNode *node)
{
    return static_cast<ShadowedRectangleMaterial *>(node->material());
}

// Compares each channel with a tolerance of 0.001, because multiplying by alpha and storing the
// result in QColor's 16-bit channels rounds it, which makes an exact comparison too strict.
bool sameColor(const QColor &a, const QColor &b)
{
    return std::abs(a.redF() - b.redF()) < 1e-3 && std::abs(a.greenF() - b.greenF()) < 1e-3 && std::abs(a.blueF() - b.blueF()) < 1e-3
        && std::abs(a.alphaF() - b.alphaF()) < 1e-3;
}

QString shaderFile(QSGMaterialShader *shader, QShader::Stage stage)
{
    return QSGMaterialShaderPrivate::get(shader)->shaderFileNames.value(stage);
}
}

class TestShadowNodes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void workedExample_data();
    void workedExample();
    void clamps_data();
    void clamps();
    void lowPowerQuadIsTheRectangle();
    void premultipliesColours();
    void borderToggleReplacesMaterial();
    void dirtyMarks();
    void textureNodeUsesTextureMaterials();
    void followProvider();
    void preprocessFetchesTexture();

    void materialTypes();
    void createShader_data();
    void createShader();
    void compareRectangle_data();
    void compareRectangle();
    void compareBorder_data();
    void compareBorder();
    void compareTexture();
};

void TestShadowNodes::workedExample_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<qreal>("shadowSize");
    QTest::addColumn<QVector4D>("radii");
    QTest::addColumn<QVector2D>("offset");
    QTest::addColumn<QVector2D>("aspect");
    QTest::addColumn<float>("size");
    QTest::addColumn<QVector4D>("radius");
    QTest::addColumn<QVector2D>("normalisedOffset");
    QTest::addColumn<QRectF>("quad");

    // Sizes and radii are measured in half the short side, offsets in the whole of it: 10 * 2 /
    // 100 = 0.2 and 5 / 100 = 0.05. The quad grows on each side by shadow size plus offset length,
    // times the aspect: (10 + 5) * (2, 1) = (30, 15), so 200 x 100 becomes 260 x 130.
    QTest::newRow("landscape 200x100") << QRectF(0, 0, 200, 100) << 10.0 << QVector4D(10, 10, 10, 10) << QVector2D(0, 5) //
                                       << QVector2D(2, 1) << 0.2f << QVector4D(0.2f, 0.2f, 0.2f, 0.2f) << QVector2D(0, 0.05f)
                                       << QRectF(-30, -15, 260, 130);
    // Portrait: aspect (1, h/w); offset length 5 (3-4-5).
    QTest::newRow("portrait 50x150 at (10,20)") << QRectF(10, 20, 50, 150) << 5.0 << QVector4D(5, 10, 0, 25) << QVector2D(3, -4) //
                                                << QVector2D(1, 3) << 0.2f << QVector4D(0.2f, 0.4f, 0.0f, 1.0f) << QVector2D(0.06f, -0.08f)
                                                << QRectF(0, -10, 70, 210);
}

void TestShadowNodes::workedExample()
{
    QFETCH(QRectF, rect);
    QFETCH(qreal, shadowSize);
    QFETCH(QVector4D, radii);
    QFETCH(QVector2D, offset);

    ShadowedRectangleNode node;
    // The portrait row tells width from height: the short side is 50, so the radius 25 gives 25 *
    // 2 / 50 = 1, the largest value. Its margin is (5 + 5) * (1, 3) = (10, 30), which moves the
    // corner from (10, 20) to (0, -10).
    feed(&node, rect, shadowSize, radii, offset);

    auto material = materialOf(&node);
    QVERIFY(material);
    QCOMPARE(material->type(), ShadowedRectangleMaterial::staticType(Variant::Standard));
    QTEST(material->aspect, "aspect");
    QTEST(material->size, "size");
    QTEST(material->radius, "radius");
    QTEST(material->offset, "normalisedOffset");

    QCOMPARE(node.geometry()->vertexCount(), 4);
    QCOMPARE(node.geometry()->indexCount(), 0);
    QCOMPARE(node.geometry()->indexType(), int(QSGGeometry::UnsignedShortType));
    QTEST(quadOf(&node), "quad");
    // Texture coordinates span the whole quad.
    const auto v = vertices(&node);
    // Each vertex has to carry 0 on the left or top edge and 1 on the opposite one. The edges are
    // cast to float since the vertices hold floats, and the check goes by position, whatever the
    // vertex order.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(v[i].tx, v[i].x == float(quadOf(&node).left()) ? 0.0f : 1.0f);
        QCOMPARE(v[i].ty, v[i].y == float(quadOf(&node).top()) ? 0.0f : 1.0f);
    }
}

void TestShadowNodes::clamps_data()
{
    QTest::addColumn<qreal>("shadowSize");
    QTest::addColumn<QVector4D>("radii");
    QTest::addColumn<qreal>("borderWidth");
    QTest::addColumn<float>("size");
    QTest::addColumn<QVector4D>("radius");
    QTest::addColumn<float>("normalisedBorder");
    QTest::addColumn<QRectF>("quad");

    // 200 x 100 rectangle throughout.
    QTest::newRow("radius above half the short side") << 0.0 << QVector4D(50, 80, 500, 49) << 2.0 //
                                                     << 0.0f << QVector4D(1, 1, 1, 0.98f) << 0.02f << QRectF(0, 0, 200, 100);
    // In the row above, 50 * 2 / 100 is exactly 1, 80 and 500 would give 1.6 and 10 and are cut to
    // 1, and 49 stays at 0.98. Here a shadow of -10 counts as 0 and leaves the quad at the
    // rectangle.
    QTest::newRow("negative shadow") << -10.0 << QVector4D(10, 10, 10, 10) << 2.0 //
                                     << 0.0f << QVector4D(0.2f, 0.2f, 0.2f, 0.2f) << 0.02f << QRectF(0, 0, 200, 100);
    // Negative radii become 0 one by one, -1 among them, so the unset mark of a corner has no
    // special meaning in the node. The quad still grows by 10 * (2, 1) = (20, 10), as there is no
    // offset.
    QTest::newRow("negative radii") << 10.0 << QVector4D(-5, 10, -1, -100) << 2.0 //
                                    << 0.2f << QVector4D(0, 0.2f, 0, 0) << 0.02f << QRectF(-20, -10, 240, 120);
    QTest::newRow("negative border") << 0.0 << QVector4D(0, 0, 0, 0) << -4.0 //
                                     << 0.0f << QVector4D(0, 0, 0, 0) << 0.0f << QRectF(0, 0, 200, 100);
}

void TestShadowNodes::clamps()
{
    QFETCH(qreal, shadowSize);
    QFETCH(QVector4D, radii);
    QFETCH(qreal, borderWidth);

    ShadowedRectangleNode node;
    // Forced on instead of using feed(), which would pick the plain material for the row with the
    // border width -4. The cast below and the check that this width becomes 0 need the border
    // material.
    node.useBorderMaterial(true);
    node.applyRect(QRectF(0, 0, 200, 100));
    node.applyShadowSize(shadowSize);
    node.applyRadii(radii);
    node.applyShadowOffset(QVector2D());
    node.applyBorderWidth(borderWidth);
    node.rebuildGeometry();

    auto material = static_cast<ShadowedBorderRectangleMaterial *>(node.material());
    QTEST(material->size, "size");
    QTEST(material->radius, "radius");
    QTEST(material->borderWidth, "normalisedBorder");
    QTEST(quadOf(&node), "quad");
}

void TestShadowNodes::lowPowerQuadIsTheRectangle()
{
    ShadowedRectangleNode node;
    node.setShaderVariant(Variant::LowPower);
    // A shadow of 25 and this offset would widen the quad of the standard variant on every side;
    // the low-power quad must stay at the rectangle. 25 * 2 / 100 gives the size 0.5 expected
    // below.
    feed(&node, QRectF(5, 6, 200, 100), 25, QVector4D(10, 10, 10, 10), QVector2D(7, 9), 3);

    auto material = materialOf(&node);
    QCOMPARE(material->variant, Variant::LowPower);
    QCOMPARE(material->type(), ShadowedBorderRectangleMaterial::staticType(Variant::LowPower));
    QCOMPARE(quadOf(&node), QRectF(5, 6, 200, 100));
    // The values still reach the material; the low-power shaders ignore the shadow.
    QCOMPARE(material->size, 0.5f);
}

void TestShadowNodes::premultipliesColours()
{
    ShadowedRectangleNode node;
    // The expected colours are each channel times alpha, with alpha unchanged: the fill 1, 0.5,
    // 0.25 at alpha 0.5 becomes 0.5, 0.25, 0.125, and the border's red is 0.2 * 0.8 = 0.16.
    feed(&node, QRectF(0, 0, 10, 10), 0, {}, {}, 1, QColor::fromRgbF(1, 0.5, 0.25, 0.5), QColor::fromRgbF(0, 0, 1, 0.25), QColor::fromRgbF(0.2f, 1, 0, 0.8f));
    auto material = static_cast<ShadowedBorderRectangleMaterial *>(node.material());
    QVERIFY(sameColor(material->color, QColor::fromRgbF(0.5, 0.25, 0.125, 0.5)));
    QVERIFY(sameColor(material->shadowColor, QColor::fromRgbF(0, 0, 0.25, 0.25)));
    QVERIFY(sameColor(material->borderColor, QColor::fromRgbF(0.16f, 0.8f, 0, 0.8f)));
}

void TestShadowNodes::borderToggleReplacesMaterial()
{
    Scene<ShadowedRectangleNode> scene;
    ShadowedRectangleNode *node = scene.node;
    const QRectF rect(0, 0, 300, 100);
    const QColor color = QColor::fromRgbF(0.1f, 0.2f, 0.3f, 1);
    // The short side is 100, so the radii 10, 20, 30, 40 become 0.2, 0.4, 0.6, 0.8. A different
    // value per corner reveals a swapped or forgotten component after the material is replaced.
    feed(node, rect, 10, QVector4D(10, 20, 30, 40), QVector2D(3, 4), 5, color);

    auto bordered = node->material();
    QCOMPARE(bordered->type(), ShadowedBorderRectangleMaterial::staticType(Variant::Standard));

    // Off: a plain material, every value written again, the aspect included
    // although the rectangle did not change.
    feed(node, rect, 10, QVector4D(10, 20, 30, 40), QVector2D(3, 4), 0, color);
    auto plain = materialOf(node);
    QVERIFY(plain != bordered);
    QCOMPARE(plain->type(), ShadowedRectangleMaterial::staticType(Variant::Standard));
    QCOMPARE(plain->aspect, QVector2D(3, 1));
    QCOMPARE(plain->size, 0.2f);
    QCOMPARE(plain->radius, QVector4D(0.2f, 0.4f, 0.6f, 0.8f));
    QCOMPARE(plain->offset, QVector2D(0.03f, 0.04f));
    QCOMPARE(plain->color, color);

    // On again: a new bordered material with all values.
    scene.recorder.clear();
    feed(node, rect, 10, QVector4D(10, 20, 30, 40), QVector2D(3, 4), 5, color, Qt::black, Qt::red);
    auto again = static_cast<ShadowedBorderRectangleMaterial *>(node->material());
    QVERIFY(static_cast<QSGMaterial *>(again) != plain);
    QCOMPARE(again->aspect, QVector2D(3, 1));
    QCOMPARE(again->radius, QVector4D(0.2f, 0.4f, 0.6f, 0.8f));
    QCOMPARE(again->borderWidth, 0.05f);
    QCOMPARE(again->borderColor, QColor(Qt::red));
    QVERIFY(scene.recorder.marks(node) & QSGNode::DirtyMaterial);

    // Same decision: the material stays.
    feed(node, rect, 10, QVector4D(10, 20, 30, 40), QVector2D(3, 4), 6, color);
    // The width went from 5 to 6, but both need a border, so the object is kept and only its
    // values change.
    QCOMPARE(static_cast<QSGMaterial *>(again), node->material());
}

void TestShadowNodes::dirtyMarks()
{
    Scene<ShadowedRectangleNode> scene;
    ShadowedRectangleNode *node = scene.node;
    const QRectF rect(0, 0, 200, 100);
    feed(node, rect, 10, QVector4D(10, 10, 10, 10), QVector2D(0, 5), 4);
    auto material = static_cast<ShadowedBorderRectangleMaterial *>(node->material());

    // Unchanged values leave the material clean; the geometry is always rebuilt.
    scene.recorder.clear();
    feed(node, rect, 10, QVector4D(10, 10, 10, 10), QVector2D(0, 5), 4);
    // An empty state is demanded for the material only, because feed() ends in rebuildGeometry(),
    // which marks the geometry even when nothing changed.
    QCOMPARE(scene.recorder.marks(node) & QSGNode::DirtyMaterial, QSGNode::DirtyState());
    QVERIFY(scene.recorder.marks(node) & QSGNode::DirtyGeometry);

    // A border width change below the float fuzziness does not dirty it.
    scene.recorder.clear();
    // The relative change of 1e-7 is far below the 1e-5 or so that qFuzzyCompare allows for
    // floats. The setter is called directly, since feed() would add a geometry mark and spoil the
    // check for no marks at all.
    node->applyBorderWidth(4.0 * (1.0 + 1e-7));
    QCOMPARE(scene.recorder.marks(node), QSGNode::DirtyState());
    QCOMPARE(material->borderWidth, 0.04f);

    // Nor does a shadow size change below it.
    node->applyShadowSize(10.0 * (1.0 + 1e-7));
    QCOMPARE(scene.recorder.marks(node), QSGNode::DirtyState());

    // A real change does.
    node->applyBorderWidth(5);
    QVERIFY(scene.recorder.marks(node) & QSGNode::DirtyMaterial);
    QCOMPARE(material->borderWidth, 0.05f);

    scene.recorder.clear();
    node->applyColor(Qt::red);
    QVERIFY(scene.recorder.marks(node) & QSGNode::DirtyMaterial);

    // A new rectangle with the same aspect keeps the material but moves the quad.
    node->applyShadowSize(10);
    scene.recorder.clear();
    // Both rectangles are 200 x 100, so the aspect stays (2, 1) and no material value changes. The
    // new position shows after rebuildGeometry(): with the margin (10 + 5) * (2, 1) = (30, 15),
    // the corner is 10 - 30 = -20 and 10 - 15 = -5.
    node->applyRect(QRectF(10, 10, 200, 100));
    QCOMPARE(scene.recorder.marks(node), QSGNode::DirtyState());
    node->rebuildGeometry();
    QCOMPARE(quadOf(node), QRectF(-20, -5, 260, 130));
}

void TestShadowNodes::textureNodeUsesTextureMaterials()
{
    ShadowedTextureNode node;
    // UsePreprocess makes the renderer call preprocess(), where the node fetches its texture; the
    // other two flags let the node free its material and geometry.
    QVERIFY(node.flags() & QSGNode::UsePreprocess);
    QVERIFY(node.flags() & QSGNode::OwnsMaterial);
    QVERIFY(node.flags() & QSGNode::OwnsGeometry);

    feed(&node, QRectF(0, 0, 20, 10), 0, {}, {});
    QCOMPARE(node.material()->type(), ShadowedTextureMaterial::staticType(Variant::Standard));
    // Turning the border on has to lead to the bordered texture material, not to a rectangle one.
    // The short side is 10, so the width 2 becomes 2 / 10 = 0.2.
    feed(&node, QRectF(0, 0, 20, 10), 0, {}, {}, 2);
    QCOMPARE(node.material()->type(), ShadowedBorderTextureMaterial::staticType(Variant::Standard));
    QCOMPARE(static_cast<ShadowedBorderTextureMaterial *>(node.material())->borderWidth, 0.2f);

    ShadowedTextureNode lowPower;
    lowPower.setShaderVariant(Variant::LowPower);
    feed(&lowPower, QRectF(0, 0, 20, 10), 0, {}, {});
    QCOMPARE(lowPower.material()->type(), ShadowedTextureMaterial::staticType(Variant::LowPower));
}

void TestShadowNodes::followProvider()
{
    Scene<ShadowedTextureNode> scene;
    ShadowedTextureNode *node = scene.node;
    feed(node, QRectF(0, 0, 20, 10), 0, {}, {});

    FakeProvider first;
    FakeProvider second;
    int othersNotified = 0;
    // A listener of the test's own. Its count shows whether switching providers cuts foreign
    // connections too, which a blanket disconnect of the signal would do.
    connect(&first, &QSGTextureProvider::textureChanged, this, [&othersNotified]() {
        ++othersNotified;
    });
    QCOMPARE(first.textureChangedReceivers(), 1);

    scene.recorder.clear();
    node->followProvider(&first);
    QCOMPARE(first.textureChangedReceivers(), 2);
    QVERIFY(scene.recorder.marks(node) & QSGNode::DirtyMaterial);

    // The provider's signal marks the material dirty.
    scene.recorder.clear();
    Q_EMIT first.textureChanged();
    QVERIFY(scene.recorder.marks(node) & QSGNode::DirtyMaterial);
    QCOMPARE(othersNotified, 1);

    // Following the same provider again changes nothing.
    scene.recorder.clear();
    node->followProvider(&first);
    QCOMPARE(scene.recorder.marks(node), QSGNode::DirtyState());
    QCOMPARE(first.textureChangedReceivers(), 2);

    // A new provider: only the node's own connection to the old one goes.
    node->followProvider(&second);
    QCOMPARE(first.textureChangedReceivers(), 1);
    QCOMPARE(second.textureChangedReceivers(), 1);
    scene.recorder.clear();
    // The old provider must no longer reach the node, while the lambda still gets the signal and
    // counts to 2.
    Q_EMIT first.textureChanged();
    QCOMPARE(othersNotified, 2);
    QCOMPARE(scene.recorder.marks(node), QSGNode::DirtyState());

    // Back to none.
    node->followProvider(nullptr);
    QCOMPARE(second.textureChangedReceivers(), 0);
    scene.recorder.clear();
    node->followProvider(nullptr);
    QCOMPARE(scene.recorder.marks(node), QSGNode::DirtyState());
}

void TestShadowNodes::preprocessFetchesTexture()
{
    FakeTexture texture;
    auto provider = std::make_unique<FakeProvider>();
    ShadowedTextureNode node;
    feed(&node, QRectF(0, 0, 20, 10), 0, {}, {});
    node.followProvider(provider.get());

    // No texture yet: nothing stored.
    node.preprocess();
    QCOMPARE(static_cast<ShadowedTextureMaterial *>(node.material())->textureSource, nullptr);

    provider->current = &texture;
    // The texture was set without emitting textureChanged(), so it can get into the material only
    // by preprocess() asking the provider again.
    node.preprocess();
    QCOMPARE(static_cast<ShadowedTextureMaterial *>(node.material())->textureSource, &texture);
    QCOMPARE(texture.updates, 1);

    // The bordered material gets the texture too.
    feed(&node, QRectF(0, 0, 20, 10), 0, {}, {}, 1);
    // The border replaced the material, and a new one starts without a texture. This call has to
    // fill it, which is the second update.
    node.preprocess();
    QCOMPARE(static_cast<ShadowedBorderTextureMaterial *>(node.material())->textureSource, &texture);
    QCOMPARE(texture.updates, 2);

    // A deleted provider takes its texture along: it is no longer sampled.
    provider.reset();
    // The texture object itself still exists here, but the node cannot know that once the provider
    // is gone, so it must store null and leave the texture alone: the count stays at 2.
    node.preprocess();
    QCOMPARE(static_cast<ShadowedBorderTextureMaterial *>(node.material())->textureSource, nullptr);
    QCOMPARE(texture.updates, 2);
}

void TestShadowNodes::materialTypes()
{
    const QList<QSGMaterialType *> types = {
        ShadowedRectangleMaterial::staticType(Variant::Standard),
        ShadowedRectangleMaterial::staticType(Variant::LowPower),
        ShadowedBorderRectangleMaterial::staticType(Variant::Standard),
        ShadowedBorderRectangleMaterial::staticType(Variant::LowPower),
        ShadowedTextureMaterial::staticType(Variant::Standard),
        ShadowedTextureMaterial::staticType(Variant::LowPower),
        ShadowedBorderTextureMaterial::staticType(Variant::Standard),
        ShadowedBorderTextureMaterial::staticType(Variant::LowPower),
    };
    // One type per class and variant: a renderer caching one shader per type
    // keeps the two variants apart.
    for (int i = 0; i < types.size(); ++i) {
        for (int j = i + 1; j < types.size(); ++j) {
            QVERIFY2(types[i] != types[j], qPrintable(QStringLiteral("types %1 and %2").arg(i).arg(j)));
        }
    }

    ShadowedRectangleMaterial standard;
    ShadowedRectangleMaterial lowPower;
    lowPower.variant = Variant::LowPower;
    QCOMPARE(standard.type(), types[0]);
    QCOMPARE(lowPower.type(), types[1]);
    // Rounded corners and shadows leave transparent pixels, so blending must be on even when the
    // colours are opaque.
    QVERIFY(standard.flags() & QSGMaterial::Blending);

    // Initial values.
    QCOMPARE(standard.aspect, QVector2D(1, 1));
    QCOMPARE(standard.size, 0.0f);
    QCOMPARE(standard.radius, QVector4D());
    QCOMPARE(standard.color, QColor(Qt::white));
    QCOMPARE(standard.shadowColor, QColor(Qt::black));
    QCOMPARE(standard.offset, QVector2D());
    ShadowedBorderTextureMaterial borderTexture;
    QCOMPARE(borderTexture.borderWidth, 0.0f);
    QCOMPARE(borderTexture.borderColor, QColor(Qt::black));
    QCOMPARE(borderTexture.textureSource, nullptr);
    QVERIFY(borderTexture.flags() & QSGMaterial::Blending);
}

void TestShadowNodes::createShader_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<Variant>("variant");
    QTest::addColumn<QString>("fragment");

    // The index in this list is the kind that createShader() switches on, so both have to keep the
    // same order.
    const QStringList names = {QStringLiteral("shadowedrectangle"),
                               QStringLiteral("shadowedborderrectangle"),
                               QStringLiteral("shadowedtexture"),
                               QStringLiteral("shadowedbordertexture")};
    for (int kind = 0; kind < names.size(); ++kind) {
        QTest::addRow("%s", qPrintable(names[kind])) << kind << Variant::Standard << names[kind] + QStringLiteral(".frag.qsb");
        QTest::addRow("%s low power", qPrintable(names[kind])) << kind << Variant::LowPower << names[kind] + QStringLiteral("_lowpower.frag.qsb");
    }
}

void TestShadowNodes::createShader()
{
    QFETCH(int, kind);
    QFETCH(Variant, variant);
    QFETCH(QString, fragment);

    std::unique_ptr<ShadowedRectangleMaterial> material;
    switch (kind) {
    case 0:
        material = std::make_unique<ShadowedRectangleMaterial>();
        break;
    case 1:
        material = std::make_unique<ShadowedBorderRectangleMaterial>();
        break;
    case 2:
        material = std::make_unique<ShadowedTextureMaterial>();
        break;
    default:
        material = std::make_unique<ShadowedBorderTextureMaterial>();
        break;
    }
    // Set through the base class before createShader(), since the variant decides which fragment
    // file the shader loads.
    material->variant = variant;
    std::unique_ptr<QSGMaterialShader> shader(material->createShader(QSGRendererInterface::RenderMode2D));
    switch (kind) {
    case 0:
        QVERIFY(typeid(*shader) == typeid(ShadowedRectangleShader));
        break;
    case 1:
        QVERIFY(typeid(*shader) == typeid(ShadowedBorderRectangleShader));
        break;
    case 2:
        QVERIFY(typeid(*shader) == typeid(ShadowedTextureShader));
        break;
    default:
        QVERIFY(typeid(*shader) == typeid(ShadowedBorderTextureShader));
        break;
    }
    const QString prefix = QStringLiteral(":/qt/qml/org/halvex/torvane/primitives/shaders/");
    QCOMPARE(shaderFile(shader.get(), QShader::VertexStage), prefix + QStringLiteral("shadowedrectangle.vert.qsb"));
    QCOMPARE(shaderFile(shader.get(), QShader::FragmentStage), prefix + fragment);
    QVERIFY(QFile::exists(shaderFile(shader.get(), QShader::FragmentStage)));
}

void TestShadowNodes::compareRectangle_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<bool>("equal");

    // field: what differs between the two materials.
    QTest::newRow("identical") << 0 << true;
    QTest::newRow("size below fuzziness") << 1 << true;
    QTest::newRow("size") << 2 << false;
    QTest::newRow("radius below fuzziness") << 3 << true;
    QTest::newRow("radius") << 4 << false;
    QTest::newRow("color") << 5 << false;
    QTest::newRow("shadow color") << 6 << false;
    // Offset and aspect are compared exactly: the relative change of 1e-6 that passes for size and
    // radius counts as a difference here.
    QTest::newRow("offset, slightly") << 7 << false;
    QTest::newRow("aspect, slightly") << 8 << false;
}

namespace
{
// Changes one value of m, chosen by the field number from the data rows; 0 and unknown numbers
// change nothing. The factor 1 + 1e-6 is still distinct from 1 in a float, whose step there is
// about 1.2e-7, yet lies below the fuzziness of about 1e-5.
void alter(ShadowedRectangleMaterial &m, int field)
{
    switch (field) {
    case 1:
        m.size *= 1.0f + 1e-6f;
        break;
    case 2:
        m.size *= 1.01f;
        break;
    case 3:
        m.radius[2] *= 1.0f + 1e-6f;
        break;
    case 4:
        m.radius[2] += 0.01f;
        break;
    case 5:
        m.color = QColor(1, 2, 4);
        break;
    case 6:
        m.shadowColor = QColor(0, 0, 1, 200);
        break;
    case 7:
        m.offset[0] *= 1.0f + 1e-6f;
        break;
    case 8:
        m.aspect[1] *= 1.0f + 1e-6f;
        break;
    default:
        break;
    }
}

// Gives size, radius, offset and aspect values other than 0, because alter() multiplies some of
// them and 0 times a factor would stay 0. Border and texture are left to the caller.
template<typename Material>
void setUp(Material &m)
{
    m.aspect = QVector2D(2, 1);
    m.size = 0.3f;
    m.radius = QVector4D(0.1f, 0.2f, 0.3f, 0.4f);
    m.color = QColor(10, 20, 30);
    m.shadowColor = QColor(0, 0, 0, 100);
    m.offset = QVector2D(0.05f, 0.1f);
}
}

void TestShadowNodes::compareRectangle()
{
    QFETCH(int, field);
    QFETCH(bool, equal);

    ShadowedRectangleMaterial a;
    ShadowedRectangleMaterial b;
    setUp(a);
    setUp(b);
    alter(b, field);
    if (equal) {
        QCOMPARE(a.compare(&b), 0);
        QCOMPARE(b.compare(&a), 0);
    } else {
        // The base order: by identity, antisymmetric, never 0.
        QVERIFY(a.compare(&b) != 0);
        QCOMPARE(a.compare(&b), -b.compare(&a));
        // The addresses decide the order of unequal materials, not their values. Which of the two
        // locals lies lower is not fixed, so the expected sign is worked out here.
        QCOMPARE(a.compare(&b), &a < &b ? -1 : 1);
    }
}

void TestShadowNodes::compareBorder_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<float>("widthFactor");
    QTest::addColumn<QColor>("borderColor");
    QTest::addColumn<bool>("equal");

    QTest::newRow("identical") << 0 << 1.0f << QColor(Qt::blue) << true;
    QTest::newRow("width below fuzziness") << 0 << 1.0f + 1e-6f << QColor(Qt::blue) << true;
    QTest::newRow("width") << 0 << 1.1f << QColor(Qt::blue) << false;
    QTest::newRow("border colour") << 0 << 1.0f << QColor(Qt::red) << false;
    QTest::newRow("base differs") << 5 << 1.0f << QColor(Qt::blue) << false;
}

void TestShadowNodes::compareBorder()
{
    QFETCH(int, field);
    QFETCH(float, widthFactor);
    QFETCH(QColor, borderColor);
    QFETCH(bool, equal);

    ShadowedBorderRectangleMaterial a;
    ShadowedBorderRectangleMaterial b;
    setUp(a);
    setUp(b);
    a.borderWidth = b.borderWidth = 0.07f;
    a.borderColor = b.borderColor = Qt::blue;
    alter(b, field);
    b.borderWidth *= widthFactor;
    b.borderColor = borderColor;
    if (equal) {
        QCOMPARE(a.compare(&b), 0);
    } else {
        QCOMPARE(a.compare(&b), &a < &b ? -1 : 1);
    }
}

void TestShadowNodes::compareTexture()
{
    // Taken from one array so that their address order is defined: the element at index 0 lies
    // below the one at 1, and the expected -1 and 1 below rely on it.
    FakeTexture textures[2];
    QSGTexture *low = &textures[0];
    QSGTexture *high = &textures[1];

    ShadowedTextureMaterial a;
    ShadowedTextureMaterial b;
    setUp(a);
    setUp(b);
    a.textureSource = b.textureSource = low;
    QCOMPARE(a.compare(&b), 0);

    // Same values, other texture: ordered by the texture addresses.
    b.textureSource = high;
    QCOMPARE(a.compare(&b), -1);
    QCOMPARE(b.compare(&a), 1);

    // Other values: the base order, whatever the textures.
    b.color = Qt::red;
    QCOMPARE(a.compare(&b), &a < &b ? -1 : 1);

    ShadowedBorderTextureMaterial c;
    ShadowedBorderTextureMaterial d;
    setUp(c);
    setUp(d);
    c.textureSource = high;
    d.textureSource = low;
    QCOMPARE(c.compare(&d), 1);
    QCOMPARE(d.compare(&c), -1);
    d.textureSource = high;
    QCOMPARE(c.compare(&d), 0);
    // The textures are equal now, so the width is the only difference, and the order falls back to
    // the material addresses.
    d.borderWidth = 0.5f;
    QCOMPARE(c.compare(&d), &c < &d ? -1 : 1);
}

// No GUI application is started: the nodes and materials are used directly, without a window or
// graphics device.
QTEST_GUILESS_MAIN(TestShadowNodes)

#include "tst_shadow_nodes.moc"
