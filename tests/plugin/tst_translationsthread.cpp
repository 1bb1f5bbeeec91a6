// A start-up of the main library on a thread other than the application's: the
// catalogue loading is carried to the application thread and runs there.

#include <QLibrary>
#include <QThread>
#include <QTranslator>
#include <QtTest>

class TranslationsThreadTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadedOnApplicationThread()
    {
        QCOMPARE(QCoreApplication::translate("TranslationFixture", "greeting"), QStringLiteral("greeting"));

        QLibrary library(QStringLiteral(TORVANE_LIBRARY_FILE));
        bool loaded = false;
        QThread *thread = QThread::create([&library, &loaded]() {
            loaded = library.load();
        });
        thread->start();
        QVERIFY(thread->wait(10000));
        delete thread;
        QVERIFY2(loaded, qPrintable(library.errorString()));

        // Nothing is installed from the loading thread itself.
        QCOMPARE(QCoreApplication::instance()->findChildren<QTranslator *>().size(), 0);
        QTRY_COMPARE(QCoreApplication::translate("TranslationFixture", "greeting"), QStringLiteral("Hallo"));
        const auto translators = QCoreApplication::instance()->findChildren<QTranslator *>();
        QVERIFY(!translators.isEmpty());
        for (QTranslator *translator : translators) {
            QCOMPARE(translator->thread(), QCoreApplication::instance()->thread());
        }
    }
};

QTEST_GUILESS_MAIN(TranslationsThreadTest)
#include "tst_translationsthread.moc"
