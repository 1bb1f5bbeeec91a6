// How importing the main module prepares the icon theme. The icon theme is
// process-wide state, so each scenario runs in its own process, named on the
// command line: "internal" (no desktop, no application theme), "desktop"
// (XDG_CURRENT_DESKTOP set) or "application" (a theme set before the import).

#include <assets_p.h>
#include <qmlfixture.h>

#include <QIcon>
#include <QtTest>

static QString s_scenario;

class IconThemeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (s_scenario == QLatin1String("desktop")) {
            qputenv("XDG_CURRENT_DESKTOP", "TestDesktop");
        } else {
            qunsetenv("XDG_CURRENT_DESKTOP");
        }
        if (s_scenario == QLatin1String("application")) {
            QIcon::setThemeName(QStringLiteral("application-theme"));
        }
        m_fallbackBefore = QIcon::fallbackSearchPaths();
        m_searchBefore = QIcon::themeSearchPaths();
        m_themeBefore = QIcon::themeName();

        QmlFixture qml;
        std::unique_ptr<QObject> object(qml.create("import QtQml\nimport org.halvex.torvane\nQtObject {}\n"));
        QVERIFY(object);
    }

    void iconTheme()
    {
        const QString moduleIcons = QStringLiteral(":/qt/qml/org/halvex/torvane/icons");
        // The framework's own theme lies in the module's icons directory, last of all.
        const QString ownIcons = moduleIcons + QStringLiteral("/torvane/scalable");
        if (s_scenario == QLatin1String("internal")) {
            QCOMPARE(QIcon::themeName(), QStringLiteral("dunmist-internal"));
            QCOMPARE(QIcon::themeSearchPaths(),
                     (QStringList{Assets::path(QStringLiteral("assets:/qml/org/halvex/torvane")), QStringLiteral(":/icons"), moduleIcons}));
            QCOMPARE(QIcon::fallbackSearchPaths(), (m_fallbackBefore + QStringList{ownIcons}));
        } else {
            // Without any theme name nothing would be searched: the framework's own is taken.
            QCOMPARE(QIcon::themeName(), m_themeBefore.isEmpty() ? QStringLiteral("torvane") : m_themeBefore);
            QCOMPARE(QIcon::themeSearchPaths(), (m_searchBefore + QStringList{moduleIcons}));
            QCOMPARE(QIcon::fallbackSearchPaths(), (m_fallbackBefore + QStringList{moduleIcons, ownIcons}));
        }
        QCOMPARE(QIcon::fallbackThemeName(), QStringLiteral("torvane"));
        if (s_scenario == QLatin1String("application")) {
            QCOMPARE(QIcon::themeName(), QStringLiteral("application-theme"));
        }
    }

    // The assets directory lies beside the executable, never under the working directory.
    void assetsPath()
    {
        const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/assets/");
        QCOMPARE(Assets::path(QStringLiteral("assets:/share/locale/de")), beside + QStringLiteral("share/locale/de"));
        QCOMPARE(Assets::path(QStringLiteral("assets:/a/../b.rcc")), beside + QStringLiteral("b.rcc"));
        QCOMPARE(Assets::path(QStringLiteral("assets:/../outside")), QString());
        QCOMPARE(Assets::path(QStringLiteral(":/icons")), QStringLiteral(":/icons"));
    }

private:
    QStringList m_fallbackBefore;
    QStringList m_searchBefore;
    QString m_themeBefore;
};

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QStringList arguments = app.arguments();
    if (arguments.size() < 2) {
        qCritical("usage: %s internal|desktop|application", argv[0]);
        return 2;
    }
    s_scenario = arguments.takeLast();
    IconThemeTest test;
    return QTest::qExec(&test, arguments);
}

#include "tst_icontheme.moc"
