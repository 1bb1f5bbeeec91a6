// The column separators, which are written against the main module. Each
// scenario runs in its own process (TST_COLUMNVIEW_SEPARATORS) with a main
// module of its own in front of the build's:
//   item     - a stand-in main module whose Separator is a red Rectangle;
//   halfway  - a Separator type that is no item, so every creation fails after
//              it began;
//   missing  - a main module without Separator, so nothing compiles;
//   main     - the build's own main module (skipped until it has Separator).

#include "columnviewtest.h"

#include <logcatcher.h>
#include <units.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLibraryInfo>
#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace
{
const char *const s_category = "vesk.torvane.layouts";
const char s_unavailable[] = "ColumnView: column separators are unavailable: ";

// A directory holding an org.halvex.torvane of the scenario's own, with the
// build's platform and layouts modules beside it.
class StandInModule
{
public:
    bool create(const QByteArray &qmldir, const QByteArray &separator = QByteArray())
    {
        if (!m_dir.isValid()) {
            return false;
        }
        const QString module = m_dir.filePath(QStringLiteral("org/halvex/torvane"));
        if (!QDir().mkpath(module)) {
            return false;
        }
        const QString build = QStringLiteral(TORVANE_QML_IMPORT_DIR "/org/halvex/torvane/");
        for (const QString &sub : {QStringLiteral("platform"), QStringLiteral("layouts")}) {
            if (!QFile::link(build + sub, module + QLatin1Char('/') + sub)) {
                return false;
            }
        }
        return write(module + QStringLiteral("/qmldir"), qmldir) && (separator.isEmpty() || write(module + QStringLiteral("/Separator.qml"), separator));
    }

    // Puts the stand-in in front and the build's own main module out of reach.
    void install(QQmlEngine *engine) const
    {
        const QString build = QDir::cleanPath(QStringLiteral(TORVANE_QML_IMPORT_DIR));
        QStringList paths;
        for (const QString &path : engine->importPathList()) {
            if (QDir::cleanPath(path) != build) {
                paths.append(path);
            }
        }
        paths.prepend(m_dir.path());
        engine->setImportPathList(paths);
    }

private:
    static bool write(const QString &path, const QByteArray &data)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
    }

    QTemporaryDir m_dir;
};

const QByteArray s_qmldirWithImports = "module org.halvex.torvane\nimport org.halvex.torvane.platform\nimport org.halvex.torvane.layouts\n";

QByteArray viewSource(const QList<QByteArray> &columns, const QByteArray &extra = QByteArray())
{
    QByteArray source = "import QtQuick\nimport org.halvex.torvane.layouts\nColumnView {\n    width: 600; height: 300; columnWidth: 200\n" + extra + "\n";
    for (int i = 0; i < columns.size(); ++i) {
        source += "    Item { objectName: \"c" + QByteArray::number(i) + "\"; ColumnView.fillWidth: false; " + columns.at(i) + " }\n";
    }
    return source + "}\n";
}

QList<QByteArray> plainColumns(int count)
{
    return QList<QByteArray>(count);
}

// The separators the view made for item: leading ones know the view.
QQuickItem *separatorOf(QQuickItem *item, bool leading)
{
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        if (child->property("column").value<QQuickItem *>() == item && child->property("view").isValid() == leading) {
            return child;
        }
    }
    return nullptr;
}

Torvane::Platform::Units *unitsOf(QQmlEngine *engine)
{
    const int id = qmlTypeId("org.halvex.torvane.platform", 2, 0, "Units");
    return id < 0 ? nullptr : engine->singletonInstance<Torvane::Platform::Units *>(id);
}
}

// Checks that hold for any main module that provides Separator.
class SeparatorChecks : public QObject
{
    Q_OBJECT

public:
    explicit SeparatorChecks(StandInModule *module)
        : m_module(module)
    {
    }

protected:
    bool load(ViewHarness &h, const QByteArray &source)
    {
        if (m_module) {
            m_module->install(h.engine());
        }
        return h.load(source, 600, 300);
    }

    // Skips when the main module cannot make separators.
    bool requireSeparators(ViewHarness &h)
    {
        return separatorOf(h.column(1), true) != nullptr;
    }

private Q_SLOTS:
    void leadingSeparators()
    {
        ViewHarness h;
        QVERIFY(load(h, viewSource(plainColumns(4))));
        if (!requireSeparators(h)) {
            QSKIP("The main module provides no Separator yet");
        }
        ColumnView *view = h.view();
        for (int i = 0; i < 4; ++i) {
            QQuickItem *column = h.column(i);
            QQuickItem *separator = separatorOf(column, true);
            QVERIFY(separator);
            QCOMPARE(separator->parent(), view->contentItem());
            QCOMPARE(separator->z(), 9999.0);
            QCOMPARE(separator->property("view").value<QObject *>(), view);
            QCOMPARE(separator->x(), 0.0);
            QCOMPARE(separator->height(), column->height());
            QVERIFY(!separatorOf(column, false));
        }
        // Hidden on the first column and on columns scrolled to the edge.
        QVERIFY(!separatorOf(h.column(0), true)->isVisible());
        QVERIFY(separatorOf(h.column(1), true)->isVisible());
        view->setContentX(200);
        QVERIFY(!separatorOf(h.column(1), true)->isVisible());
        QVERIFY(separatorOf(h.column(2), true)->isVisible());
        view->setSeparatorVisible(false);
        QVERIFY(!separatorOf(h.column(2), true)->isVisible());
    }

    void separatorsGoWithTheirColumn()
    {
        ViewHarness h;
        QVERIFY(load(h, viewSource(plainColumns(3))));
        if (!requireSeparators(h)) {
            QSKIP("The main module provides no Separator yet");
        }
        QPointer<QQuickItem> separator = separatorOf(h.column(1), true);
        QVERIFY(separator);
        QQuickItem *column = h.view()->removeItem(QVariant::fromValue(h.column(1)));
        QVERIFY(column);
        QTRY_VERIFY(!separator);
    }

    void headerSeparatorInToolBar()
    {
        ViewHarness h;
        QVERIFY(load(h, viewSource({"", "ColumnView.globalHeader: Rectangle { height: 30 }"})));
        if (!requireSeparators(h)) {
            QSKIP("The main module provides no Separator yet");
        }
        QQuickItem *header = h.attached(h.column(1))->globalHeader();
        QQuickItem *separator = separatorOf(header, true);
        QVERIFY(separator);
        QVERIFY(separator->property("inToolBar").toBool());
        const qreal spacing = unitsOf(h.engine())->largeSpacing();
        QCOMPARE(separator->y(), spacing);
        QCOMPARE(separator->height(), 30 - 2 * spacing);
        QVERIFY(separator->isVisible());
    }

    void pinnedLeading()
    {
        QList<QByteArray> columns = plainColumns(5);
        columns[0] = "ColumnView.pinned: true";
        ViewHarness h;
        QVERIFY(load(h, viewSource(columns, "scrollDuration: 0")));
        if (!requireSeparators(h)) {
            QSKIP("The main module provides no Separator yet");
        }
        ColumnView *view = h.view();
        QQuickItem *pinned = h.column(0);
        QQuickItem *trailing = separatorOf(pinned, false);
        QVERIFY(trailing);
        const qreal s = std::trunc(trailing->width());
        QVERIFY(s >= 1);
        // The separator widens the column but overlaps the next one.
        QCOMPARE(pinned->width(), 200 + s);
        QCOMPARE(trailing->x(), 200.0);
        QCOMPARE(h.column(1)->x(), 200.0);
        view->setContentX(150);
        QCOMPARE(pinned->x(), 150.0);

        // A column stops being pinned: the trailing separator goes.
        QPointer<QQuickItem> gone = trailing;
        h.attached(pinned)->setPinned(false);
        QVERIFY(h.settle());
        QCOMPARE(pinned->width(), 200.0);
        QTRY_VERIFY(!gone);
    }

    void pinnedTrailingHasOneRule_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }

    void pinnedTrailingHasOneRule()
    {
        QFETCH(bool, rightToLeft);
        if (rightToLeft) {
            QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        }
        const auto restore = qScopeGuard([]() {
            QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        });
        // The pinned column comes last in the layout order.
        QList<QByteArray> columns = plainColumns(5);
        columns[rightToLeft ? 0 : 4] = "ColumnView.pinned: true";
        ViewHarness h;
        QVERIFY(load(h, viewSource(columns, "scrollDuration: 0")));
        if (!requireSeparators(h)) {
            QSKIP("The main module provides no Separator yet");
        }
        ColumnView *view = h.view();
        QQuickItem *pinned = h.column(rightToLeft ? 0 : 4);
        const qreal s = std::trunc(separatorOf(pinned, false)->width());
        const qreal held = 600 - (200 + s);

        // Held inside the right edge with its separator, by the layout pass...
        QCOMPARE(view->contentX(), 0.0);
        QCOMPARE(pinned->x(), held);
        view->polish();
        QVERIFY(h.settle());
        QCOMPARE(pinned->x(), held);
        // ...and by scrolling, which moves it along without a jump.
        view->setContentX(1);
        QCOMPARE(pinned->x(), held + 1);
        view->setContentX(0);
        QCOMPARE(pinned->x(), held);
        // At the end of the content too, rather than at its own place 800
        // with the separator past the edge.
        view->setContentX(400);
        QCOMPARE(pinned->x(), held + 400);
    }

    void columnWithoutEngine()
    {
        ViewHarness h;
        QVERIFY(load(h, viewSource(plainColumns(1))));
        QQuickItem column;
        h.attached(&column)->setFillWidth(false);
        h.view()->addItem(&column);
        h.attached(&column)->setPinned(true);
        QVERIFY(h.settle());
        QVERIFY(!separatorOf(&column, true));
        QVERIFY(!separatorOf(&column, false));
        QCOMPARE(column.width(), 200.0);
        h.view()->clear();
    }

private:
    StandInModule *m_module;
};

// The stand-in's Separator is red, so the frames show where separators are.
class TestStandInSeparators : public SeparatorChecks
{
    Q_OBJECT

public:
    using SeparatorChecks::SeparatorChecks;

private:
    // Whether the leading separator of item ought to be shown: not at or
    // past the leading edge (the trailing edge when mirrored).
    static bool shouldShow(const ColumnView *view, const QQuickItem *item, bool mirrored)
    {
        if (!view->separatorVisible()) {
            return false;
        }
        if (mirrored) {
            return view->contentX() + view->width() > item->x() + item->width();
        }
        return view->contentX() < item->x();
    }

    // Every column's leading separator, and its header's, against the rule;
    // and, on a frame, each boundary inside the view red exactly when its
    // separator is shown.
    static QString mismatch(ViewHarness &h, bool mirrored, bool render)
    {
        ColumnView *view = h.view();
        const QImage frame = render ? h.window()->grabWindow() : QImage();
        for (int i = 0; i < view->count(); ++i) {
            QQuickItem *column = h.column(i);
            QList<QQuickItem *> items{column};
            if (QQuickItem *header = h.attached(column)->globalHeader()) {
                items.append(header);
            }
            for (QQuickItem *item : std::as_const(items)) {
                QQuickItem *separator = separatorOf(item, true);
                if (!separator) {
                    return QStringLiteral("column %1 has no separator").arg(i);
                }
                const bool expected = shouldShow(view, item, mirrored);
                if (separator->isVisible() != expected) {
                    return QStringLiteral("column %1%2 at x %3, contentX %4: separator %5").arg(i).arg(item == column ? "" : "'s header").arg(item->x()).arg(view->contentX()).arg(expected ? "hidden" : "shown");
                }
            }
            // Mirrored anchors put the separator on the column's other side.
            QQuickItem *separator = separatorOf(column, true);
            const QPointF middle = separator->mapToScene(QPointF(0, separator->height() / 2));
            if (render && middle.x() >= 0 && middle.x() < view->width() && column->width() > 2) {
                const bool red = frame.pixelColor(middle.toPoint()) == QColor(Qt::red);
                if (red != separator->isVisible()) {
                    return QStringLiteral("column %1 drawn %2 at %3").arg(i).arg(red ? "with a separator" : "without a separator").arg(middle.x());
                }
            }
        }
        return QString();
    }

    QQuickItem *makeColumn(ViewHarness &h, const QByteArray &properties = QByteArray())
    {
        QQmlComponent component(h.engine());
        component.setData("import QtQuick\nimport org.halvex.torvane.layouts\nItem { ColumnView.fillWidth: false; " + properties + " }\n", QUrl());
        auto column = qobject_cast<QQuickItem *>(component.create(qmlContext(h.view())));
        if (column) {
            QQmlEngine::setObjectOwnership(column, QQmlEngine::JavaScriptOwnership);
        }
        return column;
    }

private Q_SLOTS:
    void visibilityFollowsTheContent_data()
    {
        QTest::addColumn<bool>("mirrored");
        QTest::newRow("left edge") << false;
        QTest::newRow("mirrored: right edge") << true;
    }

    // Separators come and go as columns are inserted and removed, as the
    // content slides and as contentX is written, at every step.
    void visibilityFollowsTheContent()
    {
        QFETCH(bool, mirrored);
        QList<QByteArray> columns = plainColumns(3);
        columns[1] = "ColumnView.globalHeader: Rectangle { height: 30 }";
        const QByteArray extra = mirrored ? "LayoutMirroring.enabled: true; LayoutMirroring.childrenInherit: true; scrollDuration: 0" : "scrollDuration: 0";
        ViewHarness h;
        QVERIFY(load(h, viewSource(columns, extra)));
        QVERIFY(requireSeparators(h));
        h.window()->setColor(Qt::white);
        ColumnView *view = h.view();
        const auto check = [&](const char *step, bool render = true) {
            const QString wrong = mismatch(h, mirrored, render);
            return wrong.isEmpty() ? QString() : QString::fromLatin1(step) + QStringLiteral(": ") + wrong;
        };
        QString wrong = check("loaded");
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

        // Appending slides to each new column in turn.
        for (int i = 0; i < 4; ++i) {
            QQuickItem *column = makeColumn(h);
            QVERIFY(column);
            view->addItem(column);
            QVERIFY(h.settleAll());
            wrong = check("appended");
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        }
        for (qreal x : {0.0, 199.0, 200.0, 201.0, 400.0, 800.0, 350.0, 0.0}) {
            view->setContentX(x);
            wrong = check("contentX written");
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        }
        view->insertItem(1, makeColumn(h));
        QVERIFY(h.settleAll());
        wrong = check("inserted in the middle");
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        view->removeItem(QVariant::fromValue(h.column(2)));
        QVERIFY(h.settleAll());
        wrong = check("removed from the middle");
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        view->pop();
        QVERIFY(h.settleAll());
        wrong = check("popped");
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

        // Every step of a slide, both ways.
        view->setScrollDuration(200);
        int steps = 0;
        QString during;
        const QMetaObject::Connection watch = connect(view, &ColumnView::contentXChanged, this, [&]() {
            ++steps;
            if (during.isEmpty()) {
                during = check("sliding", false);
            }
        });
        for (int index : {view->count() - 1, 0}) {
            view->setCurrentIndex(index);
            QVERIFY(h.settleAll());
            wrong = check("slid");
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        }
        disconnect(watch);
        QVERIFY(steps > 2);
        QVERIFY2(during.isEmpty(), qPrintable(during));

        // A narrower view moves the trailing edge.
        view->setContentX(150);
        view->setWidth(500);
        QVERIFY(h.settleAll());
        wrong = check("narrowed");
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

        view->setSeparatorVisible(false);
        wrong = check("switched off");
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        view->setSeparatorVisible(true);
        wrong = check("switched on");
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    void rendered()
    {
        ViewHarness h;
        QVERIFY(load(h, viewSource(plainColumns(3))));
        QVERIFY(requireSeparators(h));
        h.window()->setColor(Qt::white);
        const QImage frame = h.window()->grabWindow();
        QCOMPARE(frame.pixelColor(200, 150), QColor(Qt::red));
        QCOMPARE(frame.pixelColor(400, 150), QColor(Qt::red));
        // None on the first column, none between the edges.
        QCOMPARE(frame.pixelColor(0, 150), QColor(Qt::white));
        QCOMPARE(frame.pixelColor(300, 150), QColor(Qt::white));
    }
};

// A Separator that is no item: QML can compile the separators, but what they
// make is of no use and must not outlive the attempt.
class FakeAnchors : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant top MEMBER m_top)
    Q_PROPERTY(QVariant left MEMBER m_left)
    Q_PROPERTY(QVariant right MEMBER m_right)
    Q_PROPERTY(QVariant bottom MEMBER m_bottom)
    Q_PROPERTY(qreal topMargin MEMBER m_topMargin)
    Q_PROPERTY(qreal bottomMargin MEMBER m_bottomMargin)

public:
    using QObject::QObject;

private:
    QVariant m_top;
    QVariant m_left;
    QVariant m_right;
    QVariant m_bottom;
    qreal m_topMargin = 0;
    qreal m_bottomMargin = 0;
};

class ObjectSeparator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool visible MEMBER m_visible)
    Q_PROPERTY(FakeAnchors *anchors READ anchors CONSTANT)

public:
    explicit ObjectSeparator(QObject *parent = nullptr)
        : QObject(parent)
        , m_anchors(new FakeAnchors(this))
    {
        ++made;
        ++alive;
    }
    ~ObjectSeparator() override
    {
        --alive;
    }

    FakeAnchors *anchors() const
    {
        return m_anchors;
    }

    static inline int made = 0;
    static inline int alive = 0;

private:
    FakeAnchors *m_anchors;
    bool m_visible = true;
};

class TestHalfCreatedSeparators : public QObject
{
    Q_OBJECT

public:
    explicit TestHalfCreatedSeparators(StandInModule *module)
        : m_module(module)
    {
    }

private Q_SLOTS:
    void destroyedNotLeaked()
    {
        QList<QByteArray> columns = plainColumns(4);
        columns[0] = "ColumnView.pinned: true";
        ViewHarness h;
        m_module->install(h.engine());
        QVERIFY(h.load(viewSource(columns), 600, 300));
        ColumnView *view = h.view();
        // Every column asked for a separator; each attempt was finished and
        // thrown away, so the component kept working.
        QVERIFY(ObjectSeparator::made >= 4);
        QCOMPARE(ObjectSeparator::alive, 0);
        for (int i = 0; i < 4; ++i) {
            QVERIFY(!separatorOf(h.column(i), true));
        }
        // The view works without them.
        QCOMPARE(h.column(0)->width(), 200.0);
        QCOMPARE(h.column(1)->x(), 200.0);
        QCOMPARE(view->contentWidth(), 800.0);
        view->setContentX(100);
        QCOMPARE(h.column(0)->x(), 100.0);
        QCOMPARE(ObjectSeparator::alive, 0);
    }

private:
    StandInModule *m_module;
};

class TestMissingSeparators : public QObject
{
    Q_OBJECT

public:
    explicit TestMissingSeparators(StandInModule *module)
        : m_module(module)
    {
    }

private Q_SLOTS:
    void viewWorksWithout()
    {
        QList<QByteArray> columns = plainColumns(4);
        columns[3] = "ColumnView.pinned: true";
        ViewHarness h;
        m_module->install(h.engine());
        LogCatcher log;
        QVERIFY(h.load(viewSource(columns, "scrollDuration: 0"), 600, 300));
        ColumnView *view = h.view();

        // Said once for the engine, on the layouts category.
        const QStringList warnings = log.messages(QLatin1String(s_category));
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.constFirst().startsWith(QLatin1String(s_unavailable)), qPrintable(warnings.constFirst()));

        for (int i = 0; i < 4; ++i) {
            QVERIFY(h.column(i)->childItems().isEmpty());
        }
        QCOMPARE(h.column(3)->width(), 200.0);
        QCOMPARE(h.column(3)->x(), 400.0);
        QCOMPARE(view->contentWidth(), 800.0);
        view->setCurrentIndex(2);
        QVERIFY(h.settleAll());
        QCOMPARE(view->contentX(), 200.0);

        // A second view of the same engine does not repeat it.
        log.clear();
        std::unique_ptr<QObject> second(h.fixture().create(viewSource(plainColumns(2))));
        QVERIFY(second);
        QVERIFY(log.messages(QLatin1String(s_category)).isEmpty());
    }

private:
    StandInModule *m_module;
};

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QByteArray scenario = qgetenv("TST_COLUMNVIEW_SEPARATORS");
    StandInModule module;

    if (scenario == "item") {
        if (!module.create(s_qmldirWithImports + "Separator 2.0 Separator.qml\n", "import QtQuick\nRectangle { implicitWidth: 1; implicitHeight: 1; color: \"red\" }\n")) {
            qFatal("could not write the stand-in main module");
        }
        TestStandInSeparators test(&module);
        return QTest::qExec(&test, argc, argv);
    }
    if (scenario == "halfway") {
        if (!module.create(s_qmldirWithImports)) {
            qFatal("could not write the stand-in main module");
        }
        qmlRegisterAnonymousType<FakeAnchors>("org.halvex.torvane", 2);
        qmlRegisterType<ObjectSeparator>("org.halvex.torvane", 2, 0, "Separator");
        TestHalfCreatedSeparators test(&module);
        return QTest::qExec(&test, argc, argv);
    }
    if (scenario == "missing") {
        if (!module.create("module org.halvex.torvane\n")) {
            qFatal("could not write the stand-in main module");
        }
        TestMissingSeparators test(&module);
        return QTest::qExec(&test, argc, argv);
    }
    if (scenario == "main") {
        SeparatorChecks test(nullptr);
        return QTest::qExec(&test, argc, argv);
    }
    qFatal("unknown scenario \"%s\"", scenario.constData());
}

#include "tst_columnview_separators.moc"
