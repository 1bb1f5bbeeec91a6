// The framework's own icon set: every icon name its QML and C++ sources show
// by name has an icon there, drawn through Icon with opaque pixels, while a
// theme the application provides keeps the names it has. The icon theme is
// process-wide, so each scenario runs in its own process, named on the command
// line:
//   hicolor      the platform's theme is a bare hicolor, as on a desktop
//                without an icon theme package
//   internal     no theme name and no desktop (the platform's internal theme,
//                absent here)
//   desktop      a desktop session, but no theme name
//   appfallback  hicolor, and a fallback theme that the application set

#include "iconnamescanner.h"

#include <qmlfixture.h>

#include <QIcon>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Set by main() before the test object runs, and read by initTestCase() to choose the environment.
static QString s_scenario;

namespace
{
// The theme's own directory. Its parent is what has to be among the icon search paths, as
// installed() checks.
const QString ownTheme = QStringLiteral(":/qt/qml/org/halvex/torvane/icons/torvane");
const QColor background(Qt::white);

// The directories whose sources name the icons the framework's controls show.
const QStringList frameworkDirectories{QStringLiteral("main"),     QStringLiteral("primitives"), QStringLiteral("layouts"), QStringLiteral("dialogs"),
                                       QStringLiteral("delegates"), QStringLiteral("platform"),   QStringLiteral("private")};

// Creates the missing parent directories first, and succeeds only if the file opens and takes all
// the bytes.
bool writeFile(const QString &path, const QByteArray &contents)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

// Describes a theme with one scalable directory for sizes 8 to 512, so the 22 pixel icons drawn
// here are within its range.
QByteArray themeIndex(const QByteArray &name)
{
    return "[Icon Theme]\nName=" + name + "\nInherits=hicolor\nDirectories=scalable\n\n[scalable]\nSize=16\nMinSize=8\nMaxSize=512\nType=Scalable\n";
}

// The two counts are independent: a pixel of the tint (230, 0, 0) is far from white as well and
// raises both.
struct PixelCount {
    int differing = 0; // differ from the background
    int tinted = 0; // close to the tint colour
};

PixelCount countPixels(const QImage &frame, const QRect &area, const QColor &tint)
{
    PixelCount count;
    // Keeps pixelColor() inside the image. If the grab gave an empty image, the area becomes empty
    // too and both counts stay 0.
    const QRect clipped = area.intersected(frame.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            const QColor pixel = frame.pixelColor(x, y);
            // The three channel distances are added up, so faint edge pixels do not count: a grey
            // of 230 is 3 × 25 = 75 away from white and is ignored, while a grey of 220 is 105
            // away and counts.
            if (std::abs(pixel.red() - background.red()) + std::abs(pixel.green() - background.green()) + std::abs(pixel.blue() - background.blue()) > 90) {
                ++count.differing;
            }
            // Each channel must be within 40 of the tint on its own. The default QColor is
            // invalid, which leaves tinted at 0 for callers that pass no tint.
            if (tint.isValid() && std::abs(pixel.red() - tint.red()) < 40 && std::abs(pixel.green() - tint.green()) < 40
                && std::abs(pixel.blue() - tint.blue()) < 40) {
                ++count.tinted;
            }
        }
    }
    return count;
}
}

// One QML fixture and one window serve all the tests of a process. Qt Test runs initTestCase()
// first, so the scanned names are there when the data function turns them into rows, and it puts
// init() and cleanup() around every row.
class IconSetTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The order matters: environment and theme settings come first, then the import of the module,
    // so that the module meets the scenario's conditions when it loads. The window and the source
    // scan follow.
    void initTestCase()
    {
        QVERIFY(m_themes.isValid());
        if (s_scenario == QLatin1String("desktop")) {
            qputenv("XDG_CURRENT_DESKTOP", "TestDesktop");
        } else {
            qunsetenv("XDG_CURRENT_DESKTOP");
        }
        if (s_scenario == QLatin1String("hicolor") || s_scenario == QLatin1String("appfallback")) {
            // Nothing but an empty hicolor to search besides the framework's own.
            QVERIFY(writeFile(m_themes.filePath(QStringLiteral("hicolor/index.theme")), themeIndex("hicolor")));
            QIcon::setThemeSearchPaths({m_themes.path()});
            QIcon::setThemeName(QStringLiteral("hicolor"));
        } else {
            // Drops the platform's search paths, so that themes installed on the machine cannot
            // supply an icon. No theme name is set in these scenarios.
            QIcon::setThemeSearchPaths({});
        }
        if (s_scenario == QLatin1String("appfallback")) {
            // Set before the module is imported, so the comparison below can show that loading the
            // module leaves the application's choice in place.
            QIcon::setFallbackThemeName(QStringLiteral("appfallback"));
        }

        m_qml = std::make_unique<QmlFixture>();
        // The object itself is of no use; creating it makes the engine import the module.
        std::unique_ptr<QObject> probe(m_qml->create("import QtQml\nimport org.halvex.torvane\nQtObject {}\n"));
        QVERIFY(probe);
        if (s_scenario == QLatin1String("appfallback")) {
            QCOMPARE(QIcon::fallbackThemeName(), QStringLiteral("appfallback"));
        }

        m_window = std::make_unique<QQuickWindow>();
        // countPixels() measures against this same colour, so the two have to agree.
        m_window->setColor(background);
        QVERIFY(showInWindow(m_window.get(), 120, 60));

        m_names = IconNameScanner::scanTree(QStringLiteral(TORVANE_SOURCE_DIR), frameworkDirectories);
        // With an empty scan everyNameHasAnIcon() would get no rows and check nothing, so that has
        // to fail here.
        QVERIFY2(!m_names.isEmpty(), "no icon name found in the sources");
        for (auto it = m_names.cbegin(); it != m_names.cend(); ++it) {
            qInfo("%s (%s)", qPrintable(it.key()), qPrintable(it.value().join(QStringLiteral(", "))));
        }
        qInfo("%d icon names in the framework's sources", int(m_names.size()));
    }

    // Restores what init() saved. Without it the theme and search path set by
    // applicationThemeWins() would carry over into whatever runs next.
    void cleanup()
    {
        QIcon::setThemeName(m_themeName);
        QIcon::setThemeSearchPaths(m_searchPaths);
    }

    // Runs after initTestCase(), so the saved values are the scenario's settings together with
    // what loading the module changed.
    void init()
    {
        m_themeName = QIcon::themeName();
        m_searchPaths = QIcon::themeSearchPaths();
    }

    // The scanner finds names in the forms the framework's sources write them.
    void scanner_data()
    {
        // The cpp column picks the scanner. The expected names are in the order of their finding,
        // because comparing string lists takes order into account.
        QTest::addColumn<bool>("cpp");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("names");

        QTest::newRow("icon.name") << false << "Button {\n    icon.name: \"edit-copy\"\n}" << QStringList{"edit-copy"};
        QTest::newRow("ternary") << false << "ToolButton { icon.name: root.shown ? \"password-show-off\" : \"password-show-on\" }"
                                 << QStringList{"password-show-off", "password-show-on"};
        // The trailing width line checks that the value ends after the last branch and does not
        // run on into the next property.
        QTest::newRow("ternary over lines") << false << "Icon {\n    source: mirrored\n        ? \"go-next-rtl\"\n        : \"go-next\"\n    width: 4\n}"
                                            << QStringList{"go-next-rtl", "go-next"};
        QTest::newRow("block with returns") << false
                                            << "Icon {\n    source: {\n        if (a) {\n            return \"emblem-error\";\n        }\n        return \"emblem-information\";\n    }\n}"
                                            << QStringList{"emblem-error", "emblem-information"};
        QTest::newRow("property iconName") << false << "Item {\n    property string iconName: {\n        switch (t) {\n        case 1:\n            return 'data-error';\n        }\n    }\n}"
                                           << QStringList{"data-error"};
        QTest::newRow("other iconName") << false << "Item { property string overflowIconName: \"overflow-menu\" }" << QStringList{"overflow-menu"};
        QTest::newRow("assignment") << false << "function f() {\n    item.icon.name = \"open-menu-symbolic\";\n}" << QStringList{"open-menu-symbolic"};
        // Two prefixes and two words: the names come out prefix by prefix, not in the order of the
        // words.
        QTest::newRow("put together") << false
                                      << "ToolButton {\n    icon.name: {\n        const side = edge ? \"right\" : \"left\";\n        return (c ? \"sidebar-expand-\" : \"sidebar-collapse-\") + side;\n    }\n}"
                                      << QStringList{"sidebar-expand-right", "sidebar-expand-left", "sidebar-collapse-right", "sidebar-collapse-left"};
        // Both properties name the same icon, which must be listed once.
        QTest::newRow("fallback and source") << false << "Icon { fallback: \"user\"; source: ok ? url : \"user\" }" << QStringList{"user"};
        QTest::newRow("files, URLs and comparisons are no names")
            << false << "Loader { source: \"Page.qml\" }\nImage { source: \"qrc:/a/b.png\" }\nIcon { source: icon.name !== \"\" ? icon.name : undefined }"
            << QStringList{};
        // Both texts have the form of an icon name, so it is the property that must rule them out.
        QTest::newRow("other properties") << false << "State { name: \"multi-line\" }\nItem { objectName: \"single-line\" }" << QStringList{};
        // Both bindings would match if the comments were not blanked before the search.
        QTest::newRow("comments") << false << "// icon.name: \"not-this\"\nItem { /* source: \"nor-this\" */ }" << QStringList{};
        QTest::newRow("fromTheme") << true << "QIcon icon = QIcon::fromTheme(QStringLiteral(\"document-open\"));" << QStringList{"document-open"};
        QTest::newRow("fallback member") << true << "QString m_fallback = QStringLiteral(\"unknown\");\nQString m_placeholder = QStringLiteral(\"image-png\");"
                                         << QStringList{"unknown", "image-png"};
        QTest::newRow("other literals") << true << "setObjectName(QStringLiteral(\"units-import\")); // fromTheme(\"x\")" << QStringList{};
    }

    void scanner()
    {
        QFETCH(bool, cpp);
        QFETCH(QString, source);
        QFETCH(QStringList, names);
        QCOMPARE(cpp ? IconNameScanner::namesInCpp(source) : IconNameScanner::namesInQml(source), names);
    }

    void installed()
    {
        // Cuts the last segment off the path, leaving the directory that holds the theme. Search
        // paths name such directories, not the themes themselves.
        QVERIFY(QIcon::themeSearchPaths().contains(ownTheme.section(QLatin1Char('/'), 0, -2)));
        QVERIFY(QFile::exists(ownTheme + QStringLiteral("/index.theme")));
    }

    // Every name the framework shows is in its own set and drawn with pixels,
    // recoloured as a mask when asked.
    void everyNameHasAnIcon_data()
    {
        QTest::addColumn<QString>("name");
        for (auto it = m_names.cbegin(); it != m_names.cend(); ++it) {
            QTest::newRow(qPrintable(it.key())) << it.key();
        }
    }

    void everyNameHasAnIcon()
    {
        QFETCH(QString, name);
        const QString file = ownTheme + QStringLiteral("/scalable/") + name + QStringLiteral(".svg");
        // Looks at the file itself, since fromTheme() below could also be satisfied by another
        // theme on the search path.
        QVERIFY2(QFile::exists(file),
                 qPrintable(QStringLiteral("%1 (used in %2) is missing from the framework's icon set").arg(name, m_names.value(name).join(QStringLiteral(", ")))));
        QVERIFY2(!QIcon::fromTheme(name).isNull(), qPrintable(name));

        const PixelCount plain = draw(name, QByteArray());
        // The square has 22 × 22 = 484 pixels at a device pixel ratio of 1, so 8 only shows that
        // something was drawn. A failed draw() returns zero counts and is caught here too.
        QVERIFY2(plain.differing >= 8, qPrintable(QStringLiteral("%1 drew %2 pixels").arg(name).arg(plain.differing)));

        // The same colour goes into the QML as "#e60000" and into the pixel count, so the mask is
        // checked against exactly what was asked for.
        const QColor tint(230, 0, 0);
        const PixelCount masked = draw(name, "isMask: true; color: \"" + tint.name().toLatin1() + "\"", tint);
        QVERIFY2(masked.tinted >= 4, qPrintable(QStringLiteral("%1 drew %2 pixels of the tint").arg(name).arg(masked.tinted)));
    }

    // The application's theme keeps the names it has; ours fills in the rest.
    void applicationThemeWins()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(writeFile(dir.filePath(QStringLiteral("apptheme/index.theme")), themeIndex("apptheme")));
        // A full square of its own colour, unlike anything of ours.
        QVERIFY(writeFile(dir.filePath(QStringLiteral("apptheme/scalable/window-close.svg")),
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 16 16\">"
                          "<rect width=\"16\" height=\"16\" fill=\"#0000e6\"/></svg>\n"));
        // Puts the application's directory in front and keeps the existing paths, which the second
        // half of the test needs to reach the framework's set.
        QIcon::setThemeSearchPaths(QStringList{dir.path()} + QIcon::themeSearchPaths());
        QIcon::setThemeName(QStringLiteral("apptheme"));

        // The fill of the icon written above: #0000e6 is (0, 0, 230).
        const QColor applicationBlue(0, 0, 230);
        const PixelCount own = draw(QStringLiteral("window-close"), QByteArray(), applicationBlue);
        // All of the 22 × 22 square is the application's.
        QCOMPARE(own.tinted, 22 * 22);

        // The application's theme has no icon of this name, so it must come from elsewhere. The
        // first check shows that an icon was drawn, the second that none of it is the
        // application's blue.
        const PixelCount ours = draw(QStringLiteral("overflow-menu"), QByteArray(), applicationBlue);
        QVERIFY(ours.differing >= 8);
        QCOMPARE(ours.tinted, 0);
    }

private:
    // Draws an Icon of name, 22 pixels square, with the given extra properties,
    // and counts its pixels on a grabbed frame.
    PixelCount draw(const QString &name, const QByteArray &properties, const QColor &tint = QColor())
    {
        // Position and size are repeated in the rectangle that is counted at the end; the two must
        // change together.
        const QByteArray source = "import QtQuick\nimport org.halvex.torvane\nIcon { x: 10; y: 10; width: 22; height: 22; source: \"" + name.toLatin1()
            + "\"; " + properties + " }\n";
        std::unique_ptr<QObject> object(m_qml->create(source));
        auto icon = qobject_cast<QQuickItem *>(object.get());
        // Creation failed or gave no item. The zero counts make the callers' minimum checks fail.
        if (!icon) {
            return {};
        }
        // Makes the icon part of the shared window's scene. The unique_ptr deletes it on return,
        // so the next call starts with an empty square.
        icon->setParentItem(m_window->contentItem());
        // Ready, not Error: an Error would draw the fallback icon instead.
        if (!QTest::qWaitFor([icon]() {
                return icon->property("status").toInt() == 1;
            })) {
            // Reached when the wait times out. The status goes to the log, since the caller sees
            // only zero counts.
            qWarning("%s: status %d", qPrintable(name), icon->property("status").toInt());
            return {};
        }
        const QImage frame = m_window->grabWindow();
        const qreal ratio = m_window->effectiveDevicePixelRatio();
        // The frame is in device pixels while the item is placed in logical ones. At a ratio of 2
        // the area starts at (20, 20) and is 44 × 44; with a fractional ratio toAlignedRect()
        // rounds outwards.
        return countPixels(frame, QRectF(10 * ratio, 10 * ratio, 22 * ratio, 22 * ratio).toAlignedRect(), tint);
    }

    // Holds the bare hicolor theme, so it must live as long as the tests. Members are destroyed in
    // reverse order: the window goes first, then the fixture, then this directory.
    QTemporaryDir m_themes;
    std::unique_ptr<QmlFixture> m_qml;
    std::unique_ptr<QQuickWindow> m_window;
    // Icon name to the source files that use it; the files are quoted when an icon is missing.
    QMap<QString, QStringList> m_names;
    QString m_themeName;
    QStringList m_searchPaths;
};

// Takes the place of QTEST_MAIN because the scenario has to be read from the command line before
// Qt Test parses it.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QStringList arguments = app.arguments();
    if (arguments.size() < 2) {
        qCritical("usage: %s hicolor|internal|desktop|appfallback", argv[0]);
        return 2;
    }
    // Removed from the list as well as read, because Qt Test would take a leftover word for the
    // name of a test function. With "-v2 hicolor" the scenario is hicolor and Qt Test still gets
    // -v2.
    s_scenario = arguments.takeLast();
    IconSetTest test;
    return QTest::qExec(&test, arguments);
}

#include "tst_iconset.moc"
