// Keystroke to next frame in a SearchDialog over 10,000 rows that the
// application filters on each change of the text, beside a Qt Quick Controls
// Dialog holding a TextField and a ListView on the same model and filter.
//
// The filter keeps the rows whose label contains the text, by moving rows in
// and out of a DelegateModel group that the list shows. Each keystroke is a
// real key click on the window; the time runs from the click to the next frame
// the window presents. keystrokes() prints the median and the worst time of
// each scene and the ratio of the medians. Run it under Xvfb
// (QT_QPA_PLATFORM=xcb) for the figures reported.

#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <atomic>

namespace
{
const QByteArray sharedParts = R"(
    ListModel {
        id: rows
        Component.onCompleted: {
            for (let i = 0; i < 10000; ++i) {
                append({ label: "Row " + i });
            }
        }
    }

    DelegateModel {
        id: filtered
        model: rows
        groups: DelegateModelGroup { id: shown; name: "shown"; includeByDefault: true }
        filterOnGroup: "shown"
        delegate: ItemDelegate {
            required property string label
            width: ListView.view ? ListView.view.width : 0
            text: label
        }
        function filterBy(text) {
            const all = filtered.items;
            for (let i = 0; i < all.count; ++i) {
                const entry = all.get(i);
                entry.inShown = text.length === 0 || entry.model.label.indexOf(text) >= 0;
            }
        }
    }
)";

QByteArray sceneSource(bool searchDialog)
{
    QByteArray dialog;
    if (searchDialog) {
        dialog = R"(
    SearchDialog {
        id: dialog
        objectName: "dialog"
        model: filtered
        emptyText: "Nothing"
        onTextChanged: filtered.filterBy(text)
    }
)";
    } else {
        dialog = R"(
    Dialog {
        id: dialog
        objectName: "dialog"
        width: Math.min(Units.gridUnit * 35, parent.width)
        height: Math.min(Units.gridUnit * 20, parent.height)
        anchors.centerIn: parent
        modal: true
        padding: 0
        onOpened: field.forceActiveFocus()
        contentItem: ColumnLayout {
            spacing: 0
            TextField {
                id: field
                Layout.fillWidth: true
                onTextChanged: filtered.filterBy(text)
            }
            ListView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: filtered
            }
        }
    }
)";
    }
    return "import QtQuick\nimport QtQuick.Controls\nimport QtQuick.Layouts\nimport QtQml.Models\n"
           "import org.halvex.torvane\nimport org.halvex.torvane.dialogs as Dialogs\n"
           "Window {\n    width: 1000\n    height: 800\n    visible: true\n"
        + sharedParts + (searchDialog ? dialog.replace("SearchDialog {", "Dialogs.SearchDialog {") : dialog) + "}\n";
}

struct Figures {
    double median = 0;
    double worst = 0;
};

Figures measure(bool searchDialog)
{
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral(TORVANE_QML_IMPORT_DIR));
    engine.loadData(sceneSource(searchDialog), QUrl(QStringLiteral("qrc:/bench.qml")));
    if (engine.rootObjects().isEmpty()) {
        qFatal("the scene did not load");
    }
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window || !QTest::qWaitForWindowExposed(window)) {
        qFatal("window not exposed");
    }
    QObject *dialog = window->findChild<QObject *>(QStringLiteral("dialog"));
    QMetaObject::invokeMethod(dialog, "open");
    if (!QTest::qWaitFor([dialog] { return dialog->property("opened").toBool(); }, 5000)) {
        qFatal("the dialog did not open");
    }

    std::atomic<qint64> swappedAt{-1};
    QElapsedTimer clock;
    clock.start();
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { swappedAt = clock.nsecsElapsed(); },
                     Qt::DirectConnection);

    // Type "1", "12", "123", "1234" and back, ten times: filters of many and of few rows.
    const QList<int> keys = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4,
                             Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace};
    QList<double> times;
    for (int round = 0; round < 10; ++round) {
        for (int key : keys) {
            QTest::qWait(20);
            swappedAt = -1;
            const qint64 start = clock.nsecsElapsed();
            QTest::keyClick(window, Qt::Key(key));
            if (!QTest::qWaitFor([&] { return swappedAt.load() >= 0; }, 5000)) {
                qFatal("no frame after a key");
            }
            times.append((swappedAt.load() - start) / 1e6);
        }
    }
    std::sort(times.begin(), times.end());
    return {times.at(times.size() / 2), times.last()};
}
}

class BenchSearchDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keystrokes()
    {
        const Figures search = measure(true);
        const Figures plain = measure(false);
        qInfo("keystroke to next frame, 10,000 rows: SearchDialog median %.2f ms, worst %.2f ms; "
              "Controls Dialog median %.2f ms, worst %.2f ms",
              search.median, search.worst, plain.median, plain.worst);
        qInfo("SearchDialog / Controls Dialog (median): %.2f", search.median / plain.median);
    }
};

QTEST_MAIN(BenchSearchDialog)

#include "bench_searchdialog.moc"
