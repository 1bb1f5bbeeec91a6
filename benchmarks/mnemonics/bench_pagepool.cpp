// A page-pool cache hit beside creating the same page from its component
// (and beside an uncached pool load, which reuses its kept component).
// The page is a modest one: a column of 30 labelled rectangles with bindings.

#include <pagepool_p.h>

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace
{
// Thirty rows of 40 fill the height of 1200 exactly.
const QByteArray pageSource = QByteArrayLiteral(R"(
import QtQuick
Item {
    width: 400; height: 1200
    property string title: "Page"
    Column {
        anchors.fill: parent
        Repeater {
            model: 30
            Rectangle {
                required property int index
                width: 400; height: 40
                color: index % 2 ? "#eeeeee" : "#dddddd"
                Text { anchors.centerIn: parent; text: "Row " + parent.index }
            }
        }
    }
})");

const QByteArray poolSource = QByteArrayLiteral(R"(
import QtQuick
import org.halvex.torvane
PagePool {}
)");
}

class BenchPagePool : public QObject
{
    Q_OBJECT

private:
    // Holds Page.qml for the whole run and deletes it on destruction.
    QTemporaryDir m_dir;
    QUrl m_page;
    std::unique_ptr<QQmlEngine> m_engine;

    // The pool is created from QML so that it belongs to an engine. Pool.qml is only a base URL
    // and is not written to disk; it lets the relative name Page.qml resolve inside m_dir. A
    // failure aborts, so callers need no null check.
    std::unique_ptr<PagePool> makePool(bool cache)
    {
        QQmlComponent component(m_engine.get());
        component.setData(poolSource, QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("Pool.qml"))));
        std::unique_ptr<PagePool> pool(qobject_cast<PagePool *>(component.create()));
        if (!pool) {
            qFatal("%s", qPrintable(component.errorString()));
        }
        pool->setCachePages(cache);
        return pool;
    }

private Q_SLOTS:
    // Runs once before the benchmarks. The file is closed before use so that its buffered content
    // reaches the disk.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QFile file(m_dir.filePath(QStringLiteral("Page.qml")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pageSource);
        file.close();
        m_page = QUrl::fromLocalFile(file.fileName());
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(QStringLiteral(TORVANE_QML_IMPORT_DIR));
    }

    void cleanupTestCase()
    {
        m_engine.reset();
    }

    // The first load fills the cache outside the timed loop. Comparing pointers proves that each
    // later load returns the same instance rather than a new page.
    void cacheHit()
    {
        std::unique_ptr<PagePool> pool = makePool(true);
        QQuickItem *page = pool->loadPage(QStringLiteral("Page.qml"));
        QVERIFY(page);
        QBENCHMARK {
            if (pool->loadPage(QStringLiteral("Page.qml")) != page) {
                QFAIL("cache miss");
            }
        }
        pool->clear();
    }

    // The component is loaded before timing, so the loop measures instantiation alone. The pages
    // are kept in the vector so that destroying them is not timed.
    void createFromComponent()
    {
        QQmlComponent component(m_engine.get(), m_page);
        QVERIFY(component.isReady());
        std::vector<std::unique_ptr<QObject>> pages;
        QBENCHMARK {
            pages.emplace_back(component.create());
        }
        QVERIFY(pages.back());
    }

    // The untimed first load leaves one-time work out of the loop. The test owns the returned
    // pages, and they are destroyed before the pool because they are declared after it.
    void uncachedLoad()
    {
        std::unique_ptr<PagePool> pool = makePool(false);
        std::vector<std::unique_ptr<QQuickItem>> pages;
        pages.emplace_back(pool->loadPage(QStringLiteral("Page.qml")));
        QBENCHMARK {
            pages.emplace_back(pool->loadPage(QStringLiteral("Page.qml")));
        }
        QVERIFY(pages.back());
    }
};

QTEST_MAIN(BenchPagePool)
#include "bench_pagepool.moc"
