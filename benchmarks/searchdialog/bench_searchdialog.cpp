// Keystroke to next frame in a SearchDialog over 10,000 rows that the
// application filters on each change of the text, beside a Qt Quick Controls
// Dialog holding a TextField and a ListView on the same model and filter.
//
// The filter is a QSortFilterProxyModel keeping the rows that contain the
// text, shared by both sides: its native filtering costs well under a
// millisecond, so the figures measure the dialogs and their lists, not the
// filter. Each keystroke is a real key click on the window; the time runs from
// the click to the next frame the window presents. One round of keystrokes
// warms each scene up; the next ten count. keystrokes() prints each scene's
// min, median and worst time and the ratio of the medians. Renders under Xvfb,
// once under Fusion and once under Material.

#include "benchmarksupport.h"

#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QSortFilterProxyModel>
#include <QStringListModel>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <atomic>

namespace
{
// The rows (the proxy "filtered") come from the context; the delegate is the same on both sides.
const QByteArray sharedParts = R"(
    Component {
        id: row
        ItemDelegate {
            required property string display
            width: ListView.view ? ListView.view.width : 0
            text: display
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
        delegate: row
        emptyText: "Nothing"
        onTextChanged: filtered.setFilterFixedString(text)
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
                onTextChanged: filtered.setFilterFixedString(text)
            }
            ListView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: filtered
                delegate: row
            }
        }
    }
)";
    }
    return "import QtQuick\nimport QtQuick.Controls\nimport QtQuick.Layouts\n"
           "import org.halvex.torvane\nimport org.halvex.torvane.dialogs as Dialogs\n"
           "Window {\n    width: 1000\n    height: 800\n    visible: true\n"
        + sharedParts + (searchDialog ? dialog.replace("SearchDialog {", "Dialogs.SearchDialog {") : dialog) + "}\n";
}

using BenchmarkSupport::Samples;

Samples measure(bool searchDialog)
{
    QStringList labels;
    for (int i = 0; i < 10000; ++i) {
        labels.append(QStringLiteral("Row %1").arg(i));
    }
    QStringListModel rows(labels);
    QSortFilterProxyModel filtered;
    filtered.setSourceModel(&rows);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral(TORVANE_QML_IMPORT_DIR));
    engine.rootContext()->setContextProperty(QStringLiteral("filtered"), &filtered);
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
    if (!BenchmarkSupport::waitFor([dialog] { return dialog->property("opened").toBool(); }, 5000)) {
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
    Samples times;
    for (int round = 0; round < 11; ++round) {
        for (int key : keys) {
            QTest::qWait(20);
            swappedAt = -1;
            const qint64 start = clock.nsecsElapsed();
            QTest::keyClick(window, Qt::Key(key));
            if (!BenchmarkSupport::waitFor([&] { return swappedAt.load() >= 0; }, 5000)) {
                qFatal("no frame after a key");
            }
            if (round > 0) {
                times.add((swappedAt.load() - start) / 1e6);
            }
        }
    }
    if (filtered.rowCount() != rows.rowCount()) {
        qFatal("the filter did not end empty");
    }
    return times;
}
}

class BenchSearchDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keystrokes()
    {
        const Samples search = measure(true);
        const Samples plain = measure(false);
        const auto worst = [](const Samples &samples) {
            return *std::max_element(samples.values.cbegin(), samples.values.cend());
        };
        qInfo("keystroke to next frame, 10,000 rows:\n  SearchDialog: %s, worst %.2f ms\n  Controls Dialog: %s, worst %.2f ms",
              qPrintable(BenchmarkSupport::minMedian(search)), worst(search), qPrintable(BenchmarkSupport::minMedian(plain)), worst(plain));
        qInfo("SearchDialog / Controls Dialog (medians): %.2f", BenchmarkSupport::ratio(search, plain));
    }
};

TORVANE_COMPONENT_BENCHMARK_MAIN_XVFB(BenchSearchDialog, "1280x1024x24")

#include "bench_searchdialog.moc"
