// One colour changed at the root of 10,000 inheriting themed items: the
// synchronous part (the shared data updated, one event per watcher) and the
// coalesced pass that delivers colorsChanged to every theme, beside Qt's own
// Item.palette inheritance over the same tree, in the same run.
//
// Both trees are 100 groups of 1 + 99 items under a root, each item with one
// binding on the colour, and the colour is written through QML at the root.
//
// attachCost() times the creation of 2,000 items that each read Theme.textColor
// beside 2,000 that each read palette.text: the cost of attaching a theme.

#include "platformtheme.h"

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

const QByteArray themeTree = QByteArrayLiteral(R"(
import QtQuick
import org.halvex.torvane.platform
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

qreal median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2) / 1e6;
}
}

class BenchTheme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void themeSynchronousPart();
    void themeUntilAllDelivered();
    void qtPaletteInheritance();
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

    QList<qint64> m_themeSync;
    QList<qint64> m_themeTotal;
    QList<qint64> m_paletteSync;
    QList<qint64> m_paletteTotal;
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
    m_engine.addImportPath(QStringLiteral(TORVANE_QML_IMPORT_DIR));
    m_themeRoot = create(themeTree);
    m_paletteRoot = create(paletteTree);
    QVERIFY(m_themeRoot && m_paletteRoot);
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
    // Let every theme find the root's data, then check that a change reaches all.
    QTest::qWait(50);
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

// Each function times the same change runs times and reports the median, so the
// synchronous part can be told apart from the pass that follows it.
void BenchTheme::themeSynchronousPart()
{
    QElapsedTimer timer;
    for (int run = 0; run < runs; ++run) {
        m_colorsDelivered = 0;
        const QColor color = nextColor();
        timer.start();
        setText(m_themeRoot.get(), color);
        m_themeSync.append(timer.nsecsElapsed());
        // Nothing is announced before the pass.
        QCOMPARE(m_colorsDelivered, 0);
        QVERIFY(drain(m_colorsDelivered, inheritingItems));
    }
    QTest::setBenchmarkResult(median(m_themeSync), QTest::WalltimeMilliseconds);
}

void BenchTheme::themeUntilAllDelivered()
{
    QElapsedTimer timer;
    for (int run = 0; run < runs; ++run) {
        m_colorsDelivered = 0;
        const QColor color = nextColor();
        timer.start();
        setText(m_themeRoot.get(), color);
        QVERIFY(drain(m_colorsDelivered, inheritingItems));
        m_themeTotal.append(timer.nsecsElapsed());
        QCOMPARE(m_themeItems.constLast()->property("text").value<QColor>(), color);
    }
    QTest::setBenchmarkResult(median(m_themeTotal), QTest::WalltimeMilliseconds);
}

void BenchTheme::qtPaletteInheritance()
{
    QElapsedTimer timer;
    for (int run = 0; run < runs; ++run) {
        m_palettesDelivered = 0;
        const QColor color = nextColor();
        timer.start();
        setText(m_paletteRoot.get(), color);
        m_paletteSync.append(timer.nsecsElapsed());
        QVERIFY(drain(m_palettesDelivered, inheritingItems));
        // Whatever Qt may have deferred, too.
        QCoreApplication::processEvents();
        m_paletteTotal.append(timer.nsecsElapsed());
        QCOMPARE(m_paletteItems.constLast()->property("text").value<QColor>(), color);
    }
    QTest::setBenchmarkResult(median(m_paletteTotal), QTest::WalltimeMilliseconds);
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
    QList<qint64> themeTimes;
    QList<qint64> paletteTimes;
    QElapsedTimer timer;
    for (int run = 0; run < Runs; ++run) {
        for (QQmlComponent *component : {&themeComponent, &paletteComponent}) {
            timer.start();
            std::unique_ptr<QObject> root(component->create());
            QCoreApplication::processEvents();
            (component == &themeComponent ? themeTimes : paletteTimes).append(timer.nsecsElapsed());
            QVERIFY(root);
            const QList<QQuickItem *> children = qobject_cast<QQuickItem *>(root.get())->childItems();
            QCOMPARE(children.size(), Items + 1);
            QVERIFY(children.constFirst()->property("text").value<QColor>().isValid());
            root.reset();
            QCoreApplication::processEvents();
        }
    }
    const qreal themeMs = median(themeTimes);
    const qreal paletteMs = median(paletteTimes);
    qInfo("%d items created and settled, median of %d: Theme.textColor %.2f ms, palette.text %.2f ms, ratio %.2f", Items, Runs, themeMs, paletteMs,
          themeMs / paletteMs);
    QTest::setBenchmarkResult(themeMs / paletteMs, QTest::Events);
}

void BenchTheme::cleanupTestCase()
{
    if (m_themeTotal.isEmpty() || m_paletteTotal.isEmpty()) {
        return;
    }
    const qreal themeSync = median(m_themeSync);
    const qreal themeTotal = median(m_themeTotal);
    const qreal paletteSync = median(m_paletteSync);
    const qreal paletteTotal = median(m_paletteTotal);
    qInfo("%d inheriting items, median of %d changes:", inheritingItems, runs);
    qInfo("  Theme:        synchronous %.2f ms, until all colorsChanged delivered %.2f ms", themeSync, themeTotal);
    qInfo("  Item.palette: synchronous %.2f ms, until all paletteChanged delivered %.2f ms", paletteSync, paletteTotal);
    qInfo("  ratio Theme / Item.palette: synchronous %.2f, whole change %.2f", themeSync / paletteSync, themeTotal / paletteTotal);
}

QTEST_MAIN(BenchTheme)

#include "bench_theme.moc"
