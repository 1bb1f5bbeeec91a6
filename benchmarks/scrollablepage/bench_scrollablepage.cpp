// Two framework scenes beside their Qt Quick Controls counterparts, each side
// doing the same work to the same end state:
//  - touch scrolling: a phone window with a 1,000-row list and a header, the
//    framework's a ScrollablePage whose header hides while the list is
//    scrolled by touch, the reference a ListView under a ToolBar; 100 touch
//    moves up the list, each followed by a frame;
//  - form sweep: 100 labelled text fields, a FormLayout against a two-column
//    GridLayout, built and drawn, then narrowed from 1,200 to 300 px with a
//    frame every 10 px.
// Each sample starts from a new engine and window. Both sides are warmed up
// with one unmeasured sample, then sampled in turn; each side's min and
// median and the ratio of the medians are printed. Run once under Fusion and
// once under Material.

#include "benchmarksupport.h"

#include <settings.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointingDevice>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <functional>
#include <memory>

using Torvane::Platform::Settings;

namespace
{
// A phone window: a scrollable page with a 1,000-row list, the header hiding
// while the list is scrolled by touch.
const QByteArray FrameworkWindow = R"(
import QtQuick
import QtQuick.Controls as QQC2
import org.halvex.torvane

ApplicationWindow {
    width: 400
    height: 700
    property Item list: pageStack.currentItem ? pageStack.currentItem.flickable : null
    pageStack.globalToolBar.style: ApplicationHeaderStyle.Titles
    pageStack.globalToolBar.hideWhenTouchScrolling: true
    pageStack.initialPage: ScrollablePage {
        title: "Rows"
        ListView {
            model: 1000
            delegate: QQC2.ItemDelegate {
                width: ListView.view.width
                text: "Row " + index
            }
        }
    }
}
)";

// The same list under a plain Controls tool bar.
const QByteArray ReferenceWindow = R"(
import QtQuick
import QtQuick.Controls

ApplicationWindow {
    width: 400
    height: 700
    property Item list: list
    header: ToolBar {
        Label {
            anchors.centerIn: parent
            text: "Rows"
        }
    }
    ListView {
        id: list
        anchors.fill: parent
        model: 1000
        delegate: ItemDelegate {
            width: ListView.view.width
            text: "Row " + index
        }
    }
}
)";

const QByteArray FrameworkForm = R"(
import QtQuick
import QtQuick.Controls
import org.halvex.torvane

Item {
    width: 1200
    height: 4000
    FormLayout {
        width: parent.width
        Repeater {
            model: 100
            TextField {
                FormData.label: "Field number " + index + ":"
            }
        }
    }
}
)";

const QByteArray ReferenceForm = R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Item {
    width: 1200
    height: 4000
    GridLayout {
        width: parent.width
        columns: 2
        Repeater {
            model: 100
            Label {
                Layout.row: index
                Layout.column: 0
                Layout.alignment: Qt.AlignRight
                text: "Field number " + index + ":"
            }
        }
        Repeater {
            model: 100
            TextField {
                Layout.row: index
                Layout.column: 1
                Layout.fillWidth: true
            }
        }
    }
}
)";

constexpr int TouchMoves = 100;

Settings *settingsOf(QQmlEngine *engine)
{
    const int id = qmlTypeId("org.halvex.torvane.platform", 2, 0, "Settings");
    return id < 0 ? nullptr : engine->singletonInstance<Settings *>(id);
}
}

class BenchScrollablePage : public QObject
{
    Q_OBJECT

private:
    QPointingDevice *m_touch = QTest::createTouchDevice();

    std::unique_ptr<QObject> create(QQmlEngine &engine, const QByteArray &source)
    {
        QQmlComponent component(&engine);
        component.setData(source, QUrl(QStringLiteral("qrc:/bench/Scene.qml")));
        std::unique_ptr<QObject> object(component.create());
        if (!object) {
            qWarning().noquote() << component.errorString();
        }
        return object;
    }

    // Milliseconds for TouchMoves touch moves down the list, each with a frame.
    double scroll(const QByteArray &source, bool framework)
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(TORVANE_QML_IMPORT_DIR));
        if (framework) {
            // The module's Settings singleton: a phone.
            std::unique_ptr<QObject> probe = create(engine, "import org.halvex.torvane\nimport QtQml\nQtObject {}");
            if (Settings *settings = settingsOf(&engine)) {
                settings->setIsMobile(true);
            }
        }
        std::unique_ptr<QObject> root = create(engine, source);
        auto window = qobject_cast<QQuickWindow *>(root.get());
        if (!window) {
            return -1;
        }
        window->show();
        if (!QTest::qWaitForWindowExposed(window)) {
            return -1;
        }
        auto list = root->property("list").value<QQuickItem *>();
        if (!list) {
            qWarning("no list");
            return -1;
        }
        window->grabWindow();

        const QPoint start = list->mapToScene(QPointF(list->width() / 2, list->height() - 10)).toPoint();
        QElapsedTimer timer;
        timer.start();
        QTest::touchEvent(window, m_touch).press(0, start, window);
        QPoint at = start;
        for (int i = 0; i < TouchMoves; ++i) {
            // Upwards: the list scrolls down and the header hides.
            at.ry() -= 6;
            QTest::touchEvent(window, m_touch).move(0, at, window);
            window->grabWindow();
        }
        QTest::touchEvent(window, m_touch).release(0, at, window);
        const double elapsed = timer.nsecsElapsed() / 1e6;
        if (list->property("contentY").toReal() < 100) {
            qWarning("%s: the list did not scroll", framework ? "framework" : "reference");
            return -1;
        }
        return elapsed;
    }

    // Milliseconds to build the form and sweep its width from 1,200 to 300 px.
    double sweep(const QByteArray &source)
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(TORVANE_QML_IMPORT_DIR));

        QQuickWindow window;
        window.resize(1200, 800);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            return -1;
        }
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<QObject> root = create(engine, source);
        auto item = qobject_cast<QQuickItem *>(root.get());
        if (!item) {
            return -1;
        }
        item->setParentItem(window.contentItem());
        window.grabWindow();
        for (int width = 1200; width >= 300; width -= 10) {
            item->setWidth(width);
            window.grabWindow();
        }
        return timer.nsecsElapsed() / 1e6;
    }

    // One unmeasured run of each side, then samples of the two in turn.
    static void compare(const char *what, const std::function<double(bool framework)> &run)
    {
        using BenchmarkSupport::Samples;
        QVERIFY(run(false) > 0 && run(true) > 0);
        Samples reference;
        Samples framework;
        for (int sample = 0; sample < 7; ++sample) {
            const double r = run(false);
            const double f = run(true);
            QVERIFY(r > 0 && f > 0);
            reference.add(r);
            framework.add(f);
        }
        qInfo("%s:\n  framework: %s\n  reference: %s\n  ratio of medians %.2f", what, qPrintable(BenchmarkSupport::minMedian(framework)),
              qPrintable(BenchmarkSupport::minMedian(reference)), BenchmarkSupport::ratio(framework, reference));
    }

private Q_SLOTS:
    void touchScrolling()
    {
        compare("touch scrolling, 100 moves with a frame each", [this](bool framework) {
            return scroll(framework ? FrameworkWindow : ReferenceWindow, framework);
        });
    }

    void formSweep()
    {
        compare("100-field form built and swept 1200 -> 300 px", [this](bool framework) {
            return sweep(framework ? FrameworkForm : ReferenceForm);
        });
    }
};

TORVANE_COMPONENT_BENCHMARK_MAIN(BenchScrollablePage)
#include "bench_scrollablepage.moc"
