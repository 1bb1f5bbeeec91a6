#include "logcatcher.h"
#include "qmlfixture.h"

#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cmath>
#include <memory>

namespace
{
const QString Category = QStringLiteral("vesk.torvane.layouts");

// A twin list holding an item that is not a form layout, next to a real twin.
const QByteArray Source = R"(
import QtQuick
import QtQuick.Controls
import org.halvex.torvane

Item {
    property alias form: form
    property alias twin: twin
    property alias stranger: stranger
    width: 600
    height: 400
    Rectangle {
        id: stranger
        implicitWidth: 40
    }
    FormLayout {
        id: form
        width: 600
        twinFormLayouts: [stranger, twin]
        TextField {
            FormData.label: "Short:"
        }
    }
    FormLayout {
        id: twin
        y: 100
        width: 600
        TextField {
            FormData.label: "A much longer label:"
        }
    }
}
)";

QQuickItem *grid(QObject *form)
{
    return qobject_cast<QQuickItem *>(form)->childItems().at(0);
}
}

// Twin lists that hold something other than a form layout.
class FormLayoutTwinsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void strangerIsReportedOnceAndIgnored()
    {
        LogCatcher log;
        QmlFixture fixture;
        std::unique_ptr<QObject> root(fixture.create(Source));
        QVERIFY(root);
        std::unique_ptr<QQuickWindow> window(showInWindow(root.get(), 600, 400));
        QVERIFY(window);
        auto form = root->property("form").value<QObject *>();
        auto twin = root->property("twin").value<QObject *>();
        auto stranger = root->property("stranger").value<QObject *>();

        // The real twin still aligns the columns.
        QTRY_COMPARE(grid(form)->childItems().at(0)->width(), grid(twin)->childItems().at(0)->width());
        QVERIFY(grid(twin)->property("buddiesImplicitWidth").toInt() > grid(form)->property("buddiesImplicitWidth").toInt());
        QVERIFY(std::isfinite(form->property("implicitWidth").toReal()));

        // Renaming the list with the same stranger does not repeat the report.
        QQmlProperty(form, QStringLiteral("twinFormLayouts")).write(QVariant::fromValue(QList<QObject *>{twin, stranger}));
        QCoreApplication::processEvents();

        const QStringList warnings = log.messages(Category);
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(QLatin1String("twinFormLayouts takes only FormLayouts")), qPrintable(warnings.first()));
        // Nothing was written into the stranger.
        QVERIFY(!stranger->property("reverseTwins").isValid());
        QVERIFY(log.messages(QStringLiteral("qml")).isEmpty());
        QVERIFY(log.messages(QStringLiteral("js")).isEmpty());
    }
};

QTEST_MAIN(FormLayoutTwinsTest)
#include "tst_formlayouttwins.moc"
