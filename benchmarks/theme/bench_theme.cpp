// A theme change delivered to 10,000 items, beside Qt's own Item.palette
// inheritance delivering the same change to the same number of items.
//
// Both sides are a root with 100 groups of 1 + 99 items, every item with one
// binding on the inherited colour. The change is one colour written through
// QML at the root (Theme.textColor on a theme that owns its data, which all
// 10,000 themes below share; palette.windowText, which Qt propagates to every
// item below). Each change is timed from the write until every item has been
// told (colorsChanged from each theme; paletteChanged from each item) and one
// more pass of the event loop has run on both sides, so whatever either side
// defers is counted. The two sides alternate within each run, after warm-up
// changes on both; each side's min and median and the ratio of the medians
// are printed at the end, along with the synchronous part alone.
//
// The theme side follows the theme's rules: the change is one event sent to
// every theme that shares the data, and one deferred, coalesced signal pair
// (paletteChanged, colorsChanged) from every theme in the next pass.
//
// attachCost() times the creation of 2,000 items that each read Theme.textColor
// beside 2,000 that each read palette.text: the cost of attaching a theme.
//
// Runs once under Fusion and once under Material, offscreen, as nothing is
// drawn. Both trees import the main module, as applications do, so the basic
// theme takes its definition from the style chain's Theme.qml (the Material
// file, which ends every chain). That file handles the definition's sync(),
// which the basic theme emits on each colour event for each theme, so the
// theme side also runs that handler once for each of the 10,000 items.
//
// Each style runs twice: with that definition, and with the desktop style's
// Theme.qml put first in the chain, which handles no sync(). The trees, the
// change and its end state are the same in both (the definition's colours do
// not take part: the change is a custom colour), so the two ratios split the
// theme side's cost into the theme's own propagation and the sync handler.

#include "benchmarksupport.h"
#include "platformtheme.h"
#include "styleselector_p.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace Torvane::Platform;

namespace
{
constexpr int groups = 100;
constexpr int itemsPerGroup = 99;
constexpr int inheritingItems = groups * (1 + itemsPerGroup);
constexpr int runs = 31;
constexpr int warmUpRuns = 3;

// "style" (the style chain's own Theme.qml) or "without-sync" (one without a
// sync handler); unset, the benchmark runs itself once with each.
constexpr const char *definitionVariable = "TORVANE_BENCH_THEME_DEFINITION";

using BenchmarkSupport::Samples;

const QByteArray themeTree = QByteArrayLiteral(R"(
import QtQuick
import org.halvex.torvane
Item {
    Theme.inherit: false
    function setText(color) { Theme.textColor = color }
    Repeater {
        model: 100
        Item {
            property color text: Theme.textColor
            Repeater { model: 99; Item { property color text: Theme.textColor } }
        }
    }
})");

const QByteArray paletteTree = QByteArrayLiteral(R"(
import QtQuick
import org.halvex.torvane
Item {
    function setText(color) { palette.windowText = color }
    Repeater {
        model: 100
        Item {
            property color text: palette.windowText
            Repeater { model: 99; Item { property color text: palette.windowText } }
        }
    }
})");

void collect(QQuickItem *item, QList<QQuickItem *> &items)
{
    const auto children = item->childItems();
    for (QQuickItem *child : children) {
        if (!child->inherits("QQuickRepeater")) {
            items.append(child);
        }
        collect(child, items);
    }
}

}

class BenchTheme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void change();
    void attachCost();
    void cleanupTestCase();

private:
    std::unique_ptr<QQuickItem> create(const QByteArray &source);
    QColor nextColor();
    void setText(QQuickItem *root, const QColor &color);
    // Runs the event loop until count reaches expected; false on time-out.
    bool drain(const int &count, int expected);

    QQmlEngine m_engine;
    std::unique_ptr<QQuickItem> m_themeRoot;
    std::unique_ptr<QQuickItem> m_paletteRoot;
    QList<QQuickItem *> m_themeItems;
    QList<QQuickItem *> m_paletteItems;
    int m_colorsDelivered = 0;
    int m_palettesDelivered = 0;
    int m_colorIndex = 0;

    // One change on one side: the synchronous part and the whole, in ms.
    bool changeOnce(QQuickItem *root, int &count, const QList<QQuickItem *> &items, Samples *sync, Samples *total);

    Samples m_themeSync;
    Samples m_themeTotal;
    Samples m_paletteSync;
    Samples m_paletteTotal;
};

std::unique_ptr<QQuickItem> BenchTheme::create(const QByteArray &source)
{
    QQmlComponent component(&m_engine);
    component.setData(source, QUrl(QStringLiteral("qrc:/bench/Tree.qml")));
    std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem *>(component.create()));
    if (!root) {
        qWarning() << component.errorString();
    }
    return root;
}

QColor BenchTheme::nextColor()
{
    return QColor::fromHsv((++m_colorIndex * 37) % 360, 200, 200);
}

void BenchTheme::setText(QQuickItem *root, const QColor &color)
{
    QMetaObject::invokeMethod(root, "setText", Q_ARG(QVariant, QVariant::fromValue(color)));
}

bool BenchTheme::drain(const int &count, int expected)
{
    QElapsedTimer timer;
    timer.start();
    while (count < expected) {
        if (timer.elapsed() > 10000) {
            return false;
        }
        QCoreApplication::processEvents();
    }
    return true;
}

void BenchTheme::initTestCase()
{
    if (qEnvironmentVariable(definitionVariable) == QLatin1String("without-sync")) {
        StyleSelector::s_styleChain = {QStringLiteral("org.halvex.desktop"), QStringLiteral("Material")};
    }
    m_engine.addImportPath(QStringLiteral(TORVANE_QML_IMPORT_DIR));
    m_themeRoot = create(themeTree);
    m_paletteRoot = create(paletteTree);
    QVERIFY(m_themeRoot && m_paletteRoot);
    qInfo().noquote() << "Theme definition:" << StyleSelector::componentUrl(QStringLiteral("Theme.qml")).toString();
    collect(m_themeRoot.get(), m_themeItems);
    collect(m_paletteRoot.get(), m_paletteItems);
    QCOMPARE(m_themeItems.size(), inheritingItems);
    QCOMPARE(m_paletteItems.size(), inheritingItems);

    for (QQuickItem *item : std::as_const(m_themeItems)) {
        auto theme = qobject_cast<PlatformTheme *>(qmlAttachedPropertiesObject<PlatformTheme>(item, false));
        QVERIFY(theme);
        connect(theme, &PlatformTheme::colorsChanged, this, [this]() {
            ++m_colorsDelivered;
        });
    }
    for (QQuickItem *item : std::as_const(m_paletteItems)) {
        connect(item, &QQuickItem::paletteChanged, this, [this]() {
            ++m_palettesDelivered;
        });
    }
    // Let the queued propagation passes run (one level of themes each), then
    // check that a change reaches all.
    for (int level = 0; level < 3; ++level) {
        QCoreApplication::processEvents();
    }
    for (auto [root, items, count] : {std::tuple{m_themeRoot.get(), &m_themeItems, &m_colorsDelivered},
                                      std::tuple{m_paletteRoot.get(), &m_paletteItems, &m_palettesDelivered}}) {
        QCoreApplication::processEvents();
        *count = 0;
        const QColor color = nextColor();
        setText(root, color);
        QVERIFY(drain(*count, inheritingItems));
        QCOMPARE(items->constLast()->property("text").value<QColor>(), color);
        QCOMPARE(items->constFirst()->property("text").value<QColor>(), color);
        QCoreApplication::processEvents();
        QCOMPARE(*count, inheritingItems);
    }
}

// Counted into sync and total unless sync is null (a warm-up change).
bool BenchTheme::changeOnce(QQuickItem *root, int &count, const QList<QQuickItem *> &items, Samples *sync, Samples *total)
{
    count = 0;
    const QColor color = nextColor();
    QElapsedTimer timer;
    timer.start();
    setText(root, color);
    const qint64 synchronous = timer.nsecsElapsed();
    if (!drain(count, inheritingItems)) {
        return false;
    }
    // Whatever either side may have deferred, too.
    QCoreApplication::processEvents();
    const qint64 whole = timer.nsecsElapsed();
    if (sync) {
        sync->add(synchronous / 1e6);
        total->add(whole / 1e6);
    }
    return count == inheritingItems && items.constLast()->property("text").value<QColor>() == color
        && items.constFirst()->property("text").value<QColor>() == color;
}

// The same change on both sides, alternately, so that the machine's load
// falls on both alike.
void BenchTheme::change()
{
    for (int run = 0; run < warmUpRuns + runs; ++run) {
        const bool counted = run >= warmUpRuns;
        QVERIFY(changeOnce(m_themeRoot.get(), m_colorsDelivered, m_themeItems, counted ? &m_themeSync : nullptr, &m_themeTotal));
        QVERIFY(changeOnce(m_paletteRoot.get(), m_palettesDelivered, m_paletteItems, counted ? &m_paletteSync : nullptr, &m_paletteTotal));
    }
    QTest::setBenchmarkResult(BenchmarkSupport::ratio(m_themeTotal, m_paletteTotal), QTest::Events);
}

// Created, settled (every queued call run) and destroyed, alternately, in one
// run; the creation part is reported, the median of the runs.
void BenchTheme::attachCost()
{
    constexpr int Items = 2000;
    const QByteArray theme = "import QtQuick\nimport org.halvex.torvane.platform\nItem { Repeater { model: " + QByteArray::number(Items)
        + "; Item { property color text: Theme.textColor } } }\n";
    const QByteArray palette = "import QtQuick\nItem { Repeater { model: " + QByteArray::number(Items) + "; Item { property color text: palette.text } } }\n";
    QQmlComponent themeComponent(&m_engine);
    themeComponent.setData(theme, QUrl(QStringLiteral("qrc:/bench/Attach.qml")));
    QQmlComponent paletteComponent(&m_engine);
    paletteComponent.setData(palette, QUrl(QStringLiteral("qrc:/bench/Palette.qml")));
    QVERIFY2(themeComponent.isReady(), qPrintable(themeComponent.errorString()));
    QVERIFY2(paletteComponent.isReady(), qPrintable(paletteComponent.errorString()));

    constexpr int Runs = 15;
    Samples themeTimes;
    Samples paletteTimes;
    QElapsedTimer timer;
    for (int run = 0; run < Runs; ++run) {
        for (QQmlComponent *component : {&themeComponent, &paletteComponent}) {
            timer.start();
            std::unique_ptr<QObject> root(component->create());
            QCoreApplication::processEvents();
            (component == &themeComponent ? themeTimes : paletteTimes).add(timer.nsecsElapsed() / 1e6);
            QVERIFY(root);
            const QList<QQuickItem *> children = qobject_cast<QQuickItem *>(root.get())->childItems();
            QCOMPARE(children.size(), Items + 1);
            QVERIFY(children.constFirst()->property("text").value<QColor>().isValid());
            root.reset();
            QCoreApplication::processEvents();
        }
    }
    const qreal themeMs = themeTimes.median();
    const qreal paletteMs = paletteTimes.median();
    qInfo("%d items created and settled, median of %d: Theme.textColor %.2f ms, palette.text %.2f ms, ratio %.2f", Items, Runs, themeMs, paletteMs,
          themeMs / paletteMs);
    QTest::setBenchmarkResult(themeMs / paletteMs, QTest::Events);
}

void BenchTheme::cleanupTestCase()
{
    using BenchmarkSupport::minMedian;
    using BenchmarkSupport::ratio;
    if (m_themeTotal.values.isEmpty() || m_paletteTotal.values.isEmpty()) {
        return;
    }
    qInfo("%d inheriting items, %d changes on each side:", inheritingItems, runs);
    qInfo("  Theme:        synchronous %s; until all delivered %s", qPrintable(minMedian(m_themeSync)), qPrintable(minMedian(m_themeTotal)));
    qInfo("  Item.palette: synchronous %s; until all delivered %s", qPrintable(minMedian(m_paletteSync)), qPrintable(minMedian(m_paletteTotal)));
    qInfo("  ratio of medians Theme / Item.palette: synchronous %.2f, until all delivered %.2f", ratio(m_themeSync, m_paletteSync),
          ratio(m_themeTotal, m_paletteTotal));
}

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    if (!qEnvironmentVariableIsSet(definitionVariable)) {
        int status = 0;
        for (const char *definition : {"style", "without-sync"}) {
            qputenv(definitionVariable, definition);
            std::fprintf(stdout, "== definition %s\n", definition);
            std::fflush(stdout);
            QProcess run;
            run.setProcessChannelMode(QProcess::ForwardedChannels);
            run.start(QString::fromLocal8Bit(argv[0]), QCoreApplication::arguments().mid(1));
            run.waitForFinished(-1);
            if (run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
                status = 1;
            }
        }
        return status;
    }
    if (const int status = BenchmarkSupport::runInEachStyle(argc, argv); status >= 0) {
        return status;
    }
    BenchTheme bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_theme.moc"
