#include "logcatcher.h"
#include "qmlfixture.h"
#include "sliceincubationcontroller.h"

#include <QQmlComponent>
#include <QQuickWindow>
#include <QTest>

#include <memory>

// A window that goes while its tool bar is still making its buttons (and
// their menus) by asynchronous incubation: whatever moment it goes at, the
// teardown reports nothing, and nothing is left incubating.
class tst_ToolBarTeardown : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowGoesAtAnyMoment_data();
    void windowGoesAtAnyMoment();
};

namespace
{
const QByteArray scene = R"(
import QtQuick
import org.halvex.torvane

Window {
    width: 600
    height: 100

    ActionToolBar {
        width: 300
        actions: [
            Action { text: "Open"; Action { text: "Recent" } },
            Action { text: "Save"; displayHint: DisplayHint.IconOnly },
            Action { text: "Print" },
            Action { text: "Share"; Action { text: "Mail" } Action { text: "Chat" } },
            Action { text: "Close" }
        ]
    }
}
)";

// Runs incubation slices and the event loop until nothing incubates, or
// until limit slices have run; answers the number of slices run.
int runSlices(SliceIncubationController &controller, int limit)
{
    int slices = 0;
    while (controller.incubatingObjectCount() > 0 && slices < limit) {
        controller.slice();
        QCoreApplication::processEvents();
        ++slices;
    }
    return slices;
}
}

void tst_ToolBarTeardown::windowGoesAtAnyMoment_data()
{
    QTest::addColumn<bool>("closeFirst");
    QTest::newRow("destroyed") << false;
    QTest::newRow("closed, then destroyed") << true;
}

void tst_ToolBarTeardown::windowGoesAtAnyMoment()
{
    QFETCH(bool, closeFirst);

    LogCatcher log;
    {
        QmlFixture fixture;
        SliceIncubationController controller;
        fixture.engine()->setIncubationController(&controller);
        QQmlComponent component(fixture.engine());
        component.setData(scene, QUrl(QStringLiteral("qrc:/test/Teardown.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));

        const auto show = [&]() -> QQuickWindow * {
            auto *window = qobject_cast<QQuickWindow *>(component.create());
            if (window) {
                window->show();
                // The tool bar's first polish starts the incubations.
                (void)QTest::qWaitFor([&]() {
                    return controller.incubatingObjectCount() > 0;
                });
            }
            return window;
        };

        // A whole run first, to know how many moments there are.
        QQuickWindow *window = show();
        QVERIFY(window);
        QVERIFY(controller.incubatingObjectCount() > 0);
        const int total = runSlices(controller, 100000);
        QCOMPARE(controller.incubatingObjectCount(), 0);
        QVERIFY2(total > 3, qPrintable(QString::number(total)));
        delete window;
        // What importing the modules reports belongs to no teardown.
        log.clear();

        for (int cut = 0; cut <= total; ++cut) {
            window = show();
            QVERIFY(window);
            runSlices(controller, cut);
            if (closeFirst) {
                window->close();
                QCoreApplication::processEvents();
            }
            delete window;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // Whatever was still being made finishes or is dropped.
            runSlices(controller, 100000);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY2(controller.incubatingObjectCount() == 0, qPrintable(QStringLiteral("cut after %1 slices").arg(cut)));
            const QList<LogCatcher::Message> messages = log.all();
            for (const LogCatcher::Message &message : messages) {
                QVERIFY2(message.type != QtWarningMsg && message.type != QtCriticalMsg,
                         qPrintable(QStringLiteral("cut after %1 slices: %2").arg(cut).arg(message.text)));
            }
        }
    }
    // The engine's own teardown reports incubations left behind.
    const QList<LogCatcher::Message> messages = log.all();
    for (const LogCatcher::Message &message : messages) {
        QVERIFY2(message.type != QtWarningMsg && message.type != QtCriticalMsg, qPrintable(message.text));
    }
}

QTEST_MAIN(tst_ToolBarTeardown)

#include "tst_toolbarteardown.moc"
