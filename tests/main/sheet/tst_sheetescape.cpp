/*
 * Loads a window holding an overlay sheet and a text field from inline QML, then drives it with
 * synthetic key presses. Qt Test pairs the data function with the test by name and runs the test
 * once per row, each with its own engine fixture and window. A run opens the sheet twice: Escape
 * must hide it the first time, and other keys must leave it visible the second.
 */
#include "qmlfixture.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace
{
// A sheet on a page of a window, and a field elsewhere that may hold the focus.
const char *WindowSource = R"(
import QtQuick
import QtQuick.Controls as QQC2
import org.halvex.torvane

QQC2.ApplicationWindow {
    id: window
    property alias sheet: sheet
    property alias field: field
    property alias holder: holder
    width: 400
    height: 500
    visible: true

    QQC2.TextField {
        id: field
        width: 200
    }

    Item {
        id: holder
        y: 60
        width: 400
        height: 440

        OverlaySheet {
            id: sheet
            title: "Sheet"
            Rectangle {
                implicitWidth: 200
                implicitHeight: 100
            }
        }
    }
}
)";
}

// Escape closes the sheet through its close policy, whatever item holds the focus.
class TestSheetEscape : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void escapeCloses_data()
    {
        // Column name and type must match the QFETCH in escapeCloses(), which looks the value up
        // by both.
        QTest::addColumn<bool>("fieldFocused");
        QTest::newRow("nothing focused") << false;
        QTest::newRow("a field focused") << true;
    }

    void escapeCloses()
    {
        QFETCH(bool, fieldFocused);
        QmlFixture qml;
        // Declared after the fixture, so the window is destroyed before it. A root that is not a
        // window casts to null and fails the next check.
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(qml.create(WindowSource)));
        QVERIFY(window);
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto sheet = window->property("sheet").value<QObject *>();
        QVERIFY(sheet);
        // Focus moves before the sheet opens, so the field holds it when open() is called.
        if (fieldFocused) {
            window->property("field").value<QQuickItem *>()->forceActiveFocus();
        }
        QMetaObject::invokeMethod(sheet, "open");
        // Polls while events run, so Escape is sent only once the sheet reports itself opened.
        QTRY_VERIFY(sheet->property("opened").toBool());
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QTRY_VERIFY(!sheet->property("visible").toBool());
        // The other keys are not the sheet's.
        QMetaObject::invokeMethod(sheet, "open");
        QTRY_VERIFY(sheet->property("opened").toBool());
        QTest::keyClick(window.get(), Qt::Key_A);
        QTest::keyClick(window.get(), Qt::Key_Return);
        QVERIFY(sheet->property("visible").toBool());
        // Compares the whole value, so an extra flag in the policy fails as well as a missing one.
        QCOMPARE(sheet->property("closePolicy").toInt(), 0x10);
    }
};

QTEST_MAIN(TestSheetEscape)
#include "tst_sheetescape.moc"
