// The primitives module as QML sees it: its qmldir, the registered types and
// their order, the property groups, the items' properties, and Separator.

#include <logcatcher.h>
#include <qmlfixture.h>

#include <bordergroup.h>
#include <colorutils.h>
#include <cornersgroup.h>
#include <platformtheme.h>
#include <shadowedrectangle.h>
#include <shadowedtexture.h>
#include <shadowgroup.h>

#include <QFile>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QtQuick/private/qquickaccessibleattached_p.h>

using Torvane::Platform::PlatformTheme;

namespace
{
// The complete qmldir, compared line by line and in this order, so a new, removed or moved entry
// fails. Only Separator and ShadowedImage have type lines; the C++ types come through
// registration, which registrationOrder() checks.
const QStringList expectedQmldir = {
    QStringLiteral("module org.halvex.torvane.primitives"),
    QStringLiteral("linktarget TorvanePrimitivesplugin"),
    QStringLiteral("optional plugin qml_org_halvex_torvane_primitives_TorvanePrimitivesplugin"),
    QStringLiteral("classname org_halvex_torvane_primitivesPlugin"),
    QStringLiteral("typeinfo TorvanePrimitives.qmltypes"),
    QStringLiteral("depends QtQuick"),
    QStringLiteral("depends org.halvex.torvane.platform"),
    QStringLiteral("prefer :/qt/qml/org/halvex/torvane/primitives/"),
    QStringLiteral("Separator 2.0 Separator.qml"),
    QStringLiteral("ShadowedImage 2.0 ShadowedImage.qml"),
};

// Splits the file at newlines. A file that cannot be opened gives a single line naming its path,
// so the caller's comparison fails and shows which file it was.
QStringList linesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {QStringLiteral("cannot open ") + path};
    }
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // A final newline leaves an empty string at the end of the split. Only trailing empties are
    // dropped, so the way the file ends does not matter, while a blank line between two entries
    // still counts as a difference.
    while (!lines.isEmpty() && lines.constLast().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

PlatformTheme *themeOf(QObject *object)
{
    return qobject_cast<PlatformTheme *>(qmlAttachedPropertiesObject<PlatformTheme>(object, true));
}

// Computes the expected colour from the separator's own attached theme, not from the root's. A
// separator under another colour set thus gets its own expectation, as the header case in
// separatorFollowsTheme() needs.
QColor separatorColor(QObject *separator, qreal contrast)
{
    PlatformTheme *theme = themeOf(separator);
    return ColorUtils::linearInterpolation(theme->backgroundColor(), theme->textColor(), contrast);
}

const QByteArray import = "import QtQuick\nimport org.halvex.torvane.primitives 2.0\n";
}

class TestShadowModule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void qmldirMatches();
    void registrationOrder();
    void groupsAreNotCreatable();
    void groupDefaultsAndSignals();
    void cornerRadiiStoredAsFloat();
    void rectangleProperties();
    void groupsDeletedWithItem();
    void textureAdoptsParentlessSource();
    void textureForgetsDeletedSource();
    void separatorFollowsTheme();

private:
    std::unique_ptr<LogCatcher> m_log;
};

void TestShadowModule::init()
{
    m_log = std::make_unique<LogCatcher>();
}

void TestShadowModule::cleanup()
{
    // Nothing here may warn; the platform layer's own messages are its business.
    const auto messages = m_log->all();
    // Released before the checks because QVERIFY2 returns from this function on failure, and the
    // catcher would then stay until the next init(). The loop reads the copy taken above.
    m_log.reset();
    for (const auto &message : messages) {
        QVERIFY2(message.category == QLatin1String("vesk.torvane.platform") || message.type < QtWarningMsg, qPrintable(message.category + QLatin1String(": ") + message.text));
    }
}

void TestShadowModule::qmldirMatches()
{
    QCOMPARE(linesOf(QStringLiteral(":/qt/qml/org/halvex/torvane/primitives/qmldir")), expectedQmldir);
    QCOMPARE(linesOf(QStringLiteral(TORVANE_QML_IMPORT_DIR "/org/halvex/torvane/primitives/qmldir")), expectedQmldir);
    // The QML types beside it.
    QVERIFY(QFile::exists(QStringLiteral(":/qt/qml/org/halvex/torvane/primitives/Separator.qml")));
    QVERIFY(QFile::exists(QStringLiteral(":/qt/qml/org/halvex/torvane/primitives/ShadowedImage.qml")));
}

void TestShadowModule::registrationOrder()
{
    QmlFixture fixture;
    // Importing registers the module's types.
    std::unique_ptr<QObject> object(fixture.create(import + "ShadowedRectangle {}"));
    QVERIFY(object);

    const char *uri = "org.halvex.torvane.primitives";
    const QStringList names = {QStringLiteral("BorderGroup"),
                               QStringLiteral("CornersGroup"),
                               QStringLiteral("Icon"),
                               QStringLiteral("ShadowGroup"),
                               QStringLiteral("ShadowedRectangle"),
                               QStringLiteral("ShadowedTexture")};
    // An unknown name has the id -1. Starting there lets one comparison cover both demands: a
    // missing type is not greater than previous, and neither is one registered before the name
    // preceding it in the list.
    int previous = -1;
    for (const QString &name : names) {
        const int id = qmlTypeId(uri, 2, 0, qPrintable(name));
        if (name == QLatin1String("Icon") && id < 0) {
            continue; // registered by its own part of the module once it is there
        }
        QVERIFY2(id > previous, qPrintable(name));
        previous = id;
    }
    QCOMPARE(qmlTypeId(uri, 1, 0, "ShadowedRectangle"), -1);

    // Uses the Separator and the C++ types side by side and sets a member of each group, because
    // an id alone does not show that a type and its grouped properties can be used in QML.
    QVERIFY(fixture.errorsOf(import + "Item { Separator {} ShadowedTexture {} ShadowedRectangle { border.width: 2; shadow.size: 3; corners.topLeftRadius: 1 } }").isEmpty());
}

void TestShadowModule::groupsAreNotCreatable()
{
    QmlFixture fixture;
    // The group types are registered, so their names resolve, yet creating one has to fail with
    // this text. An unregistered name would give a different error and fail the check too.
    for (const QByteArray type : {"BorderGroup", "ShadowGroup", "CornersGroup"}) {
        const QString errors = fixture.errorsOf(import + type + " {}");
        QVERIFY2(errors.contains(QLatin1String("Type cannot be created in QML.")), qPrintable(errors));
    }
    // The fixture reports the failed components; that is the point here.
    m_log->clear();
}

void TestShadowModule::groupDefaultsAndSignals()
{
    BorderGroup border;
    QCOMPARE(border.width(), 0.0);
    QCOMPARE(border.color(), QColor(Qt::black));
    QSignalSpy borderChanged(&border, &BorderGroup::changed);
    // Each setter is called twice with one value. Four writes with two real changes give a count
    // of 2, so the second write of each pair must be silent.
    border.setWidth(2);
    border.setWidth(2);
    border.setColor(Qt::red);
    border.setColor(Qt::red);
    QCOMPARE(borderChanged.count(), 2);

    ShadowGroup shadow;
    QCOMPARE(shadow.size(), 0.0);
    QCOMPARE(shadow.xOffset(), 0.0);
    QCOMPARE(shadow.yOffset(), 0.0);
    QCOMPARE(shadow.color(), QColor(Qt::black));
    QSignalSpy shadowChanged(&shadow, &ShadowGroup::changed);
    shadow.setSize(4);
    shadow.setXOffset(1);
    shadow.setYOffset(-1);
    shadow.setColor(Qt::blue);
    shadow.setSize(4);
    shadow.setXOffset(1);
    shadow.setYOffset(-1);
    shadow.setColor(Qt::blue);
    QCOMPARE(shadowChanged.count(), 4);

    CornersGroup corners;
    QCOMPARE(corners.topLeft(), -1.0);
    QCOMPARE(corners.topRight(), -1.0);
    QCOMPARE(corners.bottomLeft(), -1.0);
    QCOMPARE(corners.bottomRight(), -1.0);
    // -1 marks a corner without a radius of its own, and cornerVector() puts its argument there.
    // With nothing set, all four components are the 7 passed in.
    QCOMPARE(corners.cornerVector(7), QVector4D(7, 7, 7, 7));
    // 0 is a real radius and not the unset mark, so the top-left corner stays 0 instead of taking
    // the 7. Two corners set and two unset also pin the component order.
    corners.setTopLeft(0);
    corners.setBottomRight(3);
    // (bottom-right, top-right, bottom-left, top-left)
    QCOMPARE(corners.cornerVector(7), QVector4D(3, 7, 7, 0));
}

void TestShadowModule::cornerRadiiStoredAsFloat()
{
    CornersGroup corners;
    QSignalSpy changed(&corners, &CornersGroup::changed);
    // 0.5 fits a float: one change only.
    corners.setTopRight(0.5);
    corners.setTopRight(0.5);
    QCOMPARE(changed.count(), 1);
    // 0.1 does not: every write counts as a change.
    for (int i = 0; i < 3; ++i) {
        // The double 0.1 is compared with the stored 0.1f, which widens to about 0.10000000149, so
        // the two are never equal. One signal from above and three from this loop make the 4.
        corners.setBottomLeft(0.1);
    }
    QCOMPARE(changed.count(), 4);
    // The getter returns the rounded float, so the expected value has to go through float as well.
    // A plain 0.1 is off by about 1.5e-9, more than QCOMPARE allows for doubles.
    QCOMPARE(corners.bottomLeft(), qreal(0.1f));
}

void TestShadowModule::rectangleProperties()
{
    QmlFixture fixture;
    std::unique_ptr<QObject> object(fixture.create(import + "ShadowedRectangle {}"));
    auto item = qobject_cast<ShadowedRectangle *>(object.get());
    QVERIFY(item);
    QCOMPARE(item->radius(), 0.0);
    QCOMPARE(item->color(), QColor(Qt::white));
    QCOMPARE(item->renderType(), ShadowedRectangle::Auto);
    QVERIFY(!item->isSoftwareRendering());
    QVERIFY(item->flags() & QQuickItem::ItemHasContents);

    QSignalSpy radiusChanged(item, &ShadowedRectangle::radiusChanged);
    QSignalSpy colorChanged(item, &ShadowedRectangle::colorChanged);
    QSignalSpy renderTypeChanged(item, &ShadowedRectangle::renderTypeChanged);
    // Each setter runs twice with one value, and the three counts of 1 below show that a repeat
    // stays silent and that no setter raises another's signal.
    item->setRadius(4);
    item->setRadius(4);
    item->setColor(Qt::red);
    item->setColor(Qt::red);
    item->setRenderType(ShadowedRectangle::HighQuality);
    item->setRenderType(ShadowedRectangle::HighQuality);
    QCOMPARE(radiusChanged.count(), 1);
    QCOMPARE(colorChanged.count(), 1);
    QCOMPARE(renderTypeChanged.count(), 1);

    // The render type alone makes it software.
    item->setRenderType(ShadowedRectangle::Software);
    QVERIFY(item->isSoftwareRendering());

    // Enumeration values.
    QCOMPARE(int(ShadowedRectangle::Auto), 0);
    QCOMPARE(int(ShadowedRectangle::HighQuality), 1);
    QCOMPARE(int(ShadowedRectangle::LowQuality), 2);
    QCOMPARE(int(ShadowedRectangle::Software), 3);

    // The groups from QML.
    std::unique_ptr<QObject> grouped(fixture.create(import
                                                    + "ShadowedRectangle { border.width: 2; border.color: 'red'; shadow.size: 5; shadow.xOffset: 1;"
                                                      " shadow.yOffset: 2; shadow.color: 'blue'; corners.topLeftRadius: 3; corners.bottomRightRadius: 4 }"));
    auto groupedItem = qobject_cast<ShadowedRectangle *>(grouped.get());
    QVERIFY(groupedItem);
    QCOMPARE(groupedItem->border()->width(), 2.0);
    QCOMPARE(groupedItem->border()->color(), QColor(Qt::red));
    QCOMPARE(groupedItem->shadow()->size(), 5.0);
    QCOMPARE(groupedItem->shadow()->xOffset(), 1.0);
    QCOMPARE(groupedItem->shadow()->yOffset(), 2.0);
    QCOMPARE(groupedItem->shadow()->color(), QColor(Qt::blue));
    QCOMPARE(groupedItem->corners()->topLeft(), 3.0);
    QCOMPARE(groupedItem->corners()->bottomRight(), 4.0);
    QCOMPARE(groupedItem->corners()->topRight(), -1.0);
}

void TestShadowModule::groupsDeletedWithItem()
{
    auto item = std::make_unique<ShadowedRectangle>();
    QStringList destroyed;
    connect(item->corners(), &QObject::destroyed, this, [&destroyed]() {
        destroyed << QStringLiteral("corners");
    });
    connect(item->shadow(), &QObject::destroyed, this, [&destroyed]() {
        destroyed << QStringLiteral("shadow");
    });
    connect(item->border(), &QObject::destroyed, this, [&destroyed]() {
        destroyed << QStringLiteral("border");
    });
    // Without a QObject parent the groups are not deleted as children of the item, so the item has
    // to free them itself. The order is part of the check: corners, shadow, border.
    QCOMPARE(item->border()->parent(), nullptr);
    item.reset();
    QCOMPARE(destroyed, (QStringList{QStringLiteral("corners"), QStringLiteral("shadow"), QStringLiteral("border")}));
}

void TestShadowModule::textureAdoptsParentlessSource()
{
    QmlFixture fixture;
    // The inline Image starts without a visual parent, while placed already sits in the root item.
    // The two parentItem() checks show that a texture takes in the first and leaves the second
    // where it is.
    std::unique_ptr<QObject> object(fixture.create(import + "Item { property Item other: Item {} ShadowedTexture { source: Image {} } Item { id: placed } ShadowedTexture { source: placed } }"));
    QVERIFY(object);
    const auto textures = object->findChildren<ShadowedTexture *>();
    QCOMPARE(textures.size(), 2);
    QCOMPARE(textures[0]->source()->parentItem(), textures[0]);
    QCOMPARE(textures[1]->source()->parentItem(), qobject_cast<QQuickItem *>(object.get()));

    ShadowedTexture texture;
    QSignalSpy sourceChanged(&texture, &ShadowedTexture::sourceChanged);
    QQuickItem loose;
    // The first call both stores and adopts the item; the second passes the same pointer and must
    // add no signal. Clearing the source later counts as one more change, which gives 2.
    texture.setSource(&loose);
    texture.setSource(&loose);
    QCOMPARE(sourceChanged.count(), 1);
    QCOMPARE(loose.parentItem(), &texture);
    texture.setSource(nullptr);
    QCOMPARE(sourceChanged.count(), 2);
    QCOMPARE(texture.source(), nullptr);
}

void TestShadowModule::textureForgetsDeletedSource()
{
    ShadowedTexture texture;
    QSignalSpy sourceChanged(&texture, &ShadowedTexture::sourceChanged);
    // Kept in a unique_ptr so that it can be deleted while it is still the texture's source. The
    // count of 2 is one signal for setting it and one for its deletion, after which source() must
    // be null.
    auto source = std::make_unique<QQuickItem>();
    texture.setSource(source.get());
    source.reset();
    QCOMPARE(texture.source(), nullptr);
    QCOMPARE(sourceChanged.count(), 2);
}

void TestShadowModule::separatorFollowsTheme()
{
    QmlFixture fixture;
    // The outer item fixes the View colours and the inner one the Header colours, both with
    // inherit off, so the separators take a known set instead of one from further up.
    std::unique_ptr<QObject> object(fixture.create(import
                                                   + "import org.halvex.torvane.platform\n"
                                                     "Item {\n"
                                                     "    Theme.colorSet: Theme.View; Theme.inherit: false\n"
                                                     "    Separator { objectName: 'normal' }\n"
                                                     "    Separator { objectName: 'light'; weight: Separator.Weight.Light }\n"
                                                     "    Item {\n"
                                                     "        Theme.colorSet: Theme.Header; Theme.inherit: false\n"
                                                     "        Separator { objectName: 'header' }\n"
                                                     "    }\n"
                                                     "}\n"));
    QVERIFY(object);
    auto normal = object->findChild<QQuickItem *>(QStringLiteral("normal"));
    auto light = object->findChild<QQuickItem *>(QStringLiteral("light"));
    auto header = object->findChild<QQuickItem *>(QStringLiteral("header"));
    QVERIFY(normal && light && header);

    QCOMPARE(normal->implicitWidth(), 1.0);
    QCOMPARE(normal->implicitHeight(), 1.0);
    QVERIFY(normal->inherits("QQuickRectangle"));
    QCOMPARE(normal->property("weight").toInt(), 1);
    QCOMPARE(light->property("weight").toInt(), 0);

    PlatformTheme *theme = themeOf(normal);
    // The contrasts are pinned first because the expected colours below are worked out with the
    // literals 0.2 and 0.1.
    QCOMPARE(theme->frameContrast(), 0.2);
    QCOMPARE(theme->lightFrameContrast(), 0.1);
    // Retried, since the colours may settle only after the event loop has run; once this one fits,
    // the others are compared directly.
    QTRY_COMPARE(normal->property("color").value<QColor>(), separatorColor(normal, 0.2));
    QCOMPARE(light->property("color").value<QColor>(), separatorColor(light, 0.1));
    QVERIFY(normal->property("color").value<QColor>() != light->property("color").value<QColor>());

    // The header separator takes the header colours of its own position.
    QCOMPARE(themeOf(header)->colorSet(), PlatformTheme::Header);
    QCOMPARE(header->property("color").value<QColor>(), separatorColor(header, 0.2));
    // If both colour sets had the same background, the header check above could pass with the
    // wrong theme.
    QVERIFY(themeOf(header)->backgroundColor() != theme->backgroundColor());
    QVERIFY(header->property("color").value<QColor>() != normal->property("color").value<QColor>());

    // Weight changes recolour.
    normal->setProperty("weight", 0);
    QCOMPARE(normal->property("color").value<QColor>(), light->property("color").value<QColor>());
    // Back to the default weight, because the theme check below expects the contrast 0.2.
    normal->setProperty("weight", 1);

    // Theme changes recolour.
    themeOf(object.get())->setCustomTextColor(QColor(255, 0, 0));
    themeOf(object.get())->setCustomBackgroundColor(QColor(0, 0, 255));
    const QColor expected = ColorUtils::linearInterpolation(QColor(0, 0, 255), QColor(255, 0, 0), 0.2);
    QTRY_COMPARE(normal->property("color").value<QColor>(), expected);
    QCOMPARE(separatorColor(normal, 0.2), expected);

    // With false nothing is created here, so the pointer is null unless the Separator attached
    // Accessible itself.
    auto accessible = qobject_cast<QQuickAccessibleAttached *>(qmlAttachedPropertiesObject<QQuickAccessibleAttached>(normal, false));
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Separator);
}

QTEST_MAIN(TestShadowModule)

#include "tst_shadow_module.moc"
