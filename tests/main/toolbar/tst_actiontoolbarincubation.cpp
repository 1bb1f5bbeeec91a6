#include "qmlfixture.h"
#include "sliceincubationcontroller.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// The action tool bar makes its buttons by asynchronous incubation, which a
// busy machine spreads over many frames. Here the engine makes them in the
// smallest slices it can: until the layout has chosen and placed a button,
// nothing of the bar may show — neither a half-made button at the bar's start
// nor the variant of an action that the layout will not use.
class tst_ActionToolBarIncubation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nothingShowsBeforeTheLayoutPlacesIt_data();
    void nothingShowsBeforeTheLayoutPlacesIt();
};

namespace
{
const QByteArray scene = R"(
import QtQuick
import org.halvex.torvane

Item {
    property alias bar: bar
    property alias copy: copy
    property alias paste: paste
    // An icon that resolves: an icon-only button without one shows its text.
    property url iconSource

    width: 600
    height: 100

    Action {
        id: copy
        text: "Copy"
        icon.source: iconSource
        displayHint: DisplayHint.IconOnly
    }
    Action {
        id: paste
        text: "Paste"
        icon.source: iconSource
    }

    ActionToolBar {
        id: bar
        actions: [copy, paste]
    }
}
)";

QObject *actionOf(QQuickItem *button)
{
    return button->property("action").value<QObject *>();
}

// "action text (role)" for each visible child of the bar's layout.
QStringList shownButtons(QQuickItem *layout, QObject *copy, QObject *paste)
{
    QStringList shown;
    const QList<QQuickItem *> children = layout->childItems();
    for (QQuickItem *child : children) {
        if (!child->isVisible()) {
            continue;
        }
        QObject *action = actionOf(child);
        QString name = action ? action->property("text").toString() : QStringLiteral("?");
        if (action != copy && action != paste) {
            name = QStringLiteral("more");
        } else {
            // QQuickAbstractButton::IconOnly
            name += child->property("display").toInt() == 0 ? QStringLiteral(" (icon)") : QStringLiteral(" (full)");
        }
        shown.append(name);
    }
    shown.sort();
    return shown;
}
}

void tst_ActionToolBarIncubation::nothingShowsBeforeTheLayoutPlacesIt_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("wide") << 600 << QStringList{QStringLiteral("Copy (icon)"), QStringLiteral("Paste (full)")};
    // Room for the more button alone.
    QTest::newRow("narrow") << 10 << QStringList{QStringLiteral("more")};
}

void tst_ActionToolBarIncubation::nothingShowsBeforeTheLayoutPlacesIt()
{
    QFETCH(int, width);
    QFETCH(QStringList, expected);

    QmlFixture fixture;
    SliceIncubationController controller;
    fixture.engine()->setIncubationController(&controller);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // XPM: read by Qt itself, with no image plugin.
    QFile icon(dir.filePath(QStringLiteral("shape.xpm")));
    QVERIFY(icon.open(QIODevice::WriteOnly));
    icon.write("/* XPM */\nstatic const char *shape[] = {\n\"4 4 2 1\",\n\"  c None\",\n\"x c #202020\",\n"
               "\"xxxx\",\n\"x  x\",\n\"x  x\",\n\"xxxx\"};\n");
    icon.close();
    std::unique_ptr<QObject> root(fixture.create(scene));
    QVERIFY(root);
    root->setProperty("iconSource", QUrl::fromLocalFile(icon.fileName()));
    auto *bar = root->property("bar").value<QQuickItem *>();
    QVERIFY(bar);
    bar->setWidth(width);
    QObject *copy = root->property("copy").value<QObject *>();
    QObject *paste = root->property("paste").value<QObject *>();
    QVERIFY(copy && paste);
    auto *layout = bar->property("contentItem").value<QQuickItem *>();
    QVERIFY(layout);

    std::unique_ptr<QQuickWindow> window(showInWindow(root.get(), 600, 100));
    QVERIFY(window);
    // The layout's first polish starts the incubations.
    QTRY_VERIFY(controller.incubatingObjectCount() > 0);

    int slices = 0;
    while (controller.incubatingObjectCount() > 0) {
        QVERIFY2(++slices < 100000, "the incubation ends");
        controller.slice();
        // Whatever a frame would do meanwhile: events, polish, rendering.
        QCoreApplication::processEvents();
        if (controller.incubatingObjectCount() > 0) {
            const QStringList shown = shownButtons(layout, copy, paste);
            QVERIFY2(shown.isEmpty(), qPrintable(QStringLiteral("after %1 slices, while buttons are still being made: %2")
                                                     .arg(slices).arg(shown.join(QStringLiteral(", ")))));
        }
    }
    // Made in several slices, or this would test nothing.
    QVERIFY2(slices > 3, qPrintable(QString::number(slices)));

    // Once every button is made, the layout shows its choice.
    QTRY_COMPARE(shownButtons(layout, copy, paste), expected);
}

QTEST_MAIN(tst_ActionToolBarIncubation)

#include "tst_actiontoolbarincubation.moc"
