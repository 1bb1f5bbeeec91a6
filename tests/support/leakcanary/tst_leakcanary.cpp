// The C++ leak canary: leaks one object from a QtTest slot, which QtTest calls
// through libQt6Core. Registered so that the suite fails when this leak is
// not reported (tests/support/expectleak.cmake).

#include <QObject>
#include <QTest>

class LeakCanary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void leakOneObject()
    {
        auto leaked = new QObject;
        leaked->setObjectName(QStringLiteral("leaked on purpose"));
        QCOMPARE(leaked->objectName(), QStringLiteral("leaked on purpose"));
    }
};

QTEST_GUILESS_MAIN(LeakCanary)
#include "tst_leakcanary.moc"
