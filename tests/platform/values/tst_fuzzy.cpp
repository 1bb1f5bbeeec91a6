// The one fuzzy comparison of reals the libraries share: relative away from
// zero, absolute at and near it.

#include <fuzzy_p.h>

#include <QTest>

using Torvane::Platform::Fuzzy;

class tst_Fuzzy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void equal_data();
    void equal();
    void rectangles();
};

void tst_Fuzzy::equal_data()
{
    QTest::addColumn<qreal>("a");
    QTest::addColumn<qreal>("b");
    QTest::addColumn<bool>("expected");

    QTest::newRow("zeros") << 0.0 << 0.0 << true;
    QTest::newRow("signed zeros") << -0.0 << 0.0 << true;
    // qFuzzyCompare() calls these different: nothing is relatively close to 0.
    QTest::newRow("zero and rounding noise") << 0.0 << 1e-15 << true;
    // The negative sign matters here: the magnitude of the difference has to be compared,
    // whichever side of zero the noise lies on.
    QTest::newRow("noise and zero") << -1e-300 << 0.0 << true;
    QTest::newRow("zero and a small value") << 0.0 << 1e-9 << false;
    QTest::newRow("zero and one") << 0.0 << 1.0 << false;
    QTest::newRow("equal") << 12.5 << 12.5 << true;
    QTest::newRow("relative noise") << 1000.0 << 1000.0 + 1e-10 << true;
    QTest::newRow("one pixel apart") << 1000.0 << 1001.0 << false;
    QTest::newRow("sub-pixel apart") << 0.5 << 0.5001 << false;
    QTest::newRow("opposite signs") << 2.0 << -2.0 << false;
    // The spacing of doubles near 1e15 is 0.125, so the sum really is a different number. The gap
    // of 0.5 is 5e-16 of the value, and relative closeness accepts it.
    QTest::newRow("large") << 1e15 << 1e15 + 0.5 << true;
}

void tst_Fuzzy::equal()
{
    QFETCH(qreal, a);
    QFETCH(qreal, b);
    QFETCH(bool, expected);
    QCOMPARE(Fuzzy::equal(a, b), expected);
    // Swapping the arguments checks symmetry, so no row needs a mirrored twin.
    QCOMPARE(Fuzzy::equal(b, a), expected);
}

void tst_Fuzzy::rectangles()
{
    QVERIFY(Fuzzy::equal(QRectF(0, 0, 10, 20), QRectF(1e-14, 0, 10, 20)));
    QVERIFY(!Fuzzy::equal(QRectF(0, 0, 10, 20), QRectF(0, 0, 10, 20.5)));
    // A width of -1e-13 against 0 passes on absolute closeness, while the equal heights leave the
    // other component out of the question.
    QVERIFY(Fuzzy::equal(QSizeF(0, 48), QSizeF(-1e-13, 48)));
    QVERIFY(!Fuzzy::equal(QSizeF(0, 48), QSizeF(0, 47)));
}

QTEST_GUILESS_MAIN(tst_Fuzzy)
#include "tst_fuzzy.moc"
