// The main module as applications see it: its module files, its versions and the
// reasons its native types give when created directly.

#include <logcatcher.h>
#include <qmlfixture.h>
#include <torvanepublictypes_p.h>

#include <QFile>
#include <QtTest>

namespace
{
// An unreadable file gives an empty list, so a missing qmldir shows up in moduleFiles as a failed
// comparison with the expected lines. Blank lines are dropped and text mode turns "\r\n" into
// "\n", so neither matters to the comparison; the order of the lines and the spacing within them
// do.
QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// "Action 2.0 Action.qml": the qmldir line of each public type.
QStringList publicTypeLines()
{
    QStringList lines;
    // The order of the table is kept, because moduleFiles compares the lists position by position:
    // moving an entry in the table without moving its qmldir line fails the test.
    for (const PublicType &type : publicTypes) {
        lines.append(QStringLiteral("%1 %2.%3 %4")
                         .arg(QLatin1String(type.name))
                         .arg(type.majorVersion)
                         .arg(type.minorVersion)
                         .arg(QLatin1String(type.fileName)));
    }
    return lines;
}

// Gives one line per name, in the order of names. The name fills both places marked %1:
// "EdgeShadow" in "private" becomes "internal EdgeShadow private/EdgeShadow.qml". An internal line
// carries no version, unlike those of publicTypeLines().
QStringList internalTypes(const QString &directory, const QStringList &names)
{
    QStringList lines;
    for (const QString &name : names) {
        lines.append(QStringLiteral("internal %1 %2/%1.qml").arg(name, directory));
    }
    return lines;
}

// Builds the whole expected qmldir of the main module in file order: the directives, the public
// types, then the internal types directory by directory. A line added to the qmldir must be added
// here at the same position.
QStringList mainModuleLines()
{
    QStringList lines = {
        QStringLiteral("module org.halvex.torvane"),
        QStringLiteral("linktarget Torvaneplugin"),
        QStringLiteral("plugin qml_org_halvex_torvane_Torvaneplugin"),
        QStringLiteral("classname TorvanePlugin"),
        QStringLiteral("typeinfo Torvane.qmltypes"),
        QStringLiteral("import org.halvex.torvane.platform"),
        QStringLiteral("import org.halvex.torvane.primitives"),
        QStringLiteral("import org.halvex.torvane.delegates"),
        QStringLiteral("import org.halvex.torvane.dialogs"),
        QStringLiteral("import org.halvex.torvane.layouts"),
        QStringLiteral("optional import org.halvex.dunmist"),
        QStringLiteral("depends QtQuick.Controls"),
        QStringLiteral("depends org.halvex.torvane.private"),
        QStringLiteral("prefer :/qt/qml/org/halvex/torvane/"),
    };
    // The public part comes from the shared table, so a component added there is expected here
    // without an edit. The internal names below are written out by hand.
    lines += publicTypeLines();
    lines += internalTypes(QStringLiteral("private"),
                           {QStringLiteral("ActionIconGroup"), QStringLiteral("ActionMenuItem"), QStringLiteral("ActionsMenu"), QStringLiteral("BannerImage"),
                            QStringLiteral("ContextDrawerActionItem"), QStringLiteral("DefaultCardBackground"), QStringLiteral("DefaultChipBackground"),
                            QStringLiteral("DefaultPageTitleDelegate"), QStringLiteral("EdgeShadow"), QStringLiteral("GlobalDrawerActionItem"),
                            QStringLiteral("MobileDialogLayer"), QStringLiteral("PageRowEdgeStack"), QStringLiteral("PrivateActionToolButton"),
                            QStringLiteral("PullDownIndicator"),
                            QStringLiteral("SwipeItemEventFilter")});
    lines += internalTypes(QStringLiteral("private/globaltoolbar"),
                           {QStringLiteral("AbstractPageHeader"), QStringLiteral("BreadcrumbControl"), QStringLiteral("PageRowGlobalToolBarStyleGroup"),
                            QStringLiteral("PageRowGlobalToolBarUI"), QStringLiteral("TitlesPageHeader"), QStringLiteral("ToolBarPageHeader"),
                            QStringLiteral("ToolBarPageFooter")});
    // SingletonHeaderSizeGroup is listed here under its file name, while the templates module
    // publishes the same file name as the singleton AppHeaderSizeGroup.
    lines += internalTypes(QStringLiteral("templates"),
                           {QStringLiteral("AbstractApplicationHeader"), QStringLiteral("AbstractCard"), QStringLiteral("Chip"), QStringLiteral("InlineMessage"),
                            QStringLiteral("OverlayDrawer"), QStringLiteral("OverlaySheet"), QStringLiteral("SingletonHeaderSizeGroup")});
    // The same thirteen names, in the same order, stand in the loop of moduleFiles_data(), so a
    // renamed file has to be changed in both places.
    lines += internalTypes(QStringLiteral("templates/private"),
                           {QStringLiteral("BackButton"), QStringLiteral("BorderPropertiesGroup"), QStringLiteral("ContextIcon"), QStringLiteral("DrawerGlyph"),
                            QStringLiteral("DrawerHandle"), QStringLiteral("FadeAnimation"), QStringLiteral("ForwardButton"), QStringLiteral("GenericDrawerIcon"),
                            QStringLiteral("IconPropertiesGroup"), QStringLiteral("MenuIcon"), QStringLiteral("NavigationButton"),
                            QStringLiteral("PassiveNotificationsManager"), QStringLiteral("SlideAnimation")});
    return lines;
}
}

// QtTest pairs each slot with the "_data" slot of the same name and runs it once per row. The
// class has no fields: the tests that load QML each make their own QmlFixture, so no slot relies
// on what another left behind.
class MainModuleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The directory column is a path with slashes, not a dotted module name, because moduleFiles()
    // appends it to both roots.
    void moduleFiles_data()
    {
        QTest::addColumn<QString>("directory");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("main") << QStringLiteral("org/halvex/torvane") << mainModuleLines();
        QTest::newRow("templates") << QStringLiteral("org/halvex/torvane/templates")
                                   << QStringList{
                                          QStringLiteral("module org.halvex.torvane.templates"),
                                          QStringLiteral("AbstractApplicationHeader 2.2 AbstractApplicationHeader.qml"),
                                          QStringLiteral("AbstractCard 2.4 AbstractCard.qml"),
                                          QStringLiteral("singleton AppHeaderSizeGroup 2.2 SingletonHeaderSizeGroup.qml"),
                                          QStringLiteral("Chip 2.19 Chip.qml"),
                                          QStringLiteral("InlineMessage 2.4 InlineMessage.qml"),
                                          QStringLiteral("OverlayDrawer 2.2 OverlayDrawer.qml"),
                                          QStringLiteral("OverlaySheet 2.2 OverlaySheet.qml"),
                                      };
        QStringList templatesPrivate = {QStringLiteral("module org.halvex.torvane.templates.private"),
                                        QStringLiteral("singleton ApplicationDirection 1.0 ApplicationDirection.qml")};
        // Each name becomes a line such as "BackButton 1.0 BackButton.qml". They follow the
        // singleton's line, which is where the qmldir must have them too.
        for (const char *name : {"BackButton", "BorderPropertiesGroup", "ContextIcon", "DrawerGlyph", "DrawerHandle", "FadeAnimation", "ForwardButton",
                                 "GenericDrawerIcon", "IconPropertiesGroup", "MenuIcon", "NavigationButton", "PassiveNotificationsManager",
                                 "SlideAnimation"}) {
            templatesPrivate.append(QStringLiteral("%1 1.0 %1.qml").arg(QLatin1String(name)));
        }
        QTest::newRow("templates.private") << QStringLiteral("org/halvex/torvane/templates/private") << templatesPrivate;
    }

    // Both copies the engine may read: the one in the library's resources and the
    // one the build lays out for the import path.
    void moduleFiles()
    {
        QFETCH(QString, directory);
        QFETCH(QStringList, expected);

        // A failed QCOMPARE leaves the function, so the copy on the import path is compared only
        // once the one in the resources matches.
        QCOMPARE(readLines(QStringLiteral(":/qt/qml/") + directory + QStringLiteral("/qmldir")), expected);
        // The macro is joined to "/" by the preprocessor's pasting of adjacent literals, so the
        // build must define it as a quoted string.
        QCOMPARE(readLines(QStringLiteral(TORVANE_QML_IMPORT_DIR "/") + directory + QStringLiteral("/qmldir")), expected);
    }

    void importVersions_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("available");

        // The rows test both sides of a type's first version: InlineMessage is missing at 2.0 and
        // present at 2.4. The version is text because the minor part is a number of its own: 2.20
        // comes after 2.6, though as a decimal it would be smaller.
        QTest::newRow("2.0 has SwipeListItem") << "2.0" << "SwipeListItem" << true;
        QTest::newRow("2.0 lacks InlineMessage") << "2.0" << "InlineMessage" << false;
        QTest::newRow("2.4 has InlineMessage") << "2.4" << "InlineMessage" << true;
        QTest::newRow("2.4 has SwipeListItem") << "2.4" << "SwipeListItem" << true;
        QTest::newRow("2.4 lacks AboutPage") << "2.4" << "AboutPage" << false;
        QTest::newRow("2.6 has AboutPage") << "2.6" << "AboutPage" << true;
        QTest::newRow("2.20 has AboutPage") << "2.20" << "AboutPage" << true;
    }

    void importVersions()
    {
        QFETCH(QString, version);
        QFETCH(QString, type);
        QFETCH(bool, available);

        QmlFixture qml;
        // The row "2.4", "InlineMessage" gives "import org.halvex.torvane 2.4" followed by
        // "InlineMessage {}".
        const QByteArray source = QStringLiteral("import org.halvex.torvane %1\n%2 {}\n").arg(version, type).toUtf8();
        const QString errors = qml.errorsOf(source);
        if (available) {
            QVERIFY2(errors.isEmpty(), qPrintable(errors));
        } else {
            // Asking for this very message keeps an unrelated error, such as a failed import, from
            // passing as a type that is rightly absent.
            QVERIFY2(errors.contains(type + QStringLiteral(" is not a type")), qPrintable(errors));
        }
    }

    void nativeTypesAtFirstVersion()
    {
        QmlFixture qml;
        // The object is declared after the fixture, so it is destroyed first, while the fixture
        // still exists.
        std::unique_ptr<QObject> object(qml.create(
            "import QtQuick\n"
            "import org.halvex.torvane 2.0\n"
            "Item {\n"
            "    property var palette: ImageColors {}\n"
            "    property var pool: PagePool {}\n"
            "    property var wheel: WheelHandler {}\n"
            "    property int style: ApplicationHeaderStyle.Breadcrumb\n"
            "    property int message: MessageType.Error\n"
            "}\n"));
        QVERIFY(object);
        // Comparing with plain numbers pins the enum values themselves: reordering the enumerators
        // would fail here even though the names still resolve.
        QCOMPARE(object->property("style").toInt(), 1);
        QCOMPARE(object->property("message").toInt(), 3);
        // The cast gives null when the property holds no object, so these checks show that each
        // native type was really instantiated.
        QVERIFY(object->property("palette").value<QObject *>());
        QVERIFY(object->property("pool").value<QObject *>());
        QVERIFY(object->property("wheel").value<QObject *>());
    }

    void uncreatableReasons_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("reason");

        // The first two reasons follow one pattern around the type's name, while SpellCheck has a
        // wording of its own.
        QTest::newRow("MnemonicData") << "MnemonicData" << "Cannot create objects of type MnemonicData, use it as an attached property";
        QTest::newRow("OverlayZStacking") << "OverlayZStacking" << "Cannot create objects of type OverlayZStacking, use it as an attached property";
        QTest::newRow("SpellCheck") << "SpellCheck" << "Attached property only";
    }

    void uncreatableReasons()
    {
        QFETCH(QString, type);
        QFETCH(QString, reason);

        QmlFixture qml;
        // The import names no version, so the type is looked up in the latest one. The reason need
        // only be contained in the errors, which leaves room for other text around it.
        const QString errors = qml.errorsOf(QStringLiteral("import org.halvex.torvane\n%1 {}\n").arg(type).toUtf8());
        QVERIFY2(errors.contains(reason), qPrintable(errors));
    }

    // The main module brings every module its qmldir imports into scope.
    void reexportedModules()
    {
        // Only QtQuick and the main module are imported, so Theme, Units, ColorUtils and Settings
        // have to arrive through the main module.
        QmlFixture qml;
        std::unique_ptr<QObject> object(qml.create(
            "import QtQuick\n"
            "import org.halvex.torvane\n"
            "Item {\n"
            "    Theme.colorSet: Theme.View\n"
            "    property int grid: Units.gridUnit\n"
            "    property color mixed: ColorUtils.linearInterpolation(\"red\", \"blue\", 0.5)\n"
            "    property bool mobile: Settings.isMobile\n"
            "}\n"));
        QVERIFY(object);
        // A binding that fails at run time still leaves an object behind, with its properties at
        // their defaults of 0 and false. Comparing with 18 and true tells a working binding from
        // such a failure.
        QCOMPARE(object->property("grid").toInt(), 18);
        QVERIFY(object->property("mobile").toBool());
    }
};

// Supplies main(), which creates the application object before any slot runs.
QTEST_MAIN(MainModuleTest)
#include "tst_mainmodule.moc"
