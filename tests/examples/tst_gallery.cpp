// The gallery as an application: it finds the framework's modules through the
// import path of its environment only, reads its options without a display,
// and renders every page at desktop and phone sizes without a QML warning,
// without failing to load and without items past the window's right edge.

#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace
{
struct Run {
    int exitCode = -1;
    QString output;
    QString errors;
};

// Qt 6.4 tears a window's scene graph down before its items, so the textures
// of Controls buttons' recoloured theme icons are never freed at exit
// (tests/support/lsan.supp). Its suppression is reached only through full leak
// stacks, which slow the sanitised gallery past any timeout. The gallery's
// runs are checked for warnings, exit codes, overflow and pixels; the
// framework's own code is checked for leaks by the other tests.
QProcessEnvironment withoutLeakDetection(QProcessEnvironment environment)
{
    environment.insert(QStringLiteral("ASAN_OPTIONS"), environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    return environment;
}

Run runGallery(const QStringList &arguments, const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess gallery;
    gallery.setProcessEnvironment(withoutLeakDetection(environment));
    gallery.start(QStringLiteral(TORVANE_GALLERY), arguments);
    Run run;
    if (!gallery.waitForFinished(120000)) {
        gallery.kill();
        gallery.waitForFinished();
        run.errors = QStringLiteral("the gallery did not finish");
        return run;
    }
    run.exitCode = gallery.exitStatus() == QProcess::NormalExit ? gallery.exitCode() : -1;
    run.output = QString::fromLocal8Bit(gallery.readAllStandardOutput());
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

// The top-left corner of a square of side pixels that is dark all through, or
// (-1, -1). Symbolic icons are outlines and text strokes are thin: a filled
// square is an icon whose file the SVG renderer could not draw, which comes out
// as a block of the icon's colour.
QPoint darkBlock(const QImage &image, int side)
{
    const int width = image.width();
    const int height = image.height();
    // Dark pixels above and left of each point, so that any square is counted
    // in four look-ups.
    std::vector<int> sums(std::size_t(width + 1) * std::size_t(height + 1), 0);
    const auto at = [&](int x, int y) -> int & {
        return sums[std::size_t(y) * std::size_t(width + 1) + std::size_t(x)];
    };
    for (int y = 0; y < height; ++y) {
        int row = 0;
        for (int x = 0; x < width; ++x) {
            row += qGray(image.pixel(x, y)) < 80 ? 1 : 0;
            at(x + 1, y + 1) = at(x + 1, y) + row;
        }
    }
    for (int y = 0; y + side <= height; ++y) {
        for (int x = 0; x + side <= width; ++x) {
            if (at(x + side, y + side) - at(x, y + side) - at(x + side, y) + at(x, y) == side * side) {
                return QPoint(x, y);
            }
        }
    }
    return QPoint(-1, -1);
}

// The page names of the gallery, from its page files: "04-Cards.qml" is "Cards".
QStringList pageNames()
{
    static const QRegularExpression number(QStringLiteral("^[0-9]+-"));
    QStringList names;
    const QStringList files = QDir(QStringLiteral(TORVANE_GALLERY_PAGES)).entryList({QStringLiteral("*.qml")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        names.append(QFileInfo(file).completeBaseName().remove(number));
    }
    return names;
}

// The lines of the gallery's error output that report a fault of a QML file:
// a message located in a file (script errors, failed bindings, missing files)
// and the faults that come without a location.
QStringList qmlWarnings(const QString &errors)
{
    static const QRegularExpression fault(QStringLiteral(
        "^(qrc|file):/\\S+:[0-9]+(:[0-9]+)?: |TypeError|ReferenceError|Binding loop detected|Cannot read property|is not a function|"
        "destroyed during incubation|cannot find any window|possible QQuickItem::polish\\(\\) loop|Cannot open|is not installed|"
        "is not a type|Error while loading page|items in the process of being created at engine destruction"));
    QStringList found;
    const QStringList lines = errors.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (fault.match(line).hasMatch()) {
            found.append(line);
        }
    }
    return found;
}

// The heights of the bands of rows in which the pixel at column x differs from
// the page background at the left edge: the framed blocks of a page.
QList<int> bandHeights(const QImage &image, int x)
{
    QList<int> heights;
    int height = 0;
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixel(x, y) != image.pixel(0, y)) {
            ++height;
        } else if (height > 0) {
            heights.append(height);
            height = 0;
        }
    }
    if (height > 0) {
        heights.append(height);
    }
    return heights;
}

const QString overflowPrefix = QStringLiteral("Past the window's right edge");

// One page rendered at one size by a gallery process of its own.
struct PageRun {
    QString page;
    QSize size;
    bool desktop = false;
    QString screenshot;
    std::unique_ptr<QProcess> process;
    bool finished = false;
    Run run;

    QString tag() const
    {
        return QStringLiteral("%1-%2x%3").arg(page).arg(size.width()).arg(size.height());
    }
};
}

class GalleryTest : public QObject
{
    Q_OBJECT

private:
    std::vector<std::unique_ptr<PageRun>> m_pageRuns;

    // Renders every page at both sizes, several processes at a time, into the
    // screenshot directory, which keeps the pictures of the last run.
    void renderAllPages()
    {
        QDir directory(QStringLiteral(TORVANE_GALLERY_SCREENSHOTS));
        QVERIFY(directory.removeRecursively() || !directory.exists());
        QVERIFY(QDir().mkpath(directory.path()));

        const std::pair<QSize, bool> sizes[] = {{QSize(1280, 800), true}, {QSize(420, 800), false}};
        for (const QString &page : pageNames()) {
            for (const auto &[size, desktop] : sizes) {
                auto run = std::make_unique<PageRun>();
                run->page = page;
                run->size = size;
                run->desktop = desktop;
                run->screenshot = directory.filePath(run->tag() + QStringLiteral(".png"));
                m_pageRuns.push_back(std::move(run));
            }
        }

        QEventLoop loop;
        std::size_t next = 0;
        std::size_t running = 0;
        const std::size_t parallel = std::size_t(std::clamp(QThread::idealThreadCount() / 2, 1, 6));
        std::function<void()> startMore = [&]() {
            while (running < parallel && next < m_pageRuns.size()) {
                PageRun *run = m_pageRuns[next++].get();
                run->process = std::make_unique<QProcess>();
                QStringList arguments;
                if (run->desktop) {
                    arguments.append(QStringLiteral("--desktop"));
                }
                arguments << QStringLiteral("--size") << QStringLiteral("%1x%2").arg(run->size.width()).arg(run->size.height())
                          << QStringLiteral("--page") << run->page.toLower() << QStringLiteral("--screenshot") << run->screenshot
                          << QStringLiteral("--report-overflow");
                connect(run->process.get(), &QProcess::finished, &loop, [&, run](int exitCode, QProcess::ExitStatus status) {
                    run->finished = true;
                    run->run.exitCode = status == QProcess::NormalExit ? exitCode : -1;
                    run->run.errors = QString::fromLocal8Bit(run->process->readAllStandardError());
                    --running;
                    startMore();
                    if (running == 0) {
                        loop.quit();
                    }
                });
                run->process->setProcessEnvironment(withoutLeakDetection(QProcessEnvironment::systemEnvironment()));
                run->process->start(QStringLiteral(TORVANE_GALLERY), arguments);
                ++running;
            }
        };
        startMore();
        // A gallery that hangs is ended by the test's own time-out.
        loop.exec();
    }

private Q_SLOTS:
    void screenshot_data()
    {
        QTest::addColumn<QStringList>("layout");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("systemIcons");

        QTest::newRow("mobile") << QStringList() << QSize(400, 800) << false;
        QTest::newRow("desktop") << QStringList{QStringLiteral("--desktop")} << QSize(1280, 800) << false;
        // As on a machine with the icon theme the gallery's packages install:
        // the tests' own environment finds only the framework's icons.
        QTest::newRow("desktop, system icon themes") << QStringList{QStringLiteral("--desktop")} << QSize(1280, 800) << true;
    }

    void screenshot()
    {
        QFETCH(QStringList, layout);
        QFETCH(QSize, size);
        QFETCH(bool, systemIcons);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (systemIcons) {
            environment.insert(QStringLiteral("XDG_DATA_DIRS"), QStringLiteral("/usr/local/share:/usr/share"));
        }
        QTemporaryDir directory;
        QVERIFY(directory.isValid());
        const QString file = directory.filePath(QStringLiteral("gallery.png"));
        const QString sizeArgument = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        const Run run = runGallery(layout + QStringList{QStringLiteral("--size"), sizeArgument, QStringLiteral("--screenshot"), file}, environment);
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));

        const QImage image(file);
        QCOMPARE(image.size(), size);
        // The notification is a dark box near the bottom edge; the page's
        // rows above it are text on the light background.
        const int band = size.height() / 7;
        const int bottom = darkPixels(image, size.height() - band, size.height());
        const int middle = darkPixels(image, size.height() / 2 - band / 2, size.height() / 2 + band / 2);
        QVERIFY2(bottom > middle + 4000, qPrintable(QStringLiteral("dark pixels: %1 at the bottom, %2 in the middle").arg(bottom).arg(middle)));

        // Every icon of the page list and the drawer is drawn, none as a block.
        const QPoint block = darkBlock(image, 10);
        QVERIFY2(block == QPoint(-1, -1), qPrintable(QStringLiteral("a filled dark block at %1, %2").arg(block.x()).arg(block.y())));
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

    // The options are read before anything needs a display: without one,
    // help and version print and succeed, bad options print the usage and fail.
    void optionsWithoutDisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("errors");

        QTest::newRow("help") << QStringList{QStringLiteral("--help")} << 0 << QStringLiteral("--page <name>") << QString();
        QTest::newRow("short help") << QStringList{QStringLiteral("-h")} << 0 << QStringLiteral("--screenshot <file>") << QString();
        QTest::newRow("version") << QStringList{QStringLiteral("--version")} << 0 << QStringLiteral("Torvane Gallery 1.0") << QString();
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--colour")} << 2 << QString() << QStringLiteral("Usage: torvane-gallery");
        QTest::newRow("stray argument") << QStringList{QStringLiteral("cards")} << 2 << QString() << QStringLiteral("Usage: torvane-gallery");
        QTest::newRow("page without a name") << QStringList{QStringLiteral("--page")} << 2 << QString() << QStringLiteral("Missing value after '--page'");
        QTest::newRow("unknown page") << QStringList{QStringLiteral("--page"), QStringLiteral("nosuchpage")} << 2 << QString() << QStringLiteral("\n  Cards\n");
        QTest::newRow("bad size") << QStringList{QStringLiteral("--size"), QStringLiteral("400")} << 2 << QString() << QStringLiteral("--size takes");
    }

    void optionsWithoutDisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QFETCH(QString, errors);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        const Run run = runGallery(arguments, environment);
        QVERIFY2(run.exitCode == exitCode, qPrintable(QStringLiteral("exit code %1: %2").arg(run.exitCode).arg(run.errors)));
        QVERIFY2(run.output.contains(output), qPrintable(run.output));
        QVERIFY2(run.errors.contains(errors), qPrintable(run.errors));
        if (exitCode == 0) {
            QVERIFY2(run.errors.isEmpty(), qPrintable(run.errors));
        } else {
            QVERIFY(run.output.isEmpty());
        }
    }

    // Every page, at the desktop size in the desktop layout and at a phone's
    // size, renders without a QML warning and fits the window's width.
    void page_data()
    {
        QTest::addColumn<int>("index");

        renderAllPages();
        QVERIFY(!m_pageRuns.empty());
        for (std::size_t i = 0; i < m_pageRuns.size(); ++i) {
            QTest::newRow(qPrintable(m_pageRuns[i]->tag())) << int(i);
        }
    }

    void page()
    {
        QFETCH(int, index);
        const PageRun &page = *m_pageRuns.at(index);
        QVERIFY(page.finished);
        const Run &run = page.run;

        const QStringList warnings = qmlWarnings(run.errors);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));

        QStringList overflowing;
        const QStringList lines = run.errors.split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            if (line.startsWith(overflowPrefix)) {
                overflowing.append(line);
            }
        }
        QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(QLatin1Char('\n'))));
        QVERIFY2(run.exitCode == 0, qPrintable(QStringLiteral("exit code %1: %2").arg(run.exitCode).arg(run.errors)));

        const QImage image(page.screenshot);
        QCOMPARE(image.size(), page.size);
    }

    // Tool bars make their buttons over several frames; the screenshot waits
    // for them, so each of the page's five framed bars holds a row of buttons
    // rather than the empty frame of a bar with nothing in it yet.
    void toolBarsAreMade()
    {
        if (m_pageRuns.empty()) {
            renderAllPages();
        }
        auto found = std::find_if(m_pageRuns.begin(), m_pageRuns.end(), [](const std::unique_ptr<PageRun> &run) {
            return run->page == QLatin1String("ToolBar") && !run->desktop;
        });
        QVERIFY(found != m_pageRuns.end());
        const QImage image((*found)->screenshot);
        QVERIFY(!image.isNull());
        // Inside the frames' left margin, clear of labels' glyphs.
        QList<int> heights = bandHeights(image, 22);
        heights.removeIf([](int height) {
            return height < 40;
        });
        QVERIFY2(heights.size() == 5, qPrintable(QStringLiteral("framed bars of 40 px or more: %1").arg(heights.size())));
    }
};

QTEST_GUILESS_MAIN(GalleryTest)
#include "tst_gallery.moc"
