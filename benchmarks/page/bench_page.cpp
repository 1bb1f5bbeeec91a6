// What each part of a Page costs, in heap and in creation time.
//
// Every scene is a desktop ApplicationWindow (1000 x 700, on screen) whose
// page row pushes pages one at a time, the row moving to each at once (no
// scroll animation). The scenes differ in one part each: the framework Page
// with its ToolBar header and three actions, and the same without the
// actions' buttons, without the title delegate, without any header (style
// None), with the Titles header and the footer tool bar instead, a
// ScrollablePage with and without the pull-down, and Controls Pages pushed on
// the same row (bare, and with the framework's themed background), so that
// the difference between two rows of the table is the cost of one part. Each
// page has a title and a label of its title; three Actions are made per page
// in every framework scene, given to the page only where the scene says so,
// so every scene makes the same objects but for the part it measures.
//
// The reference is the Controls side of bench_pagerow: a Controls Page with a
// ToolBar header of a label and three ToolButtons, pushed on a StackView
// without transitions, with the same label in the page.
//
// A push is timed until the page's header (or footer) shows the buttons of
// its actions, wherever it has them, and one frame is drawn; the tool bars
// make their buttons by incubation, driven here to the end without drawing
// frames in between. Heap: the growth of malloc'd bytes in use per page over
// 50 pushes, garbage collected before each reading, in a window that already
// holds five pages. One round of every scene warms up; each figure is then
// the min and median of 4 rounds, each round in a new window, with the ratio
// of the medians to the reference.
//
// parts: the pieces a page is made of, each made 50 times on its own into an
// item of a window on screen, one frame drawn, against the same number of
// plain Items (the first row); per piece: heap and time (creation and the
// frame) per instance, min and median of 4 rounds after one warm-up round,
// and for the framework's pieces that have a Controls counterpart (Page and
// Controls Page, the title delegate and Heading against Label, the tool
// button, ScrollablePage against ScrollView) the ratios of the medians.
// The buttons are flat, as a tool bar's are, and are given one shared Action,
// as a tool bar gives each of its buttons an action it already has. The tool
// button is also made as each of the three buttons of a tool bar: a full
// button (which does not resolve its icon), an icon-only button, and the
// overflow button (icon only, its action has a child action, its menu waits
// for a press).
//
// Run once under Fusion and once under Material, under Xvfb.

#include "pagerowsupport.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <private/qquickwindow_p.h>

#include <memory>

namespace
{
using BenchmarkSupport::Samples;

// Where a scene's page shows its actions' buttons.
enum class Probe {
    None,
    Header,
    Footer,
};

struct Scene {
    const char *name;
    // ApplicationHeaderStyle of the row.
    const char *style;
    // The page; its id is page.
    QByteArray page;
    // Whether the page is given its three actions.
    bool actions;
    Probe probe;
};

const QByteArray FrameworkPage = R"(Page {
            id: page
            QQC2.Label { text: page.title }
        })";

QByteArray frameworkWindow(const Scene &scene)
{
    return QByteArray(R"(
import QtQuick
import QtQuick.Controls as QQC2
import org.halvex.torvane
import org.halvex.torvane.platform as P

ApplicationWindow {
    id: window
    width: 1000
    height: 700
    visible: true
    pageStack.globalToolBar.style: ApplicationHeaderStyle.)") + scene.style + R"(
    Component.onCompleted: pageStack.columnView.scrollDuration = 0

    Component {
        id: actionComponent
        Action { icon.name: "document-save" }
    }
    Component {
        id: pageComponent
        )" + scene.page + R"(
    }

    // Pushes a page and makes its three actions; answers the item that shows
    // their buttons, or the page.
    function pushPage(index) {
        const page = pageStack.push(pageComponent, { title: "Page " + index });
        const actions = [];
        for (let i = 0; i < 3; ++i) {
            actions.push(actionComponent.createObject(page, { text: "Action " + i }));
        }
        // Qt 6.4 makes a one-entry list of an array given as an initial
        // property, so the actions are assigned once the page exists.
        if ()" + (scene.actions ? "true" : "false") + R"() {
            page.actions = actions;
        }
        const probe = )" + QByteArray::number(int(scene.probe)) + R"(;
        if (probe === 1) {
            return page.globalToolBarItem;
        }
        if (probe === 2) {
            return page.ColumnView.globalFooter.item;
        }
        return page;
    }
    function clear() {
        pageStack.clear();
    }
}
)";
}

const QList<Scene> Scenes = {
    {"Page, ToolBar header, 3 actions (bench_pagerow's page)", "ToolBar", FrameworkPage, true, Probe::Header},
    {"Page, ToolBar header, no actions", "ToolBar", FrameworkPage, false, Probe::None},
    {"Page, ToolBar header, 3 actions, no title delegate", "ToolBar", R"(Page {
            id: page
            titleDelegate: null
            QQC2.Label { text: page.title }
        })",
     true, Probe::Header},
    {"Page, Titles header and footer, 3 actions", "Titles", FrameworkPage, true, Probe::Footer},
    {"Page, Titles header, no actions", "Titles", FrameworkPage, false, Probe::None},
    {"Page, no header (None), 3 actions", "None", FrameworkPage, true, Probe::None},
    {"Page, no header (None), no actions", "None", FrameworkPage, false, Probe::None},
    {"ScrollablePage, no header (None), no actions", "None", R"(ScrollablePage {
            id: page
            QQC2.Label { text: page.title }
        })",
     false, Probe::None},
    {"ScrollablePage with pull-down, no header (None), no actions", "None", R"(ScrollablePage {
            id: page
            supportsRefreshing: true
            QQC2.Label { text: page.title }
        })",
     false, Probe::None},
    {"Controls Page with the themed background, on the row", "None", R"(QQC2.Page {
            id: page
            background: Rectangle { color: P.Theme.backgroundColor }
            QQC2.Label { text: page.title }
        })",
     false, Probe::None},
    {"Controls Page, on the row", "None", R"(QQC2.Page {
            id: page
            QQC2.Label { text: page.title }
        })",
     false, Probe::None},
};

const char *const ReferenceName = "reference: Controls Page, ToolBar of 3 ToolButtons, StackView";

class Window
{
public:
    Window(QQmlEngine &engine, const QByteArray &source, Probe probe)
        : m_engine(engine)
        , m_probe(probe)
        , m_window(BenchmarkSupport::showWindow(engine, source, QUrl(QStringLiteral("qrc:/bench_page.qml"))))
    {
    }

    ~Window()
    {
        QMetaObject::invokeMethod(m_window.get(), "clear");
        settle();
        m_engine.setIncubationController(nullptr);
    }

    // Milliseconds of one push until its buttons show and a frame is drawn.
    double push(int index)
    {
        QElapsedTimer timer;
        timer.start();
        QVariant result;
        QMetaObject::invokeMethod(m_window.get(), "pushPage", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, index));
        auto probe = result.value<QQuickItem *>();
        if (!probe) {
            qFatal("nothing to probe on page %d", index);
        }
        BenchmarkSupport::incubateUntil(
            m_window.get(), [&] { return m_probe == Probe::None || BenchmarkSupport::showsActionButtons(probe); }, index);
        BenchmarkSupport::renderFrame(m_window.get());
        return timer.nsecsElapsed() / 1e6;
    }

    void settle()
    {
        m_engine.collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    QQmlEngine &m_engine;
    Probe m_probe;
    std::unique_ptr<QQuickWindow> m_window;
};

// What a piece is given, as a tool bar gives its buttons.
enum class Setup {
    None,
    // The shared action.
    Action,
    // The shared action, and no icon probe.
    FullButton,
    // The shared action, icon only.
    IconButton,
    // An action with the shared action as its child, icon only, the menu made on the first press.
    OverflowButton,
};

// Button.IconOnly, the first of the Controls button's display modes.
constexpr int IconOnlyDisplay = 0;

// A piece made on its own: QML text, or a file of the module.
struct Piece {
    const char *name;
    QByteArray source;
    const char *file;
    Setup setup;
};

const char *const ModuleFiles = "qrc:/qt/qml/org/halvex/torvane/";

const QList<Piece> Pieces = {
    {"Item", "Item {}", nullptr, Setup::None},
    {"Rectangle", "Rectangle {}", nullptr, Setup::None},
    {"Rectangle coloured Theme.backgroundColor (a Theme attached object)", "Rectangle { color: P.Theme.backgroundColor }", nullptr, Setup::None},
    {"Item with Layout.fillWidth (a Layout attached object)", "Item { Layout.fillWidth: true }", nullptr, Setup::None},
    {"Item with ColumnView.globalHeader (a ColumnView attached object)", "Item { ColumnView.globalHeader: null }", nullptr, Setup::None},
    {"Loader, inactive, with a source", "Loader { active: false; source: \"ToolBarPageFooter.qml\" }", nullptr, Setup::None},
    {"Component holding an Item (an object per instance)", "QtObject { property Component c: Component { Item {} } }", nullptr, Setup::None},
    {"QtObject", "QtObject {}", nullptr, Setup::None},
    {"ActionIconGroup", {}, "private/ActionIconGroup.qml", Setup::None},
    {"Controls Page", "QQC2.Page {}", nullptr, Setup::None},
    {"Page, alone", "Page {}", nullptr, Setup::None},
    {"Page, alone, with the ToolBar header", "Page { globalToolBarStyle: ApplicationHeaderStyle.ToolBar }", nullptr, Setup::None},
    {"Controls Label", "QQC2.Label { text: \"Page 1\" }", nullptr, Setup::None},
    {"Heading", "Heading { text: \"Page 1\" }", nullptr, Setup::None},
    {"DefaultPageTitleDelegate", {}, "private/DefaultPageTitleDelegate.qml", Setup::None},
    {"TitlesPageHeader, no page", {}, "private/globaltoolbar/TitlesPageHeader.qml", Setup::None},
    {"ToolBarPageHeader, no page", {}, "private/globaltoolbar/ToolBarPageHeader.qml", Setup::None},
    {"Controls ToolButton with an action", "QQC2.ToolButton {}", nullptr, Setup::Action},
    {"PrivateActionToolButton with an action", {}, "private/PrivateActionToolButton.qml", Setup::Action},
    {"PrivateActionToolButton as a bar's full button", {}, "private/PrivateActionToolButton.qml", Setup::FullButton},
    {"PrivateActionToolButton as a bar's icon-only button", {}, "private/PrivateActionToolButton.qml", Setup::IconButton},
    {"PrivateActionToolButton as a bar's overflow button", {}, "private/PrivateActionToolButton.qml", Setup::OverflowButton},
    {"Flickable", "Flickable {}", nullptr, Setup::None},
    {"Controls ScrollView", "QQC2.ScrollView {}", nullptr, Setup::None},
    {"ScrollablePage, alone", "ScrollablePage {}", nullptr, Setup::None},
    {"ScrollablePage, alone, with the pull-down", "ScrollablePage { supportsRefreshing: true }", nullptr, Setup::None},
    {"PullDownIndicator, no flickable", {}, "private/PullDownIndicator.qml", Setup::None},
};

struct Figures {
    Samples heap;
    Samples time;
};

// One round: five pages, then 50 measured pushes.
void round(QQmlEngine &engine, const QByteArray &source, Probe probe, Figures *figures)
{
    Window window(engine, source, probe);
    for (int i = 0; i < 5; ++i) {
        window.push(i);
    }
    window.settle();
    const double before = BenchmarkSupport::heapKiB();
    double total = 0;
    for (int i = 5; i < 55; ++i) {
        total += window.push(i);
    }
    window.settle();
    if (figures) {
        figures->heap.add((BenchmarkSupport::heapKiB() - before) / 50);
        figures->time.add(total / 50);
    }
}

}

class BenchPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_engine.addImportPath(QStringLiteral(TORVANE_QML_IMPORT_DIR));
        BenchmarkSupport::setDesktop(m_engine);
    }

    void pages()
    {
        const QByteArray reference = BenchmarkSupport::controlsPagesWindow(1000, 700, 3, true);
        // Warm-up: one round of every scene.
        round(m_engine, reference, Probe::Header, nullptr);
        for (const Scene &scene : Scenes) {
            round(m_engine, frameworkWindow(scene), scene.probe, nullptr);
        }
        Figures referenceFigures;
        QList<Figures> figures(Scenes.size());
        // Rounds interleave the scenes, so that a change in the machine's load
        // falls on all of them alike.
        for (int i = 0; i < 4; ++i) {
            round(m_engine, reference, Probe::Header, &referenceFigures);
            for (int s = 0; s < Scenes.size(); ++s) {
                round(m_engine, frameworkWindow(Scenes.at(s)), Scenes.at(s).probe, &figures[s]);
            }
        }
        const auto print = [&](const char *name, const Figures &f) {
            qInfo("%s\n  heap per page: %s (%.2fx the reference)\n  push until shown: %s (%.2fx)", name,
                  qPrintable(BenchmarkSupport::minMedian(f.heap, "KiB")), BenchmarkSupport::ratio(f.heap, referenceFigures.heap),
                  qPrintable(BenchmarkSupport::minMedian(f.time)), BenchmarkSupport::ratio(f.time, referenceFigures.time));
        };
        print(ReferenceName, referenceFigures);
        for (int s = 0; s < Scenes.size(); ++s) {
            print(Scenes.at(s).name, figures.at(s));
        }
    }

    void pieces()
    {
        QQuickWindow window;
        window.resize(1000, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QQmlComponent actionComponent(&m_engine);
        actionComponent.setData("import org.halvex.torvane\nAction { text: \"Action\"; icon.name: \"document-save\" }",
                                QUrl(QStringLiteral("qrc:/action.qml")));
        std::unique_ptr<QObject> action(BenchmarkSupport::create(actionComponent));
        QQmlComponent overflowActionComponent(&m_engine);
        overflowActionComponent.setData("import org.halvex.torvane\nAction { text: \"More Actions\"; icon.name: \"overflow-menu\"; "
                                        "displayHint: DisplayHint.IconOnly | DisplayHint.HideChildIndicator }",
                                        QUrl(QStringLiteral("qrc:/overflowaction.qml")));
        std::unique_ptr<QObject> overflowAction(BenchmarkSupport::create(overflowActionComponent));
        // The shared action is the overflow action's child (QML's list syntax is not at hand here).
        QQmlListReference(overflowAction.get(), "children").append(action.get());

        QList<std::shared_ptr<QQmlComponent>> components;
        for (const Piece &piece : Pieces) {
            auto component = std::make_shared<QQmlComponent>(&m_engine);
            if (piece.file) {
                component->loadUrl(QUrl(QLatin1String(ModuleFiles) + QLatin1String(piece.file)));
            } else {
                component->setData("import QtQuick\nimport QtQuick.Controls as QQC2\nimport org.halvex.torvane\n"
                                   "import org.halvex.torvane.platform as P\nimport QtQuick.Layouts\nimport org.halvex.torvane.layouts\n"
                                       + piece.source,
                                   QUrl(QLatin1String(ModuleFiles) + QLatin1String("private/globaltoolbar/bench_piece.qml")));
            }
            if (component->isError()) {
                qFatal("%s: %s", piece.name, qPrintable(component->errorString()));
            }
            components.append(component);
        }

        // 50 of one piece into a new item, one frame drawn; the item and its
        // pieces are destroyed after the reading.
        const auto measure = [&](int index, Figures *figures) {
            std::unique_ptr<QQuickItem> holder(new QQuickItem(window.contentItem()));
            const auto settle = [this] {
                m_engine.collectGarbage();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            };
            BenchmarkSupport::renderFrame(&window);
            settle();
            const double before = BenchmarkSupport::heapKiB();
            QElapsedTimer timer;
            timer.start();
            QList<QObject *> made;
            for (int i = 0; i < 50; ++i) {
                QVariantMap properties;
                const Setup setup = Pieces.at(index).setup;
                if (setup != Setup::None) {
                    properties.insert(QStringLiteral("action"),
                                      QVariant::fromValue(setup == Setup::OverflowButton ? overflowAction.get() : action.get()));
                    properties.insert(QStringLiteral("flat"), true);
                }
                if (setup == Setup::FullButton) {
                    properties.insert(QStringLiteral("__probeIcon"), false);
                }
                if (setup == Setup::IconButton || setup == Setup::OverflowButton) {
                    properties.insert(QStringLiteral("display"), IconOnlyDisplay);
                }
                if (setup == Setup::OverflowButton) {
                    properties.insert(QStringLiteral("__menuOnDemand"), true);
                }
                QObject *object = components.at(index)->createWithInitialProperties(properties);
                if (!object) {
                    qFatal("%s: %s", Pieces.at(index).name, qPrintable(components.at(index)->errorString()));
                }
                if (auto item = qobject_cast<QQuickItem *>(object)) {
                    item->setParentItem(holder.get());
                }
                object->setParent(holder.get());
                made.append(object);
            }
            BenchmarkSupport::renderFrame(&window);
            const double elapsed = timer.nsecsElapsed() / 1e6;
            settle();
            if (figures) {
                figures->heap.add((BenchmarkSupport::heapKiB() - before) / 50);
                figures->time.add(elapsed / 50);
            }
            qDeleteAll(made);
            holder.reset();
            settle();
        };

        for (int p = 0; p < Pieces.size(); ++p) {
            measure(p, nullptr);
        }
        QList<Figures> figures(Pieces.size());
        for (int i = 0; i < 4; ++i) {
            for (int p = 0; p < Pieces.size(); ++p) {
                measure(p, &figures[p]);
            }
        }
        for (int p = 0; p < Pieces.size(); ++p) {
            // The framework's pieces beside their Controls counterparts.
            static const QMap<QString, QString> counterparts = {
                {QStringLiteral("Page, alone"), QStringLiteral("Controls Page")},
                {QStringLiteral("Heading"), QStringLiteral("Controls Label")},
                {QStringLiteral("DefaultPageTitleDelegate"), QStringLiteral("Controls Label")},
                {QStringLiteral("PrivateActionToolButton with an action"), QStringLiteral("Controls ToolButton with an action")},
                {QStringLiteral("PrivateActionToolButton as a bar's full button"), QStringLiteral("Controls ToolButton with an action")},
                {QStringLiteral("PrivateActionToolButton as a bar's icon-only button"), QStringLiteral("Controls ToolButton with an action")},
                {QStringLiteral("PrivateActionToolButton as a bar's overflow button"), QStringLiteral("Controls ToolButton with an action")},
                {QStringLiteral("ScrollablePage, alone"), QStringLiteral("Controls ScrollView")},
            };
            QString against;
            const QString counterpart = counterparts.value(QLatin1String(Pieces.at(p).name));
            for (int c = 0; c < Pieces.size(); ++c) {
                if (!counterpart.isEmpty() && counterpart == QLatin1String(Pieces.at(c).name)) {
                    against = QStringLiteral(" (%1x and %2x the %3)")
                                  .arg(BenchmarkSupport::ratio(figures.at(p).heap, figures.at(c).heap), 0, 'f', 2)
                                  .arg(BenchmarkSupport::ratio(figures.at(p).time, figures.at(c).time), 0, 'f', 2)
                                  .arg(counterpart);
                }
            }
            qInfo("%s%s\n  heap each: %s\n  made and drawn: %s", Pieces.at(p).name, qPrintable(against),
                  qPrintable(BenchmarkSupport::minMedian(figures.at(p).heap, "KiB")), qPrintable(BenchmarkSupport::minMedian(figures.at(p).time)));
        }
    }

private:
    QQmlEngine m_engine;
};

TORVANE_COMPONENT_BENCHMARK_MAIN_XVFB(BenchPage, "1280x1024x24")
#include "bench_page.moc"
