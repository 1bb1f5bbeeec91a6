// The baked shader packs, read from the module's resources: the uniform block
// that the materials fill, the bindings, the inputs and outputs, the targets
// every pack carries and the difference between the two variants.

#include <shadowedrectanglenode_p.h>

#include <QFile>
#include <QTest>
#include <QtGui/private/qshader_p.h>
#include <QtGui/private/qshaderdescription_p.h>

namespace
{
// Path of the packs inside the module's resources. load() appends a bare file name to it, so the
// trailing slash has to stay.
const QString prefix = QStringLiteral(":/qt/qml/org/halvex/torvane/primitives/shaders/");

// Returns an invalid QShader when the file cannot be opened, instead of failing the test here.
// packs() turns that into a failure with the file name; the other tests fail on their first count
// or isEmpty() check.
QShader load(const QString &name)
{
    QFile file(prefix + name);
    if (!file.open(QIODevice::ReadOnly)) {
        return QShader();
    }
    return QShader::fromSerialized(file.readAll());
}

// Looks the code up by language, version and variant together. A key that the pack does not hold
// yields an empty string, which the isEmpty() checks rely on. SPIR-V is binary, so for that
// language only the emptiness of the result means anything.
QString source(const QShader &shader, QShader::Source language, const QShaderVersion &version, QShader::Variant variant = QShader::StandardShader)
{
    return QString::fromUtf8(shader.shader(QShaderKey(language, version, variant)).shader());
}

struct Member {
    const char *name;
    int offset;
    int size;
    QShaderDescription::VariableType type;
};

// In declaration order, because packs() compares by index. The offsets follow std140: a vec4
// starts at a multiple of 16, so borderWidth ends at 136 + 4 = 140 and borderColor begins at 144,
// which leaves a gap of four bytes. The block ends at 144 + 16 = 160, the size that packs()
// checks.
const Member expectedMembers[] = {
    {"matrix", 0, 64, QShaderDescription::Mat4},
    {"aspect", 64, 8, QShaderDescription::Vec2},
    {"opacity", 72, 4, QShaderDescription::Float},
    {"size", 76, 4, QShaderDescription::Float},
    {"radius", 80, 16, QShaderDescription::Vec4},
    {"color", 96, 16, QShaderDescription::Vec4},
    {"shadowColor", 112, 16, QShaderDescription::Vec4},
    {"offset", 128, 8, QShaderDescription::Vec2},
    {"borderWidth", 136, 4, QShaderDescription::Float},
    {"borderColor", 144, 16, QShaderDescription::Vec4},
};

// Base names: a ".frag.qsb" or "_lowpower.frag.qsb" suffix makes the file name. The tests also
// derive expectations from the words in them, "texture" for a sampler and "border" for the border
// colour, so a new shader has to be named accordingly.
const QStringList fragmentNames = {
    QStringLiteral("shadowedrectangle"),
    QStringLiteral("shadowedborderrectangle"),
    QStringLiteral("shadowedtexture"),
    QStringLiteral("shadowedbordertexture"),
};
}

class TestShadowShaders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void packs_data();
    void packs();
    void vertexInterface();
    void fragmentInterface_data();
    void fragmentInterface();
    void lowPowerDiffers_data();
    void lowPowerDiffers();
};

void TestShadowShaders::initTestCase()
{
    // Loads the library, and with it its resources.
    ShadowedRectangleNode node;
    // Only the construction matters; the node is not used afterwards.
    Q_UNUSED(node)
}

// One vertex row and two rows for each of the four fragment names, 1 + 4 * 2 = 9 packs. The stage
// travels as an int, and packs() converts the shader's stage the same way before comparing.
void TestShadowShaders::packs_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("stage");
    QTest::newRow("vertex") << QStringLiteral("shadowedrectangle.vert.qsb") << int(QShader::VertexStage);
    for (const QString &name : fragmentNames) {
        QTest::addRow("%s", qPrintable(name)) << name + QStringLiteral(".frag.qsb") << int(QShader::FragmentStage);
        QTest::addRow("%s_lowpower", qPrintable(name)) << name + QStringLiteral("_lowpower.frag.qsb") << int(QShader::FragmentStage);
    }
}

void TestShadowShaders::packs()
{
    QFETCH(QString, file);
    QFETCH(int, stage);

    const QShader shader = load(file);
    QVERIFY2(shader.isValid(), qPrintable(file));
    QCOMPARE(int(shader.stage()), stage);

    // Every target the Qt build supports.
    const QList<QShaderKey> keys = shader.availableShaders();
    // The keys built from these pairs name the standard variant, the default of QShaderKey. The
    // check asks only that each one is present, so a pack may carry further targets without
    // failing.
    const QList<QPair<QShader::Source, QShaderVersion>> targets = {
        {QShader::SpirvShader, QShaderVersion(100)},
        {QShader::GlslShader, QShaderVersion(100, QShaderVersion::GlslEs)},
        {QShader::GlslShader, QShaderVersion(120)},
        {QShader::GlslShader, QShaderVersion(150)},
        {QShader::HlslShader, QShaderVersion(50)},
        {QShader::MslShader, QShaderVersion(12)},
    };
    for (const auto &target : targets) {
        QVERIFY2(keys.contains(QShaderKey(target.first, target.second)), qPrintable(QStringLiteral("%1: source %2 version %3").arg(file).arg(target.first).arg(target.second.version())));
    }

    // The uniform block that the shaders fill: std140, 160 bytes, binding 0,
    // identical in all nine packs.
    const QShaderDescription description = shader.description();
    const QList<QShaderDescription::UniformBlock> blocks = description.uniformBlocks();
    // A failed QCOMPARE returns from the function, so first() below is not reached with an empty
    // list.
    QCOMPARE(blocks.size(), 1);
    const QShaderDescription::UniformBlock &block = blocks.first();
    QCOMPARE(block.blockName, QByteArray("buf"));
    QCOMPARE(block.structName, QByteArray("ubuf"));
    QCOMPARE(block.binding, 0);
    QCOMPARE(block.size, 160);
    // Has to come before the loop, which uses the same index for both lists and would otherwise
    // read past the end of expectedMembers if the block had grown.
    QCOMPARE(block.members.size(), int(std::size(expectedMembers)));
    for (int i = 0; i < block.members.size(); ++i) {
        const auto &member = block.members.at(i);
        QCOMPARE(member.name, QByteArray(expectedMembers[i].name));
        QCOMPARE(member.offset, expectedMembers[i].offset);
        QCOMPARE(member.size, expectedMembers[i].size);
        QCOMPARE(member.type, expectedMembers[i].type);
    }
}

void TestShadowShaders::vertexInterface()
{
    const QShader shader = load(QStringLiteral("shadowedrectangle.vert.qsb"));
    const QShaderDescription description = shader.description();

    // The reflection holds the batchable form's extra input too.
    QHash<QByteArray, QShaderDescription::InOutVariable> inputs;
    // Keyed by name, so the order in which the reflection lists the inputs does not matter.
    for (const auto &input : description.inputVariables()) {
        inputs.insert(input.name, input);
    }
    // The count rules out unexpected inputs. An absent name would give a default-constructed
    // variable from value(), which the type checks below then reject.
    QCOMPARE(inputs.size(), 3);
    QCOMPARE(inputs.value("in_vertex").location, 0);
    QCOMPARE(inputs.value("in_vertex").type, QShaderDescription::Vec4);
    QCOMPARE(inputs.value("in_uv").location, 1);
    QCOMPARE(inputs.value("in_uv").type, QShaderDescription::Vec2);
    QCOMPARE(inputs.value("_qt_order").type, QShaderDescription::Float);

    const auto outputs = description.outputVariables();
    QCOMPARE(outputs.size(), 1);
    QCOMPARE(outputs[0].name, QByteArray("uv"));
    QCOMPARE(outputs[0].location, 0);
    QCOMPARE(outputs[0].type, QShaderDescription::Vec2);
    QVERIFY(description.combinedImageSamplers().isEmpty());

    // The batchable form takes the extra _qt_order input and writes the depth from it.
    const QString batchable = source(shader, QShader::GlslShader, QShaderVersion(150), QShader::BatchableVertexShader);
    QVERIFY2(batchable.contains(QLatin1String("_qt_order")), qPrintable(batchable));
    QVERIFY(batchable.contains(QLatin1String("gl_Position.z")));
    QVERIFY(!source(shader, QShader::SpirvShader, QShaderVersion(100), QShader::BatchableVertexShader).isEmpty());
    // The counterpart of the check above: the standard form must be free of the extra input, which
    // also shows that the two lookups returned different code.
    QVERIFY(!source(shader, QShader::GlslShader, QShaderVersion(150)).contains(QLatin1String("_qt_order")));
}

void TestShadowShaders::fragmentInterface_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("textured");
    for (const QString &name : fragmentNames) {
        // True for "shadowedtexture" and "shadowedbordertexture", false for the two rectangle
        // names. It decides in fragmentInterface() whether a sampler is required or forbidden.
        const bool textured = name.contains(QLatin1String("texture"));
        QTest::addRow("%s", qPrintable(name)) << name + QStringLiteral(".frag.qsb") << textured;
        QTest::addRow("%s_lowpower", qPrintable(name)) << name + QStringLiteral("_lowpower.frag.qsb") << textured;
    }
}

void TestShadowShaders::fragmentInterface()
{
    QFETCH(QString, file);
    QFETCH(bool, textured);

    const QShader shader = load(file);
    const QShaderDescription description = shader.description();
    const auto inputs = description.inputVariables();
    // This input has to agree with the output that vertexInterface() checks, a vec2 named uv at
    // location 0, since the one vertex shader serves all the fragment shaders.
    QCOMPARE(inputs.size(), 1);
    QCOMPARE(inputs[0].name, QByteArray("uv"));
    QCOMPARE(inputs[0].location, 0);
    QCOMPARE(inputs[0].type, QShaderDescription::Vec2);
    QCOMPARE(description.outputVariables().size(), 1);
    QCOMPARE(description.outputVariables()[0].type, QShaderDescription::Vec4);

    const auto samplers = description.combinedImageSamplers();
    if (textured) {
        QCOMPARE(samplers.size(), 1);
        QCOMPARE(samplers[0].name, QByteArray("textureSource"));
        // Binding 0 belongs to the uniform block, so the texture takes the next one.
        QCOMPARE(samplers[0].binding, 1);
        QCOMPARE(samplers[0].type, QShaderDescription::Sampler2D);
    } else {
        QVERIFY(samplers.isEmpty());
    }

    // OpenGL ES 2 needs the extension for fwidth().
    const QString es = source(shader, QShader::GlslShader, QShaderVersion(100, QShaderVersion::GlslEs));
    QVERIFY2(es.contains(QLatin1String("#extension GL_OES_standard_derivatives")), qPrintable(es));
}

void TestShadowShaders::lowPowerDiffers_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : fragmentNames) {
        QTest::addRow("%s", qPrintable(name)) << name;
    }
}

// Compares the two variants through their GLSL 150 text, the desktop form that packs() requires in
// every pack.
void TestShadowShaders::lowPowerDiffers()
{
    QFETCH(QString, name);
    const QString standard = source(load(name + QStringLiteral(".frag.qsb")), QShader::GlslShader, QShaderVersion(150));
    const QString lowPower = source(load(name + QStringLiteral("_lowpower.frag.qsb")), QShader::GlslShader, QShaderVersion(150));
    // Without these two checks an unreadable low-power pack would give an empty string, and the
    // tests below for absent words would pass on it.
    QVERIFY(!standard.isEmpty());
    QVERIFY(!lowPower.isEmpty());
    // The standard form evaluates the shadow and the smooth edge; the
    // low-power form neither.
    QVERIFY(standard.contains(QLatin1String("smoothstep")));
    QVERIFY(standard.contains(QLatin1String("shadowColor")));
    QVERIFY(!lowPower.contains(QLatin1String("smoothstep")));
    // Searches for the access through the block's instance name. The bare word would not do:
    // packs() demands the same members in both variants, so shadowColor is still declared here
    // even though it is not read.
    QVERIFY(!lowPower.contains(QLatin1String("ubuf.shadowColor")));
    // Borders are read only by the bordered shaders.
    QCOMPARE(standard.contains(QLatin1String("borderColor")) && standard.contains(QLatin1String("ubuf.borderColor")), name.contains(QLatin1String("border")));
}

// The tests only read resources and open no window, so an application object without a GUI is
// enough.
QTEST_GUILESS_MAIN(TestShadowShaders)

#include "tst_shadow_shaders.moc"
