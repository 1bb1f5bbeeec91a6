// Painted size, placement on whole device pixels and the cross-fade, checked
// on grabbed frames (software renderer offscreen, OpenGL under Xvfb).

#include "icontestsupport.h"

#include <icon.h>
#include <qmlfixture.h>
#include <units.h>

#include <QElapsedTimer>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace IconTest;

class tst_IconRendering : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void paintedSize_data();
    void paintedSize();
    void wholeDevicePixels_data();
    void wholeDevicePixels();
    void crossFadeCaughtMidway();
    void swapWithoutFade();
    void fadeOnceAfterActiveChange();
    void noFadeWhenWindowShown();
    void noFadeWhenItemShown();
    void noFadeOnResize();
    void noFadeOnPixelRatioChange();

private:
    Icon *newIcon(const QByteArray &properties);
    Torvane::Platform::Units *units();
    bool lengthenFades();
    void newIconShowingRed(Icon *&icon, const QByteArray &properties);

    QTemporaryDir m_dir;
    std::unique_ptr<QmlFixture> m_fixture;
    QQuickWindow *m_window = nullptr;
    std::optional<int> m_savedLongDuration;
};

void tst_IconRendering::initTestCase()
{
    QVERIFY(m_dir.isValid());
    installTestTheme(m_dir.path());
}

void tst_IconRendering::init()
{
    m_fixture = std::make_unique<QmlFixture>();
    m_window = createWindow(240, 240);
    QVERIFY(m_window);
}

void tst_IconRendering::cleanup()
{
    if (m_savedLongDuration) {
        if (Torvane::Platform::Units *theUnits = units()) {
            theUnits->setLongDuration(*m_savedLongDuration);
        }
        m_savedLongDuration.reset();
    }
    delete m_window;
    m_window = nullptr;
    m_fixture.reset();
}

Icon *tst_IconRendering::newIcon(const QByteArray &properties)
{
    Icon *icon = createIcon(*m_fixture, m_window->contentItem(), properties);
    if (icon) {
        icon->setParent(m_window->contentItem());
    }
    return icon;
}

Torvane::Platform::Units *tst_IconRendering::units()
{
    const int id = qmlTypeId("org.halvex.torvane.platform", 2, 0, "Units");
    return id < 0 ? nullptr : m_fixture->engine()->singletonInstance<Torvane::Platform::Units *>(id);
}

// Makes fades long enough that a frame grabbed during one catches it, until
// cleanup() puts the length back. False when there are no units to change.
bool tst_IconRendering::lengthenFades()
{
    Torvane::Platform::Units *theUnits = units();
    if (!theUnits) {
        return false;
    }
    if (!m_savedLongDuration) {
        m_savedLongDuration = theUnits->longDuration();
    }
    theUnits->setLongDuration(1500);
    return true;
}

// The start of most swap tests: an icon with the given properties, under long
// fades, drawn showing "test-red". icon stays null when any step fails.
void tst_IconRendering::newIconShowingRed(Icon *&icon, const QByteArray &properties)
{
    icon = nullptr;
    Icon *created = newIcon(properties);
    QVERIFY(created);
    QVERIFY(lengthenFades());
    created->setSource(QStringLiteral("test-red"));
    ICON_COMPARE_COLOR(centerPixel(m_window->grabWindow(), created), Red);
    icon = created;
}

void tst_IconRendering::paintedSize_data()
{
    QTest::addColumn<QByteArray>("properties");
    QTest::addColumn<QSize>("imageSize"); // empty: the 48 × 48 theme icon
    QTest::addColumn<QSizeF>("painted");
    // Drawn area in the frame (item at 20, 20): the image keeps its aspect ratio
    // inside the painted size, centred.
    QTest::addColumn<QRect>("covered");

    QTest::newRow("22 item, 48 icon") << QByteArray("width: 22; height: 22") << QSize() << QSizeF(22, 22) << QRect(20, 20, 22, 22);
    QTest::newRow("30 item shows 22, at offset 4") << QByteArray("width: 30; height: 30") << QSize() << QSizeF(22, 22) << QRect(24, 24, 22, 22);
    QTest::newRow("wide image in 40 item") << QByteArray("width: 40; height: 40") << QSize(40, 20) << QSizeF(32, 16) << QRect(24, 32, 32, 16);
    QTest::newRow("tall image in 40 item") << QByteArray("width: 40; height: 40") << QSize(20, 40) << QSizeF(32, 32) << QRect(32, 24, 16, 32);
    QTest::newRow("wide image in 32 item") << QByteArray("width: 32; height: 32") << QSize(40, 20) << QSizeF(32, 32) << QRect(20, 28, 32, 16);
    QTest::newRow("tall image in 32 item") << QByteArray("width: 32; height: 32") << QSize(20, 40) << QSizeF(32, 32) << QRect(28, 20, 16, 32);
    QTest::newRow("unrounded, explicit box") << QByteArray("width: 40; height: 40; roundToIconSize: false") << QSize(40, 20) << QSizeF(40, 20) << QRect(20, 30, 40, 20);
    // The steps give the implicit 32 × 32 square, which the item's size meets.
    QTest::newRow("unrounded, implicit size") << QByteArray("roundToIconSize: false") << QSize(64, 32) << QSizeF(32, 32) << QRect(20, 28, 32, 16);
}

void tst_IconRendering::paintedSize()
{
    QFETCH(QByteArray, properties);
    QFETCH(QSize, imageSize);
    QFETCH(QSizeF, painted);
    QFETCH(QRect, covered);

    Icon *icon = newIcon("x: 20; y: 20; " + properties);
    QVERIFY(icon);
    QSignalSpy paintedSpy(icon, &Icon::paintedAreaChanged);
    if (imageSize.isEmpty()) {
        icon->setSource(QStringLiteral("test-red"));
    } else {
        icon->setSource(solidImage(imageSize, Red));
    }
    const QImage frame = m_window->grabWindow();
    QCOMPARE(QSizeF(icon->paintedWidth(), icon->paintedHeight()), painted);
    QVERIFY(paintedSpy.count() >= 1);
    QCOMPARE(coveredRect(frame), covered);
    ICON_COMPARE_COLOR(pixelAt(frame, covered.center().x(), covered.center().y()), Red);

    // Another polish with the same result reports no change.
    paintedSpy.clear();
    icon->setSelected(true);
    m_window->grabWindow();
    QCOMPARE(paintedSpy.count(), 0);
}

void tst_IconRendering::wholeDevicePixels_data()
{
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<QRect>("covered");

    QTest::newRow("whole") << QPointF(10, 20) << QRect(10, 20, 32, 32);
    QTest::newRow("below half") << QPointF(10.3, 20.2) << QRect(10, 20, 32, 32);
    QTest::newRow("above half") << QPointF(10.7, 20.6) << QRect(11, 21, 32, 32);
}

void tst_IconRendering::wholeDevicePixels()
{
    QFETCH(QPointF, position);
    QFETCH(QRect, covered);

    Icon *icon = newIcon("width: 32; height: 32");
    QVERIFY(icon);
    icon->setPosition(position);
    icon->setSource(QStringLiteral("test-red"));
    const QImage frame = m_window->grabWindow();
    QCOMPARE(coveredRect(frame), covered);
    // No pixel is shared with the background: the edges are not blended.
    for (int y = covered.top(); y <= covered.bottom(); ++y) {
        for (int x = covered.left(); x <= covered.right(); ++x) {
            if (!near(frame.pixelColor(x, y), Red)) {
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3").arg(x).arg(y).arg(describe(frame.pixelColor(x, y)))));
            }
        }
    }
}

void tst_IconRendering::crossFadeCaughtMidway()
{
    Icon *icon = newIcon("animated: true");
    QVERIFY(icon);
    // Nested under a moved item: the layer added for the fade must be drawn
    // where the icon is.
    auto holder = new QQuickItem(m_window->contentItem());
    holder->setPosition(QPointF(50, 60));
    icon->setParentItem(holder);
    QVERIFY(lengthenFades());

    icon->setSource(QStringLiteral("test-red"));
    ICON_COMPARE_COLOR(centerPixel(m_window->grabWindow(), icon), Red);

    QElapsedTimer timer;
    timer.start();
    icon->setSource(QStringLiteral("test-blue"));
    QList<QColor> samples;
    while (timer.elapsed() < 5000) {
        const QImage frame = m_window->grabWindow();
        samples.append(centerPixel(frame, icon));
        QCOMPARE(coveredRect(frame), QRect(50, 60, 32, 32));
        if (near(samples.constLast(), Blue)) {
            break;
        }
        QTest::qWait(10);
    }
    const qint64 elapsed = timer.elapsed();
    QVERIFY2(near(samples.constLast(), Blue), qPrintable(describe(samples.constLast())));
    // The new image is opaque by half of the duration: not before a third of it.
    QVERIFY2(elapsed >= 500, qPrintable(QString::number(elapsed)));

    const bool midway = std::any_of(samples.cbegin(), samples.cend(), [](const QColor &color) {
        return color.red() > 25 && color.red() < 195 && color.blue() > 25 && color.blue() < 195 && color.green() < 5;
    });
    QVERIFY2(midway, "no frame showed both images");
    // The new one fades in over the old one, which stays opaque.
    for (const QColor &color : samples) {
        QVERIFY2(std::abs(color.red() + color.blue() - 220) <= 6, qPrintable(describe(color)));
    }
}

void tst_IconRendering::swapWithoutFade()
{
    Icon *icon = nullptr;
    newIconShowingRed(icon, "");
    QVERIFY(icon);
    icon->setSource(QStringLiteral("test-blue"));
    ICON_COMPARE_COLOR(centerPixel(m_window->grabWindow(), icon), Blue);
}

void tst_IconRendering::fadeOnceAfterActiveChange()
{
    Icon *icon = newIcon("");
    QVERIFY(icon);
    QVERIFY(lengthenFades());
    icon->setSource(QStringLiteral("test-red"));
    m_window->grabWindow();

    // A change of active lets the next image fade in, even when not animated.
    icon->setActive(true);
    icon->setSource(QStringLiteral("test-blue"));
    QColor first = centerPixel(m_window->grabWindow(), icon);
    QVERIFY2(!near(first, Blue), qPrintable(describe(first)));
    QTRY_VERIFY(near(centerPixel(m_window->grabWindow(), icon), Blue));

    // Only once.
    icon->setSource(QStringLiteral("test-red"));
    first = centerPixel(m_window->grabWindow(), icon);
    ICON_COMPARE_COLOR(first, Red);
}

void tst_IconRendering::noFadeWhenWindowShown()
{
    Icon *icon = nullptr;
    newIconShowingRed(icon, "animated: true");
    QVERIFY(icon);

    m_window->hide();
    icon->setSource(QStringLiteral("test-blue"));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    ICON_COMPARE_COLOR(centerPixel(m_window->grabWindow(), icon), Blue);
}

void tst_IconRendering::noFadeWhenItemShown()
{
    Icon *icon = nullptr;
    newIconShowingRed(icon, "animated: true");
    QVERIFY(icon);

    icon->setVisible(false);
    icon->setSource(QStringLiteral("test-blue"));
    icon->setVisible(true);
    ICON_COMPARE_COLOR(centerPixel(m_window->grabWindow(), icon), Blue);
}

void tst_IconRendering::noFadeOnResize()
{
    Icon *icon = nullptr;
    newIconShowingRed(icon, "animated: true");
    QVERIFY(icon);

    icon->setSource(QStringLiteral("test-blue"));
    icon->setSize(QSizeF(48, 48));
    const QImage frame = m_window->grabWindow();
    ICON_COMPARE_COLOR(centerPixel(frame, icon), Blue);
    QCOMPARE(coveredRect(frame), QRect(0, 0, 48, 48));
}

void tst_IconRendering::noFadeOnPixelRatioChange()
{
    // Needs a second screen of another pixel ratio (the offscreen
    // configuration of the pixel-ratio scenario).
    const QList<QScreen *> screens = QGuiApplication::screens();
    QScreen *other = nullptr;
    for (QScreen *screen : screens) {
        if (!qFuzzyCompare(screen->devicePixelRatio(), m_window->screen()->devicePixelRatio())) {
            other = screen;
        }
    }
    if (!other) {
        QSKIP("no screen of another pixel ratio");
    }

    Icon *icon = nullptr;
    newIconShowingRed(icon, "animated: true; x: 20; y: 20");
    QVERIFY(icon);
    const qreal before = m_window->effectiveDevicePixelRatio();

    icon->setSource(QStringLiteral("test-blue"));
    m_window->setScreen(other);
    QTRY_VERIFY(!qFuzzyCompare(m_window->effectiveDevicePixelRatio(), before));
    QImage frame = m_window->grabWindow();
    // Device pixels throughout (the software grab may not carry the ratio).
    const qreal ratio = m_window->effectiveDevicePixelRatio();
    frame.setDevicePixelRatio(ratio);
    ICON_COMPARE_COLOR(centerPixel(frame, icon), Blue);
    // Drawn at the new ratio, still on whole device pixels.
    const QRect covered = coveredRect(frame);
    QCOMPARE(covered, QRect(QPoint(qRound(20 * ratio), qRound(20 * ratio)), QSize(qRound(32 * ratio), qRound(32 * ratio))));
}

QTEST_MAIN(tst_IconRendering)
#include "tst_icon_rendering.moc"
