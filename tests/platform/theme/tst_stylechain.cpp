// The style chain and the resolution of a file to its most specific copy.
//
// The chain is computed once per process: each CTest entry runs one scenario
// (named on the command line) with its own Qt Quick Controls style and
// TORVANE_FORCE_STYLE. The style directories are the test's resources under the
// main module's prefix: Page.qml at the top, styles/Material/InlineMessage.qml,
// styles/org.halvex.desktop/AbstractApplicationHeader.qml and, in the velmora
// build only, styles/org.halvex.desktop.velmora/Page.qml.

#include "logcatcher.h"
#include "styleselector_p.h"

#include <QQuickStyle>
#include <QTest>

using namespace Torvane::Platform;

namespace
{
const QString category = QStringLiteral("vesk.torvane.platform");
const QString prefix = QStringLiteral("qrc:/qt/qml/org/halvex/torvane/");

QUrl url(const QString &path)
{
    return QUrl(prefix + path);
}

QString missing(const QString &fileName)
{
    return QStringLiteral("Requested an unexisting component \"%1\"").arg(fileName);
}
}

class TestStyleChain : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void materialStyle();
    void desktopStyle();
    void velmoraStyle();
    void styleWithoutDirectory();
    void forcedStyle();
    void dotDotStyle();
    void forcedDotDotStyle();
};

void TestStyleChain::materialStyle()
{
    QCOMPARE(QQuickStyle::name(), QStringLiteral("Material"));
    // The name is in the chain already.
    QCOMPARE(StyleSelector::styleChain(), QStringList{QStringLiteral("Material")});
    QCOMPARE(StyleSelector::style(), QStringLiteral("Material"));
    QCOMPARE(StyleSelector::s_styleChain, QStringList{QStringLiteral("Material")});

    // Computed once: a style set later is not seen.
    QQuickStyle::setStyle(QStringLiteral("org.halvex.desktop"));
    QCOMPARE(StyleSelector::styleChain(), QStringList{QStringLiteral("Material")});
}

void TestStyleChain::desktopStyle()
{
    QCOMPARE(QQuickStyle::name(), QStringLiteral("org.halvex.desktop"));
    const QStringList chain{QStringLiteral("org.halvex.desktop"), QStringLiteral("Material")};
    QCOMPARE(StyleSelector::styleChain(), chain);
    QCOMPARE(StyleSelector::style(), QStringLiteral("org.halvex.desktop"));

    LogCatcher log;
    QCOMPARE(StyleSelector::componentUrl(QStringLiteral("AbstractApplicationHeader.qml")),
             url(QStringLiteral("styles/org.halvex.desktop/AbstractApplicationHeader.qml")));
    QCOMPARE(StyleSelector::componentUrl(QStringLiteral("InlineMessage.qml")), url(QStringLiteral("styles/Material/InlineMessage.qml")));
    QCOMPARE(StyleSelector::componentUrl(QStringLiteral("Page.qml")), url(QStringLiteral("Page.qml")));
    QCOMPARE(log.messages(category), QStringList());

    // A file that exists nowhere: the plain URL, and a warning on every call.
    QCOMPARE(StyleSelector::componentUrl(QStringLiteral("Nowhere.qml")), url(QStringLiteral("Nowhere.qml")));
    QCOMPARE(StyleSelector::componentUrl(QStringLiteral("Nowhere.qml")), url(QStringLiteral("Nowhere.qml")));
    QCOMPARE(log.messages(category), QStringList({missing(QStringLiteral("Nowhere.qml")), missing(QStringLiteral("Nowhere.qml"))}));
    QCOMPARE(StyleSelector::styleChain(), chain);
}

void TestStyleChain::velmoraStyle()
{
    QCOMPARE(QQuickStyle::name(), QStringLiteral("org.halvex.desktop"));
    QCOMPARE(StyleSelector::styleChain(),
             QStringList({QStringLiteral("org.halvex.desktop.velmora"), QStringLiteral("org.halvex.desktop"), QStringLiteral("Material")}));
    QCOMPARE(StyleSelector::style(), QStringLiteral("org.halvex.desktop.velmora"));
    QCOMPARE(StyleSelector::componentUrl(QStringLiteral("Page.qml")), url(QStringLiteral("styles/org.halvex.desktop.velmora/Page.qml")));
    QCOMPARE(StyleSelector::componentUrl(QStringLiteral("AbstractApplicationHeader.qml")),
             url(QStringLiteral("styles/org.halvex.desktop/AbstractApplicationHeader.qml")));
}

void TestStyleChain::styleWithoutDirectory()
{
    QCOMPARE(QQuickStyle::name(), QStringLiteral("Basic"));
    QCOMPARE(StyleSelector::styleChain(), QStringList{QStringLiteral("Material")});
    QCOMPARE(StyleSelector::style(), QStringLiteral("Material"));
    QCOMPARE(StyleSelector::componentUrl(QStringLiteral("InlineMessage.qml")), url(QStringLiteral("styles/Material/InlineMessage.qml")));
    QCOMPARE(StyleSelector::componentUrl(QStringLiteral("Page.qml")), url(QStringLiteral("Page.qml")));
}

void TestStyleChain::forcedStyle()
{
    QCOMPARE(QQuickStyle::name(), QStringLiteral("Basic"));
    QCOMPARE(StyleSelector::style(), QStringLiteral("Basic"));
    QCOMPARE(StyleSelector::styleChain(), QStringList{QStringLiteral("Basic")});
    // Not cached.
    QVERIFY(StyleSelector::s_styleChain.isEmpty());

    // Only the style itself is tried: every result is the plain file.
    LogCatcher log;
    QCOMPARE(StyleSelector::componentUrl(QStringLiteral("Page.qml")), url(QStringLiteral("Page.qml")));
    QCOMPARE(StyleSelector::componentUrl(QStringLiteral("InlineMessage.qml")), url(QStringLiteral("InlineMessage.qml")));
    QCOMPARE(log.messages(category), QStringList{missing(QStringLiteral("InlineMessage.qml"))});

    // The variable is read on every call, as an integer.
    qputenv("TORVANE_FORCE_STYLE", "yes");
    QCOMPARE(StyleSelector::styleChain(), QStringList{QStringLiteral("Material")});
    QCOMPARE(StyleSelector::s_styleChain, QStringList{QStringLiteral("Material")});
    QCOMPARE(StyleSelector::style(), QStringLiteral("Material"));
    qputenv("TORVANE_FORCE_STYLE", "1");
    QCOMPARE(StyleSelector::styleChain(), QStringList{QStringLiteral("Basic")});
    qunsetenv("TORVANE_FORCE_STYLE");
    QCOMPARE(StyleSelector::styleChain(), QStringList{QStringLiteral("Material")});
}

void TestStyleChain::dotDotStyle()
{
    QCOMPARE(QQuickStyle::name(), QStringLiteral(".."));
    // "styles/.." names the module's own directory, which is no style.
    QCOMPARE(StyleSelector::styleChain(), QStringList{QStringLiteral("Material")});
    QCOMPARE(StyleSelector::componentUrl(QStringLiteral("Page.qml")), url(QStringLiteral("Page.qml")));
}

void TestStyleChain::forcedDotDotStyle()
{
    QCOMPARE(QQuickStyle::name(), QStringLiteral(".."));
    QCOMPARE(StyleSelector::styleChain(), QStringList{QStringLiteral("..")});
    LogCatcher log;
    // Not "styles/../Page.qml": the name is not looked up as a directory.
    QCOMPARE(StyleSelector::componentUrl(QStringLiteral("Page.qml")), url(QStringLiteral("Page.qml")));
    QCOMPARE(log.messages(category), QStringList());
}

QTEST_MAIN(TestStyleChain)

#include "tst_stylechain.moc"
