/*
 * Writes a small configuration file for each table row, builds a Settings while the file exists,
 * and compares the scroll lines and the smooth-scroll flag with what the row expects. The values
 * are checked through the getters and through the properties.
 */
#include <settings.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

using Torvane::Platform::Settings;

// The user's "halvexglobals" file, written into this test's own configuration
// directory. Each row runs in a process of its own (see CMakeLists.txt).
class tst_SettingsFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void settingsFile_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<int>("scrollLines");
        QTest::addColumn<bool>("smoothScroll");
        // A null QByteArray means that no file is written, which gives the defaults 3 and true.
        QTest::newRow("absent") << QByteArray() << 3 << true;
        QTest::newRow("zero") << QByteArray("[Halvex]\nWheelScrollLines=0\n") << 1 << true;
        QTest::newRow("negative") << QByteArray("[Halvex]\nWheelScrollLines=-4\n") << 1 << true;
        QTest::newRow("seven") << QByteArray("[Halvex]\nWheelScrollLines=7\nSmoothScroll=true\n") << 7 << true;
        // Text that is no number ends at 1, like zero and -4, and not at the default of 3.
        QTest::newRow("notANumber") << QByteArray("[Halvex]\nWheelScrollLines=many\n") << 1 << true;
        QTest::newRow("smoothScrollOff") << QByteArray("[Halvex]\nSmoothScroll=false\n") << 3 << false;
        // The same keys in other groups are ignored, so both defaults remain.
        QTest::newRow("otherGroup") << QByteArray("[General]\nWheelScrollLines=7\nSmoothScroll=false\n[Other]\nWheelScrollLines=9\n") << 3 << true;
    }

    void settingsFile()
    {
        QFETCH(QByteArray, contents);
        QFETCH(int, scrollLines);
        QFETCH(bool, smoothScroll);

        // Never the machine's own file: the location must be this test's.
        const QString configDir = QStandardPaths::writableLocation(QStandardPaths::ConfigLocation);
        QVERIFY(!qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME"));
        QCOMPARE(QDir(configDir).canonicalPath(), QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).canonicalPath());

        const QString path = QDir(configDir).filePath(QStringLiteral("halvexglobals"));
        QFile::remove(path);
        if (!contents.isNull()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The file is closed at the end of this block, which flushes it before Settings is
            // built.
            file.write(contents);
        }

        Settings settings(nullptr);
        // With the file gone, the getters must answer from what was read during construction.
        QFile::remove(path);
        QCOMPARE(settings.mouseWheelScrollLines(), scrollLines);
        QCOMPARE(settings.property("mouseWheelScrollLines").toInt(), scrollLines);
        QCOMPARE(settings.smoothScroll(), smoothScroll);
        QCOMPARE(settings.property("smoothScroll").toBool(), smoothScroll);
    }
};

QTEST_MAIN(tst_SettingsFile)
#include "tst_settingsfile.moc"
