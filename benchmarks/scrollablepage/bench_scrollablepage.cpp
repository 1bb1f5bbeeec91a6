#include <settings.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointingDevice>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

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
    qint64 scroll(const QByteArray &source, bool framework)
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
            // Flickable derives the drag from the event times: let them differ.
            QTest::qWait(1);
            // Upwards: the list scrolls down and the header hides.
            at.ry() -= 6;
            QTest::touchEvent(window, m_touch).move(0, at, window);
            window->grabWindow();
        }
        QTest::touchEvent(window, m_touch).release(0, at, window);
        const qint64 elapsed = timer.elapsed();
        qInfo("  %s: contentY %.0f after the moves", framework ? "framework" : "reference",
              list->property("contentY").toReal());
        return elapsed;
    }

    // Milliseconds to build the form and sweep its width from 1,200 to 300 px.
    qint64 sweep(const QByteArray &source)
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(TORVANE_QML_IMPORT_DIR));
        std::unique_ptr<QObject> warm = create(engine, source); // compile the types once
        warm.reset();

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
        return timer.elapsed();
    }

private Q_SLOTS:
    void touchScrolling()
    {
        const qint64 reference = scroll(ReferenceWindow, false);
        const qint64 framework = scroll(FrameworkWindow, true);
        QVERIFY(reference > 0 && framework > 0);
        qInfo("touch scrolling, %d moves with a frame each: framework %lld ms, reference %lld ms, ratio %.2f (goal <= 2)",
              TouchMoves, framework, reference, double(framework) / double(reference));
    }

    void formSweep()
    {
        const qint64 reference = sweep(ReferenceForm);
        const qint64 framework = sweep(FrameworkForm);
        QVERIFY(reference > 0 && framework > 0);
        qInfo("100-field form built and swept 1200 -> 300 px: framework %lld ms, reference %lld ms, ratio %.2f (goal <= 3)",
              framework, reference, double(framework) / double(reference));
    }
};

QTEST_MAIN(BenchScrollablePage)
#include "bench_scrollablepage.moc"
