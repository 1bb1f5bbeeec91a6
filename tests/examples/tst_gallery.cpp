// The gallery as an application: it finds the framework's modules through the
// import path of its environment only, and --screenshot writes the window at the
// size asked for, with the notification that a screenshot shows over the page.

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
struct Run {
    int exitCode = -1;
    QString errors;
};

Run runGallery(const QStringList &arguments, const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess gallery;
    gallery.setProcessEnvironment(environment);
    gallery.start(QStringLiteral(TORVANE_GALLERY), arguments);
    Run run;
    if (!gallery.waitForFinished(120000)) {
        gallery.kill();
        gallery.waitForFinished();
        run.errors = QStringLiteral("the gallery did not finish");
        return run;
    }
    run.exitCode = gallery.exitStatus() == QProcess::NormalExit ? gallery.exitCode() : -1;
    run.errors = QString::fromLocal8Bit(gallery.readAllStandardError());
    return run;
}

// Pixels of rows [top, bottom) clearly darker than the light window background.
int darkPixels(const QImage &image, int top, int bottom)
{
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 200) {
                ++count;
            }
        }
    }
    return count;
}
}

class GalleryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void screenshot_data()
    {
        QTest::addColumn<QStringList>("layout");
        QTest::addColumn<QSize>("size");

        QTest::newRow("mobile") << QStringList() << QSize(400, 800);
        QTest::newRow("desktop") << QStringList{QStringLiteral("--desktop")} << QSize(1280, 800);
    }

    void screenshot()
    {
        QFETCH(QStringList, layout);
        QFETCH(QSize, size);

        QTemporaryDir directory;
        QVERIFY(directory.isValid());
        const QString file = directory.filePath(QStringLiteral("gallery.png"));
        const QString sizeArgument = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        const Run run = runGallery(layout + QStringList{QStringLiteral("--size"), sizeArgument, QStringLiteral("--screenshot"), file});
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));

        const QImage image(file);
        QCOMPARE(image.size(), size);
        // The notification is a dark box near the bottom edge; the page's
        // buttons above it are text on the light background.
        const int band = size.height() / 7;
        const int bottom = darkPixels(image, size.height() - band, size.height());
        const int middle = darkPixels(image, size.height() / 2 - band / 2, size.height() / 2 + band / 2);
        QVERIFY2(bottom > middle + 4000, qPrintable(QStringLiteral("dark pixels: %1 at the bottom, %2 in the middle").arg(bottom).arg(middle)));
    }

    // Nothing in the binary points at the build tree: without an import path
    // that holds the framework, the gallery cannot load.
    void modulesOnlyThroughImportPath()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        QVERIFY(environment.contains(QStringLiteral("QML_IMPORT_PATH")));
        environment.remove(QStringLiteral("QML_IMPORT_PATH"));
        environment.remove(QStringLiteral("QML2_IMPORT_PATH"));

        QTemporaryDir directory;
        QVERIFY(directory.isValid());
        const QString file = directory.filePath(QStringLiteral("gallery.png"));
        const Run run = runGallery({QStringLiteral("--screenshot"), file}, environment);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.errors.contains(QStringLiteral("module \"org.halvex.torvane\" is not installed")), qPrintable(run.errors));
        QVERIFY(!QFile::exists(file));
    }
};

QTEST_GUILESS_MAIN(GalleryTest)
#include "tst_gallery.moc"
